#!/usr/bin/env python3
"""Checks that every #include in the layer folders points at a folder its own folder may see.

Usage: tools/check-layers.py [ROOT]    (ROOT defaults to the repository this script lives in)

Exits 0 when every edge is allowed, 1 when an include points up (or sideways where the table
forbids it), 2 when ROOT is not a folder. Each offending include is printed as
"path:line: message", so editors can jump to it.
"""

import os
import re
import sys

# The folders the game calls each other freely.
GAME = {"game_data", "gameplay", "ui", "services"}

# Which folders the sources of each folder may include from. A folder always sees itself.
ALLOWED = {
    "engine": {"engine"},
    "sdk": {"sdk", "engine"},
    "framework": {"framework", "sdk", "engine"},
    "game_data": GAME | {"framework", "sdk", "engine"},
    "gameplay": GAME | {"framework", "sdk", "engine"},
    "ui": GAME | {"framework", "sdk", "engine"},
    "services": GAME | {"framework", "sdk", "engine"},
    "app": {"app"} | GAME | {"framework", "sdk", "engine"},
}

SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def top_folder(relative_path):
    return relative_path.split("/", 1)[0]


def resolve(root, source_dir, quote, name):
    """Returns the include's path relative to root, or None for a header from outside the repository.

    A quoted include is looked up next to the including file first, then from the root, as the
    compiler does with the root on the include path. An angle include is ours only when it names
    one of the layer folders.
    """
    candidates = []
    if quote == '"':
        candidates.append(os.path.join(source_dir, name))
    candidates.append(os.path.join(root, name))
    for candidate in candidates:
        if os.path.isfile(candidate):
            relative = os.path.relpath(os.path.realpath(candidate), os.path.realpath(root))
            if relative.startswith(".."):
                return None
            return relative.replace(os.sep, "/")
    # A header that does not exist (yet) still says which folder it means.
    normalized = os.path.normpath(name).replace(os.sep, "/")
    if top_folder(normalized) in ALLOWED:
        return normalized
    return None


def repository_folders(root):
    return {entry for entry in os.listdir(root)
            if os.path.isdir(os.path.join(root, entry)) and not entry.startswith(".")}


def check_file(root, path, layer, repo_folders):
    problems = []
    includes = 0
    relative_source = os.path.relpath(path, root).replace(os.sep, "/")
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, name = match.groups()
            target = resolve(root, os.path.dirname(path), quote, name)
            if target is None:
                continue
            target_folder = top_folder(target)
            if target_folder not in repo_folders and target_folder not in ALLOWED:
                continue
            includes += 1
            if target_folder in ALLOWED[layer]:
                continue
            if target_folder in ALLOWED:
                seen = ", ".join(sorted(ALLOWED[layer]))
                reason = f"{layer} may include only from: {seen}"
            else:
                reason = f"{target_folder}/ is not a layer; sources never include from it"
            problems.append(f"{relative_source}:{number}: includes {target}: {reason}")
    return problems, includes


def main(argv):
    if len(argv) == 2 and argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0
    if len(argv) > 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    root = os.path.abspath(root)
    if not os.path.isdir(root):
        print(f"layer check: {root} is not a folder", file=sys.stderr)
        return 2

    repo_folders = repository_folders(root)
    problems = []
    files = 0
    includes = 0
    for layer in sorted(ALLOWED):
        layer_root = os.path.join(root, layer)
        for folder, subfolders, names in os.walk(layer_root):
            subfolders.sort()
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                found, counted = check_file(root, os.path.join(folder, name), layer, repo_folders)
                problems.extend(found)
                files += 1
                includes += counted

    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"layer check: {len(problems)} include(s) break the layering", file=sys.stderr)
        return 1
    print(f"layer check: {files} sources, {includes} includes of our own headers, every edge allowed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
