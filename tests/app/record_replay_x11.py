#!/usr/bin/env python3
"""A flight recorded in the real window on a private X server, played again with --replay,
and played by jox-replay: the same actions on the same ticks, the same report on the same
tick, everywhere.

Usage: record_replay_x11.py JOX JOX_REPLAY WM_CLOSE [SCREENSHOT_FOLDER]

The player's clicks and keys come through xdotool as a real player's would. The first flight
is flown by hand, with real time between the gestures; whatever came of it is what the
replay must repeat.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The Motor button's middle in the window: the controls panel at 392, 6, Motor at 37, 50 in it.
MOTOR = (392 + 37 + 27, 6 + 50 + 26)
REPORT = re.compile(r"^# round (\d+): (.*)$")
WAIT = 120  # seconds for a flight to end; the free fall alone takes 24


class Failure(Exception):
    pass


def wait_for(what, condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise Failure(f"{what} within {seconds} s")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30)


class Game:
    """One run of jox on the private display."""

    def __init__(self, jox, args, folder, name):
        self.log = open(os.path.join(folder, name + ".log"), "wb")
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([jox] + args, stdout=self.log, stderr=subprocess.STDOUT,
                                        env=env)

        def window():
            if self.process.poll() is not None:
                raise Failure(f"jox {args} ended before showing its window")
            r = xdotool("search", "--onlyvisible", "--pid", str(self.process.pid),
                        "--name", "^Atterrissage$")
            return r.stdout.split()[0] if r.returncode == 0 and r.stdout.split() else None
        self.window = wait_for("no window titled Atterrissage", window, 60)

    def click_motor(self):
        xdotool("mousemove", "--window", self.window, str(MOTOR[0]), str(MOTOR[1]), "click", "1")

    def key(self, *keys):
        xdotool("windowfocus", "--sync", self.window)
        xdotool("key", "--delay", "40", *keys)

    def close(self, wm_close, shot=None):
        if shot:
            subprocess.run(["import", "-window", "root", shot], timeout=60)
        subprocess.run([wm_close, self.window], check=True, timeout=30)
        status = self.process.wait(timeout=30)
        self.log.close()
        if status != 0:
            raise Failure(f"jox exited with status {status} after its window was closed")


def report_of(path):
    """The first report comment of a recording: (round, text), or None."""
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                m = REPORT.match(line.rstrip("\n"))
                if m:
                    return int(m.group(1)), m.group(2)
    except FileNotFoundError:
        pass
    return None


def main():
    jox, tool, wm_close = sys.argv[1:4]
    shots = sys.argv[4] if len(sys.argv) > 4 else None
    folder = tempfile.mkdtemp()
    xvfb = None
    try:
        # A private X server on a display number it picks itself, free of any other test's.
        read_end, write_end = os.pipe()
        with open(os.path.join(folder, "xvfb.log"), "w") as log:
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                                     "-screen", "0", "1024x768x24"], pass_fds=(write_end,),
                                    stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as given:
            number = given.readline().strip()
        if not number:
            raise Failure("Xvfb gave no display")
        os.environ["DISPLAY"] = ":" + number

        first = os.path.join(folder, "first.txt")
        second = os.path.join(folder, "second.txt")

        # By hand: the engine on for a while at more thrust, then off; the craft falls on.
        game = Game(jox, ["--record", first], folder, "first")
        time.sleep(0.5)
        game.click_motor()
        time.sleep(0.7)
        game.key("Up", "Up", "Up")
        time.sleep(0.7)
        game.click_motor()
        game.key("Down")
        landed = wait_for("the hand-flown flight did not end", lambda: report_of(first), WAIT)
        game.close(wm_close, shots and os.path.join(shots, "recorded.png"))

        # Again, by the replay alone, recorded once more.
        game = Game(jox, ["--replay", first, "--record", second], folder, "second")
        again = wait_for("the replayed flight did not end", lambda: report_of(second), WAIT)
        game.close(wm_close, shots and os.path.join(shots, "replayed.png"))

        with open(first, encoding="utf-8") as f:
            recorded = f.read()
        with open(second, encoding="utf-8") as f:
            replayed = f.read()
        actions = [l for l in recorded.splitlines() if not l.startswith("#")]
        print(f"recorded: {len(actions)} lines of actions and runs, report {landed}")
        if len([l for l in actions if not l.startswith("run ")]) < 4:
            raise Failure(f"the gestures did not all reach the recording:\n{recorded}")
        if again != landed:
            raise Failure(f"the replay ended with {again}, the flight it replays with {landed}")
        if replayed != recorded:
            raise Failure(f"the replay's recording differs:\n{recorded}\n---\n{replayed}")

        # And the replay tool on the same file: the same report on the same round.
        r = subprocess.run([tool, first], capture_output=True, timeout=120)
        if r.returncode != 0:
            raise Failure(f"jox-replay failed: {r.stderr!r}")
        reported = None
        for line in r.stdout.decode("utf-8").splitlines():
            state = json.loads(line)
            if state["report"]:
                reported = (state["round"], state["report"].lstrip(" "))
                break
        if reported != landed:
            raise Failure(f"jox-replay reports {reported}, the window {landed}")
        print(f"window, replay and jox-replay agree: round {landed[0]}, {landed[1]!r}")
        return 0
    except Failure as e:
        print("FAIL:", e)
        for name in ("first.log", "second.log"):
            path = os.path.join(folder, name)
            if os.path.exists(path):
                print(f"--- {name}\n" + open(path, errors="replace").read())
        return 1
    finally:
        if xvfb:
            xvfb.kill()
            xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
