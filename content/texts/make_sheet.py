"""Merges the text files of this folder into the one sheet.

A line is `key | English | Korean | Japanese | Simplified Chinese | Traditional Chinese`, below a heading [UI],
[Entity] or [Narrative]. `key@tag` gives the row a tag, \\n breaks a line, and # starts a comment line.
"""

import json
from pathlib import Path

import families

FOLDER = Path(__file__).parent
COLUMNS = ("English", "Korean", "Japanese", "ChineseSimplified", "ChineseTraditional")


def lines(path):
    """Yields (place, section, key, cells) for every text of a file."""
    section = "UI"
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if line.startswith("["):
            section = line.strip("[] ")
        elif line.strip() and not line.startswith("#"):
            place = f"texts/{path.name}:{number}"
            key, *cells = (cell.strip().replace("\\n", "\n") for cell in line.split("|"))
            if len(cells) != len(COLUMNS):
                raise SystemExit(f"{place}: {key} has {len(cells)} languages")
            yield place, section, key, cells


def rows():
    """Yields (place, section, row) for every text, written or composed."""
    phrases = {key: cells for _, _, key, cells in lines(FOLDER / "phrases.txt")}
    texts = [("texts/families.py", *text) for text in families.compose(phrases)]
    texts += [text for path in sorted(FOLDER.glob("*.csv")) for text in lines(path)]
    for place, section, key, cells in texts:
        key, _, tag = key.partition("@")
        yield place, section, {"Id": key, "Tag": tag, **dict(zip(COLUMNS, cells))}


def products():
    sheet = {"Entity": [], "UI": [], "Narrative": []}
    for _, section, row in rows():
        sheet[section].append(row)
    yield "Text Sheets/text_language.json", json.dumps(sheet, ensure_ascii=False)
