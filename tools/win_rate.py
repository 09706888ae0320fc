#!/usr/bin/env python3
"""Runs zesto-run --autoplay with several seeds and sums up how the scripted player fared.

Usage: tools/win_rate.py [--runs N] [--frames N] [--binary PATH]

Each run gets its own data folder, so every run starts at level 0. Prints one line per run and
a total: levels played, won and lost, and the share of levels won.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

ACCOUNT = re.compile(r"autoplay: levels played (\d+), won (\d+), lost (\d+)")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--frames", type=int, default=60 * 120)
    parser.add_argument("--binary", default=os.path.join(root, "build", "bin", "zesto-run"))
    args = parser.parse_args()
    if not os.path.isfile(args.binary):
        print("no %s: build it first (make build)" % args.binary, file=sys.stderr)
        return 2

    played = won = lost = 0
    for seed in range(1, args.runs + 1):
        with tempfile.TemporaryDirectory(prefix="zesto-win-rate-") as data:
            result = subprocess.run([args.binary, "--autoplay", "--seed", str(seed), "--frames", str(args.frames),
                                     "--data-dir", data, "--log-level", "off"],
                                    capture_output=True, text=True)
        match = ACCOUNT.search(result.stdout)
        if result.returncode != 0 or not match:
            print("seed %d: the run failed (exit %d)" % (seed, result.returncode), file=sys.stderr)
            return 1
        p, w, l = (int(g) for g in match.groups())
        played, won, lost = played + p, won + w, lost + l
        print("seed %d: played %d, won %d, lost %d" % (seed, p, w, l))
    share = 100.0 * won / played if played else 0.0
    print("total: played %d, won %d, lost %d (%.0f%% won)" % (played, won, lost, share))
    return 0


if __name__ == "__main__":
    sys.exit(main())
