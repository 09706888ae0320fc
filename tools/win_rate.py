#!/usr/bin/env python3
"""Runs zesto-run --autoplay with several seeds and sums up how the scripted player fared.

Usage: tools/win_rate.py [--runs N] [--frames N] [--played N] [--levels N] [--jobs N] [--binary PATH]
                         [--first-seed N] [--quiet]

Each run gets its own data folder, so every run starts at level 0; with --played a run ends once
it has played that many levels (won or lost), with --levels it is read only up to its first start
of that level. Prints one line per run, a total (levels played, won
and lost, and the share won), the share of the first ten levels won and of the levels from 20
on, the longest runs of losses of one level, the keys taken, key chests opened and challenge
levels won, and a table of stage attempts won by location and difficulty: a stage counts as
attempted when the ball was kicked on it, won when its goal took the ball.
"""

import argparse
import collections
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

ACCOUNT = re.compile(r"autoplay: levels played (\d+), won (\d+), lost (\d+)")
STAGES = re.compile(r"Generator: level (\d+) stages (.*)$")
START = re.compile(r"autoplay: level (\d+) \((\w+)\) with (\d+) stages")
SHOT = re.compile(r"autoplay: level (\d+) stage (\d+) shot")
STAGE_WON = re.compile(r"autoplay: level (\d+) stage (\d+) won")
LEVEL_LOST = re.compile(r"autoplay: level (\d+) lost")
LEVEL_WON = re.compile(r"autoplay: level (\d+) \((\w+)\) won")
PATH = re.compile(r"Stages/(\w+)/(\w+?)(?:_\d+)?\.prefab")
FIRST_LEVELS = 10
LATER_LEVELS = 20
KEY = re.compile(r"autoplay: level (\d+): key picked up")
CHEST = re.compile(r"autoplay: popup GameKey")
DIFFICULTIES = ["Easy", "Medium", "Hard", "Bonus", "Special", "Challenge"]


def kind_of(path):
    match = PATH.search(path)
    if not match:
        return ("?", "?")
    folder, name = match.groups()
    if folder == "Special":
        return ("Field", "Special")
    if folder == "Challenges":
        return ("Field", "Challenge")
    return (folder, name)


class Tally:
    def __init__(self):
        self.stages = collections.defaultdict(lambda: [0, 0])  # (location, difficulty) -> [tried, won]
        self.templates = collections.defaultdict(lambda: [0, 0])  # stage path -> [tried, won]
        self.first = [0, 0]  # first ten levels: [played, won]
        self.later = [0, 0]  # levels from 20 on: [played, won]
        self.streaks = []  # (losses in a row, seed, level)
        self.keys = 0
        self.chests = 0
        self.challenges = [0, 0]  # [played, won]

    def read(self, lines, seed=0, cap=None):
        paths, level, tried = [], None, set()
        losses = collections.Counter()  # (level, kind) -> losses since its last win
        kind = "game"
        for line in lines:
            m = START.search(line)
            if m and cap is not None and int(m.group(1)) >= cap:
                break
            if m:
                kind = m.group(2)
            if KEY.search(line):
                self.keys += 1
            if CHEST.search(line):
                self.chests += 1
            # A level counts as played when it ends, won or lost: a level built and then left
            # for the challenge the menu offers was not played.
            m = LEVEL_LOST.search(line)
            if m:
                losses[(int(m.group(1)), kind)] += 1
                if int(m.group(1)) < FIRST_LEVELS:
                    self.first[0] += 1
                if int(m.group(1)) >= LATER_LEVELS:
                    self.later[0] += 1
            m = LEVEL_WON.search(line)
            if m:
                number, won_kind = int(m.group(1)), m.group(2)
                self.streaks.append((losses.pop((number, won_kind), 0), seed, number, won_kind))
                if number < FIRST_LEVELS:
                    self.first[0] += 1
                    self.first[1] += 1
                if number >= LATER_LEVELS:
                    self.later[0] += 1
                    self.later[1] += 1
                if won_kind == "challenge":
                    self.challenges[1] += 1
            m = STAGES.search(line)
            if m:
                paths = m.group(2).split()
                continue
            m = START.search(line)
            if m:
                level, tried = int(m.group(1)), set()
                if m.group(2) == "challenge":
                    self.challenges[0] += 1
                continue
            m = SHOT.search(line)
            if m and int(m.group(1)) == level:
                index = int(m.group(2))
                if index not in tried and index < len(paths):
                    tried.add(index)
                    self.stages[kind_of(paths[index])][0] += 1
                    self.templates[paths[index]][0] += 1
                continue
            m = STAGE_WON.search(line)
            if m and int(m.group(1)) == level:
                index = int(m.group(2))
                if index < len(paths):
                    if index not in tried:  # won without a shot line (a ball already under way)
                        tried.add(index)
                        self.stages[kind_of(paths[index])][0] += 1
                        self.templates[paths[index]][0] += 1
                    self.stages[kind_of(paths[index])][1] += 1
                    self.templates[paths[index]][1] += 1
                continue
        for (number, lost_kind), count in losses.items():
            self.streaks.append((count, seed, number, lost_kind + ", never won"))

    def share(self, pair):
        played, won = pair
        return "played %d, won %d (%.0f%% won)" % (played, won, 100.0 * won / played if played else 0.0)

    def table(self):
        locations = sorted({loc for loc, _ in self.stages})
        kinds = [d for d in DIFFICULTIES if any(d == k for _, k in self.stages)]
        out = ["%-8s" % "" + "".join("%14s" % k for k in kinds) + "%14s" % "all"]
        for loc in locations + ["all"]:
            row = "%-8s" % loc
            for k in kinds + ["all"]:
                tried = won = 0
                for (l, d), (t, w) in self.stages.items():
                    if (loc == "all" or l == loc) and (k == "all" or d == k):
                        tried, won = tried + t, won + w
                row += "%14s" % ("%d/%d %3.0f%%" % (won, tried, 100.0 * won / tried) if tried else "-")
            out.append(row)
        return "\n".join(out)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--frames", type=int, default=60 * 120)
    parser.add_argument("--binary", default=os.path.join(root, "build", "bin", "zesto-run"))
    parser.add_argument("--played", type=int, default=None, help="end each run once it has played this many levels")
    parser.add_argument("--levels", type=int, default=None, help="read each run up to its first start of this level")
    parser.add_argument("--jobs", type=int, default=1, help="runs at once")
    parser.add_argument("--quiet", action="store_true", help="no line per run")
    parser.add_argument("--by-stage", action="store_true", help="also the share won of each stage template")
    args = parser.parse_args()
    if not os.path.isfile(args.binary):
        print("no %s: build it first (make build)" % args.binary, file=sys.stderr)
        return 2

    def run(seed):
        with tempfile.TemporaryDirectory(prefix="zesto-win-rate-") as data:
            played = ["--levels", str(args.played)] if args.played else []
            return seed, subprocess.run([args.binary, "--headless", "--autoplay", "--seed", str(seed), "--frames", str(args.frames),
                                         "--data-dir", data, "--log-level", "info"] + played,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    played = won = lost = 0
    tally = Tally()
    seeds = range(args.first_seed, args.first_seed + args.runs)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = list(pool.map(run, seeds))
    for seed, result in results:
        if result.returncode != 0 or not ACCOUNT.search(result.stdout):
            print("seed %d: the run failed (exit %d)" % (seed, result.returncode), file=sys.stderr)
            return 1
        lines = result.stdout.splitlines()
        tally.read(lines, seed, args.levels)
        p = w = l = 0
        for line in lines:
            m = START.search(line)
            if m and args.levels is not None and int(m.group(1)) >= args.levels:
                break
            p += 1 if m else 0
            w += 1 if LEVEL_WON.search(line) else 0
            l += 1 if LEVEL_LOST.search(line) else 0
        played, won, lost = played + p, won + w, lost + l
        if not args.quiet:
            print("seed %d: played %d, won %d, lost %d" % (seed, p, w, l))
    share = 100.0 * won / played if played else 0.0
    print("total: played %d, won %d, lost %d (%.0f%% won)" % (played, won, lost, share))
    print("first %d levels: %s" % (FIRST_LEVELS, tally.share(tally.first)))
    print("levels from %d on: %s" % (LATER_LEVELS, tally.share(tally.later)))
    worst = sorted(tally.streaks, reverse=True)[:5]
    print("longest runs of losses before a win: " + ", ".join("%d (seed %d, level %d %s)" % w for w in worst))
    print("keys taken %d, key chests opened %d, challenge levels %s" % (tally.keys, tally.chests, tally.share(tally.challenges)))
    print("stages won by location and difficulty (won/attempted):")
    print(tally.table())
    if args.by_stage:
        for path, (t, w) in sorted(tally.templates.items()):
            print("%-60s %4d/%-4d %3.0f%%" % (path, w, t, 100.0 * w / t))
    return 0


if __name__ == "__main__":
    sys.exit(main())
