"""The battlefields beside the road of the nine keeps: the vault, the arenas and the tower."""

from brush import (BARK, BLUE, CREAM, GOLD, ICE, INK, LIGHT, NAVY, PINK, RED, STEEL, STONE, WHITE, at, box, fill, inked,
                   line, oval)
from icons.things import sack
from scenery.castle import (HOME, Style, arcade, balustrade, banner, brazier, bunting, column, gate, hanging_lantern,
                            keep, paper_lanterns, pennant, stairs, statue, tower, wall, window)
from scenery.land import (WIDTH, aurora, band, clouds, form, hills, masonry, moon, one_of, peaks, row, shafts, spread,
                          stars, sun, treeline)
from scenery.nature import flower, haystack, rock, tuft
from scenery.places import (HORIZON, AuroraPass, CrystalDeeps, EmberForge, FireflyWoods, HarvestHollow, Place,
                            SunkenSands, UnlitKeep, WillowMarsh, WreckersCoast)
from scenery.props import barrel, candles, coffer, fence, hoard, shelves, sky_isle, standard, stands, tent, vault_door


class GildedVault(Place):
    heavens = ("#1c1028", "#38203c", "#70443c", "#c08848")
    ambient, paved = "#f4d8c8", True
    style = Style("#b08c78", GOLD, "dome", RED)
    turf = road = "#9a7464"

    def sky(self):
        return [masonry(0, 0, WIDTH, 600, 40), shafts(4, 560, LIGHT)]

    def far(self, depth):
        return [row(8, 400, window(0, 0, 60, GOLD)), arcade(8, 0, 540, "#70504c"), spread(9, 530, 540, hoard, 0.5, 0.9)]

    def middle(self, depth):
        pillars = [row(4, 552, column(self.style.stone, 560), start=0), row(4, 60, banner(RED), start=0)]
        if depth == 1:
            return [*(at(x, 548, shelves()) for x in (240, 720, 1680)), at(1200, 0, hanging_lantern(130), scale=1.5),
                    *pillars]
        if depth == 2:
            return [*pillars, row(4, 0, hanging_lantern(110), 1.3), spread(4, 548, 554, hoard, 1.3, 2),
                    spread(3, 552, 556, coffer, 1.3, 1.6)]
        return [at(1200, 550, wall(480, 560, self.style.stone)), *pillars, at(1200, 545, vault_door()),
                at(720, 550, statue(GOLD), scale=1.25),
                at(1680, 550, statue(GOLD), scale=1.25), at(240, 552, hoard(), scale=1.7)]

    def verge(self):
        return one_of(coffer(), candles(), at(0, 0, hoard(), scale=0.45), at(0, -36, sack(), scale=0.7))

    def litter(self):
        return inked(oval(0, 0, 10, 5), GOLD, 2, BARK)


class Colosseum(Place):
    depths = (1,)
    heavens = ("#1c1c50", "#54397f", "#c86a70", "#ffc878")
    ambient = "#f0d0d0"
    turf, road, stone = "#c09868", "#dcb884", "#d0ac90"

    def far(self, depth):
        return [arcade(16, 120, 290, self.stone), row(16, 122, pennant(RED), start=0), band(286, 600, self.stone, BARK)]

    def middle(self, depth):
        return [*stands(300, 3, self.stone),
                row(4, HORIZON, form(box(-240, -130, 480, 140), self.stone, masonry(-240, -130, 480, 140, 24))),
                row(2, HORIZON, gate(100, 112, self.stone)), row(4, 412, banner(RED), 0.7, 0.25),
                row(4, 412, banner(BLUE), 0.7, 0.75),
                row(2, 550, column(self.stone, 380) + at(0, -386, brazier(), scale=0.8), start=0),
                *(paper_lanterns((x + 40, 180), (x + 920, 180), 60, 11) for x in (0, 960))]

    def verge(self):
        return one_of(at(0, 0, brazier(), scale=0.6), barrel(), "")

    def litter(self):
        return one_of(at(0, 0, rock(self.turf), scale=0.16), fill(oval(0, 0, 7, 3), one_of(RED, PINK, CREAM)))


class BannerField(Place):
    depths = (1,)
    heavens = ("#28387c", "#6868b0", "#e898a0", "#ffe0a8")
    ambient = "#ecdce4"
    turf, road = "#68a050", "#b8986a"

    def sky(self):
        return [sun(960, 400, 70), clouds(6, 100, 320, "#8878b8", "#ffc8b0")]

    def far(self, depth):
        return [peaks(5, 490, "#7870b0", WHITE, 0.6), hills(475, 24, "#508070"), at(420, 480, keep(HOME), scale=0.32),
                at(1520, 480, keep(HOME._replace(roof=RED, cloth=BLUE)), scale=0.32), treeline(530, "#306050", 44)]

    def middle(self, depth):
        return [*(at(x, 548, tent(BLUE if x < 960 else RED), scale=size)
                  for x, size in ((130, 1.15), (660, 0.85), (1260, 0.85), (1780, 1.15))),
                bunting((300, 260), (830, 260), 60, 12), bunting((1090, 260), (1620, 260), 60, 12),
                *(at(x, 552, standard(BLUE if x < 960 else RED)) for x in (300, 830, 1090, 1620))]

    def verge(self):
        return one_of(fence(), fence(CREAM), barrel(), at(0, 0, haystack(), scale=0.5))

    def litter(self):
        return one_of(tuft(self.turf), tuft(self.turf), flower(CREAM))


class EndlessStair(Place):
    depths = (1,)
    heavens = ("#0c1038", "#2c2c78", "#7868c0", "#f0c0e0")
    ambient, glimmer, paved = "#d0ccf8", "#d8e0ff", True
    turf = road = "#9490bc"

    def sky(self):
        return [stars(460, 240), aurora(200, "#8090ff"), moon(1330, 170, 96, "#e8ecff")]

    def far(self, depth):
        return [*(at(x, y, sky_isle(STONE), tower(70, 150, HOME), scale=size)
                  for x, y, size in ((330, 300, 0.6), (1560, 350, 0.45))),
                at(520, 470, stairs(22, STONE), scale=0.55),
                at(1010, 178, sky_isle(STONE), gate(70, 120, STONE), scale=0.5),
                clouds(9, 480, 520, WHITE, "#b0a0e0"), clouds(9, 520, 560, WHITE, "#b0a0e0")]

    def middle(self, depth):
        return [at(1250, 540, stairs(15, HOME.stone)), balustrade(545, HOME.stone),
                row(2, 552, column(HOME.stone, 560), start=0),
                row(2, 90, banner(NAVY), start=0), at(480, 552, statue(STEEL))]

    def verge(self):
        return one_of(candles(ICE), at(0, 0, brazier(BLUE), scale=0.6), "")

    def litter(self):
        return line("M-20 0-4 4 4-3 22 3", INK, 2, 0.3)


BATTLEFIELDS = {
    "Dungeon_01": FireflyWoods(), "Dungeon_02": HarvestHollow(), "Dungeon_03": WillowMarsh(),
    "Dungeon_04": CrystalDeeps(), "Dungeon_05": SunkenSands(), "Dungeon_06": WreckersCoast(),
    "Dungeon_07": AuroraPass(), "Dungeon_08": EmberForge(), "Dungeon_09": UnlitKeep(),
    "Special_01": GildedVault(), "Arena_01": Colosseum(), "Arena_02": BannerField(), "Ordeal_01": EndlessStair(),
}
