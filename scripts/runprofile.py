#!/usr/bin/env python3
"""Sets keys of a client profile's settings (the INI file QSettings keeps), for scripts/run.

    python3 runprofile.py FILE [--standins STATE] KEY=VALUE...

Each key is set in the [General] section, replacing its old value; every other line of the file
stays as the client wrote it. A VALUE of "-" removes the key. The file is replaced in one step,
once the new one is on disk; like the client, it keeps the file (which holds the scrambled
password) private: the file 0600 in a folder 0700.
With --standins, the settings that point the client at the running stand-ins come first, from
their state.json; when they do not run (no file, or its process is gone) it changes nothing and
ends with exit code 3.
"""
import json
import os
import re
import socket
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
    folder = os.path.dirname(os.path.abspath(path))
    private_folder(folder)
    tmp = path + ".new"
    try:
        os.unlink(tmp)
    except FileNotFoundError:
        pass
    fd = os.open(tmp, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW | os.O_CLOEXEC, 0o600)
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, path)
    except BaseException:
        try:
            os.unlink(tmp)
        except OSError:
            pass
        raise
    sync_folder(folder)


def private_folder(path):
    """Made when missing and set to 0700 like the client's settings folder: the mode goes on the
    folder itself, never through a link planted in its place (refused)."""
    os.makedirs(path, mode=0o700, exist_ok=True)
    fd = os.open(path, os.O_RDONLY | os.O_DIRECTORY | os.O_NOFOLLOW | os.O_CLOEXEC)
    try:
        os.fchmod(fd, 0o700)
    finally:
        os.close(fd)


def sync_folder(path):
    """The replacement itself survives a crash."""
    fd = os.open(path, os.O_RDONLY | os.O_DIRECTORY | os.O_CLOEXEC)
    try:
        os.fsync(fd)
    finally:
        os.close(fd)


def standin_settings(state_path):
    """The settings of a client of the stand-ins, or None when they do not run."""
    try:
        with open(state_path, encoding="utf-8") as f:
            state = json.load(f)
        os.kill(int(state["pid"]), 0)
    except (OSError, ValueError, KeyError, TypeError):
        return None
    return [("file__xps", state["service"]), ("custom_webserver_url", state["service"]),
            ("custom_testserver_dns", "127.0.0.1"), ("custom_sslCaFile", state["ca"]),
            ("custom_testserver_echoport", str(state["echo_port"]))] + phone_settings(state.get("voice"))


def phone_settings(voice_server):
    """The phone on the stand-ins' voice server, on a SIP port of its own (a second client on this
    machine takes another); switched off when they have none."""
    if not voice_server:
        return [("pref_enablePhone", "false")]
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    finally:
        s.close()
    return [("pref_enablePhone", "true"), ("pref_voipServerAddress_Tq5", str(voice_server)),
            ("custom_voipLocalAddress", "127.0.0.1"), ("pref_voipPort", str(port))]


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    settings = []
    rest = argv[2:]
    if rest[:1] == ["--standins"] and len(rest) >= 2:
        settings = standin_settings(rest[1])
        if settings is None:
            return 3
        rest = rest[2:]
    for arg in rest:
        key, sep, value = arg.partition("=")
        if not sep or not KEY.match(key) or "\n" in value:
            sys.stderr.write("not a setting: %s\n" % arg)
            return 2
        settings.append((key, value))
    try:
        update(argv[1], settings)
    except OSError as e:
        sys.stderr.write("The settings %s could not be written: %s\n" % (argv[1], e.strerror or e))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
