#!/usr/bin/env python3
"""Fails when a source folder imports from a folder above it, or when the
folders' imports go round in a circle.

The folders stand in layers, each using only those below it:

    engine                          tiles, hand shapes, playouts, the pool
    game                            rules, the table, its events and flow
    players                         who decides for a seat
    analysis, records               positions studied; logs, the store, the arena
    art, voices, ui (resources/)    pictures, sounds and widgets of the windows
    cli, game_window, train         the programs

engine/ and game/ have no Qt either. Tests, benchmarks and fuzz harnesses
may use anything and are not read.

usage: check_imports.py SOURCE_DIR
"""
import os
import re
import sys

BELOW = {
    "engine": set(),
    "game": {"engine"},
    "players": {"engine", "game"},
    "analysis": {"engine", "game", "players"},
    "records": {"engine", "game", "players"},
    "art": {"engine"},
    "voices": {"engine"},
    "ui": {"engine", "art", "voices"},
}
FRONT_ENDS = ("cli", "game_window", "train")
for front_end in FRONT_ENDS:
    BELOW[front_end] = {"engine", "game", "players", "analysis", "records"}
for window in ("game_window", "train"):
    BELOW[window] |= {"art", "voices", "ui"}

# Where each folder lives under the source tree.
PLACES = {name: name for name in BELOW}
PLACES.update({name: os.path.join("resources", name) for name in ("art", "voices", "ui")})

QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANGLED_QT = re.compile(r"^\s*#\s*include\s*<(Q[A-Za-z]+|Qt[A-Za-z]+/[^>]*)>")
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".cpp.in", ".h.in")
NO_QT = ("engine", "game")


def folder_of(path, root):
    """The layer folder holding `path`, or None outside every one."""
    relative = os.path.relpath(path, root)
    for name, place in PLACES.items():
        if relative == place or relative.startswith(place + os.sep):
            return name
    return None


def included_folder(include, source, root):
    first = include.split("/", 1)[0]
    if "/" in include and first in BELOW:
        return first
    # A name beside the including file, or a relative path from it.
    return folder_of(os.path.normpath(os.path.join(os.path.dirname(source), include)), root)


def read_imports(root):
    """(folder, file, line number, included folder) for every import."""
    imports, qt = [], []
    for name, place in sorted(PLACES.items()):
        for directory, _, files in os.walk(os.path.join(root, place)):
            for file in sorted(files):
                if not file.endswith(SOURCE_ENDINGS):
                    continue
                source = os.path.join(directory, file)
                with open(source, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        quoted = QUOTED.match(line)
                        if quoted:
                            target = included_folder(quoted.group(1), source, root)
                            if target:
                                imports.append((name, os.path.relpath(source, root), number, target))
                        elif name in NO_QT and ANGLED_QT.match(line):
                            qt.append((os.path.relpath(source, root), number, line.strip()))
    return imports, qt


def find_circle(edges):
    """One circle of folders as a list (first folder repeated last), or None."""
    state = {}
    path = []

    def visit(node):
        state[node] = "open"
        path.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        path.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root = os.path.abspath(sys.argv[1])
    imports, qt = read_imports(root)
    failures = []
    edges = {}
    for folder, source, number, target in imports:
        if target == folder:
            continue
        edges.setdefault(folder, set()).add(target)
        if target not in BELOW[folder]:
            failures.append(f"{source}:{number}: {folder}/ imports from {target}/, which is not below it")
    for source, number, line in qt:
        failures.append(f"{source}:{number}: {line}: this folder has no Qt")
    circle = find_circle(edges)
    if circle:
        failures.append("the folders import in a circle: " + " -> ".join(circle))
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} import(s) out of order", file=sys.stderr)
        return 1
    print(f"{len(imports)} imports in {len(PLACES)} folders, all pointing down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
