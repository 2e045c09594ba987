#!/usr/bin/env python3
"""jox-replay's command line, and what it does when its input or output lets it down.

Usage: replay_streams.py JOX_REPLAY VERSION [SANITIZED]
SANITIZED, 1 for a build with AddressSanitizer, whose own allocator reports a failed
allocation, leaves out the case of too little memory.
"""

import fcntl
import os
import resource
import signal
import subprocess
import sys
import tempfile
import threading
import time

CANNOT_WRITE = 1
BAD_INPUT = 2
WAIT = 60  # seconds; only a guard against a hang, every case ends long before

failures = []


def check(name, condition, detail):
    if not condition:
        failures.append(f"{name}: {detail}")


def run(args, stdin=b"", **kwargs):
    """Runs the tool; stdin is bytes to send, or a descriptor or file to pass as it is."""
    if isinstance(stdin, bytes):
        return subprocess.run(args, input=stdin, capture_output=True, timeout=WAIT, **kwargs)
    kwargs.setdefault("stdout", subprocess.PIPE)
    return subprocess.run(args, stdin=stdin, stderr=subprocess.PIPE, timeout=WAIT, **kwargs)


def one_line(r):
    err = r.stderr.decode("utf-8", "replace")
    return err if err.count("\n") == 1 and err.endswith("\n") else None


# Bad words of a script and the message that must quote them: at most 32 characters,
# control characters, NUL, backslash and bytes that are not UTF-8 as \xNN.
QUOTES = [
    ("plain", b"fly\n", "unknown command 'fly'"),
    ("NUL", b"fl\x00y\n", "unknown command 'fl\\x00y'"),
    ("escape sequence", b"\x1b[2Jrun\n", "unknown command '\\x1b[2Jrun'"),
    ("carriage return inside", b"run\r1\n", "unknown command 'run\\x0d1'"),
    ("DEL and C1", b"a\x7fb\xc2\x85c\n", "unknown command 'a\\x7fb\\xc2\\x85c'"),
    ("bidirectional override", "x\u202ey\n".encode(), "unknown command 'x\\xe2\\x80\\xaey'"),
    ("accented letters stay", "décollage\n".encode(), "unknown command 'décollage'"),
    ("backslash", b"a\\x41\n", "unknown command 'a\\x5cx41'"),
    ("lone continuation byte", b"a\x80\n", "unknown command 'a\\x80'"),
    ("truncated sequence", b"a\xc3\n", "unknown command 'a\\xc3'"),
    ("overlong slash", b"a\xc0\xaf\n", "unknown command 'a\\xc0\\xaf'"),
    ("UTF-16 surrogate", b"a\xed\xa0\x80\n", "unknown command 'a\\xed\\xa0\\x80'"),
    ("beyond Unicode", b"a\xf4\x90\x80\x80\n", "unknown command 'a\\xf4\\x90\\x80\\x80'"),
    ("long word cut", b"x" * 3000 + b"\n", "unknown command '" + "x" * 32 + "'..."),
    ("long word of letters cut", "é".encode() * 40 + b"\n", "unknown command '" + "é" * 32 + "'..."),
    ("32 characters are not cut", b"y" * 32 + b"\n", "unknown command '" + "y" * 32 + "'"),
    ("long number cut", b"run " + b"9" * 100 + b"\n", "'run' takes 1 to 10000000, not '" +
     "9" * 32 + "'..."),
    ("engine state", b"engine \x01\n", "'engine' takes 'on' or 'off', not '\\x01'"),
    ("not an integer", b"slider 1\xff\n", "not an integer: '1\\xff'"),
    # Characters that show nothing, or change the text around them, look like a good word.
    ("a second byte order mark", b"\xef\xbb\xbf\xef\xbb\xbfrun 5\n",
     "unknown command '\\xef\\xbb\\xbfrun'"),
    ("byte order mark inside", "ne\ufeffw\n".encode(), "unknown command 'ne\\xef\\xbb\\xbfw'"),
    ("Arabic letter mark", "run\u061c\n".encode(), "unknown command 'run\\xd8\\x9c'"),
    ("zero-width space", "r\u200bun\n".encode(), "unknown command 'r\\xe2\\x80\\x8bun'"),
    ("word joiner", "new\u2060\n".encode(), "unknown command 'new\\xe2\\x81\\xa0'"),
    ("soft hyphen", "take\u00adoff\n".encode(), "unknown command 'take\\xc2\\xadoff'"),
    ("first strong isolate", "\u2068print\n".encode(), "unknown command '\\xe2\\x81\\xa8print'"),
    ("paragraph separator", "a\u2029b\n".encode(), "unknown command 'a\\xe2\\x80\\xa9b'"),
    ("variation selector", "new\ufe0f\n".encode(), "unknown command 'new\\xef\\xb8\\x8f'"),
    ("tag character", "new\U000e0001\n".encode(),
     "unknown command 'new\\xf3\\xa0\\x80\\x81'"),
    ("no-break space and letters stay", "n\u00a0\u00e9\u4e2d\n".encode(),
     "unknown command 'n\u00a0\u00e9\u4e2d'"),
]


def quotes():
    for name, script, message in QUOTES:
        r = run([REPLAY], script)
        check(f"quote {name}", r.returncode == BAD_INPUT and r.stdout == b"" and
              r.stderr.decode("utf-8") == f"jox-replay: line 1: {message}\n",
              f"status {r.returncode}, stderr {r.stderr!r}")


def endless_input():
    # An endless line is refused at once, by its number, without waiting for its end.
    with open("/dev/zero", "rb") as zero:
        r = run([REPLAY], zero)
    check("/dev/zero", r.returncode == BAD_INPUT and
          one_line(r) == "jox-replay: line 1: longer than 4096 bytes\n", f"{r.stderr!r}")
    # A pipe that stays open after the start of a long third line.
    p = subprocess.Popen([REPLAY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    p.stdin.write(b"run 1\n\n" + b"#" * 5000)
    p.stdin.flush()
    try:
        status = p.wait(timeout=WAIT)
        err = p.stderr.read()
        check("open pipe", status == BAD_INPUT and
              err == b"jox-replay: line 3: longer than 4096 bytes\n" and p.stdout.read() == b"",
              f"status {status}, stderr {err!r}")
    except subprocess.TimeoutExpired:
        p.kill()
        check("open pipe", False, "still reading the long line")
    finally:
        p.stdin.close()
        p.wait()


def limited(mib):
    def limit():
        resource.setrlimit(resource.RLIMIT_AS, (mib << 20, mib << 20))
    return limit


def endless_script(sanitized):
    # An endless script of good lines is refused once it passes its longest length, without
    # waiting for an end that never comes, and in a few MiB. A tool that kept it all would
    # meet the limit on its address space rather than fill the machine.
    p = subprocess.Popen([REPLAY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, preexec_fn=None if sanitized else limited(1024))

    def feed():
        try:
            while True:
                p.stdin.write(b"new\n" * 65536)
        except (BrokenPipeError, ValueError):
            pass

    feeder = threading.Thread(target=feed, daemon=True)
    feeder.start()
    err = p.stderr.read()
    out = p.stdout.read()
    try:
        _, status, usage = os.wait4(p.pid, 0)
    except ChildProcessError:
        check("endless script", False, "no status")
        return
    p.returncode = os.waitstatus_to_exitcode(status)
    feeder.join(WAIT)
    check("endless script", p.returncode == BAD_INPUT and out == b"" and
          err == b"jox-replay: line 1000001: a script has at most 1000000 lines\n",
          f"status {p.returncode}, stderr {err!r}")
    check("endless script's memory", usage.ru_maxrss < 256 * 1024,
          f"{usage.ru_maxrss} KiB at most")


def out_of_memory():
    # The least address space in which a short script plays, found by trying: there, the
    # longest script cannot be held, and that is said, not an abort.
    longest = b"new\n" * 1000000
    for mib in range(4, 200, 2):
        r = subprocess.run([REPLAY], input=b"run 1\n", capture_output=True, timeout=WAIT,
                           preexec_fn=limited(mib))
        if r.returncode == 0:
            break
    else:
        check("out of memory", False, "a short script plays in no address space tried")
        return
    r = subprocess.run([REPLAY], input=longest, capture_output=True, timeout=WAIT,
                       preexec_fn=limited(mib))
    check("out of memory", r.returncode == BAD_INPUT and r.stdout == b"" and
          r.stderr == b"jox-replay: out of memory\n",
          f"in {mib} MiB: status {r.returncode}, stderr {r.stderr!r}")


def blocked(pid):
    """Waits until the process sleeps, as in a wait for its input or output; False if it
    ended first."""
    for _ in range(WAIT * 1000):
        try:
            with open(f"/proc/{pid}/stat") as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
        except FileNotFoundError:
            return False
        if state == "S":
            return True
        if state in "ZX":
            return False
        time.sleep(0.001)
    return False


def non_blocking(fd):
    fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) | os.O_NONBLOCK)


def non_blocking_streams():
    script = b"engine on\nrun 4000\nnew\nengine on\nrun 4000\nnew\nengine on\nrun 4000\n"
    expected = run([REPLAY], script).stdout
    # Standard input that has nothing yet: the first part is read, then the tool must wait.
    reading, writing = os.pipe()
    non_blocking(reading)
    os.write(writing, script[:10])
    p = subprocess.Popen([REPLAY], stdin=reading, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    os.close(reading)
    waited = blocked(p.pid)
    try:
        os.write(writing, script[10:])
    except BrokenPipeError:
        pass  # it gave up
    os.close(writing)
    out, err = p.communicate(timeout=WAIT)
    check("non-blocking standard input", waited and p.returncode == 0 and out == expected and
          err == b"", f"waited {waited}, status {p.returncode}, stderr {err!r}")
    # Standard output whose reader is slow: the pipe fills before anything is read.
    reading, writing = os.pipe()
    non_blocking(writing)
    p = subprocess.Popen([REPLAY], stdin=subprocess.PIPE, stdout=writing, stderr=subprocess.PIPE)
    os.close(writing)
    p.stdin.write(script)
    p.stdin.close()
    waited = blocked(p.pid)
    with os.fdopen(reading, "rb") as r:
        out = r.read()
    err = p.stderr.read()
    status = p.wait(timeout=WAIT)
    check("non-blocking standard output", waited and status == 0 and out == expected and
          err == b"", f"waited {waited}, status {status}, {len(out)} bytes, stderr {err!r}")


def closed(fd):
    return lambda: os.close(fd)


def unreadable_input(folder):
    d = os.open(folder, os.O_RDONLY)
    try:
        for args in ([REPLAY], [REPLAY, "-"]):
            r = run(args, d)
            check(f"a folder as standard input {args[1:]}", r.returncode == BAD_INPUT and
                  one_line(r) == "jox-replay: cannot read standard input: Is a directory\n",
                  f"status {r.returncode}, stderr {r.stderr!r}")
    finally:
        os.close(d)
    r = subprocess.run([REPLAY], stdin=subprocess.DEVNULL, capture_output=True, timeout=WAIT,
                       preexec_fn=closed(0))
    check("closed standard input", r.returncode == BAD_INPUT and
          one_line(r) == "jox-replay: cannot read standard input: Bad file descriptor\n",
          f"status {r.returncode}, stderr {r.stderr!r}")


def unwritable_output():
    # Three long flights, so that the output cannot hide in a buffer.
    script = b"engine on\nrun 4000\nnew\nengine on\nrun 4000\nnew\nengine on\nrun 4000\n"
    cases = [("script", script), ("help", None)]
    for what, text in cases:
        args = [REPLAY] if text is not None else [REPLAY, "--help"]
        with open("/dev/full", "wb") as full:
            r = subprocess.run(args, input=text or b"", stdout=full, stderr=subprocess.PIPE,
                               timeout=WAIT)
        check(f"{what} to /dev/full", r.returncode == CANNOT_WRITE and one_line(r) ==
              "jox-replay: cannot write standard output: No space left on device\n",
              f"status {r.returncode}, stderr {r.stderr!r}")
        r = subprocess.run(args, input=text or b"", stderr=subprocess.PIPE, timeout=WAIT,
                           preexec_fn=closed(1))
        check(f"{what} to a closed standard output", r.returncode == CANNOT_WRITE and
              one_line(r) == "jox-replay: cannot write standard output: Bad file descriptor\n",
              f"status {r.returncode}, stderr {r.stderr!r}")
    # A reader that leaves after the first bytes, with SIGPIPE ignored as some shells do.
    p = subprocess.Popen([REPLAY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE,
                         preexec_fn=lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN))
    p.stdin.write(script)
    p.stdin.close()
    first = p.stdout.read(100)
    p.stdout.close()
    status = p.wait(timeout=WAIT)
    err = p.stderr.read()
    check("reader left", len(first) == 100 and status == CANNOT_WRITE and
          err == b"jox-replay: cannot write standard output: Broken pipe\n",
          f"status {status}, stderr {err!r}")
    # The same with SIGPIPE as most shells leave it: the tool is not killed without a word.
    p = subprocess.Popen([REPLAY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, restore_signals=True)
    p.stdin.write(script)
    p.stdin.close()
    first = p.stdout.read(100)
    p.stdout.close()
    status = p.wait(timeout=WAIT)
    err = p.stderr.read()
    check("reader left, SIGPIPE as it comes", len(first) == 100 and status == CANNOT_WRITE and
          err == b"jox-replay: cannot write standard output: Broken pipe\n",
          f"status {status}, stderr {err!r}")
    # Nothing to write is no failure, even with nowhere to write.
    r = subprocess.run([REPLAY], input=b"# nothing\n", capture_output=True, timeout=WAIT,
                       preexec_fn=closed(1))
    check("nothing to a closed standard output", r.returncode == 0 and r.stderr == b"",
          f"status {r.returncode}, stderr {r.stderr!r}")


def command_line(folder):
    for option in ("--help", "-h"):
        r = run([REPLAY, option])
        out = r.stdout.decode()
        check(option, r.returncode == 0 and out.startswith("Usage: jox-replay [OPTION] [SCRIPT]\n")
              and "Exit status" in out and r.stderr == b"", f"status {r.returncode}, {out!r}")
    for option in ("--version", "-v"):
        r = run([REPLAY, option])
        check(option, r.returncode == 0 and r.stdout == f"jox-replay {VERSION}\n".encode(),
              f"status {r.returncode}, {r.stdout!r}")
    script = os.path.join(folder, "-flight")
    with open(script, "w") as f:
        f.write("run 1\n")
    for args, stdin, lines in (
        (["-"], b"run 2\n", 2),           # - is standard input
        (["--", "-flight"], b"", 1),      # after --, a name that looks like an option
        (["--", "-"], b"run 3\n", 3),
    ):
        r = run([REPLAY] + args, stdin, cwd=folder)
        check(f"arguments {args}", r.returncode == 0 and len(r.stdout.splitlines()) == lines,
              f"status {r.returncode}, stderr {r.stderr!r}")
    for args, message in (
        (["--bogus"], "unknown option '--bogus'"),
        (["-x"], "unknown option '-x'"),
        (["-flight"], "unknown option '-flight'"),
        (["--help=yes"], "unknown option '--help=yes'"),
        (["-\x1b"], "unknown option '-\\x1b'"),
        (["a", "b"], "one script at a time, not also 'b'"),
    ):
        r = run([REPLAY] + args, b"run 1\n", cwd=folder)
        err = r.stderr.decode("utf-8", "replace")
        check(f"arguments {args!r}", r.returncode == BAD_INPUT and r.stdout == b"" and
              err.startswith(f"jox-replay: {message}\n"), f"status {r.returncode}, {err!r}")
    # A file name is shown escaped too.
    name = os.path.join(folder, "bad\x1bname")
    with open(name, "w") as f:
        f.write("fly\n")
    r = run([REPLAY, name])
    shown = name.replace("\x1b", "\\x1b")
    check("file name escaped", one_line(r) == f"jox-replay: {shown}: line 1: unknown command "
          "'fly'\n", f"{r.stderr!r}")


def main():
    global REPLAY, VERSION
    REPLAY, VERSION = sys.argv[1], sys.argv[2]
    sanitized = sys.argv[3:4] == ["1"]
    with tempfile.TemporaryDirectory() as folder:
        quotes()
        endless_input()
        endless_script(sanitized)
        if not sanitized:
            out_of_memory()
        non_blocking_streams()
        unreadable_input(folder)
        unwritable_output()
        command_line(folder)
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
