#!/usr/bin/env python3
"""Each layer of src/ includes only itself and the layers above it in the table of docs/architecture.md. A call that
must go upward goes through an interface of the lower layer, so no include ever points down the table.

Usage: check_layers.py [SOURCE_FOLDER]. Names the file and line of each include that breaks the rule, and fails if there is one.
"""

import re
import sys
from pathlib import Path

# A layer, the folders of src/ that it holds (the longest match wins), and the layers that it may include besides
# itself. Records and formulas are the part of core/ that the server shares, so they see only base/.
LAYERS = [
    ("base", ["base"], []),
    ("engine", ["engine"], ["base"]),
    ("platform", ["platform"], ["base", "engine"]),
    ("records", ["core/records", "core/balance"], ["base"]),
    ("core", ["core"], ["base", "engine", "platform", "records"]),
    ("backend", ["backend"], ["base", "engine", "platform", "records", "core"]),
    ("battle", ["battle"], ["base", "engine", "platform", "records", "core", "backend"]),
    ("lobby and screens", ["lobby", "screens"], ["base", "engine", "platform", "records", "core", "backend", "battle"]),
    ("server", ["server"], ["base", "records"]),
    ("app", ["app"], ["base", "engine", "platform", "records", "core", "backend", "battle", "lobby and screens",
                      "server"]),
]
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def layer_of(relative):
    """The layer of a path inside src/, or None for one outside every layer."""
    matches = [(len(folder), name) for name, folders, _ in LAYERS for folder in folders
               if relative == folder or relative.startswith(folder + "/")]
    return max(matches)[1] if matches else None


def included(source, written, root):
    """Where an include leads inside src/: beside the file first, as the compiler looks, then from src/."""
    for base in (source.parent, root):
        target = (base / written).resolve()
        if target.is_relative_to(root) and target.exists():
            return target.relative_to(root).as_posix()
    return written if layer_of(written) else None


def faults(root):
    root = root.resolve()
    above_of = {name: above for name, _, above in LAYERS}
    folders_of = {name: " and ".join(f"{folder}/" for folder in folders) for name, folders, _ in LAYERS}
    for source in sorted(path for path in root.rglob("*") if path.suffix in (".h", ".cpp")):
        layer = layer_of(source.relative_to(root).as_posix())
        if layer is None:
            continue
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            found = INCLUDE.match(line)
            target = found and included(source, found[1], root)
            if target and layer_of(target) not in (layer, *above_of[layer]):
                seen = ", ".join(folders_of[name] for name in above_of[layer]) or "no other layer"
                yield (f"{source.relative_to(root.parent).as_posix()}:{number}: {folders_of[layer]} may not include "
                       f"{target}; it sees {seen}")


def main(arguments):
    root = Path(arguments[0]) if arguments else Path(__file__).resolve().parent.parent / "src"
    found = list(faults(root))
    for line in found:
        print(line)
    print(f"{len(found)} includes against the layers")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
