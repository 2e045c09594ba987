#!/usr/bin/env python3
"""jox's command line, answered before any window opens: with no display at all, any
attempt to open one would end the program with the toolkit's own error instead.

Usage: command_line.py JOX JOX_REPLAY VERSION
"""

import os
import subprocess
import sys
import tempfile

BAD = 2
WAIT = 60  # seconds; only a guard against a hang

failures = []


def check(name, condition, detail):
    if not condition:
        failures.append(f"{name}: {detail}")


def run(args, stdout=subprocess.PIPE, cwd=None):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = "xcb"
    env["LC_ALL"] = "C.UTF-8"  # the system's words in English
    return subprocess.run(args, stdin=subprocess.DEVNULL, stdout=stdout, stderr=subprocess.PIPE,
                          timeout=WAIT, env=env, cwd=cwd)


# Bad scripts, each refused by jox with exactly the message of jox-replay.
SCRIPTS = [
    ("unknown command", b"run 5\nfly\n"),
    ("control characters", b"engine \x1b[31m\xff\n"),
    ("a long line", b"run 1\n\n" + b"#" * 5000 + b"\n"),
    ("a bad last line", b"run 1\nslider 11"),
    ("a run too long", b"run 10000001\n"),
]


def unwritable_recording(jox):
    """A recording that can no longer be written is said once, and the game goes on."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    p = subprocess.Popen([jox, "--record", "/dev/full"], stdin=subprocess.DEVNULL,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    try:
        # Two seconds of play, with its error shown.
        p.wait(timeout=2)
        check("recording to /dev/full", False, f"jox ended with status {p.returncode}")
    except subprocess.TimeoutExpired:
        p.terminate()
        p.wait(timeout=WAIT)
    err = [l for l in p.stderr.read().decode("utf-8", "replace").splitlines()
           if l.startswith("jox:") and "SIGTERM" not in l]
    check("recording to /dev/full",
          err == ["jox: cannot write the recording '/dev/full': No space left on device"],
          f"stderr {err!r}")


def refused_recordings(folder):
    """Recordings refused before any window: (name, arguments, stderr, files left as they
    were). With no display at all, a game that went on would end with status 1 instead."""
    old = os.path.join(folder, "old.txt")
    with open(old, "w") as f:
        f.write("run 99\nnew\n")
    link = os.path.join(folder, "link.txt")
    os.symlink(old, link)
    dangling = os.path.join(folder, "dangling.txt")
    os.symlink(os.path.join(folder, "made.txt"), dangling)
    missing = os.path.join(folder, "no folder", "flight.txt")
    hostile = os.path.join(folder, "no\x1b[31mRED", "x")
    shown = os.path.join(folder, "no\\x1b[31mRED", "x")
    return [
        ("an existing file", [old], f"'{old}': the file exists (--force overwrites it)"),
        ("a symbolic link", [link], f"'{link}': it is a symbolic link (--force follows it)"),
        ("a dangling link", [dangling],
         f"'{dangling}': it is a symbolic link (--force follows it)"),
        ("a missing folder", [missing], f"'{missing}': No such file or directory"),
        ("a control character", [hostile], f"'{shown}': No such file or directory"),
    ]


def main():
    jox, tool, version = sys.argv[1:4]
    r = run([jox, "--help"])
    out = r.stdout.decode()
    check("--help", r.returncode == 0 and out.startswith("Usage: jox [options]\n") and
          "--record <file>" in out and "--replay <file>" in out and "--force" in out and
          "--mute" in out and "Exit status" in out,
          f"status {r.returncode}, {out!r} {r.stderr!r}")
    r = run([jox, "--help-all"])
    check("--help-all", r.returncode == 0 and "-platform <value>" in r.stdout.decode(),
          f"status {r.returncode}, {r.stderr!r}")
    for option in ("--version", "-v"):
        r = run([jox, option])
        check(option, r.returncode == 0 and r.stdout == f"JOX {version}\n".encode(),
              f"status {r.returncode}, {r.stdout!r} {r.stderr!r}")
    with open("/dev/full", "wb") as full:
        r = run([jox, "--help"], stdout=full)
    check("--help to /dev/full", r.returncode == 1 and
          r.stderr == b"jox: cannot write standard output: No space left on device\n",
          f"status {r.returncode}, {r.stderr!r}")

    with tempfile.TemporaryDirectory() as folder:
        for args, start in (
            (["--bogus"], "jox: Unknown option 'bogus'."),
            (["--replay"], "jox: Missing value after '--replay'."),
            (["--record"], "jox: Missing value after '--record'."),
            (["--record", ""], "jox: --record needs a file name"),
            (["--replay", ""], "jox: --replay needs a file name"),
            (["flight.txt"], "jox: unexpected argument 'flight.txt'"),
            (["--\x1b"], "jox: Unknown option '\\x1b'."),
        ):
            r = run([jox] + args, cwd=folder)
            err = r.stderr.decode("utf-8", "replace")
            check(f"arguments {args!r}", r.returncode == BAD and
                  err == start + "\nTry 'jox --help' for more information.\n",
                  f"status {r.returncode}, {err!r}")

        for name, script in SCRIPTS:
            path = os.path.join(folder, "flight.txt")
            with open(path, "wb") as f:
                f.write(script)
            mine = run([jox, "--replay", path])
            theirs = run([tool, path])
            expected = b"jox" + theirs.stderr[len(b"jox-replay"):]
            check(name, theirs.returncode == BAD and theirs.stderr.startswith(
                f"jox-replay: {path}: line ".encode()), f"jox-replay said {theirs.stderr!r}")
            check(name, mine.returncode == BAD and mine.stderr == expected and
                  mine.stdout == b"", f"status {mine.returncode}, {mine.stderr!r}")
        missing = os.path.join(folder, "none.txt")
        r = run([jox, "--replay", missing])
        check("missing script", r.returncode == BAD and r.stderr ==
              f"jox: cannot read '{missing}': No such file or directory\n".encode(),
              f"status {r.returncode}, {r.stderr!r}")
        r = run([jox, "--replay", folder])
        check("a folder as script", r.returncode == BAD and r.stderr ==
              f"jox: cannot read '{folder}': Is a directory\n".encode(),
              f"status {r.returncode}, {r.stderr!r}")

        for name, args, said in refused_recordings(folder):
            before = {n: os.path.realpath(os.path.join(folder, n)) for n in os.listdir(folder)}
            old = open(os.path.join(folder, "old.txt"), "rb").read()
            r = run([jox, "--record"] + args)
            check(name, r.returncode == BAD and r.stderr == 
                  f"jox: cannot write the recording {said}\n".encode(),
                  f"status {r.returncode}, {r.stderr!r}")
            check(name, sorted(os.listdir(folder)) == sorted(before) and
                  open(os.path.join(folder, "old.txt"), "rb").read() == old,
                  "a file was made or changed")

        # A script whose name is not UTF-8 is read all the same, and named as jox-replay does.
        odd = os.path.join(os.fsencode(folder), b"\xff.txt")
        with open(odd, "wb") as f:
            f.write(b"run 1\nfly\n")
        mine = run([os.fsencode(jox), b"--replay", odd])
        theirs = run([os.fsencode(tool), odd])
        check("a script name that is not UTF-8", mine.returncode == BAD and
              b"line 2: unknown command" in mine.stderr and
              mine.stderr == b"jox" + theirs.stderr[len(b"jox-replay"):],
              f"status {mine.returncode}, {mine.stderr!r}, jox-replay said {theirs.stderr!r}")
        os.unlink(odd)

    unwritable_recording(jox)

    for failure in failures:
        print("FAIL", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
