#!/usr/bin/env python3
"""Soak run: many matches in one process through scene reloads, played by the autopilot.

Fails on a non-zero exit (a sanitizer's leak report included), a missing or malformed
statistics line, an "error:" line on standard error, or growth from match to match in
scene objects, pooled copies or live heap. Skin models vary with the skins the bots draw,
and a map with no room left for a scattered minion holds one unit fewer: the counts allow
for both.

    soak.py THRONGS [--matches N] [--match-seconds S] [--seed N]
"""
import argparse
import json
import subprocess
import sys
import tempfile

# The heap may wander a little between matches (a crowd's lists grow to different sizes);
# a leak grows it match after match.
HEAP_SLACK_BYTES = 4 << 20
HEAP_SLACK_RATIO = 0.05


def fail(message):
    print("soak: " + message, file=sys.stderr)
    sys.exit(1)


def check_counts(records):
    # Units not built for want of room come back in the pool figure.
    pool = [record["pool"] + record["unplaced"] for record in records]
    if len(set(pool)) != 1:
        fail(f"pool at the start of each match differ: {pool} (unplaced units allowed for)")
    # Skin models come with the skins the bots draw, which change from match to match. Matches
    # that left the same number of units out must hold the same objects, and one that left
    # more out fewer objects.
    objects = {}
    for record in records:
        objects.setdefault(record["unplaced"], set()).add(record["objects"] - record["skin_models"])
    for unplaced, values in objects.items():
        if len(values) != 1:
            fail(f"objects at the start of the matches with {unplaced} units unplaced differ: {sorted(values)}")
    by_unplaced = [objects[unplaced].pop() for unplaced in sorted(objects)]
    if by_unplaced != sorted(by_unplaced, reverse=True) or len(set(by_unplaced)) != len(by_unplaced):
        fail(f"objects do not fall as more units are left unplaced: {sorted(objects)} -> {by_unplaced}")


def check_heap(records):
    # The first match warms the caches up; judge the later ones against the second.
    if len(records) < 3:
        return
    base = records[1]["heap_bytes"]
    limit = base * (1 + HEAP_SLACK_RATIO) + HEAP_SLACK_BYTES
    for record in records[2:]:
        if record["heap_bytes"] > limit:
            fail(f"live heap grew from {base} bytes at match 2 to {record['heap_bytes']} at match "
                 f"{record['match']}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("throngs")
    parser.add_argument("--matches", type=int, default=20)
    parser.add_argument("--match-seconds", type=int)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as data:
        command = [args.throngs, "--headless", "--autoplay", "--matches", str(args.matches), "--seed",
                   str(args.seed), "--data-dir", data, "--stats", "json"]
        if args.match_seconds:
            command += ["--match-seconds", str(args.match_seconds)]
        run = subprocess.run(command, capture_output=True, text=True)

    sys.stderr.write(run.stderr)
    if run.returncode != 0:
        fail(f"exit status {run.returncode}")
    errors = [line for line in run.stderr.splitlines() if "error:" in line]
    if errors:
        fail(f"{len(errors)} error lines, the first: {errors[0]}")

    lines = run.stdout.splitlines()
    if len(lines) != args.matches:
        fail(f"{len(lines)} statistics lines for {args.matches} matches")
    records = [json.loads(line) for line in lines]
    for number, record in enumerate(records, 1):
        if record["match"] != number:
            fail(f"line {number} is of match {record['match']}")
        if not record["standings"] or record["units"] <= 0 or record["frames"] <= 0:
            fail(f"match {number} played nothing: {lines[number - 1]}")

    check_counts(records)
    check_heap(records)

    for record in records:
        print(f"match {record['match']:2}: place {record['place']:2}, {record['frames']} frames, "
              f"{record['objects']} objects, {record['pool']} pooled, heap {record['heap_bytes'] >> 10} KiB, "
              f"frame median {record['frame_ms']['median']} ms, reload {record['reload_ms']} ms")


if __name__ == "__main__":
    main()
