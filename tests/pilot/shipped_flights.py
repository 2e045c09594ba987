#!/usr/bin/env python3
"""The flights that ship with the game are what jox-pilot finds on the rules, and they play
to their reports: the landing to the success, the whole flight on to the rescue.

usage: shipped_flights.py JOX_PILOT JOX_REPLAY FLIGHTS_DIR
"""

import difflib
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

SUCCESS = "   Alunissage réussi! Tout les paramètres sont a peu près nominaux. Roger..."
RESCUE = "   Vous êtes sauvé: le module de commande est sur le point de vous recueillir..."
FILES = ("landing.txt", "landing-and-climb.txt")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def search_again(pilot, shipped):
    with tempfile.TemporaryDirectory() as tmp:
        fresh = {name: Path(tmp) / name for name in FILES}
        run = subprocess.run([pilot, "--landing", str(fresh[FILES[0]]), "--climb",
                              str(fresh[FILES[1]])], capture_output=True, text=True, timeout=600)
        if run.returncode != 0:
            fail(f"jox-pilot exited with {run.returncode}: {run.stderr}")
            return ""
        for name in FILES:
            want = fresh[name].read_text(encoding="utf-8")
            have = (shipped / name).read_text(encoding="utf-8")
            if want != have:
                diff = "".join(difflib.unified_diff(have.splitlines(True), want.splitlines(True),
                                                    f"shipped {name}", f"found {name}"))
                fail(f"{name} is no longer what jox-pilot finds (cmake --build build --target "
                     f"jox-flights writes it anew):\n{diff}")
        return run.stdout


def check_figures(summary):
    # What a flight leaves can never exceed what the bound allows any flight.
    for what in ("landing", "climb"):
        m = re.search(rf"^{what}: (\d+) units .*can leave more than (\d+)$", summary, re.M)
        if not m:
            fail(f"no {what} figures in jox-pilot's summary:\n{summary}")
        elif int(m.group(1)) > int(m.group(2)):
            fail(f"the {what} leaves {m.group(1)}, more than its bound {m.group(2)}")


def replay(tool, path):
    run = subprocess.run([tool, str(path)], capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        fail(f"jox-replay {path.name} exited with {run.returncode}: {run.stderr}")
        return []
    return [json.loads(line) for line in run.stdout.splitlines()]


def check_replays(tool, shipped):
    landing = replay(tool, shipped / FILES[0])
    if not landing or landing[-1]["report"] != SUCCESS or landing[-1]["timer"] != "descent":
        fail(f"{FILES[0]} does not end with the success report: {landing[-1:]}")

    whole = replay(tool, shipped / FILES[1])
    descent = [s for s in whole if s["timer"] == "descent"]
    climb = [s for s in whole if s["timer"] == "takeoff"]
    if not descent or descent[-1]["report"] != SUCCESS:
        fail(f"{FILES[1]} does not land with the success report: {descent[-1:]}")
    if descent != landing:
        fail(f"{FILES[1]} does not begin with the landing of {FILES[0]}")
    if not climb or climb[-1]["report"] != RESCUE or whole[-1] is not climb[-1]:
        fail(f"{FILES[1]} does not end with the rescue: {whole[-1:]}")
    if any(s["report"] not in (SUCCESS, RESCUE) for s in climb):
        fail(f"{FILES[1]}: the climb passes through another report")


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    pilot, tool, shipped = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    check_figures(search_again(pilot, shipped))
    check_replays(tool, shipped)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
