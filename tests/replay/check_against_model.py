#!/usr/bin/env python3
"""Random scripts played by jox-replay and by the independent model, compared field for field.

Usage: check_against_model.py JOX_REPLAY [SEED ...]

Each seed makes one script. A simulated pilot, flying the model itself, writes it: descents
that aim at a soft landing, a damaging one or a crash, take-offs flown with slider moves,
second presses and New in mid-climb, and `run N` with small and large N. A few fixed scripts
that reach the game's edge cases come on top. On a mismatch the seed, the script and the
first differing field are printed.
"""

import json
import os
import random
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model  # noqa: E402

DEFAULT_SEEDS = list(range(1, 11))

# Edge cases of the game, as scripts: the free fall; the engine-on flight; a soft landing,
# rescue; a climb ending with the dot exactly on the rendezvous line; a fall-back; a landing
# on the last drop of fuel followed by a useless take-off click.
LAND = "run 1455\nslider 5\nengine on\nrun 200\n"
FIXED = {
    "free fall": "print\nrun 1600\nprint\n",
    "engine on": "engine on\nrun 4000\n",
    "rescue": LAND + "takeoff\nrun 2000\ntakeoff\nrun 3\nnew\nrun 3\n",
    "on the line": LAND + "takeoff\nrun 278\nslider 5\nrun 2000\n",
    "fall back": LAND + "takeoff\nrun 10\nslider 10\nrun 1200\nslider 9\nrun 2000\ntakeoff\n"
                 "run 5\n",
    "empty tank": "run 132\nslider 2\nengine on\nrun 100\nengine off\nrun 2255\nslider 6\n"
                  "engine on\nrun 1000\ntakeoff\nrun 10\n",
}


class Writer:
    """Builds a script while playing it on the model, so that the pilot can look."""

    def __init__(self):
        self.replay = model.Replay()
        self.lines = []
        self.commands = []

    @property
    def f(self):
        return self.replay.flight

    def say(self, verb, argument=None):
        text = verb if argument is None else f"{verb} {argument}"
        if verb == "engine":
            argument = argument == "on"
        self.lines.append(text)
        self.commands.append((verb, argument))
        self.replay.perform(verb, argument)

    def running(self):
        return self.f.timer1 or self.f.timer4


def descend(w, rng):
    """One descent, aimed at one of the three touchdowns."""
    aim = rng.choice(["soft", "soft", "damage", "crash", "wild"])
    target = {"soft": 2.5, "damage": 7.5, "crash": 14.0, "wild": 0.0}[aim]
    # Late and hard braking saves fuel for a take-off.
    brake = rng.randint(0, 3)
    gain = rng.uniform(0.1, 0.35)
    while w.f.timer1:
        if aim == "wild":
            roll = rng.random()
            if roll < 0.3:
                w.say("engine", rng.choice(["on", "off"]))
            elif roll < 0.5:
                w.say("slider", rng.randint(0, 10))
            elif roll < 0.52:
                w.say("print")
            w.say("run", rng.choice([1, 7, 40, 150, 600, 5000]))
            continue
        distance = 392.5 - float(w.f.ypos)
        wanted = target + gain * max(distance, 0.0)
        want_on = float(w.f.vitesse) > wanted and w.f.fuel > 0
        if want_on != w.f.engine:
            if want_on and w.f.slider != brake:
                w.say("slider", brake)
            w.say("engine", "on" if want_on else "off")
        if rng.random() < 0.02:
            w.say("takeoff")  # hidden during a descent: nothing happens
        if rng.random() < 0.02:
            w.say("print")
        step = 40 if distance > 150 else 10 if distance > 30 else rng.choice([1, 2, 3])
        w.say("run", step)


def climb(w, rng):
    """A take-off: coast with the thrust off, brake again, or leave the launch thrust."""
    style = rng.choice(["rescue", "coast", "brake", "brake", "fiddle"])
    coast_after = rng.randint(1, 60)
    brake = rng.randint(0, 5)
    gain = rng.uniform(0.02, 0.1)
    w.say("takeoff")
    ticks = 0
    while w.f.timer4:
        if style == "fiddle":
            roll = rng.random()
            if roll < 0.3:
                w.say("slider", rng.randint(0, 10))
            elif roll < 0.35:
                w.say("takeoff")  # a second press in mid-climb
            elif roll < 0.38:
                w.say("engine", rng.choice(["on", "off"]))  # the take-off ignores it
            elif roll < 0.40:
                w.say("new")  # New stops the climb
                return
            n = rng.choice([1, 5, 30, 200])
            w.say("run", n)
            ticks += n
            if ticks > 20000:
                w.say("new")
                return
            continue
        if style == "rescue":
            if ticks > coast_after // 3 and w.f.slider > 2:
                w.say("slider", rng.randint(0, 2))  # all the thrust early: less lost to gravity
            n = rng.choice([5, 50, 10000])
            w.say("run", n)
            ticks += n
            continue
        if ticks >= coast_after and w.f.slider != 10 and float(w.f.vitesse) < 0:
            w.say("slider", 10)
        if style == "brake" and float(w.f.vitesse) > 0:
            distance = 395.5 - float(w.f.ypos)
            wanted = 2.0 + gain * max(distance, 0.0)
            want = brake if float(w.f.vitesse) > wanted else 10
            if want != w.f.slider:
                w.say("slider", want)
        n = 5 if float(w.f.vitesse) < 0 else rng.choice([1, 2, 4])
        w.say("run", n)
        ticks += n


def write_script(seed):
    rng = random.Random(seed)
    w = Writer()
    for flight in range(rng.randint(1, 3)):
        if flight > 0 or rng.random() < 0.2:
            w.say("new")
        descend(w, rng)
        if rng.random() < 0.5:
            w.say("run", rng.choice([1, 3, 10000]))  # idle rounds count without printing
        tries = 0
        while w.f.comdecoll and w.f.fuel > 0 and tries < 2 and rng.random() < 0.85:
            climb(w, rng)
            tries += 1
            if w.f.timer1:  # New in mid-climb started a descent
                descend(w, rng)
    w.say("print")
    script = "\n".join(w.lines) + "\n"
    # The model's lines were made while writing; its reading of the text must match.
    assert model.parse(script) == w.commands, f"seed {seed}: the model misreads its script"
    return script, w.replay.lines


def run_replay(replay, script):
    r = subprocess.run([replay], input=script.encode("utf-8"), capture_output=True, timeout=120)
    if r.returncode != 0:
        raise RuntimeError(f"jox-replay exited {r.returncode}: {r.stderr.decode()}")
    return r.stdout.decode("utf-8").splitlines()


def compare(label, script, expected, replay):
    """None when jox-replay agrees with the model line for line, else the first difference."""
    got = run_replay(replay, script)
    for i, (mine, theirs) in enumerate(zip(expected, got)):
        pairs = json.loads(theirs, object_pairs_hook=list)
        keys = [k for k, _ in pairs]
        if keys != model.KEYS:
            return f"{label}: line {i + 1}: keys {keys}"
        for key, value in pairs:
            if value != mine[key]:
                return (f"{label}: line {i + 1} (round {mine['round']}, {mine['timer']}): "
                        f"{key}: jox-replay {value!r}, model {mine[key]!r}")
        if theirs != model.line_text(mine):
            return f"{label}: line {i + 1}: same fields, different text:\n {theirs}\n {model.line_text(mine)}"
    if len(got) != len(expected):
        return f"{label}: jox-replay printed {len(got)} lines, the model {len(expected)}"
    return None


def check_seed(args):
    replay, seed = args
    script, expected = write_script(seed)
    problem = compare(f"seed {seed}", script, expected, replay)
    reports = {entry["report"] for entry in expected}
    return seed, script, problem, reports, len(expected)


def check_fixed(args):
    replay, name = args
    script = FIXED[name]
    expected = model.Replay().play(script)
    return name, script, compare(name, script, expected, replay), {e["report"] for e in expected}


def main():
    replay = sys.argv[1]
    seeds = [int(s) for s in sys.argv[2:]] or DEFAULT_SEEDS
    failures = 0
    seen = set()
    ticks = 0
    with ProcessPoolExecutor() as pool:
        for name, script, problem, _ in pool.map(check_fixed, [(replay, n) for n in FIXED]):
            if problem:
                failures += 1
                print(f"MISMATCH {problem}\n--- script {name}:\n{script}---")
        for seed, script, problem, reports, count in pool.map(check_seed,
                                                              [(replay, s) for s in seeds]):
            seen |= reports
            ticks += count
            if problem:
                failures += 1
                print(f"MISMATCH seed {seed}: {problem}\n--- script:\n{script}---")
    # The random scripts must reach every ending, or the comparison proves little.
    endings = [model.SUCCESS, model.HEAVY, model.CRASH, model.RESCUE, model.TAKEOFF_DAMAGE,
               model.TAKEOFF_CRASH, model.BACK_ALREADY]
    for ending in endings:
        if ending not in seen:
            failures += 1
            print(f"NOT REACHED: {ending!r}")
    print(f"{len(seeds)} random scripts ({ticks} lines) and {len(FIXED)} fixed ones, "
          f"{failures} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
