"""The built content, as the checks read it."""

import json
import re
from functools import cached_property
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BOSSES = ("boss_001", "boss_002", "boss_003")


def broken(place, rules):
    """`rules` maps what must hold, in words, to whether it does."""
    return [f"{place}: expected {rule}" for rule, holds in rules.items() if not holds]


def is_version(text):
    return bool(re.fullmatch(r"\d+(\.\d+){1,3}", text))


class Built:
    def __init__(self, folder):
        self.folder = folder
        self.layouts = ROOT / "content" / "layouts"  # As written, with the file names that layouts look up.
        self.code = ROOT / "src"
        self.files = {str(path.relative_to(folder)) for path in folder.rglob("*") if path.is_file()}
        self._read = {}

    def json(self, path):
        if path not in self._read:
            self._read[path] = json.loads((self.folder / f"{path.lower()}.json").read_text())
        return self._read[path]

    def has(self, path, *endings):
        return any(f"{path.lower()}.{ending}" in self.files for ending in endings)

    def lacks(self, place, ending, *paths):
        return [f"{place}: {path}.{ending} is missing" for path in paths if not self.has(path, ending)]

    def title(self, key):
        if ("title", key) not in self._read:
            self._read["title", key] = json.loads(self.json("title_data/title_data")[key])
        return self._read["title", key]

    def table(self, sheet, name):
        return self.title(f"balance_{sheet}_json")[name]

    def by_id(self, sheet, name, field, prefix=""):
        return {prefix + row[field]: row for row in self.table(sheet, name)}

    @cached_property
    def settings(self):
        return self.title("setting_json")

    @cached_property
    def catalog(self):
        return {item["ItemId"]: item for item in self.json("title_data/catalog")}

    @cached_property
    def heroes(self):
        return [item_id for item_id in self.catalog if "character" in item_id]

    @cached_property
    def stats(self):
        return self.by_id("character", "CharacterStatInfo", "CharacterId")

    @cached_property
    def visuals(self):
        return self.by_id("character", "CharacterVisualInfo", "CharacterId")

    @cached_property
    def growth(self):
        return self.by_id("growth", "CharacterGrowthInfo", "Id", "character_")

    @cached_property
    def gear(self):
        return self.by_id("growth", "GearStatInfo", "Id")

    @cached_property
    def skills(self):
        return self.by_id("skill", "SkillInfo", "SkillId")

    def skills_of(self, fighter):
        ids = (self.stats[fighter][f"Skill{slot}"] for slot in (1, 2, 3))
        return [self.skills[skill] for skill in ids if skill in self.skills]

    @cached_property
    def dropped_ingredients(self):
        dropped = set()
        for row in self.table("dungeon_normal", "DungeonTicketRewardInfo"):
            for pattern in self.table("dungeon_normal", "DungeonRewardPatternInfo"):
                for n in (1, 2, 3):
                    code = pattern[row[f"R{n}P"]]
                    dropped.add(f"ingredient_{code}_{1 if code == '01' else row[f'R{n}T']:02}")
        return dropped

    @cached_property
    def text_keys(self):
        return {section: {row["Id"] for row in rows} for section, rows in self.json("Text Sheets/text_language").items()}
