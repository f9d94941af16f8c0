"""The kinds of gear and ingredient, shared by the tables and the icons."""

# By gear slot. A gear's id is "gear_" + kind; it has five tiers, from worn to legendary.
GEAR = {
    "MainWeapon": ("sword", "axe", "spear", "dagger", "gauntlet", "bow", "gun", "staff", "tome"),
    "SubWeapon": ("shield", "quiver", "knife", "orb"),
    "Costume": ("plate", "leather", "robe"),
    "Helmet": ("helm", "hood", "hat"),
    "Accessory": ("ring", "amulet"),
    "Relic": ("lantern", "chalice"),
}

# An ingredient's id is "ingredient_KK_TT": its place in this list from 01, and its tier from 01 to 09.
INGREDIENTS = ("ore", "timber", "cloth", "hide", "crystal", "essence")
INGREDIENT_TIERS = 9
