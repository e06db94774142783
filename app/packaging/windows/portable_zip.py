#!/usr/bin/env python3
"""Zips the staged program folder into the portable package, the same bytes
every time the folder holds the same files.

    portable_zip.py STAGE_ROOT FOLDER ZIP SOURCE_DATE_EPOCH

A zip made from a folder as it lies on disk would carry what differs from
one build to the next: the order the file system lists it in, each file's
times, its owner's user and group ids, and modes the builder's umask gave.
This one holds FOLDER/ and everything under it, in the order of their
names; every entry has the source's time (SOURCE_DATE_EPOCH, UTC), the
modes 755 for folders and executables and 644 for other files, and no
extra field.
"""

import os
import sys
import time
import zipfile

# The earliest time a zip entry can state (MS-DOS dates start in 1980).
EARLIEST = (1980, 1, 1, 0, 0, 0)
FOLDER_ATTRIBUTE = 0x10  # MS-DOS: a directory


def entry_time(epoch):
    return max(time.gmtime(epoch)[:6], EARLIEST)


def entry(name, date_time, mode):
    info = zipfile.ZipInfo(name, date_time)
    info.create_system = 3  # Unix, whose modes the entry states
    info.external_attr = mode << 16
    return info


def paths_in(stage_root, folder):
    """FOLDER and everything below it, relative to STAGE_ROOT, by name."""
    paths = [folder]
    for parent, folders, files in os.walk(os.path.join(stage_root, folder)):
        folders.sort()
        relative = os.path.relpath(parent, stage_root)
        paths += [os.path.join(relative, name) for name in folders + files]
    return sorted(paths)


def write_zip(stage_root, folder, output, epoch):
    date_time = entry_time(epoch)
    partial = output + ".part"
    with zipfile.ZipFile(partial, "w") as archive:
        for path in paths_in(stage_root, folder):
            full = os.path.join(stage_root, path)
            name = path.replace(os.sep, "/")
            if os.path.isdir(full):
                info = entry(name + "/", date_time, 0o40755)
                info.external_attr |= FOLDER_ATTRIBUTE
                archive.writestr(info, b"")
                continue
            executable = os.stat(full).st_mode & 0o100
            info = entry(name, date_time,
                         0o100755 if executable else 0o100644)
            with open(full, "rb") as content:
                archive.writestr(info, content.read(),
                                 compress_type=zipfile.ZIP_DEFLATED,
                                 compresslevel=9)
    os.replace(partial, output)


def main(argv):
    if len(argv) != 5 or not argv[4].isdigit():
        sys.exit("usage: portable_zip.py STAGE_ROOT FOLDER ZIP "
                 "SOURCE_DATE_EPOCH")
    write_zip(argv[1], argv[2], argv[3], int(argv[4]))


if __name__ == "__main__":
    main(sys.argv)
