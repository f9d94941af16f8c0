"""The monsters and rewards of the nine dungeons, the two special dungeons and the tower."""

import items
import roster
from growth_sheet import MAX_RANK, ORE, ingredient_code, suffix

FLOORS = 15
TOWER_FLOORS = 100

# Monster numbers of slots 1 to 6: two for the front, one for the centre, two for the rear, and the keep's master.
RESIDENTS = [
    (101, 105, 103, 102, 102, 114),
    (101, 107, 104, 102, 113, 115),
    (105, 105, 103, 102, 113, 115),
    (106, 101, 112, 102, 110, 116),
    (107, 106, 108, 111, 113, 117),
    (107, 105, 112, 109, 109, 114),
    (106, 107, 104, 110, 110, 118),
    (106, 106, 112, 111, 111, 119),
    (107, 107, 108, 113, 111, 120),
]
SPECIAL_RESIDENTS = [(106, 101, 112, 109, 102, 116), (105, 101, 103, 110, 102, 115)]

# Level and rank of the monsters before floor 1 and on floor 15.
STRENGTH = [((1, 0), (11, 1)), ((11, 1), (20, 2)), ((20, 2), (32, 3)), ((31, 3), (44, 4)), ((42, 4), (56, 5)),
            ((53, 5), (69, 6)), ((64, 6), (80, 7)), ((74, 7), (90, 9)), ((82, 9), (108, 10))]
# The same for the four stretches of a special dungeon: floors 1 to 3, 4 and 5, 6 and 7, 8 to 10.
SPECIAL_STRENGTH = [((7, 0), (20, 2)), ((25, 3), (34, 4)), ((35, 4), (49, 6)), ((44, 5), (72, 9))]

# The slots at the four positions of a wave, from the gentlest line-up to the hardest.
WAVES = ("1134", "1244", "1234", "2235", "1335", "1245", "2345")
MASTER_WAVES = {5: "6134", 8: "6135", 10: "6345", 13: "6235", 15: "6245"}


def monster_id(number):
    return f"character_{number}"


def mob_row(dungeon_id, residents, strength):
    (start_level, start_rank), (end_level, end_rank) = strength
    row = {"DungeonId": dungeon_id, "Pattern": 1}
    for place, number in enumerate(residents, 1):
        slot = f"Slot{place}"
        # Ranks are cut off, not rounded; some slots start one ahead, so that a dungeon has no single step up.
        ahead = place in (2, 5) and start_rank > 0
        row |= {slot: monster_id(number), f"{slot}StartRank": min(start_rank + ahead, end_rank),
                f"{slot}EndRank": end_rank, f"{slot}StartLevel": start_level, f"{slot}EndLevel": end_level}
    return row


def pattern_row(floor):
    waves = [WAVES[(floor - 1 + 2 * wave) % len(WAVES)] for wave in range(3)]
    waves[2] = MASTER_WAVES.get(floor, waves[2])
    return {f"Wave{wave}Position{position}": f"Slot{slot}"
            for wave, slots in enumerate(waves, 1) for position, slot in enumerate(slots, 1)}


def monster_sheet():
    rows = [mob_row(f"dungeon_{n:02}", *row) for n, row in enumerate(zip(RESIDENTS, STRENGTH), 1)]
    for stretch, strength in enumerate(SPECIAL_STRENGTH):
        for n, residents in enumerate(SPECIAL_RESIDENTS, 2 * stretch + 1):
            rows.append(mob_row(f"special_{n:02}", residents, strength))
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
    tickets = [ticket_row(n, 5 + n // 2, (300 * n, 20 * n), (50 * n, 2 * n), n, pieces[3 * n - 3:3 * n])
               for n in range(1, len(RESIDENTS) + 1)]
    return {"DungeonTicketRewardInfo": tickets,
            "DungeonRewardPatternInfo": [reward_pattern_row(floor) for floor in range(1, FLOORS + 1)]}


def special_sheet():
    return {"DungeonTicketRewardInfo": [ticket_row(1, 10, (2000, 3000), (0, 0)), ticket_row(2, 10, (0, 0), (900, 960))]}


def tower_team(floor):
    """Every fifth floor is held by shadows of heroes, the others by monsters."""
    if floor % 5 == 0:
        lines = [[hero.id for hero in roster.HEROES if hero.line == line]
                 for line in ("FRONT", "CENTER", "REAR", "REAR")]
        return [line[(floor // 5 + 3 * place) % len(line)] for place, line in enumerate(lines)]
    residents = RESIDENTS[floor % len(RESIDENTS)]
    return [monster_id(residents[slot]) for slot in (5, floor % 2, 2, 3 + floor // 2 % 2)]


def tower_monster_row(floor):
    heroes = floor % 5 == 0
    row = {"Floor": floor, "Buff": floor // 4 if heroes else 20 + floor * 2 // 3, "Level": 4 + floor * 3 // 4}
    for place, fighter in enumerate(tower_team(floor), 1):
        row |= {f"Slot{place}": fighter, f"Slot{place}Rank": min(floor // 10, MAX_RANK),
                f"Slot{place}Star": 1 + floor // 25}
    return row


def tower():
    floors = range(1, TOWER_FLOORS + 1)
    rewards = [{"Floor": floor, "Gem": 200 if floor % 10 == 0 else 80 if floor % 5 == 0 else 20,
                "Gold": 1000 + 250 * floor} for floor in floors]
    return {"MaxFloor": TOWER_FLOORS, "RewardTable": rewards, "MonsterTable": [tower_monster_row(f) for f in floors]}
