#!/usr/bin/env python3
"""zunabi-cli --explain=all --json for 1/65447 in radix 10 (the working with
every one of its 65,446 long-division rows, as data) side by side with the
Python a user would write to print the same rows' numbers: a remainder loop
that writes each row's remainder and digit. The rows are compared before any
time is taken.

Usage: working_bench.py ZUNABI_CLI [RUNS]
"""
import json
import os
import statistics
import subprocess
import sys
import time

ROWS_IN_PYTHON = r"""
import sys
q, radix, r = 65447, 10, 1
out = []
for row in range(1, q):
    t = r * radix
    out.append(f"{row} {r} {t // q}\n")
    r = t % q
sys.stdout.write("".join(out))
"""


def timed(command, runs, env=None):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        out = subprocess.run(command, capture_output=True, check=True, env=env).stdout
        times.append(time.perf_counter() - start)
    return statistics.median(times), out


def main():
    cli = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    # Python as a user runs it, its output buffered.
    env = {k: v for k, v in os.environ.items() if k != "PYTHONUNBUFFERED"}
    tool, tool_out = timed([cli, "--to", "10", "--json", "--explain=all", "1/65447"], runs)
    python, python_out = timed([sys.executable, "-c", ROWS_IN_PYTHON], runs, env)
    rows = json.loads(tool_out)["working"]["fraction"]["rows"]
    ours = "".join(f"{row['row']} {row['remainder']} {row['digit']}\n" for row in rows)
    if ours != python_out.decode():
        sys.exit("the rows differ from Python's")
    print(f"--explain=all --json, 1/65447 in radix 10: {tool * 1000:.0f} ms; "
          f"the rows in a Python loop: {python * 1000:.0f} ms; ratio {tool / python:.2f} (goal: at most 3)")


if __name__ == "__main__":
    main()
