#!/usr/bin/env python3
"""Writes crafted plists into the folder named on the command line: deep nesting, shared
references that multiply, cycles, damaged trailers. Small sizes: the fuzzer grows them."""
import os
import struct
import sys


def binary(objects, size):
    out = bytearray(b"bplist00")
    table = bytearray()
    for obj in objects:
        table += len(out).to_bytes(size, "big")
        out += obj
    at = len(out)
    out += table
    out += bytes(6) + bytes([size, size]) + struct.pack(">QQQ", len(objects), 0, at)
    return bytes(out)


def array(refs, size):
    head = bytes([0xA0 | len(refs)]) if len(refs) < 15 else bytes([0xAF, 0x13]) + struct.pack(">Q", len(refs))
    return head + b"".join(r.to_bytes(size, "big") for r in refs)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    seeds = {
        "nested.bplist": binary([array([i + 1], 2) for i in range(99)] + [array([], 2)], 2),
        "doubling.bplist": binary([array([i + 1, i + 1], 1) for i in range(30)] + [b"\x53abc"], 1),
        "cycle.bplist": binary([array([1], 1), array([0], 1)], 1),
        "self.bplist": binary([array([0], 1)], 1),
        "dict.bplist": binary([b"\xd1\x01\x02", b"\x52CF", b"\x51x"], 1),
        "nested.xml": b"<plist>" + b"<array>" * 100 + b"</array>" * 100 + b"</plist>",
        "info.xml": b'<?xml version="1.0"?><plist version="1.0"><dict><key>CFBundleIdentifier</key>'
                    b"<string>org.seed</string></dict></plist>",
    }
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


main(sys.argv[1])
