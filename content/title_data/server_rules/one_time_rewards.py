"""The tutorial's gift and the short codes. Each pays once for each player."""

RULES = {
    "tutorial_gem": {"Currencies": {"GE": 1000}, "Items": {}},
    "FIREFLY": {"Currencies": {"GE": 200, "GD": 5000, "FE": 60}, "Items": {"ticket_skip": 10, "ticket_gacha": 1}},
}
