"""The ends the screen reader sessions share as commands: one records a
session's transcript, the other records it and checks what was heard.
Each exits 77 (skipped) only where a piece of the private desktop is missing
on this machine.
"""

from private_desktop import Skip

SKIPPED = 77


def _recorded(record, source, transcript):
    """What `record(source, transcript)` returns, or None where it was
    skipped, having said why."""
    try:
        return record(source, transcript), True
    except Skip as reason:
        print(f"SKIP: {reason}")
        return None, False


def record_main(record, source, transcript):
    """Runs the session, which writes its transcript; the exit code."""
    _, ran = _recorded(record, source, transcript)
    if not ran:
        return SKIPPED
    print(f"wrote {transcript}")
    return 0


def check_main(record, faults, passed, source, transcript):
    """Runs the session, prints its transcript and each of the faults that
    `faults(heard)` finds in what the session returned; the exit code: 0
    where there are none (saying `passed`), 1 otherwise."""
    heard, ran = _recorded(record, source, transcript)
    if not ran:
        return SKIPPED
    with open(transcript, encoding="utf-8") as written:
        print(written.read())
    found = faults(heard)
    for each in found:
        print("FAIL: " + each)
    if found:
        return 1
    print(passed)
    return 0
