#!/usr/bin/env python3
"""Plays the game headless with --autoplay over many levels and watches its memory.

Usage: tools/soak.py [--binary build/bin/zesto-run] [--levels 10000] [--early 1000]
                     [--seed 7] [--stall-seconds 120] [--frames N]

Reads the autoplay transcript as the game prints it. The resident memory of the process is
read (from /proc) when the level numbered `--early` starts and when the level numbered
`--levels` starts; the run then stops. It fails (exit 1) when a level is left without a next
one (no new level starts for `--stall-seconds` of wall time, or the game exits first), or when
the memory at the last level is more than 10% above that at the early one. The data folder is
a fresh temporary one, removed afterwards.
"""

import argparse
import os
import re
import selectors
import shutil
import subprocess
import sys
import tempfile
import time

LEVEL_START = re.compile(r"^autoplay: level (\d+) \((\w+)\) with \d+ stages")


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "bin", "zesto-run"))
    parser.add_argument("--levels", type=int, default=10000)
    parser.add_argument("--early", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--stall-seconds", type=float, default=120.0)
    parser.add_argument("--frames", type=int, default=2_000_000_000)
    args = parser.parse_args()

    data = tempfile.mkdtemp(prefix="zesto-soak-")
    command = [args.binary, "--headless", "--autoplay", "--data-dir", data, "--seed", str(args.seed),
               "--frames", str(args.frames), "--log-level", "off"]
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
    selector = selectors.DefaultSelector()
    selector.register(process.stdout, selectors.EVENT_READ)
    started = time.monotonic()
    last_level_at = started
    highest = -1
    levels_started = 0
    memory = {}
    failure = None
    try:
        while True:
            if not selector.select(timeout=1.0):
                if time.monotonic() - last_level_at > args.stall_seconds:
                    failure = f"no level started for {args.stall_seconds:.0f} s after level {highest}"
                    break
                if process.poll() is not None:
                    failure = f"the game exited ({process.returncode}) after level {highest}"
                    break
                continue
            line = process.stdout.readline()
            if not line:
                failure = f"the game exited ({process.wait()}) after level {highest}"
                break
            match = LEVEL_START.match(line)
            if not match:
                continue
            level = int(match.group(1))
            levels_started += 1
            last_level_at = time.monotonic()
            if level > highest:
                highest = level
                if levels_started % 500 == 0:
                    print(f"soak: level {level} after {last_level_at - started:.0f} s, {resident_kib(process.pid)} KiB",
                          flush=True)
            if level in (args.early, args.levels) and level not in memory:
                memory[level] = resident_kib(process.pid)
                print(f"soak: memory at level {level}: {memory[level]} KiB", flush=True)
            if level >= args.levels:
                break
    finally:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(data, ignore_errors=True)

    elapsed = time.monotonic() - started
    print(f"soak: {levels_started} levels started, highest {highest}, {elapsed:.0f} s")
    if failure:
        print(f"soak: FAILED: {failure}")
        return 1
    early, late = memory.get(args.early), memory.get(args.levels)
    if early is None or late is None:
        print("soak: FAILED: the memory was not read at both levels")
        return 1
    growth = (late - early) / early
    print(f"soak: memory {early} KiB at level {args.early}, {late} KiB at level {args.levels} ({growth:+.1%})")
    if growth > 0.10:
        print("soak: FAILED: memory grew more than 10%")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
