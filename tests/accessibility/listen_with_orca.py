"""What a screen reader user hears in the program: one session under the
Orca screen reader, with real keys, written down as a transcript.

Starts a private desktop (tools/desktop: a virtual X server, openbox, a
private D-Bus session bus, the AT-SPI bus, speech-dispatcher with its dummy
output module and Orca with its default settings), starts the program,
types the keys of SESSION with xdotool as a user would, and writes what
Orca speaks after each step to TRANSCRIPT, a Markdown table. After each step
it waits until Orca has said what the step expects, and has then been idle
for a moment; where Orca never says it, the transcript shows what it said
instead.

Usage: listen_with_orca.py PROGRAM TRANSCRIPT

Raises Skip (exit code 77) only where Orca or a piece it needs is missing
on this machine; an installed one that cannot be started or driven fails.
"""

import importlib.util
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
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "desktop"))

from private_desktop import (  # noqa: E402
    WAIT_LIMIT, PrivateDesktop, Skip, system_tool)
from recording import record_main  # noqa: E402

# Seconds Orca stays silent and idle before a step counts as heard in full.
QUIET = 1.0


@dataclass
class Step:
    """One thing the user does: the keys, in xdotool's words, and what Orca
    must say in answer (regular expressions, matched against what it says
    after the step, its utterances joined by spaces), and what it must not
    (`refuse`, matched against its utterances one a line). Where Orca
    releases word the same thing differently, `by_orca` holds the
    expectations of a release (its major version) in place of `expect`."""
    action: str
    keys: list = field(default_factory=list)
    expect: list = field(default_factory=list)
    by_orca: dict = field(default_factory=dict)
    refuse: list = field(default_factory=list)

    def expected(self, orca):
        """What the Orca of major version `orca` must say."""
        return self.by_orca.get(orca, self.expect)


def keys(*names):
    return [["key", name] for name in names]


def typed(text):
    return [["type", "--delay", "60", text]]


# A material chosen in the closed list is said at most twice (the list's
# value, then the news of its result), and no notification is named bare.
SAID_ONCE_AS_NEWS = [r"(?s)(\bAcrylic\b.*){3}", r"^notification\.?$"]

# ABS at 240 W, in a US English locale. The material list is sorted: ABS,
# Acrylic, Airbag Material, ...; the power box has the focus first, and Tab
# goes on to the material list, the thickness box and back.
SESSION = [
    Step("The program starts: the About box greets", [],
         [r"About Brevalon dialog", r"Version 1\.1\.1"]),
    Step("Enter (OK): the calculator window", keys("Return"),
         [r"Laser Power \(Watts\)"], refuse=[r"Laser Power \(Watts\) 240"]),
    Step("Tab to the material list", keys("Tab"), [r"Material Type"],
         refuse=[r"\bABS\b.*\bABS\b"]),
    Step("Down, the list closed", keys("Down"), [r"\bAcrylic, 8,286\b"],
         refuse=SAID_ONCE_AS_NEWS),
    Step("Down again", keys("Down"), [r"\bAirbag Material\b"]),
    Step("Tab to the layer count", keys("Tab"),
         [r"Number of Layers text\.? 1\b"]),
    Step("Shift+Tab back to the material list", keys("shift+Tab"),
         [r"Material Type"], refuse=[r"Material Type Airbag"]),
    Step("Up", keys("Up"), [r"\bAcrylic, 8,286\b"],
         refuse=SAID_ONCE_AS_NEWS),
    Step("Up again", keys("Up"), [r"\bABS\b"]),
    Step("Tab to the thickness box", keys("Tab"),
         [r"Material Thickness \(Inches\) text\.? 0\.010\b",
          r"then press Enter"], refuse=[r"Number of Layers"]),
    Step("Type 0.02 and Enter", typed("0.02") + keys("Return"),
         [r"\b1,887\b"]),
    Step("Tab to the power box", keys("Tab"),
         [r"Laser Power \(Watts\) .*\b240\b"],
         refuse=[r"Laser Power \(Watts\) 240"]),
    Step("Shift+Tab back to the thickness box", keys("shift+Tab"),
         [r"text\.? 0\.02\b"]),
    Step("Type 99 over it and Enter", keys("ctrl+a") + typed("99")
         + keys("Return"),
         [r"Please enter a thickness value in the range of 0\.002 to 1\.25 "
          r"inches"]),
    Step("Enter (OK on the message)", keys("Return"),
         [r"text\.? 99\b", r"No result"]),
    Step("Alt+H", keys("alt+h"), [r"\bHelp menu\b"]),
    Step("Escape", keys("Escape"), []),
    Step("Alt+F", keys("alt+f"), [r"\bFile menu\b"]),
    Step("X (Exit)", keys("x"), []),
]


def orca_version():
    """The installed Orca's version ("48.1"), as its platform module states
    it, read without starting Orca; None where Orca is missing."""
    module = importlib.util.find_spec("orca")
    if module is None:
        return None
    folder = module.submodule_search_locations[0]
    with open(os.path.join(folder, "orca_platform.py"),
              encoding="utf-8") as platform:
        found = re.search(r'^version\s*=\s*"([^"]+)"', platform.read(),
                          re.MULTILINE)
    if not found:
        raise AssertionError(f"Orca in {folder} states no version")
    return found.group(1)


def orca_major(version):
    return int(version.split(".")[0])


class Orca:
    """What Orca has said so far, and whether it is busy: it writes each
    utterance and each line of its debug log the moment it has them."""

    def __init__(self, speech, debug):
        self.speech = speech
        self.debug = debug
        self.last_size = -1
        self.last_change = time.monotonic()

    def said(self):
        try:
            with open(self.speech, encoding="utf-8") as lines:
                return [json.loads(line) for line in lines
                        if line.endswith("\n")]
        except FileNotFoundError:
            return []

    def idle(self):
        """Whether Orca has neither spoken nor handled an event for QUIET
        seconds."""
        try:
            size = os.path.getsize(self.debug)
        except FileNotFoundError:
            size = 0
        now = time.monotonic()
        if size != self.last_size:
            self.last_size, self.last_change = size, now
        return now - self.last_change >= QUIET

    def listen(self, since, expect, limit=WAIT_LIMIT):
        """What Orca says from utterance `since` on, once it has said all of
        `expect` and fallen idle, or once `limit` seconds are up."""
        deadline = time.monotonic() + limit
        while True:
            heard = self.said()[since:]
            if ((all(re.search(each, " ".join(heard)) for each in expect)
                 and self.idle()) or time.monotonic() > deadline):
                return heard
            time.sleep(0.05)


def start_orca(desktop):
    """Orca, once it has said that it runs. Skip where Orca is missing; an
    installed Orca that does not start, or cannot be driven, is a failure."""
    if orca_version() is None:
        raise Skip("Orca (orca) is missing")
    desktop.start_speech_server()
    orca = Orca(*desktop.start_orca())
    deadline = time.monotonic() + WAIT_LIMIT
    while "Screen reader on." not in orca.said():
        if desktop.orca.poll() is not None or time.monotonic() > deadline:
            raise AssertionError(
                "Orca is installed but did not start (exit status "
                f"{desktop.orca.poll()}):\n" + desktop.orca_output())
        time.sleep(0.1)
    return orca


def press(xdotool, step):
    for each in step.keys:
        subprocess.run([xdotool] + each, check=True)


def listen(program, xdotool, desktop):
    """Runs SESSION; returns each step with what Orca said after it."""
    orca = start_orca(desktop)
    major = orca_major(orca_version())
    heard = []
    for step in SESSION:
        since = len(orca.said())
        if step.keys:
            press(xdotool, step)
        else:
            desktop.start_program([program])
        heard.append((step, orca.listen(since, step.expected(major))))
    return heard


def cell(text):
    return " ".join(text.split()).replace("|", "\\|")


def key_names(step):
    return ", ".join(" ".join(each[-1:]) if each[0] == "key" else
                     f'type "{each[-1]}"' for each in step.keys) or "-"


def debian_release():
    """The Debian release this runs on ("12"), or None elsewhere."""
    try:
        with open("/etc/os-release", encoding="utf-8") as release:
            fields = dict(line.rstrip("\n").split("=", 1)
                          for line in release if "=" in line)
    except OSError:
        return None
    return fields.get("VERSION_ID", "").strip('"') or None


# The release whose transcript came first, docs/screen-reader-session.md;
# each other release's names its release and Orca, and links to it.
FIRST_RELEASE = "12"


def write_transcript(path, heard):
    release = debian_release()
    title = "# What a screen reader user hears"
    where = ""
    if release != FIRST_RELEASE:
        title += f" on Debian {release}" if release else " elsewhere"
        where = (f"This is the session on Debian {release} with its Orca "
                 f"{orca_version()}, the program built with its Qt; "
                 f"[Debian {FIRST_RELEASE}'s](screen-reader-session.md) is "
                 "the first.")
    lines = [
        title,
        "",
    ] + textwrap.wrap(
        "One session with the Orca screen reader (its default settings but "
        "for its echo of each key, which would put the keys' names in every "
        "line; speech through speech-dispatcher), typed with real keys on a "
        "virtual X server. Written by `scripts/listen` from the real "
        "program; `./scripts/test` runs the same session and checks the "
        "lines it depends on. Each utterance stands in quotes, in the order "
        "Orca spoke it.", 76) + ([""] + textwrap.wrap(
            where, 76, break_on_hyphens=False) if where else []) + [
        "",
        "| # | The user | Keys | Orca says |",
        "|---|---|---|---|",
    ]
    for number, (step, said) in enumerate(heard, 1):
        spoken = " ".join(f"“{cell(each)}”" for each in said) or "(nothing)"
        lines.append(f"| {number} | {cell(step.action)} | "
                     f"{cell(key_names(step))} | {spoken} |")
    with open(path, "w", encoding="utf-8") as transcript:
        transcript.write("\n".join(lines) + "\n")


def keep_debug_log(desktop):
    """Copies Orca's debug log, which says why it spoke as it did, to the
    file BREVALON_ORCA_DEBUG_LOG names, where it is set."""
    kept = os.environ.get("BREVALON_ORCA_DEBUG_LOG")
    if kept and os.path.exists(desktop.path("orca-debug.log")):
        shutil.copyfile(desktop.path("orca-debug.log"), kept)


def record(program, transcript):
    """Runs the session and writes its transcript; returns what Orca said
    after each step. Skip where Orca or one of its pieces is missing."""
    xdotool = system_tool("xdotool")
    if not xdotool:
        raise Skip("xdotool is missing")
    with PrivateDesktop(clean=True) as desktop:
        desktop.start_x_server()
        desktop.start_accessibility_bus()
        desktop.start_window_manager()
        try:
            heard = listen(program, xdotool, desktop)
        except Exception:
            if desktop.program is not None:
                print("--- program output:\n" + desktop.program_output())
            raise
        finally:
            keep_debug_log(desktop)
    write_transcript(transcript, heard)
    return heard


if __name__ == "__main__":
    sys.exit(record_main(record, *sys.argv[1:3]))
