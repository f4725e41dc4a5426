#!/usr/bin/env python3
"""Checks the shipped level files and their reference solutions.

Usage: check_levels.py GORVIX_REPLAY LEVEL_DIR SOLUTION_DIR

Every level file must load in the game exactly as the level set promises: its header, its size,
one dog, one exit, known characters only, and the wall, sand and exit looks of its chapter. Every
level needs a reference solution that the game's own move reader accepts (asked through
gorvix-replay --count-moves). Prints every fault and exits 1 if there is any.
"""
import json
import os
import subprocess
import sys

LEVEL_COUNT = 100
WIDE_LEVELS = {7, 8, 10, 11, 12, 13, 16, 17, 20, 62}
NARROW_LEVELS = {36, 90}
ROWS = 10
FIRST_HEADER = '{"time1M":55,"time2M":30,"timeMax":55,"time3M":12}'
HEADER_KEYS = {"timeMax", "time1M", "time2M", "time3M"}

# Every character the grid table knows, plus the blank of an empty cell.
PIECES = set("!SDK") | set("o c s i l d".split())
THEMED = {
    "blue": {"walls": set("#%"), "sand": set("."), "exit": "v"},
    "yellow": {"walls": set("$^"), "sand": set(","), "exit": "u"},
    "roots": {"walls": set("$^"), "sand": set("90"), "exit": "u"},
    "lava": {"walls": set("@&"), "sand": set("/"), "exit": "w"},
}
CRYSTALS = set("12345678QWRTYUIO")
ALL_WALLS = set("#$@%^&")
ALL_SAND = set(".,/90")
EXITS = set("vuw")
KNOWN = PIECES | CRYSTALS | ALL_WALLS | ALL_SAND | EXITS | {" "}

def level_name(n):
    return "level_%02d" % n


def theme_of(n):
    """The look of a level follows its chapter: blue caves, golden mines, deep roots, fire and lava."""
    chapter = (n - 1) // 20
    return ["blue", "yellow", "roots", "lava", "lava"][chapter]


def expected_width(n):
    if n in WIDE_LEVELS:
        return 17
    if n in NARROW_LEVELS:
        return 15
    return 16


def check_header(n, line, faults):
    if n == 1 and line != FIRST_HEADER:
        faults.append("header must be exactly %s" % FIRST_HEADER)
    try:
        header = json.loads(line)
    except ValueError as e:
        faults.append("header is not JSON: %s" % e)
        return
    if not isinstance(header, dict) or set(header) != HEADER_KEYS:
        faults.append("header must hold exactly the keys %s" % sorted(HEADER_KEYS))
        return
    if not all(type(v) is int and v >= 0 for v in header.values()):
        faults.append("header values must be whole numbers")
        return
    t_max, t1, t2, t3 = (header[k] for k in ("timeMax", "time1M", "time2M", "time3M"))
    if t1 != t_max:
        faults.append("time1M %d differs from timeMax %d" % (t1, t_max))
    if not 22 <= t_max - t2 <= 26:
        faults.append("time2M %d is not 22 to 26 below timeMax %d" % (t2, t_max))
    if t3 != t2 - 18:
        faults.append("time3M %d is not time2M - 18 = %d" % (t3, t2 - 18))
    if t_max % 5 != 0 or not 55 <= t_max <= 125:
        faults.append("timeMax %d is not a multiple of 5 from 55 to 125" % t_max)


def check_grid(n, rows, faults):
    if len(rows) != ROWS:
        faults.append("%d rows instead of %d" % (len(rows), ROWS))
    width = expected_width(n)
    for i, row in enumerate(rows):
        if len(row) != width:
            faults.append("row %d is %d wide instead of %d" % (i + 1, len(row), width))
    text = "".join(rows)
    unknown = sorted(set(text) - KNOWN)
    if unknown:
        faults.append("unknown characters %s" % "".join(unknown))
    dogs = text.count("!")
    if dogs != 1:
        faults.append("%d dogs instead of one" % dogs)
    exits = sum(text.count(c) for c in EXITS)
    if exits != 1:
        faults.append("%d exits instead of one" % exits)
    theme = THEMED[theme_of(n)]
    foreign = sorted(
        c
        for c in set(text)
        if (c in ALL_WALLS and c not in theme["walls"])
        or (c in ALL_SAND and c not in theme["sand"])
        or (c in EXITS and c != theme["exit"])
    )
    if foreign:
        faults.append("characters %s do not belong to the %s theme" % ("".join(foreign), theme_of(n)))


def check_level(path, n, faults):
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("ascii")
    except UnicodeDecodeError:
        faults.append("not plain ASCII")
        return
    if "\r" in text:
        faults.append("has CR characters; lines must end with LF alone")
        text = text.replace("\r", "")
    if not text.endswith("\n"):
        faults.append("the last row does not end with LF")
    lines = text.split("\n")[:-1]
    if not lines:
        faults.append("empty file")
        return
    check_header(n, lines[0], faults)
    check_grid(n, lines[1:], faults)


def check_solution(replay, path, faults):
    if not os.path.isfile(path):
        faults.append("no reference solution %s" % os.path.basename(path))
        return
    with open(path, "rb") as f:
        text = f.read().decode("ascii", errors="replace")
    if not text.endswith("\n") or text.count("\n") != 1:
        faults.append("the solution must be one line ending with LF")
    run = subprocess.run([replay, "--count-moves", path], capture_output=True, text=True,
                         timeout=60)
    if run.returncode != 0:
        faults.append("the solution is refused: %s" % run.stderr.strip())
        return
    if json.loads(run.stdout)["cells"] == 0:
        faults.append("the solution never moves the dog")


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[2])
        return 2
    replay, level_dir, solution_dir = argv[1], argv[2], argv[3]
    expected = {level_name(n) + ".txt" for n in range(1, LEVEL_COUNT + 1)}
    present = {f for f in os.listdir(level_dir) if f.endswith(".txt")}
    failed = False
    for extra in sorted(present - expected):
        print("%s: not a level of the set" % extra)
        failed = True
    for n in range(1, LEVEL_COUNT + 1):
        name = level_name(n)
        faults = []
        path = os.path.join(level_dir, name + ".txt")
        if not os.path.isfile(path):
            faults.append("missing")
        else:
            check_level(path, n, faults)
        check_solution(replay, os.path.join(solution_dir, name + ".moves"), faults)
        for fault in faults:
            print("%s: %s" % (name, fault))
        failed = failed or bool(faults)
    if not failed:
        print("%d levels and solutions checked" % LEVEL_COUNT)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
