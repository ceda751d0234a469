#!/usr/bin/env python3
"""Fails when a document states a range of radices other than the build's.

A range "M to N" (or "M～N", "M–N") on a line that speaks of radices (radix,
radices, 進法, 基数, ｎ＝) that begins or ends where the build's does must be
the build's range, full-width digits read as digits: a range of other
things on such a line ("0 to 9", "46–51 ms") is left alone. The code and
the generated files take the range from the build; prose cannot, so it is
checked here.

Usage: check_radix_range.py MIN MAX FILE...
"""
import re
import sys

RANGE = re.compile(r"([0-9０-９]+)\s*(?:to|～|〜|–)\s*([0-9０-９]+)")
ABOUT_RADICES = re.compile(r"radi|進法|基数|ｎ＝")
FULL_WIDTH = str.maketrans("０１２３４５６７８９", "0123456789")


def main():
    low, high = sys.argv[1], sys.argv[2]
    wrong = []
    for path in sys.argv[3:]:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if not ABOUT_RADICES.search(line):
                    continue
                for match in RANGE.finditer(line):
                    stated = (match.group(1).translate(FULL_WIDTH), match.group(2).translate(FULL_WIDTH))
                    if (stated[0] == low or stated[1] == high) and stated != (low, high):
                        wrong.append(f"{path}:{number}: {match.group(0)} (the build's radices are {low} to {high})")
    for line in wrong:
        print(line)
    print(f"radix range: {'wrong in ' + str(len(wrong)) + ' places' if wrong else 'ok'}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
