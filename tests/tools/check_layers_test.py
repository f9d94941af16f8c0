#!/usr/bin/env python3
"""The layer check against a small planted tree: each forbidden include is named by file and line, and nothing else."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"

# File, its lines, and the numbers of the lines that break the rule.
TREE = [
    ("server/functions/notes.cpp", ['#include "server/call.h"', '#include "backend/server_network_manager.h"'], [2]),
    ("server/call.h", ['#include "core/records/hero.h"', '#include "core/balance/formulas.h"', "#include <vector>",
                       '#include "../engine/ui/ui.h"'], [4]),
    ("core/balance/formulas.h", ['#include "base/json.h"', '#include "engine/scene/node.h"'], [2]),
    ("core/ui/popup_stack.h", ['#include "core/records/hero.h"', '#include "platform/store.h"',
                               '#include "backend/server_network_manager.h"'], [3]),
    ("engine/ui/ui.h", ['#include "engine/scene/node.h"', '// #include "core/ui/popup_stack.h"',
                        '  #  include <core/ui/popup_stack.h>'], [3]),
    ("battle/fighter.cpp", ['#include "core/ui/dialogue_view.h"', '#include "screens/common/ui_popup_dialogue.h"'], [2]),
    ("lobby/flow.h", ['#include "screens/common/texts.h"', '#include "battle/fighter.h"']),
    ("screens/common/texts.cpp", ['#include "lobby/flow.h"', '#include "texts.h"']),
    ("app/game.cpp", ['#include "lobby/flow.h"', '#include "server/call.h"', '#include "SDL.h"']),
    ("base/json.h", ['#include "engine/scene/node.h"'], [1]),
]


class LayerCheckTest(unittest.TestCase):
    def run_check(self, tree):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder) / "src"
            for path, lines, *_ in tree:
                (root / path).parent.mkdir(parents=True, exist_ok=True)
                (root / path).write_text("\n".join(lines) + "\n")
            done = subprocess.run([sys.executable, "-B", CHECK, root], capture_output=True, text=True, check=False)
        return done.returncode, [line.split(": ")[0] for line in done.stdout.splitlines()[:-1]], done.stdout

    def test_names_each_forbidden_include_and_no_other(self):
        code, places, output = self.run_check(TREE)
        expected = [f"src/{path}:{number}" for path, _, *bad in sorted(TREE) for number in (bad[0] if bad else [])]
        self.assertEqual(places, expected, output)
        self.assertEqual(code, 1)
        self.assertIn("src/server/functions/notes.cpp:2: server/ may not include backend/server_network_manager.h; "
                      "it sees base/, core/records/ and core/balance/", output)

    def test_a_tree_that_keeps_the_rule_passes(self):
        code, places, output = self.run_check([entry for entry in TREE if len(entry) == 2])
        self.assertEqual((code, places), (0, []), output)


if __name__ == "__main__":
    unittest.main()
