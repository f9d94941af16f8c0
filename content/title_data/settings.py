"""What the operators tune: versions, servers, caps and prices."""

import summon_rates
from growth_sheet import MAX_LEVEL, MAX_RANK

HOUR = 3600
DAY = 24 * HOUR
GLOBAL, KOREAN, JAPANESE, CHINESE = range(4)
SERVERS = [GLOBAL, GLOBAL, KOREAN, JAPANESE, CHINESE]

SETTINGS = {
    "AndroidAdmobRewardedKey": "rewarded_android", "iOSAdmobRewardedKey": "rewarded_ios",
    "AdMediationRatioiOS": [[0, 30]] * 5, "AdMediationRatioAndroid": [[0, 30]] * 5,
    "IsMaintenance": False, "IsBeta": False,
    "VirtualServerCount": len(SERVERS), "VirtualServerTypeList": SERVERS,
    "VirtualServerAvailList": [True] * len(SERVERS), "VirtualServerNewList": [n == 1 for n in range(len(SERVERS))],
    "MinAndroidVersion": "1.0.0", "MiniOSVersion": "1.0.0", "ReviewingiOSVersoin": "0.0.0",
    "CloseOneStoreVersion": "0.0.0",
    "MaxLevel": MAX_LEVEL, "MaxRank": MAX_RANK, "MaxGrowthSupportLevel": 50, "MaxNoticeListCount": 4,
    "PickUpGachaCharacterId": summon_rates.PICK_UP, "PickUpGachaCharacterColor": "#E0B8FF",
    "PickUpGachaCharacterStar": 3,
    # Web pages with the summon rates. Without one, the game shows the rate table itself.
    "SummonTableLinkKo": "", "SummonTablePickUpLinkKo": "", "SummonTableLinkEn": "", "SummonTablePickUpLinkEn": "",
    "RefundlOfferMinLevel": 15, "RefundlOfferMinGem": 300, "RefundOfferPossibility": 20,
    "RefundOfferDuration": HOUR, "RefundOfferCoolTime": 3 * DAY,
    "GuildMaxLevel": 10, "LimitGuildDonate": 1, "MaxGuildDonateValue": 100000, "GuildReJoinCoolTime": 12 * HOUR,
    "GuildRaidBossMaxTier": 25, "GuildRaidBossHpIncrement": 400000, "GuildRaidRewardTokenIncrement": 20,
    "GuildRaidRewardGoldIncrement": 5000, "GuildRaidTraitIncrement": 10, "GuildRaidTimeDecrement": 4,
    "guildBattleStartDayTimestamp": 18547, "guildBattleSelectionStartDayTimestamp": 18568,
    "MineSize": [40, 24, 16, 8, 4], "MineMinLevel": 20,
    "SupplyBoxPeriod": 3 * HOUR, "SupplyBoxGoldRewardAmount": 1500, "SupplyBoxGoldAdsRewardAmount": 3000,
    "SupplyBoxFeatherRewardAmount": 15, "SupplyBoxFeatherAdsRewardAmount": 30,
    "ArenaTopPlayerRank": 10, "IsChampionArenaOpen": True, "ChampionArenaStartingSeason": 1,
    "ChampionArenaResetDay": 1, "ChampionArenaRewardGemList": [1500, 1200, 1000, 700, 500, 300, 150],
}

ENTRIES = {
    "setting_json": SETTINGS,
    "min_version": SETTINGS["MinAndroidVersion"],
    "in_maintenance": int(SETTINGS["IsMaintenance"]),
    "price_unlock_arena_daily_limit": 100,
    "price_unlock_arena_cooldown": 10,
    "price_refresh_token_shop": 30,
    "price_exchange_pickup_character": 100,
    "guild_create_price": 300,
    "guild_raid_boss_trait_power": 30,
    "guild_battle_trait_power": 30,
    "guild_reward_info": {"GuildBattleRewardInfo": [1200, 1000, 850, 700, 600, 500, 400, 320, 250, 200, 150, 100]},
    "hidden_characters": {"HiddenCharacterList": []},
    # The Lantern Festival: 19 to 21 February 2027, UTC.
    "hot_time_event_info": [{"EventId": event, "IsOn": True, "StartTimeStamp": 1802995200, "EndTimeStamp": 1803254399,
                             "Weight": 2}
                            for event in ("Exp", "Gold", "Item")],
}
