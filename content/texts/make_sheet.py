"""Merges the text files of this folder into the one sheet.

A line is `key | English | Korean | Japanese | Simplified Chinese | Traditional Chinese`, below a heading [UI],
[Entity] or [Narrative]. `key@tag` gives the row a tag, \\n breaks a line, and # starts a comment line.
"""

import json
from pathlib import Path

COLUMNS = ("English", "Korean", "Japanese", "ChineseSimplified", "ChineseTraditional")


def rows():
    """Yields (place, section, row) for every line of every file."""
    for path in sorted(Path(__file__).parent.glob("*.csv")):
        section = "UI"
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if line.startswith("["):
                section = line.strip("[] ")
            elif line.strip() and not line.startswith("#"):
                place = f"texts/{path.name}:{number}"
                key, *cells = (cell.strip().replace("\\n", "\n") for cell in line.split("|"))
                if len(cells) != len(COLUMNS):
                    raise SystemExit(f"{place}: {key} has {len(cells)} languages")
                key, _, tag = key.partition("@")
                yield place, section, {"Id": key, "Tag": tag, **dict(zip(COLUMNS, cells))}


def products():
    sheet = {"Entity": [], "UI": [], "Narrative": []}
    for _, section, row in rows():
        sheet[section].append(row)
    yield "Text Sheets/text_language.json", json.dumps(sheet, ensure_ascii=False)
