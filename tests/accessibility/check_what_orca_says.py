"""Checks what a screen reader user hears in the program: runs the session
of listen_with_orca.py under the real Orca, which writes its transcript, then
reads the transcript and checks that, after each step, Orca said what the
step expects.

Usage: check_what_orca_says.py PROGRAM TRANSCRIPT

Exits 0 when Orca said every expected line, 1 otherwise, and 77 (skipped)
only where Orca or a piece it needs is missing here: an installed Orca that
cannot be started or driven fails.
"""

import re
import sys

import listen_with_orca
from recording import check_main


def read_transcript(path):
    """What Orca said after each step, in the order of the session's steps:
    the utterances of the table's last column."""
    rows = []
    with open(path, encoding="utf-8") as transcript:
        for line in transcript:
            if re.match(r"\| \d+ \|", line):
                spoken = line.rstrip("\n").rsplit(" |", 1)[0]
                rows.append([each.replace("\\|", "|") for each in
                             re.findall(r"“(.*?)”", spoken)])
    return rows


def missing_lines(session, heard, orca):
    """Each expectation of the Orca of major version `orca` that what it
    said after its step does not meet."""
    if len(heard) != len(session):
        return [f"the transcript has {len(heard)} steps, the session "
                f"{len(session)}"]
    missing = [f"step {number} ({step.action}): Orca did not say "
               f"/{expected}/; it said {said}"
               for number, (step, said) in enumerate(zip(session, heard), 1)
               for expected in step.expected(orca)
               if not re.search(expected, " ".join(said))]
    refused = [f"step {number} ({step.action}): Orca said /{refused}/; "
               f"it said {said}"
               for number, (step, said) in enumerate(zip(session, heard), 1)
               for refused in step.refuse
               if re.search(refused, "\n".join(said), re.MULTILINE)]
    return missing + refused


def main(program, transcript):
    return check_main(
        listen_with_orca.record,
        lambda heard: missing_lines(
            listen_with_orca.SESSION, read_transcript(transcript),
            listen_with_orca.orca_major(listen_with_orca.orca_version())),
        "Orca said every line the session expects.", program, transcript)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
