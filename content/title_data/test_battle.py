"""The battle that the battle scene plays when it is opened on its own."""

import roster

LINES = ("FRONT", "CENTER", "REAR")
LEVEL = 8


def fighter(hero):
    return {"CharacterId": hero.id, "GrowthInfo": {"Star": hero.star, "SubStar": 0, "Rank": 1, "Level": LEVEL, "Exp": 0},
            "SlotInfo": {f"Slot{slot}": 1 for slot in range(1, 7)},
            "SkillGrowthInfo": {f"Skill{slot}Level": LEVEL for slot in range(1, 4)}}


def battle():
    team = sorted((hero for hero in roster.HEROES if hero.id in roster.STARTERS), key=lambda h: LINES.index(h.line))
    return {"DungeonIndex": 1, "FloorIndex": 5, "BattleNumber": 1, "CharacterList": [[fighter(hero) for hero in team]]}
