"""The notices in the lobby. Time stamps are epoch seconds."""

NEWS = [
    {"NewsId": "morrow", "Timestamp": 1796083200, "Title": "The Last Lamplighter walks again",
     "Body": "Morrow tended the nine lanterns long before anyone thought to ask who did it. He is three times as likely "
             "to answer the pick-up summon, and a hundred summon points bring him for certain."},
    {"NewsId": "tips", "Timestamp": 1795478400, "Title": "Lost in the dark? Three tips",
     "Body": "1. Upgrade all six gears of a hero to raise their rank.\n"
             "2. Skills can be trained up to the hero's level.\n"
             "3. A floor cleared with three stars can be swept with skip tickets."},
    {"NewsId": "welcome", "Timestamp": 1794873600, "Title": "Welcome, Lantern Keeper!",
     "Body": "Nine keeps stand dark, and you have the only light for miles. Here is something for the road: enter the "
             "coupon code FIREFLY in the options."},
]
