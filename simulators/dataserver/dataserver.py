#!/usr/bin/env python3
"""Data-server simulator: speaks the data server's packet protocol on loopback for tests.

It accepts control and data connections, answers call set-ups and channel opens with the
status chosen on the command line, switches a connection to TLS in band when it asks for it,
relays channel data between the clients of one session (or echoes it back), and can send
keep-alives and rate messages. Every packet it receives is reported on stdout as one line:

    RECV <connection> type=<t> flags=<f> len=<n> id=<uuid> [extra]

The first line on stdout is "PORT <n>". Test certificates for --cert/--key come from
simulators/testcerts.py.
"""

import argparse
import os
import socket
import ssl
import struct
import sys
import threading
import time
import uuid

HEADER = 22
MAX_LENGTH = 5120
MAGIC = b"RK"

CALL_SETUP, CALL_ANSWER, CHANNEL_OPEN, CHANNEL_ANSWER, RATE = 1, 2, 3, 4, 5
PARTICIPANT_ENTER, PARTICIPANT_LEAVE = 6, 7
CHANNEL_DATA, KEEP_ALIVE, FRAGMENT, GREETING = 16, 17, 18, 19
FLAG_TARGET, FLAG_FIRST, FLAG_LAST = 0x01, 0x04, 0x08
# The largest whiteboard payload of one channel-data packet (the rest of a packet is its header,
# a target and the tag).
MAX_WHITEBOARD_BYTES = MAX_LENGTH - HEADER - 16 - 4
RIGHT_REQUEST, RIGHT_GRANT, NOTICE = 0x20, 0x23, 0x25
# Packets passed on between the clients of a session, under the call id of the connection they came
# on (see Client.stamped).
RELAYED = (PARTICIPANT_ENTER, CHANNEL_DATA, FRAGMENT, GREETING, RIGHT_REQUEST, RIGHT_GRANT)
TAGS = {"KMRP": 0x4B4D5250, "KMOI": 0x4B4D4F49, "KRWB": 0x4B525742}
# Every right a client may ask for or grant, by its code on the wire (the hand and remote support
# are written from their lowest byte).
RIGHT_NAMES = dict((code, name) for name, code in TAGS.items())
RIGHT_NAMES.update({0x444E4148: "HAND", 0x54505553: "SUPT"})
RECORDER_TYPE = 3

out_lock = threading.Lock()


def say(line):
    with out_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def packet(ptype, flags, call_id, payload):
    total = HEADER + len(payload)
    return MAGIC + struct.pack(">BBH", ptype, flags, total) + call_id.bytes + payload


def participant_enter(call_id, client_id, terminal_type, name):
    raw = name.encode("utf-8")[:984]
    return packet(PARTICIPANT_ENTER, 0, call_id,
                  client_id.bytes + struct.pack(">HH", terminal_type, len(raw)) + raw)


def chat_packet(sender, target, text):
    """A "TAHC" channel-data packet from sender: private to target when one is given."""
    raw = text.encode("utf-8")[:4096]
    flags = 0x0E | (0x01 if target is not None else 0)
    payload = (target.bytes if target is not None else b"") + b"TAHC" + struct.pack(">H", len(raw)) + raw
    return packet(CHANNEL_DATA, flags, sender, payload)


def whiteboard_packet(sender, target, data):
    """A "KRWB" channel-data packet from sender holding one whole block of whiteboard messages:
    private to target when one is given."""
    flags = FLAG_FIRST | FLAG_LAST | (FLAG_TARGET if target is not None else 0)
    payload = (target.bytes if target is not None else b"") + struct.pack(">I", TAGS["KRWB"]) + data
    return packet(CHANNEL_DATA, flags, sender, payload)


def script_text(words):
    """The rest of a command line as text: "\\n" stands for a line break."""
    return " ".join(words).replace("\\n", "\n")


def right_text(data):
    """A right request or grant as "request tag=<name> code=<n>" or "grant subject=<uuid> tag=<name>
    code=<n>" (code 0 asks or grants, 1 withdraws or revokes); None when the packet is too short."""
    at = 38 if data[3] & FLAG_TARGET else 22
    subject = None
    if data[2] == RIGHT_GRANT:
        if len(data) < at + 16:
            return None
        subject, at = uuid.UUID(bytes=data[at:at + 16]), at + 16
    if len(data) < at + 6:
        return None
    tag, code = struct.unpack(">IH", data[at:at + 6])
    name = RIGHT_NAMES.get(tag, "0x%08X" % tag)
    if subject is None:
        return "request tag=%s code=%d" % (name, code)
    return "grant subject=%s tag=%s code=%d" % (subject, name, code)


def chat_text(data):
    """The text of a "TAHC" channel-data packet and its target id (None without one)."""
    at, target = 22, None
    if data[3] & 0x01 and len(data) - HEADER >= 16:
        target, at = uuid.UUID(bytes=data[22:38]), 38
    if len(data) < at + 6 or data[at:at + 4] != b"TAHC":
        return None, None
    n = struct.unpack(">H", data[at + 4:at + 6])[0]
    if len(data) < at + 6 + n:
        return None, None
    return data[at + 6:at + 6 + n].decode("utf-8", "replace"), target


class Recorder:
    """A recorder terminal in the session: it is announced to every client and prints the
    commands sent privately to it instead of passing them on."""

    def __init__(self, name):
        self.call_id = uuid.uuid4()
        self.client_id = uuid.uuid4()
        self.name = name

    def takes(self, client, data):
        if data[2] != CHANNEL_DATA:
            return False
        text, target = chat_text(data)
        if text is None or target != self.call_id:
            return False
        say("RECORDER %s text=%s" % (client.name_tag, text))
        return True


class Peer:
    """A scripted raw participant: announced like any client, it sends whatever chat line,
    client command or forged text the script gives it."""

    def __init__(self, name):
        self.call_id = uuid.uuid4()
        self.client_id = uuid.uuid4()
        self.name = name


class FramingError(Exception):
    pass


def read_exact(sock, n):
    data = b""
    while len(data) < n:
        chunk = sock.recv(n - len(data))
        if not chunk:
            return None
        data += chunk
    return data


def read_packet(sock):
    head = read_exact(sock, HEADER)
    if head is None:
        return None
    if head[:2] != MAGIC:
        raise FramingError("magic")
    total = struct.unpack(">H", head[4:6])[0]
    if total < HEADER or total > MAX_LENGTH:
        raise FramingError("length %d" % total)
    body = read_exact(sock, total - HEADER)
    if body is None:
        return None
    return head + body


class Session:
    """The clients of one data session, for relaying."""

    def __init__(self):
        self.lock = threading.Lock()
        self.clients = []
        self.callers = []  # (name, call id) of every call accepted, in order, also after it left
        # Calls accepted whose control connection is not yet in clients: the answer goes out
        # first, and the client may open its data connection the moment it has it.
        self.accepting = set()

    def accept(self, call_id):
        with self.lock:
            self.accepting.add(call_id)

    def add(self, client):
        with self.lock:
            self.clients.append(client)
            if client.kind == "control":
                self.accepting.discard(client.call_id)

    def remove(self, client):
        with self.lock:
            if client in self.clients:
                self.clients.remove(client)
            if client.kind == "control":
                self.accepting.discard(client.call_id)

    def others(self, client):
        with self.lock:
            return [c for c in self.clients if c is not client and c.kind == client.kind]

    def controls(self):
        with self.lock:
            return [c for c in self.clients if c.kind == "control"]

    def calls(self):
        """The call ids a data connection may be bound to: those of the control connections, also
        of one whose answer is on its way."""
        with self.lock:
            return [c.call_id for c in self.clients if c.kind == "control"] + list(self.accepting)

    def datas(self):
        with self.lock:
            return [c for c in self.clients if c.kind == "data"]


class Client(threading.Thread):
    counter = 0

    def __init__(self, server, sock):
        super().__init__(daemon=True)
        Client.counter += 1
        self.name_tag = "c%d" % Client.counter
        self.server = server
        self.sock = sock
        self.kind = None  # "control" or "data"
        self.tls = False
        self.send_lock = threading.Lock()
        self.call_id = None
        self.client_id = None
        self.name = ""
        self.setups = 0
        self.alive = True

    def send(self, data):
        with self.send_lock:
            self.sock.sendall(data)

    def stamped(self, data):
        """The packet as the session sees it: under this connection's call id, whatever id the
        participant wrote into it. Only the server's own packets carry the null id or the server's
        call id, so a client can tell the server's commands and grants from a participant's. A data
        connection is bound to the call of a control connection of the session by the id of its
        channel open; one that names no such call relays nothing (None)."""
        if self.call_id is None or self.call_id.int == 0 or self.call_id == self.server.call_id:
            return None
        return data[:6] + self.call_id.bytes + data[22:]

    def start_tls(self):
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.minimum_version = ssl.TLSVersion.TLSv1_2
        ctx.load_cert_chain(self.server.args.cert, self.server.args.key)
        self.sock = ctx.wrap_socket(self.sock, server_side=True)
        self.tls = True
        say("TLS %s %s" % (self.name_tag, self.sock.version()))

    def answer_setup(self, data):
        a = self.server.args
        n = struct.unpack(">H", data[56:58])[0] if len(data) >= 58 else 0
        if len(data) < 58 or n > 984 or len(data) < 58 + n:
            say("BADSETUP %s" % self.name_tag)
            return
        self.kind = "control"
        self.call_id = uuid.UUID(bytes=data[6:22])
        self.client_id = uuid.UUID(bytes=data[22:38])
        session = uuid.UUID(bytes=data[38:54])
        name = data[58:58 + n].decode("utf-8", "replace")
        self.name = name
        phrase = data[58 + n:].decode("utf-8", "replace")
        self.setups += 1
        say("SETUP %s name=%s phrase=%s tlsflag=%d" % (self.name_tag, name, phrase, 1 if data[3] & 0x20 else 0))
        status = a.status
        # A call id is the participant's on the session's wire: nobody may take the server's or one
        # that another connection already holds, and a set-up without one (a bare endpoint) gets
        # one from the server, never the null id the server's own packets carry.
        if self.call_id.int == 0:
            self.call_id = uuid.uuid4()
        taken = [c.call_id for c in self.server.session.controls() if c is not self]
        if status == 0 and (self.call_id == self.server.call_id or self.call_id in taken):
            status = 1
        if a.require_tls and not self.tls:
            status = 11
        elif a.passphrase is not None:
            status = 0 if phrase == a.passphrase else (4 if not phrase else 5)
        me = a.server_name.encode("utf-8")
        payload = struct.pack(">H", status) + self.server.client_id.bytes + session.bytes
        payload += struct.pack(">HH", a.terminal_type, len(me)) + me
        if status == 0:
            self.server.session.accept(self.call_id)
        self.send(packet(CALL_ANSWER, 0, self.server.call_id, payload))
        if status == 11:
            self.start_tls()
        elif status == 0:
            self.server.session.add(self)
            with self.server.session.lock:
                self.server.session.callers.append((self.name, self.call_id))
                del self.server.session.callers[:-100]
            if a.rate:
                self.send(packet(RATE, 0, uuid.UUID(int=0), struct.pack(">I", a.rate)))
            if a.notice:
                self.send(packet(NOTICE, 0, self.server.call_id, b""))
            self.announce()

    def announce(self):
        """Tells the newcomer who is already there (the recorder terminal included) and the
        others that it came."""
        for other in self.server.session.others(self):
            self.send(participant_enter(other.call_id, other.client_id, 1, other.name))
            other.send(participant_enter(self.call_id, self.client_id, 1, self.name))
        if self.server.recorder:
            r = self.server.recorder
            self.send(participant_enter(r.call_id, r.client_id, RECORDER_TYPE, r.name))
        for peer in self.server.peers():
            self.send(participant_enter(peer.call_id, peer.client_id, 1, peer.name))

    def answer_channel(self, data):
        a = self.server.args
        self.kind = "data"
        opened = uuid.UUID(bytes=data[6:22])
        bound = [c.call_id for c in self.server.session.datas()]
        known = self.server.session.calls()
        self.call_id = opened if opened in known and opened not in bound else None
        channel = struct.unpack(">H", data[22:24])[0] if len(data) >= 24 else -1
        say("CHANNEL %s channel=%d" % (self.name_tag, channel))
        code = a.channel_code
        if a.require_tls and not self.tls:
            code = 2
        self.send(packet(CHANNEL_ANSWER, 0, uuid.UUID(int=0), struct.pack(">H", code)))
        if code == 2:
            self.start_tls()
        elif code == 0:
            self.server.session.add(self)

    def keepalive_loop(self):
        while self.alive:
            time.sleep(self.server.args.keepalive_ms / 1000.0)
            if not self.alive:
                break
            if not self.server.answering.is_set():
                continue
            try:
                self.send(packet(KEEP_ALIVE, 0x0C, self.server.call_id, b""))
            except OSError:
                break

    def run(self):
        if self.server.args.keepalive_ms and not self.server.args.silent:
            threading.Thread(target=self.keepalive_loop, daemon=True).start()
        try:
            while True:
                data = read_packet(self.sock)
                if data is None:
                    break
                ptype, flags = data[2], data[3]
                say("RECV %s type=%d flags=%d len=%d id=%s" % (self.name_tag, ptype, flags, len(data),
                                                                uuid.UUID(bytes=data[6:22])))
                if self.server.args.silent:
                    # A server that takes the connection and then never says a word.
                    say("SILENT %s type=%d" % (self.name_tag, ptype))
                    continue
                if not self.server.answering.is_set():
                    # A stalled server: the connection stays open, this packet waits, and the ones
                    # behind it wait unread, until the server answers again.
                    say("HELD %s type=%d" % (self.name_tag, ptype))
                    self.server.answering.wait()
                if ptype == CALL_SETUP:
                    self.answer_setup(data)
                elif ptype == CHANNEL_OPEN:
                    self.answer_channel(data)
                elif self.server.recorder and self.server.recorder.takes(self, data):
                    pass
                elif ptype in RELAYED:
                    data = self.stamped(data)
                    if data is None:
                        say("UNBOUND %s type=%d" % (self.name_tag, ptype))
                        continue
                    if ptype == CHANNEL_DATA:
                        text, target = chat_text(data)
                        if text is not None:
                            say("TEXT %s to=%s text=%s" % (self.name_tag, target if target else "*",
                                                           text.replace("\n", "\\n")))
                    elif ptype in (RIGHT_REQUEST, RIGHT_GRANT):
                        right = right_text(data)
                        if right is not None:
                            say("RIGHT %s %s" % (self.name_tag, right))
                    if self.server.args.echo:
                        self.send(data)
                    elif self.server.args.grant_echo and ptype == RIGHT_GRANT and not flags & 0x01:
                        # A grant to everyone reaches its sender too: the granting client's view
                        # of who presents changes when the grant comes back.
                        self.send(data)
                    elif self.server.args.request_echo and ptype == RIGHT_REQUEST and not flags & 0x01:
                        # A request to everyone reaches its sender too: a client learns that its
                        # own hand is up when its request comes back.
                        self.send(data)
                    for other in self.server.session.others(self):
                        other.send(data)
        except FramingError as e:
            say("FRAMING %s %s" % (self.name_tag, e))
        except (OSError, ssl.SSLError) as e:
            say("ERROR %s %s" % (self.name_tag, e))
        finally:
            self.alive = False
            self.server.session.remove(self)
            if self.kind == "control" and self.call_id is not None:
                for other in self.server.session.others(self):
                    try:
                        other.send(packet(PARTICIPANT_LEAVE, 0, self.call_id, b""))
                    except OSError:
                        pass
            try:
                self.sock.close()
            except OSError:
                pass
            say("CLOSED %s" % self.name_tag)


class Server:
    def __init__(self, args):
        self.args = args
        self.session = Session()
        self.call_id = uuid.uuid4()
        self.client_id = uuid.uuid4()
        self.recorder = Recorder(args.recorder) if args.recorder else None
        # Cleared while the server stalls (the SILENCE command).
        self.answering = threading.Event()
        self.answering.set()
        self.peer_lock = threading.Lock()
        self.peer_list = []
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        if args.receive_buffer > 0:
            # Taken over by every connection accepted: a server whose socket holds little of what
            # it does not read (the kernel no longer grows it).
            self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, args.receive_buffer)
        self.listener.bind(("127.0.0.1", args.port))
        self.listener.listen(16)

    def peers(self):
        with self.peer_lock:
            return list(self.peer_list)

    def find_peer(self, word):
        for peer in self.peers():
            if word in (str(peer.call_id), peer.name):
                return peer
        return None

    def caller(self, word):
        """The call id written, or the call of the last client that set up a call under this name
        (it may have left since)."""
        try:
            return uuid.UUID(word)
        except ValueError:
            pass
        with self.session.lock:
            calls = [call for name, call in self.session.callers if name == word]
        if not calls:
            raise ValueError("no call set up by %s" % word)
        return calls[-1]

    def deliver(self, sender, target_word, text, make=chat_packet):
        """Sends text from sender (a call id) to the control client named by target_word, or to
        every control client for "*" (then without a target: a public line)."""
        target = None if target_word == "*" else uuid.UUID(target_word)
        data = make(sender, target, text)
        sent = 0
        for client in self.session.controls():
            if target is None or client.call_id == target:
                client.send(data)
                sent += 1
        return sent

    def commands(self):
        """Moderation and scripted participants, one command a line on standard input:
        GRANT <call id> KMRP|KMOI|KRWB 0|1  grants (0) or revokes (1) a right, to every client
        REQUEST <peer> KMRP|KMOI|HAND 0|1    the peer asks for (0) or withdraws (1) a right, to every client
        PEER <name>                          a scripted participant joins; prints PEER <call> <client>
        PEER-CALL <call id> <name>           the same under a call id that is not its own (a hostile entry)
        CHAT <peer> <target|*> <text>        a chat line from the peer
        COMMAND <peer> <target|*> <text>     a client-channel text from the peer, as written
        RECORDER-ENTER <type> <name>         a terminal of that type joins (the service started recording)
        RECORDER-LEAVE                       the recorder terminal leaves (the recording stopped)
        SERVER <target|*> <text>             a server command (from the null call)
        FLOOD <peer> <target|*> <n> <text>   n chat lines "<text> <i>" from the peer
        WB <peer> <target|*> <hex>           whiteboard messages from the peer, as the hex bytes say
        END <call id|name>                   the meeting ends as the service closes it for that call's user
        DROP <call id|name>                  the server drops that call: its connections close, the others hear it left
        SILENCE 1|0                          the server stalls (1): nothing read is answered or passed on,
                                             no keep-alives go; the connections stay open; 0 answers again
        <peer> is the peer's name or call id; "\\n" in a text is a line break."""
        for line in sys.stdin:
            words = line.split()
            try:
                self.command(words)
            except (ValueError, IndexError, OSError) as e:
                say("BADCOMMAND %s" % e)

    def command(self, words):
        if not words:
            return
        if len(words) == 4 and words[0] == "GRANT" and words[2] in TAGS:
            subject = uuid.UUID(words[1])
            payload = subject.bytes + struct.pack(">IH", TAGS[words[2]], int(words[3]))
            for client in self.session.controls():
                client.send(packet(RIGHT_GRANT, 0x02, self.call_id, payload))
            say("GRANTED %s %s %s" % (subject, words[2], words[3]))
        elif len(words) == 4 and words[0] == "REQUEST" and words[2] in ("KMRP", "KMOI", "HAND"):
            peer = self.find_peer(words[1])
            if peer is None:
                raise ValueError("no peer %s" % words[1])
            tag = 0x444E4148 if words[2] == "HAND" else TAGS[words[2]]
            payload = struct.pack(">IH", tag, int(words[3]))
            sent = 0
            for client in self.session.controls():
                client.send(packet(RIGHT_REQUEST, 0x02, peer.call_id, payload))
                sent += 1
            say("SENT REQUEST %d" % sent)
        elif words[0] == "PEER-CALL" and len(words) >= 3:
            # A broken or hostile server: a participant announced under a call id it does not
            # own (the recorder terminal's, another client's), which set-ups are refused for.
            peer = Peer(" ".join(words[2:]))
            peer.call_id = uuid.UUID(words[1])
            with self.peer_lock:
                self.peer_list.append(peer)
            for client in self.session.controls():
                client.send(participant_enter(peer.call_id, peer.client_id, 1, peer.name))
            say("PEER %s %s" % (peer.call_id, peer.client_id))
        elif words[0] == "PEER" and len(words) >= 2:
            peer = Peer(" ".join(words[1:]))
            with self.peer_lock:
                self.peer_list.append(peer)
            for client in self.session.controls():
                client.send(participant_enter(peer.call_id, peer.client_id, 1, peer.name))
            say("PEER %s %s" % (peer.call_id, peer.client_id))
        elif words[0] in ("CHAT", "COMMAND") and len(words) >= 4:
            peer = self.find_peer(words[1])
            if peer is None:
                raise ValueError("no peer %s" % words[1])
            text = script_text(words[3:])
            sent = self.deliver(peer.call_id, words[2], (" " + text) if words[0] == "CHAT" else text)
            say("SENT %s %d" % (words[0], sent))
        elif words[0] == "WB" and len(words) >= 4:
            peer = self.find_peer(words[1])
            if peer is None:
                raise ValueError("no peer %s" % words[1])
            data = bytes.fromhex("".join(words[3:]))
            if not data or len(data) > MAX_WHITEBOARD_BYTES:
                raise ValueError("whiteboard data of %d bytes" % len(data))
            sent = self.deliver(peer.call_id, words[2], data, whiteboard_packet)
            say("SENT WB %d" % sent)
        elif words[0] == "RECORDER-ENTER" and len(words) >= 3:
            if self.recorder:
                raise ValueError("a recorder terminal is in the session already")
            kind = int(words[1])
            if not 0 <= kind <= 0xFFFF:
                raise ValueError("terminal type %d" % kind)
            r = Recorder(" ".join(words[2:]))
            self.recorder = r
            for client in self.session.controls():
                client.send(participant_enter(r.call_id, r.client_id, kind, r.name))
            say("RECORDER-ENTERED %s" % r.call_id)
        elif words[0] == "RECORDER-LEAVE" and len(words) == 1:
            r = self.recorder
            if r is None:
                raise ValueError("no recorder terminal in the session")
            self.recorder = None
            for client in self.session.controls():
                client.send(packet(PARTICIPANT_LEAVE, 0, r.call_id, b""))
            say("RECORDER-LEFT %s" % r.call_id)
        elif words[0] == "SERVER" and len(words) >= 3:
            sent = self.deliver(uuid.UUID(int=0), words[1], script_text(words[2:]))
            say("SENT SERVER %d" % sent)
        elif words[0] == "END" and len(words) >= 2:
            # The service closed the meeting at the request of the participant on that call (whose
            # client may have left already): every other client hears "end" from that call, then
            # every connection of the session closes.
            ender = self.caller(" ".join(words[1:]))
            data = chat_packet(ender, None, "end")
            sent = 0
            for client in self.session.controls():
                if client.call_id != ender:
                    client.send(data)
                    sent += 1
            with self.session.lock:
                clients = list(self.session.clients)
            for client in clients:
                try:
                    client.sock.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
            say("ENDED %d" % sent)
        elif words[0] == "DROP" and len(words) >= 2:
            # The server drops one participant's call (a lost link, a server that lets a client
            # go): its control and data connections close, and the others are told that it left.
            dropped = self.caller(" ".join(words[1:]))
            with self.session.lock:
                clients = [c for c in self.session.clients if c.call_id == dropped]
            for client in clients:
                try:
                    client.sock.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
            say("DROPPED %s %d" % (dropped, len(clients)))
        elif words[0] == "SILENCE" and len(words) == 2 and words[1] in ("0", "1"):
            if words[1] == "1":
                self.answering.clear()
            else:
                self.answering.set()
            say("SILENCE %s" % words[1])
        elif words[0] == "FLOOD" and len(words) >= 5:
            peer = self.find_peer(words[1])
            if peer is None:
                raise ValueError("no peer %s" % words[1])
            count = min(int(words[3]), 1000000)
            text = script_text(words[4:])
            for i in range(count):
                self.deliver(peer.call_id, words[2], " %s %d" % (text, i))
            say("FLOODED %d" % count)
        else:
            raise ValueError("unknown command %s" % words[0])

    def serve(self):
        threading.Thread(target=self.commands, daemon=True).start()
        say("PORT %d" % self.listener.getsockname()[1])
        while True:
            sock, _ = self.listener.accept()
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            Client(self, sock).start()


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--port", type=int, default=0)
    p.add_argument("--status", type=int, default=0, help="call answer status")
    p.add_argument("--channel-code", type=int, default=0, help="channel answer code")
    p.add_argument("--require-tls", action="store_true", help="answer 11 / 2 until the connection is encrypted")
    p.add_argument("--passphrase", default=None)
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--echo", action="store_true", help="send channel data back to its sender")
    p.add_argument("--grant-echo", action="store_true",
                   help="send a client's grant to everyone back to its sender as well")
    p.add_argument("--request-echo", action="store_true",
                   help="a client's right request to everyone also goes back to its sender")
    p.add_argument("--rate", type=int, default=0, help="send a rate message after accepting a call")
    p.add_argument("--keepalive-ms", type=int, default=0)
    p.add_argument("--receive-buffer", type=int, default=0,
                   help="bytes of each connection's receive buffer (0: the system's, which grows)")
    p.add_argument("--silent", action="store_true",
                   help="accept connections, read what comes and never answer or send anything")
    p.add_argument("--server-name", default="Data Server")
    p.add_argument("--terminal-type", type=int, default=3, help="terminal type in call answers")
    p.add_argument("--notice", action="store_true", help="send a moderation notice after accepting a call")
    p.add_argument("--recorder", default=None, help="name of a recorder terminal in the session")
    p.add_argument("--lifetime", type=float, default=600.0, help="seconds after which the server stops")
    args = p.parse_args()
    if args.require_tls and not (args.cert and args.key):
        p.error("--require-tls needs --cert and --key")
    # Ends by itself even when the test that started it died without stopping it.
    stopper = threading.Timer(args.lifetime, lambda: os._exit(0))
    stopper.daemon = True
    stopper.start()
    Server(args).serve()


if __name__ == "__main__":
    main()
