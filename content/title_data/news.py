"""The notices in the lobby. A player gets the texts of their profile's language, or else the English ones."""


def notice(news_id, timestamp, texts):
    """The time stamp is in epoch seconds, and `texts` gives the title and the body for each language."""
    return {"NewsId": news_id, "Timestamp": timestamp,
            "Texts": {language: {"Title": title, "Body": body} for language, (title, body) in texts.items()}}


NEWS = [
    notice("morrow", 1796083200, {
        "en": ("The Last Lamplighter walks again",
               "Morrow tended the nine lanterns long before anyone thought to ask who did it. He is three times as "
               "likely to answer the pick-up summon, and a hundred summon points bring him for certain."),
        "ko": ("마지막 점등인이 돌아왔습니다",
               "모로우는 아무도 모르던 시절부터 아홉 등불을 지켜 왔습니다. 픽업 소환에서 등장 확률이 3배이며, "
               "소환 포인트 100점을 모으면 반드시 만날 수 있습니다."),
        "ja": ("最後の点灯夫、再び",
               "モロウは誰にも知られぬ昔から、九つのランタンを守ってきました。ピックアップ召喚での出現率は3倍。"
               "召喚ポイントを100貯めれば必ず仲間になります。"),
        "zh-Hans": ("最后的点灯人归来",
                    "早在无人知晓的年代，莫罗就守护着九盏明灯。他在精选召唤中的出现率提升至3倍，集满100点召唤积分必定获得。"),
        "zh-Hant": ("最後的點燈人歸來",
                    "早在無人知曉的年代，莫羅就守護著九盞明燈。他在精選召喚中的出現率提升至3倍，集滿100點召喚點數必定獲得。"),
    }),
    notice("tips", 1795478400, {
        "en": ("Lost in the dark? Three tips",
               "1. Upgrade all six gears of a hero to raise their rank.\n"
               "2. Skills can be trained up to the hero's level.\n"
               "3. A floor cleared with three stars can be repeated at once with sweep tickets."),
        "ko": ("길을 잃었나요? 세 가지 도움말",
               "1. 영웅의 장비 여섯 개를 모두 강화하면 랭크가 오릅니다.\n"
               "2. 스킬은 영웅의 레벨까지 올릴 수 있습니다.\n"
               "3. 별 세 개로 클리어한 층은 소탕권으로 소탕할 수 있습니다."),
        "ja": ("迷ったときの3つのヒント",
               "1. 英雄の装備を6つすべて強化するとランクが上がります。\n"
               "2. スキルは英雄のレベルまで鍛えられます。\n"
               "3. 星3でクリアした階はスキップチケットでスキップできます。"),
        "zh-Hans": ("迷路了？三条小提示",
                    "1. 强化英雄的全部六件装备即可提升品阶。\n2. 技能最高可升至英雄的等级。\n3. 三星通关的楼层可用扫荡券扫荡。"),
        "zh-Hant": ("迷路了？三則小提示",
                    "1. 強化英雄的全部六件裝備即可提升品階。\n2. 技能最高可升至英雄的等級。\n3. 三星通關的樓層可用掃蕩券掃蕩。"),
    }),
    notice("welcome", 1794873600, {
        "en": ("Welcome, Lantern Keeper!",
               "Nine keeps stand dark, and you have the only light for miles. Here is something for the road: enter "
               "the coupon code FIREFLY in the options."),
        "ko": ("환영합니다, 등불지기님!",
               "아홉 성채가 어둠에 잠겼고, 빛을 가진 이는 당신뿐입니다. 여행 선물을 준비했으니 설정에서 쿠폰 코드 "
               "FIREFLY를 입력하세요."),
        "ja": ("ようこそ、灯守さん！",
               "九つの砦は闇に沈み、灯りを持つのはあなただけ。旅のお供に、設定でクーポンコード FIREFLY を入力してください。"),
        "zh-Hans": ("欢迎你，守灯人！", "九座要塞陷入黑暗，唯有你手握光明。送上一份旅途礼物：请在设置中输入兑换码 FIREFLY。"),
        "zh-Hant": ("歡迎你，守燈人！", "九座要塞陷入黑暗，唯有你手握光明。送上一份旅途禮物：請在設定中輸入兌換碼 FIREFLY。"),
    }),
]
