"""Checks what the program tells UI Automation: runs the session of
listen_with_uia.py with the real Windows program under Wine, which writes
its transcript, then checks what the program raised and what the client
received through Wine's own UI Automation core after the steps of
EXPECTED, and throughout the session that no tree holds a zero-size Custom
element, that no notification cuts off another raised in the same step,
and that the client received each opening and each change of the focus
that the program raised, in order.

Usage: check_what_uia_hears.py SETTINGS TRANSCRIPT

Exits 0 when every expectation holds, 1 otherwise (also where the client
cannot listen under Wine), and 77 (skipped) only where Wine, the X server,
openbox or xdotool is missing.
"""

import sys

import listen_with_uia
from recording import check_main

VERSION_TEXT = "Version 1.1.1"
RANGE_TEXT = ("Please enter a thickness value in the range of 0.002 to 1.25 "
              "inches")

# By step number (as in the transcript): what the program must tell UI
# Automation after it.
#   ("dialog", TITLE, TEXTS): a tree of a dialog named TITLE whose elements'
#       names hold each of TEXTS, with the keyboard focus on the button "OK"
#       (and on no other element that can take it);
#   ("focus", NAME): a focus change to an element named NAME;
#   ("focus only", NAME): focus changes to NAME alone, and one window
#       opened;
#   ("notifications", TEXTS): exactly these notifications, in this order;
#   ("opened", EVENT, TYPE, NAME): the event EVENT (WindowOpened,
#       MenuOpened) on the element of control type TYPE named NAME, before
#       the focus moves into it;
#   ("received", EVENT, TYPE, NAME): the client received EVENT
#       (WindowOpened, MenuOpened, FocusChanged) on that element.
EXPECTED = [
    (1, "dialog", "About Brevalon", [VERSION_TEXT]),
    (2, "focus", "Laser Power (Watts)"),
    (2, "received", "FocusChanged", "Edit", "Laser Power (Watts)"),
    (3, "received", "FocusChanged", "ComboBox", "Material Type"),
    (4, "notifications", ["Acrylic, 8,286"]),
    (5, "notifications", ["Airbag Material, 1,872"]),
    (8, "notifications", ["Acrylic, 8,286"]),
    (9, "notifications", ["ABS, 4,811"]),
    (11, "notifications", ["1,887"]),
    (12, "focus", "Laser Power (Watts)"),
    (14, "dialog", "Brevalon", [RANGE_TEXT]),
    (14, "opened", "WindowOpened", "Window", "Brevalon"),
    (14, "focus only", "OK"),
    (14, "received", "WindowOpened", "Window", "Brevalon"),
    (14, "received", "FocusChanged", "Button", "OK"),
    (15, "notifications", ["No result"]),
    (16, "opened", "MenuOpened", "Menu", "Help"),
    (16, "received", "MenuOpened", "Menu", "Help"),
    (18, "opened", "MenuOpened", "Menu", "File"),
    (18, "received", "MenuOpened", "Menu", "File"),
]


def dialog_faults(heard, title, texts):
    trees = [tree for tree in heard.trees if tree.title == title]
    if not trees:
        return [f'no tree of "{title}" was handed out']
    root, *elements = trees[-1].elements
    faults = []
    if root.name != title or not root.has("dialog"):
        faults.append(f'the tree\'s root is {root.type} "{root.name}" '
                      f'{" ".join(root.states)}, not a dialog named '
                      f'"{title}"')
    names = [each.name for each in trees[-1].elements]
    faults += [f'no element of "{title}" reads "{text}"' for text in texts
               if not any(text in name for name in names)]
    # The keyboard focus is where the user types: on an element that can
    # take it. A container around it may report the focus as well.
    focused = [f'{each.type} "{each.name}"' for each in elements
               if each.has("focused") and each.has("focusable")]
    if focused != ['Button "OK"']:
        faults.append(f'the focus in "{title}" is on {focused or "nothing"}, '
                      f'not on the button "OK"')
    return faults


def focus_faults(heard, name):
    focused = [event.element for event in heard.events
               if event.kind == "event" and event.what == "FocusChanged"]
    if any(each.name == name for each in focused):
        return []
    words = [f'{each.type} "{each.name}"' for each in focused]
    return [f'no focus change to "{name}"; focus changes: {words or "none"}']


def opening_faults(heard, event, control_type, name):
    """A reader learns of a window or a menu as it opens, before it meets
    the control inside it that takes the focus."""
    raised = [(each.what, each.element.type, each.element.name)
              for each in heard.events if each.kind == "event"]
    if (event, control_type, name) not in raised:
        return [f'no {event} on {control_type} "{name}"']
    after = raised[raised.index((event, control_type, name)) + 1:]
    if not any(what == "FocusChanged" for what, _, _ in after):
        return [f'the focus moved into "{name}" before its {event}']
    return []


def only_focus_faults(heard, name):
    """The focus moves straight to NAME: a reader hears of nothing on the
    way."""
    focused = [f'{event.element.type} "{event.element.name}"'
               for event in heard.events
               if event.kind == "event" and event.what == "FocusChanged"]
    opened = [f'{event.element.type} "{event.element.name}"'
              for event in heard.events
              if event.kind == "event" and event.what == "WindowOpened"]
    if len(set(focused)) == 1 and focused[0].endswith(f'"{name}"') and \
            len(opened) == 1:
        return []
    return [f'on the way to "{name}": focus changes {focused}, windows '
            f'opened {opened}']


def received_faults(heard, event, control_type, name):
    if (event, control_type, name) in map(listen_with_uia.key,
                                          heard.received):
        return []
    got = [f'{each.what} on {each.element.type} "{each.element.name}"'
           for each in heard.received]
    return [f'the client did not receive {event} on {control_type} '
            f'"{name}" through Wine\'s UI Automation core; it received '
            f'{got or "nothing"}']


def collapsed(keys):
    """The keys without the repeats that follow one another: a reader
    speaks a focus it is told of twice running once."""
    return [each for index, each in enumerate(keys)
            if index == 0 or keys[index - 1] != each]


def undelivered(heard):
    """The openings and focus changes the program raised in a step that the
    client did not receive, in the order raised: what Wine's UI Automation
    core failed to deliver to a client in another process."""
    raised = collapsed([listen_with_uia.key(each) for each in heard.events
                        if each.kind == "event"
                        and each.what in listen_with_uia.SUBSCRIBED])
    got = collapsed([listen_with_uia.key(each) for each in heard.received])
    # Each raised event must come, in order, among those received.
    missing, position = [], 0
    for each in raised:
        found = next((index for index in range(position, len(got))
                      if listen_with_uia.same(each, got[index])), None)
        if found is None:
            missing.append(each)
        else:
            position = found + 1
    return missing


def notifications(heard):
    return [each for each in map(listen_with_uia.Event.notification,
                                 heard.events) if each]


def notification_faults(heard, texts):
    raised = [text for _, _, text in notifications(heard)]
    if raised == texts:
        return []
    return [f"notifications {raised}, expected {texts}"]


CHECKS = {"dialog": dialog_faults, "focus": focus_faults,
          "notifications": notification_faults, "opened": opening_faults,
          "focus only": only_focus_faults, "received": received_faults}


def session_faults(heard):
    """Faults of any step: a zero-size Custom element in a tree, a
    notification whose processing cuts off one raised before it in the same
    step, so that the user never hears the first, and an opening or a focus
    change raised that the client did not receive."""
    faults = []
    for number, each in enumerate(heard, 1):
        faults += [f'step {number}: the tree of "{tree.title}" holds a '
                   f'zero-size Custom element "{element.name}"'
                   for tree in each.trees for element in tree.elements
                   if element.type == "Custom" and element.has("zero-size")]
        raised = notifications(each)
        faults += [f'step {number}: "{text}" ({processing}) cuts off '
                   f'"{before}"'
                   for (_, _, before), (_, processing, text)
                   in zip(raised, raised[1:])
                   if processing in listen_with_uia.CUTTING_OFF]
        # Wine's core hands an event on from a thread of the program's,
        # after the program has raised it: what the program raises as it
        # exits (the last step) goes with it.
        if number == len(heard):
            continue
        faults += [f'step {number}: the program raised {what} on {kind} '
                   f'"{name}", which the client did not receive in order '
                   f'through Wine\'s UI Automation core'
                   for what, kind, name in undelivered(each)]
    return faults


def faults_in(heard):
    if len(heard) != len(listen_with_uia.SESSION):
        return [f"the session ran {len(heard)} steps, not "
                f"{len(listen_with_uia.SESSION)}"]
    faults = []
    for number, kind, *arguments in EXPECTED:
        faults += [f"step {number} ({heard[number - 1].step.action}): "
                   f"{fault}"
                   for fault in CHECKS[kind](heard[number - 1], *arguments)]
    return faults + session_faults(heard)


if __name__ == "__main__":
    sys.exit(check_main(
        listen_with_uia.record, faults_in,
        "The program told UI Automation every line the session expects.",
        *sys.argv[1:3]))
