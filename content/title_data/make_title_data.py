"""Gathers the title data, the catalog, the backend's own rules and the test data."""

import json
import runpy
from pathlib import Path

import catalog
import character_sheet
import dungeon_sheets
import growth_sheet
import news
import settings
import side_tables
import skill_sheet
import test_battle

SHEETS = {
    "growth": growth_sheet.sheet, "character": character_sheet.sheet, "skill": skill_sheet.sheet,
    "dungeon_normal": dungeon_sheets.normal_sheet, "dungeon_special": dungeon_sheets.special_sheet,
    "dungeon_monster": dungeon_sheets.monster_sheet,
}
BUILD_NUMBER = "1"


def text(value):
    return value if isinstance(value, str) else json.dumps(value, separators=(",", ":"))


def server_rules():
    """Each module in server_rules/ is one section: its name is the key and its RULES the value."""
    modules = sorted((Path(__file__).parent / "server_rules").glob("*.py"))
    return {module.stem: runpy.run_path(str(module))["RULES"] for module in modules}


def products():
    entries = settings.ENTRIES | side_tables.ENTRIES | {"balance_tower_json": dungeon_sheets.tower()}
    for name, make in SHEETS.items():
        entries[f"balance_{name}_json"] = sheet = make()
        yield f"Balance Sheets/Dummy/balance_{name}_dummy.json", text(sheet)
    yield "title_data/title_data.json", text({key: text(value) for key, value in entries.items()})
    yield "title_data/catalog.json", text(catalog.catalog())
    yield "title_data/news.json", text(news.NEWS)
    yield "title_data/server.json", text(server_rules())
    yield "Dummy Data/dummy_data.json", text(test_battle.battle())
    yield "build_manifest.json", text({"buildNumber": BUILD_NUMBER})
