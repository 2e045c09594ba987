#!/usr/bin/env python3
"""What becomes of a running game and its recording when the world around it fails: a pipe
whose reader leaves, a full disk, a signal that ends the game, the display going away.
Nothing is lost and nothing hangs: every complete line of the flight is in the file, the
failure is said in one line, and the game ends as the signal asks, or plays on.

Usage: run_faults.py JOX JOX_REPLAY
"""

import errno
import os
import signal
import subprocess
import sys
import tempfile
import time

WAIT = 60  # seconds; only a guard against a hang
CLOSING = "# end of the recording: "

failures = []


def check(name, condition, detail):
    if not condition:
        failures.append(f"{name}: {detail}")
    return condition


def environment(platform="offscreen"):
    env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY",)}
    env["QT_QPA_PLATFORM"] = platform
    env["LC_ALL"] = "C.UTF-8"  # the system's words in English
    return env


def start(jox, args, env=None, stdout=subprocess.DEVNULL):
    return subprocess.Popen([jox] + args, stdin=subprocess.DEVNULL, stdout=stdout,
                            stderr=subprocess.PIPE, env=env or environment())


def said(process):
    """The game's own lines on standard error, once it has ended."""
    text = process.stderr.read().decode("utf-8", "replace")
    return [line for line in text.splitlines() if line.startswith("jox:")]


def wait_for(condition, seconds=WAIT):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return False


def read(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8")


def busy_script(folder, blocks=400):
    """A replay that moves the slider every few rounds, for a recording that keeps growing."""
    path = os.path.join(folder, "busy.txt")
    with open(path, "w") as f:
        for i in range(blocks):
            f.write(f"run 3\nslider {3 + i % 2}\n")
    return path


def ending_signals(jox, tool, folder):
    """Each ending signal: the rounds since the last action and the closing comment are
    written, one line says so, and the game ends by that signal."""
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        name = signal.Signals(number).name
        path = os.path.join(folder, f"{name}.txt")
        game = start(jox, ["--record", path])
        # The descent runs from the start; the engine is never touched.
        check(name, wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 0),
              "no recording began")
        time.sleep(1.5)
        game.send_signal(number)
        status = game.wait(timeout=WAIT)
        lines = said(game)
        check(name, status == -number, f"status {status}, not ended by {name}")
        check(name, lines == [f"jox: ended by {name} ({signal.strsignal(number)})"],
              f"stderr {lines!r}")
        recorded = read(path).splitlines()
        check(name, len(recorded) == 3 and recorded[1].startswith("run ") and
              int(recorded[1][4:]) > 10 and recorded[2] == f"{CLOSING}ended by {name}",
              f"recording {recorded!r}")
        r = subprocess.run([tool, path], capture_output=True, timeout=WAIT)
        check(name, r.returncode == 0, f"jox-replay refused the recording: {r.stderr!r}")


def broken_pipes(jox, folder):
    """A reader that leaves after 60 bytes: said once, and the game plays on."""
    script = busy_script(folder)
    fifo = os.path.join(folder, "fifo")
    os.mkfifo(fifo)
    reader = subprocess.Popen(["head", "-c", "60", fifo], stdout=subprocess.DEVNULL)
    cases = [("a named pipe", ["--record", fifo, "--replay", script], None)]
    read_end, write_end = os.pipe()
    cases.append(("standard output", ["--record", "/dev/stdout", "--force", "--replay", script],
                  write_end))
    for name, args, out in cases:
        game = start(jox, args, stdout=out if out is not None else subprocess.DEVNULL)
        if out is not None:
            os.close(out)
            with os.fdopen(read_end, "rb") as pipe:
                pipe.read(60)
        else:
            reader.wait(timeout=WAIT)
        # Long enough for many more actions to be written after the reader left.
        time.sleep(2)
        alive = game.poll() is None
        game.terminate()
        status = game.wait(timeout=WAIT)
        lines = said(game)
        check(name, alive, f"the game ended with status {status}")
        check(name, status == -signal.SIGTERM, f"status {status}")
        target = "/dev/stdout" if out is not None else fifo
        check(name, lines[:1] == [f"jox: cannot write the recording '{target}': "
                                  f"{os.strerror(errno.EPIPE)}"] and len(lines) == 2,
              f"stderr {lines!r}")


def full_disk(jox, folder):
    """A disk that fills up: 'No space left on device', and only whole lines in the file."""
    disk = os.path.join(folder, "disk")
    os.mkdir(disk)
    r = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16k", "tmpfs", disk],
                       capture_output=True)
    if r.returncode != 0:
        print(f"skipped: a full disk (cannot mount a small tmpfs: {r.stderr.decode().strip()})")
        return
    try:
        path = os.path.join(disk, "flight.txt")
        # More than the disk holds, with no round between: it fills within the first slices.
        script = os.path.join(folder, "block.txt")
        with open(script, "w") as f:
            f.write("slider 3\nslider 4\n" * 1500 + "run 100000\n")
        game = start(jox, ["--record", path, "--replay", script])
        filled = wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 15000, WAIT)
        time.sleep(2)
        alive = game.poll() is None
        game.terminate()
        game.wait(timeout=WAIT)
        lines = said(game)
        check("full disk", filled and alive, f"filled {filled}, alive {alive}")
        check("full disk", lines[:1] == [f"jox: cannot write the recording '{path}': "
                                         f"{os.strerror(errno.ENOSPC)}"], f"stderr {lines!r}")
        kept = read(path)
        check("full disk", kept.endswith("\n") and
              all(l.startswith(("#", "run ", "slider ")) for l in kept.splitlines()),
              f"the file ends on {kept[-40:]!r}")
    finally:
        subprocess.run(["umount", "-l", disk])


def byte_names(jox, folder):
    """The file named, byte for byte, whatever the locale makes of its name."""
    name = os.path.join(os.fsencode(folder), b"a\xfe.txt")
    script = os.path.join(os.fsencode(folder), b"\xff.txt")
    with open(script, "wb") as f:
        f.write(b"run 5\nslider 3\nrun 5\n")
    game = subprocess.Popen([os.fsencode(jox), b"--record", name, b"--replay", script],
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, env=environment())
    ok = wait_for(lambda: os.path.exists(name) and b"slider 3" in open(name, "rb").read(), WAIT)
    game.terminate()
    game.wait(timeout=WAIT)
    made = sorted(n for n in os.listdir(os.fsencode(folder)) if n.startswith(b"a"))
    check("a name that is not UTF-8", ok and made == [b"a\xfe.txt"],
          f"the replay reached the file {ok}, files made {made!r}: {said(game)!r}")


def lost_display(jox, folder):
    """The X server goes away: the recording is finished, one line, status 1."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                             "-screen", "0", "1024x768x24"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as given:
        number = given.readline().strip()
    env = environment()
    env.pop("QT_QPA_PLATFORM")
    env["DISPLAY"] = ":" + number
    path = os.path.join(folder, "lost.txt")
    game = start(jox, ["--record", path], env=env)
    shown = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(game.pid), "--name", "Atterrissage"],
        capture_output=True, env=env).returncode == 0)
    time.sleep(1)
    xvfb.kill()
    xvfb.wait()
    try:
        status = game.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        game.kill()
        status = game.wait()
    lines = said(game)
    check("lost display", shown and status == 1, f"shown {shown}, status {status}")
    check("lost display", len(lines) == 1 and f'":{number}"' in lines[0] and "broke" in lines[0],
          f"stderr {lines!r}")
    recorded = read(path).splitlines()
    check("lost display", len(recorded) == 3 and recorded[1].startswith("run ") and
          recorded[2] == f"{CLOSING}the display is lost", f"recording {recorded!r}")


def main():
    jox, tool = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as folder:
        for test in (ending_signals, broken_pipes, full_disk, byte_names, lost_display):
            sub = os.path.join(folder, test.__name__)
            os.mkdir(sub)
            if test is ending_signals:
                test(jox, tool, sub)
            else:
                test(jox, sub)
            print(f"{test.__name__}: done")
        for root, _, files in os.walk(os.fsencode(folder)):
            for f in files:
                if not f.decode("utf-8", "surrogateescape").isprintable():
                    os.unlink(os.path.join(root, f))
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
