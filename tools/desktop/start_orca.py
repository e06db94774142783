"""Starts the Orca screen reader installed on the system, as its own
launcher does, with what it speaks written to a file as it speaks it.

Orca's own launcher is not used, for three reasons:
- what it speaks can be read only from its debug log, whose wording each
  release changes, and which it opens with Python's default buffering, so
  that it holds what Orca said only some kilobytes later; here each
  utterance is written the moment Orca hands it to its speech server, and
  the debug log line by line;
- it refuses to start while any other Orca of the same user runs, and its
  --replace ends those: on a machine that others share, their screen
  readers are none of this one's business;
- it takes the process name "orca", by which other launchers find and end
  it.

Each Orca release is started through the interface it has: Debian 12's Orca
43 hands out its settings manager as orca.getSettingsManager(), Debian 13's
Orca 48 as orca.settings_manager.get_manager(), with the speech server's
methods renamed (speakCharacter, speak_character). An Orca that offers
neither cannot be driven here: this says so and exits 3, which the caller
counts as a failure, not as a missing Orca.

Usage: start_orca.py PREFERENCES_FOLDER SPEECH_FILE DEBUG_FILE

Each line of SPEECH_FILE is one utterance as a JSON string, so that an
utterance that spans lines stays one. The preferences folder is Orca's own
(user-settings.conf); a missing one is made with Orca's defaults.
"""

import functools
import json
import sys

# The exit code that says this Orca cannot be driven.
UNDRIVABLE = 3
# No braille display is attached, and the names of the keys pressed would
# stand in every line of what is heard.
SETTINGS = {"enableBraille": False, "enableKeyEcho": False}


class Undrivable(Exception):
    """The installed Orca lacks an interface this starter drives it by."""


def settings_manager():
    """The settings manager of the installed Orca, by the name its release
    gives it."""
    try:
        from orca import settings_manager as module
        if hasattr(module, "get_manager"):
            return module.get_manager()
    except ImportError:
        pass
    from orca import orca
    if hasattr(orca, "getSettingsManager"):
        return orca.getSettingsManager()
    raise Undrivable("neither orca.settings_manager.get_manager() (Orca 48) "
                     "nor orca.orca.getSettingsManager() (Orca 43) exists")


def first_method(cls, *names):
    """The first of `names` that `cls` has."""
    for name in names:
        if callable(getattr(cls, name, None)):
            return name
    raise Undrivable(f"{cls.__module__}.{cls.__name__} has none of "
                     f"{', '.join(names)}")


def write_utterances(path):
    """Has the speech-dispatcher server of Orca write each utterance to
    `path`, as it is handed over to be spoken: a text, or a character (which
    the server may hand on as its name, which is not written again)."""
    from orca import speechdispatcherfactory
    server = speechdispatcherfactory.SpeechServer
    spoken = open(path, "w", buffering=1, encoding="utf-8")
    inside_character = []

    def write(text):
        if text and not inside_character:
            spoken.write(json.dumps(text) + "\n")

    speak = server.speak

    @functools.wraps(speak)
    def speaking(self, text=None, *args, **kwargs):
        write(text)
        return speak(self, text, *args, **kwargs)

    server.speak = speaking
    name = first_method(server, "speakCharacter", "speak_character")
    character = getattr(server, name)

    @functools.wraps(character)
    def speaking_character(self, text, *args, **kwargs):
        write(text)
        inside_character.append(True)
        try:
            return character(self, text, *args, **kwargs)
        finally:
            inside_character.pop()

    setattr(server, name, speaking_character)


def main(preferences, speech_file, debug_file):
    sys.path.insert(1, "/usr/lib/python3/dist-packages")
    from orca import debug

    debug.debugLevel = debug.LEVEL_INFO
    # Orca 43 logs each event it receives apart, at a level of its own.
    if hasattr(debug, "eventDebugLevel"):
        debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_file, "w", buffering=1, encoding="utf-8")
    try:
        write_utterances(speech_file)
        manager = settings_manager()
        manager.activate(preferences, dict(SETTINGS))
        prefs_dir = getattr(manager, "get_prefs_dir",
                            getattr(manager, "getPrefsDir", None))
        if prefs_dir is None:
            raise Undrivable("the settings manager names no preferences "
                             "folder")
    except Undrivable as reason:
        print(f"This Orca cannot be driven: {reason}", file=sys.stderr)
        return UNDRIVABLE
    sys.path.insert(0, prefs_dir())
    from orca import orca
    return orca.main()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
