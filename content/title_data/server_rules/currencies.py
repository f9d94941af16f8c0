"""What a new account holds of each currency. One that recharges gains an amount each period, up to its maximum."""

from settings import DAY


def currency(initial=0, seconds=0, amount=0, maximum=0):
    return {"Initial": initial, "RechargeSeconds": seconds, "RechargeAmount": amount, "RechargeMax": maximum}


RULES = {
    "GD": currency(5000),  # gold
    "GE": currency(300),  # gems
    "FE": currency(120),  # feathers
    "FR": currency(0, 180, 1, 300),  # feathers waiting to be collected
    "DR": currency(1, DAY, 1, 1),  # the daily reward
    "AD": currency(5, DAY, 5, 5),  # rewarded ads
    "FP": currency(1, DAY, 1, 1),  # the daily package
    "DT": currency(),  # days left of the thirty-day package
    "GP": currency(),  # points towards the pick-up hero
}
