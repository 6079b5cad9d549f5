#!/usr/bin/env python3
"""Gives a Windows program other version strings (the FileDescription and
OriginalFilename that Task Manager and the file's Properties show), in place:
the setup program's script runs it on the uninstaller it has made, which
carries the setup program's version resource, so that the uninstaller names
itself. The numbers (the fixed part) and the language stay as they are. The
new resource must fit where the old one was. The program's integrity check
(the CRC-32 in its last four bytes of all but its first 512, as the setup
program's makes it) is brought up to date.
    version_strings.py PROGRAM NAME=VALUE..."""
import struct
import sys
import zlib

RT_VERSION = 16


def pad(data):
    return data + b"\0" * (-len(data) % 4)


def block(key, value=b"", children=b"", text=False, value_length=None):
    head = struct.pack("<HHH", 0, 0, 1 if text else 0) + (key + "\0").encode("utf-16-le")
    body = pad(head) + pad(value) + children
    length = len(pad(head)) + len(value) if not children else len(body)
    if value_length is None:
        value_length = len(value) // 2 if text else len(value)
    return pad(struct.pack("<HH", length, value_length) + body[4:])


def sections(image):
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    count, optional_size = struct.unpack_from("<H", image, pe + 6)[0], struct.unpack_from("<H", image, pe + 20)[0]
    optional = pe + 24
    directories = optional + (112 if struct.unpack_from("<H", image, optional)[0] == 0x20B else 96)
    table = optional + optional_size
    found = []
    for i in range(count):
        size, rva, raw_size, raw = struct.unpack_from("<IIII", image, table + 40 * i + 8)
        found.append((rva, max(size, raw_size), raw))
    resources = struct.unpack_from("<I", image, directories + 2 * 8)[0]
    return found, resources, optional + 64


def offset(sections_found, rva):
    for start, size, raw in sections_found:
        if start <= rva < start + size:
            return raw + rva - start
    raise SystemExit("version_strings.py: no section holds address %#x" % rva)


def entries(image, at):
    named, ids = struct.unpack_from("<HH", image, at + 12)
    for i in range(named + ids):
        yield struct.unpack_from("<II", image, at + 16 + 8 * i)


def version_entry(image, found, resources):
    root = offset(found, resources)
    at = root
    for wanted in (RT_VERSION, None, None):
        for name, target in entries(image, at):
            if wanted is None or name == wanted:
                at = root + (target & 0x7FFFFFFF)
                break
        else:
            raise SystemExit("version_strings.py: the program has no version resource")
    return at  # the data entry: address, size, code page, reserved


def main(path, pairs):
    image = bytearray(open(path, "rb").read())
    if zlib.crc32(image[512:-4]) != struct.unpack_from("<I", image, len(image) - 4)[0]:
        raise SystemExit("version_strings.py: %s does not end in the CRC of all but its first 512 bytes" % path)
    found, resources, checksum_at = sections(image)
    entry = version_entry(image, found, resources)
    rva, size = struct.unpack_from("<II", image, entry)
    start = offset(found, rva)
    old = bytes(image[start:start + size])
    # The fixed part follows the key "VS_VERSION_INFO" and its padding.
    fixed_at = len(pad(b"\0" * 6 + "VS_VERSION_INFO\0".encode("utf-16-le")))
    fixed = old[fixed_at:fixed_at + 52]
    if struct.unpack_from("<I", fixed)[0] != 0xFEEF04BD:
        raise SystemExit("version_strings.py: the version resource has no fixed part")
    strings = b"".join(block(name, (value + "\0").encode("utf-16-le"), text=True)
                       for name, value in pairs)
    table = block("040904b0", children=strings, text=True)
    translation = block("Translation", struct.pack("<HH", 0x0409, 1200))
    new = block("VS_VERSION_INFO", fixed,
                block("StringFileInfo", children=table, text=True) +
                block("VarFileInfo", children=translation, text=True))
    if len(new) > size:
        raise SystemExit("version_strings.py: the new version resource (%d bytes) does not fit in %d" % (len(new), size))
    image[start:start + size] = new + b"\0" * (size - len(new))
    struct.pack_into("<I", image, entry + 4, len(new))
    # The PE checksum, if the program has one.
    if struct.unpack_from("<I", image, checksum_at)[0]:
        struct.pack_into("<I", image, checksum_at, 0)
        total = 0
        for (word,) in struct.iter_unpack("<H", image + b"\0" * (len(image) % 2)):
            total = (total + word) & 0xFFFFFFFF
            total = (total & 0xFFFF) + (total >> 16)
        struct.pack_into("<I", image, checksum_at, ((total & 0xFFFF) + (total >> 16)) + len(image))
    struct.pack_into("<I", image, len(image) - 4, zlib.crc32(image[512:-4]))
    open(path, "wb").write(image)


if __name__ == "__main__":
    if len(sys.argv) < 3 or not all("=" in a for a in sys.argv[2:]):
        sys.exit("usage: version_strings.py PROGRAM NAME=VALUE...")
    main(sys.argv[1], [a.split("=", 1) for a in sys.argv[2:]])
