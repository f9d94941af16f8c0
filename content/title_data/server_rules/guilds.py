"""What guilds may do and earn, and the guilds that each virtual server of a new world starts with."""

from growth_sheet import MAX_LEVEL

MID_LEVEL, MID_DAMAGE = 30, 90000  # what an ordinary member of that level deals in one battle


def culture(names, notices, chat):
    """The words of one region's guilds. Each list is written as one text, parted by bars."""
    def parts(text):
        return [part.strip() for part in text.split("|")]
    return {"Names": parts(names), "Notices": parts(notices), "Chat": parts(chat)}


GLOBAL = culture(
    """Dawn Wardens | The Last Wick | Moth and Flame | Order of Embers | Night Market | Starlit Company | Iron Kettle |
    Owl Post | Second Breakfast | Fog Walkers | Tiny Torches | Cozy Campfire""",
    """We aim for the top. Use all three war battles every day! | Raid first, then war. Tell us if you will be away. |
    All are welcome. Donate what you can, when you can. | Keep the lanterns lit and the chat kind. |
    Read the boss's trait before you pick your team. | No pressure here. Pull up a log and say hello!""",
    """Good evening, everyone! | The boss shrugged off my whole team. Read the trait, friends. |
    Donated for today. The next level is not far! | Ten summons and not one new hero. Send hugs. |
    Bring a healer to the crystal, it makes all the difference. | Thanks for the like! |
    Finally cleared that hard floor with three stars. | Do not forget your war battles before the reset.""")
KOREAN = culture(
    "새벽 파수대 | 마지막 심지 | 불나방 연합 | 잿불 기사단 | 달밤 야시장 | 별빛 원정대 | 무쇠 주전자 | 부엉이 우체국 | 야식 동호회 | 안개 산책단 | 꼬마 횃불 | 포근한 모닥불",
    """1위를 노립니다. 길드전 3회는 매일 필수! | 레이드 먼저, 그다음 길드전. 자리 비울 땐 알려 주세요. | 누구나 환영해요. 기부는 여유 될 때만! |
    등불은 밝게, 채팅은 다정하게. | 팀을 짜기 전에 보스 특성을 확인하세요. | 부담 없는 길드예요. 편하게 인사해요!""",
    """다들 좋은 저녁이에요! | 보스가 꿈쩍도 안 하네요. 특성 꼭 읽으세요. | 오늘 기부 완료. 곧 레벨 업이에요! | 10연 소환에 새 영웅이 없어요. 위로해 주세요. |
    수정 칠 때 힐러 데려가면 확 달라져요. | 좋아요 고마워요! | 드디어 어려움 층을 별 셋으로 깼어요. | 초기화 전에 길드전 잊지 마세요.""")
JAPANESE = culture(
    "暁の番人 | 最後の灯芯 | 火取り虫の会 | 残り火騎士団 | 月夜の市場 | 星明かり旅団 | 鉄のやかん | ふくろう便 | 夜食同好会 | 霧の散歩隊 | ちび松明 | ぽかぽか焚き火",
    """目指せ1位。ギルド戦は毎日3回お願いします！ | まずレイド、次にギルド戦。お休みは一言ください。 | どなたでも歓迎。寄付はできるときに。 |
    灯りは明るく、チャットは優しく。 | 編成の前にボスの特性を確認しましょう。 | のんびりギルドです。気軽にどうぞ！""",
    """みなさん、こんばんは！ | ボスに全然効かなかった。特性は読もうね。 | 今日の寄付完了。レベルアップまであと少し！ | 10連で新しい英雄ゼロ。なぐさめて。 |
    水晶にはヒーラーを連れていくと全然違うよ。 | いいねありがとう！ | やっとハードを星3でクリアできた。 | リセット前にギルド戦を忘れずに。""")
CHINESE = culture(
    "黎明守望者 | 最后的灯芯 | 飞蛾与火 | 余烬骑士团 | 月下夜市 | 星光远征队 | 老铁壶 | 猫头鹰邮局 | 夜宵同好会 | 雾中漫步 | 小小火把 | 暖暖篝火",
    """目标第一！每天三次公会战请打满。 | 先打讨伐再打公会战，请假记得说一声。 | 欢迎所有人，捐献量力而行。 |
    灯要常亮，话要温柔。 | 组队之前先看首领特性。 | 休闲公会，进来打个招呼吧！""",
    """大家晚上好！ | 首领根本不掉血，记得看特性啊。 | 今日捐献完成，快升级了！ | 十连没有一个新英雄，求安慰。 |
    打水晶带个治疗，效果完全不同。 | 谢谢点赞！ | 终于三星通关那个困难层了。 | 重置前别忘了打公会战。""")

RULES = {
    "NextExp": [100000 * level * (level + 1) // 2 for level in range(1, 11)],
    "LikesPerDay": 1, "FeathersPerLike": 10,
    # The last place that earns each entry of the weekly rewards; the final entry is for all the rest.
    "RewardPlaces": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20], "TokensPerGem": 4,
    "Bosses": ["boss_001", "boss_002", "boss_003"], "Traits": 6,
    "BossHp": 300000, "BossToken": 100, "BossGold": 20000, "BossHours": 72,
    "RivalDamage": [round(MID_DAMAGE * (level / MID_LEVEL) ** 1.2) for level in range(1, MAX_LEVEL + 1)],
    "Seeds": [  # strongest first
        {"Members": members, "Level": level, "BossTier": tier, "IsPrivate": private}
        for members, level, tier, private in [
            (9, 8, 9, True), (8, 7, 7, True), (9, 6, 6, False), (7, 6, 5, False), (8, 5, 4, True), (7, 4, 3, False),
            (6, 4, 3, False), (7, 3, 2, False), (6, 3, 2, True), (5, 2, 1, False), (6, 2, 1, False), (4, 1, 1, False)]
    ],
    "Cultures": [GLOBAL, KOREAN, JAPANESE, CHINESE],
}
