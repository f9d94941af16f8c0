"""What each drawn hero brings, and what the refund offer pays back. `DuplicateTokens` goes by the hero's star."""

RULES = {"DuplicateTokens": [1, 5, 15], "ExpPerDraw": 10, "PointsPerDraw": 1, "CashbackGems": 1000}
