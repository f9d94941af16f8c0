"""The accounts that each virtual server of a new world starts with."""

from itertools import product

from growth_sheet import MAX_LEVEL

COUNT = 100
CHAMPION_LEVEL = 36  # a little below the level that opens the champion arena


def step(place):
    """The ladder is flat at its foot, so that the neighbours of a newcomer at rating 1500 are beginners too."""
    level = round(5 + (MAX_LEVEL - 5) * (place / (COUNT - 1)) ** 1.7)
    is_champion = level >= CHAMPION_LEVEL
    return {"Level": level, "Heroes": max(4 + level // 5, 12 * is_champion), "ArenaRating": 1400 + 9 * place,
            "ChampionRating": 1440 + 20 * (level - CHAMPION_LEVEL) if is_champion else 0}


def names(heads, tails, joint=""):
    return [head + joint + tail for head, tail in product(heads.split(), tails.split())]


GLOBAL = [
    *names("Amber Brisk Cinder Dusk Ember Fable Gale Hazel Ivy Moon Rusty Tiny", "Fox Moth Owl Pike Sage Wick", " "),
    *names("Ash Bram Frost Glim Night Oak Star Thistle", "bell brook fall mere song ward"),
    *names("Captain Aunt Old Sir Lady Wee", "Bean Crumb Newt Plum Soot", " "),
]
KOREAN = names("달빛 새벽 노을 푸른 작은 졸린 용감한 은빛 바람 별빛 붉은", "여우 기사 등불 고양이 나그네 감자 마법사 부엉이 토끼 궁수")
JAPANESE = names("月夜の 暁の 眠る 小さな 銀の 旅する 森の 星降る 紅の 風の 雪の", "狐 騎士 灯 ねこ 旅人 だんご 魔女 ふくろう うさぎ 狩人")
CHINESE = names("月下 晨曦 清风 小小 银色 云游 林间 星河 赤焰 听雨 踏雪", "狐狸 骑士 灯火 橘猫 旅人 汤圆 法师 夜莺 白兔 游侠")

RULES = {
    "Ladder": [step(place) for place in range(COUNT)],
    "Names": [GLOBAL, KOREAN, JAPANESE, CHINESE],
    "Placeholder": {"Level": CHAMPION_LEVEL, "Heroes": 12, "ChampionRating": 1500},
}
