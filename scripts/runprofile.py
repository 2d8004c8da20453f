#!/usr/bin/env python3
"""Sets keys of a client profile's settings (the INI file QSettings keeps), for scripts/run.

    python3 runprofile.py FILE KEY=VALUE...

Each key is set in the [General] section, replacing its old value; every other line of the file
stays as the client wrote it. A VALUE of "-" removes the key. The file is replaced in one step.
"""
import os
import re
import sys

KEY = re.compile(r"^[A-Za-z0-9_.]+$")


def quoted(value):
    # Qt reads a quoted value as it stands, with backslash escapes.
    return '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'


def update(path, settings):
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        lines = []
    start = next((i for i, line in enumerate(lines) if line.strip() == "[General]"), None)
    if start is None:
        lines = ["[General]", ""] + lines if lines else ["[General]"]
        start = 0
    end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("[")), len(lines))
    section = lines[start + 1:end]
    for key, value in settings:
        section = [line for line in section if line.split("=", 1)[0].strip() != key]
        if value != "-":
            section.append("%s=%s" % (key, quoted(value)))
    while section and not section[-1].strip():
        section.pop()
    rest = lines[end:]
    out = lines[:start + 1] + section + ([""] if rest else []) + rest
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    tmp = path + ".new"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    os.replace(tmp, path)


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    settings = []
    for arg in argv[2:]:
        key, sep, value = arg.partition("=")
        if not sep or not KEY.match(key) or "\n" in value:
            sys.stderr.write("not a setting: %s\n" % arg)
            return 2
        settings.append((key, value))
    update(argv[1], settings)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
