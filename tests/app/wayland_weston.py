#!/usr/bin/env python3
"""The game on Wayland, as on Debian's GNOME desktop, against the same game on X11.

Usage: wayland_weston.py JOX SHOT_FOLDER

1. One flight replayed to its crash, on a headless Weston and on a private Xvfb: once the
   window stands still, the two screenshots of it are the same, pixel for pixel.
2. On a Weston that runs inside a private Xvfb, keys typed on Weston's window reach the game:
   Space lights the flame, P shows the pause sign.

Each compositor has a runtime folder and socket of its own; the screenshots are left in
SHOT_FOLDER to look at. Where Weston or Xvfb is missing the test says so and is skipped (exit
77); in CI (CI set in the environment) that is a failure.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
# After the crash only the blinking light changes, once a second: its 5 x 5 box is left out of
# every comparison. It sits at the craft's top: the scene's top, 7, plus ypos at the crash,
# 393.10, rounded; left at 144 as the layout puts it.
LIGHT = (144, 400, 5, 5)
# The cloud of the touchdown goes after 3 s: a window unchanged for longer is the crash's last
# picture.
STILL = 4.5
FLAME = bytes((0, 255, 255))  # the flame's aqua
SIGN = bytes((0, 0, 48))  # the pause sign's fill


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def wait_for(what, condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f"no {what} within {seconds} s")


class Picture:
    """An RGB picture read through ImageMagick."""

    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                              text=True, check=True, timeout=30).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.rgb = bytearray(subprocess.run(["convert", path, "-depth", "8", "rgb:-"],
                                            capture_output=True, check=True, timeout=30).stdout)
        self.path = path

    def row(self, y, x=0, width=None):
        start = (y * self.width + x) * 3
        return bytes(self.rgb[start:start + 3 * (width or self.width - x)])

    def crop(self, x, y, width, height):
        cropped = Picture.__new__(Picture)
        cropped.width, cropped.height, cropped.path = width, height, self.path
        cropped.rgb = bytearray(b"".join(self.row(y + r, x, width) for r in range(height)))
        return cropped

    def without_light(self):
        x, y, w, h = LIGHT
        for r in range(y, min(y + h, self.height)):
            start = (r * self.width + x) * 3
            self.rgb[start:start + 3 * w] = bytes(3 * w)
        return self

    def find(self, other):
        """Where the top rows of `other` lie in this picture, or None."""
        top = other.row(0)
        at = self.rgb.find(top)
        while at >= 0:
            x, y = (at // 3) % self.width, at // 3 // self.width
            if at % 3 == 0 and x + other.width <= self.width and y + other.height <= self.height:
                if all(self.row(y + r, x, other.width) == other.row(r)
                       for r in range(min(other.height, 10))):
                    return x, y
            at = self.rgb.find(top, at + 1)
        return None

    def count(self, colour):
        return sum(1 for i in range(0, len(self.rgb), 3) if self.rgb[i:i + 3] == colour)


class Processes:
    def __init__(self, folder):
        self.folder = folder
        self.running = []

    def start(self, name, args, env, **kwargs):
        log = open(os.path.join(self.folder, name + ".log"), "wb")
        process = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT, env=env,
                                   stdin=subprocess.DEVNULL, **kwargs)
        self.running.append(process)
        return process

    def xvfb(self, name, size, env):
        answer = os.path.join(self.folder, name + ".display")
        fd = os.open(answer, os.O_WRONLY | os.O_CREAT | os.O_TRUNC)
        process = self.start(name, ["Xvfb", "-displayfd", str(fd), "-nolisten", "tcp",
                                    "-screen", "0", size + "x24"], env, pass_fds=(fd,))
        os.close(fd)

        def display():
            if process.poll() is not None:
                raise Skip(f"Xvfb did not start (see {name}.log)")
            with open(answer) as f:
                line = f.readline()
            return line.strip() if line.endswith("\n") else None
        return ":" + wait_for("display from Xvfb", display, 30)

    def weston(self, name, backend_args, env, config=None, decorated=False):
        """A Weston on its own socket, with its defaults or the weston.ini `config`; the game
        draws its own title bar on it only where `decorated`."""
        runtime = os.path.join(self.folder, name + "-runtime")
        os.mkdir(runtime, 0o700)
        env = dict(env, XDG_RUNTIME_DIR=runtime)
        # --debug lets weston-screenshooter take the output's pixels.
        configured = ["--config=" + config] if config else ["--no-config"]
        process = self.start(name, ["weston", *configured, "--debug", "--socket=jox-" + name,
                                    *backend_args], env)
        socket = os.path.join(runtime, "jox-" + name)

        def up():
            if process.poll() is not None:
                raise Skip(f"weston {' '.join(backend_args)} did not start (see {name}.log)")
            return os.path.exists(socket)
        wait_for("Weston socket", up, 30)
        env = dict(env, WAYLAND_DISPLAY="jox-" + name, QT_QPA_PLATFORM="wayland")
        env.pop("QT_WAYLAND_DISABLE_WINDOWDECORATION", None)
        if not decorated:
            # Weston draws no frames: the game's client-side title bar would be all that
            # differs from the bare X11 window.
            env["QT_WAYLAND_DISABLE_WINDOWDECORATION"] = "1"
        return env

    def stop(self):
        for process in reversed(self.running):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def weston_shot(env, folder, path):
    """The whole Weston output, through the screenshooter."""
    for old in os.listdir(folder):
        if old.startswith("wayland-screenshot"):
            os.remove(os.path.join(folder, old))
    subprocess.run(["weston-screenshooter"], env=env, cwd=folder, check=True, timeout=30,
                   capture_output=True)
    shot = [f for f in os.listdir(folder) if f.startswith("wayland-screenshot")]
    if len(shot) != 1:
        raise Failure("weston-screenshooter left no screenshot")
    shutil.move(os.path.join(folder, shot[0]), path)
    return Picture(path)


def x11_window(env, process):
    def found():
        if process.poll() is not None:
            raise Failure(f"jox ended before showing its window (status {process.returncode})")
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid),
                            "--name", "^Atterrissage$"], env=env, capture_output=True, text=True)
        return r.stdout.split()[0] if r.returncode == 0 and r.stdout.split() else None
    return wait_for("X11 window titled Atterrissage", found, 60)


def still(take, what, seconds=120):
    """Takes pictures until one has stood unchanged for STILL seconds; returns it."""
    end = time.monotonic() + seconds
    last, since = None, time.monotonic()
    while time.monotonic() < end:
        picture = take()
        if last is None or picture.rgb != last.rgb:
            last, since = picture, time.monotonic()
        elif time.monotonic() - since >= STILL:
            return last
        time.sleep(0.5)
    raise Failure(f"the {what} window never stood still")


def same_crash(jox, procs, folder, shots):
    flight = os.path.join(folder, "crash.txt")
    with open(flight, "w") as f:
        f.write("# the free fall, to the crash\nrun 1600\n")
    base = dict(os.environ)
    base.pop("QT_QPA_PLATFORM", None)
    base.pop("WAYLAND_DISPLAY", None)

    x11 = dict(base, DISPLAY=procs.xvfb("xvfb", "1024x768", base), QT_QPA_PLATFORM="xcb")
    wayland = procs.weston("headless", ["--backend=headless-backend.so", "--use-pixman",
                                        "--width=1024", "--height=768"], base)
    on_x11 = procs.start("jox-x11", [jox, "--replay", flight], x11)
    on_wayland = procs.start("jox-wayland", [jox, "--replay", flight], wayland)
    window = x11_window(x11, on_x11)

    def x11_shot():
        path = os.path.join(shots, "crash-x11.png")
        subprocess.run(["import", "-window", window, path], env=x11, check=True, timeout=30)
        return Picture(path).without_light()
    reference = still(x11_shot, "X11")
    if (reference.width, reference.height) != (687, 467):
        raise Failure(f"the X11 window is {reference.width} x {reference.height}")

    def wayland_window():
        if on_wayland.poll() is not None:
            raise Failure(f"jox on Wayland ended (status {on_wayland.returncode})")
        shot = weston_shot(wayland, folder, os.path.join(shots, "crash-wayland-output.png"))
        at = shot.find(reference)
        if at is None:
            return shot
        return shot.crop(at[0], at[1], reference.width, reference.height).without_light()
    shown = still(wayland_window, "Wayland")
    if (shown.width, shown.height) != (reference.width, reference.height):
        raise Failure("the X11 window's top rows are nowhere in the Wayland screenshot "
                      f"(see {shown.path})")
    differ = sum(1 for i in range(0, len(shown.rgb), 3)
                 if shown.rgb[i:i + 3] != reference.rgb[i:i + 3])
    if differ:
        raise Failure(f"{differ} pixels differ between the X11 and the Wayland windows "
                      f"(see {shots})")
    print(f"the crash's last picture: the same {reference.width} x {reference.height} pixels "
          "on Wayland and on X11, the blinking light left out")


def keys_reach_the_game(jox, procs, folder, shots):
    base = dict(os.environ)
    base.pop("WAYLAND_DISPLAY", None)
    display = procs.xvfb("xvfb-keys", "1024x768", base)
    x11 = dict(base, DISPLAY=display)
    wayland = procs.weston("nested", ["--backend=x11-backend.so", "--use-pixman",
                                      "--width=1000", "--height=740"], x11)
    game = procs.start("jox-keys", [jox], wayland)

    def compositor():
        r = subprocess.run(["xdotool", "search", "--class", "^Weston Compositor$"], env=x11,
                           capture_output=True, text=True)
        return r.stdout.split()[0] if r.returncode == 0 and r.stdout.split() else None
    weston_window = wait_for("Weston window on the X server", compositor, 30)

    def shot(name):
        if game.poll() is not None:
            raise Failure(f"jox on Wayland ended (status {game.returncode})")
        return weston_shot(wayland, folder, os.path.join(shots, name + ".png"))
    wait_for("game window on the nested Weston",
             lambda: shot("keys-start").count(bytes((255, 0, 0))) > 0, 60)
    before = shot("keys-before")
    if before.count(FLAME) or before.count(SIGN):
        raise Failure("a flame or a pause sign before any key")

    def key(name):
        subprocess.run(["xdotool", "windowfocus", "--sync", weston_window], env=x11, timeout=30)
        subprocess.run(["xdotool", "key", "--delay", "60", name], env=x11, check=True, timeout=30)
    key("space")
    wait_for("flame after Space", lambda: shot("keys-space").count(FLAME) > 0, 20)
    key("p")
    wait_for("pause sign after P", lambda: shot("keys-pause").count(SIGN) > 1000, 20)
    print("keys typed on Weston's window reach the game: Space lights the flame, P pauses")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    jox, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    return run_steps(
        ("weston", "weston-screenshooter", "Xvfb", "xdotool", "import", "convert"),
        "jox-wayland-", shots, [
            lambda procs, folder: same_crash(jox, procs, folder, shots),
            lambda procs, folder: keys_reach_the_game(jox, procs, folder, shots),
        ])


def run_steps(tools, prefix, shots, steps):
    """Runs each step(procs, folder) in turn in a scratch folder, with the programs of one step
    stopped before the next: 0 when all pass; 1 on a failure, the logs copied to SHOTS; 77, or
    a failure in CI, when a tool is missing or a server cannot start."""
    for tool in tools:
        if not shutil.which(tool):
            return skip(f"{tool} is not installed (bootstrap.sh installs it)")
    folder = tempfile.mkdtemp(prefix=prefix)
    procs = Processes(folder)
    try:
        for step in steps:
            step(procs, folder)
            procs.stop()
        return 0
    except Skip as e:
        return skip(str(e))
    except Failure as e:
        print(f"FAIL: {e}")
        for name in sorted(os.listdir(folder)):
            if name.endswith(".log"):
                shutil.copy(os.path.join(folder, name), shots)
        print(f"logs and screenshots in {shots}")
        return 1
    finally:
        procs.stop()
        shutil.rmtree(folder, ignore_errors=True)


def skip(reason):
    if os.environ.get("CI"):
        print(f"FAIL: {reason}, and CI must run this test")
        return 1
    print(f"SKIP: {reason}")
    return SKIP


if __name__ == "__main__":
    sys.exit(main())
