#!/usr/bin/env python3
"""Gives the generated stages whose difficulty misses its band another seed, until it fits.

Measures every Easy, Medium and Hard stage with the stage sweep (a casual thumb plays each stage
as the scripted player meets it in a run of levels, through the real shot path; see StageSweep in
tests/gameplay/StageWinnabilityTest.cpp), each stage in a process of its own and several at once,
and for each stage whose share won or longest run of misses lies outside the band of its
difficulty in tools/stages.json ("bands"), tries the next seeds in "reseed", writes the stages
with tools/make_stages.py and measures again. A seed is kept only when the stage's content
searches (a goal, the key) still find their shot. The seed that came closest is kept when none
fits within the tries. Then prints the table of shares.

Usage: tools/tune_stages.py [--trials N] [--tries N] [--only PART,...] [--measure-only]
Needs a build (make build).
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TESTS = os.path.join(ROOT, "build", "bin", "test_gameplay")
DESCRIPTION = os.path.join(ROOT, "tools", "stages.json")
SWEEP = re.compile(r"^sweep Assets/Resources/Stages/(\w+)/(\w+)\.prefab (\d+) (\d+) (\d+)$", re.M)
UNWON = re.compile(r"Stages/(\w+/\w+)\.prefab")
JOBS = max(1, (os.cpu_count() or 2) - 1)


def sweep_part(trials, only):
    env = dict(os.environ, STAGE_SWEEP_TRIALS=str(trials))
    if only:
        env["STAGE_SWEEP_ONLY"] = ",".join(only)
    out = subprocess.run([TESTS, "--gtest_also_run_disabled_tests", "--gtest_filter=StageSweep.*"], env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True).stdout
    return {"%s/%s" % (loc, name): (int(won), int(tried), int(worst)) for loc, name, won, tried, worst in SWEEP.findall(out)}


def sweep(trials, only, jobs=JOBS):
    """Each generated stage is measured in a process of its own, several at once: the physics of
    one stage's shots would otherwise depend a little on the stages measured before it in the
    same process. The bonus and special-event stages are measured together in one more."""
    names = [n for n in stage_names() if not only or any(part in n for part in only)]
    chunks = [[n] for n in names]
    if not only:
        chunks.append(["Bonus", "Special"])
    out = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for part in pool.map(lambda chunk: sweep_part(trials, chunk), chunks):
            out.update(part)
    return out


def stage_names():
    """Every generated stage, as Location/Difficulty_NN."""
    with open(DESCRIPTION) as f:
        desc = json.load(f)
    return ["%s/%s_%02d" % (loc["name"], kind, i) for loc in desc["locations"] for kind, recipe in desc["recipes"].items()
            for i in range(1, recipe["count"] + 1)]


def searches_fail():
    """Stages on which the content searches (goal, key) find no shot."""
    out = subprocess.run([TESTS, "--gtest_filter=Locations/StageWinnabilityTest.*"], stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, text=True).stdout
    return {m for line in out.splitlines() if "no shot of the search" in line for m in UNWON.findall(line)}


def write_stages():
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "make_stages.py")], check=True, stdout=subprocess.DEVNULL)


def difficulty(stage):
    return stage.split("/")[1].split("_")[0]


def miss(share, band, worst=0):
    """How far a share lies outside its band [low, high] or [low, high, longest run of misses]."""
    low, high = band[0], band[1]
    off = 0.0 if low <= share <= high else min(abs(share - low), abs(share - high))
    if len(band) > 2 and worst > band[2]:
        off += worst - band[2]
    return off


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--trials", type=int, default=30)
    parser.add_argument("--tries", type=int, default=8)
    parser.add_argument("--only", default="")
    parser.add_argument("--measure-only", action="store_true")
    args = parser.parse_args()
    if not os.path.isfile(TESTS):
        print("no %s: build it first (make build)" % TESTS, file=sys.stderr)
        return 2
    with open(DESCRIPTION) as f:
        desc = json.load(f)
    bands = {k: v for k, v in desc["bands"].items() if k != "comment"}
    only = [part for part in args.only.split(",") if part]

    shares = sweep(args.trials, only)
    tunable = {s: v for s, v in shares.items() if difficulty(s) in bands}
    if not args.measure_only:
        best = {}  # stage -> (miss, seed)
        broken = searches_fail()
        pending = [s for s, (w, t, k) in tunable.items() if miss(100.0 * w / t, bands[difficulty(s)], k) > 0 or s in broken]
        for s in pending:
            off = 1000.0 if s in broken else miss(100.0 * tunable[s][0] / tunable[s][1], bands[difficulty(s)], tunable[s][2])
            best[s] = (off, desc["reseed"].get(s, 0))
        for attempt in range(args.tries):
            if not pending:
                break
            for s in pending:
                desc["reseed"][s] = desc["reseed"].get(s, 0) + 1
            save(desc)
            write_stages()
            measured = sweep(args.trials, pending)
            broken = searches_fail()
            still = []
            for s in pending:
                won, tried, worst = measured[s]
                off = miss(100.0 * won / tried, bands[difficulty(s)], worst)
                if s in broken:
                    off = 1000.0
                if off < best[s][0]:
                    best[s] = (off, desc["reseed"][s])
                if off > 0:
                    still.append(s)
                else:
                    tunable[s] = measured[s]
            print("try %d: %d of %d stages still off their band" % (attempt + 1, len(still), len(pending)))
            pending = still
        for s, (off, seed) in best.items():
            desc["reseed"][s] = seed
            if seed == 0:
                desc["reseed"].pop(s)
        desc["reseed"] = dict(sorted(desc["reseed"].items()))
        save(desc)
        write_stages()
        shares = sweep(args.trials, only)
    table = {}
    for s, (won, tried, worst) in sorted(shares.items()):
        loc, kind = s.split("/")[0], difficulty(s)
        cell = table.setdefault((loc, kind), [0, 0, 0])
        cell[0], cell[1], cell[2] = cell[0] + won, cell[1] + tried, max(cell[2], worst)
        band = bands.get(kind)
        flag = "" if not band or miss(100.0 * won / tried, band, worst) == 0 else "  off its band %s" % band
        print("%-22s %3.0f%% (worst run of misses %d)%s" % (s, 100.0 * won / tried, worst, flag))
    for (loc, kind), (won, tried, worst) in sorted(table.items()):
        print("%-8s %-8s %3.0f%%" % (loc, kind, 100.0 * won / tried))
    return 0


def save(desc):
    """stages.json keeps its hand layout: only the "reseed" line is rewritten."""
    with open(DESCRIPTION) as f:
        text = f.read()
    line = '  "reseed": %s,' % json.dumps(desc["reseed"], sort_keys=True)
    text = re.sub(r'^  "reseed": \{.*\},$', lambda _: line, text, count=1, flags=re.M)
    with open(DESCRIPTION, "w") as f:
        f.write(text)


if __name__ == "__main__":
    sys.exit(main())
