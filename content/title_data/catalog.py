"""Everything that can be owned or bought. The currency "RM" is real money, in US cents."""

import json

import roster
from settings import DAY

POTIONS = [("small", 60, 200), ("normal", 300, 950), ("big", 1500, 4500)]  # experience, gold
GEM_PACKS = [(100, 99), (320, 299), (550, 499), (1200, 999), (3900, 2999), (7000, 4999)]  # gems, cents
GOLD_PACKS = [(10000, 2, 60), (55000, 10, 300), (120000, 25, 600)]  # gold, skip tickets, gems
FEATHER_PACKS = [(60, 40), (160, 100), (350, 200)]  # feathers, gems
SUMMONS = {"normal_01": 100, "normal_10": 900, "special_01": 120, "special_10": 1000}
MONTHLY_HERO = "character_032"


def text(value):
    return value if isinstance(value, str) else json.dumps(value)


def item(item_id, name, item_class, prices=None, custom=None, stackable=False):
    return {"ItemId": item_id, "DisplayName": name, "ItemClass": item_class, "Tags": [],
            "VirtualCurrencyPrices": prices or {}, "IsStackable": stackable,
            "CustomData": json.dumps({key: text(value) for key, value in (custom or {}).items()})}


def bundle(item_id, name, prices, currencies=None, contents=(), custom=None, item_class="bundle"):
    return item(item_id, name, item_class, prices, custom) | {
        "Bundle": {"Items": list(contents), "Currencies": currencies or {}}}


def package(kind, name, cents, value, currencies, contents=(), marks="", days=0, **custom):
    """`value` is the worth in percent of the price, `marks` any of new, hot and special, `days` the wait to rebuy."""
    flags = {f"is_{mark}": mark in marks for mark in ("new", "hot", "special")}
    custom = {"package_value": value, "is_available": True, **flags, **custom}
    row = bundle(f"bundle_package_{kind}", name, {"RM": cents}, currencies, contents, custom, "package")
    return row | {"UsagePeriod": days * DAY} if days else row


def growth_rewards(**amounts):
    return [{"ItemId": item_id, "Amount": amount} for item_id, amount in amounts.items()]


def packages():
    return [
        package("daily_30", "Lamplighter's Pass", 499, 600, {"GE": 300, "DT": 30}, marks="hot", daily_gem_reward=100),
        package("first_purchase", "Daily Satchel", 99, 300, {"GE": 150, "GD": 20000}, marks="hot"),
        package("first_purchase_2", "Weekly Crate", 499, 250, {"GE": 700}, ["ticket_gacha"] * 5, days=7),
        package("first_purchase_3", "Weekly Booster Crate", 499, 250, {"GE": 600}, ["ticket_booster"] * 5, days=7),
        package("first_purchase_4", "Monthly Chest", 1999, 250, {"GE": 3600, "FE": 1000}, days=30),
        package("monthly_hero", "The Captain's Contract", 1499, 400, {"GE": 1500}, [MONTHLY_HERO], "new"),
        package("starter", "Traveller's Pack", 299, 400, {"GE": 900}, ["ticket_skip"] * 50, "new"),
        package("summon_stone_1", "Pouch of Summon Stones", 999, 300, {"GE": 1000}, summon_stone_count=100),
        package("summon_stone_2", "Coffer of Summon Stones", 2999, 350, {"GE": 3300}, summon_stone_count=350),
        package("special_1", "Pedlar's Bargain", 199, 600, {"GE": 800, "GD": 60000}, marks="special hot"),
        package("special_2", "Pedlar's Secret Stock", 999, 500, {"GE": 4500, "FE": 600}, marks="special hot"),
        package("growth_1", "Path of Gems", 1499, 500, {"GE": 1000}, marks="hot",
                growth_reward_list=growth_rewards(gem=700)),
        package("growth_2", "Path of Plenty", 1499, 500, {"GE": 1000}, marks="new",
                growth_reward_list=growth_rewards(bundle_exp_potion_03=1, feather=150, gold=50000, token_Gacha=15)),
    ]


def goods():
    for n, (size, exp, gold) in enumerate(POTIONS, 1):
        potion, name = f"exp_potion_{size}", f"{size.title()} Potion"
        yield item(potion, name, "potion", {"GD": gold}, {"exp": exp}, stackable=True)
        yield bundle(f"bundle_exp_potion_{n:02}", f"{name}s", {"GD": 10 * gold}, contents=[potion] * 10,
                     custom={"ItemCount": 10})
    for n, (gems, cents) in enumerate(GEM_PACKS, 1):
        yield bundle(f"bundle_gem_{n:02}", f"{gems} Gems", {"RM": cents}, {"GE": gems}, custom={"content": "Paid"})
    for n, (gold, tickets, gems) in enumerate(GOLD_PACKS, 1):
        yield bundle(f"bundle_gold_{n:02}", f"{gold} Gold", {"GE": gems}, {"GD": gold}, ["ticket_skip"] * tickets,
                     {"SkipTicket": tickets})
    for n, (feathers, gems) in enumerate(FEATHER_PACKS, 1):
        yield bundle(f"bundle_feather_{n:02}", f"{feathers} Feathers", {"GE": gems}, {"FE": feathers})
    for kind, gems in SUMMONS.items():
        yield item(f"bundle_gacha_{kind}", "Summon", "summon", {"GE": gems})
    for kind in ("skip", "gacha", "booster"):
        yield item(f"ticket_{kind}", f"{kind.title()} Ticket", "ticket", stackable=True)
    yield item("ticket_nickname_change", "Nickname Change", "ticket", {"GE": 100})
    yield bundle("free_gem_ad", "Free Gems", {"AD": 1}, {"GE": 20})


def catalog():
    return [*(item(hero.id, hero.name, "character") for hero in roster.HEROES), *goods(), *packages()]
