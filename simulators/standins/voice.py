"""The service's voice server for the stand-ins: kamailio as registrar and proxy on 127.0.0.1, and
behind it a conference (sipp on 127.0.0.2) that answers every call to a meeting's number and sends
the callers silence, as a bridge with nobody speaking does (a phone that receives no sound ends its
call after its no-media time-out).

Every call to a number that starts with 8 (a meeting's conference, its host's and its guests'
numbers) goes to the conference; any user may register (a demo on this machine, without accounts).
"""
import os
import re
import signal
import socket
import struct
import subprocess
import threading
import time

KAMAILIO = "/usr/sbin/kamailio"
SIPP = "/usr/bin/sipp"
MODULES = "/usr/lib/x86_64-linux-gnu/kamailio/modules"
CONFERENCE_HOST = "127.0.0.2"
MAX_CALLERS = 32
# A loaded machine can take many seconds to start kamailio and its workers; a failed start is
# seen at once (the process ends), so only a slow one waits this long.
START_TIMEOUT = 30.0

KAMAILIO_CFG = """#!KAMAILIO
debug=1
log_stderror=yes
children=2
tcp_children=2
dns=no
rev_dns=no
auto_aliases=no
listen=udp:127.0.0.1:%(port)d
listen=tcp:127.0.0.1:%(port)d
alias="127.0.0.1:%(port)d"
mpath="%(modules)s/"
loadmodule "tm.so"
loadmodule "sl.so"
loadmodule "rr.so"
loadmodule "pv.so"
loadmodule "maxfwd.so"
loadmodule "usrloc.so"
loadmodule "registrar.so"
loadmodule "siputils.so"
loadmodule "textops.so"
modparam("usrloc", "db_mode", 0)
# No GRUUs: one names the registrar's host without its port, and a phone answering with it as its
# contact would get its ACK and BYE sent to port 5060.
modparam("registrar", "gruu_enabled", 0)
request_route {
  if (!mf_process_maxfwd_header("10")) { sl_send_reply("483", "Too Many Hops"); exit; }
  if (has_totag()) {
    if (loose_route()) { t_relay(); exit; }
    if (is_method("ACK")) { if (t_check_trans()) { t_relay(); } exit; }
    t_relay(); exit;
  }
  if (is_method("CANCEL")) { if (t_check_trans()) { t_relay(); } exit; }
  if (is_method("REGISTER")) { save("location"); exit; }
  if (is_method("INVITE")) { record_route(); }
  if ($rU =~ "^8[0-9]+$") { $du = "sip:%(conference)s:%(conference_port)d"; t_relay(); exit; }
  if (!lookup("location")) { sl_send_reply("404", "Not Found"); exit; }
  t_relay();
}
"""

# Answers each call (the route the proxy recorded goes back, so the caller's acknowledgement and
# hang-up come the same way; an answer sent again before the acknowledgement arrived is
# acknowledged again) and waits for the hang-up.
CONFERENCE_XML = """<?xml version="1.0" encoding="ISO-8859-1" ?>
<scenario name="conference">
  <recv request="INVITE" rrs="true"/>
  <send retrans="500"><![CDATA[
SIP/2.0 200 OK
[last_Via:]
[last_Record-Route:]
[last_From:]
[last_To:];tag=[pid]SIPpTag01[call_number]
[last_Call-ID:]
[last_CSeq:]
Contact: <sip:[local_ip]:[local_port];transport=[transport]>
Content-Type: application/sdp
Content-Length: [len]

v=0
o=conference 1 1 IN IP4 127.0.0.1
s=-
c=IN IP4 127.0.0.1
t=0 0
m=audio %(rtp_port)d RTP/AVP 0
a=rtpmap:0 PCMU/8000

]]></send>
  <recv request="ACK"/>
  <label id="1"/>
  <recv request="ACK" optional="true" next="1"/>
  <recv request="BYE"/>
  <send><![CDATA[
SIP/2.0 200 OK
[last_Via:]
[last_From:]
[last_To:]
[last_Call-ID:]
[last_CSeq:]
Content-Length: 0

]]></send>
</scenario>
"""

AUDIO_OFFER = re.compile(r"m=audio (\d+) RTP")


def available():
    """Whether the programs it needs are installed (scripts/deps/run.txt)."""
    return os.access(KAMAILIO, os.X_OK) and os.access(SIPP, os.X_OK) and os.path.isdir(MODULES)


def free_port(host, kinds=(socket.SOCK_DGRAM,)):
    """A port free on host for every kind of socket named (a program binds it a moment later)."""
    for _ in range(50):
        first = socket.socket(socket.AF_INET, kinds[0])
        try:
            first.bind((host, 0))
            port = first.getsockname()[1]
            others = []
            try:
                for kind in kinds[1:]:
                    s = socket.socket(socket.AF_INET, kind)
                    others.append(s)
                    s.bind((host, port))
                return port
            except OSError:
                continue
            finally:
                for s in others:
                    s.close()
        finally:
            first.close()
    raise OSError("no free port on %s" % host)


def udp_bound(host, port):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        s.bind((host, port))
        return False
    except OSError:
        return True
    finally:
        s.close()


class VoiceServer:
    def __init__(self, folder, log_dir, preexec_fn=None):
        self.dir = folder
        self.log_dir = log_dir
        self.preexec_fn = preexec_fn
        self.procs = []
        self.logs = []
        self.port = 0
        self.messages = os.path.join(folder, "conference-messages.log")
        self.stopping = threading.Event()
        self.rtp = None
        self.error = ""

    @property
    def address(self):
        return "127.0.0.1:%d" % self.port

    @staticmethod
    def number(access_code):
        """The meeting's conference number."""
        return "8" + access_code

    def _spawn(self, name, argv, env=None):
        log = open(os.path.join(self.log_dir, name + ".log"), "a", encoding="utf-8")
        self.logs.append(log)
        # A process group of its own: kamailio forks its workers, and a stop that has to kill the
        # main process ends them with it instead of leaving them behind.
        proc = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=log, stderr=log, cwd=self.dir,
                                env=env, preexec_fn=self.preexec_fn, start_new_session=True)
        self.procs.append(proc)
        return proc

    def _wait_bound(self, name, proc, host, port, timeout=START_TIMEOUT):
        """True once the process listens; otherwise False, with the reason in self.error."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if proc.poll() is not None:
                self.error = "%s ended with code %d (see %s.log)" % (name, proc.returncode, name)
                return False
            if udp_bound(host, port):
                return True
            time.sleep(0.05)
        self.error = "%s was not listening on %s:%d after %.0f s" % (name, host, port, timeout)
        return False

    def start(self):
        """Starts the conference and the proxy; False (with what ran stopped) when one did not start."""
        os.makedirs(self.dir, exist_ok=True)
        try:
            os.remove(self.messages)
        except OSError:
            pass
        self.rtp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.rtp.bind(("127.0.0.1", 0))
        conference_port = free_port(CONFERENCE_HOST)
        media_port = free_port(CONFERENCE_HOST)
        scenario = os.path.join(self.dir, "conference.xml")
        with open(scenario, "w", encoding="utf-8") as f:
            f.write(CONFERENCE_XML % {"rtp_port": self.rtp.getsockname()[1]})
        # sipp's control port (one datagram to it ends the conference) listens on every interface
        # unless told otherwise: it stays on the conference's loopback address like the rest.
        control_port = free_port(CONFERENCE_HOST)
        env = dict(os.environ, TERM="dumb")
        sipp = self._spawn("conference", [SIPP, "-sf", scenario, "-i", CONFERENCE_HOST, "-p", str(conference_port),
                                          "-mi", CONFERENCE_HOST, "-mp", str(media_port),
                                          "-ci", CONFERENCE_HOST, "-cp", str(control_port), "-nostdin",
                                          "-trace_msg", "-message_file", self.messages], env)
        if not self._wait_bound("conference", sipp, CONFERENCE_HOST, conference_port):
            self.stop()
            return False
        self.port = free_port("127.0.0.1", (socket.SOCK_DGRAM, socket.SOCK_STREAM))
        cfg = os.path.join(self.dir, "kamailio.cfg")
        with open(cfg, "w", encoding="utf-8") as f:
            f.write(KAMAILIO_CFG % {"port": self.port, "modules": MODULES, "conference": CONFERENCE_HOST,
                                    "conference_port": conference_port})
        kamailio = self._spawn("kamailio", [KAMAILIO, "-f", cfg, "-DD", "-E", "-Y", self.dir,
                                            "-P", os.path.join(self.dir, "kamailio.pid"), "-m", "32", "-M", "8"])
        if not self._wait_bound("kamailio", kamailio, "127.0.0.1", self.port):
            self.stop()
            return False
        threading.Thread(target=self._silence, daemon=True).start()
        return True

    def _silence(self):
        """PCMU silence, a packet every 20 ms, to every caller's offered port (read from the
        conference's messages as calls come; its own answers name its own port)."""
        own = self.rtp.getsockname()[1]
        callers = {}  # port -> packets sent
        offset = 0
        ticks = 0
        while not self.stopping.wait(0.02):
            if ticks % 25 == 0:
                try:
                    with open(self.messages, "rb") as f:
                        f.seek(offset)
                        text = f.read(1 << 20).decode("latin-1")
                        offset += len(text)
                except OSError:
                    text = ""
                for match in AUDIO_OFFER.finditer(text):
                    port = int(match.group(1))
                    if 0 < port < 65536 and port != own and port not in callers:
                        callers[port] = 0
                        while len(callers) > MAX_CALLERS:
                            callers.pop(next(iter(callers)))
            ticks += 1
            for port, sent in callers.items():
                header = struct.pack("!BBHII", 0x80, 0x80 if sent == 0 else 0x00, sent & 0xFFFF,
                                     (sent * 160) & 0xFFFFFFFF, 0x4B524346 ^ port)
                try:
                    self.rtp.sendto(header + b"\xff" * 160, ("127.0.0.1", port))
                except OSError:
                    pass
                callers[port] = sent + 1

    def stop(self):
        self.stopping.set()
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
        for proc in self.procs:
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                # Not yet reaped, so the group is still its own.
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except OSError:
                    proc.kill()
                proc.wait()
        self.procs = []
        for log in self.logs:
            log.close()
        self.logs = []
        if self.rtp is not None:
            self.rtp.close()
            self.rtp = None
