"""Texts that follow a pattern: gear and ingredient names, basic attacks and skill descriptions."""

import items
import skills

GEAR_TIERS = 5


def joined(frame, word):
    return [outer.replace("*", inner) for outer, inner in zip(frame, word)]


def names(phrases):
    for kind in (kind for kinds in items.GEAR.values() for kind in kinds):
        for tier in range(1, GEAR_TIERS + 1):
            yield f"gear_{kind}_{tier:02}", joined(phrases[f"tier_{tier}"], phrases[kind])
    for code, kind in enumerate(items.INGREDIENTS, 1):
        for tier in range(1, items.INGREDIENT_TIERS + 1):
            yield f"ingredient_{code:02}_{tier:02}", joined(phrases[f"origin_{tier}"], phrases[kind])
    for skill in skills.SKILLS:
        if skill.slot == 1:
            yield skill.id, phrases[f"attack_{skill.owner.weapon}"]


def descriptions(phrases):
    for key, frame in phrases.items():
        if key.startswith("desc_"):
            side = "foe_" if key.startswith("desc_Attack") else "friend_"
            for target in (target for target in phrases if target.startswith(side)):
                yield f"skill_{key}_{target.removeprefix(side)}", joined(frame, phrases[target])


def compose(phrases):
    """Yields (section, key, cells) from the phrases, which map a name to its five cells."""
    yield from (("Entity", *row) for row in names(phrases))
    yield from (("UI", *row) for row in descriptions(phrases))
