#!/usr/bin/env python3
"""Makes throw-away TLS material for tests: python3 testcerts.py DIR

Writes into DIR (created if missing), with fresh keys every time:
  ca.pem, ca.key                  a test certificate authority
  server.pem, server.key          signed by it for localhost, 127.0.0.1 and 127.0.0.2
  other.pem, other.key            signed by it for other.invalid (a name mismatch)
  selfsigned.pem, selfsigned.key  for localhost and 127.0.0.1, signed by nobody trusted
Needs the openssl command line tool. Nothing of this is ever committed.
"""
import os
import subprocess
import sys

DAYS = "2"
# Elliptic-curve keys: made in milliseconds, where RSA keys cost a test run seconds.
KEY = ("-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1")


def make_certs(folder):
    os.makedirs(folder, exist_ok=True)

    def p(name):
        return os.path.join(folder, name)

    def openssl(*args):
        subprocess.run(["openssl", *args], check=True, capture_output=True)

    def signed(name, subject, alt_names):
        with open(p(name + ".ext"), "w") as f:
            f.write("subjectAltName=%s\nbasicConstraints=CA:FALSE\n"
                    "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n" % alt_names)
        openssl("req", *KEY, "-nodes", "-keyout", p(name + ".key"), "-out", p(name + ".csr"),
                "-subj", "/CN=" + subject)
        openssl("x509", "-req", "-in", p(name + ".csr"), "-CA", p("ca.pem"), "-CAkey", p("ca.key"),
                "-CAcreateserial", "-out", p(name + ".pem"), "-days", DAYS, "-extfile", p(name + ".ext"))

    openssl("req", "-x509", *KEY, "-nodes", "-keyout", p("ca.key"), "-out", p("ca.pem"),
            "-days", DAYS, "-subj", "/CN=KR Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    signed("server", "localhost", "DNS:localhost,IP:127.0.0.1,IP:127.0.0.2")
    signed("other", "other.invalid", "DNS:other.invalid")
    openssl("req", "-x509", *KEY, "-nodes", "-keyout", p("selfsigned.key"), "-out",
            p("selfsigned.pem"), "-days", DAYS, "-subj", "/CN=localhost",
            "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1")


def main():
    if len(sys.argv) != 2 or sys.argv[1].startswith("-"):
        sys.stderr.write(__doc__)
        return 2
    try:
        make_certs(sys.argv[1])
    except (OSError, subprocess.CalledProcessError) as e:
        sys.stderr.write("testcerts: %s\n" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
