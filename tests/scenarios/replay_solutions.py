#!/usr/bin/python3
"""Replays every level's reference solution and checks that it wins within the level's
three-star time. Usage: replay_solutions.py GORVIX_REPLAY LEVELS_DIR SOLUTIONS_DIR"""
import concurrent.futures
import json
import os
import subprocess
import sys


def check(replay, level_file, moves_file):
    with open(level_file, encoding="utf-8") as f:
        header = json.loads(f.readline())
    run = subprocess.run([replay, level_file, "--moves-file", moves_file, "--max-frames", "9000"],
                         capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        return f"gorvix-replay exited {run.returncode}: {run.stderr.strip()[:200]}"
    result = json.loads(run.stdout.strip().splitlines()[-1])
    if result["state"] != "success":
        return f"ends {result['state']} after {result['frames']} frames"
    if result["timeUsed"] > header["time3M"]:
        return f"takes {result['timeUsed']} s, more than time3M {header['time3M']}"
    return None


def main():
    replay, levels, solutions = sys.argv[1:4]
    names = sorted(n for n in os.listdir(levels) if n.startswith("level_") and n.endswith(".txt"))
    if not names:
        print("no level files in " + levels)
        return 1
    jobs = {}
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        for name in names:
            moves = os.path.join(solutions, name[:-4] + ".moves")
            if not os.path.exists(moves):
                failures.append(f"{name}: no reference solution")
                continue
            jobs[name] = pool.submit(check, replay, os.path.join(levels, name), moves)
        for name, job in sorted(jobs.items()):
            problem = job.result()
            if problem:
                failures.append(f"{name}: {problem}")
    for line in failures:
        print(line)
    print(f"{len(names) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
