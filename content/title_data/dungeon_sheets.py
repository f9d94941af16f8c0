"""The monsters and rewards of the nine dungeons, the two special dungeons and the tower."""

import items
import roster
from character_sheet import TOUGHNESS
from growth_sheet import (LEVEL_ROWS, MAX_RANK, ORE, STARS, ingredient_code, level_multiplier, rank_multiplier,
                          suffix)

FLOORS = 15
TOWER_FLOORS = 100

# Monster numbers of slots 1 to 6: two for the front, one for the centre, two for the rear, and the keep's master.
RESIDENTS = [
    (101, 105, 103, 102, 102, 114),
    (101, 105, 104, 102, 103, 115),
    (105, 106, 104, 103, 113, 115),
    (106, 106, 112, 104, 110, 116),
    (107, 106, 108, 111, 113, 117),
    (107, 106, 112, 109, 109, 116),
    (106, 107, 112, 110, 110, 118),
    (107, 106, 112, 111, 111, 119),
    (107, 107, 108, 113, 111, 120),
]

# Strength and rank of the monsters before floor 1 and on floor 15. Strength multiplies the base stats of a line: a
# monster gets the level at which its toughness and rank make it that strong.
# A dungeon begins below the end of the last, because its first floors hold the materials of the next rank.
STRENGTH = [((0.9, 0), (2.2, 1)), ((2.2, 1), (3.7, 2)), ((3.5, 2), (4.95, 4)), ((5.1, 4), (6.55, 5)),
            ((6.7, 5), (8.7, 6)), ((8.8, 6), (11.1, 7)), ((10.7, 7), (13.0, 8)), ((12.6, 8), (14.9, 9)),
            ((14.8, 9), (17.8, 10))]
# The share of that strength which each keep's master has. Late teams grow by only 2 or 3% a day, so a master who
# stands far above the floors around would hold them up for a week.
MASTER_SHARE = [1, 1, 1, 1, 0.88, 0.85, 0.78, 0.76, 0.66]
# The same for the four stretches of a special dungeon: floors 1 to 3, 4 and 5, 6 and 7, 8 to 10.
SPECIAL_STRENGTH = [((2.0, 0), (4.6, 2)), ((5.4, 3), (7.5, 5)), ((7.0, 5), (10.3, 7)), ((9.0, 7), (14.5, 9))]
# Experience for the first floor of each dungeon. It rises faster towards the end, so that growth does not dry up there.
FLOOR_EXP = [50, 71, 98, 110, 125, 150, 220, 440, 660]
# How much stronger than a team of heroes one wave of monsters has to be to match it.
TOWER_MONSTER_ODDS = 1.6

# The slots at the four positions of a wave. None comes twice: two of a kind let loose their area skills at the same
# moment, which makes a floor far harder than its neighbours.
WAVES = ("1234", "1245", "1235", "2345", "1345")
# A newcomer must win the first floors without a skill, and a team that arrives from the last dungeon farms them.
OPENING_WAVES = {1: ("1144", "1145", "1234"), 2: ("1144", "1145", "1134"), 3: ("1145", "1144", "1245")}
MASTER_WAVES = {5: "6124", 8: "6125", 10: "6234", 13: "6235", 15: "6245"}


def monster_id(number):
    return f"character_{number}"


def level_for(number, strength, rank):
    wanted = strength / TOUGHNESS[number] - rank_multiplier(rank)
    return min(range(1, LEVEL_ROWS), key=lambda level: abs(level_multiplier(level) - wanted))


def mob_row(dungeon_id, residents, strength, master_share=1):
    (start, first_rank), (end, end_rank) = strength
    row = {"DungeonId": dungeon_id, "Pattern": 1}
    for place, number in enumerate(residents, 1):
        slot = f"Slot{place}"
        # Ranks are cut off, not rounded; some slots start one ahead, so that a dungeon has no single step up.
        start_rank = min(first_rank + (place in (2, 5) and first_rank > 0), end_rank)
        share = master_share if place == len(residents) else 1
        row |= {slot: monster_id(number), f"{slot}StartRank": start_rank, f"{slot}EndRank": end_rank,
                f"{slot}StartLevel": level_for(number, share * start, start_rank),
                f"{slot}EndLevel": level_for(number, share * end, end_rank)}
    return row


def pattern_row(floor):
    if floor in MASTER_WAVES:
        waves = [WAVES[0], WAVES[2], MASTER_WAVES[floor]]  # The way to a master is gentle.
    else:
        waves = OPENING_WAVES.get(floor) or [WAVES[(floor - 1 + 2 * wave) % len(WAVES)] for wave in range(3)]
    return {f"Wave{wave}Position{position}": f"Slot{slot}"
            for wave, slots in enumerate(waves, 1) for position, slot in enumerate(slots, 1)}


def monster_sheet():
    rows = [mob_row(f"dungeon_{n:02}", *row) for n, row in enumerate(zip(RESIDENTS, STRENGTH, MASTER_SHARE), 1)]
    # The two special dungeons take turns in the rows, and borrow the residents of dungeons 2 to 9.
    rows += [mob_row(f"special_{n:02}", residents, SPECIAL_STRENGTH[(n - 1) // 2])
             for n, residents in enumerate(RESIDENTS[1:], 1)]
    return {"DungeonMobInfo": rows, "MobPattern1": [pattern_row(floor) for floor in range(1, FLOORS + 1)]}


def ticket_row(number, feathers, gold, exp, tier=1, pieces=("", "", "")):
    """`gold` and `exp` are each a start and an increase for every floor."""
    row = {"Id": f"{number:02}", "RT": feathers, "SG": gold[0], "GI": gold[1], "SE": exp[0], "EI": exp[1]}
    for n, piece in enumerate(pieces, 1):
        row |= {f"R{n}P": f"IG{n}", f"R{n}T": tier, f"H{n}R": piece}
    return row


def reward_pattern_row(floor):
    """Any three floors in a row drop every material; all of them drop ore."""
    materials = [ingredient_code(kind) for kind in items.INGREDIENTS if kind != ORE]
    first = 2 * (floor - 1)
    return {"IG1": materials[first % len(materials)], "IG2": materials[(first + 1) % len(materials)],
            "IG3": ingredient_code(ORE)}


def normal_sheet():
    pieces = [suffix(hero) for hero in roster.HEROES] * 2
    tickets = [ticket_row(n, 4 + 5 * n // 4, (200 + 100 * n, 10 + 10 * n), (FLOOR_EXP[n - 1], 2), n,
                          pieces[3 * n - 3:3 * n]) for n in range(1, len(RESIDENTS) + 1)]
    return {"DungeonTicketRewardInfo": tickets,
            "DungeonRewardPatternInfo": [reward_pattern_row(floor) for floor in range(1, FLOORS + 1)]}


def special_sheet():
    return {"DungeonTicketRewardInfo": [ticket_row(1, 10, (2000, 3000), (0, 0)), ticket_row(2, 10, (0, 0), (900, 960))]}


def tower_heroes(floor):
    lines = [[hero.id for hero in roster.HEROES if hero.line == line] for line in ("FRONT", "CENTER", "REAR", "REAR")]
    return [line[(floor // 5 + 3 * place) % len(line)] for place, line in enumerate(lines)]


def tower_monsters(floor):
    residents = RESIDENTS[floor % len(RESIDENTS)]
    return [residents[slot] for slot in (5, floor % 2, 2, 3 + floor // 2 % 2)]


def tower_monster_row(floor):
    """Every fifth floor is held by shadows of heroes. On the others, the buff brings monsters up to nearly as much."""
    level, rank, star, buff = 20 + floor // 2, min(2 + floor // 12, MAX_RANK), 2 + floor // 30, floor // 4
    if floor % 5 == 0:
        team = tower_heroes(floor)
    else:
        numbers = tower_monsters(floor)
        team = [monster_id(number) for number in numbers]
        toughness = sum(TOUGHNESS[number] for number in numbers) / len(numbers)
        growth = level_multiplier(level) + rank_multiplier(rank) + STARS[star - 1][2]
        shadows = (growth + rank_multiplier(rank + 1)) * (100 + buff)  # Gear gives about as much as rank.
        buff = round(TOWER_MONSTER_ODDS * shadows / (toughness * growth)) - 100
    row = {"Floor": floor, "Buff": buff, "Level": level}
    for place, fighter in enumerate(team, 1):
        row |= {f"Slot{place}": fighter, f"Slot{place}Rank": rank, f"Slot{place}Star": star}
    return row


def tower():
    floors = range(1, TOWER_FLOORS + 1)
    rewards = [{"Floor": floor, "Gem": 200 if floor % 10 == 0 else 80 if floor % 5 == 0 else 20,
                "Gold": 1000 + 100 * floor} for floor in floors]
    return {"MaxFloor": TOWER_FLOORS, "RewardTable": rewards, "MonsterTable": [tower_monster_row(f) for f in floors]}
