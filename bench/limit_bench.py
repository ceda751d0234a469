#!/usr/bin/env python3
"""zunabi-cli against its limit: bench/yardstick.c, a small C program that does
each job the obvious way, on GMP's own calls (mpz_set_str, mpz_get_str,
mpz_gcd, mpz_divexact, mpz_tdiv_qr, mpz_powm) or, where the numbers fit, in
64-bit words with one multiply and one divide a digit. Whole process against
whole process, in one run, the tool's runs and the yardstick's alternating:
  1. --to 10 1/10000019 (period 10,000,018), against an mpz remainder loop
     and against the machine-word loop;
  2. --to 10 1/1000171 (period 1,000,170), machine words; --max-digits is
     set to that period, which the default cap of 1,000,000 would stop;
  3. --to 16 --digits 1000 of P/Q, two random decimal numbers of 10^6 and of
     10^7 digits, Q > P and Q odd, so that the expansion goes on: the
     quotient of P × 16^1000 by Q (P/Q not reduced);
  4. --explain=all --json 1/65447: the same JSON line, every row of the long
     division written by the yardstick too;
  5. --explain of 0.'00…01 (q' = 10^2000 - 1) and of 0.' and 10,000 random
     digits: here the pair is the tool with --explain against the tool
     without it, the working's added time, with a timeout;
  6. the digit-limit error of 1/q, --max-digits 100000000, q a 66-bit and a
     128-bit prime: the yardstick writes the error line only once it has
     proven the order of 10 mod q past the cap (q - 1 factored by trial
     division, its cofactor a probable prime, then the order test), so every
     comparison checks that the period passes the cap;
  7. a whole part of 10^5 and of 10^6 random digits to radices 7, 16 and 36;
  8. --ratio of P/Q of 10^5 and 10^6 digits with a common factor of a
     quarter of their digits (mpz_gcd, mpz_divexact);
  9. the million-line filter --to 16 on the mix of bench/cli_bench.py;
 10. --to 2 1/999999999 (period 667,332, the order of 2), machine words;
 11. --to 2 5 against the yardstick writing 101: the cost of starting.
Before any time is taken the outputs of each pair are compared, byte for
byte, except: the filter's by their hashes (SHA-256); and in 5, the first
line the tool writes with --explain (the result) against the line it writes
without, the part both write.

Prints a table: the case, the tool's seconds, the yardstick's and their ratio
(tool / yardstick), medians of RUNS runs (5 unless given) where a run takes
under a second, of at most 3 otherwise. A case past its timeout says
"timeout" and gives the ratio it passes.

Usage: limit_bench.py ZUNABI_CLI YARDSTICK [RUNS]
"""
import decimal
import hashlib
import math
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field

from cli_bench import COUNT, mixed_numbers
from cli_modes import ANY_SIZE

# Safe primes (q = 2r + 1, r a prime), from a seeded random search: the order
# of 10 is (q - 1)/2 for the first and q - 1 for the second, both far past the
# cap of 10^8; the yardstick proves it again on every run.
PRIME_66_BITS = 48741861471323539439
PRIME_128_BITS = 252560070171322941619643842384404366659
CAP = 100_000_000

LONG_TIMEOUT = 60.0  # seconds


@dataclass
class Case:
    name: str
    tool: list
    limits: list  # (name, command): each timed against the tool
    stdin: str = None
    compare: str = "bytes"  # or "hash", or "result line"
    timeout: float = None
    long: bool = False
    times: dict = field(default_factory=dict)


def run(command, stdin, env, timeout, capture):
    """Seconds and the finished process, or None past the timeout."""
    with open(stdin or os.devnull, "rb") as f:
        out = subprocess.PIPE if capture else subprocess.DEVNULL
        start = time.perf_counter()
        try:
            done = subprocess.run(command, stdin=f, stdout=out, stderr=out, env=env, timeout=timeout)
        except subprocess.TimeoutExpired:
            return None, None
        return time.perf_counter() - start, done


def checked(done, command, tool):
    """zunabi-cli says 1 when a number ended in an error; the yardstick only 0."""
    if done.returncode not in ((0, 1) if tool else (0,)):
        sys.exit(f"{command[0]} {command[1]} exited with {done.returncode}: {done.stderr.decode(errors='replace')}")
    return done.stdout


def same(case, tool_out, limit_out):
    if case.compare == "hash":
        return hashlib.sha256(tool_out).digest() == hashlib.sha256(limit_out).digest()
    if case.compare == "result line":
        return tool_out.split(b"\n", 1)[0] + b"\n" == limit_out
    return tool_out == limit_out


def measure(case, runs, env):
    """Compares the outputs, then times the pair alternately: math.inf for a
    run past the timeout. The check run tells a long case from a short one."""
    seconds, done = run(case.tool, case.stdin, env, case.timeout, True)
    if done is None:
        case.times["tool"] = [math.inf]
    else:
        tool_out = checked(done, case.tool, True)
    slowest = seconds or math.inf
    for name, command in case.limits:
        limit_seconds, limit_done = run(command, case.stdin, env, case.timeout, True)
        if limit_done is None:
            sys.exit(f"{case.name}, {name}: past the timeout")
        limit_out = checked(limit_done, command, command[0] == case.tool[0])
        if done is not None and not same(case, tool_out, limit_out):
            sys.exit(f"{case.name}, {name}: the outputs differ ({len(tool_out):,} and {len(limit_out):,} bytes)")
        slowest = max(slowest, limit_seconds)
    count = runs if slowest < 1 else min(runs, 3)
    names = ["tool"] * (done is not None) + [name for name, _ in case.limits]
    commands = dict([("tool", case.tool)] + case.limits)
    for name in names:
        case.times[name] = []
    for k in range(count):
        # Who goes first changes every round.
        for name in names if k % 2 == 0 else reversed(names):
            seconds, _ = run(commands[name], case.stdin, env, case.timeout, False)
            case.times[name].append(math.inf if seconds is None else seconds)
    return count


def row(case, name, count):
    tool = statistics.median(case.times["tool"])
    limit = statistics.median(case.times[name])
    label = case.name + ("" if len(case.limits) == 1 else f", {name}") + (" [long]" if case.long else "")
    if math.isinf(tool):
        tool_text, ratio = f"timeout ({case.timeout:.0f} s)", f"> {case.timeout / limit:.0f}"
    else:
        tool_text, ratio = f"{tool:.4f}", f"{tool / limit:.2f}"
    return f"{label:<60} {tool_text:>16} {limit:>12.4f} {ratio:>9} {count:>5}"


def digits(rng, count, first="123456789"):
    return rng.choice(first) + "".join(rng.choices("0123456789", k=count - 1))


def write(path, text):
    with open(path, "w") as f:
        f.write(text + "\n")
    return path


def exact_product(a, b):
    """Decimal (libmpdec) multiplies and prints numbers of a million digits in
    linear time where int's str is quadratic."""
    context = decimal.Context(prec=decimal.MAX_PREC, Emax=decimal.MAX_EMAX, Emin=decimal.MIN_EMIN)
    return str(context.multiply(decimal.Decimal(a), decimal.Decimal(b)))


def cases(cli, yardstick, work):
    rng = random.Random(20261218)

    def tool(*args):
        return [cli, *ANY_SIZE, *args]

    def limit(*args):
        return [yardstick, *args]

    out = [
        Case("--to 10 1/10000019 (period 10,000,018)", tool("--to", "10", "--max-digits", "10000100", "1/10000019"),
             [("mpz loop", limit("fraction-mpz", "10", "1/10000019")),
              ("machine words", limit("fraction-word", "10", "1/10000019"))]),
        Case("--to 10 1/1000171 (period 1,000,170), machine words",
             tool("--to", "10", "--max-digits", "1000170", "1/1000171"),
             [("machine words", limit("fraction-word", "10", "1/1000171"))]),
    ]
    for exponent in (6, 7):
        count = 10**exponent
        p = digits(rng, count, "1234")
        q = digits(rng, count - 1, "56789") + rng.choice("13579")
        out.append(Case(f"--to 16 --digits 1000 P/Q of 10^{exponent} digits", tool("--to", "16", "--digits", "1000"),
                        [("quotient", limit("digits", "16", "1000"))], write(os.path.join(work, f"pq{exponent}"),
                                                                             f"{p}/{q}"),
                        timeout=LONG_TIMEOUT, long=exponent == 7))
    out.append(Case("--explain=all --json 1/65447 (65,446 rows)", tool("--to", "10", "--explain=all", "--json", "1/65447"),
                    [("the same JSON", limit("working-json", "10", "1/65447"))]))
    for label, number in (("0.'0…01 (q' of 2,000 digits)", "0.'" + "0" * 1999 + "1"),
                          ("0.' and 10,000 random digits", "0.'" + "".join(rng.choices("0123456789", k=10_000)))):
        out.append(Case(f"--explain {label}: with / without", tool("--to", "10", "--explain", number),
                        [("without --explain", tool("--to", "10", number))], compare="result line",
                        timeout=LONG_TIMEOUT))
    for bits, q in ((66, PRIME_66_BITS), (128, PRIME_128_BITS)):
        out.append(Case(f"digit-limit error, 1/q, q a {bits}-bit prime", tool("--to", "10", "--max-digits", str(CAP), f"1/{q}"),
                        [("order proven", limit("cap-error", "10", str(CAP), f"1/{q}"))], timeout=LONG_TIMEOUT))
    for exponent in (5, 6):
        path = write(os.path.join(work, f"whole{exponent}"), digits(rng, 10**exponent))
        for radix in ("7", "16", "36"):
            out.append(Case(f"whole part of 10^{exponent} digits to radix {radix}", tool("--to", radix),
                            [("mpz_get_str", limit("whole", radix))], path))
    for exponent in (5, 6):
        count = 10**exponent
        shared = count // 4
        common = digits(rng, shared)
        p, q = (exact_product(digits(rng, count - shared), common) for _ in range(2))
        out.append(Case(f"--ratio of P/Q of 10^{exponent} digits", tool("--ratio", "--from", "10", "--to", "10"),
                        [("mpz_gcd", limit("ratio", "10"))], write(os.path.join(work, f"ratio{exponent}"), f"{p}/{q}")))
    mix = os.path.join(work, "mix")
    with open(mix, "w") as f:
        f.write(mixed_numbers(COUNT))
    out.append(Case(f"--to 16 filter, the mix of cli_bench.py ({COUNT:,} lines)", tool("--to", "16"),
                    [("filter", limit("filter", "16"))], mix, compare="hash"))
    out.append(Case("--to 2 1/999999999 (period 667,332), machine words", tool("--to", "2", "1/999999999"),
                    [("machine words", limit("fraction-word", "2", "1/999999999"))]))
    out.append(Case("--to 2 5 (the start of a process)", tool("--to", "2", "5"), [("101", limit("whole", "2", "5"))]))
    return out


def main():
    cli, yardstick = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    # English messages and UTF-8 for both; no Python is timed.
    env = {k: v for k, v in os.environ.items() if k != "PYTHONUNBUFFERED"}
    env["LC_ALL"] = "C.UTF-8"
    with tempfile.TemporaryDirectory() as work:
        todo = cases(cli, yardstick, work)
        print(f"zunabi-cli against the yardstick, whole processes, runs alternating, medians"
              f" ({runs} runs under a second, at most 3 over):", flush=True)
        print(f"{'case':<60} {'tool s':>16} {'yardstick s':>12} {'ratio':>9} {'runs':>5}", flush=True)
        for case in todo:
            count = measure(case, runs, env)
            for name, _ in case.limits:
                print(row(case, name, count), flush=True)


if __name__ == "__main__":
    main()
