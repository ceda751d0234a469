#!/usr/bin/env python3
"""The documents' zunabi-cli examples, run as printed.

Each "$ " line of a code block that calls zunabi-cli is run by bash in an
empty environment (the built tool first on PATH, no locale set), and the
lines after it, up to the next command or the end of the block, must be
what it wrote: standard output and standard error interleaved in some order,
as a terminal shows them.
"""
import os
import subprocess
import sys


def examples(path):
    """(line number, command, expected lines) for each example in the file."""
    text = open(path, encoding="utf-8").read()
    if path.endswith(".scd"):
        text = text.replace("\\\\", "\\")  # scdoc's escape for a backslash
    found, current, in_block = [], None, False
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith("```"):
            in_block = not in_block
            current = None
            continue
        if not in_block:
            continue
        if line.startswith("$ "):
            current = None
            if "zunabi-cli" in line:
                current = (number, line[2:], [])
                found.append(current)
        elif current is not None:
            current[2].append(line)
    return found


def interleaves(expected, out, err):
    """Whether expected is out and err merged, each in its own order."""
    reachable = {(0, 0)}
    for line in expected:
        reachable = {(i + 1, j) for i, j in reachable if i < len(out) and out[i] == line} | \
                    {(i, j + 1) for i, j in reachable if j < len(err) and err[j] == line}
        if not reachable:
            return False
    return (len(out), len(err)) in reachable


def main():
    cli, documents = sys.argv[1], sys.argv[2:]
    env = {"PATH": os.path.dirname(os.path.abspath(cli)) + ":/usr/bin:/bin"}
    failures = 0
    count = 0
    for path in documents:
        for number, command, expected in examples(path):
            count += 1
            run = subprocess.run(["bash", "-c", command], env=env, capture_output=True, text=True)
            out, err = run.stdout.splitlines(), run.stderr.splitlines()
            if not interleaves(expected, out, err):
                failures += 1
                print(f"{path}:{number}: $ {command}\n  printed:  {expected}\n  stdout:   {out}\n  stderr:   {err}")
    if count == 0:
        print("no examples found")
        return 1
    print(f"{count} examples run, {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
