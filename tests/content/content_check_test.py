#!/usr/bin/env python3
"""Puts one fault at a time into a copy of the real content and sees the content check name it.
Usage: content_check_test.py BUILT_CONTENT_FOLDER"""

import copy
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from check_content import faults  # noqa: E402
from content_check.built import Built  # noqa: E402

FOLDER = None


class Spoiled(Built):
    """The built content, with some title data changed by `spoils` (key: function), the text keys by its "texts", and
    its own copy of the layouts; and, if given, other code."""

    def __init__(self, folder, layouts, spoils, code=None):
        super().__init__(folder)
        self.layouts, self.spoils, self.spoiled = layouts, spoils, {}
        self.code = code or self.code
        if "texts" in spoils:
            self.__dict__["text_keys"] = copy.deepcopy(self.text_keys)
            spoils["texts"](self.text_keys)

    def title(self, key):
        if key not in self.spoiled:
            table = super().title(key)
            if key in self.spoils:
                table = copy.deepcopy(table)
                self.spoils[key](table)
            self.spoiled[key] = table
        return self.spoiled[key]


def without_row(sheet, dungeon_id):
    sheet["DungeonMobInfo"] = [row for row in sheet["DungeonMobInfo"] if row["DungeonId"] != dungeon_id]


def retyped_temple(data):
    data["TempleList"][2]["TempleTypeIndex"] = 7


# What is changed, and the fault that the check reports for it.
TABLES = [
    ("balance_temple_json", lambda table: table["ProbabilityTable"].pop(),
     "balance_temple_json: expected TempleMaxLevel + 2 entries in ProbabilityTable"),
    ("balance_temple_json", lambda table: table["ProbabilityBonusTable"].clear(),
     "balance_temple_json: expected TempleMaxLevel + 2 entries in ProbabilityBonusTable"),
    ("default_temple_data", retyped_temple, "default_temple_data: expected five temples in the order of their types"),
    ("balance_trade_json", lambda table: table["TradeRegionInfoList"].clear(),
     "balance_trade_json: expected trade_01 up to at most trade_09"),
    ("balance_dungeon_monster_json", lambda sheet: without_row(sheet, "dungeon_02"),
     "balance_dungeon_monster_json: expected a row for dungeon_02"),
    ("balance_dungeon_monster_json", lambda sheet: sheet["MobPattern1"].pop(),
     "balance_dungeon_monster_json: expected 15 monster patterns"),
]
LAYOUTS = [
    ("ListItemBuff.xml", "Icons/patk, ", "",
     "battle/ListItemBuff.xml: iconList: expected 6 pictures, for the adventure group and the five temple types, not 5"),
    ("ListItemTradeRegion.xml", "UI/rank_{1..9}", "UI/rank_{1..5}",
     "mine_trade/ListItemTradeRegion.xml: backgroundList: expected 9 pictures, one for each trade region's number, not 5"),
    ("Outgame.xml", "<UIManager/>", '<UIManager holographicPowerList="0, 0.12, 0.2"/>',
     "lobby/Outgame.xml: UIManager holographicPowerList: expected 5 steps of shimmer, not 3"),
    ("UIPopupOption.xml", '<tab key="option_tab_account" icon="Icons/person" tap="OnTabButton(2)"/>', "",
     "account/UIPopupOption.xml: uiTab: expected a panel for each of 2 tabs, or none, not 3"),
    ("pieces.xml", '<text name="$label" bind="tabLabels"', '<text name="$label"',
     "heroes/UIPopupCharacterInfo.xml: uiTab: expected as many tab labels as tab pictures, not 0 and 4"),
]

# Rows of keys that the code builds by joining, and the beginning of the fault that names each when it is deleted.
COMPOSED = [
    ("UI", "message_guild_apply_failed_full",
     "texts: [UI] message_guild_apply_failed_full is missing, which src/lobby/guild_flow.cpp:"),
    ("UI", "message_arena_start_fail_left_cooldown",
     "texts: [any section] message_arena_start_fail_left_cooldown is missing, which src/lobby/arena_flow.cpp:"),
    ("Entity", "boss_trait_004",
     "texts: [Entity] boss_trait_004 is missing, which src/screens/modes_guild/guild/guild_raid_tab.cpp:"),
    ("UI", "raid_time_days", "texts: [UI] raid_time_days is missing, which src/screens/common/texts.cpp:"),
]
PLANTED = 'void Planted(const std::string& reason) { Lobby().Alert("message_guild_rename_failed_" + reason); }\n'


class ContentCheckTest(unittest.TestCase):
    def setUp(self):
        self.layouts = Path(tempfile.mkdtemp())
        shutil.copytree(ROOT / "content" / "layouts", self.layouts, dirs_exist_ok=True)

    def tearDown(self):
        shutil.rmtree(self.layouts)

    def found(self, spoils=None, code=None):
        return set(faults(Spoiled(FOLDER, self.layouts, spoils or {}, code)))

    def test_the_real_content_passes(self):
        self.assertEqual(self.found(), set())

    def test_each_table_fault_is_named(self):
        for key, spoil, fault in TABLES:
            with self.subTest(fault):
                self.assertIn(fault, self.found({key: spoil}))

    def test_a_deleted_row_of_a_key_that_the_code_builds_is_named(self):
        for section, key, fault in COMPOSED:
            with self.subTest(key):
                found = self.found({"texts": lambda keys, section=section, key=key: keys[section].remove(key)})
                self.assertTrue(any(line.startswith(fault) for line in found), found)

    def test_a_key_built_from_parts_that_are_listed_nowhere_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            code = Path(folder) / "src"
            (code / "lobby").mkdir(parents=True)
            (code / "lobby" / "planted.cpp").write_text(PLANTED)
            found = self.found(code=code)
        self.assertIn("src/lobby/planted.cpp:1: builds text keys message_guild_rename_failed_*, whose parts COMPOSED in "
                      "tools/content_check/composed.py does not list", found)
        self.assertIn("tools/content_check/composed.py: no code builds message_guild_apply_failed_* any more", found)

    def test_each_layout_fault_is_named(self):
        for name, old, new, fault in LAYOUTS:
            with self.subTest(fault):
                path = next(self.layouts.rglob(name))
                text = path.read_text()
                self.assertIn(old, text)
                path.write_text(text.replace(old, new))
                try:
                    self.assertIn(fault, self.found())
                finally:
                    path.write_text(text)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    FOLDER = Path(sys.argv.pop(1)).resolve()
    unittest.main()
