#!/usr/bin/env python3
"""No two files of the game include each other in a circle.

A header and its source are one file here: form1.cpp including showme.h while showme.cpp
includes form1.h is a circle. Reads every quoted include under the game's folders and fails,
naming them, on each group of files that reach one another.
"""
import re
import sys
from pathlib import Path

FOLDERS = ("ambient", "app", "flight", "scene", "script", "tools")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def graph(root):
    edges = {}
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            unit = str(path.relative_to(root).with_suffix(""))
            targets = edges.setdefault(unit, set())
            for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
                target = str(Path(included).with_suffix(""))
                if target != unit:
                    targets.add(target)
    return edges


def circles(edges):
    """The strongly connected groups of more than one file (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(unit):
        index[unit] = low[unit] = counter[0]
        counter[0] += 1
        stack.append(unit)
        on_stack.add(unit)
        for target in edges.get(unit, ()):
            if target not in edges:
                continue
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return found


def main():
    if len(sys.argv) != 2:
        print("usage: include_circles.py SOURCE_DIR", file=sys.stderr)
        return 2
    root = Path(sys.argv[1])
    edges = graph(root)
    if not edges:
        print(f"include_circles: no sources under {root}", file=sys.stderr)
        return 2
    found = circles(edges)
    for group in found:
        print("files that include each other in a circle: " + ", ".join(group))
    print(f"{len(edges)} files read, {len(found)} circles")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
