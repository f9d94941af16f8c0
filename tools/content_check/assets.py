"""Every id of the tables has its pictures, figures, effects and sounds."""

from content_check.built import BOSSES, broken

FACES = ("default", "laugh", "painful", "dizzy")
MAPS = [f"{place}_{variation:02}" for place in (*(f"Dungeon_{n:02}" for n in range(1, 10)), "Special_01")
        for variation in (1, 2, 3)] + ["Arena_01_01", "Arena_02_01", "Ordeal_01_01"]
VOICE_FOLDERS = ("Voices", "Voices Japan")
SHEETS = ("growth", "character", "skill", "dungeon_normal", "dungeon_special", "dungeon_monster")


def skeleton_faults(built, place, name, animations, faces=()):
    if not built.has(f"Figures/{name}", "json"):
        return built.lacks(place, "json", f"Figures/{name}")
    skeleton = built.json(f"Figures/{name}")
    return broken(f"{place}: Figures/{name}", {
        'the bone "top"': any(bone["name"] == "top" for bone in skeleton["bones"]),
        **{f"the animation {animation}": animation in skeleton["animations"] for animation in animations},
        **{f"the face {face}": face in skeleton["attachments"].get("face", {}) for face in faces},
    })


def check_figures(built):
    for fighter, visual in built.visuals.items():
        animations = [name for field, name in visual.items() if field.endswith("Animation")]
        animations += [skill["SkillAnimation"] for skill in built.skills_of(fighter) if skill["SkillAnimation"]]
        yield from skeleton_faults(built, fighter, "large" if visual["BodyType"] > 1 else "small", animations, FACES)
    for boss in BOSSES:
        yield from skeleton_faults(built, boss, boss, ("display", "wait", "hit", "die", "attack", "special"))
    for figure in (*built.visuals, *BOSSES):
        yield from built.lacks(figure, "png", f"Skins/{figure}", f"Faces/face_{figure}")
    yield from skeleton_faults(built, "crystal", "crystal", ("wait", "hit", "die"))
    yield from built.lacks("crystal", "png", "Skins/crystal")


def check_voices(built):
    for hero in built.heroes:
        calls = {0, 1, 2, 3, built.visuals[hero]["KeyVoice"]}
        yield from built.lacks(hero, "ogg", *(f"{folder}/{hero}_{n}" for folder in VOICE_FOLDERS for n in calls))


def effect_faults(built, path):
    effect, body_types = built.json(path), 1 + max(visual["BodyType"] for visual in built.visuals.values())
    layouts = (effect.get(field) for field in ("attackEffect", "muzzleEffect", "hitEffect", "specialObject"))
    yield from built.lacks(path, "xml", *(f"layouts/{layout}" for layout in layouts if layout))
    yield from built.lacks(path, "ogg", *filter(None, [effect.get("attackSound")]))
    yield from broken(path, {
        "a DarkLength above 0": effect.get("DarkLength", 1) > 0,
        **{f"an entry for every body type in {field}": len(effect.get(field, [])) >= body_types
           for field in ("attackEffectYPosition", "hitEffectYPosition")},
    })


def check_effects(built):
    users = {"BuffHeal": "the heal between waves"}
    for skill_id, skill in built.skills.items():
        users.setdefault(skill["EffectPrefab"], skill_id)
        if skill["MoodPrefab"]:
            yield from built.lacks(skill_id, "xml", f"layouts/{skill['MoodPrefab']}")
    for name, user in users.items():
        if name:
            yield from built.lacks(user, "json", f"Effects/{name}") or effect_faults(built, f"Effects/{name}")


def check_icons(built):
    yield from built.lacks("balance_skill_json", "png", *(f"Skills/{skill}" for skill in built.skills))
    for gear in built.gear:
        yield from built.lacks(f"gear_{gear}", "png", *(f"Items/gear_{gear}_{tier:02}" for tier in range(1, 6)))
    yield from built.lacks("ingredients", "png", *(f"Items/{item}" for item in sorted(built.dropped_ingredients)))
    yield from built.lacks("potions", "png", *(f"Potions/potion_{size}" for size in ("small", "normal", "big")))
    yield from built.lacks("catalog", "png", *(f"Currency/{item}" for item in built.catalog
                                               if item.startswith(("bundle_gem_", "bundle_gold_"))))


def check_maps(built):
    for path in (f"Maps/{name}" for name in MAPS):
        yield from built.lacks("maps", "json", path) or built.lacks(
            path, "png", *(layer["picture"] for layer in built.json(path)["layers"]))


def check_resources(built):
    yield from built.lacks("test data", "json", "Dummy Data/dummy_data",
                           *(f"Balance Sheets/Dummy/balance_{sheet}_dummy" for sheet in SHEETS))
    yield from broken("nick_name_list", {f"words in {key}": built.json("nick_name_list").get(key)
                                         for key in ("HeadWordList", "TailWordList")})
