"""The heroes and goods of a new account. The heroes are also its first team, front to rear."""

import roster

RULES = {"Heroes": roster.STARTERS, "Items": {"exp_potion_small": 10, "exp_potion_normal": 2, "ticket_skip": 5}}
