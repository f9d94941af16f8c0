"""The mastery points that each level of the adventure group takes. The last needs nearly every hero mastered."""

RULES = {"NextExp": [160 * level for level in range(1, 11)]}
