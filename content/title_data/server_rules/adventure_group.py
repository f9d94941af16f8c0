"""The mastery points that each level of the adventure group takes. The last needs nearly every hero mastered."""

RULES = {"NextExp": [250 + 120 * level for level in range(10)]}
