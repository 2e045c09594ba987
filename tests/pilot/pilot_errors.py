#!/usr/bin/env python3
"""jox-pilot refuses a command line it does not take, and says when it cannot write a file
or its standard output.

usage: pilot_errors.py JOX_PILOT
"""

import os
import signal
import subprocess
import sys
import tempfile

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
    # What the terminal would take as its own is shown escaped.
    (["\x1b[2J\u200b"], 2, "unknown argument '\\x1b[2J\\xe2\\x80\\x8b'"),
    (["--threads", "4\u202e"], 2, "--threads takes 1 to 256, not '4\\xe2\\x80\\xae'"),
    (["--landing", "/nonexistent-folder/\x07.txt"], 1,
     "cannot write '/nonexistent-folder/\\x07.txt'"),
    (["--landing", "/nonexistent-folder/landing.txt"], 1,
     "cannot write '/nonexistent-folder/landing.txt'"),
    (["--climb", "/"], 1, "cannot write '/'"),
]


def closed_output():
    os.close(1)


def ignore_sigpipe():
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)


def output_failures(pilot, folder):
    """The report and the help to a full disk, a closed descriptor and a reader that left;
    the number of failures."""
    failures = 0
    landing = os.path.join(folder, "landing.txt")
    # Where the output goes, and how the tool is started.
    ways = [
        ("/dev/full", "No space left on device", {"stdout": "full"}),
        ("a closed standard output", "Bad file descriptor", {"preexec_fn": closed_output}),
        ("a reader that left", "Broken pipe", {"stdout": "gone"}),
        ("a reader that left, SIGPIPE ignored", "Broken pipe",
         {"stdout": "gone", "preexec_fn": ignore_sigpipe}),
    ]
    for args in (["--help"], ["--threads", "2", "--landing", landing]):
        for where, reason, how in ways:
            if os.path.exists(landing):
                os.remove(landing)
            kwargs = {k: v for k, v in how.items() if k != "stdout"}
            target = how.get("stdout")
            if target == "full":
                kwargs["stdout"] = open("/dev/full", "wb")
            elif target == "gone":
                reading, writing = os.pipe()
                os.close(reading)
                kwargs["stdout"] = writing
            try:
                run = subprocess.run([pilot, *args], stderr=subprocess.PIPE, timeout=300,
                                     **kwargs)
            finally:
                out = kwargs.get("stdout")
                if hasattr(out, "close"):
                    out.close()
                elif out is not None:
                    os.close(out)
            want = f"jox-pilot: cannot write standard output: {reason}\n".encode()
            # The search's file is written all the same.
            kept = "--landing" not in args or os.path.getsize(landing) > 0
            if run.returncode != 1 or run.stderr != want or not kept:
                failures += 1
                print(f"FAIL {args} to {where}: status {run.returncode}, stderr {run.stderr!r}, "
                      f"file written {kept}")
    return failures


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
    with tempfile.TemporaryDirectory() as folder:
        failures += output_failures(sys.argv[1], folder)
    print(f"{failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
