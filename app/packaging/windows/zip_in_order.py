#!/usr/bin/env python3
"""Puts the entries of a zip in the order of their names, each owned by
user and group 0, and leaves every other byte as it was.

    zip_in_order.py ZIP

CPack's ZIP generator (through libarchive) packs a folder's entries in the
order the file system lists them, which differs from one file system to the
next, and states the user and group ids of the packer in each entry's
Info-ZIP Unix extra field ("ux"). The entries' data, names, times and modes
are kept; only their order, the ids and the offsets that follow from the
order change. Zip64 archives, split archives and archive comments are not
expected, and refused.
"""

import struct
import sys

LOCAL = b"PK\x03\x04"
CENTRAL = b"PK\x01\x02"
END = b"PK\x05\x06"
END_SIZE = 22
CENTRAL_SIZE = 46
LOCAL_SIZE = 30
UNIX_IDS = 0x7875  # the "ux" extra field


def fail(message):
    sys.exit(f"zip_in_order.py: {message}")


def without_owner(extra):
    """The extra fields, with the ids of every "ux" field set to 0."""
    extra = bytearray(extra)
    at = 0
    while at + 4 <= len(extra):
        tag, size = struct.unpack_from("<HH", extra, at)
        field = at + 4
        if tag == UNIX_IDS:
            # version, then the uid's size and value, the gid's size and value
            uid_size = extra[field + 1]
            gid_at = field + 2 + uid_size
            gid_size = extra[gid_at]
            extra[field + 2:gid_at] = bytes(uid_size)
            extra[gid_at + 1:gid_at + 1 + gid_size] = bytes(gid_size)
        at = field + size
    if at != len(extra):
        fail("an extra field runs past its end")
    return bytes(extra)


def central_entries(data):
    """The central directory's entries: (name, header, extra, comment),
    each with its local header's offset, and where the directory starts."""
    end = len(data) - END_SIZE
    if data[end:end + 4] != END:
        fail("no end of central directory record where one without a "
             "comment would be")
    disk, start_disk, _, count, size, start, comment = struct.unpack_from(
        "<HHHHIIH", data, end + 4)
    if disk or start_disk or comment or start + size != end:
        fail("a split archive, a comment or a zip64 archive")
    entries = []
    at = start
    for _ in range(count):
        if data[at:at + 4] != CENTRAL:
            fail(f"no central directory entry at byte {at}")
        name_size, extra_size, comment_size = struct.unpack_from(
            "<HHH", data, at + 28)
        offset, = struct.unpack_from("<I", data, at + 42)
        name_at = at + CENTRAL_SIZE
        extra_at = name_at + name_size
        entries.append({
            "name": data[name_at:extra_at],
            "header": data[at:name_at],
            "extra": data[extra_at:extra_at + extra_size],
            "comment": data[extra_at + extra_size:
                            extra_at + extra_size + comment_size],
            "offset": offset,
        })
        at = extra_at + extra_size + comment_size
    return entries, start


def local_blocks(data, entries, directory_start):
    """Each entry's local part (header, name, extra field, data and data
    descriptor), which runs to the next one's in the archive."""
    starts = sorted(entry["offset"] for entry in entries) + [directory_start]
    ends = dict(zip(starts, starts[1:]))
    for entry in entries:
        block = bytearray(data[entry["offset"]:ends[entry["offset"]]])
        if block[:4] != LOCAL:
            fail(f"no local header at byte {entry['offset']}")
        name_size, extra_size = struct.unpack_from("<HH", block, 26)
        extra_at = LOCAL_SIZE + name_size
        block[extra_at:extra_at + extra_size] = without_owner(
            block[extra_at:extra_at + extra_size])
        entry["block"] = bytes(block)


def in_order(data):
    entries, directory_start = central_entries(data)
    local_blocks(data, entries, directory_start)
    entries.sort(key=lambda entry: entry["name"])
    blocks = []
    directory = []
    offset = 0
    for entry in entries:
        header = bytearray(entry["header"])
        struct.pack_into("<I", header, 42, offset)
        directory.append(bytes(header) + entry["name"] +
                         without_owner(entry["extra"]) + entry["comment"])
        blocks.append(entry["block"])
        offset += len(entry["block"])
    directory = b"".join(directory)
    end = END + struct.pack("<HHHHIIH", 0, 0, len(entries), len(entries),
                            len(directory), offset, 0)
    return b"".join(blocks) + directory + end


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: zip_in_order.py ZIP")
    with open(argv[1], "rb") as archive:
        data = archive.read()
    ordered = in_order(data)
    if len(ordered) != len(data):
        fail("the archive's length changed")
    with open(argv[1], "wb") as archive:
        archive.write(ordered)


if __name__ == "__main__":
    main(sys.argv)
