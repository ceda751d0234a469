#!/usr/bin/env python3
"""zunabi-cli in the mode for numbers of any size side by side with the Python
a user would write for the same text, whole process against whole process, in
one run:
  - recurring decimal fractions of 10^4, 10^5 and 10^6 digits to radix 2 (the
    cap error) and the 10^6-digit one to radix 10, against the tool reading
    those 10^6 digits as a whole part and writing them back (the time to read
    the line and write an answer of its size); the growth from 10^5 to 10^6;
  - a 10^6-digit and a 200,000-digit decimal whole part to radix 16, against
    format(int(s), 'X');
  - a 300,000-bit binary fraction to decimal, against str(int(s, 2) * 5**k);
  - decimal 0.'000000001 to radix 2 (667,332 recurring digits), against an
    integer remainder loop, and its first 10^6 digits (--digits) against
    the exact form;
  - a value P/Q of two 10^4-, 10^5- and 10^6-digit numbers written in
    lowest terms (--ratio), against Python's Fraction(p, q), with the growth;
  - a fraction whose period is known to pass the cap before any digit
    (the digit-limit error), against a conversion of a fraction as short that
    succeeds.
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

from cli_modes import ANY_SIZE

# The pre-period from the radix's primes, then remainders until the one after it
# comes back.
REMAINDER_LOOP = r"""
import sys
from math import gcd
DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
def in_radix(n, radix):
    text = ""
    while True:
        n, d = divmod(n, radix)
        text = DIGITS[d] + text
        if n == 0:
            return text
whole, fraction = sys.argv[1].split(".")
radix = int(sys.argv[2])
pre, rec = fraction.split("'")
p = int(pre or "0") * (10 ** len(rec) - 1) + int(rec)
q = 10 ** len(pre) * (10 ** len(rec) - 1)
g = gcd(p, q)
p, q = p // g % (q // g), q // g
rest = q
while (g := gcd(rest, radix)) > 1:
    rest //= g
m, power = 0, 1
while power % (q // rest):
    power *= radix
    m += 1
r, head, tail = p, [], []
for _ in range(m):
    r *= radix
    head.append(DIGITS[r // q])
    r %= q
if rest > 1:
    start = r
    while True:
        r *= radix
        tail.append(DIGITS[r // q])
        r %= q
        if r == start:
            break
text = "".join(head) + ("'" + "".join(tail) if tail else "")
sys.stdout.write(f"{in_radix(int(whole), radix)}.{text or '0'}\n")
"""

WHOLE_TO_HEX = r"""
import sys
sys.set_int_max_str_digits(0)
s = sys.stdin.readline().strip()
sys.stdout.write(format(int(s), 'X') + "\n")
"""

BINARY_FRACTION_TO_DECIMAL = r"""
import sys
sys.set_int_max_str_digits(0)
s = sys.stdin.readline().strip().split(".")[1]
k = len(s)
sys.stdout.write("0." + (str(int(s, 2) * 5**k).rjust(k, "0").rstrip("0") or "0") + "\n")
"""


FRACTION_IN_LOWEST_TERMS = r"""
import sys
from fractions import Fraction
sys.set_int_max_str_digits(0)
p, q = sys.stdin.readline().strip().split("/")
sys.stdout.write(str(Fraction(int(p), int(q))) + "\n")
"""


def output(command, stdin_path=None, env=None):
    with open(stdin_path or os.devnull, "rb") as stdin:
        return subprocess.run(command, stdin=stdin, stdout=subprocess.PIPE, env=env, check=True).stdout


def timed(command, stdin_path=None, env=None):
    """A number that stops on an error exits with status 1, and is timed too."""
    with open(stdin_path or os.devnull, "rb") as stdin:
        start = time.perf_counter()
        if subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, env=env).returncode not in (0, 1):
            sys.exit(f"{command} failed")
        return time.perf_counter() - start


def median_time(command, runs, stdin_path=None, env=None):
    return statistics.median(timed(command, stdin_path, env) for _ in range(runs))


def side_by_side(title, ours, python, runs, python_runs, stdin_path=None, env=None):
    """Ours is quick and noisy, Python slow and steady: each its own count of runs."""
    a = output(ours, stdin_path, env)
    b = output(python, stdin_path, env)
    if a != b:
        sys.exit(f"{title}: the outputs differ ({len(a)} and {len(b)} bytes)")
    t_ours, t_python = [], []
    for k in range(max(runs, python_runs)):
        if k < runs:
            t_ours.append(timed(ours, stdin_path, env))
        if k < python_runs:
            t_python.append(timed(python, stdin_path, env))
    mo, mp = statistics.median(t_ours), statistics.median(t_python)
    print(f"{title}: zunabi-cli {mo * 1000:.1f} ms (median of {runs}), Python {mp * 1000:.1f} ms "
          f"(median of {python_runs}), {mp / mo:.0f} x faster ({len(a):,} bytes)")


def write_line(path, text):
    with open(path, "w") as f:
        f.write(text + "\n")


def digits(rng, count, alphabet="0123456789"):
    return "".join(rng.choice(alphabet) for _ in range(count))


def recurring_fractions(cli, work, rng, runs, env):
    """The cap error at three sizes, and the largest written in full."""
    times = {}
    for exponent in (4, 5, 6):
        path = os.path.join(work, f"recurring{exponent}")
        write_line(path, "0.'" + digits(rng, 10**exponent))
        times[exponent] = median_time([cli, *ANY_SIZE, "--to", "2"], runs, path, env)
        print(f"recurring decimal fraction of 10^{exponent} digits to radix 2 (the cap error): "
              f"{times[exponent] * 1000:.1f} ms (median of {runs})")
    print(f"growth from 10^5 to 10^6 digits: {times[6] / times[5]:.1f} x")
    largest = os.path.join(work, "recurring6")
    to_ten = median_time([cli, *ANY_SIZE, "--to", "10"], runs, largest, env)
    print(f"the 10^6-digit one to radix 10 (its own digits back): {to_ten * 1000:.1f} ms")
    with open(largest) as f:
        as_whole = f.read().replace("0.'", "", 1)
    whole_path = os.path.join(work, "whole6")
    write_line(whole_path, as_whole.strip())
    io = median_time([cli, *ANY_SIZE, "--to", "10"], runs, whole_path, env)
    print(f"reading those 10^6 digits as a whole part and writing them back: {io * 1000:.1f} ms; "
          f"to radix 2 takes {times[6] / io:.1f} x that, to radix 10 {to_ten / io:.1f} x")


def main():
    cli = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    slow_runs = max(1, runs // 4)  # for Python where it takes seconds
    env = {k: v for k, v in os.environ.items() if k != "PYTHONUNBUFFERED"}
    rng = random.Random(20261216)
    with tempfile.TemporaryDirectory() as work:
        recurring_fractions(cli, work, rng, runs, env)
        for count, label, reps in ((10**6, "10^6", slow_runs), (200_000, "200,000", runs)):
            path = os.path.join(work, f"whole{count}")
            write_line(path, str(rng.randint(1, 9)) + digits(rng, count - 1))
            side_by_side(f"{label}-digit whole part to radix 16", [cli, *ANY_SIZE, "--to", "16"],
                         [sys.executable, "-c", WHOLE_TO_HEX], runs, reps, stdin_path=path, env=env)
        path = os.path.join(work, "binary")
        write_line(path, "0." + digits(rng, 300_000, "01"))
        side_by_side("300,000-bit binary fraction to decimal", [cli, *ANY_SIZE, "--from", "2"],
                     [sys.executable, "-c", BINARY_FRACTION_TO_DECIMAL], runs, slow_runs, stdin_path=path, env=env)
    number = "0.'000000001"
    side_by_side("0.'000000001 to radix 2", [cli, *ANY_SIZE, "--to", "2", number],
                 [sys.executable, "-c", REMAINDER_LOOP, number, "2"], runs, runs, env=env)
    first_digits(cli, number, runs, env)
    cap_stop(cli, runs, env)
    with tempfile.TemporaryDirectory() as work:
        ratios(cli, work, rng, runs, slow_runs, env)


def first_digits(cli, number, runs, env):
    """The cut form computes its digits at once; it must not be slower than the exact one."""
    exact = median_time([cli, *ANY_SIZE, "--to", "2", number], runs, env=env)
    cut = median_time([cli, *ANY_SIZE, "--to", "2", "--digits", "1000000", number], runs, env=env)
    print(f"{number} to radix 2, its first 10^6 digits: {cut * 1000:.1f} ms against {exact * 1000:.1f} ms for "
          f"the exact form (667,332 digits): {cut / exact:.2f} x")


def cap_stop(cli, runs, env):
    """The order of 36 modulo 5^4 * 37 * 333667 is 41,708,250: past the cap at once."""
    stop = [cli, *ANY_SIZE, "--to", "36", ".9010'478655992"]
    success = [cli, *ANY_SIZE, "--to", "36", ".9010'4786"]
    if b"--max-digits 1000000" not in subprocess.run(stop, stdout=subprocess.PIPE, env=env).stdout:
        sys.exit("the cap-stop example did not stop at the cap")
    t_stop, t_success = [], []
    for _ in range(runs):
        t_stop.append(timed(stop, env=env))
        t_success.append(timed(success, env=env))
    ms, mo = statistics.median(t_stop), statistics.median(t_success)
    print(f"--to 36 \".9010'478655992\" (the digit-limit error): {ms * 1000:.1f} ms against {mo * 1000:.1f} ms for "
          f"\".9010'4786\", which converts (medians of {runs}): {ms / mo:.2f} x")


def ratios(cli, work, rng, runs, slow_runs, env):
    """P/Q of two long numbers, read with one gcd: quasi-linear in their length."""
    sys.set_int_max_str_digits(0)
    times = {}
    for exponent in (4, 5, 6):
        path = os.path.join(work, f"ratio{exponent}")
        count = 10**exponent
        # A common factor of a few thousand digits, so that there is something to take out.
        shared = min(count // 4, 5000)
        common = int(str(rng.randint(1, 9)) + digits(rng, shared - 1))
        p, q = (int(str(rng.randint(1, 9)) + digits(rng, count - shared - 1)) for _ in range(2))
        write_line(path, f"{p * common}/{q * common}")
        reps = slow_runs if exponent == 6 else runs
        side_by_side(f"P/Q of two 10^{exponent}-digit numbers in lowest terms",
                     [cli, *ANY_SIZE, "--ratio", "--from", "10", "--to", "10"],
                     [sys.executable, "-c", FRACTION_IN_LOWEST_TERMS], runs, reps, stdin_path=path, env=env)
        times[exponent] = median_time([cli, *ANY_SIZE, "--ratio", "--from", "10", "--to", "10"], runs, path, env)
    print(f"growth of P/Q from 10^4 to 10^5 digits: {times[5] / times[4]:.1f} x, from 10^5 to 10^6: "
          f"{times[6] / times[5]:.1f} x")


if __name__ == "__main__":
    main()
