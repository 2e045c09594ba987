#!/usr/bin/env python3
"""The game's window whole on a small Wayland output, as on a small X11 screen.

Usage: wayland_small_output.py JOX SHOT_FOLDER

The game runs on a headless Weston with its desktop shell, whose panel along the top of the
output the compositor keeps windows off without telling its clients. Weston draws a plain
background: what differs from it below the panel is the game's window, title bar included.

1. On a 1024 x 768 output the window is shown as designed: 687 x 467 without the game's own
   title bar; with it, the title bar and borders are all that is added.
2. On 640 x 480 and 800 x 500 outputs, with the game's title bar and without it, the window is
   scaled down to a hundredth (the same for its width and its height) and is whole below the
   panel, title bar and borders included, and not shrunk much more than that asks.

The screenshots are left in SHOT_FOLDER to look at. Where Weston is missing the test says so
and is skipped (exit 77); in CI (CI set in the environment) that is a failure.
"""

import math
import os
import sys
import time

from wayland_weston import Failure, run_steps, wait_for, weston_shot

WINDOW = (687, 467)
BACKGROUND = bytes((0x3C, 0x5A, 0x78))
PANEL = bytes((0x10, 0x18, 0x20))
WESTON_INI = f"""[shell]
background-color=0xff{BACKGROUND.hex()}
panel-color=0xff{PANEL.hex()}
panel-position=top
"""
# The window must take at least this share of the output's height below the panel: room is
# kept for the bars of any desktop, and for a frame where the compositor may draw one.
FILLS = 0.85


def panel_height(shot):
    """Weston's panel: the rows from the top whose middle pixel is the panel's colour."""
    middle = shot.width // 2
    rows = 0
    while rows < shot.height and shot.row(rows, middle, 1) == PANEL:
        rows += 1
    return rows


def window_box(shot, below):
    """The box (left, top, width, height) of what differs from the background below the
    panel, or None."""
    background = BACKGROUND * shot.width
    left, right, top, bottom = shot.width, -1, None, None
    for y in range(below, shot.height):
        row = shot.row(y)
        if row == background:
            continue
        top = y if top is None else top
        bottom = y
        pixels = [row[i:i + 3] for i in range(0, len(row), 3)]
        first = next(x for x, p in enumerate(pixels) if p != BACKGROUND)
        last = len(pixels) - 1 - next(x for x, p in enumerate(reversed(pixels))
                                      if p != BACKGROUND)
        left, right = min(left, first), max(right, last)
    if top is None:
        return None
    return left, top, right - left + 1, bottom - top + 1


def scale_of(size):
    """The hundredth at which the game's window is `size` pixels, each side rounded up, or
    None where no one scale gives both sides."""
    for hundredths in range(25, 101):
        scale = hundredths / 100
        if all(math.ceil(side * scale - 1e-9) == got for side, got in zip(WINDOW, size)):
            return scale
    return None


def shown_window(jox, procs, folder, shots, output, decorated):
    """Runs the game on a Weston of `output` pixels; returns its panel's height and the box of
    the window, once that box has stood still."""
    name = f"{output}-{'decorated' if decorated else 'bare'}"
    config = os.path.join(folder, "weston.ini")
    with open(config, "w") as f:
        f.write(WESTON_INI)
    width, height = output.split("x")
    base = dict(os.environ)
    base.pop("QT_QPA_PLATFORM", None)
    base.pop("WAYLAND_DISPLAY", None)
    for variable in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_WAYLAND_DECORATION"):
        base.pop(variable, None)
    wayland = procs.weston(name, ["--backend=headless-backend.so", "--use-pixman",
                                  f"--width={width}", f"--height={height}"], base,
                           config=config, decorated=decorated)
    game = procs.start("jox-" + name, [jox], wayland)
    path = os.path.join(shots, f"small-output-{name}.png")

    def box():
        if game.poll() is not None:
            raise Failure(f"jox on the {output} output ended (status {game.returncode})")
        shot = weston_shot(wayland, folder, path)
        panel = panel_height(shot)
        return panel, window_box(shot, panel), shot
    wait_for(f"game window on the {output} output", lambda: box()[1], 60)
    # The window may be scaled again once its frame is known: its last size is the one that
    # stays.
    end = time.monotonic() + 60
    last, since = None, time.monotonic()
    while time.monotonic() < end:
        panel, found, shot = box()
        if found != last:
            last, since = found, time.monotonic()
        elif time.monotonic() - since >= 2:
            return panel, found, shot
        time.sleep(0.3)
    raise Failure(f"the window on the {output} output never stood still (see {path})")


def check_whole(output, panel, box, frame, shot):
    width, height = (int(side) for side in output.split("x"))
    left, top, w, h = box
    if panel == 0:
        raise Failure(f"no Weston panel on the {output} output (see {shot.path})")
    # Weston keeps a window that fits off the output's edges; one that does not reaches them.
    if top < panel or left < 0 or left + w >= width or top + h >= height:
        raise Failure(f"the {w} x {h} window at {left},{top} is cut by the edges of the "
                      f"{output} output below its {panel}-pixel panel (see {shot.path})")
    content = (w - frame[0], h - frame[1])
    scale = scale_of(content)
    if scale is None or scale >= 1:
        raise Failure(f"the {output} output shows {content[0]} x {content[1]} of the game "
                      f"inside its frame: not the game's window scaled down (see {shot.path})")
    if h < FILLS * (height - panel):
        raise Failure(f"the window, {h} pixels high with its frame, takes less than {FILLS} "
                      f"of the {height - panel} below the panel (see {shot.path})")
    return scale


def whole_on_small_outputs(jox, procs, folder, shots):
    frames = {}
    for decorated in (False, True):
        panel, box, shot = shown_window(jox, procs, folder, shots, "1024x768", decorated)
        procs.stop()
        frame = (box[2] - WINDOW[0], box[3] - WINDOW[1])
        if not decorated and frame != (0, 0):
            raise Failure(f"the window is {box[2]} x {box[3]} on the 1024 x 768 output, not "
                          f"{WINDOW[0]} x {WINDOW[1]} (see {shot.path})")
        # The game's own title bar, as the toolkit draws it: within the frame the game
        # guesses before the window is first shown.
        if decorated and not (0 <= frame[0] <= 12 and 0 < frame[1] <= 40):
            raise Failure(f"the titled window is {box[2]} x {box[3]} on the 1024 x 768 output: "
                          f"{frame[0]} x {frame[1]} around the unscaled window is no title bar "
                          f"and borders (see {shot.path})")
        frames[decorated] = frame
        print(f"1024x768, {'with' if decorated else 'without'} the game's title bar: "
              f"{box[2]} x {box[3]}, unscaled")
    for output in ("640x480", "800x500"):
        for decorated in (True, False):
            panel, box, shot = shown_window(jox, procs, folder, shots, output, decorated)
            procs.stop()
            scale = check_whole(output, panel, box, frames[decorated], shot)
            print(f"{output}, {'with' if decorated else 'without'} the game's title bar: "
                  f"{box[2]} x {box[3]} at {box[0]},{box[1]} below a {panel}-pixel panel, "
                  f"scaled to {scale}")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    jox, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    return run_steps(("weston", "weston-screenshooter", "identify", "convert"),
                     "jox-wayland-small-", shots,
                     [lambda procs, folder: whole_on_small_outputs(jox, procs, folder, shots)])


if __name__ == "__main__":
    sys.exit(main())
