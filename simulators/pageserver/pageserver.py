#!/usr/bin/env python3
"""Page server: the service's web pages for the embedded web views' tests, on loopback only.

    pageserver.py --certs DIR [--lifetime S] [--service URL]

DIR holds the material of ../testcerts.py. Listens on four ports, all with free port numbers:
  https      127.0.0.1, server.pem (the service's origin)
  foreign    127.0.0.2, server.pem (another origin with a valid certificate)
  http       127.0.0.1, plain HTTP
  selfsigned 127.0.0.1, selfsigned.pem (trusted by nobody)
Prints "PORT <https>" first, then "PORTS https=<n> foreign=<n> http=<n> selfsigned=<n>".
Every request prints "REQ <port> <method> <path>"; see README.md for the routes and the other lines.

Routes live in one table (ROUTES): a path prefix and a handler taking the request object.
"""
import argparse
import base64
import http.client
import json
import os
import re
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, HTTPServer

MAX_BODY_BYTES = 64 * 1024 * 1024
USER = "alice"
PASSWORD = "s3cret"
OUT_LOCK = threading.Lock()
PORTS = {}


def say(line):
    with OUT_LOCK:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


# The page script every test page carries: Ext.app.onCmd records each answer the client sends, and
# kr.call() calls the bridge, recording a missing bridge or a thrown error as an answer of its own.
PAGE_SCRIPT = """
var kr = { answers: [], errors: [] };
var Ext = { app: { onCmd: function (o) {
  kr.answers.push(typeof o === 'string' ? o : JSON.stringify(o));
} } };
kr.call = function (method) {
  var args = Array.prototype.slice.call(arguments, 1);
  var b = window.webviewbridgeobject;
  if (!b) { kr.errors.push('no bridge'); return 'no bridge'; }
  try { b[method].apply(b, args); return 'ok'; } catch (e) { kr.errors.push(String(e)); return String(e); }
};
// What the page shows and does, for the server's output (a request of /record).
kr.record = function (text) {
  var x = new XMLHttpRequest();
  x.open('GET', '/record?text=' + encodeURIComponent(text));
  x.send();
};
"""


def page_html(title, body="", script=""):
    return ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>%s</title>"
            "<script>%s</script><script>%s</script></head><body>%s</body></html>"
            % (title, PAGE_SCRIPT, script, body))


class Request:
    """What a handler needs: the parsed request, and calls to answer it."""

    def __init__(self, handler, method):
        self.h = handler
        self.method = method
        parts = urllib.parse.urlsplit(handler.path)
        self.path = parts.path
        self.query = dict(urllib.parse.parse_qsl(parts.query, keep_blank_values=True))
        self.port = handler.server.server_address[1]
        self.scheme = "https" if handler.server.tls else "http"
        self.host = handler.server.server_address[0]
        self.headers = handler.headers
        self._body = None

    def body(self):
        if self._body is None:
            length = int(self.headers.get("Content-Length") or 0)
            if length < 0 or length > MAX_BODY_BYTES:
                raise ValueError("body too large")
            self._body = self.h.rfile.read(length) if length else b""
        return self._body

    def origin(self, which="https"):
        host = "127.0.0.2" if which == "foreign" else "127.0.0.1"
        scheme = "http" if which == "http" else "https"
        return "%s://%s:%d" % (scheme, host, PORTS[which])

    def send(self, status, body=b"", content_type="text/html; charset=utf-8", headers=None):
        if isinstance(body, str):
            body = body.encode("utf-8")
        self.h.send_response(status)
        self.h.send_header("Content-Type", content_type)
        self.h.send_header("Content-Length", str(len(body)))
        for k, v in (headers or {}).items():
            self.h.send_header(k, v)
        self.h.end_headers()
        if self.method != "HEAD":
            self.h.wfile.write(body)

    def redirect(self, location, status=302):
        self.send(status, "", headers={"Location": location})


# --- Handlers ---

def h_page(req):
    """/page/<name>: a plain test page; ?cache=1 lets caches keep it an hour."""
    name = req.path[len("/page/"):] or "index"
    headers = {"Cache-Control": "max-age=3600"} if req.query.get("cache") == "1" else {"Cache-Control": "no-store"}
    req.send(200, page_html(name, "<p id='name'>%s</p><p id='query'>%s</p>"
                            % (name, json.dumps(req.query, sort_keys=True))), headers=headers)


def h_room(req):
    """/room/<access code>: the room page; showRoom commands change the room shown."""
    code = req.path[len("/room/"):]
    script = """
var shown = %s;
Ext.app.onCmd = (function (record) { return function (o) {
  record(o);
  if (o && typeof o === 'object' && o.action === 'showRoom') {
    shown = String(o.accesscode); document.getElementById('room').textContent = shown;
    kr.record('shows ' + shown);
  }
}; })(Ext.app.onCmd);
function join() { kr.record('join ' + shown); kr.call('dialAccessCode', shown); }
window.addEventListener('load', function () {
  var r = document.getElementById('join').getBoundingClientRect();
  kr.record('shows ' + shown + ' join-at ' + [r.left, r.top, r.width, r.height].map(Math.round).join(' '));
});
// The recordings shared with the room: listed as they come, a click selects one (and opens the
// scene's playback controls), and the scene's play button asks the page to play the selection.
var selected = '';
var listed = {};
function selectRecording(key) {
  selected = key;
  kr.record('selects ' + key);
  kr.call('genericCmd', JSON.stringify({ action: 'recordings' }));
  kr.call('genericCmd', JSON.stringify({ action: 'recSelected', selected: true, trash: false }));
}
// The list comes once with the page and then as the service adds to it: the page keeps one request
// open that the server answers when a recording is added (or after a while, when it is asked
// again), as the service's page is told of new recordings, never by asking again and again. The
// client's own "addRecording" asks at once.
var listedCount = 0, asking = 0;
function listRecordings(list) {
  list.forEach(function (rec) {
    if (listed[rec.key])
      return;
    var b = document.createElement('button');
    b.textContent = rec.name;
    b.onclick = function () { selectRecording(rec.key); };
    document.getElementById('recordings').appendChild(b);
    listed[rec.key] = true;
    var r = b.getBoundingClientRect();
    kr.record('recording ' + rec.key + ' at ' + [r.left, r.top, r.width, r.height].map(Math.round).join(' '));
  });
}
function askRecordings(wait) {
  var ask = ++asking, room = shown;
  var x = new XMLHttpRequest();
  x.open('GET', '/roomrecordings/' + encodeURIComponent(room) + (wait ? '?known=' + listedCount + '&wait=1' : ''));
  x.onload = function () {
    if (ask !== asking || room !== shown)
      return;
    var list = [];
    try { list = JSON.parse(x.responseText); } catch (e) { list = []; }
    listedCount = list.length;
    listRecordings(list);
    askRecordings(true);
  };
  x.onerror = function () {
    if (ask === asking)
      setTimeout(function () { if (ask === asking) askRecordings(true); }, 5000);
  };
  x.send();
}
askRecordings(false);
Ext.app.onCmd = (function (previous) { return function (o) {
  previous(o);
  if (o && typeof o === 'object' && (o.action === 'addRecording' || o.action === 'showRoom')) {
    if (o.action === 'showRoom')
      listedCount = 0;
    askRecordings(false);
  }
}; })(Ext.app.onCmd);
// The tab strip: the page's top 30 pixels, which the client leaves visible above its presentation
// area. Its tabs follow the client's commands, and a click on one asks the client to show it.
function showTab(name) {
  ['overview', 'presentation'].forEach(function (tab) {
    document.getElementById('tab-' + tab).className = tab === name ? 'tab active' : 'tab';
  });
}
function pickTab(name) {
  showTab(name);
  kr.call('genericCmd', JSON.stringify({ action: name === 'presentation' ? 'presentation' : 'roomInfo' }));
}
Ext.app.onCmd = (function (previous) { return function (o) {
  previous(o);
  if (o && typeof o === 'object' && o.action === 'activateTab')
    showTab(String(o.tab));
  if (o && typeof o === 'object' && o.action === 'showTab' && o.tab === 'presentation')
    document.getElementById('tab-presentation').style.display = o.visible === true ? '' : 'none';
  if (o && typeof o === 'object' && o.action === 'addRecording')
    kr.record('adds ' + String(o.number));
  if (o && typeof o === 'object' && o.action === 'playSelected' && selected) {
    kr.record('plays ' + selected);
    kr.call('genericCmd', JSON.stringify({ action: 'playback', number: selected }));
  }
}; })(Ext.app.onCmd);
""" % json.dumps(code)
    body = ("<div id='tabs'><span id='tab-overview' class='tab active' onclick=\"pickTab('overview')\">Overview</span>"
            "<span id='tab-presentation' class='tab' style='display:none' onclick=\"pickTab('presentation')\">"
            "Presentation</span></div>"
            "<p>Room <span id='room'>%s</span></p><button id='join' onclick='join()'>Join</button>"
            "<form action='/login' method='post'><input id='username' name='u'><input id='password' "
            "name='p' type='password'><input type='submit' value='Sign in'></form><div id='recordings'></div>"
            % code.replace("<", "&lt;"))
    style = ("<style>body{margin:0 8px} #tabs{height:30px;box-sizing:border-box;border-bottom:1px solid #999;"
             "font:13px sans-serif} .tab{display:inline-block;height:29px;line-height:29px;padding:0 12px;"
             "cursor:pointer} .tab.active{background:#ddd}</style>")
    req.send(200, page_html("room " + code, style + body, script), headers={"Cache-Control": "max-age=3600"})


# The recordings shared with each room (access code to a list of {key, name}), as the test says.
ROOM_RECORDINGS = {}


# Told when a recording is added to any room: the requests that wait for one are answered.
RECORDINGS_ADDED = threading.Condition(OUT_LOCK)
# How long a request that waits for a new recording is held before it is answered as it stands.
RECORDINGS_WAIT_S = 50


def h_room_recordings(req):
    """/roomrecordings/<access code>: the recordings shared with the room, as JSON. With wait=1 and
    known=N the answer waits until the room has more than N (or RECORDINGS_WAIT_S passed)."""
    code = urllib.parse.unquote(req.path[len("/roomrecordings/"):])
    try:
        known = int(req.query.get("known", "0")) if req.query.get("wait") == "1" else -1
    except ValueError:
        known = -1
    with RECORDINGS_ADDED:
        RECORDINGS_ADDED.wait_for(lambda: len(ROOM_RECORDINGS.get(code, [])) > known, timeout=RECORDINGS_WAIT_S)
        listed = list(ROOM_RECORDINGS.get(code, []))
    req.send(200, json.dumps(listed).encode(), content_type="application/json", headers={"Cache-Control": "no-store"})


def h_login(req):
    fields = dict(urllib.parse.parse_qsl(req.body().decode("utf-8", "replace")))
    say("LOGIN %s %s" % (fields.get("u", ""), "password-given" if fields.get("p") else "no-password"))
    req.send(200, page_html("signed in"))


def h_auth(req):
    """/auth/<name>: Basic authentication as alice/s3cret; every attempt prints AUTH."""
    given = req.headers.get("Authorization", "")
    user = ""
    if given.startswith("Basic "):
        try:
            user, _, password = base64.b64decode(given[6:]).decode("utf-8").partition(":")
        except (ValueError, UnicodeDecodeError):
            user, password = "", ""
        ok = user == USER and password == PASSWORD
    else:
        ok = False
    say("AUTH %s %s %s" % (req.origin_name, user or "-", "ok" if ok else "refused"))
    if ok:
        req.send(200, page_html("authenticated"))
    else:
        req.send(401, "Authentication required", headers={"WWW-Authenticate": 'Basic realm="kr"'})


def h_redirect(req):
    """/redirect/<kind>: relative, absolute, loop, tohttp, foreign."""
    kind = req.path[len("/redirect/"):]
    targets = {
        "relative": "/page/target",
        "absolute": req.origin("https") + "/page/target",
        "loop": "/redirect/loop",
        "tohttp": req.origin("http") + "/page/target",
        "foreign": req.origin("foreign") + "/page/target",
    }
    if kind not in targets:
        req.send(404, "no such redirect")
        return
    req.redirect(targets[kind])


def h_record(req):
    """/record?text=...: prints RECORD <text> (pages report what they saw)."""
    say("RECORD %s" % req.query.get("text", "").replace("\n", " "))
    req.send(204)


def pattern(size):
    """size bytes where byte i is (i*7+3) % 251, as the web-service simulator's body_pattern."""
    return bytes((i * 7 + 3) % 251 for i in range(size))


def h_file(req):
    """/file/<size>: that many pattern bytes with a length; /file/<size>?length=0 without one
    (the end of the body is the connection's close); /file/<size>?hops=<n> first redirects n
    times (relative and absolute in turn) before the file."""
    try:
        size = int(req.path[len("/file/"):])
        hops = int(req.query.get("hops", "0"))
    except ValueError:
        size, hops = -1, 0
    if size < 0 or size > MAX_BODY_BYTES:
        req.send(404, "no such file")
        return
    if hops > 0:
        query = urllib.parse.urlencode(dict(req.query, hops=str(hops - 1)))
        location = "/file/%d?%s" % (size, query)
        req.redirect(location if hops % 2 else req.origin(req.origin_name) + location)
        return
    body = pattern(size)
    if req.query.get("length") == "0":
        req.h.send_response(200)
        req.h.send_header("Content-Type", "application/octet-stream")
        req.h.send_header("Connection", "close")
        req.h.end_headers()
        req.h.close_connection = True
        if req.method != "HEAD":
            req.h.wfile.write(body)
        return
    req.send(200, body, content_type="application/octet-stream")


# Picture storage: what was uploaded to /upload/<id>, by id, served again at /asset/<id>. Ids are
# the 36 characters of a GUID; the store keeps the newest MAX_STORED pictures.
STORED = {}
STORED_ORDER = []
MAX_STORED = 64
STORAGE_ID = re.compile(r"^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$")


def storage_id(path, prefix):
    """The GUID after the prefix, or None."""
    rest = path[len(prefix):]
    return rest if STORAGE_ID.match(rest) else None


def h_upload(req):
    """/upload (POST): a multipart/form-data upload; prints UPLOAD <listener> <part names and
    file names> <bytes of the file part> and answers 200. /upload/<GUID> also keeps the file part
    for /asset/<GUID> and prints STORED <GUID> <bytes>."""
    ctype = req.headers.get("Content-Type", "")
    boundary = ctype.partition("boundary=")[2].encode("latin-1")
    body = req.body()
    parts = []
    file_bytes = 0
    file_data = None
    if req.path.startswith("/upload/") and storage_id(req.path, "/upload/") is None:
        req.send(404, "Not Found")
        return
    if boundary:
        for chunk in body.split(b"--" + boundary)[1:]:
            if chunk.startswith(b"--"):
                break
            head, _, data = chunk.partition(b"\r\n\r\n")
            if data.endswith(b"\r\n"):
                data = data[:-2]
            disposition = head.decode("latin-1").strip()
            name = disposition.partition('name="')[2].partition('"')[0]
            filename = disposition.partition('filename="')[2].partition('"')[0]
            parts.append(name + (":" + filename if filename else ""))
            if filename:
                file_bytes = len(data)
                file_data = data
    say("UPLOAD %s %s %d" % (req.origin_name, ",".join(parts) or "-", file_bytes))
    key = storage_id(req.path, "/upload/")
    if key is not None:
        if file_data is None:
            req.send(400, "no file part")
            return
        with OUT_LOCK:
            if key not in STORED:
                STORED_ORDER.append(key)
            STORED[key] = file_data
            while len(STORED_ORDER) > MAX_STORED:
                STORED.pop(STORED_ORDER.pop(0), None)
        say("STORED %s %d" % (key.lower(), len(file_data)))
    req.send(200, "ok", content_type="text/plain")


def h_asset(req):
    """/asset/<GUID>: the picture uploaded to /upload/<GUID>, or 404."""
    key = storage_id(req.path, "/asset/")
    with OUT_LOCK:
        data = STORED.get(key) if key is not None else None
    if data is None:
        req.send(404, "Not Found")
        return
    say("FETCHED %s %s" % (req.origin_name, key.lower()))
    req.send(200, data, content_type="image/png")


# With --service, the service's own origin also answers its command API: requests that no route
# takes are passed to that server (the web-service simulator) and its answer comes back as it was.
SERVICE = {}
# The Host header goes on as the client sent it, so the service's answers can name this origin.
HOP_HEADERS = {"connection", "keep-alive", "proxy-connection", "transfer-encoding", "upgrade", "content-length"}


def h_service(req):
    target = urllib.parse.urlsplit(SERVICE["url"])
    body = req.body() if req.method in ("POST", "PUT") else None
    headers = {k: v for k, v in req.headers.items() if k.lower() not in HOP_HEADERS}
    conn = http.client.HTTPSConnection(target.hostname, target.port, context=SERVICE["context"], timeout=30)
    try:
        conn.request(req.method, req.h.path, body=body, headers=headers)
        answer = conn.getresponse()
        data = answer.read(MAX_BODY_BYTES + 1)
        if len(data) > MAX_BODY_BYTES:
            raise ValueError("service answer too large")
        passed = {k: v for k, v in answer.getheaders() if k.lower() not in HOP_HEADERS | {"content-type"}}
        say("SERVICE %s %s %d" % (req.method, req.path, answer.status))
        req.send(answer.status, data, content_type=answer.getheader("Content-Type", "text/xml"), headers=passed)
    finally:
        conn.close()


ROUTES = [
    ("/page/", h_page),
    ("/room/", h_room),
    ("/roomrecordings/", h_room_recordings),
    ("/login", h_login),
    ("/auth/", h_auth),
    ("/redirect/", h_redirect),
    ("/record", h_record),
    ("/file/", h_file),
    ("/upload", h_upload),
    ("/asset/", h_asset),
]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def _serve(self, method):
        req = Request(self, method)
        req.origin_name = self.server.name
        say("REQ %s %s %s" % (self.server.name, method, self.path))
        for prefix, handler in ROUTES:
            if req.path == prefix or req.path.startswith(prefix):
                try:
                    handler(req)
                except (ValueError, OSError) as e:
                    try:
                        req.send(400, str(e))
                    except OSError:
                        pass
                return
        if SERVICE and self.server.name == "https":
            try:
                h_service(req)
            except (ValueError, OSError, http.client.HTTPException) as e:
                say("SERVICE %s %s failed: %s" % (method, req.path, e))
                try:
                    req.send(502, "Bad Gateway")
                except OSError:
                    pass
            return
        req.send(404, "Not Found")

    def do_GET(self):
        self._serve("GET")

    def do_HEAD(self):
        self._serve("HEAD")

    def do_POST(self):
        self._serve("POST")

    def do_PUT(self):
        self._serve("PUT")

    def do_DELETE(self):
        self._serve("DELETE")


class Server(socketserver.ThreadingMixIn, HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, name, host, cert, key, port=0):
        self.name = name
        self.tls = cert is not None
        super().__init__((host, port), Handler)
        if self.tls:
            ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            ctx.load_cert_chain(cert, key)
            self.socket = ctx.wrap_socket(self.socket, server_side=True, do_handshake_on_connect=False)

    def finish_request(self, request, client_address):
        if self.tls:
            try:
                # As long as the web-service simulator waits: a client whose start keeps its event
                # loop busy (the sanitizer build under load) completes its handshake late.
                request.settimeout(30)
                request.do_handshake()
                request.settimeout(None)
            except (ssl.SSLError, OSError):
                return  # a client that refuses the certificate
        super().finish_request(request, client_address)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--certs", required=True)
    ap.add_argument("--lifetime", type=float, default=600)
    ap.add_argument("--service", help="https URL of the command API behind the service's origin")
    ap.add_argument("--port", type=int, default=0, help="port of the https listener (0: a free one)")
    args = ap.parse_args()
    c = lambda n: os.path.join(args.certs, n)
    ca = c("ca.pem")
    if args.service:
        set_service(args.service, ca)
    servers = [
        Server("https", "127.0.0.1", c("server.pem"), c("server.key"), args.port),
        Server("foreign", "127.0.0.2", c("server.pem"), c("server.key")),
        Server("http", "127.0.0.1", None, None),
        Server("selfsigned", "127.0.0.1", c("selfsigned.pem"), c("selfsigned.key")),
    ]
    for s in servers:
        PORTS[s.name] = s.server_address[1]
        threading.Thread(target=s.serve_forever, daemon=True).start()
    say("PORT %d" % PORTS["https"])
    say("PORTS " + " ".join("%s=%d" % (s.name, PORTS[s.name]) for s in servers))
    # A test that learns the service's address only later names it on standard input.
    threading.Thread(target=read_commands, args=(ca,), daemon=True).start()
    time.sleep(args.lifetime)
    return 0


def set_service(url, ca):
    SERVICE["context"] = ssl.create_default_context(cafile=ca)
    SERVICE["url"] = url


def read_commands(ca):
    for line in sys.stdin:
        words = line.split()
        if len(words) in (2, 3) and words[0] == "SERVICE" and words[1].startswith("https://"):
            set_service(words[1], words[2] if len(words) == 3 else ca)
            say("SERVICE-SET %s" % words[1])
        elif len(words) >= 4 and words[0] == "RECORDING":
            with RECORDINGS_ADDED:
                ROOM_RECORDINGS.setdefault(words[1], []).append({"key": words[2], "name": " ".join(words[3:])})
                RECORDINGS_ADDED.notify_all()
            say("RECORDING-SET %s %s" % (words[1], words[2]))
        elif words:
            say("BADCOMMAND %s" % line.strip())


if __name__ == "__main__":
    sys.exit(main())
