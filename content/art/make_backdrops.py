"""The full-screen pictures and the logo."""

from brush import picture
from scenery.atlas import world_map
from scenery.home import ROOMS, lobby, quiet, title
from scenery.land import HEIGHT, WIDTH, reseed
from scenery.story import lanterns_burn, lanterns_fail, logo, setting_out

SCENES = {"lobby": lobby, "title": title, "world_map": world_map,
          "opening_01": lanterns_burn, "opening_02": lanterns_fail, "opening_03": setting_out}
LOGOS = {"logo": ("Lantern", "Keeps", "Vollkorn", 176, 236), "logo_ja": ("ランタン", "キープス", "Noto Serif CJK JP", 124, 256),
         "logo_zh": ("提灯", "要塞", "Noto Serif CJK SC", 140, 356)}


def products():
    for name, draw in SCENES.items():
        reseed(name)
        yield f"Backdrops/{name}.svg", picture(WIDTH, HEIGHT, draw())
    for name, draw in ROOMS.items():
        reseed(name)
        yield f"Backdrops/{name}.svg", picture(WIDTH // 2, HEIGHT // 2, quiet(draw()), view=(0, 0, WIDTH, HEIGHT))
    for name, lettering in LOGOS.items():
        yield f"Logo/{name}.svg", picture(1000, 560, logo(*lettering))
