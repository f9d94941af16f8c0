"""Every text is whole in five languages, and every id of the tables has its texts."""

import re
import sys

from content_check.built import BOSSES, ROOT, broken

sys.path[:0] = [str(ROOT / "content"), str(ROOT / "content/texts")]
import make_sheet

STORIES = [*(f"tutorial_{n:02}" for n in range(1, 6)), *(f"dungeon_{n:02}" for n in range(1, 10)), "special_01",
           "special_02", "star_01", "mine_01", "arena_01", "guild_arena_01", "guild_raid_01"]
# Kinds that share a description: what follows these beginnings is the name of a stat.
STAT_FAMILIES = ("AttackDebuff", "HealBuff", "Buff")


def placeholders(text):
    return sorted(set(re.findall(r"\{(\d+)", text.replace("{{", ""))))


def check_rows(built):
    first_seen = {}
    for place, section, row in make_sheet.rows():
        key = row["Id"]
        if first_seen.setdefault((section, key), place) != place:
            yield f"{place}: {key} is already defined at {first_seen[section, key]}"
        for language in make_sheet.COLUMNS:
            yield from broken(f"{place}: {key}", {
                f"a text in {language}": row[language],
                f"the English placeholders in {language}": placeholders(row[language]) == placeholders(row["English"]),
            })
        speaker = row["Tag"].partition("/")[0]
        if section == "Narrative" and not key.startswith("opening_"):
            story, _, line = key.rpartition("_")
            yield from broken(f"{place}: {key}", {
                "a speaker with a name": f"{speaker}_name" in built.text_keys["Entity"],
                "a line before it": line == "01" or f"{story}_{int(line) - 1:02}" in built.text_keys[section],
            })


def numbered(pattern, count):
    return [pattern.format(n) for n in range(1, count + 1)]


# Keys that the code builds from an id, such as a fighter's name, are composed.py's.
def entity_keys(built):
    yield from (*built.skills, *BOSSES, *sorted(built.dropped_ingredients), "ordeal_01")
    yield from (key for gear in built.gear for key in numbered(f"gear_{gear}_{{:02}}", 5))
    yield from (item for item in built.catalog if item.startswith("bundle_") and "gacha" not in item)
    yield from (row["TempleId"] for row in built.title("default_temple_data")["TempleList"])
    yield from (row["RegionId"] for row in built.table("trade", "TradeRegionInfoList"))
    for pattern, count in (("special_{:02}", 2), ("arena_{:02}", 2)):
        yield from numbered(pattern, count)


def description_keys(skill):
    kind = skill["Type"]
    family = next((start for start in STAT_FAMILIES if kind.startswith(start) and kind != "HealBuffFearless"), kind)
    yield f"skill_desc_{family}_{skill['Range']}"
    if family != kind:
        yield f"stat_{kind.removeprefix(family).lower()}"


def check_keys(built):
    wanted = {"Entity": entity_keys(built),
              "Narrative": [*numbered("opening_{:02}", 3), *(f"{story}_01" for story in STORIES)]}
    for section, keys in wanted.items():
        yield from (f"texts: [{section}] {key} is missing" for key in keys if key not in built.text_keys[section])
