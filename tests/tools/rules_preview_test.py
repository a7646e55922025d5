#!/usr/bin/python3
"""tools/rules-preview gives the program's forms and patterns.

Usage: rules_preview_test.py FLEXIN-CLI ROOT

The preview compiles data/rules.txt afresh and must give, verb for verb,
what flexin-cli gives on the shipped data file; and on a small rule table
it must choose the patterns the program's matcher chooses, where a second
matcher once went wrong (a class that matches nothing, a class in a whole
word).
"""

import os
import subprocess
import sys
import tempfile


def run(cmd, text):
    done = subprocess.run(cmd, input=text.encode("utf-8"), stdout=subprocess.PIPE, check=True)
    return done.stdout.decode("utf-8").splitlines()


def block(patterns):
    # Header (flag a), patterns, nine affix lines of 3 or 6 items.
    sizes = [3, 6, 6, 6, 6, 6, 6, 3, 6]
    lines = ["a", patterns] + [",".join(["x"] * n) for n in sizes]
    return "".join(l + "\r\n" for l in lines)


def main(argv):
    cli, root = argv[1], argv[2]
    preview = [sys.executable, os.path.join(root, "tools", "rules-preview"), "--cli", cli]
    failures = []

    # The shipped rules, compiled afresh, against the shipped data file.
    with open(os.path.join(root, "data", "flexin.dat"), "rb") as f:
        verbs = f.read().split(b"0\r\n", 1)[1].decode("cp1252")
    words = "\n".join(line.split(" ", 1)[1].split("=", 1)[0] for line in verbs.splitlines() if line)
    mine = run(preview + ["--rules", os.path.join(root, "data", "rules.txt"), "--pattern"], words)
    ours = run([cli, "--data", os.path.join(root, "data"), "forms", "--pattern"], words)
    if len(mine) != len(ours):
        failures.append("shipped rules: %d lines, flexin-cli %d" % (len(mine), len(ours)))
    failures += ["shipped rules: %s / %s" % (a, b) for a, b in zip(mine, ours) if a != b][:10]

    # Patterns the matcher refuses or prefers.
    cases = [
        ("parler", "*=er"),     # the class of *[cg]=er matches no l
        ("manger", "*[cg]=er"),
        ("abb", "?"),           # a[xy]b wants x or y in the middle
        ("axb", "a[xy]b"),
    ]
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "flexin.dat")
        with open(data, "wb") as f:
            f.write((block("a[xy]b") + block("*[cg]=er") + block("*=er") + "0\r\n").encode("cp1252"))
        got = run(preview + ["--data", data, "--pattern"], "\n".join(v for v, _ in cases))
    for (verb, pattern), line in zip(cases, got):
        columns = line.split("\t")
        if columns[:2] != [verb, pattern]:
            failures.append("%s: pattern %s, expected %s" % (verb, columns[1:2], pattern))

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
