#!/usr/bin/env python3
"""Checks that the built content is whole and fits what the code takes for granted. Usage: check_content.py FOLDER

Each check yields its faults as "file: entry: what is wrong". A check is any function named check_* in the modules of
content_check/.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

from content_check import assets, composed, layouts, references, shop, tables, texts
from content_check.built import Built


def faults(built):
    for module in (tables, shop, assets, texts, composed, references, layouts):
        for name, check in vars(module).items():
            if name.startswith("check_"):
                try:
                    yield from check(built)
                except (LookupError, OSError, ValueError) as error:
                    yield f"{module.__name__}.{name}: could not finish: {error!r}"


def main(folder):
    found = list(dict.fromkeys(faults(Built(folder))))
    print("\n".join([*found, f"content check: {len(found)} faults"]))
    return 1 if found else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(Path(sys.argv[1])))
