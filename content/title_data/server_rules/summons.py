"""The rate tables, and what each drawn hero brings. `DuplicateTokens` goes by the hero's star."""

import summon_rates


def table(favoured=None):
    return [{"CharacterId": hero, "Weight": weight} for hero, weight in summon_rates.weights(favoured).items()]


RULES = {"Normal": table(), "Special": table(summon_rates.PICK_UP), "DuplicateTokens": [1, 5, 15], "ExpPerDraw": 10,
         "PointsPerDraw": 1}
