#!/usr/bin/env python3
"""zunabi-cli --unbounded side by side with the Python a user would write for
the same text, whole process against whole process, in one run:
  - decimal 0.'000000001 to radix 2 (667,332 recurring digits), against a
    Fraction remainder loop;
  - a 200,000-digit decimal whole part to radix 16, against
    format(int(s), 'X').
Each pair's outputs are compared before any time is taken.

Usage: unbounded_bench.py ZUNABI_CLI [RUNS]
"""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

FRACTION_LOOP = r"""
import sys
from fractions import Fraction
DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
whole, fraction = sys.argv[1].split(".")
radix = int(sys.argv[2])
pre, rec = fraction.split("'")
value = Fraction(int(pre or "0"), 10 ** len(pre)) + Fraction(int(rec), (10 ** len(rec) - 1) * 10 ** len(pre))
p, q = value.numerator % value.denominator, value.denominator
seen, digits, r = {}, [], p
while r and r not in seen:
    seen[r] = len(digits)
    r *= radix
    digits.append(DIGITS[r // q])
    r %= q
text = "".join(digits)
if r:
    text = text[:seen[r]] + "'" + text[seen[r]:]
sys.stdout.write(f"{int(whole):X}.{text or '0'}\n")
"""

WHOLE_TO_HEX = r"""
import sys
sys.set_int_max_str_digits(0)
s = sys.stdin.readline().strip()
sys.stdout.write(format(int(s), 'X') + ".0\n")
"""


def output(command, stdin_path=None, env=None):
    with open(stdin_path or os.devnull, "rb") as stdin:
        return subprocess.run(command, stdin=stdin, stdout=subprocess.PIPE, env=env, check=True).stdout


def timed(command, stdin_path=None, env=None):
    with open(stdin_path or os.devnull, "rb") as stdin:
        start = time.perf_counter()
        subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, env=env, check=True)
        return time.perf_counter() - start


def side_by_side(title, ours, python, runs, stdin_path=None, env=None):
    a = output(ours, stdin_path, env)
    b = output(python, stdin_path, env)
    if a != b:
        sys.exit(f"{title}: the outputs differ ({len(a)} and {len(b)} bytes)")
    t_ours, t_python = [], []
    for _ in range(runs):
        t_ours.append(timed(ours, stdin_path, env))
        t_python.append(timed(python, stdin_path, env))
    mo, mp = statistics.median(t_ours), statistics.median(t_python)
    print(f"{title}: zunabi-cli {mo * 1000:.1f} ms, Python {mp * 1000:.1f} ms, {mp / mo:.0f} x faster "
          f"({len(a):,} bytes, median of {runs})")


def main():
    cli = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    env = {k: v for k, v in os.environ.items() if k != "PYTHONUNBUFFERED"}
    number = "0.'000000001"
    side_by_side("0.'000000001 to radix 2", [cli, "--unbounded", "--to", "2", number],
                 [sys.executable, "-c", FRACTION_LOOP, number, "2"], runs, env=env)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "whole")
        rng = random.Random(20261216)
        with open(path, "w") as f:
            f.write(str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(199_999)) + "\n")
        side_by_side("200,000-digit whole part to radix 16", [cli, "--unbounded", "--to", "16"],
                     [sys.executable, "-c", WHOLE_TO_HEX], runs, stdin_path=path, env=env)


if __name__ == "__main__":
    main()
