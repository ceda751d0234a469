#!/usr/bin/env python3
"""zunabi-cli as a filter on a million mixed numbers, side by side with the
Python loop a script writer would use instead (it converts only the whole
parts), in one run. Prints the median times, their ratio, and the writes the
tool made per 4 KiB of output.

Usage: cli_bench.py ZUNABI_CLI [RUNS]
"""
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BASELINE = r"""
import sys
out = sys.stdout
for line in sys.stdin:
    out.write(format(int(line.split('.', 1)[0]), 'X') + '\n')
"""


def mixed_numbers(count, seed=20261216):
    """Whole parts up to 2**31 - 2, fractions empty, terminating or recurring."""
    rng = random.Random(seed)
    lines = []
    for _ in range(count):
        whole = str(rng.randrange(10 ** rng.randint(1, 9)) if rng.random() < 0.9 else rng.randrange(2**31 - 1))
        kind = rng.randrange(3)
        if kind == 0:
            fraction = ""
        elif kind == 1:
            fraction = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 4)))
        else:
            fraction = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 1)))
            fraction += "'" + "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 3)))
        lines.append(f"{whole}.{fraction}\n" if fraction else f"{whole}\n")
    return "".join(lines)


def timed(command, input_path, env):
    with open(input_path, "rb") as stdin:
        start = time.perf_counter()
        subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, env=env, check=True)
        return time.perf_counter() - start


def writes_per_4k(cli, input_path, work):
    """write(2) calls on standard output, against its size in 4 KiB blocks."""
    if not shutil.which("strace"):
        return None
    trace, out = os.path.join(work, "trace"), os.path.join(work, "out")
    with open(input_path, "rb") as stdin, open(out, "wb") as stdout:
        subprocess.run(["strace", "-qq", "-e", "trace=write", "-o", trace, cli, "--to", "16"],
                       stdin=stdin, stdout=stdout, check=True)
    with open(trace) as lines:
        writes = sum(1 for line in lines if line.startswith("write(1,"))
    return writes, os.path.getsize(out)


def main():
    cli = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    env = {k: v for k, v in os.environ.items() if k != "PYTHONUNBUFFERED"}
    with tempfile.TemporaryDirectory() as work:
        input_path = os.path.join(work, "numbers")
        with open(input_path, "w") as f:
            f.write(mixed_numbers(1_000_000))
        ours, python = [], []
        for _ in range(runs):
            ours.append(timed([cli, "--to", "16"], input_path, env))
            python.append(timed([sys.executable, "-c", BASELINE], input_path, env))
        t_ours, t_python = statistics.median(ours), statistics.median(python)
        print(f"zunabi-cli --to 16, 1,000,000 mixed numbers: {t_ours * 1000:.0f} ms (median of {runs})")
        print(f"python3 loop over the whole parts only:      {t_python * 1000:.0f} ms")
        print(f"ratio: {t_python / t_ours:.1f} x faster than the Python loop")
        counted = writes_per_4k(cli, input_path, work)
        if counted:
            writes, size = counted
            print(f"writes: {writes} for {size / 1024:.0f} KiB, {writes / (size / 4096):.3f} per 4 KiB")


if __name__ == "__main__":
    main()
