#!/usr/bin/env python3
"""Bad scripts and the ways of handing a script to jox-replay, run through the executable.

Usage: replay_errors.py JOX_REPLAY
"""

import os
import subprocess
import sys
import tempfile

ERROR = 2

# (name, script, 0 for a bad script (nothing is printed) or None for a good one,
#  line named in the error)
CASES = [
    ("unknown command", "fly 3\n", 0, 1),
    ("commands are lower case", "RUN 1\n", 0, 1),
    ("engine without a state", "engine\n", 0, 1),
    ("engine with a bad state", "engine up\n", 0, 1),
    ("slider without a position", "slider\n", 0, 1),
    ("run without a count", "run\n", 0, 1),
    ("extra argument to slider", "slider 3 4\n", 0, 1),
    ("extra argument to engine", "engine on off\n", 0, 1),
    ("extra argument to new", "new now\n", 0, 1),
    ("extra argument to takeoff", "takeoff 1\n", 0, 1),
    ("extra argument to print", "print 1\n", 0, 1),
    ("a trailing # is no comment", "run 1 # one round\n", 0, 1),
    ("slider not an integer", "slider x\n", 0, 1),
    ("slider with a fraction", "slider 3.0\n", 0, 1),
    ("run with a fraction", "run 1.5\n", 0, 1),
    ("run with a suffix", "run 3a\n", 0, 1),
    ("slider below 0", "slider -1\n", 0, 1),
    ("slider above 10", "slider 11\n", 0, 1),
    ("run of 0", "run 0\n", 0, 1),
    ("run below 0", "run -5\n", 0, 1),
    ("run above ten million", "run 10000001\n", 0, 1),
    ("run far beyond any integer", "run 99999999999999999999999\n", 0, 1),
    # The whole script is checked first: good lines before the bad one print nothing either.
    # Blank lines, comments and tabs count as lines for the numbering.
    ("error after good lines",
     "\n# a comment\n   # an indented comment\n\t \nrun\t2\n\tslider\t3 \nprint\nbogus\nrun 5\n",
     0, 8),
    ("a bad last line without its newline", "run 1\nprint\nprint 2", 0, 3),
    ("a line just over the limit", "run 1\n" + "#" * 4097 + "\n", 0, 2),
    ("a line at the limit is read", "run 1" + " " * 4091 + "\nrun 1\n", None, None),
    ("a byte order mark at the start", "\ufeffrun 1\n", None, None),
    ("a byte order mark later is no command", "run 1\n\ufeffrun 1\n", 0, 2),
    ("Windows line ends", "run 1\r\nprint\r\n", None, None),
    ("good edges", "slider 0\nslider 10\nrun 1\nengine on\nengine off\nnew\ntakeoff\nprint\n",
     None, None),
    ("only comments and blanks", "# nothing\n\n   \n", None, None),
]


def run(replay, args, stdin_text):
    return subprocess.run([replay] + args, input=stdin_text.encode(), capture_output=True,
                          timeout=60)


def main():
    replay = sys.argv[1]
    failures = []

    def check(name, condition, detail):
        if not condition:
            failures.append(f"{name}: {detail}")

    with tempfile.TemporaryDirectory() as folder:
        for name, script, printed, line in CASES:
            path = os.path.join(folder, "script.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write(script)
            # Each case through a file, and again through standard input.
            for how, args, stdin_text in (("file", [path], ""), ("stdin", [], script)):
                label = f"{name} ({how})"
                r = run(replay, args, stdin_text)
                out = r.stdout.decode("utf-8", "replace").splitlines()
                err = r.stderr.decode("utf-8", "replace")
                if printed is None:
                    check(label, r.returncode == 0, f"status {r.returncode}, stderr {err!r}")
                    check(label, err == "", f"stderr {err!r}")
                    continue
                check(label, r.returncode == ERROR, f"status {r.returncode}, expected 2")
                where = f"{path}: " if how == "file" else ""
                check(label, err.startswith(f"jox-replay: {where}line {line}: ") and
                      err.endswith("\n") and err.count("\n") == 1,
                      f"stderr {err!r}, expected one 'jox-replay: {where}line {line}: ...' line")
                check(label, len(out) == printed, f"{len(out)} lines printed, expected {printed}")

        # The good lines of that script alone print two descent ticks and the print.
        good = "\n# a comment\n   # an indented comment\n\t \nrun\t2\n\tslider\t3 \nprint\n"
        r = run(replay, [], good)
        out = r.stdout.decode().splitlines()
        check("good lines alone", [l.split(",")[1].strip() for l in out] ==
              ['"timer": "descent"', '"timer": "descent"', '"timer": "none"'], f"lines {out!r}")

        missing = os.path.join(folder, "no such script.txt")
        r = run(replay, [missing], "run 1\n")
        err = r.stderr.decode()
        check("missing file", r.returncode == ERROR, f"status {r.returncode}")
        check("missing file", missing in err, f"stderr {err!r} does not name the file")
        check("missing file", r.stdout == b"", "it printed something")

        r = run(replay, [folder], "")
        err = r.stderr.decode()
        check("a folder as script", r.returncode == ERROR, f"status {r.returncode}")
        check("a folder as script", folder in err, f"stderr {err!r} does not name it")

        # Without an argument the script comes from standard input.
        r = run(replay, [], "run 1\nprint\n")
        out = r.stdout.decode().splitlines()
        check("stdin", r.returncode == 0 and len(out) == 2, f"status {r.returncode}, {out!r}")

    for failure in failures:
        print("FAIL", failure)
    print(f"{len(CASES)} scripts, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
