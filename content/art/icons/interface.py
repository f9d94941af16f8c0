"""The icons of currencies, modes, menus, stats and lines."""

from brush import (BLUE, BRONZE, CREAM, FLAME, GOLD, GREEN, ICE, INK, IRON, LIGHT, NAVY, NIGHT, PAPER, PINK, RED, SKIN,
                   STEEL, STONE, TEAL, VIOLET, WHITE, WOOD, arch, around, at, box, cog, dark, down, fill, glow, inked,
                   light, line, mirrored, oval, rod, solid, sparkle, star)
from icons.things import (ARROW, BOLT, DROP, HEART, arrow, boot, bust, chest, coin, crown, cup, feather, flame, gem,
                          gold_star, helm, jewel, magic_star, note, orb, pick, renewal, scroll, shield, skull, sword,
                          swords, target, ticket, wing)


def _small(drawing, scale=0.5, x=0, y=0):
    return at(x, y, drawing, scale=scale)


def _token(colour, sides, emblem):
    return (solid(star(0, 0, 56, sides, 0.88), colour)
            + inked(oval(0, 0, 37), down(dark(colour, 0.55), dark(colour, 0.25)))
            + _small(emblem, 0.56))


def _banner(colour):
    return (solid("M-36-46H36V54L0 32-36 54Z", colour, line("M-27-46V38L0 22 27 38V-46", GOLD, 3))
            + rod("M-46-48H46", GOLD, 8) + _small(flame(GOLD), 0.42, 0, -10))


def _scales():
    pan = line("M36-30 21 10M36-30 51 10", INK, 4) + solid("M16 10H56Q52 28 36 28T16 10Z", GOLD, edge=4)
    return (mirrored(pan) + rod("M0-46V44M-38-31Q0-44 38-31", GOLD, 8) + solid("M-26 54Q0 24 26 54Z", GOLD)
            + jewel(0, -39, 9, TEAL))


def _currencies():
    piece = "M-40-30H-14C-28-62 24-62 10-30H36V-6C66-20 66 32 36 18H36V46H10C22 16-26 16-14 46H-40Z"
    return {
        "gold": coin() + sparkle(-28, -30, 15),
        "gem": gem(),
        "feather": feather(),
        "skip": ticket(GREEN, inked("M-24-15 0 0-24 15ZM2-15 26 0 2 15Z", CREAM, 3.5)),
        "gacha": ticket(VIOLET, gold_star(0, 1, 25)),
        "booster": _small(flame(), 1.05) + _small(solid(BOLT, "#fff07a", edge=7), 0.62, 0, 12),
        "gacha_point": glow(0, 0, 64, PINK) + solid("M-6-54 32-40 46 8 22 52-26 48-46 4-34-34Z", VIOLET,
                                                     glow(0, 2, 44, PINK, 1)) + sparkle(0, 2, 30),
        "arena_token": _token(RED, 8, swords()),
        "guild_token": _token(BLUE, 6, shield(RED, GOLD)),
        "trade_token": _token(GREEN, 10, _scales()),
        "gacha_token": _token(PINK, 12, gold_star(0, 3, 52)),
        "memory_piece": at(-4, 3, solid(piece, "#7fb8ff", glow(0, 0, 40, WHITE)), sparkle(-2, -2, 17), turn=-12),
        "exp": solid(star(0, 0, 57, 8, 0.78), GREEN) + rod("M-19 0 0-18 19 0M-19 24 0 6 19 24", CREAM, 9),
        "ad": rod("M-20-52 0-32 20-52", STEEL, 4) + solid(box(-53, -33, 106, 82, 14), VIOLET)
              + inked(box(-41, -22, 82, 59, 8), down(NAVY, BLUE)) + inked("M-11-10 20 8-11 26Z", CREAM, 3),
        "power": _small(flame(RED), 1.05) + _small(sword(), 0.78, 0, 4),
    }


def _gate(stone, inside):
    return (solid("M-52 52V-50H-31V-36H-11V-50H11V-36H31V-50H52V52Z", stone,
                  line("M-52-16H-30M30-16H52M-52 10H-30M30 10H52M-52 32H-30M30 32H52", INK, 3, 0.35))
            + inked(arch(0, 52, 58, 74), down(INK, inside, light(inside, 0.5)), 5)
            + line("M-14-16V16M0-20V20M14-16V16M-27 4H27", INK, 4))


def _modes():
    columns = "".join(solid(box(x - 7, -16, 14, 56), CREAM, edge=4) for x in (-35, -12, 12, 35))
    awning = "M-42-50H42L56-14Q45 2 34-14Q22 2 11-14Q0 2-11-14Q-22 2-34-14Q-45 2-56-14Z"
    route = line("M-36 24Q-20-14-2 8T26-14", RED, 5, dashes="1 10") + line("M22-28 38-12M38-28 22-12", RED, 6)
    return {
        "dungeon": _gate(STONE, FLAME),
        "hard": mirrored(solid("M22-26Q46-28 44-56Q68-22 38 0Z", CREAM)) + _small(skull(RED, GOLD), 0.92, 0, 8),
        "special": at(0, 0, solid("M-6-14H8V62H-6V56H-26V46H-16V38H-26V28H-6Z", GOLD),
                      solid(star(0, -34, 30, 6, 0.82), GOLD), jewel(0, -34, 13, VIOLET), turn=-40)
            + sparkle(36, -34, 17),
        "arena": _small(coin(RED, " "), 0.82) + swords(),
        "champion": mirrored(_small(wing(GOLD), 0.85, 19, 14))
            + _small(shield(VIOLET, GOLD, gold_star(0, 0, 25)), 0.74, 0, 17)
                    + _small(crown(), 0.55, 0, -35),
        "tower": solid("M-32 56-24-20-36-30V-56H-19V-45H-8V-56H8V-45H19V-56H36V-30L24-20 32 56Z", STEEL,
                       line("M-26-20H26M-30 20H30", INK, 3, 0.4))
            + inked(arch(0, 11, 15, 23) + arch(0, 56, 22, 27), LIGHT),
        "guild": _banner(BLUE),
        "raid": solid("M8-26Q22-52 52-54Q36-38 34-18Z", CREAM)
                + solid("M-56-4-48-18-40-12-20-18Q-8-40 18-32L54-22 42-10 57 6 44 12 52 32 40 34 42 54H0Q6 36-6 30L-42 38"
                        "-46 28-16 14-52 12Z", RED) + inked("M-44 13-39 22-34 13ZM-30 14-26 20-22 14Z", WHITE, 2)
                + inked("M-12-9 14-19Q10-1-12-9Z", GOLD, 3),
        "mine": at(8, -4, pick(), turn=35, scale=0.92) + _small(gem(), 0.56, 24, 28),
        "trade": _scales(),
        "temple": glow(0, 14, 44, LIGHT, 1) + columns + solid("M-56-16 0-54 56-16Z", TEAL) + jewel(0, -30, 7, GOLD)
                  + solid(box(-53, 38, 106, 15, 3), STONE),
        "adventure": solid("M-53-36-18-47 18-36 53-47V36L18 47-18 36-53 47Z", PAPER,
                           fill(box(-18, -50, 36, 100), WOOD, 0.25),
                           route),
        "heroes": helm(),
        "shop": solid(box(-44, -20, 88, 72), WOOD, inked(box(-33, -20, 66, 46), NIGHT)) + _small(coin(), 0.34, 0, 13)
                + solid(awning, RED, fill("M-26-50H-9L-11 0H-36ZM26-50H9L11 0H36Z", CREAM))
            + solid(box(-51, 27, 102, 12, 4), PAPER),
        "summon": glow(0, -8, 64, VIOLET) + at(0, -9, orb(VIOLET, 43), sparkle(2, 2, 26))
                  + solid("M-28 26Q0 40 28 26L40 54H-40Z", GOLD) + sparkle(46, -44, 14, LIGHT),
    }


def _calendar(colour, mark):
    return (solid(box(-48, -44, 96, 96, 12), CREAM, inked(box(-52, -50, 104, 32), colour))
            + rod("M-24-52V-36M24-52V-36", STEEL, 7) + at(0, 16, mark))


def _menus():
    tick = rod("M-38 2-12 28 40-30", GREEN, 19)
    letter = solid(box(-54, -36, 108, 76, 8), CREAM)
    return {
        "check": tick,
        "mail": letter + line("M-50 36-16 4M50 36 16 4", INK, 3, 0.4) + inked("M-51-34 0 12 51-34Z", WHITE)
            + jewel(0, 10, 13, RED),
        "mail_open": solid("M-52-10 0-54 52-10V48H-52Z", PAPER) + solid(box(-35, -36, 70, 70, 4), WHITE,
                     line("M-20-18H20M-20-4H20", IRON, 5)) + solid("M-52-10 0 24 52-10V50H-52Z", CREAM),
        "daily": around(10, solid("M-12-34 0-58 12-34Z", FLAME, edge=4)) + solid(oval(0, 0, 37), GOLD)
            + _small(tick, 0.52),
        "quest": scroll() + rod("M0-21V3M0 22V22.1", RED, 10, 3.5),
        "attendance": _calendar(RED, _small(tick, 0.58)),
        "notice": solid(oval(0, 42, 13), BRONZE) + rod(oval(0, -47, 6), GOLD, 4)
                  + solid("M-48 38Q-32 20-32-8C-32-54 32-54 32-8Q32 20 48 38Z", GOLD, line("M-40 22H40", INK, 3, 0.4)),
        "option": solid(cog(55), STEEL) + inked(oval(0, 0, 18), NAVY, 5),
        "growth": solid(ARROW, GREEN) + sparkle(-42, 26, 15, LIGHT) + sparkle(42, -38, 15, LIGHT),
        "supply_box": chest(),
        "supply_box_open": chest(treasure=sparkle(-14, -26, 16) + sparkle(18, -20, 11)),
        "gift": gift(),
        "trophy": mirrored(rod("M32-36H50Q52-4 22 2", GOLD, 6)) + cup(GOLD, gold_star(0, 0, 17, CREAM)),
        "crown": crown(),
        "chat": solid("M-32-46H32Q54-46 54-24V6Q54 28 32 28H-4L-32 52V28Q-54 28-54 6V-24Q-54-46-32-46Z", CREAM)
                + line("M-25-9H26", NAVY, 14, dashes="0.1 25"),
        "like": solid(HEART, PINK) + line("M-38-20Q-36-32-24-33", WHITE, 6),
        "donate": _small(coin(), 0.56, 6, -25) + solid("M-40 20Q-18 6 2 18H18Q26 22 22 30L46 16Q58 16 54 28L18 52H-40Z",
                                                       SKIN,
                  line("M0 32H20", INK, 3)) + solid(box(-56, 13, 20, 44, 4), BLUE),
        "coupon": ticket(FLAME, _small(gift(), 0.42)),
        "clock": solid(oval(0, 0, 53), GOLD) + inked(oval(0, 0, 40), CREAM) + around(4, line("M0-34V-30", IRON, 4))
                 + line("M0-23V0L18 12", INK, 7),
        "lock": rod("M-24-4V-24A24 24 0 0 1 24-24V-4", STEEL, 11) + solid(box(-42, -10, 84, 64, 12), GOLD)
                + fill(oval(0, 15, 10) + box(-4.5, 18, 9, 21, 3), INK),
        "swords": swords(),
        "shield": shield(),
        "flag": solid("M-34-46C-6-60 14-28 52-42L38-14 52 10C14 24-6-8-34 6Z", RED) + rod("M-37-48V53", WOOD, 7)
                + jewel(-37, -52, 8, GOLD),
    }


def gift(paper=RED, ribbon=GOLD):
    band = inked(box(-9, -40, 18, 100), ribbon, 3)
    return (mirrored(solid("M0-26C10-66 58-50 30-26Z", ribbon)) + solid(box(-42, -8, 84, 60, 5), paper, band)
            + solid(box(-50, -27, 100, 25, 5), paper, band))


def _controls():
    chevron = rod("M18-40-22 0 18 40", CREAM, 19)
    pointer = ("M-22 8V-46A11 11 0 0 1 0-46V-16Q14-24 18-10Q32-16 35-2Q50-6 50 10Q50 32 38 44H-14L-46 8Q-44-10-22 8Z")
    land = fill("M-36-40-4-34-8-18-24-10-12 4 2 14-10 44-22 22-26 4-48-12ZM18-44 50-24V20L36 28 30 4 14-6 24-22Z",
                GREEN)
    return {
        "back": chevron,
        "next": at(0, 0, chevron, flip=True),
        "plus": rod("M-38 0H38M0-38V38", CREAM, 21),
        "minus": rod("M-38 0H38", CREAM, 21),
        "info": solid(oval(0, 0, 52), BLUE) + rod("M0-2V28M0-27V-27.1", CREAM, 13, 3.5),
        "search": rod("M16 16 44 44", WOOD, 15) + at(-13, -13, orb(ICE, 32), rod(oval(0, 0, 35), GOLD, 7)),
        "refresh": renewal(CREAM),
        "edit": at(0, 0, solid("M-15-62H15V34L0 64-15 34Z", GOLD, inked(box(-20, -70, 40, 26), PINK),
                               inked("M-20 32H20V70H-20Z", PAPER), fill(box(-10, 50, 20, 20), INK)), turn=45),
        "copy": solid(box(-46, -52, 64, 78, 9), STEEL)
            + solid(box(-18, -26, 64, 78, 9), CREAM, line("M-2-4H30M-2 12H30M-2 28H18", IRON, 5)),
        "speaker": solid("M-52-18H-30L2-46V46L-30 18H-52Z", CREAM) + rod("M20-17Q32 0 20 17M36-35Q62 0 36 35", TEAL, 7),
        "music": note(CREAM),
        "globe": solid(oval(0, 0, 52), BLUE, land, line(oval(0, 0, 24, 52) + "M-52 0H52", WHITE, 2.5, 0.5)),
        "person": bust(CREAM),
        "hand": solid(pointer, WHITE, line("M0-16V2M18-10V5M35-2V9", INK, 3.5)) + solid(box(-18, 42, 60, 16, 5), GOLD),
    }


def _stats():
    rising = _small(solid(ARROW, GREEN, edge=9), 0.5, 33, 29)
    return {
        "hp": solid(HEART, RED) + line("M-38-20Q-36-32-24-33", WHITE, 6),
        "hpre": _small(solid(HEART, RED), 0.92, -4, -4) + rising,
        "spre": at(-8, 0, solid(DROP, BLUE), sparkle(0, 16, 20)) + rising,
        "patk": at(0, 0, sword(broad=14), turn=45),
        "pdef": shield(FLAME),
        "matk": rod("M-44 46 4-4", WOOD, 10) + _small(magic_star(), 0.8, 13, -13),
        "mdef": shield(VIOLET, STEEL, sparkle(0, -2, 28)),
        "cri": solid(star(0, 0, 58, 8, 0.55), RED, fill(star(0, 0, 36, 8, 0.5), GOLD), fill(star(0, 0, 17, 8), WHITE)),
        "flee": at(-14, 6, wing(), flip=True, scale=0.92) + at(6, 2, boot(TEAL)),
        "hit": target() + at(26, -26, arrow(flight=GOLD), turn=225, scale=0.56),
    }


def _line_badge(colour, emblem):
    return solid(box(-53, -53, 106, 106, 28), colour) + _small(emblem, 0.72)


def interface_icons():
    lines = {"front": _line_badge(RED, shield(GOLD)), "center": _line_badge(GREEN, swords()),
             "rear": _line_badge(BLUE, at(0, 0, arrow(flight=GOLD), turn=45, scale=1.15))}
    return _currencies() | _modes() | _menus() | _controls() | _stats() | lines
