"""Daily tries, and how many of each ingredient and of a hard floor's memory pieces one clear drops."""

RULES = {
    "HardTries": 3,
    "SpecialTries": 2,
    "Ingredients": {"Min": 1, "Max": 3},
    "MemoryPieces": {"Min": 1, "Max": 2},
    "BoosterWeight": 2,
}
