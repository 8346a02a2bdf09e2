#!/usr/bin/env python3
"""Checks that the includes between the program's folders point one way.

Every product folder may include itself and the folders below it; the rules:
- nothing outside app/ includes app/;
- report/, chart/ and site/ never include one another;
- night/, astro/ and ephemeris/ include only one another and base/; base/ includes only itself;
- gfx/ never includes console/;
- the graph of folders has no cycle.
Prints the folder graph, and every include that breaks a rule; exits 1 if any does.
"""
import pathlib
import re
import sys

FOLDERS = ["app", "report", "chart", "site", "night", "astro", "ephemeris", "console", "gfx",
           "platform", "base"]
SIDE_BY_SIDE = {"report", "chart", "site"}
PURE = {"night", "astro", "ephemeris"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/', re.MULTILINE)


def folder_includes(root):
    """(folder, included folder, file) for every include of one product folder in another."""
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for target in INCLUDE.findall(path.read_text(errors="replace")):
                if target in FOLDERS and target != folder:
                    yield folder, target, path.relative_to(root)


def broken_rule(folder, target):
    if target == "app":
        return "only app/ includes app/"
    if folder in SIDE_BY_SIDE and target in SIDE_BY_SIDE:
        return "report/, chart/ and site/ never include one another"
    if folder in PURE and target not in PURE | {"base"}:
        return "night/, astro/ and ephemeris/ include only one another and base/"
    if folder == "base":
        return "base/ includes nothing of ours"
    if folder == "gfx" and target == "console":
        return "gfx/ never includes console/"
    return None


def cycle(graph):
    """A list of folders that form a cycle, or None."""
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return trail[trail.index(nxt):] + [nxt] if nxt in trail else [node, nxt]
            if nxt not in state:
                found = visit(nxt, trail + [nxt])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in FOLDERS:
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    graph = {}
    failures = []
    for folder, target, path in folder_includes(root):
        graph.setdefault(folder, set()).add(target)
        rule = broken_rule(folder, target)
        if rule:
            failures.append(f"{path} includes {target}/: {rule}")
    for folder in FOLDERS:
        print(f"{folder:9} -> {' '.join(sorted(graph.get(folder, ()))) or '(nothing)'}")
    found = cycle(graph)
    if found:
        failures.append("the folders include one another in a cycle: " + " -> ".join(found))
    for failure in failures:
        print("BROKEN:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
