#!/usr/bin/env python3
"""Peak memory of the game's requests to outside against a hostile server, beside a silent one.

Runs build/bin/bench_hostile_reply_bench once per server kind, each in its own process, with
ZESTO_REPLY_URL pointing at a loopback server of that kind, and prints each run's peak resident
memory and the reply bytes the HTTP client held at most. Fails when a hostile server makes the
program hold more than twice what a silent one does.

    python3 tools/reply_memory.py [build/bin/bench_hostile_reply_bench]

Kinds: silent (accepts, never answers: every request runs into its time-out), oversized (400 MB
for each document, 300 MiB for the video), gzip-bomb (about 1 MB on the wire that unpacks to
1 GiB).
"""
import http.server
import json
import os
import socket
import socketserver
import subprocess
import sys
import threading
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
CHUNK = 64 * 1024


class Hostile(http.server.BaseHTTPRequestHandler):
    kind = "oversized"

    def log_message(self, *args):
        pass

    def do_GET(self):
        video = self.path.endswith(".mp4")
        try:
            if self.kind == "oversized":
                total = (300 << 20) if video else 400 * 1000 * 1000
                self.send_response(200)
                self.send_header("Content-Type", "video/mp4" if video else "application/json")
                self.send_header("Content-Length", str(total))
                self.end_headers()
                block = b" " * CHUNK
                sent = 0
                while sent < total:
                    self.wfile.write(block)
                    sent += len(block)
            else:  # gzip-bomb
                self.send_response(200)
                self.send_header("Content-Type", "video/mp4" if video else "application/json")
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Transfer-Encoding", "chunked")
                self.end_headers()
                z = zlib.compressobj(9, zlib.DEFLATED, 16 + 15)
                zeros = b"\0" * (1 << 20)
                for i in range(1024):
                    out = z.compress(zeros) + (z.flush() if i == 1023 else b"")
                    if out:
                        self.wfile.write(b"%x\r\n%s\r\n" % (len(out), out))
                self.wfile.write(b"0\r\n\r\n")
        except (BrokenPipeError, ConnectionResetError):
            pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


def silent_server():
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(64)
    held = []

    def accept():
        while True:
            try:
                held.append(listener.accept()[0])
            except OSError:
                return
    threading.Thread(target=accept, daemon=True).start()
    return listener, listener.getsockname()[1]


def measure(program, url):
    """Runs the program once; its exit status, peak resident KiB and the counters it printed."""
    env = dict(os.environ, ZESTO_REPLY_URL=url)
    child = subprocess.Popen([program, "--benchmark_format=json"], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)  # before Popen reaps it, to read its usage
    child.returncode = status >> 8
    counters = {}
    try:
        run = json.loads(out)["benchmarks"][0]
        counters = {k: run[k] for k in ("peak_buffered_bytes", "all_answered") if k in run}
    except (ValueError, KeyError, IndexError):
        pass
    return status >> 8, usage.ru_maxrss, counters


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "bin", "bench_hostile_reply_bench")
    results = {}
    listener, port = silent_server()
    print("silent ...", flush=True)
    results["silent"] = measure(program, f"http://127.0.0.1:{port}")
    listener.close()
    for kind in ("oversized", "gzip-bomb"):
        handler = type("Handler", (Hostile,), {"kind": kind})
        server = Server(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        print(f"{kind} ...", flush=True)
        results[kind] = measure(program, f"http://127.0.0.1:{server.server_address[1]}")
        server.shutdown()
    base = results["silent"][1]
    failed = False
    for kind, (status, rss, counters) in results.items():
        ratio = rss / base if base else 0
        held = counters.get("peak_buffered_bytes", float("nan"))
        print(f"{kind:10s} peak resident {rss / 1024:7.1f} MiB  ({ratio:.2f} x silent), "
              f"reply bytes held at most {held:.0f}, exit {status}")
        failed |= status != 0
        failed |= kind != "silent" and ratio > 2.0
    if failed:
        print("a hostile server made the program hold more than twice a silent one")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
