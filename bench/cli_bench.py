#!/usr/bin/env python3
"""zunabi-cli as a filter on a million numbers, in the mode for numbers of any
size and in the window's model, side by side with the Python loop a script
writer would use instead (it converts only the whole parts), in one run, on
two mixes: the benchmark's own, and one of short fractions (half of them
recurring) of which about 15 % end in the window's range error. Prints the
median times and their ratios for each, what one error line and one
converted line of the second mix cost in the window's model, and the writes
the tool made per 4 KiB of output.

Usage: cli_bench.py ZUNABI_CLI [RUNS]
"""
import math
import os
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from cli_modes import ANY_SIZE, WINDOW

BASELINE = r"""
import sys
out = sys.stdout
for line in sys.stdin:
    out.write(format(int(line.split('.', 1)[0]), 'X') + '\n')
"""

COUNT = 1_000_000


def random_whole(rng):
    return str(rng.randrange(10 ** rng.randint(1, 9)) if rng.random() < 0.9 else rng.randrange(2**31 - 1))


def random_digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def mixed_numbers(count, seed=20261216):
    """Whole parts up to 2**31 - 2, fractions empty, terminating or recurring."""
    rng = random.Random(seed)
    lines = []
    for _ in range(count):
        whole = random_whole(rng)
        kind = rng.randrange(3)
        if kind == 0:
            fraction = ""
        elif kind == 1:
            fraction = random_digits(rng, rng.randint(1, 4))
        else:
            fraction = random_digits(rng, rng.randint(0, 1)) + "'" + random_digits(rng, rng.randint(1, 3))
        lines.append(f"{whole}.{fraction}\n" if fraction else f"{whole}\n")
    return "".join(lines)


def reduced_denominator(plain, recurring):
    """The denominator the reader gives for the decimal fraction plain'recurring."""
    numerator, denominator = int(plain or "0"), 10 ** len(plain)
    if recurring:
        t = 10 ** len(recurring) - 1
        numerator, denominator = t * numerator + int(recurring), t * denominator
    return denominator // math.gcd(numerator, denominator)


def short_fractions(seed=20261217):
    """Endless (line, ends in the range error) pairs: up to four plain digits
    and, in half of them, one to four recurring digits."""
    rng = random.Random(seed)
    while True:
        plain = random_digits(rng, rng.randint(0, 4))
        recurring = random_digits(rng, rng.randint(1, 4)) if rng.random() < 0.5 else ""
        fraction = plain + ("'" + recurring if recurring else "")
        line = f"{random_whole(rng)}.{fraction}\n" if fraction else f"{random_whole(rng)}\n"
        yield line, reduced_denominator(plain, recurring) > 65536


def short_fraction_files(work):
    """The mix of a million, and a million of each kind of its lines."""
    paths = {name: os.path.join(work, name) for name in ("mix", "errors", "converted")}
    lines = {name: [] for name in paths}
    errors = 0
    for line, error in short_fractions():
        if len(lines["mix"]) < COUNT:
            lines["mix"].append(line)
            errors += error
        kind = lines["errors" if error else "converted"]
        if len(kind) < COUNT:
            kind.append(line)
        if all(len(v) == COUNT for v in lines.values()):
            break
    for name, path in paths.items():
        with open(path, "w") as f:
            f.write("".join(lines[name]))
    return paths, errors / COUNT


def timed(command, input_path, env):
    """Wall time and CPU time (user and system) of one whole process."""
    with open(input_path, "rb") as stdin:
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        # Standard error holds only the window's note on its limits, once.
        status = subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                env=env).returncode
        wall = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
    # zunabi-cli says 1 when a number ended in an error.
    if status not in (0, 1):
        sys.exit(f"{command[0]} exited with {status}")
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def writes_per_4k(cli, input_path, work):
    """write(2) calls on standard output, against its size in 4 KiB blocks."""
    if not shutil.which("strace"):
        return None
    trace, out = os.path.join(work, "trace"), os.path.join(work, "out")
    with open(input_path, "rb") as stdin, open(out, "wb") as stdout:
        subprocess.run(["strace", "-qq", "-e", "trace=write", "-o", trace, cli, *WINDOW, "--to", "16"],
                       stdin=stdin, stdout=stdout)
    with open(trace) as lines:
        writes = sum(1 for line in lines if line.startswith("write(1,"))
    return writes, os.path.getsize(out)


def main():
    cli = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    env = {k: v for k, v in os.environ.items() if k != "PYTHONUNBUFFERED"}
    ours = [cli, *WINDOW, "--to", "16"]
    any_size = [cli, *ANY_SIZE, "--to", "16"]
    python = [sys.executable, "-c", BASELINE]
    with tempfile.TemporaryDirectory() as work:
        own = os.path.join(work, "own")
        with open(own, "w") as f:
            f.write(mixed_numbers(COUNT))
        short, error_share = short_fraction_files(work)
        # Every command once a round, so that a busy spell of the machine
        # falls on all of them alike.
        commands = {"own": (ours, own), "own any": (any_size, own), "own python": (python, own),
                    "short": (ours, short["mix"]), "short any": (any_size, short["mix"]),
                    "short python": (python, short["mix"]), "errors": (ours, short["errors"]),
                    "converted": (ours, short["converted"])}
        times = {name: [] for name in commands}
        for _ in range(runs):
            for name, (command, path) in commands.items():
                times[name].append(timed(command, path, env))
        t = {name: statistics.median(wall for wall, _ in v) for name, v in times.items()}
        cpu = {name: statistics.median(used for _, used in v) for name, v in times.items()}

        def compared(mix):
            window, any_name, python_name = mix, mix + " any", mix + " python"
            return (f"any size {t[any_name] * 1000:.0f} ms, window's model {t[window] * 1000:.0f} ms:"
                    f" any size / window {t[any_name] / t[window]:.2f}"
                    f" (CPU time {cpu[any_name] * 1000:.0f} ms against {cpu[window] * 1000:.0f} ms:"
                    f" {cpu[any_name] / cpu[window]:.2f});\n"
                    f"    python3 loop over the whole parts only {t[python_name] * 1000:.0f} ms:"
                    f" any size {t[python_name] / t[any_name]:.2f} x faster,"
                    f" the window's model {t[python_name] / t[window]:.2f} x faster"
                    f" (CPU time {cpu[python_name] / cpu[any_name]:.2f} x and {cpu[python_name] / cpu[window]:.2f} x)")

        print(f"zunabi-cli --to 16 as a filter, medians of {runs} runs side by side:")
        print(f"  the benchmark's own mix of 1,000,000: {compared('own')}")
        print(f"  1,000,000 short fractions ({error_share:.1%} range errors in the window's model): "
              f"{compared('short')}")
        print(f"  a line of that mix in the window's model, whole process over 1,000,000 of a kind:"
              f" error {t['errors'] * 1000:.0f} ns, converted {t['converted'] * 1000:.0f} ns"
              f" (CPU time {cpu['errors'] * 1000:.0f} ns, {cpu['converted'] * 1000:.0f} ns)")
        counted = writes_per_4k(cli, own, work)
        if counted:
            writes, size = counted
            print(f"  writes: {writes} for {size / 1024:.0f} KiB of the own mix,"
                  f" {writes / (size / 4096):.3f} per 4 KiB")


if __name__ == "__main__":
    main()
