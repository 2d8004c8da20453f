#!/usr/bin/env python3
"""Web-service simulator: a real HTTP/1.0 server on loopback for the client's tests.

Each request is logged (request line, headers, body, exact bytes) and answered from a JSON script
of rules; see README.md beside this file for the interface.
"""
import argparse
import base64
import json
import os
import re
import socket
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse
import uuid

MAX_HEADER_BYTES = 64 * 1024
MAX_BODY_BYTES = 256 * 1024 * 1024


class Script:
    """The rules, reloaded whenever the script file changes; use counts start again with each change."""

    def __init__(self, path):
        self.path = path
        self.mtime = None
        self.rules = []
        self.default = {"status": 404, "html": "Not Found"}
        self.used = {}
        self.lock = threading.Lock()

    def _load(self):
        if not self.path:
            return
        try:
            st = os.stat(self.path)
        except OSError:
            return
        # The inode too: a test replaces the file by renaming, possibly within one clock tick.
        mtime = (st.st_ino, st.st_mtime_ns, st.st_size)
        if mtime == self.mtime:
            return
        try:
            with open(self.path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError):
            return  # caught while being written: keep the old rules, read it on the next request
        self.mtime = mtime
        self.rules = data.get("rules", [])
        self.default = data.get("default", self.default)
        self.used = {}

    def pick(self, req):
        with self.lock:
            self._load()
            for i, rule in enumerate(self.rules):
                if not matches(rule.get("match", {}), req):
                    continue
                times = rule.get("times")
                if times is not None and self.used.get(i, 0) >= times:
                    continue
                self.used[i] = self.used.get(i, 0) + 1
                return i, rule.get("reply", {})
            return -1, self.default


def matches(m, req):
    if "method" in m and m["method"].upper() != req["method"]:
        return False
    if "path" in m and m["path"] != req["path"]:
        return False
    if "path_prefix" in m and not req["path"].startswith(m["path_prefix"]):
        return False
    if "path_regex" in m and not re.search(m["path_regex"], req["target"]):
        return False
    for k, v in m.get("query", {}).items():
        if req["query"].get(k) != v:
            return False
    for k, v in m.get("header", {}).items():
        if req["header_map"].get(k.lower()) != v:
            return False
    if "body_contains" in m and m["body_contains"].encode() not in req["body"]:
        return False
    return True


def pattern_bytes(size, offset=0):
    """Deterministic download content: byte i is (i * 7 + 3) % 251."""
    return bytes(((i * 7 + 3) % 251) for i in range(offset, offset + size))


def substitute(text, req):
    # One fresh GUID per reply: every ${uuid} of the reply names the same one (a storage slot's
    # upload and download addresses).
    fresh = str(uuid.uuid4())
    text = text.replace("${uuid}", fresh)

    def repl(mo):
        kind, name = mo.group(1), mo.group(2)
        if kind == "query":
            return req["query"].get(name, "")
        if kind == "header":
            return req["header_map"].get(name.lower(), "")
        return ""
    return re.sub(r"\$\{(query|header)\.([A-Za-z0-9_\-]+)\}", repl, text)


def reply_body(reply, req):
    if "html" in reply:
        title = reply.get("html")
        return ("<html><head><title>%s</title></head><body><h1>%s</h1></body></html>" % (title, title)).encode()
    if "body_b64" in reply:
        return base64.b64decode(reply["body_b64"])
    if "body_file" in reply:
        with open(reply["body_file"], "rb") as f:
            return f.read()
    if "body_pattern" in reply:
        return pattern_bytes(int(reply["body_pattern"]))
    return substitute(reply.get("body", ""), req).encode("utf-8")


REASONS = {200: "OK", 201: "Created", 204: "No Content", 301: "Moved Permanently", 302: "Found",
           400: "Bad Request", 401: "Unauthorized", 403: "Forbidden", 404: "Not Found",
           407: "Proxy Authentication Required", 500: "Internal Server Error", 503: "Service Unavailable"}


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        srv = self.server
        conn = self.request
        conn.settimeout(srv.io_timeout)
        if srv.tls_context is not None:
            try:
                conn = srv.tls_context.wrap_socket(conn, server_side=True)
            except (OSError, ssl.SSLError) as e:
                srv.record({"tls_error": str(e)})
                return
        data = b""
        try:
            while b"\r\n\r\n" not in data:
                chunk = conn.recv(65536)
                if not chunk:
                    return
                data += chunk
                if len(data) > MAX_HEADER_BYTES:
                    return
        except (OSError, ssl.SSLError):
            return
        head, _, rest = data.partition(b"\r\n\r\n")
        lines = head.decode("utf-8", "replace").split("\r\n")
        parts = lines[0].split(" ")
        method = parts[0] if parts else ""
        target = parts[1] if len(parts) > 1 else ""
        headers = []
        for line in lines[1:]:
            k, sep, v = line.partition(":")
            if sep:
                headers.append([k, v.strip()])
        header_map = {k.lower(): v for k, v in headers}
        length = 0
        try:
            length = int(header_map.get("content-length", "0"))
        except ValueError:
            length = 0
        length = max(0, min(length, MAX_BODY_BYTES))
        body = rest
        try:
            while len(body) < length:
                chunk = conn.recv(min(65536, length - len(body)))
                if not chunk:
                    break
                body += chunk
        except (OSError, ssl.SSLError):
            pass
        extra = body[length:]
        body = body[:length]
        # Bytes a client sends after the counted body (the JSON form adds an empty line).
        if method == "POST":
            try:
                conn.settimeout(0.1)
                while True:
                    chunk = conn.recv(65536)
                    if not chunk:
                        break
                    extra += chunk
            except (OSError, ssl.SSLError):
                pass
            conn.settimeout(srv.io_timeout)
        path, _, query = target.partition("?")
        if path.startswith("http://") or path.startswith("https://"):
            path = "/" + path.split("/", 3)[3] if path.count("/") >= 3 else "/"
        req = {
            "method": method, "target": target, "path": path,
            "query": {k: v[0] for k, v in urllib.parse.parse_qs(query, keep_blank_values=True).items()},
            "header_map": header_map, "body": body,
        }
        index, reply = srv.script.pick(req)
        srv.record({
            "request_line": lines[0], "method": method, "target": target, "path": path,
            "query": req["query"], "headers": headers,
            "head_b64": base64.b64encode(head + b"\r\n\r\n").decode(),
            "body_b64": base64.b64encode(body).decode(),
            "extra_b64": base64.b64encode(extra).decode(),
            "rule": index, "tls": srv.tls,
        })
        self.answer(conn, reply, req)

    def answer(self, conn, reply, req):
        try:
            time.sleep(reply.get("stall_ms", 0) / 1000.0)
            if reply.get("close_without_reply"):
                return
            status = int(reply.get("status", 200))
            body = reply_body(reply, req)
            out = "HTTP/1.0 %d %s\r\n" % (status, reply.get("reason", REASONS.get(status, "Status")))
            ctype = reply.get("content_type", "text/html" if "html" in reply else "text/xml; charset=utf-8")
            out += "Content-Type: %s\r\n" % ctype
            cl = reply.get("content_length", True)
            if cl is True:
                out += "Content-Length: %d\r\n" % len(body)
            elif cl is not False:
                out += "Content-Length: %s\r\n" % cl
            for k, v in reply.get("headers", []):
                out += "%s: %s\r\n" % (k, v)
            if "trickle_ms" in reply:
                # A slow or hostile server: one more header line now and then, the head unfinished.
                conn.sendall(out.encode("utf-8"))
                out = ""
                for i in range(int(reply.get("trickle_lines", 1000000))):
                    time.sleep(reply["trickle_ms"] / 1000.0)
                    conn.sendall(b"X-Trickle: %d\r\n" % i)
            out += "\r\n"
            payload = out.encode("utf-8") + body
            if "close_after_bytes" in reply:
                payload = payload[:int(reply["close_after_bytes"])]
            splits = sorted(int(x) for x in reply.get("split_at", []))
            delay = reply.get("split_delay_ms", 50) / 1000.0
            pos = 0
            for s in splits + [len(payload)]:
                s = max(pos, min(s, len(payload)))
                if s > pos:
                    conn.sendall(payload[pos:s])
                    pos = s
                    if s < len(payload):
                        time.sleep(delay)
            time.sleep(reply.get("hold_open_ms", 0) / 1000.0)
        except (OSError, ssl.SSLError):
            pass
        finally:
            try:
                conn.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Server(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, script, log_path, tls_context, io_timeout):
        self.script = script
        self.log_path = log_path
        self.log_lock = threading.Lock()
        self.tls_context = tls_context
        self.tls = tls_context is not None
        self.io_timeout = io_timeout
        super().__init__(address, Handler)

    def handle_error(self, request, client_address):
        pass

    def record(self, entry):
        if not self.log_path:
            return
        with self.log_lock:
            with open(self.log_path, "a", encoding="utf-8") as f:
                f.write(json.dumps(entry) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--host", default="127.0.0.1", help="loopback address to listen on")
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--script", help="JSON rules file (reloaded when it changes)")
    ap.add_argument("--log", help="file that receives one JSON line per request")
    ap.add_argument("--cert", help="PEM certificate: serve TLS")
    ap.add_argument("--key", help="PEM private key of --cert")
    ap.add_argument("--io-timeout", type=float, default=30.0)
    ap.add_argument("--lifetime", type=float, default=600.0, help="seconds after which the server stops")
    args = ap.parse_args()
    ctx = None
    if args.cert:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.minimum_version = ssl.TLSVersion.TLSv1_2
        ctx.load_cert_chain(args.cert, args.key)
    server = Server((args.host, args.port), Script(args.script), args.log, ctx, args.io_timeout)
    print("PORT %d" % server.server_address[1], flush=True)
    stopper = threading.Timer(args.lifetime, server.shutdown)
    stopper.daemon = True
    stopper.start()
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
