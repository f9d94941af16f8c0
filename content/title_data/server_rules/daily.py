"""The calendar of daily rewards, the mails that greet a new player, and how many feathers gifts may pile up to."""

from side_tables import reward


def goods(item, count):
    return reward(item, "gacha_ticket" if item == "gacha" else item, count)


def pieces(hero, count):
    return reward("memoryPiece", hero, count)


def mail(message, item="", count=0):
    return {"Message": message, "ItemId": item, "Count": count}


# Five days make a row of the calendar, and each row ends in a prize.
CALENDAR = [
    goods("gold", 5000), goods("feather", 40), goods("gem", 30), goods("skip", 5), pieces("character_001", 5),
    goods("gold", 10000), goods("feather", 60), goods("gem", 50), goods("skip", 10), goods("gacha", 2),
    goods("gold", 15000), goods("feather", 80), goods("gem", 70), goods("skip", 15), pieces("character_003", 5),
    goods("gold", 20000), goods("feather", 100), goods("gem", 100), goods("gacha", 3), pieces("character_002", 15),
]

RULES = {
    "Calendar": CALENDAR,
    "FeatherLimit": 999,
    "WelcomeMails": [mail("mail_welcome_gems", "gem", 300), mail("mail_welcome_feathers", "feather", 60),
                     mail("mail_welcome_booster", "booster", 1), mail("mail_welcome_letter")],
}
