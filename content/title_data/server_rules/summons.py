"""What each drawn hero brings. `DuplicateTokens` goes by the hero's star. The refund offer pays back the summon's price."""

RULES = {"DuplicateTokens": [1, 5, 15], "ExpPerDraw": 10, "PointsPerDraw": 1}
