#!/usr/bin/env python3
"""The service's stand-ins for a user trying the client on one machine (scripts/run).

Starts the page server as the service's origin on a fixed loopback port, the web service behind it
(in this process), one data server per room, the connectivity test's echo endpoint and a file
store, and plays the service by itself: a demo account signs in, its rooms are listed and can be
added, edited and removed, a recording started by the host brings the recorder terminal into the
meeting and a stopped one is listed (recordings list and room page), files uploaded are stored,
listed and downloaded, moderators and grants are confirmed. Where kamailio and sipp are installed, a
meeting has voice: the voice server (voice.py) registers the clients and its conference answers
their calls.

    python3 standins.py --dir DIR [--port 47310] [--parent PID] [--lifetime S]

DIR keeps the test certificates (made once), the logs of every stand-in, the uploaded files and,
while it runs, state.json: {"service": URL, "ca": FILE, "echo_port": N, "pid": N, "rooms": [...],
"voice": "127.0.0.1:PORT" or null}.
The origin is at --port and the echo endpoint at the next port; both must be free (exit code 3
with the reason otherwise). It ends on SIGTERM or SIGINT, when the process --parent ends, or after
--lifetime seconds, and takes every stand-in it started with it.
"""
import argparse
import base64
import ctypes
import json
import os
import random
import re
import queue
import signal
import socket
import subprocess
import sys
import threading
import time
import unicodedata
import urllib.parse
import uuid

# Importing the web-service simulator must not leave compiled files in the source tree.
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
SIMULATORS = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(SIMULATORS, "webservice"))
sys.path.insert(0, HERE)
import voice  # noqa: E402

ACCOUNT = "demo@example.test"
PASSWORD = "demo-2468"
# The client sends the account's e-mail and password as headers with every command once signed in
# (the password is the one the sign-in's answer gave it).
EMAIL_HEADER = "x-quillmark-email"
PASSWORD_HEADER = "x-quillmark-password"
ACCOUNT_ID = 4711
HOST_NAME = "Demo Host"  # the account's name, under which its client joins a meeting
DEMO_ROOMS = [("Weekly Review", "135790"), ("Design Corner", "246802")]
# Each planned meeting and each recording played back has a data server of its own: one account
# makes no more than these.
MAX_ROOMS = 12
MAX_PLAYBACKS = 4
# What only the signed-in account may do; every other command is anybody's (a guest's join, the
# connectivity test) or answers an anonymous caller with nothing of the account's.
ACCOUNT_COMMANDS = {
    "addMeeting", "createMeeting", "updateMeeting", "removeMeeting", "recorder.record", "recorder.deleteRecording",
    "getVideos", "addModerator", "removeModerator", "file.upload", "file.uploadForSupport", "file.uploadSuccess",
    "file.list", "file.archive", "file.delete", "file.edit", "file.getDownloadKey"}
# A picture's upload is named by a GUID (the storage slot's).
PICTURE_ID = re.compile(r"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
EXIT_PORT_TAKEN = 3
EXIT_FAILED = 1


def xml_text(value):
    return (str(value).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;"))


def shown(text):
    """A name as the console shows it: quoted, with line breaks and other control characters
    escaped, so that no name can start a line of its own."""
    out = []
    for ch in str(text):
        if ch in '\\"':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\r":
            out.append("\\r")
        elif ch == "\t":
            out.append("\\t")
        elif unicodedata.category(ch) in ("Cc", "Cf", "Zl", "Zp"):
            out.append("\\u%04x" % ord(ch) if ord(ch) < 0x10000 else "\\U%08x" % ord(ch))
        else:
            out.append(ch)
    return '"%s"' % "".join(out)


def ok(body=""):
    return {"body": "<corvaview><status>ok</status>%s</corvaview>" % body}


def error(text):
    return {"body": "<corvaview><error>%s</error></corvaview>" % xml_text(text)}


def die_with_parent():
    """In a child, before exec: the kernel ends it when this process ends, however that happens."""
    try:
        ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass


def alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


def port_taken(port):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    # As the servers bind: connections of an earlier run still closing (TIME_WAIT) do not count.
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    try:
        s.bind(("127.0.0.1", port))
        return False
    except OSError:
        return True
    finally:
        s.close()


class Child:
    """A simulator started as a process: its first line names its port, the rest goes to its log."""

    def __init__(self, name, args, log_dir):
        self.name = name
        self.lines = []
        self.lock = threading.Lock()
        self.log = open(os.path.join(log_dir, name + ".log"), "a", encoding="utf-8")
        self.proc = subprocess.Popen([sys.executable, "-u", *args], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=self.log, text=True,
                                     preexec_fn=die_with_parent)
        self.port = None

    def wait_port(self, timeout=10.0):
        """Reads up to the PORT line; the rest is copied to the log by a thread."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            line = self.proc.stdout.readline()
            if not line:
                return False
            self.log.write(line)
            if line.startswith("PORT "):
                self.port = int(line.split()[1])
                threading.Thread(target=self._copy, daemon=True).start()
                return True
        return False

    def _copy(self):
        for line in self.proc.stdout:
            with self.lock:
                self.lines.append(line.rstrip("\n"))
                del self.lines[:-2000]
            self.log.write(line)
            self.log.flush()

    def wait_line(self, prefix, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self.lock:
                if any(line.startswith(prefix) for line in self.lines):
                    return True
            time.sleep(0.02)
        return False

    def command(self, line):
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
            return True
        except (OSError, ValueError):
            return False

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(3)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()


class Service:
    """What the service knows and does, answered to the client's commands."""

    def __init__(self, standins):
        self.s = standins
        self.lock = threading.Lock()
        self.rooms = []          # dicts: i, n, p, fields (the planned meeting's other fields), data (Child)
        self.recordings = []     # dicts: key, n, d, ac, t (seconds), started, playback (Child, once played)
        self.running = {}        # access code -> recording in progress
        self.files = []          # dicts: id, h, n, fn, s, desc, date, stored, archived
        self.next_room = 1
        self.next_file = 1

    # The service's records.
    def room_record(self, room):
        # Every room is the demo account's own, which it may edit and delete.
        return ("<r><i>%d</i><n>%s</n><p>%s</p><ce>1</ce><cd>1</cd>%s</r>"
                % (room["i"], xml_text(room["n"]), room["p"], room.get("fields", "")))

    def meeting_record(self, room, host):
        # With a voice server, the meeting's voice is its conference there, which each client dials.
        voice_server = self.s.voice
        voice_fields = ("<v>1</v><voipip>%s</voipip><voippin>%s</voippin>"
                        % (voice_server.address, voice_server.number(room["p"])) if voice_server else "<v>0</v>")
        # Chat goes both ways (public and private) unless the planned meeting says otherwise.
        chat_fields = ""
        for name in ("pr", "pu"):
            planned = re.search("<%s>([01])</%s>" % (name, name), room.get("fields", ""))
            chat_fields += "<%s>%s</%s>" % (name, planned.group(1) if planned else "1", name)
        return ("<pin>%s</pin><title>%s</title><guid>{5e551000-0000-0000-0000-%012d}</guid>"
                "<ipdns>127.0.0.1</ipdns><ip>127.0.0.1</ip><port>%d</port><l>1</l>%s%s%s"
                % (room["p"], xml_text(room["n"]), room["i"], room["data"].port, chat_fields, voice_fields,
                   "<host>1</host><mod>1</mod>" if host else ""))

    @staticmethod
    def playback_record(rec):
        """The session that plays a recording back: a data server of its own with the playback
        terminal in it, found by the recording's number."""
        return ("<pin>%s</pin><title>%s</title><guid>{5e551000-0000-0000-0001-%s}</guid>"
                "<ipdns>127.0.0.1</ipdns><ip>127.0.0.1</ip><port>%d</port><l>1</l><v>0</v><rec>1</rec>"
                "<recduration>%d</recduration>"
                % (rec["key"], xml_text(rec["n"]), rec["key"].zfill(12), rec["playback"].port, rec["t"]))

    def file_records(self):
        out = ""
        for f in self.files:
            if not f["stored"]:
                continue
            out += ("<record><id>%d</id><h>%s</h><oid>%d</oid><gid>0</gid><on>demo</on><of>Demo Host</of>"
                    "<ou>%s</ou><n>%s</n><fn>%s</fn><s>%d</s><desc>%s</desc><date>%s</date>%s</record>"
                    % (f["id"], xml_text(f["h"]), ACCOUNT_ID, ACCOUNT, xml_text(f["n"]), xml_text(f["fn"]),
                       f["s"], xml_text(f["desc"]), f["date"], "<archived>1</archived>" if f["archived"] else ""))
        return "<records>%s</records>" % out

    def recording_records(self):
        out = ""
        for r in self.recordings:
            out += ("<record><h>%s</h><n>%s</n><t>%d</t><d>%s</d><u>%s</u><ac>%s</ac></record>"
                    % (r["key"], xml_text(r["n"]), r["t"], xml_text(r["d"]), ACCOUNT, r["ac"]))
        return "<records>%s</records>" % out

    def file_server(self):
        return "<fsDns>127.0.0.1</fsDns><fsIp></fsIp><fsPort>%d</fsPort>" % self.s.file_port

    def new_code(self, taken):
        while True:
            code = "%06d" % random.randint(100000, 999999)
            if code not in taken:
                return code

    def room_of(self, code):
        for room in self.rooms:
            if room["p"] == code:
                return room
        return None

    def add_room(self, name, fields="", code=None, data=None):
        """A room with a data server of its own (the data server has one meeting)."""
        taken = {r["p"] for r in self.rooms} | {r["key"] for r in self.recordings}
        room = {"i": 100 + self.next_room, "n": name, "p": code or self.new_code(taken), "fields": fields}
        self.next_room += 1
        room["data"] = data or self.s.data_server("room-%d" % room["i"])
        if room["data"] is None:
            return None
        self.rooms.append(room)
        return room

    @staticmethod
    def signed_in(req):
        """Whether the request carries the account's e-mail and password, as every command of a
        signed-in client does; an e-mail named in the query must be the same account."""
        headers = req["header_map"]
        user = headers.get(EMAIL_HEADER) or req["query"].get("eMail") or ""
        named = req["query"].get("eMail")
        return user == ACCOUNT and named in (None, ACCOUNT) and headers.get(PASSWORD_HEADER) == PASSWORD

    def answer(self, req):
        q = req["query"]
        command = q.get("command")
        if command is None:
            return None
        signed_in = self.signed_in(req)
        if command in ACCOUNT_COMMANDS and not signed_in:
            return error("not logged in")
        # Picture storage for the whiteboard: a slot on the service's origin, and the check that the
        # picture arrived there (the page server keeps what is uploaded to the slot).
        if command == "s3":
            return self.picture_slot()
        if command == "wbImageCheck":
            return self.picture_check(q.get("guid", ""))
        with self.lock:
            if command == "validateLogin":
                if signed_in:
                    # The client sends the password it is given here with each later command.
                    return ok("<username>%s</username><password>%s</password><alias>%s</alias>"
                              "<firstname>Demo</firstname><lastname>Host</lastname><id>%d</id><isActive>1</isActive>"
                              "<premium>1</premium><ge>1</ge><wb>1</wb>" % (ACCOUNT, PASSWORD, HOST_NAME, ACCOUNT_ID))
                return error("not logged in")
            if command == "getNearestServer":
                return ok("<sesurl>%s/room/%%1</sesurl>%s" % (self.s.origin, self.file_server()))
            if command == "getMeetings":
                return ok("".join(self.room_record(r) for r in self.rooms) if signed_in else "")
            if command in ("addMeeting", "createMeeting"):
                if len(self.rooms) >= MAX_ROOMS:
                    self.s.say("Refused a planned meeting: the account has %d already" % MAX_ROOMS)
                    return error("The account has as many planned meetings as it may have (%d)" % MAX_ROOMS)
                room = self.add_room(q.get("n") or "New Meeting", self.planned_fields(q))
                if room is None:
                    return error("the meeting could not be made")
                self.s.say("A planned meeting was added: %s, access code %s" % (shown(room["n"]), room["p"]))
                return ok("<id>%d</id><pin>%s</pin><n>%s</n>" % (room["i"], room["p"], xml_text(room["n"])))
            if command == "updateMeeting":
                room = self.room_by_id(q.get("i"))
                if room is None:
                    return error("no such meeting")
                room["n"] = q.get("n") or room["n"]
                room["fields"] = self.planned_fields(q)
                self.s.say("A planned meeting was changed: %s, access code %s" % (shown(room["n"]), room["p"]))
                return ok("<id>%d</id><pin>%s</pin>" % (room["i"], room["p"]))
            if command == "removeMeeting":
                room = self.room_by_id(q.get("i"))
                if room is None:
                    return error("no such meeting")
                self.rooms.remove(room)
                self.s.end_child(room["data"])
                return ok("<id>%d</id><pin>%s</pin>" % (room["i"], room["p"]))
            if command == "getSessionGuidFromPin":
                room = self.room_of(q.get("pin", ""))
                if room is not None:
                    return ok(self.meeting_record(room, signed_in))
                rec = next((r for r in self.recordings if r["key"] == q.get("pin")), None)
                if rec is None:
                    return error("There is no meeting with this access code")
                return self.play_back(rec)
            if command == "closeSession":
                return self.close_session(q, signed_in)
            if command == "recorder.record":
                return self.record(q)
            if command == "getVideos":
                return ok(self.recording_records())
            if command == "recorder.deleteRecording":
                for rec in [r for r in self.recordings if r["key"] == q.get("k")]:
                    self.recordings.remove(rec)
                    if rec.get("playback"):
                        self.s.end_child(rec["playback"])
                return ok()
            if command == "asterisk.getParticipants":
                return ok()  # the conference names nobody's voice leg
            if command in ("addModerator", "removeModerator"):
                return ok("<result>true</result>")
            if command in ("file.upload", "file.uploadForSupport"):
                return self.upload_ticket(q)
            if command == "file.uploadSuccess":
                return ok()
            if command == "file.list":
                return ok(self.file_records())
            if command in ("file.archive", "file.delete"):
                ids = set(req["query_all"].get("did", []))
                if command == "file.delete":
                    self.files = [f for f in self.files if str(f["id"]) not in ids]
                else:
                    for f in self.files:
                        if str(f["id"]) in ids:
                            f["archived"] = q.get("b", "true") == "true"
                return ok(self.file_records())
            if command == "file.edit":
                for f in self.files:
                    if str(f["id"]) == q.get("did"):
                        f["n"] = q.get("n", f["n"])
                        f["desc"] = q.get("desc", f["desc"])
                return ok()
            if command == "file.getDownloadKey":
                return ok(self.file_server() + "<did>%s</did><h>%s</h><key>k</key>"
                          % (xml_text(q.get("did", "")), xml_text(q.get("h", ""))))
        return None

    def picture_slot(self):
        key = str(uuid.uuid4())
        expiry = time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(time.time() + 3600))
        self.s.say("A picture's storage slot was handed out: %s" % key)
        return ok("<url_upload>%s/upload/%s</url_upload><url_image>%s/asset/%s</url_image><expire>%s</expire>"
                  % (self.s.origin, key, self.s.origin, key, expiry))

    def picture_check(self, guid):
        key = guid.strip("{}").lower()
        if not PICTURE_ID.match(key):
            return error("There is no such upload")
        # The page server says so as it answers the upload, moments before the check comes.
        stored = self.s.pages.wait_line("STORED %s " % key, timeout=2.0)
        self.s.say("A picture's upload was checked: %s, %s" % (key, "stored" if stored else "not stored"))
        return ok() if stored else error("The image was not uploaded")

    def room_by_id(self, text):
        for room in self.rooms:
            if str(room["i"]) == str(text):
                return room
        return None

    @staticmethod
    def planned_fields(q):
        out = ""
        for name in ("vtn", "l", "pr", "pu", "s", "vp", "vn", "vg", "vf", "unmuteSelf"):
            if name in q:
                value = q[name]
                if value in ("true", "false"):
                    value = "1" if value == "true" else "0"
                out += "<%s>%s</%s>" % (name, xml_text(value), name)
        return out

    def close_session(self, q, signed_in):
        """The host ends the meeting for everyone: its room's data server tells every other client
        "end" under the host's call (the host's client may have hung up already) and closes the
        meeting's connections."""
        room = self.room_of(q.get("pin", ""))
        if room is None:
            return error("There is no meeting with this access code")
        if not signed_in:
            return error("Only the meeting's host can end it")
        if not room["data"].command("END %s" % HOST_NAME):
            return error("The meeting could not be ended")
        self.s.say("The meeting in %s was ended by its host: everyone was sent out" % room["n"])
        return ok()

    def record(self, q):
        code = q.get("p", "")
        room = self.room_of(code)
        if room is None:
            return error("There is no meeting with this access code")
        key = q.get("recordingkey")
        if not key:
            if code in self.running:
                return error("The meeting is being recorded already")
            taken = {r["p"] for r in self.rooms} | {r["key"] for r in self.recordings}
            key = "%08d" % random.randint(10000000, 99999999)
            while key in taken:
                key = "%08d" % random.randint(10000000, 99999999)
            self.running[code] = {"key": key, "n": q.get("n") or "Recording", "d": q.get("d", ""),
                                  "ac": code, "started": time.time(), "t": 0}
            # The service's recorder terminal joins the meeting while it records.
            room["data"].command("RECORDER-ENTER 4 Recorder")
            self.s.say("Recording %s in %s: the recorder joined" % (key, shown(room["n"])))
            return ok("<key>%s</key>" % key)
        rec = self.running.get(code)
        if rec is None or rec["key"] != key:
            return error("This recording is not running")
        del self.running[code]
        rec["t"] = int(time.time() - rec["started"])
        self.recordings.append(rec)
        room["data"].command("RECORDER-LEAVE")
        # Listed from now on: in the recordings list and on the room page.
        self.s.pages.command("RECORDING %s %s %s" % (code, key, " ".join(rec["n"].split()) or "Recording"))
        self.s.say("Recording %s in %s stopped: the recorder left, the recording is listed" % (key, shown(room["n"])))
        return ok()

    def play_back(self, rec):
        if rec.get("playback") is None:
            if sum(1 for r in self.recordings if r.get("playback")) >= MAX_PLAYBACKS:
                self.s.say("Refused to play recording %s back: %d are played back already" % (rec["key"], MAX_PLAYBACKS))
                return error("The recording cannot be played back now; please try again later")
            rec["playback"] = self.s.data_server("playback-%s" % rec["key"], ["--recorder", "Playback"])
            if rec["playback"] is None:
                return error("The recording cannot be played back now; please try again later")
            self.s.say("Recording %s (%s) is played back" % (rec["key"], shown(rec["n"])))
        return ok(self.playback_record(rec))

    def upload_ticket(self, q):
        size = q.get("s", "")
        f = {"id": self.next_file, "h": "/upload/file-%d" % self.next_file, "n": q.get("n", ""),
             "fn": q.get("fn", "file"), "s": int(size) if size.isdigit() else 0,
             "desc": q.get("desc", ""), "date": time.strftime("%Y-%m-%d %H:%M:%S"),
             "stored": False, "archived": False}
        self.next_file += 1
        self.files.append(f)
        return ok(self.file_server() + "<handle>%s</handle>" % f["h"])

    # The file store's side: uploads (multipart) and downloads.
    def store(self, req):
        path = req["path"]
        if req["method"] == "POST" and path.startswith("/upload/"):
            data = multipart_file(req)
            with self.lock:
                f = next((f for f in self.files if f["h"] == path), None)
                if f is None or data is None:
                    return {"status": 400, "html": "Bad Request"}
                with open(self.s.file_path(f["id"]), "wb") as out:
                    out.write(data)
                f["stored"] = True
                f["s"] = len(data)
            self.s.say("A file was uploaded: %s" % shown(f["fn"]))
            return ok()
        if req["method"] == "GET" and path.startswith("/file/"):
            with self.lock:
                f = next((f for f in self.files if str(f["id"]) == req["query"].get("id")), None)
            if f is None or not os.path.exists(self.s.file_path(f["id"])):
                return {"status": 404, "html": "Not Found"}
            with open(self.s.file_path(f["id"]), "rb") as data:
                return {"body_b64": base64.b64encode(data.read()).decode(),
                        "content_type": "application/octet-stream"}
        return {"status": 404, "html": "Not Found"}


def multipart_file(req):
    """The file part of a multipart/form-data body, or None."""
    ctype = req["header_map"].get("content-type", "")
    m = re.search(r'boundary="?([^";]+)"?', ctype)
    if not m:
        return None
    boundary = b"--" + m.group(1).encode()
    body = req["body"]
    for part in body.split(boundary):
        head, sep, rest = part.partition(b"\r\n\r\n")
        if sep and b"filename=" in head:
            return rest[:-2] if rest.endswith(b"\r\n") else rest
    return None


def played_script(webservice_sim):
    """The web-service simulator's rules, with the played service answering first. (The simulator
    is imported after the other stand-ins were started, which start meanwhile.)"""

    class PlayedScript(webservice_sim.Script):
        def __init__(self, path, answer):
            super().__init__(path)
            self.answer = answer
            self.default = {"body": "<corvaview></corvaview>"}

        def pick(self, req):
            # The repeated parameters (the file commands' did) as lists too.
            req["query_all"] = urllib.parse.parse_qs(req["target"].partition("?")[2], keep_blank_values=True)
            reply = self.answer(req)
            if reply is not None:
                return -2, reply
            return super().pick(req)

    return PlayedScript


class StandIns:
    def __init__(self, args):
        self.dir = os.path.abspath(args.dir)
        self.port = args.port
        self.origin = "https://127.0.0.1:%d" % self.port
        self.logs = os.path.join(self.dir, "logs")
        self.certs = os.path.join(self.dir, "certs")
        self.files_dir = os.path.join(self.dir, "files")
        self.children = []
        self.servers = []
        self.stopping = threading.Event()
        self.out_lock = threading.Lock()
        self.service = Service(self)
        self.pages = None
        self.voice = None
        self.file_port = 0
        self.spawns = queue.Queue()
        threading.Thread(target=self._spawn_loop, daemon=True).start()

    def say(self, line):
        with self.out_lock:
            print("[stand-ins] " + line, flush=True)

    def file_path(self, file_id):
        return os.path.join(self.files_dir, "file-%d" % file_id)

    def data_server(self, name, extra=()):
        """Started by the spawning thread (a child started from a request's thread would be sent
        SIGTERM when that thread ends: the parent-death signal follows the thread)."""
        done = queue.Queue()
        self.spawns.put(([name], list(extra), done))
        return done.get()[0]

    def end_child(self, child):
        child.stop()
        if child in self.children:
            self.children.remove(child)

    def _spawn_loop(self):
        while True:
            names, extra, done = self.spawns.get()
            children = [Child(name, [os.path.join(SIMULATORS, "dataserver", "dataserver.py"), "--port", "0",
                                     "--grant-echo", "--request-echo", "--lifetime", "31536000", *extra], self.logs)
                        for name in names]
            self.children.extend(children)
            started = [child if child.wait_port() else None for child in children]
            for child in children:
                if child.port is None:
                    self.end_child(child)
            done.put(started)

    def certificates(self):
        """Made once and kept: a restart then costs no key generation (they last two days)."""
        ca = os.path.join(self.certs, "ca.pem")
        if os.path.exists(ca) and time.time() - os.path.getmtime(ca) < 86400:
            return True
        r = subprocess.run([sys.executable, os.path.join(SIMULATORS, "testcerts.py"), self.certs],
                           capture_output=True, text=True)
        if r.returncode != 0:
            sys.stderr.write("The test certificates could not be made: %s\n" % r.stderr.strip())
            return False
        return True

    def start(self):
        for p in (self.port, self.port + 1):
            if port_taken(p):
                sys.stderr.write("Port %d on 127.0.0.1 is taken by another program: the stand-ins need ports "
                                 "%d and %d. End that program, or choose other ports with KR_RUN_PORT.\n"
                                 % (p, self.port, self.port + 1))
                return EXIT_PORT_TAKEN
        for d in (self.logs, self.files_dir):
            os.makedirs(d, exist_ok=True)
        if not self.certificates():
            return EXIT_FAILED
        cert, key = os.path.join(self.certs, "server.pem"), os.path.join(self.certs, "server.key")
        # The stand-ins in processes of their own start first, side by side with the rest: the
        # service's origin (its pages, and the command API passed on to the web service, named to
        # it once it listens), the echo endpoint and the rooms' data servers.
        self.pages = Child("pages", [os.path.join(SIMULATORS, "pageserver", "pageserver.py"), "--certs", self.certs,
                                     "--port", str(self.port), "--lifetime", "31536000"], self.logs)
        echo = Child("echo", [os.path.join(SIMULATORS, "webservice", "echo_sim.py"), "--mode", "echo",
                              "--port", str(self.port + 1), "--lifetime", "31536000"], self.logs)
        self.children += [self.pages, echo]
        rooms = queue.Queue()
        self.spawns.put((["room-%d" % (101 + i) for i in range(len(DEMO_ROOMS))], [], rooms))
        # The web service, in this process, and the file store beside it.
        import ssl
        import webservice_sim
        PlayedScript = played_script(webservice_sim)
        catalogue = os.path.join(SIMULATORS, "webservice", "xps_catalogue.json")
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.minimum_version = ssl.TLSVersion.TLSv1_2
        ctx.load_cert_chain(cert, key)
        service = webservice_sim.Server(("127.0.0.1", 0), PlayedScript(catalogue, self.service.answer),
                                        os.path.join(self.logs, "service-requests.jsonl"), ctx, 30.0)
        store = webservice_sim.Server(("127.0.0.1", 0), PlayedScript(None, self.service.store), None, None, 60.0)
        self.file_port = store.server_address[1]
        for server in (service, store):
            self.servers.append(server)
            threading.Thread(target=server.serve_forever, daemon=True).start()
        data = rooms.get()
        if None in data:
            sys.stderr.write("A data server did not start (see %s)\n" % self.logs)
            return EXIT_FAILED
        if not self.pages.wait_port() or not echo.wait_port():
            sys.stderr.write("The page server or the echo endpoint did not start (see %s)\n" % self.logs)
            return EXIT_FAILED
        self.pages.command("SERVICE https://127.0.0.1:%d" % service.server_address[1])
        if not self.pages.wait_line("SERVICE-SET "):
            sys.stderr.write("The page server did not take the web service (see %s)\n" % self.logs)
            return EXIT_FAILED
        if voice.available():
            self.voice = voice.VoiceServer(os.path.join(self.dir, "voice"), self.logs, die_with_parent)
            if not self.voice.start():
                sys.stderr.write("The voice server did not start: %s (logs in %s)\n" % (self.voice.error, self.logs))
                self.voice = None
                return EXIT_FAILED
        with self.service.lock:
            for (name, code), server in zip(DEMO_ROOMS, data):
                self.service.add_room(name, code=code, data=server)
        self.tell_how()
        self.write_state()
        return 0

    def tell_how(self):
        rooms = "".join("\n    %-16s %s" % (r["n"], r["p"]) for r in self.service.rooms)
        with self.out_lock:
            print("The service's stand-ins answer at %s (on this machine only).\n"
                  "  Sign in with the account %s and the password %s,\n"
                  "  or join a room with its access code:%s\n"
                  "  The other side of a meeting, from a second terminal: scripts/run --guest %s\n"
                  "  %s"
                  % (self.origin, ACCOUNT, PASSWORD, rooms, self.service.rooms[0]["p"],
                     "The meeting's voice: the voice server at %s, its conference answers every call." % self.voice.address
                     if self.voice else "No voice: kamailio and sipp are not installed (scripts/deps/run.txt)."),
                  flush=True)

    def write_state(self):
        state = {"service": self.origin, "ca": os.path.join(self.certs, "ca.pem"), "echo_port": self.port + 1,
                 "pid": os.getpid(), "account": ACCOUNT, "password": PASSWORD,
                 "rooms": [{"name": r["n"], "code": r["p"]} for r in self.service.rooms],
                 "voice": self.voice.address if self.voice else None}
        tmp = os.path.join(self.dir, "state.json.new")
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(state, f)
        os.replace(tmp, os.path.join(self.dir, "state.json"))

    def stop(self):
        try:
            os.remove(os.path.join(self.dir, "state.json"))
        except OSError:
            pass
        for server in self.servers:
            server.shutdown()
            server.server_close()
        for child in list(self.children):
            child.stop()
        if self.voice:
            self.voice.stop()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--dir", required=True, help="folder for certificates, logs, files and state.json")
    ap.add_argument("--port", type=int, default=47310, help="the service's origin; the echo endpoint takes the next")
    ap.add_argument("--parent", type=int, default=0, help="end when this process ends")
    ap.add_argument("--lifetime", type=float, default=0, help="seconds after which it ends (0: no limit)")
    args = ap.parse_args()
    if not 1024 <= args.port <= 65534:
        sys.stderr.write("The port must be between 1024 and 65534\n")
        return EXIT_FAILED
    standins = StandIns(args)
    done = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: done.set())
    signal.signal(signal.SIGINT, lambda *_: done.set())
    try:
        code = standins.start()
        if code != 0:
            return code
        started = time.monotonic()
        while not done.wait(0.25):
            if args.parent and not alive(args.parent):
                break
            if args.lifetime and time.monotonic() - started > args.lifetime:
                break
        return 0
    finally:
        standins.stop()


if __name__ == "__main__":
    sys.exit(main())
