"""What layouts and code name outright, text keys and resource paths, exists."""

import re

from content_check.built import ROOT

ATTRIBUTE = re.compile(r'(\w+)="([^"$]+)"')
# Whole literals only: one that is joined to something, or holds a format, is a part of a name.
TEXT_CALL = re.compile(r'\b(UiText|EntityText|ShowAlertLocalized)\(\s*"(\w+)"\s*[,)]')
PATH_LITERAL = re.compile(r'"([A-Z][\w ]*/[\w/]*[^\W_])"(?!s?\s*\+)')
ENDINGS = ("png", "ogg", "json", "xml")


def without_comments(path):
    """The file's text with its comments blanked, lines kept where they were."""
    return re.sub(r"<!--.*?-->|^\s*//[^\n]*", lambda comment: "\n" * comment[0].count("\n"), path.read_text(),
                  flags=re.S | re.M)


def matches(folder, patterns, expression):
    """Yields (place, match) over the files of a folder."""
    for path in sorted(path for pattern in patterns for path in (ROOT / folder).rglob(pattern)):
        text = without_comments(path)
        for match in expression.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            yield f"{path.relative_to(ROOT)}:{line}", match


def check_layouts(built):
    keys = set().union(*built.text_keys.values())
    for place, match in matches("content/layouts", ["*.xml"], ATTRIBUTE):
        name, value = match.groups()
        value = re.sub(r"(\S*)\{(\d+)\.\.(\d+)\}", r"\1\2 \1\3", value)  # Both ends of a counted list.
        if name in ("key", "title") and value not in keys:
            yield f"{place}: there is no text {value}"
        paths = [f"Sounds/{value}"] if name == "sound" and "/" not in value else re.findall(r"\b[A-Z]\w+/\w[\w/]*", value)
        if name not in ("text", "name", "bind"):
            yield from (f"{place}: there is no resource {path}" for path in paths if not built.has(path, *ENDINGS))


def check_code(built):
    sources = ["*.cpp", "*.h"]
    for place, match in matches("src", sources, TEXT_CALL):
        section = "Entity" if match[1] == "EntityText" else "UI"
        if match[2] not in built.text_keys[section]:
            yield f"{place}: there is no [{section}] text {match[2]}"
    folders = {name.partition("/")[0] for name in built.files}
    for place, match in matches("src", sources, PATH_LITERAL):
        if match[1].partition("/")[0].lower() in folders and not built.has(match[1], *ENDINGS):
            yield f"{place}: there is no resource {match[1]}"
