"""What the program tells UI Automation, the interface Windows screen readers
read it through: one session with the real Windows program under Wine,
typed with real keys, written down as a transcript.

Two witnesses hear the program. The recorder, a stand-in for UI
Automation's core library built beside this file, goes into the program's
Wine prefix: it writes down each event the program raises and each tree of
elements it hands out, and hands the automation events and the requests
for elements on to Wine's own core. The client (uia_client.exe) runs with
Wine's own core in another process and subscribes through CUIAutomation as
screen readers do, to every window's and menu's opening and to the focus:
it writes down each event Wine delivers to it. Wine cannot deliver the
rest (its notification is a stub, and its client cannot subscribe to
property changes), which the recorder alone proves.

The session starts a private desktop (tools/desktop: a virtual X server
with openbox, and a Wine server for the prefix), starts the client and
waits until it listens, starts the program on Windows' own platform, asks
the About box for its elements (uia_ask_root.exe) as a screen reader
would, then types the steps of the Orca session (listen_with_orca.SESSION)
with xdotool. After each step it waits until both have been quiet for a
moment and keeps what the step raised and what the client received; after
the steps of TREES it asks that window for its elements too. It writes
TRANSCRIPT, a Markdown table with what a UI Automation screen reader does
with the events by fixed rules, each line marked with the witness that
proves it, followed by the trees, and keeps the recorder's log and the
client's beside SETTINGS (uia-session.log, uia-client.log).

Usage: listen_with_uia.py SETTINGS TRANSCRIPT
SETTINGS is the build's uia-session.json: the program, the recorder, the
two clients, the folders of the DLLs the program loads and the Wine prefix.

Raises Skip (exit code 77) only where Wine, the X server, openbox or
xdotool is missing; AssertionError where the client cannot listen.
"""

import contextlib
import json
import os
import re
import shutil
import subprocess
import sys
import textwrap
import time
from dataclasses import dataclass, field

HERE = os.path.dirname(os.path.abspath(__file__))
# The Orca session's steps live one folder up.
sys.path.insert(0, os.path.dirname(HERE))

from listen_with_orca import (  # noqa: E402
    SESSION, cell, key_names, press)
from private_desktop import (  # noqa: E402
    WAIT_LIMIT, PrivateDesktop, Skip, system_tool, wait_window)
from recording import record_main  # noqa: E402

# Seconds the recorder stays quiet before a step counts as done.
QUIET = 2.0
# Seconds Wine may take to start the program on a busy machine.
START_LIMIT = 90
# The windows asked for their elements, by the number of the step after
# which they are shown: the greeting, and the message that rejects the
# thickness.
TREES = {1: "About Brevalon", 14: "Brevalon"}

QUOTED = r'"(?:[^"\\]|\\.)*"'
ELEMENT = rf'(?P<type>[^"]+) (?P<name>{QUOTED})'
EVENT = re.compile(
    rf"^(?P<kind>event|property|notification|structure) (?P<what>.*) on "
    rf"{ELEMENT}$")
NOTIFICATION = re.compile(
    rf"^(?P<kind>\S+) (?P<processing>\S+) (?P<text>{QUOTED}) "
    rf"activity (?P<activity>{QUOTED})$")
TREE_ELEMENT = re.compile(rf"^(?P<indent> *){ELEMENT}(?P<states>.*)$")


@dataclass
class Element:
    """An element as the recorder wrote it: control type, name, and in a
    tree its depth and states ("at X,Y WxH", "zero-size", "focused",
    "focusable", "dialog")."""
    type: str
    name: str
    depth: int = 0
    states: list = field(default_factory=list)

    def has(self, state):
        return state in self.states


@dataclass
class Event:
    """One event the program raised: its kind (event, property,
    notification, structure), what it says, and the element."""
    line: str
    kind: str
    what: str
    element: Element

    def notification(self):
        """(kind, processing, text) of a notification, else None."""
        match = NOTIFICATION.match(self.what)
        if self.kind != "notification" or not match:
            return None
        return (match["kind"], match["processing"],
                json.loads(match["text"]))


@dataclass
class Tree:
    title: str
    elements: list


@dataclass
class Heard:
    """What the program raised after one step, the trees it handed out (as
    the recorder wrote them), and the events the client received."""
    step: object
    events: list
    trees: list
    received: list = field(default_factory=list)


def element_from(match, depth=0, states=""):
    return Element(match["type"], json.loads(match["name"]), depth,
                   states.split())


def parse(lines):
    """The events and the complete trees in the recorder's lines."""
    events, trees, tree = [], [], None
    for line in lines:
        if tree is not None:
            if line == "end of tree":
                trees.append(tree)
                tree = None
            elif match := TREE_ELEMENT.match(line):
                tree.elements.append(element_from(
                    match, len(match["indent"]) // 2, match["states"]))
        elif match := re.fullmatch(rf"tree of ({QUOTED})", line):
            tree = Tree(json.loads(match[1]), [])
        elif match := EVENT.match(line):
            events.append(Event(line, match["kind"], match["what"],
                                element_from(match)))
    return events, trees


class Recording:
    """The recorder's log, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def size(self):
        try:
            return os.path.getsize(self.path)
        except FileNotFoundError:
            return 0

    def settle(self, *others):
        """Waits until neither this log nor the `others` has grown for
        QUIET seconds (at most WAIT_LIMIT seconds)."""
        logs = (self, *others)
        deadline = time.monotonic() + WAIT_LIMIT
        last_size, last_change = [each.size() for each in logs], \
            time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            size = [each.size() for each in logs]
            if size != last_size:
                last_size, last_change = size, time.monotonic()
            elif time.monotonic() - last_change >= QUIET:
                return

    def new_lines(self):
        """The complete lines written since the last call."""
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return []
        complete = data[:data.rfind(b"\n") + 1]
        self.offset += len(complete)
        return complete.decode("utf-8", "replace").splitlines()


def windows_path(path):
    """The path a Windows program sees for a file here: through Wine's
    drive Z:, which is the root of the file system."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WindowsProgram:
    """The program and the clients, run with Wine in the desktop's prefix:
    the program and the client asking for elements with the recorder as UI
    Automation's core, the listening client with Wine's own. The program is
    ended when it closes, the listening client when its input closes (the
    desktop ends the rest of the prefix's processes)."""

    def __init__(self, settings, logs, output):
        self.settings = settings
        self.wine = system_tool("wine")
        self.output = output
        self.env = dict(
            os.environ,
            WINEDLLOVERRIDES=os.environ["WINEDLLOVERRIDES"]
            + ";uiautomationcore=n,b",
            WINEPATH=";".join(windows_path(each)
                              for each in settings["dll_folders"]),
            BREVALON_UIA_LOG=windows_path(logs.recorded.path))
        self.listener_env = dict(
            os.environ,
            WINEDLLOVERRIDES=os.environ["WINEDLLOVERRIDES"]
            + ";uiautomationcore=b",
            BREVALON_UIA_LOG=windows_path(logs.received.path))
        self.received = logs.received
        self.program = None
        self.listener = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
        if self.program is not None:
            self.program.wait()
        self.stop_listener()
        return False

    def start_listener(self):
        """Starts the client that subscribes as screen readers do, and
        waits until it listens. AssertionError, with the client's reason,
        where it cannot: a client that is there but cannot be driven is a
        failure."""
        with open(self.output + ".client", "w") as output:
            self.listener = subprocess.Popen(
                [self.wine, self.settings["listener"]],
                env=self.listener_env, stdin=subprocess.PIPE,
                stdout=output, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_LIMIT
        said = []
        while time.monotonic() < deadline and self.listener.poll() is None:
            said += self.received.new_lines()
            if "listening" in said:
                return
            time.sleep(0.2)
        said += self.received.new_lines()
        raise AssertionError(
            "the UI Automation client could not listen under Wine: "
            + ("; ".join(said) or f"it said nothing in {START_LIMIT}s "
               f"(exit code {self.listener.poll()})"))

    def stop_listener(self):
        if self.listener is None:
            return
        with contextlib.suppress(OSError):
            self.listener.stdin.close()
        try:
            self.listener.wait(timeout=WAIT_LIMIT)
        except subprocess.TimeoutExpired:
            self.listener.kill()
            self.listener.wait()
        self.listener = None

    def prepare_prefix(self):
        """Puts the recorder in the prefix's system folder with Wine's
        library beside it."""
        system = os.path.join(self.settings["prefix"], "drive_c", "windows",
                              "system32")
        shutil.copyfile(self.settings["recorder"],
                        os.path.join(system, "uiautomationcore.dll"))
        shutil.copyfile(self.settings["wine_copy"],
                        os.path.join(system, "wineuiacore.dll"))

    def start(self):
        with open(self.output, "w") as output:
            self.program = subprocess.Popen(
                [self.wine, self.settings["program"]], env=self.env,
                stdout=output, stderr=subprocess.STDOUT)

    def said(self):
        """What the program and Wine wrote to the output so far."""
        with open(self.output, errors="replace") as output:
            return output.read()

    def ask_for_elements(self, title):
        """Runs the client on the shown window with that title."""
        answer = subprocess.run([self.wine, self.settings["client"], title],
                                env=self.env, timeout=2 * WAIT_LIMIT,
                                check=False)
        if answer.returncode != 0:
            print(f"the window \"{title}\" did not answer the client "
                  f"(exit code {answer.returncode})")

    def wait_for_end(self):
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.program.wait(timeout=WAIT_LIMIT)


@dataclass
class Logs:
    """The recorder's log and the listening client's, read as they grow."""
    recorded: Recording
    received: Recording

    def settle(self):
        self.recorded.settle(self.received)


def ask_for_tree(program, logs, title, limit=WAIT_LIMIT):
    """The events raised while the window is asked for its elements, and
    the tree it hands out (none where it is not shown)."""
    try:
        wait_window(title, limit)
    except AssertionError:
        print(f"the window \"{title}\" is not shown; no tree asked for; "
              f"the program's output:\n{program.said()}")
        return [], []
    program.ask_for_elements(title)
    logs.settle()
    events, trees = parse(logs.recorded.new_lines())
    return events, trees[-1:]


def listen(program, xdotool, logs):
    """Runs SESSION; returns what the program raised and the client
    received after each step. The trees kept are those the session asks
    for: Wine's core asks the windows for theirs too, on the listening
    client's behalf, which is no reader's question."""
    heard = []
    program.start_listener()
    for number, step in enumerate(SESSION, 1):
        if step.keys:
            press(xdotool, step)
            logs.settle()
        else:
            program.start()
        events, _ = parse(logs.recorded.new_lines())
        trees = []
        if number in TREES:
            more, trees = ask_for_tree(program, logs, TREES[number],
                                       WAIT_LIMIT if step.keys
                                       else START_LIMIT)
            events += more
        received, _ = parse(logs.received.new_lines())
        heard.append(Heard(step, events, trees, received))
    program.wait_for_end()
    program.stop_listener()
    return heard


def record(settings_path, transcript):
    """Runs the session and writes its transcript, and the recorder's log
    beside the settings; returns what was raised after each step. Skip
    where a tool is missing."""
    xdotool = system_tool("xdotool")
    if not xdotool:
        raise Skip("xdotool is missing")
    with open(settings_path, encoding="utf-8") as settings_file:
        settings = json.load(settings_file)
    folder = os.path.dirname(os.path.abspath(settings_path))
    logs = Logs(Recording(os.path.join(folder, "uia-session.log")),
                Recording(os.path.join(folder, "uia-client.log")))
    with PrivateDesktop(clean=True) as desktop:
        # The program's windows speak US English ("4,811"): Wine gives the
        # C locale the US English regional format.
        os.environ.update(LC_ALL="C.UTF-8", LANG="C.UTF-8")
        desktop.start_x_server()
        desktop.start_window_manager()
        desktop.use_wine_prefix(settings["prefix"])
        for each in (logs.recorded, logs.received):
            with contextlib.suppress(FileNotFoundError):
                os.remove(each.path)
        with WindowsProgram(settings, logs,
                            desktop.path("program.log")) as program:
            program.prepare_prefix()
            heard = listen(program, xdotool, logs)
    write_transcript(transcript, heard)
    return heard


# --- What a UI Automation screen reader does with the events ---------------

# Processings whose notification first cuts off what the reader is saying.
CUTTING_OFF = ("ImportantMostRecent", "MostRecent", "CurrentThenMostRecent")


def type_words(control_type):
    """"ComboBox" as a reader says it: "combo box"."""
    return re.sub(r"(?<=[a-z])(?=[A-Z])", " ", control_type).lower()


def spoken(text):
    return f"“{cell(text)}”"


def name_and_type(element):
    """An element as a reader names it: "Material Type combo box"."""
    return spoken(f"{element.name} {type_words(element.type)}".strip())


class Reader:
    """A UI Automation screen reader's fixed rules, applied to the events
    in the order they were raised; it remembers where the focus is."""

    def __init__(self):
        self.focus = None

    def react(self, event):
        """What the reader does with one event, or None for nothing."""
        element = event.element
        if notification := event.notification():
            _, processing, text = notification
            cut = "cuts off, then says " if processing in CUTTING_OFF else \
                "says "
            return cut + spoken(text)
        if event.kind == "event" and event.what == "FocusChanged":
            self.focus = (element.type, element.name)
            return "says " + name_and_type(element)
        if event.kind == "event" and event.what == "WindowOpened":
            return "announces the window " + spoken(element.name)
        if event.kind == "event" and event.what == "MenuOpened":
            return "says " + spoken(f"{element.name} menu")
        if event.kind == "property" and \
                (element.type, element.name) == self.focus:
            name, _, value = event.what.partition(" = ")
            if name in ("Name", "Value") and value.startswith('"'):
                return "says " + spoken(json.loads(value))
        return None

    def meet(self, tree):
        """What the reader says of a window it asks for its elements: the
        window's name and type, then the element with the keyboard focus,
        unless the focus was there already."""
        window, *elements = tree.elements
        kind = "dialog" if window.has("dialog") else type_words(window.type)
        said = ["says " + spoken(f"{window.name} {kind}")]
        for each in elements:
            if each.has("focused") and each.has("focusable") and \
                    (each.type, each.name) != self.focus:
                self.focus = (each.type, each.name)
                said.append("says " + name_and_type(each))
        return said


# The events the listening client subscribes to, as a screen reader does;
# Wine delivers these.
SUBSCRIBED = ("WindowOpened", "MenuOpened", "FocusChanged")


def key(event):
    return event.what, event.element.type, event.element.name


# Where the program's provider leaves the control type to the core (Qt
# does so for a main window), the recorder finds none; a client gets the
# core's.
NO_TYPE = "(no type)"


def same(raised_key, received_key):
    """Whether the client received the event the program raised."""
    what, kind, name = raised_key
    return (what, name) == (received_key[0], received_key[2]) and \
        kind in (NO_TYPE, received_key[1])


def raised(heard):
    lines = [f"`{cell(event.line)}`" for event in heard.events]
    lines += [f"hands out the tree of {spoken(tree.title)} (below)"
              for tree in heard.trees]
    return "<br>".join(lines) or "(nothing)"


def received(heard):
    return "<br>".join(f"`{cell(event.line)}`"
                       for event in heard.received) or "(nothing)"


def witness(event, unmatched):
    """Who proves what the reader does with `event`: the client, where it
    received the same event in the step (taken from `unmatched`), else the
    recorder alone."""
    if event.kind == "event" and event.what in SUBSCRIBED:
        for each in unmatched:
            if same(key(event), each):
                unmatched.remove(each)
                return "[client]"
        return "[stand-in; not received by the client]"
    return "[stand-in]"


def reactions(reader, heard):
    unmatched = [key(event) for event in heard.received]
    said = []
    for event in heard.events:
        if reaction := reader.react(event):
            said.append(f"{reaction} {witness(event, unmatched)}")
    for tree in heard.trees:
        said += [f"{each} [stand-in]" for each in reader.meet(tree)]
    return "; ".join(said) or "(nothing)"


INTRO = (
    "One session with the real Windows program under Wine 10, typed with "
    "real keys (xdotool) on a virtual X server: the steps of the [Orca "
    "session](screen-reader-session.md). Two witnesses hear it. A real UI "
    "Automation client (uia_client, tests/accessibility/windows/) runs in a "
    "process of its own with Wine's own UI Automation core and subscribes "
    "through CUIAutomation as screen readers do, to every window's and "
    "menu's opening and to each change of the focus: what Wine delivers to "
    "it is in the column \"The client receives\". Wine delivers nothing "
    "else (its notification is a stub, and its client cannot subscribe to "
    "property changes), so a stand-in for UI Automation's core library in "
    "the program's Wine prefix (the recorder) writes down each event the "
    "program raises, with the element it raises it on, before handing the "
    "events on to Wine's core: the column \"The program raises\". A third, "
    "smaller client asks a window for its elements as a screen reader does "
    "when a window comes to its attention; the program then hands out the "
    "window's tree, which the recorder writes down after the table. Written "
    "by `scripts/listen --windows`; `./scripts/test` runs the same session "
    "and checks the lines it depends on. The last column applies a screen "
    "reader's fixed rules to what the program raised, in order, and marks "
    "each line with its witness: [client] where the client received the "
    "event through Wine's UI Automation core, [stand-in] where only the "
    "recorder proves it (the notifications, the changes of a property, the "
    "trees). Wine's core hands an event on from a thread of the program's, "
    "so what the program raises as it exits (the last step) goes with it. "
    "It cannot prove what a given screen reader then says, which differs "
    "between readers, versions and settings, nor how Windows' own core, "
    "rather than Wine's, delivers the events.")

RULES = [
    "A notification: the reader speaks its text wherever the focus is; "
    "for the processings ending in MostRecent it first cuts off what it "
    "was saying.",
    "A focus change: it speaks the focused element's name and type.",
    "A window opened: it announces the window by its name.",
    "A menu opened: it says the menu's name and \"menu\".",
    "A window that comes to the front, which Windows itself tells the "
    "reader of: the reader asks it for its elements (the session's client "
    "does so for the About box and the message) and speaks the window's "
    "name and type, then the focused element's unless the focus was "
    "there already.",
    "A change of the name or the value of the element with the focus: it "
    "speaks the new text.",
    "Any other change of a property or of text, a selection, a window "
    "closed, a change of structure: nothing.",
]


def tree_section(heard):
    lines = ["", "## The trees the program handed out", ""] + wrapped(
        "Each element a line, indented by its depth: control type, name, "
        "place and size on the screen (zero-size where it has no area), "
        "and whether it has the keyboard focus (focused), can take it "
        "(focusable) and is a dialog (dialog).")
    for number, each in enumerate(heard, 1):
        for tree in each.trees:
            lines += ["", f"### Step {number}: {spoken(tree.title)}", "",
                      "```text"]
            lines += [
                "  " * (element.depth - 1) + f"{element.type} "
                + json.dumps(element.name, ensure_ascii=False)
                + "".join(" " + state for state in element.states)
                for element in tree.elements]
            lines.append("```")
    return lines


def wrapped(text, **options):
    return textwrap.wrap(text, 76, break_on_hyphens=False,
                         break_long_words=False, **options)


def write_transcript(path, heard):
    lines = ["# What the program tells UI Automation on Windows", ""]
    lines += wrapped(INTRO) + ["", "The rules of the last column:",
                                         ""]
    for rule in RULES:
        lines += wrapped(rule, initial_indent="- ", subsequent_indent="  ")
    lines += ["", "| # | The user | Keys | The program raises "
              "| The client receives | A UIA screen reader |",
              "|---|---|---|---|---|---|"]
    reader = Reader()
    for number, each in enumerate(heard, 1):
        lines.append(
            f"| {number} | {cell(each.step.action)} | "
            f"{cell(key_names(each.step))} | {raised(each)} | "
            f"{received(each)} | {reactions(reader, each)} |")
    lines += tree_section(heard)
    with open(path, "w", encoding="utf-8") as transcript:
        transcript.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    sys.exit(record_main(record, *sys.argv[1:3]))
