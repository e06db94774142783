#!/usr/bin/env python3
"""Puts fonts into a Wine prefix's Fonts folder and writes the registry file
that lists them under HKLM\\...\\Windows NT\\CurrentVersion\\Fonts, as Windows
lists every font of its Fonts folder there.

The list matters for more than completeness: Wine's DirectWrite builds its
system font collection from that key alone, not from the Fonts folder, and
the typographic collection that Qt's DirectWrite font database reads applies
none of Wine's family replacements (HKCU\\Software\\Wine\\Fonts\\Replacements).
A face that programs ask for by a name no installed font carries can only be
had there from a copy of a font whose names say that family: --family
FROM=TO gives the fonts of family FROM the family name TO. That copy stays
in the prefix; the SIL Open Font License of the Liberation fonts allows such
a renamed modified version, and asks that it not keep the reserved name.

Usage: prefix_fonts.py FONTS_FOLDER REG_FILE [--family FROM=TO] FONT...
"""

import argparse
import os
import sys

from fontTools.ttLib import TTFont

FONTS_KEY = r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts"
# The name table's family, unique, full, PostScript and typographic family
# names: all that name the family.
FAMILY_NAME_IDS = (1, 3, 4, 6, 16)


def family_of(font):
    return font["name"].getDebugName(16) or font["name"].getDebugName(1)


def rename_family(font, old, new):
    """Gives FONT the family NEW where its names say OLD; the PostScript
    name, which has no spaces, is changed alike."""
    replacements = ((old, new), (old.replace(" ", ""), new.replace(" ", "")))
    for record in font["name"].names:
        if record.nameID in FAMILY_NAME_IDS:
            text = record.toUnicode()
            for before, after in replacements:
                text = text.replace(before, after)
            record.string = text


def prepare(path, renames):
    """Reads the font at PATH and renames it where RENAMES says; returns it
    with its family as found, its registry name and its file name."""
    font = TTFont(path)
    family = family_of(font)
    if family in renames:
        rename_family(font, family, renames[family])
        file = font["name"].getDebugName(6) + ".ttf"
    else:
        file = os.path.basename(path)
    return font, family, f"{font['name'].getDebugName(4)} (TrueType)", file


def reg_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("reg_file")
    parser.add_argument("--family", action="append", default=[])
    parser.add_argument("fonts", nargs="+")
    args = parser.parse_args()
    renames = dict(rename.split("=", 1) for rename in args.family)
    found = set()
    entries = {}
    for path in args.fonts:
        font, family, name, file = prepare(path, renames)
        found.add(family)
        # Registry names ignore case; of two fonts of one name (a family
        # installed in two versions) the first is kept.
        if name.casefold() in entries:
            continue
        entries[name.casefold()] = (name, file)
        font.save(os.path.join(args.folder, file))
    missing = set(renames) - found
    if missing:
        print(f"prefix_fonts.py: no font of {', '.join(sorted(missing))}", file=sys.stderr)
        return 1
    lines = ["REGEDIT4", "", f"[{FONTS_KEY}]"]
    lines += [f"{reg_string(name)}={reg_string(file)}" for name, file in entries.values()]
    with open(args.reg_file, "w", encoding="ascii", newline="\r\n") as out:
        out.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
