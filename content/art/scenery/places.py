"""What each battlefield is made of.

A place draws its `sky`, its `far` horizon and its `middle` distance as lists of parts in daylight colours; the light
and the haze are laid over them afterwards. `depth` is 1 on the approach, 2 at the heart and 3 at the keep's gate.
"""

from brush import (BLUE, BRONZE, CREAM, FLAME, GOLD, GREEN, ICE, INK, IRON, LIGHT, PINK, RED, STEEL, STONE, TEAL,
                   VIOLET, WHITE, WOOD, at, dark, down, fill, glow, inked, line, oval, shining, sparkle, veiled)
from icons.things import LEAF
from scenery.castle import (GLOOM, HOME, Style, arcade, banner, brazier, bunting, column, gatehouse, hanging_lantern,
                            keep, lamp_post, paper_lanterns, tower, wall, window)
from scenery.land import (aurora, beam, between, clouds, hills, mist, moon, motes, one_of, peaks, row, shafts, spread,
                          stars, sun, treeline, water)
from scenery.nature import (bush, cactus, cascade, coral, crag, crystals, dead_tree, fissure, flower, foliage,
                            great_trunk, haystack, lily, oak, palm, pine, pumpkin, reeds, rock, spike, stalactites,
                            starfish, toadstool, tuft, volcano, willow)
from scenery.props import (anchor, anvil, barrel, buried_king, candles, chain, cottage, crate, fence, furnace,
                           gearwheel, gravestone, lighthouse, obelisk, ore_cart, pit_frame, pyramid, railing, scarecrow,
                           stilt_hut, tent, windmill, wreck)

HORIZON = 540


class Place:
    depths = (1, 2, 3)
    heavens = ()  # the sky's colours from the top; the last but one is also the haze
    ambient = "#c8c0f0"
    glimmer = LIGHT
    style = HOME
    turf, road = GREEN, WOOD
    paved = False

    @property
    def haze(self):
        return self.heavens[-2]

    def sky(self):
        return [stars(400)]

    def canopy(self):
        """What hangs into the top of the screen, in front of everything."""
        return []

    def distant_keep(self, depth, y=500):
        if depth == 3:
            return ""
        return at(1400 if depth == 1 else 520, y, keep(self.style, False), scale=0.22 + 0.16 * depth)

    def rampart(self):
        return [row(4, HORIZON, wall(480, 190, dark(self.style.stone, 0.1))),
                at(120, HORIZON, tower(120, 270, self.style, GLOOM)),
                at(1120, HORIZON + 4, gatehouse(self.style))]

    def middle(self, depth):
        if depth == 3:
            return [*self.rampart(), at(540, 550, self.emblem()), at(1720, 550, self.emblem(), scale=0.9)]
        return self.approach() if depth == 1 else self.heart()


class FireflyWoods(Place):
    heavens = ("#101c48", "#1f4f78", "#3f9a98", "#c8e8a0")
    ambient, glimmer = "#b0d4e0", "#e8ff9a"
    style = Style("#9db0a8", "#3f8a68", "cone", GOLD)
    turf, road, leaves = "#4a9a58", "#b09468", "#3fa060"

    def sky(self):
        return [stars(380), moon(700, 170, 66), clouds(3, 200, 330, "#2f6a8a", "#6ab8b0")]

    def far(self, depth):
        return [hills(420, 50, "#3a7080"), self.distant_keep(depth, 470), treeline(480, "#1f5a58", 70, True),
                treeline(525, "#17484a", 60)]

    def emblem(self):
        return oak(self.leaves)

    def approach(self):
        return [veiled(WHITE, self.haze, 0.3, spread(6, 525, 535, lambda: pine("#2a7a60"), 0.6, 1)),
                *(at(x, 548, self.emblem(), scale=size)
                  for x, size in ((130, 1.3), (480, 0.95), (1040, 1.1), (1760, 1))),
                at(760, 548, cottage(RED), scale=0.85), spread(8, 545, 552, lambda: bush(self.leaves), 0.6, 1),
                motes(18, 280, 520, self.glimmer)]

    def heart(self):
        return [veiled(WHITE, self.haze, 0.4, spread(4, 535, 540, great_trunk, 0.75, 0.85)),
                shafts(4, 560, self.glimmer),
                row(3, 552, great_trunk() + at(130, -440, hanging_lantern(70)) + window(0, -150, 30), start=0.3),
                spread(13, -10, 50, lambda: foliage(0, 0, 130, dark(self.leaves, 0.15))),
                spread(5, 548, 556, lambda: toadstool(one_of(TEAL, PINK, "#ff7a5a")), 0.9, 2),
                motes(26, 200, 520, self.glimmer)]

    def verge(self):
        return one_of(bush(self.leaves, 0, 0.7), rock(STONE, GREEN), at(0, 0, toadstool(TEAL), scale=0.5), lamp_post(),
                      bush(self.leaves))

    def litter(self):
        return one_of(tuft(self.turf), tuft(self.turf), flower(one_of(CREAM, PINK, ICE)))

    def canopy(self):
        return [spread(6, -50, -10, lambda: foliage(0, 0, 120, self.leaves))]


class HarvestHollow(Place):
    heavens = ("#35205c", "#9a4470", "#f08a5a", "#ffd88a")
    ambient = "#f4ccc0"
    style = Style("#d0b090", "#c8503a", "cone", GREEN)
    turf, road = "#a89a40", "#b8845a"

    def sky(self):
        return [stars(200, 50), moon(1050, 290, 130, "#ffe0a0"), clouds(5, 110, 340, "#8a4078", "#ffa878")]

    def far(self, depth):
        return [hills(430, 45, "#8a5070"), self.distant_keep(depth, 475), at(820, 480, windmill(), scale=0.35),
                hills(485, 22, "#c08a40"), spread(14, 500, 525, self.emblem, 0.16, 0.26)]

    def emblem(self):
        return oak(one_of("#e8782e", "#d84a38", "#e8a838"))

    def _wheat(self):
        return spread(60, 540, 552, lambda: reeds("#c89a38", "#f8d060"), 0.5, 0.75)

    def approach(self):
        return [at(260, 545, self.emblem(), scale=1.2), at(1750, 545, self.emblem()), self._wheat(),
                at(700, 552, scarecrow(), scale=1.3),
                at(1060, 552, haystack(), scale=1.2), at(1210, 556, haystack(), scale=0.8)]

    def heart(self):
        return [at(1330, 545, windmill(), scale=1.15), at(80, 545, self.emblem(), scale=1.1),
                at(880, 548, cottage("#b8503a"), scale=1.15),
                at(1700, 548, cottage("#c89a48")), paper_lanterns((990, 410), (1280, 380), 50, 5), self._wheat(),
                spread(4, 550, 556, lambda: pumpkin(True), 1.2, 2)]

    def verge(self):
        return one_of(fence(), fence(), pumpkin(), pumpkin(True), barrel())

    def litter(self):
        return one_of(tuft(self.turf),
                      at(0, 0, fill(LEAF, one_of(FLAME, RED, GOLD)), scale=0.18, turn=between(60, 120)))


class WillowMarsh(Place):
    heavens = ("#141c38", "#2c4458", "#628a78", "#b8d098")
    ambient, glimmer = "#b0c8c8", "#a8ffd0"
    style = Style("#88988c", "#6a5090", "spire", TEAL)
    turf, road = "#4c7a50", "#7a7050"

    def sky(self):
        return [stars(260, 60), moon(1150, 190, 80, "#e0ffd0"), clouds(6, 120, 340, "#2c4458", "#80a890")]

    def far(self, depth):
        return [treeline(440, "#2c5050", 60), self.distant_keep(depth, 460),
                spread(9, 455, 465, lambda: dead_tree("#1c3038"), 0.3, 0.6),
                water(458, 600, "#3a8a88", self.glimmer), mist(455, 40, "#c8e8c0", 0.5)]

    def emblem(self):
        return willow("#62a860")

    def approach(self):
        return [spread(14, 485, 525, lily, 0.5, 0.9), at(300, 545, self.emblem(), scale=1.35),
                at(1000, 540, self.emblem(), scale=0.9),
                at(1740, 540, dead_tree("#3a3038"), scale=1.2), spread(12, 540, 550, lambda: reeds("#5a8a48")),
                motes(12, 330, 500, self.glimmer)]

    def heart(self):
        return [spread(12, 485, 525, lily, 0.5, 0.9), beam("M880 440Q1080 480 1290 425", WOOD, 9),
                paper_lanterns((900, 340), (1270, 310), 50, 6),
                at(820, 535, stilt_hut()), at(1380, 545, stilt_hut(), scale=1.25),
                at(130, 548, self.emblem(), scale=1.5),
                spread(10, 540, 550, lambda: reeds("#5a8a48")), motes(16, 280, 500, self.glimmer)]

    def verge(self):
        return one_of(reeds("#6a9a50"), reeds("#6a9a50"), rock(IRON, GREEN), at(0, 0, toadstool("#b0e060"), scale=0.5))

    def litter(self):
        return one_of(tuft(self.turf), tuft(self.turf),
                      inked(oval(0, 0, 52, 9), down("#2c5860", "#6aa8a0"), 3, "#4a5038"))

    def canopy(self):
        return [spread(46, -10, 0, lambda: line(f"M0 0q8 40 0 {between(30, 130):.0f}", "#62a860", 12, dashes="22 11"))]


class CrystalDeeps(Place):
    heavens = ("#0c0c2c", "#1c1c58", "#34489a", "#48a8c8")
    ambient, glimmer = "#b0b4f0", "#9af0ff"
    style = Style("#8088b8", "#40c8d0", "spire", VIOLET)
    turf, road = "#565a94", "#7a78a8"

    def sky(self):
        return [motes(40, 40, 380, TEAL), shafts(3, 560, ICE)]

    def far(self, depth):
        return [stalactites(20, "#2c3070", 1.3), spread(11, 500, 520, lambda: spike("#2c3070"), 0.6, 1.5),
                self.distant_keep(depth),
                at(1000, 500, cascade("#58b8f0")), water(495, 600, "#2a70b8", ICE),
                spread(8, 500, 515, self._crystals, 0.25, 0.5)]

    def _crystals(self):
        return crystals(one_of(TEAL, TEAL, VIOLET, PINK))

    def emblem(self):
        return at(0, 0, self._crystals(), scale=1.7)

    def approach(self):
        return [stalactites(14, self.turf, 0.8), spread(3, 545, 550, lambda: crag(self.turf), 0.8, 1.2),
                row(2, 550, pit_frame(), 1.15, 0.35),
                at(760, 550, ore_cart(), scale=1.2), spread(5, 548, 554, self._crystals, 0.6, 1)]

    def heart(self):
        return [stalactites(12, self.turf), at(1250, 550, crystals(TEAL), scale=3),
                at(130, 550, crystals(VIOLET), scale=2.2),
                at(830, 550, crystals(PINK), scale=1.4), spread(8, 548, 556, lambda: rock(self.turf), 1, 1.8)]

    def verge(self):
        return one_of(rock(self.turf), at(0, 0, self._crystals(), scale=0.45), at(0, 0, spike(self.turf), scale=0.4))

    def litter(self):
        return at(0, 0, one_of(rock(self.road), rock(self.road), self._crystals()), scale=0.18)

    def canopy(self):
        return [stalactites(13, self.turf, 0.6)]


class SunkenSands(Place):
    heavens = ("#282468", "#7a4890", "#f0946a", "#ffe0a0")
    ambient = "#f8d8c8"
    style = Style("#e8c088", "#38b0b0", "dome", BLUE)
    turf, road = "#e0a860", "#ecc484"

    def sky(self):
        return [stars(230, 80), sun(760, 370, 90), clouds(3, 170, 300, "#9a5890", "#ffb080")]

    def far(self, depth):
        return [at(1030, 480, pyramid("#c88860"), scale=0.85), at(130, 480, pyramid("#c88860"), scale=0.55),
                hills(470, 26, "#c07858"), self.distant_keep(depth), hills(510, 20, "#d89860")]

    def emblem(self):
        return palm("#58a058")

    def approach(self):
        return [at(380, 548, self.emblem(), scale=1.2), at(520, 545, self.emblem(), scale=0.85, flip=True),
                at(1150, 548, tent(BLUE), scale=0.9), at(1720, 550, obelisk(self.road), turn=8),
                at(80, 550, cactus(), scale=1.2)]

    def heart(self):
        return [at(1300, 540, buried_king(self.road), scale=1.35), at(860, 550, obelisk(self.road), scale=1.2),
                *(at(x, 550, column(self.road, tall, tall < 300), turn=lean)
                  for x, tall, lean in ((100, 340, 0), (260, 190, -7), (1720, 250, 9))),
                hills(535, 14, self.turf, bottom=600)]

    def verge(self):
        return one_of(at(0, 0, cactus(), scale=0.7), rock("#c08860"), at(0, 0, column(self.road, 110, True), scale=0.6),
                      at(0, 0, brazier(), scale=0.7))

    def litter(self):
        return one_of(*[line("M-60 0q30-10 60 0t60 0M-30 12q30-8 60 0", BRONZE, 3, 0.45)] * 3,
                      at(0, 0, rock(BRONZE), scale=0.2))


class WreckersCoast(Place):
    heavens = ("#101838", "#283c70", "#5880a8", "#e8b8a0")
    ambient, glimmer = "#d4d4f0", "#c8f0ff"
    style = Style("#a8b4c4", "#2f6a98", "flat", TEAL)
    turf, road = "#c8a878", "#ecd09c"

    def sky(self):
        return [stars(300), moon(900, 200, 74), clouds(7, 90, 340, "#243460", "#8098c0")]

    def far(self, depth):
        x = 1400 if depth == 1 else 520
        return [water(410, 600, "#1f68a8", WHITE), glow(900, 460, 110, CREAM, 0.6, 60),
                spread(4, 440, 460, lambda: crag("#384868"), 0.25, 0.5),
                at(x, 470, rock("#384868"), scale=3.4, squash=0.35), self.distant_keep(depth, 425),
                hills(505, 7, "#d8f0ff", "#3a90c0", 560, (9, 14, 23))]

    def emblem(self):
        return crag("#68748c")

    def approach(self):
        return [at(560, 550, rock("#68748c"), scale=3, squash=0.6), at(560, 470, lighthouse()),
                at(130, 550, self.emblem(), scale=0.9),
                at(1080, 550, palm("#3a8a68")), at(1780, 552, self.emblem(), scale=0.6)]

    def heart(self):
        return [at(1230, 535, wreck(), scale=1.2), at(90, 550, self.emblem(), scale=1.25),
                at(780, 552, anchor(), scale=1.4),
                spread(6, 550, 556, lambda: rock("#68748c"), 0.9, 1.6)]

    def verge(self):
        return one_of(barrel(), crate(), coral(PINK), coral(FLAME), rock("#68748c"))

    def litter(self):
        return one_of(starfish(), at(0, 0, rock(STEEL), scale=0.18), fill(oval(0, 0, 56, 8), "#78b8d8", 0.55))


class AuroraPass(Place):
    heavens = ("#080e30", "#142c60", "#3868a0", "#90d0e0")
    ambient, glimmer = "#c0d0f8", WHITE
    style = Style("#b0c8e8", "#e8f4ff", "spire", BLUE)
    turf, road = "#e0eeff", "#a8c4e8"

    def sky(self):
        return [stars(420, 200), aurora(170, "#c070ff"), aurora(230, "#50ffb8")]

    def far(self, depth):
        return [peaks(6, 520, "#5878b8", WHITE, 0.95), self.distant_keep(depth, 505),
                treeline(530, "#1c3c68", 46, True)]

    def emblem(self):
        return pine("#2a6870", WHITE)

    def approach(self):
        return [spread(6, 540, 552, self.emblem, 0.7, 1.35, -200, 620), at(900, 548, cottage(self.turf)),
                at(1120, 550, self.emblem(), scale=0.8)]

    def heart(self):
        return [at(1150, 550, crag("#6890c8"), scale=2.2, squash=0.52), at(1150, 545, cascade("#88d0f8", 330)),
                *(at(x, 550, crag("#88b0e0"), scale=size) for x, size in ((1020, 1.2), (1290, 1.35), (1450, 0.8))),
                at(130, 550, crystals(ICE), scale=2), at(1720, 550, self.emblem(), scale=1.2),
                at(800, 552, crystals(ICE)), bunting((1040, 200), (1280, 150), 40, 6)]

    def verge(self):
        return one_of(rock("#7890c0", WHITE), at(0, 0, self.emblem(), scale=0.4), at(0, 0, crystals(ICE), scale=0.4),
                      lamp_post())

    def litter(self):
        return one_of(sparkle(0, 0, 8), fill("M-44 0Q-14-22 10-10Q28-14 44 0Z", down(WHITE, self.turf)),
                      fill(oval(0, 0, 9, 4) + oval(26, 9, 9, 4), BLUE, 0.25))


class EmberForge(Place):
    heavens = ("#1c0c20", "#501828", "#b03c28", "#ff9a40")
    ambient, glimmer = "#f0b8b0", "#ffa050"
    style = Style("#7a6470", "#b8582e", "flat", FLAME)
    turf, road = "#4c3c50", "#75606a"

    def sky(self):
        return [clouds(8, 60, 300, "#2c1424", "#a03828"), motes(30, 80, 420, FLAME)]

    def far(self, depth):
        return [peaks(7, 500, "#3c2034", size=0.6), at(960, 500, volcano()), self.distant_keep(depth, 495),
                shining(water(492, 600, "#ff6a1e", "#fff0a0"))]

    def emblem(self):
        return at(0, 0, furnace(), scale=0.85)

    def approach(self):
        return [at(400, 550, crag(self.turf), scale=2.2, squash=0.56), at(400, 540, cascade(FLAME, 340)),
                at(280, 550, crag(self.turf), scale=1.3), at(530, 550, crag(self.turf), scale=1.15),
                spread(5, 548, 554, lambda: spike(self.turf), 0.4, 0.9, 700), at(1740, 550, dead_tree(INK))]

    def heart(self):
        return [at(1090, 420, gearwheel(150)), at(1510, 470, gearwheel(100, IRON)),
                beam("M1300 380H1860V560M130 330V560", BRONZE, 26),
                at(1300, 550, furnace(), scale=1.15), at(130, 550, furnace()),
                spread(6, -10, 0, lambda: chain(int(between(120, 320)))), at(800, 552, anvil(), scale=1.6)]

    def verge(self):
        return one_of(rock(self.turf), rock(self.turf), at(0, 0, anvil(), scale=0.7), at(0, 0, brazier(), scale=0.7))

    def litter(self):
        return one_of(fissure(), *[at(0, 0, rock(self.turf), scale=0.22)] * 3)

    def canopy(self):
        return [spread(4, -10, 0, lambda: chain(120))]


class UnlitKeep(Place):
    heavens = ("#080618", "#1c1038", "#48287a", "#9050b8")
    ambient, glimmer = "#c4b4ec", "#c890ff"
    style = Style("#6c6488", "#38284f", "spire", VIOLET)
    turf, road = "#463c64", "#70688c"

    def sky(self):
        return [stars(300, 60), glow(930, 200, 330, GLOOM, 0.9), inked(oval(930, 200, 104), "#080618", 6, "#f0d8ff"),
                clouds(7, 90, 360, "#140c28", "#60389a")]

    def far(self, depth):
        return [spread(16, 520, 530, lambda: spike("#241840"), 0.5, 1.2),
                at(1400 if depth == 1 else 480, 520, keep(self.style, False), scale=0.5 + 0.1 * depth),
                mist(520, 60, GLOOM, 0.35)]

    def emblem(self):
        return dead_tree("#1c1430")

    def approach(self):
        return [at(250, 548, self.emblem(), scale=1.5), at(720, 548, self.emblem()), row(6, 545, railing()),
                spread(9, 548, 556, gravestone),
                at(1060, 552, lamp_post(GLOOM))]

    def heart(self):
        return [arcade(4, 0, 550, self.style.stone, 0.72), row(4, 150, banner(dark(VIOLET)), 1.2, 0),
                row(4, 554, brazier(GLOOM), 1, 0),
                row(4, 116, chain(120))]

    def verge(self):
        return one_of(gravestone(), candles(GLOOM), rock(self.turf), at(0, 0, crystals(VIOLET), scale=0.4))

    def litter(self):
        return one_of(fissure(VIOLET), tuft(self.turf), tuft(self.turf), at(0, 0, rock(self.road), scale=0.2))
