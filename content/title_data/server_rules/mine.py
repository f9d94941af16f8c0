"""What the mine pays, and the rivals who work it. How many teams a floor holds is the settings' MineSize."""


def floor(gems_per_hour, rivals, team=1):
    """`rivals` are places on the ladder of rivals.py, and `team` is which of their teams they keep here."""
    return {"GemsPerHour": gems_per_hour, "Rivals": list(rivals), "RivalTeam": team}


RULES = {
    # There is room on the second floor. From the third on, every place has to be fought for.
    "Floors": [floor(1.5, range(36, 42)), floor(2, range(42, 60), team=2), floor(3, range(44, 60)),
               floor(4, range(68, 84, 2)), floor(6, range(87, 100, 4))],
    "DigHours": 8,
    "LogLength": 20,
    # A rival who has lost a floor tries to get it back this often, each time this many percent stronger.
    "ComebackHours": 2,
    "ComebackBoost": 15,
}
