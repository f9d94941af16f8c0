"""Ratings, tries and rewards of the arena and the champion arena."""

RULES = {
    "RatingStake": 32,  # the most that one battle can move a rating
    "LowestRating": 1000,
    "DailyTries": 5,
    # The first tier that reaches down to the player's rank pays; the last one pays everybody else.
    "TokenTiers": [{"Rank": rank, "PerHour": rate}
                   for rank, rate in [(1, 30), (3, 26), (10, 22), (30, 16), (60, 12), (100, 10), (101, 8)]],
    "TokenHoursKept": 48,
    "GemsPerRecordPoint": 2,
    "GemsPerDefence": 5,
    "PaidDefencesPerDay": 10,
    # The lowest rank of each but the last entry of the settings' ChampionArenaRewardGemList.
    "SeasonRewardRanks": [1, 2, 3, 10, 50, 100],
    "RecordLength": 30,
}
