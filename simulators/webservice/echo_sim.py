#!/usr/bin/env python3
"""Raw echo endpoint for the client's connectivity test: a TCP server on loopback that sends back
the bytes it receives. Prints "PORT n" once listening.

--mode echo     return every byte received (the service's behaviour)
--mode silent   accept, read, send nothing and close
--mode garble   answer every chunk with the same number of "x" bytes
--mode pieces   return every byte received, one byte at a time with a pause (150 ms) between
--mode short    return the first two bytes received, then close
"""
import argparse
import socket
import socketserver
import sys
import threading
import time


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        conn = self.request
        conn.settimeout(self.server.io_timeout)
        conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        try:
            while True:
                data = conn.recv(4096)
                if not data:
                    return
                if self.server.mode == "echo":
                    conn.sendall(data)
                elif self.server.mode == "garble":
                    conn.sendall(b"x" * len(data))
                elif self.server.mode == "pieces":
                    for i in range(len(data)):
                        if i:
                            time.sleep(0.15)
                        conn.sendall(data[i:i + 1])
                elif self.server.mode == "short":
                    conn.sendall(data[:2])
                    return
                else:
                    return
        except OSError:
            pass
        finally:
            try:
                conn.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Server(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        pass


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--mode", choices=["echo", "silent", "garble", "pieces", "short"], default="echo")
    ap.add_argument("--io-timeout", type=float, default=10.0)
    ap.add_argument("--lifetime", type=float, default=600.0)
    args = ap.parse_args()
    server = Server(("127.0.0.1", args.port), Handler)
    server.mode = args.mode
    server.io_timeout = args.io_timeout
    print("PORT %d" % server.server_address[1], flush=True)
    stopper = threading.Timer(args.lifetime, server.shutdown)
    stopper.daemon = True
    stopper.start()
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
