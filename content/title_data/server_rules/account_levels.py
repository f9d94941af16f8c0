"""Entry n - 1 of each list belongs to account level n."""

from growth_sheet import MAX_LEVEL, exp_to_reach

LEVELS = range(1, MAX_LEVEL + 1)

RULES = {
    "MaxLevel": MAX_LEVEL,
    "NextExp": [exp_to_reach(level + 1) for level in LEVELS],
    "MaxFeather": [58 + 2 * level for level in LEVELS],
    "LevelUpFeather": [20 + level for level in LEVELS],
}
