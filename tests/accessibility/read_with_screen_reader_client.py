"""Reads the real program the way a screen reader does.

Starts a private desktop (tools/desktop: a virtual X server, a private
D-Bus session bus and the AT-SPI bus), runs the program on X11 with
accessibility on, and reads it through pyatspi: the About box, the
calculator window, a new result after a thickness is typed and Enter pressed
(with the events that announce it), a message box, and what a key-driven
change of material, the menus and the boxes' text attributes offer. A
screen reader speaks an announcement, or a notification as it shows,
wherever the focus is: the result field tells each new or emptied result
once, with the material where a change of material led to it, and nothing
else; built against Qt 6.8 or later as an announcement of its own, before
it through a notification it holds. Roles are compared with AT-SPI's
constants, not with the names a release of AT-SPI gives them.

Usage: read_with_screen_reader_client.py PROGRAM

Exits 0 when everything reads as expected, 1 on a failure (an installed
D-Bus or AT-SPI that does not start among them), and 77 (skipped) only where
one of them, or pyatspi, is missing here.
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "tools", "desktop"))

from private_desktop import WAIT_LIMIT, PrivateDesktop, Skip  # noqa: E402
from recording import SKIPPED  # noqa: E402

try:
    import pyatspi
    from gi.repository import GLib
    MISSING = None
except ImportError as error:
    MISSING = error

CALCULATOR_TITLE = "Laser Cutting Calculator"
RESULT_CAPTION = "Approximate Cutting Speed (Inches/Minute)"
RESULT_TOOLTIP = "This is the approximate cutting speed in inches per minute."
ABOUT_DESCRIPTION = (
    "This calculator is designed to provide APPROXIMATE cutting speeds for "
    "selected materials using CO2 lasers. \n\n"
    "Actual cutting speeds will be dependant on the individual properties of "
    "the materials being cut and required cut appearance.\n\n"
    "For more information on CO2 laser cutting and marking technology, visit "
    "Velmor's website at www.velmor.example.\n\n")
# ABS at 240 W, in a US English locale: the first result, the one for a
# thickness of 0.02 inches, and the message for a thickness of 5 inches.
FIRST_RESULT = "4,811"
RESULT_AT_0_02 = "1,887"
# The material after ABS in the sorted list, with its result at 0.010 inches.
NEXT_MATERIAL_NEWS = "Acrylic, 8,286"
NO_RESULT = "No result"
VERSION_LINE = "Version 1.1.1"
THICKNESS_PROMPT = ("Please enter a thickness value in the range of 0.002 to "
                    "1.25 inches")

# X keysyms for the keys the test presses.
KEY_END = 0xFF57
KEY_BACKSPACE = 0xFF08
KEY_RETURN = 0xFF0D
KEY_TAB = 0xFF09
KEY_UP = 0xFF52
KEY_DOWN = 0xFF54


class Reader:
    """pyatspi, as a screen reader uses it: the tree, actions, keys and
    events."""

    def __init__(self):
        if MISSING is not None:
            raise Skip(f"pyatspi (python3-pyatspi) is missing: {MISSING}")
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(
            self._notice, "object:text-changed",
            "object:property-change:accessible-name",
            "object:state-changed:showing", "object:announcement")

    def _notice(self, event):
        """Keeps the event and, as a screen reader does, looks at the state
        of what it is about as it arrives: whatever the client learns then
        it keeps until an event tells it otherwise."""
        self.events.append(event)
        try:
            event.source.getState()
        except Exception:  # the source has gone since
            pass

    def run(self, read):
        """Calls `read` inside AT-SPI's own main loop, where a screen reader
        runs: there the client keeps what it has learned of each object
        until an event tells it otherwise."""
        from gi.repository import Atspi, GLib
        failures = []

        def reading():
            try:
                read()
            except BaseException as failure:  # raised again outside
                failures.append(failure)
            Atspi.event_quit()
            return GLib.SOURCE_REMOVE

        GLib.idle_add(reading)
        Atspi.event_main()
        if failures:
            raise failures[0]

    def pump(self, seconds=0.0):
        deadline = time.monotonic() + seconds
        while True:
            while self.context.iteration(False):
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.02)

    def wait_for(self, what, find):
        """What `find` returns once it is truthy, within the wait limit."""
        deadline = time.monotonic() + WAIT_LIMIT
        while True:
            self.pump()
            try:
                found = find()
            except Exception:  # the tree changes while it is read
                found = None
            if found:
                return found
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out after {WAIT_LIMIT} s "
                                     f"waiting for {what}")
            time.sleep(0.05)

    def application(self, pid):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    @staticmethod
    def walk(accessible):
        yield accessible
        for child in accessible:
            if child is not None:
                yield from Reader.walk(child)

    def find(self, root, role, name=None):
        """The first accessible under `root` of the role (one of AT-SPI's
        constants, pyatspi.ROLE_*) and, where given, the name."""
        for each in self.walk(root):
            if each.getRole() == role and (name is None or each.name == name):
                return each
        return None

    def window(self, app, role, name):
        for each in app:
            if (each is not None and each.getRole() == role
                    and each.name == name
                    and each.getState().contains(
                        pyatspi.STATE_SHOWING)):
                return each
        return None

    @staticmethod
    def text(accessible):
        """Its whole text; None where it offers no text to read."""
        try:
            text = accessible.queryText()
        except NotImplementedError:
            return None
        return text.getText(0, text.characterCount)

    def targets(self, accessible, relation):
        for each in accessible.getRelationSet():
            if each.getRelationType() == relation:
                return [each.getTarget(i) for i in range(each.getNTargets())]
        return []

    def labelled_by(self, accessible):
        return [target.name for target in
                self.targets(accessible, pyatspi.RELATION_LABELLED_BY)]

    def press(self, accessible):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)

    def key(self, keysym):
        pyatspi.Registry.generateKeyboardEvent(keysym, None,
                                                    pyatspi.KEY_SYM)
        self.pump(0.05)

    def type(self, text):
        pyatspi.Registry.generateKeyboardEvent(0, text,
                                                    pyatspi.KEY_STRING)
        self.pump(0.05)

    def describe(self, accessible):
        states = accessible.getState()
        return (f"{accessible.getRoleName()} name={accessible.name!r} "
                f"text={self.text(accessible)!r} "
                f"description={accessible.description!r} "
                f"labelled-by={self.labelled_by(accessible)} "
                f"focusable={states.contains(pyatspi.STATE_FOCUSABLE)}")

    def events_from(self, source):
        return [(event.type, event.any_data if isinstance(event.any_data, str)
                 else None) for event in self.events if event.source == source]

    def times_shown(self, source):
        return sum(1 for event in self.events if event.source == source
                   and event.type == "object:state-changed:showing"
                   and event.detail1 == 1)

    def renamed(self, source, name):
        """Whether `source` told of a change of its name to `name`: AT-SPI
        2.46 sends the event alone, from 2.56 on it carries the new name."""
        return any(event.type == "object:property-change:accessible-name"
                   and (not isinstance(event.any_data, str)
                        or event.any_data == name)
                   for event in self.events if event.source == source)


class News:
    """How the program tells the result field's news wherever the focus is,
    as a screen reader hears it: built against Qt 6.8 or later, as
    announcements of the field (object:announcement, the news as their
    text); before, as the showing of a notification inside the field, which
    then says the news."""

    def __init__(self, reader, result):
        self.reader = reader
        self.result = result
        children = list(result)
        self.notification = children[0] if children else None

    def told(self):
        """What was told since the reader's events were last cleared."""
        if self.notification is None:
            return [event.any_data for event in self.reader.events
                    if event.source == self.result
                    and event.type == "object:announcement"]
        return ([self.notification.name]
                * self.reader.times_shown(self.notification))


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def check_equal(actual, expected, what):
    check(actual == expected, f"{what}: {actual!r}, expected {expected!r}")


def read_about_box(reader, app):
    about = reader.wait_for("the About box",
                            lambda: reader.window(app, pyatspi.ROLE_DIALOG,
                                                  "About Brevalon"))
    print("About box:")
    labels = {}
    for each in about:
        print("  " + reader.describe(each)
              if each.getRole() == pyatspi.ROLE_LABEL
              else f"  {each.getRoleName()} name={each.name!r}")
        if each.getRole() == pyatspi.ROLE_LABEL:
            labels[each.name] = reader.text(each)
    for shown in ("Velmor Laser Cutting Calculator", "Version 1.1.1",
                  ABOUT_DESCRIPTION):
        check_equal(labels.get(shown), shown, "About box label read as shown")
    # A screen reader leaves labels of fewer than three words out of a
    # dialog's announcement; the dialog's description carries the version.
    check(VERSION_LINE in about.description,
          f"the About box's description {about.description!r} lacks "
          f"{VERSION_LINE!r}")
    check(reader.find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"),
          "the About box has no OK")
    check_on_screen(reader, about)
    return about


def read_calculator(reader, app):
    calculator = reader.wait_for(
        "the calculator window",
        lambda: reader.window(app, pyatspi.ROLE_FRAME, CALCULATOR_TITLE))
    # A screen reader speaks a control's value from its text: the power
    # box's is in its line edit.
    for role, name, caption, text in (
            (pyatspi.ROLE_TEXT, "Material Thickness (Inches)",
             "Material Thickness (Inches)", "0.010"),
            (pyatspi.ROLE_COMBO_BOX, None, "Material Type", "ABS"),
            (pyatspi.ROLE_COMBO_BOX, None, "Laser Power (Watts)", None)):
        control = next((each for each in reader.walk(calculator)
                        if each.getRole() == role
                        and caption in reader.labelled_by(each)), None)
        check(control is not None, f"no {role} labelled {caption!r}")
        if name is not None:
            check_equal(control.name, name, f"name of the {role}")
        if text is not None:
            check_equal(reader.text(control), text, f"text of {caption!r}")
    check_on_screen(reader, calculator)
    result = reader.find(calculator, pyatspi.ROLE_STATUS_BAR)
    check(result is not None, "no result field (status bar) in the calculator")
    print("Result field at start: " + reader.describe(result))
    check_equal(result.name, FIRST_RESULT, "result field's name")
    check_equal(reader.text(result), FIRST_RESULT, "result field's text")
    check_equal(reader.labelled_by(result), [RESULT_CAPTION],
                "result field labelled by")
    check_equal(result.description, RESULT_TOOLTIP, "result field described")
    check(not result.getState().contains(pyatspi.STATE_FOCUSABLE),
          "the result field takes the focus")
    caption = reader.find(calculator, pyatspi.ROLE_LABEL, RESULT_CAPTION)
    check_equal([target.name for target in reader.targets(
        caption, pyatspi.RELATION_LABEL_FOR)], [FIRST_RESULT],
        "the caption labels")
    news = read_news(reader, result)
    check_equal(news.told(), [], "news told at start-up")
    return calculator, result, news


def check_on_screen(reader, window):
    """What a screen reader holds of each thing in the window says, as the
    program does when asked afresh, whether it is on the screen, though the
    reader met it while the window was still being set up out of sight.
    Of the window itself, which keeps its identity, Qt tells that it shows
    (and its activation), never that it is visible: AT-SPI 2.46 asks for a
    window's state afresh, 2.56 keeps the visibility it learned while the
    window was hidden. A screen reader takes a window as shown from its
    showing and activation, so that is what is compared for the window."""
    def on_screen(each):
        states = each.getState()
        showing = states.contains(pyatspi.STATE_SHOWING)
        if each == window:
            return (showing,)
        return showing, states.contains(pyatspi.STATE_VISIBLE)

    held = [(each, on_screen(each)) for each in reader.walk(window)]
    stale = []
    for each, showing_and_visible in held:
        each.clearCache()
        if on_screen(each) != showing_and_visible:
            stale.append(f"{each.getRoleName()} {each.name!r}")
    check_equal(stale, [], f"what a screen reader holds wrongly as hidden or "
                f"shown in {window.name!r}")
    check(all(showing_and_visible == (True, True) for each, showing_and_visible
              in held if each.getRole() in (pyatspi.ROLE_LABEL,
                                             pyatspi.ROLE_STATUS_BAR)),
          f"a text of {window.name!r} is not on the screen")


def read_news(reader, result):
    """How the result field tells its news. Where it holds a notification,
    that says the result and has no place on the screen, so a review of the
    screen reads the number once, in the field; where it announces its news
    (Qt 6.8 and later), it holds nothing."""
    news = News(reader, result)
    if news.notification is None:
        print("The result field announces its news.")
        return news
    check_equal([child.getRole() for child in result],
                [pyatspi.ROLE_NOTIFICATION], "the result field's children")
    notification = news.notification
    print("Its notification: " + reader.describe(notification))
    check_equal(notification.name, FIRST_RESULT, "the notification's name")
    check(notification.getState().contains(pyatspi.STATE_SHOWING),
          "the notification is not showing")
    try:
        notification.queryComponent()
    except NotImplementedError:
        return news
    raise AssertionError("the notification has a place on the screen")


def replace_thickness(reader, calculator, text):
    box = reader.find(calculator, pyatspi.ROLE_TEXT,
                      "Material Thickness (Inches)")
    box.queryComponent().grabFocus()
    reader.wait_for("the focus in the thickness box", lambda: box.getState()
                    .contains(pyatspi.STATE_FOCUSED))
    reader.key(KEY_END)
    for _ in range(box.queryText().characterCount):
        reader.key(KEY_BACKSPACE)
    reader.type(text)
    reader.wait_for(f"the thickness {text}",
                    lambda: reader.text(box) == text)
    reader.key(KEY_RETURN)


def read_new_result(reader, calculator, result, news):
    del reader.events[:]
    replace_thickness(reader, calculator, "0.02")
    reader.wait_for("the new result's announcement",
                    lambda: ("object:text-changed:insert", RESULT_AT_0_02)
                    in reader.events_from(result) and news.told())
    reader.pump(0.3)
    print("Result field after 0.02 and Enter: " + reader.describe(result))
    print("Events from the result field: " +
          str(reader.events_from(result)))
    check_equal(news.told(), [RESULT_AT_0_02], "news told for the new result")
    check_equal(result.name, RESULT_AT_0_02, "result field's new name")
    check_equal(reader.text(result), RESULT_AT_0_02, "result field's new text")
    check(reader.renamed(result, RESULT_AT_0_02), "no name change announced")
    check(("object:text-changed:delete", FIRST_RESULT)
          in reader.events_from(result), "the old result's removal is missing")


def read_message_box(reader, app, calculator, result, news):
    del reader.events[:]
    replace_thickness(reader, calculator, "5")
    message = reader.wait_for("the message box", lambda: reader.window(
        app, pyatspi.ROLE_ALERT, "Brevalon"))
    print("Message box: " + ", ".join(
        f"{each.getRoleName()} name={each.name!r}" for each in message))
    check(reader.find(message, pyatspi.ROLE_LABEL, THICKNESS_PROMPT),
          f"the message box does not read {THICKNESS_PROMPT!r}")
    reader.press(reader.find(message, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    reader.wait_for("the message box to close", lambda: reader.window(
        app, pyatspi.ROLE_ALERT, "Brevalon") is None)
    reader.wait_for("the emptied result's announcement",
                    lambda: ("object:text-changed:delete", RESULT_AT_0_02)
                    in reader.events_from(result) and news.told())
    reader.pump(0.3)
    print("Result field after the rejection: " + reader.describe(result))
    check_equal(result.name, "", "rejected result's name")
    check_equal(news.told(), [NO_RESULT], "news told for the emptied result")


def read_menus(reader, calculator):
    """Each menu of the menu bar is named by its title, so a screen reader
    can say which one opened."""
    check_equal(sorted(each.name for each in reader.walk(calculator)
                       if each.getRole() == pyatspi.ROLE_POPUP_MENU),
                ["File", "Help"], "the menus' names")


def read_attribute_runs(reader, calculator):
    """A screen reader reads a box's value run by run of its text
    attributes: each box has one run, its whole text."""
    thickness = reader.find(calculator, pyatspi.ROLE_TEXT,
                            "Material Thickness (Inches)")
    power = next(each for each in reader.walk(calculator)
                 if each.getRole() == pyatspi.ROLE_COMBO_BOX
                 and "Laser Power (Watts)" in reader.labelled_by(each))
    for box, what in ((thickness, "the thickness box"),
                      (reader.find(power, pyatspi.ROLE_TEXT),
                       "the power box's editor")):
        text = box.queryText()
        runs = {tuple(text.getAttributes(offset)[1:])
                for offset in range(text.characterCount)}
        check_equal(runs, {(0, text.characterCount)},
                    f"the attribute runs of {what}")


def read_material_change(reader, calculator, news):
    """Down in the closed material list chooses the next material, and the
    announcement of its result names it; Up goes back."""
    material = next(each for each in reader.walk(calculator)
                    if each.getRole() == pyatspi.ROLE_COMBO_BOX
                    and "Material Type" in reader.labelled_by(each))
    # A combo box offers no action that takes the focus: it comes from the
    # thickness box, two steps on in the tab order.
    thickness = reader.find(calculator, pyatspi.ROLE_TEXT,
                            "Material Thickness (Inches)")
    thickness.queryComponent().grabFocus()
    reader.wait_for("the focus in the thickness box", lambda: thickness
                    .getState().contains(pyatspi.STATE_FOCUSED))
    reader.key(KEY_TAB)
    reader.key(KEY_TAB)
    reader.wait_for("the focus in the material list", lambda: material
                    .getState().contains(pyatspi.STATE_FOCUSED))
    for key, expected in ((KEY_DOWN, NEXT_MATERIAL_NEWS),
                          (KEY_UP, "ABS, " + FIRST_RESULT)):
        del reader.events[:]
        reader.key(key)
        reader.wait_for(f"the announcement {expected!r}", news.told)
        reader.pump(0.3)
        check_equal(news.told(), [expected],
                    "news told for a change of material")
        check(not material.getState().contains(
            pyatspi.STATE_EXPANDED), "the material list opened")


def read_program(reader, program):
    app = reader.wait_for("the program on the AT-SPI bus",
                          lambda: reader.application(program.pid))
    about = read_about_box(reader, app)
    reader.press(reader.find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    calculator, result, news = read_calculator(reader, app)
    read_menus(reader, calculator)
    read_attribute_runs(reader, calculator)
    read_material_change(reader, calculator, news)
    read_new_result(reader, calculator, result, news)
    read_message_box(reader, app, calculator, result, news)
    reader.press(reader.find(calculator, pyatspi.ROLE_MENU_ITEM, "Exit"))
    program.wait(timeout=WAIT_LIMIT)


def main(program):
    with PrivateDesktop(clean=True) as session:
        try:
            session.start_x_server()
            session.start_accessibility_bus()
            reader = Reader()
        except Skip as reason:
            print(f"SKIP: {reason}")
            return SKIPPED
        session.start_program([program])
        try:
            reader.run(lambda: read_program(reader, session.program))
        except Exception:
            print("--- program output:\n" + session.program_output())
            raise
    print("The program reads as expected through AT-SPI.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
