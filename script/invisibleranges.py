#!/usr/bin/env python3
"""Writes script/invisibleranges.inc, the characters a message escapes, from the Unicode data.

A character is escaped when it shows nothing on its own or changes how the text around it
shows: the controls (Cc), the format characters (Cf: direction marks, embeddings and
isolates, zero-width spaces and joiners, the soft hyphen, the byte order mark, tags), the line
and paragraph separators (Zl, Zp), and every default ignorable code point (variation
selectors, fillers and the ranges kept for more of them).

Usage: invisibleranges.py [--check FILE] [UCD_FOLDER]
UCD_FOLDER holds UnicodeData.txt and DerivedCoreProperties.txt (Debian's unicode-data package
puts them in /usr/share/unicode, the default). The table goes to standard output; with
--check, the table is compared with FILE instead, and the exit status says whether it is the
same (0), differs (1), or the data is missing (77).
"""

import os
import re
import sys

CATEGORIES = {"Cc", "Cf", "Zl", "Zp"}
PROPERTY = "Default_Ignorable_Code_Point"


def categories(path):
    """Code points whose general category is one of CATEGORIES."""
    found = set()
    first = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split(";")
            code, name, category = int(fields[0], 16), fields[1], fields[2]
            if name.endswith(", First>"):
                first = code
                continue
            start = first if name.endswith(", Last>") else code
            first = None
            if category in CATEGORIES:
                found.update(range(start, code + 1))
    return found


def ignorable(path):
    """Code points that have PROPERTY."""
    found = set()
    pattern = re.compile(r"^([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*(\w+)")
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = pattern.match(line)
            if m and m.group(3) == PROPERTY:
                low = int(m.group(1), 16)
                high = int(m.group(2) or m.group(1), 16)
                found.update(range(low, high + 1))
    return found


def ranges(codes):
    out = []
    for c in sorted(codes):
        if out and out[-1][1] == c - 1:
            out[-1][1] = c
        else:
            out.append([c, c])
    return out


def version(folder):
    with open(os.path.join(folder, "DerivedCoreProperties.txt"), encoding="utf-8") as f:
        m = re.search(r"DerivedCoreProperties-([0-9.]+)\.txt", f.readline())
    return m.group(1) if m else "unknown"


def table(folder):
    codes = categories(os.path.join(folder, "UnicodeData.txt"))
    codes |= ignorable(os.path.join(folder, "DerivedCoreProperties.txt"))
    lines = [
        "// Written by script/invisibleranges.py from the Unicode "
        f"{version(folder)} data; do not edit.",
        "// The characters of general category Cc, Cf, Zl or Zp, and the default ignorable "
        "code points,",
        "// as ranges of code points, first and last, in increasing order.",
    ]
    lines += [f"{{0x{low:04x}, 0x{high:04x}}}," for low, high in ranges(codes)]
    return "\n".join(lines) + "\n"


def main(args):
    check = None
    if args[:1] == ["--check"]:
        if len(args) < 2:
            print(__doc__, file=sys.stderr)
            return 2
        check, args = args[1], args[2:]
    folder = args[0] if args else "/usr/share/unicode"
    if not os.path.exists(os.path.join(folder, "DerivedCoreProperties.txt")):
        print(f"invisibleranges: no Unicode data in {folder} (install unicode-data)",
              file=sys.stderr)
        return 77 if check else 2
    text = table(folder)
    if check is None:
        sys.stdout.write(text)
        return 0
    with open(check, encoding="utf-8") as f:
        same = f.read() == text
    if not same:
        print(f"invisibleranges: {check} differs from the Unicode data; run "
              "script/invisibleranges.py > script/invisibleranges.inc", file=sys.stderr)
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
