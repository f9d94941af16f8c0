"""The words from which a new player's nickname is drawn."""

import json

HEADS = """amber ashen bold brave bright brisk calm clever cosy dapper dawn dusky eager early ember fabled fleet frosty
gentle gilded glad hardy hazel honest jolly keen kind lively lucky lunar merry mighty misty mossy nimble noble plucky
proud quick quiet rosy royal rusty silver sleepy sly snowy solar starry steady stormy sunny swift tiny velvet wild wise
witty""".split()
TAILS = """acorn badger bard beacon bear bell candle cinder comet crane crow deer falcon fern flame flint fox gecko glow
hare hawk heron keeper kettle knight lamp lark lynx maple mole moth newt oak otter owl panda pebble pike quill raven
robin rook sage scout seal spark sprite squire stag swan tiger toad torch wick willow wisp wolf yak""".split()


def products():
    yield "nick_name_list.json", json.dumps({"HeadWordList": HEADS, "TailWordList": TAILS})
