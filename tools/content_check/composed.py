"""Text keys that the code builds by joining parts: each such pattern is listed in COMPOSED with every key it may give,
and each of those keys has its row. A pattern that the code builds and COMPOSED leaves out is a fault, and so is a
listed one that no code builds any more, so that the list stays the code's own."""

import fnmatch
import re

from content_check.references import without_comments
from content_check.texts import STORIES, description_keys, numbered


def words(text):
    return text.split()


def each(pattern, parts):
    return [pattern.replace("*", part, 1) for part in parts]


# A key that the lobby builds from a refusal's reason. The backend tells the reason with RequireOrTell; a refusal that
# names none, a lost answer or a failed network comes as "unknown" (backend/callbacks.h).
BATTLE_START_REFUSALS = "unknown unfinished_last_battle exceeded_daily_limit left_cooldown invalid_opponent not_open " \
                        "level_too_low no_guild war_changed raid_over"
DUNGEON_START_REFUSALS = "unknown locked exceeded_daily_limit not_enough_feather not_enough_skip_ticket not_enough_star"
GUILD_JOIN_REFUSALS = "unknown level_too_low full cooldown already_member not_found changed"
DUNGEONS = 9

# The pattern, as the code joins it with * for each part that it adds, and the keys that it may give.
COMPOSED = {
    "message_arena_start_fail_*": lambda built: each("message_arena_start_fail_*", words(BATTLE_START_REFUSALS)),
    "message_dungeon_start_fail_*": lambda built: each("message_dungeon_start_fail_*", words(DUNGEON_START_REFUSALS)),
    "message_guild_apply_failed_*": lambda built: each("message_guild_apply_failed_*", words(GUILD_JOIN_REFUSALS)),
    # The reasons of a failed login that have an alert of their own; any other shows message_etc.
    "message_*": lambda built: ["message_below_min_version", "message_in_maintenance"],
    # Rewards that the daily quests and the inbox name.
    "item_*": lambda built: each("item_*", words("gold skip gem feather booster")),
    "button_tab_*": lambda built: ["button_tab_guild_token", "button_tab_arena_token"],
    "*_recent": lambda built: ["active_time_recent", "raid_time_recent"],
    "*_hours": lambda built: ["active_time_hours", "raid_time_hours"],
    "*_days": lambda built: ["active_time_days", "raid_time_days"],
    "deploy_type_*": lambda built: each("deploy_type_*", "012"),
    "guild_protector_*": lambda built: each("guild_protector_*", "012"),
    "desc_daily_*": lambda built: [f"desc_daily_{quest['QuestId']}" for quest in built.title("daily_quest_data")],
    "message_*_info": lambda built: [f"message_{item}_info" for item in built.catalog if "package_growth" in item],
    "message_refresh_*_token_shop": lambda built: each("message_refresh_*_token_shop", words("arena guild trade gacha")),
    "skill_desc_*_*": lambda built: [key for skill in built.skills.values() for key in description_keys(skill)
                                     if key.startswith("skill_desc_")],
    "stat_*": lambda built: [key for skill in built.skills.values() for key in description_keys(skill)
                             if key.startswith("stat_")],
    "*_name": lambda built: [f"{fighter}_name" for fighter in built.stats],
    "*_title": lambda built: [f"{hero}_title" for hero in built.heroes],
    "server_*": lambda built: numbered("server_{:02}", built.settings["VirtualServerCount"]),
    "dungeon_*": lambda built: numbered("dungeon_{:02}", DUNGEONS),
    "item_001_0*": lambda built: numbered("item_001_{:02}", 3),
    "rank_type_0*": lambda built: numbered("rank_type_{:02}", 5),
    "boss_trait_00*": lambda built: numbered("boss_trait_{:03}", 6),
    "guild_arena_trait_00*": lambda built: numbered("guild_arena_trait_{:03}", 6),
    # A dialogue's lines, numbered from 1 until one is missing.
    "*_*": lambda built: [f"{story}_01" for story in STORIES],
}
HOME = "tools/content_check/composed.py"

# The calls that take a text key, each with the place of that argument.
TEXT_CALL = re.compile(r"\b(UiText|EntityText|ShowAlertLocalized|Alert|Confirm|Failed|GetTextData)\(")
KEY_VARIABLE = re.compile(r"\bstd::string\s+\w*[kK]ey\s*=")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
# What may stand between a literal and the "+" that joins it: the other literal of a choice, and closing brackets.
CHOICES = re.compile(r'^(\s*:\s*"(?:[^"\\]|\\.)*")*[\s)]*')


def arguments(text, start):
    """The top-level arguments of the call whose "(" ends just before `start`, up to its ")" (or, for an assignment,
    its ";"), as (offset, text)."""
    found, begin, depth, at = [], start, 0, start
    while at < len(text):
        letter = text[at]
        if letter == '"':
            at = LITERAL.match(text, at).end()
            continue
        if letter == "'" and not text[at - 1].isdigit():  # A character, not a digit separator.
            at = text.index("'", at + 2 if text[at + 1] == "\\" else at + 1) + 1
            continue
        if letter in "([{":
            depth += 1
        elif depth == 0 and letter in ",;)]}":
            found.append((begin, text[begin:at]))
            if letter != ",":
                return found
            begin = at + 1
        elif letter in ")]}":
            depth -= 1
        at += 1
    return found


def patterns(expression):
    """The patterns of the keys that an expression joins, with * for each part that is not a literal."""
    for literal in LITERAL.finditer(expression):
        before, after = expression[:literal.start()].rstrip(), expression[literal.end():]
        if before.endswith("Format("):
            if "{" in literal[1]:
                yield re.sub(r"\{[^}]*\}", "*", literal[1])
            continue
        joined_before = before.endswith("+")
        joined_after = after[CHOICES.match(after).end():].startswith("+")
        if joined_before or joined_after:
            yield "*" * joined_before + literal[1] + "*" * joined_after


def section_of(call, given):
    if call == "GetTextData":
        return next((section for section in ("Entity", "Narrative") if section.upper() in given[0][1]), "UI")
    return "Entity" if call == "EntityText" else "UI"


def sites(folder):
    """(place, section, pattern) for each key that the code builds by joining; the section is None for a key that is
    built before the call that reads it."""
    for path in sorted(folder.rglob("*.[ch]*")):
        if path.relative_to(folder).parts[0] == "server":  # The backend's keys name fields of its answers.
            continue
        text = without_comments(path)
        found = []
        for call in TEXT_CALL.finditer(text):
            given = arguments(text, call.end())
            index = 1 if call[1] == "GetTextData" else 0
            if len(given) > index:
                found.append((given[index], section_of(call[1], given)))
        for assignment in KEY_VARIABLE.finditer(text):
            found.extend((argument, None) for argument in arguments(text, assignment.end())[:1])
        for (offset, expression), section in found:
            place = f"{path.relative_to(folder.parent)}:{text.count(chr(10), 0, offset) + 1}"
            yield from ((place, section, pattern) for pattern in patterns(expression))


def check_composed(built):
    listed = {pattern: list(keys(built)) for pattern, keys in COMPOSED.items()}
    found = list(dict.fromkeys(sites(built.code)))
    for place, section, pattern in found:
        if pattern not in listed:
            yield f"{place}: builds text keys {pattern}, whose parts COMPOSED in {HOME} does not list"
            continue
        for key in listed[pattern]:
            if not any(key in keys for name, keys in built.text_keys.items() if section in (name, None)):
                yield f"texts: [{section or 'any section'}] {key} is missing, which {place} builds as {pattern}"
    for pattern, keys in listed.items():
        if pattern not in {site[2] for site in found}:
            yield f"{HOME}: no code builds {pattern} any more"
        yield from (f"{HOME}: {key} does not have the form {pattern}" for key in keys
                    if not fnmatch.fnmatchcase(key, pattern))
