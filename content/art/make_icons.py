"""The small pictures: interface icons, items, skills and shop goods."""

from brush import icon
from icons.abilities import skill_icons
from icons.gear import TIERS, gear_icon, ingredient_icon, potion_icons
from icons.goods import goods_icons
from icons.guild import guild_icons
from icons.interface import interface_icons
from items import GEAR, INGREDIENT_TIERS, INGREDIENTS
from skills import SKILLS


def _item_icons():
    for kinds in GEAR.values():
        for kind in kinds:
            for tier in TIERS:
                yield f"gear_{kind}_{tier.level:02}", gear_icon(kind, tier)
    for number, kind in enumerate(INGREDIENTS, 1):
        for tier in range(1, INGREDIENT_TIERS + 1):
            yield f"ingredient_{number:02}_{tier:02}", ingredient_icon(kind, tier)


def products():
    folders = {"Icons": interface_icons(), "Items": dict(_item_icons()), "Potions": potion_icons(),
               "Skills": dict(skill_icons(SKILLS)), "Currency": goods_icons(), "Guild": guild_icons()}
    for folder, drawings in folders.items():
        for name, drawing in drawings.items():
            yield f"{folder}/{name}.svg", icon(drawing, size=256 if folder in ("Currency", "Guild") else 128)
