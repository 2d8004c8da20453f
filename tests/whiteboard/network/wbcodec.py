#!/usr/bin/env python3
"""An independent codec of the whiteboard message stream and of workbook files, written from the
field tables alone so that a mistake the client makes in both its encoder and its decoder shows.

    wbcodec.py decode [--krd] IN          prints the messages of IN as JSON (one list)
    wbcodec.py encode [--krd] IN.json OUT writes the messages of IN.json to OUT

--krd: the file starts with the seven bytes "KRWBV1:". Without it IN/OUT is a bare stream.

A message is a JSON list: its kind name and its fields in wire order:
    ["hello", map]                                    ["command", wb, slide, item, stackPos, map]
    ["pointer", wb, slide, number, visible, map]      ["currentSlide", wb, slide, flag]
    ["undoIndex", wb, slide, index, flag]             ["imageData", wb, image, name, bytes-hex]
    ["info", wb, slide, map]                          ["generic", map]
    ["imageLink", wb, slide, image, linked]           ["remove", wb, slide]
    ["hold", wb, slide, hold]                         ["liveText", wb, slide, number, visible, map]
A map is a list of [key, value] pairs in wire order; a value is one of
    {"int": "decimal"} {"double": number} {"bool": b} {"color": [r, g, b, a]} {"string": s}
    {"rect": [x, y, w, h]} {"line": [x1, y1, x2, y2]} {"bytes": hex} {"point": [x, y]} {"list": [...]}
Decoding is strict: a broken stream is an error (exit status 1), never a guess.
"""
import json
import struct
import sys

MAGIC = b"KRWBV1:"
MAX_BYTES = 0x0C800000

# kind number, name, field types after the kind byte
KINDS = [
    (0, "hello", ["map"]),
    (1, "command", ["u16", "u16", "i32", "i32", "map"]),
    (2, "pointer", ["u16", "u16", "u8", "bool", "map"]),
    (3, "currentSlide", ["u16", "u16", "bool"]),
    (4, "undoIndex", ["u16", "u16", "i32", "bool"]),
    (5, "imageData", ["u16", "u16", "string", "bytes"]),
    (6, "info", ["u16", "u16", "map"]),
    (7, "generic", ["map"]),
    (8, "imageLink", ["u16", "u16", "u16", "bool"]),
    (9, "remove", ["u16", "u16"]),
    (10, "hold", ["u16", "u16", "bool"]),
    (11, "liveText", ["u16", "u16", "u8", "bool", "map"]),
]
BY_NUMBER = {k[0]: k for k in KINDS}
BY_NAME = {k[1]: k for k in KINDS}
TAGS = {1: "int", 2: "double", 3: "bool", 4: "color", 5: "string", 6: "rect", 7: "line",
        8: "bytes", 9: "point", 10: "list"}
TAG_OF = {v: k for k, v in TAGS.items()}


class StreamError(Exception):
    pass


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise StreamError("value runs past the end of the message at %d" % self.pos)
        out = self.data[self.pos:self.pos + n]
        self.pos += n
        return out

    def u(self, n):
        return int.from_bytes(self.take(n), "big")

    def i(self, n):
        return int.from_bytes(self.take(n), "big", signed=True)

    def double(self):
        return struct.unpack("<d", self.take(8))[0]

    def raw(self):
        n = self.i(8)
        if n < 0 or n >= MAX_BYTES:
            raise StreamError("byte array length %d" % n)
        return self.take(n)

    def string(self):
        return self.raw().decode("utf-8")

    def value(self):
        tag = self.u(1)
        name = TAGS.get(tag)
        if name is None:
            raise StreamError("unknown tag %d" % tag)
        if name == "int":
            v = str(self.i(8))
        elif name == "double":
            v = self.double()
        elif name == "bool":
            v = self.boolean()
        elif name == "color":
            v = [self.u(2) for _ in range(4)]
        elif name == "string":
            v = self.string()
        elif name in ("rect", "line"):
            v = [self.double() for _ in range(4)]
        elif name == "bytes":
            v = self.raw().hex()
        elif name == "point":
            v = [self.double() for _ in range(2)]
        else:
            v = [self.value() for _ in range(self.u(2))]
        return {name: v}

    def boolean(self):
        b = self.u(1)
        if b not in (0, 1):
            raise StreamError("bool byte %d" % b)
        return b == 1

    def map(self):
        return [[self.string(), self.value()] for _ in range(self.u(2))]

    def field(self, kind):
        if kind == "u8":
            return self.u(1)
        if kind == "u16":
            return self.u(2)
        if kind == "i32":
            return self.i(4)
        if kind == "bool":
            return self.boolean()
        if kind == "string":
            return self.string()
        if kind == "bytes":
            return self.raw().hex()
        return self.map()


def decode_stream(data):
    messages, pos = [], 0
    while pos < len(data):
        if pos + 8 > len(data):
            raise StreamError("partial header at %d" % pos)
        length = int.from_bytes(data[pos:pos + 8], "big", signed=True)
        pos += 8
        if length <= 0 or pos + length > len(data):
            raise StreamError("payload length %d at %d" % (length, pos - 8))
        r = Reader(data[pos:pos + length])
        pos += length
        number = r.u(1)
        if number not in BY_NUMBER:
            raise StreamError("unknown kind %d" % number)
        _, name, fields = BY_NUMBER[number]
        messages.append([name] + [r.field(f) for f in fields])
        if r.pos != len(r.data):
            raise StreamError("%d bytes left after a %s message" % (len(r.data) - r.pos, name))
    return messages


def decode_file(data, krd):
    if krd:
        if data[:7] != MAGIC:
            raise StreamError("not a workbook file")
        data = data[7:]
    return decode_stream(data)


def utf16_key(text):
    # The client orders map keys by UTF-16 code units.
    return text.encode("utf-16-be")


def enc_raw(b):
    return struct.pack(">q", len(b)) + b


def enc_value(v):
    (name, x), = v.items()
    out = bytes([TAG_OF[name]])
    if name == "int":
        return out + struct.pack(">q", int(x))
    if name == "double":
        return out + struct.pack("<d", float(x))
    if name == "bool":
        return out + bytes([1 if x else 0])
    if name == "color":
        return out + b"".join(struct.pack(">H", c) for c in x)
    if name == "string":
        return out + enc_raw(x.encode("utf-8"))
    if name in ("rect", "line", "point"):
        return out + b"".join(struct.pack("<d", float(c)) for c in x)
    if name == "bytes":
        return out + enc_raw(bytes.fromhex(x))
    return out + struct.pack(">H", len(x)) + b"".join(enc_value(e) for e in x)


def enc_map(pairs):
    pairs = sorted(pairs, key=lambda p: utf16_key(p[0]))
    return struct.pack(">H", len(pairs)) + b"".join(enc_raw(k.encode("utf-8")) + enc_value(v) for k, v in pairs)


def enc_field(kind, v):
    if kind == "u8":
        return struct.pack(">B", v)
    if kind == "u16":
        return struct.pack(">H", v)
    if kind == "i32":
        return struct.pack(">i", v)
    if kind == "bool":
        return bytes([1 if v else 0])
    if kind == "string":
        return enc_raw(v.encode("utf-8"))
    if kind == "bytes":
        return enc_raw(bytes.fromhex(v))
    return enc_map(v)


def encode_stream(messages):
    out = b""
    for m in messages:
        number, _, fields = BY_NAME[m[0]]
        if len(m) != len(fields) + 1:
            raise StreamError("%s takes %d fields" % (m[0], len(fields)))
        payload = bytes([number]) + b"".join(enc_field(f, v) for f, v in zip(fields, m[1:]))
        out += struct.pack(">q", len(payload)) + payload
    return out


def main(argv):
    krd = "--krd" in argv
    args = [a for a in argv if a != "--krd"]
    try:
        if len(args) == 2 and args[0] == "decode":
            with open(args[1], "rb") as f:
                json.dump(decode_file(f.read(), krd), sys.stdout)
            return 0
        if len(args) == 3 and args[0] == "encode":
            with open(args[1], "rb") as f:
                data = encode_stream(json.load(f))
            with open(args[2], "wb") as f:
                f.write((MAGIC if krd else b"") + data)
            return 0
    except (StreamError, UnicodeDecodeError, ValueError, KeyError, OSError) as e:
        sys.stderr.write("wbcodec: %s\n" % e)
        return 1
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
