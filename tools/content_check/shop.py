"""The catalog, and the backend's rules that name its items."""

import json

from content_check.built import broken

POTIONS = {"exp_potion_small": "60", "exp_potion_normal": "300", "exp_potion_big": "1500"}
PACKAGES = """daily_30 first_purchase first_purchase_2 first_purchase_3 first_purchase_4 monthly_hero summon_stone_1
summon_stone_2 growth_1 growth_2""".split()
REQUIRED = ["character_002", "character_032", "character_048", "free_gem_ad", *POTIONS,
            *(f"ticket_{kind}" for kind in ("skip", "gacha", "booster", "nickname_change")),
            *(f"bundle_gacha_{kind}_{count}" for kind in ("normal", "special") for count in ("01", "10")),
            *(f"bundle_exp_potion_{n:02}" for n in (1, 2, 3)), *(f"bundle_package_{kind}" for kind in PACKAGES)]
# By a part of the id: the currency of the price, the currencies given and the custom data that the shop reads.
NEEDS = {
    "bundle_feather_": ("GE", "FE", ""), "bundle_gold_": ("GE", "GD", "SkipTicket"),
    "bundle_gem_": ("RM", "GE", "content"), "bundle_exp_potion": ("GD", "", "ItemCount"),
    "bundle_gacha_": ("GE", "", ""), "free_gem_ad": ("AD", "GE", ""),
    "bundle_package_": ("RM", "GE", "package_value is_new is_hot is_special is_available"),
    "package_daily_30": ("RM", "DT", "daily_gem_reward"), "package_growth_": ("RM", "", "growth_reward_list"),
    "package_summon_stone_": ("RM", "", "summon_stone_count"),
}
EXPIRING = [f"bundle_package_first_purchase_{n}" for n in (2, 3, 4)]


def item_rules(built, item_id, item):
    custom, bundle = json.loads(item["CustomData"]), item.get("Bundle", {})
    yield "custom data of texts only", all(isinstance(value, str) for value in custom.values())
    for part, (price, currencies, keys) in NEEDS.items():
        if part in item_id:
            yield f"a price in {price}", item["VirtualCurrencyPrices"].get(price, 0) > 0
            yield from ((f"it to give {code}", code in bundle.get("Currencies", {})) for code in currencies.split())
            yield from ((f"the custom data {key}", key in custom) for key in keys.split())
    yield from ((f"{content} in the catalog", content in built.catalog) for content in bundle.get("Items", []))
    yield '"package" in the ids of packages only', ("package" in item_id) == (item["ItemClass"] == "package")
    yield '"character" in the ids of heroes only', ("character" in item_id) == (item["ItemClass"] == "character")
    if "character" in item_id:
        yield "no currency's or potion's name in the id", not any(word in item_id for word in ("gold", "gem", "potion"))
    if item_id in POTIONS:
        yield f"{POTIONS[item_id]} experience", custom.get("exp") == POTIONS[item_id]
    if item_id in EXPIRING:
        yield "a UsagePeriod", item.get("UsagePeriod", 0) > 0


def check_catalog(built):
    yield from (f"catalog: {item_id} is missing" for item_id in REQUIRED if item_id not in built.catalog)
    for item_id, item in built.catalog.items():
        yield from broken(f"catalog: {item_id}", dict(item_rules(built, item_id, item)))


def check_server_rules(built):
    rules = built.json("title_data/server")
    named = {"new_player": [*rules["new_player"]["Heroes"], *rules["new_player"]["Items"]],
             "summons": [row["CharacterId"] for table in built.title("summon_rates_json").values() for row in table],
             **{section: [item for gift in rules[section].values() for item in gift["Items"]]
                for section in ("coupons", "one_time_rewards")}}
    for section, ids in named.items():
        yield from broken(f"server_rules/{section}.py", {f"{item} in the catalog": item in built.catalog for item in ids})
    # The coupon popup tells the two kinds apart by length, and puts dashes into a code of ten characters.
    yield from broken("server_rules/coupons.py", {
        f"{code} to have 12 characters or more": len(code) >= 12 for code in rules["coupons"]})
    yield from broken("server_rules/one_time_rewards.py", {
        f"{code} to have 3 to 9 or 11 characters": len(code) in (*range(3, 10), 11)
        for code in rules["one_time_rewards"] if code != "tutorial_gem"})
