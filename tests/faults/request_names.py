#!/usr/bin/env python3
"""The game and the backend must name the same functions and operations. Checking both ways also shows when a request
is written in a form that these patterns miss."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
SENDS = r"\b(?:Request|RequestThen|RequestMirrored|ServerFunction(?: \w+)?)[({]"


def names(folder, pattern):
    return {name for file in (SOURCES / folder).rglob("*.cpp") for name in re.findall(pattern, file.read_text())}


def differences(kind, sent, served):
    return ([f"the game sends the {kind} {name}, which the backend lacks" for name in sorted(sent - served)] +
            [f"the game never sends the {kind} {name}" for name in sorted(served - sent)])


def main():
    # The first argument may choose between two names.
    first_arguments = names("backend", SENDS + r"\s*\{?([^,;{]*)")
    functions = {name for argument in first_arguments for name in re.findall(r'"([a-z]\w+)"', argument)}
    operations = names("platform", r'\b(?:Send|Login)\("(\w+)"') - {"function"}
    # Those that need no session are told apart before the registered ones.
    served = names("server", r"SERVER_OPERATION\((\w+)\)") | names("server", r'operation == Json\("(\w+)"\)')
    faults = (differences("function", functions, names("server", r"SERVER_FUNCTION\((\w+)\)")) +
              differences("operation", operations, served - {"function"}))
    print(*faults, f"{len(functions)} functions, {len(operations)} operations", sep="\n")
    return bool(faults)


if __name__ == "__main__":
    sys.exit(main())
