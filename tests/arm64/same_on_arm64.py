#!/usr/bin/env python3
"""jox-replay built for 64-bit ARM, run under qemu, must print exactly what this machine's prints.

Usage: same_on_arm64.py --source DIR --tree DIR --cmake CMAKE --replay JOX_REPLAY

Cross-builds the flight rules and jox-replay for arm64 in TREE (Debian's g++-aarch64-linux-gnu,
through cmake/aarch64-linux-gnu.cmake; the flight computes there in the software extended type),
then plays the same scripts with both programs: a free fall, an engine-on flight, a soft landing
with a take-off, the other fixed scripts of the model check, flights written by the model check's
pilot, and long seeded random scripts. Standard output, standard error and the exit status must
be byte for byte the same. Exits 77 (skipped) when the cross compiler or qemu is missing.
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "replay"))
import check_against_model  # noqa: E402

SKIP = 77
CROSS_COMPILER = "aarch64-linux-gnu-g++"
QEMU = "qemu-aarch64-static"
SYSROOT = "/usr/aarch64-linux-gnu"
ELF_MACHINE_AARCH64 = 183

PILOTED_SEEDS = [101, 102, 103, 104]
RANDOM_SEEDS = [7, 8, 9]
RANDOM_COMMANDS = 1200


def cross_build(args):
    """Configures the ARM tree once, then builds jox-replay in it; returns the program."""
    toolchain = os.path.abspath(os.path.join(args.source, "cmake", "aarch64-linux-gnu.cmake"))
    if not os.path.exists(os.path.join(args.tree, "CMakeCache.txt")):
        subprocess.run([args.cmake, "-S", args.source, "-B", args.tree, "-G", "Ninja",
                        f"-DCMAKE_TOOLCHAIN_FILE={toolchain}", "-DJOX_WINDOW=OFF",
                        "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], check=True)
    subprocess.run([args.cmake, "--build", args.tree, "--target", "jox-replay",
                    "--parallel", "4"], check=True)
    program = os.path.join(args.tree, "tools", "replay", "jox-replay")
    with open(program, "rb") as f:
        header = f.read(20)
    machine = int.from_bytes(header[18:20], "little")
    if header[:4] != b"\x7fELF" or machine != ELF_MACHINE_AARCH64:
        raise SystemExit(f"{program} is not an arm64 program (ELF machine {machine})")
    return program


def random_script(seed):
    """A long script of any commands at all, the take-off pressed whether offered or not."""
    rng = random.Random(seed)
    lines = []
    for _ in range(RANDOM_COMMANDS):
        roll = rng.random()
        if roll < 0.45:
            lines.append(f"run {rng.choice([1, 2, 3, 10, 40, 150, 600])}")
        elif roll < 0.6:
            lines.append(f"engine {rng.choice(['on', 'off'])}")
        elif roll < 0.8:
            lines.append(f"slider {rng.randint(0, 10)}")
        elif roll < 0.9:
            lines.append("takeoff")
        elif roll < 0.95:
            lines.append("print")
        else:
            lines.append("new")
    return "\n".join(lines) + "\n"


def scripts():
    fixed = check_against_model.FIXED
    named = [("free fall", "run 1522\nprint\n"),
             ("engine on", "engine on\nrun 3816\nprint\n")]
    named += [(name, text) for name, text in fixed.items()]
    for seed in PILOTED_SEEDS:
        named.append((f"piloted seed {seed}", check_against_model.write_script(seed)[0]))
    for seed in RANDOM_SEEDS:
        named.append((f"random seed {seed}", random_script(seed)))
    # A bad line: the same message and status on both.
    named.append(("bad line", "run 10\nslider 11\nrun 10\n"))
    return named


def play(command, script):
    r = subprocess.run(command, input=script.encode("utf-8"), capture_output=True, timeout=600)
    return r.returncode, r.stdout, r.stderr


def first_difference(mine, theirs):
    a, b = mine.split(b"\n"), theirs.split(b"\n")
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return f"line {i + 1}:\n  x86-64: {x.decode()}\n  arm64:  {y.decode()}"
    return f"x86-64 printed {len(a)} lines, arm64 {len(b)}"


def main():
    parser = argparse.ArgumentParser()
    for option in ("--source", "--tree", "--cmake", "--replay"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    missing = [tool for tool in (CROSS_COMPILER, QEMU) if shutil.which(tool) is None]
    if missing:
        print(f"SKIPPED: {' and '.join(missing)} not installed (./bootstrap.sh installs them)")
        return SKIP
    arm = cross_build(args)
    emulated = [QEMU, "-L", SYSROOT, arm]
    named = scripts()
    problems = 0
    lines = 0
    with ThreadPoolExecutor(max_workers=4) as pool:
        native = [pool.submit(play, [args.replay], text) for _, text in named]
        under_qemu = [pool.submit(play, emulated, text) for _, text in named]
        for (name, _), n, q in zip(named, native, under_qemu):
            (ours, out, err), (theirs, arm_out, arm_err) = n.result(), q.result()
            lines += out.count(b"\n")
            if (ours, out, err) == (theirs, arm_out, arm_err):
                continue
            problems += 1
            if out != arm_out:
                print(f"DIFFERENT {name}: {first_difference(out, arm_out)}")
            else:
                print(f"DIFFERENT {name}: status {ours} / {theirs}, "
                      f"stderr {err!r} / {arm_err!r}")
    if lines < 100000:
        problems += 1
        print(f"only {lines} lines compared: the scripts do not fly enough")
    print(f"{len(named)} scripts, {lines} lines: {problems} differ between x86-64 and arm64")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
