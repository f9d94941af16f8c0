"""Codes of twelve characters and more. Each pays once for each player."""

RULES = {
    "LAN-TERN-KEY": {"Currencies": {"GE": 300}, "Items": {"ticket_gacha": 1}},
    "NINE-KEEPS-AGLOW": {"Currencies": {"GD": 20000}, "Items": {"exp_potion_big": 3}},
}
