#!/usr/bin/env python3
"""zunabi-cli --float side by side with what a user would write instead.

1. --float binary64 as a filter over a million short decimals, against a
   Python loop that prints float.hex(float(s)) and the bits from struct.pack
   for each line (which does much less: no exact value, error, shortest
   decimal or neighbours). The bits and hex floats of both are compared
   before any time is taken. Goal: the tool at least 3 times as fast.
   Beside both, the limit: bench/yardstick.c's float64 job, the same lines
   as the tool's in C (strtod rounds, GMP writes the exact values), its
   bytes compared with the tool's first.
2. --float binary128 of one decimal of 100,000 digits, beside the tool's own
   start with nothing to do (--float binary128 0). Goal: at most 50 ms.

Usage: float_bench.py ZUNABI_CLI YARDSTICK [RUNS]
"""
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

PYTHON_LOOP = r"""
import struct, sys
write = sys.stdout.write
for line in sys.stdin:
    x = float(line)
    write(float.hex(x) + " " + struct.pack(">d", x).hex() + "\n")
"""


def short_decimals(count, seed=31):
    """Decimals of 1 to 8 significant digits, the point anywhere or nowhere."""
    rng = random.Random(seed)
    lines = []
    for _ in range(count):
        digits = str(rng.randint(1, 10 ** rng.randint(1, 8) - 1))
        point = rng.randint(0, len(digits))
        text = digits if point == len(digits) else digits[:point] + "." + digits[point:]
        lines.append(("0" + text if text.startswith(".") else text) + "\n")
    return "".join(lines)


def timed(command, runs, stdin_path=None, env=None, keep=False):
    """The median time of runs, and the output of the last when kept (else
    it goes to /dev/null, so that no reader's pace is timed)."""
    times, out = [], b""
    for _ in range(runs):
        with open(stdin_path or os.devnull, "rb") as stdin:
            start = time.perf_counter()
            done = subprocess.run(command, stdin=stdin, stdout=subprocess.PIPE if keep else subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, check=True, env=env)
            times.append(time.perf_counter() - start)
            out = done.stdout or b""
    return statistics.median(times), out


def main():
    cli, yardstick = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    env = {k: v for k, v in os.environ.items() if k != "PYTHONUNBUFFERED"}
    with tempfile.TemporaryDirectory() as scratch:
        numbers = os.path.join(scratch, "short.txt")
        with open(numbers, "w") as f:
            f.write(short_decimals(1_000_000))
        # The same work checked first: bits and hex floats agree line by line.
        sample = os.path.join(scratch, "sample.txt")
        with open(sample, "w") as f:
            f.write(short_decimals(20_000))
        _, ours = timed([cli, "--json", "--float", "binary64"], 1, sample, keep=True)
        _, theirs = timed([sys.executable, "-c", PYTHON_LOOP], 1, sample, env, keep=True)
        mine = [json.loads(line) for line in ours.decode().splitlines()]
        for report, line in zip(mine, theirs.decode().splitlines(), strict=True):
            hex_float, bits = line.split()
            # Python writes 0x1.0000000000000p+0 where C writes 0x1p+0.
            if int(report["bits"], 16) != int(bits, 16) or float.fromhex(report["hex_float"]) != float.fromhex(hex_float):
                sys.exit(f"{report['input']}: {report['bits']} {report['hex_float']} against {bits} {hex_float}")
        english = {k: v for k, v in env.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANG")}
        _, ours = timed([cli, "--float", "binary64"], 1, sample, english, keep=True)
        _, limit_lines = timed([yardstick, "float64", "10"], 1, sample, keep=True)
        if ours != limit_lines:
            sys.exit("the yardstick's lines differ from the tool's")
        plain, _ = timed([cli, "--float", "binary64"], runs, numbers, english)
        limit, _ = timed([yardstick, "float64", "10"], runs, numbers)
        python, _ = timed([sys.executable, "-c", PYTHON_LOOP], runs, numbers, env)
        as_json, _ = timed([cli, "--json", "--float", "binary64"], runs, numbers)
        for label, tool in (("plain lines", plain), ("--json", as_json)):
            print(f"--float binary64, a million short decimals, {label}: {tool:.2f} s; "
                  f"float.hex and struct.pack in a Python loop: {python:.2f} s; "
                  f"Python's time / ours {python / tool:.2f} (goal: at least 3)")
        print(f"  the limit, the same plain lines in C on GMP: {limit:.2f} s; ours / the limit's {plain / limit:.2f}; "
              f"Python's time / the limit's {python / limit:.2f}")
        long_decimal = "0." + "".join(random.Random(7).choice("0123456789") for _ in range(100_000))
        big = os.path.join(scratch, "long.txt")
        with open(big, "w") as f:
            f.write(long_decimal + "\n")
        tool, _ = timed([cli, "--float", "binary128"], max(runs, 5), big)
        start, _ = timed([cli, "--float", "binary128", "0"], max(runs, 5))
        print(f"--float binary128 of a decimal of 100,000 digits: {tool * 1000:.0f} ms "
              f"(the tool's start alone: {start * 1000:.0f} ms; goal: at most 50 ms)")


if __name__ == "__main__":
    main()
