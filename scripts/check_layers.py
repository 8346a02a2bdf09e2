#!/usr/bin/env python3
"""Checks that every include between the program's folders points strictly down.

Each product folder has a rank; a folder may include itself and the folders of a lower rank,
nothing else. Folders of one rank sit side by side and never include one another: so gfx/ (the
pixels) knows nothing of platform/ (the terminal, the window, the libraries loaded late) and
platform/ nothing of gfx/; console/ is where the two meet. The pure folders (night/, astro/,
ephemeris/) include only one another and base/. A folder in the table that does not exist yet
is simply empty.

Prints the folder graph (each folder with its rank and the folders it includes), then every
include that breaks the rule; exits 1 if any does.
"""
import pathlib
import re
import sys

# Top to bottom; the folders of one line share a rank.
RANKS = [
    ["app"],
    ["report", "chart", "site", "planner"],
    ["record"],
    ["console"],
    ["night"],
    ["astro", "ephemeris"],
    ["gfx", "platform"],
    ["base"],
]
PURE = {"night", "astro", "ephemeris"}
RANK = {folder: len(RANKS) - level for level, folders in enumerate(RANKS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/', re.MULTILINE)


def folder_includes(root):
    """(folder, included folder, file, line) for every include of one product folder in another."""
    for folder in RANK:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = path.read_text(errors="replace")
            for match in INCLUDE.finditer(text):
                target = match.group(1)
                if target in RANK and target != folder:
                    line = text.count("\n", 0, match.start()) + 1
                    yield folder, target, path.relative_to(root), line


def broken_rule(folder, target):
    """Why the include of target/ from folder/ is not allowed, or None."""
    if folder in PURE and target not in PURE | {"base"}:
        return f"{folder}/ is pure: it includes only night/, astro/, ephemeris/ and base/"
    if RANK[target] < RANK[folder]:
        return None
    if RANK[target] == RANK[folder]:
        return f"{folder}/ and {target}/ sit side by side (rank {RANK[folder]})"
    return f"{target}/ (rank {RANK[target]}) is above {folder}/ (rank {RANK[folder]})"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    graph = {}
    failures = []
    for folder, target, path, line in folder_includes(root):
        graph.setdefault(folder, set()).add(target)
        rule = broken_rule(folder, target)
        if rule:
            failures.append(f"{path}:{line} includes {target}/: {rule}")
    for folder in RANK:
        if not (root / folder).is_dir():
            continue
        below = sorted(graph.get(folder, ()), key=lambda name: (-RANK[name], name))
        print(f"{RANK[folder]} {folder:9} -> {' '.join(below) or '(nothing)'}")
    for failure in failures:
        print("BROKEN:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
