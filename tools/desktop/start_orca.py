"""Starts the Orca screen reader installed on the system, as its own
launcher does, with what it speaks written to a file as it speaks it.

Orca's own launcher is not used, for three reasons:
- it opens its debug log with Python's default buffering, so the log holds
  what Orca said only some kilobytes later, or when Orca ends; here the log
  is written line by line and, beside it, every utterance, as Orca hands it
  to its speech server, is written the moment it is spoken;
- it refuses to start while any other Orca of the same user runs, and its
  --replace ends those: on a machine that others share, their screen
  readers are none of this one's business;
- it takes the process name "orca", by which other launchers find and end
  it.

Usage: start_orca.py PREFERENCES_FOLDER SPEECH_FILE DEBUG_FILE

Each line of SPEECH_FILE is one utterance as a JSON string, so that an
utterance that spans lines stays one. The preferences folder is Orca's own
(user-settings.conf); a missing one is made with Orca's defaults.
"""

import json
import logging
import re
import sys


class Utterances(logging.Handler):
    """Writes each utterance Orca logs as it speaks, one JSON string a line,
    flushed at once."""

    # Orca logs "SPEECH OUTPUT: 'the text'", with the voice where it is not
    # the default one, or, for a key echoed, the voice's settings.
    LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+|.*\})?", re.DOTALL)

    def __init__(self, path):
        super().__init__()
        self.file = open(path, "w", buffering=1, encoding="utf-8")

    def emit(self, record):
        spoken = self.LINE.fullmatch(record.getMessage())
        if spoken:
            self.file.write(json.dumps(spoken.group(1)) + "\n")


def main(preferences, speech_file, debug_file):
    sys.path.insert(1, "/usr/lib/python3/dist-packages")
    from orca import debug

    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_file, "w", buffering=1, encoding="utf-8")

    from orca import orca
    # Orca's log of what it speaks, kept for its own regression tests.
    logging.getLogger("speech").addHandler(Utterances(speech_file))

    manager = orca.getSettingsManager()
    # No braille display is attached, and the names of the keys pressed
    # would stand in every line of what is heard.
    manager.activate(preferences,
                     {"enableBraille": False, "enableKeyEcho": False})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
