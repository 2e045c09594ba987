#!/usr/bin/env python3
"""jox-pilot refuses a command line it does not take, and says when it cannot write a file.

usage: pilot_errors.py JOX_PILOT
"""

import subprocess
import sys

# Arguments, the exit status, and what standard error must say.
CASES = [
    (["--frobnicate"], 2, "unknown argument '--frobnicate'"),
    (["--landing"], 2, "--landing needs a value"),
    (["--climb", ""], 2, "--climb needs a value"),
    (["--threads", "0"], 2, "--threads takes 1 to 256, not '0'"),
    (["--threads", "300"], 2, "--threads takes 1 to 256, not '300'"),
    (["--threads", "two"], 2, "--threads takes 1 to 256, not 'two'"),
    (["--threads", "-3"], 2, "--threads takes 1 to 256, not '-3'"),
    (["extra"], 2, "unknown argument 'extra'"),
    (["--landing", "/nonexistent-folder/landing.txt"], 1,
     "cannot write '/nonexistent-folder/landing.txt'"),
    (["--climb", "/"], 1, "cannot write '/'"),
]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    failures = 0
    for args, status, message in CASES:
        run = subprocess.run([sys.argv[1], *args], capture_output=True, text=True, timeout=300)
        if run.returncode != status or f"jox-pilot: {message}" not in run.stderr:
            failures += 1
            print(f"FAIL {args}: status {run.returncode} (want {status}), stderr {run.stderr!r}")
    help_run = subprocess.run([sys.argv[1], "--help"], capture_output=True, text=True, timeout=60)
    if help_run.returncode != 0 or not help_run.stdout.startswith("usage: jox-pilot"):
        failures += 1
        print(f"FAIL --help: status {help_run.returncode}, stdout {help_run.stdout!r}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
