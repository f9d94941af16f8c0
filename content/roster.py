"""Who is in the game and where it takes place. Figures, icons and tables are all made from these rows."""

from collections import namedtuple

# A weapon names the animations attack_<weapon>, skill_<weapon> and special_<weapon>.
Hero = namedtuple("Hero", "id name title role line star weapon magical look")
Monster = namedtuple("Monster", "id name large line weapon magical look")
Boss = namedtuple("Boss", "id name look")


def _hero(number, *rest):
    return Hero(f"character_{number:03}", *rest)


def _monster(number, *rest):
    return Monster(f"character_{number:03}", *rest)


HEROES = [
    _hero(1, "Rowan", "Lamplight Knight", "guard", "FRONT", 1, "sword", False, "navy hair, gold circlet, silver mail, red cape, shield"),
    _hero(2, "Wren", "Hedge Archer", "striker", "CENTER", 1, "bow", False, "russet hair, white feather, green tunic, quiver"),
    _hero(3, "Mirabel", "Starhat Witch", "mage", "REAR", 1, "staff", True, "white hair, huge violet hat with a star, orb staff"),
    _hero(4, "Lumi", "Candle Acolyte", "healer", "REAR", 1, "staff", True, "golden hair, halo, white robe, lantern on a crook"),
    _hero(5, "Borin", "Anvil Warden", "guard", "FRONT", 1, "heavy", False, "dwarf, braided ginger beard, horned helm, war hammer"),
    _hero(6, "Pip", "Rooftop Thief", "striker", "CENTER", 1, "dagger", False, "grey cat-eared hood, red scarf, twin daggers"),
    _hero(7, "Tansy", "Kettle Alchemist", "hexer", "CENTER", 1, "book", True, "green buns, brass goggles, apron, bubbling flask"),
    _hero(8, "Garrick", "Gate Sentry", "fighter", "FRONT", 1, "spear", False, "kettle helmet, moustache, blue tabard, pennant spear"),
    _hero(9, "Mei", "Plum Fist", "fighter", "FRONT", 2, "fist", False, "black ox-horn buns, ribbons, red silk jacket, gauntlets"),
    _hero(10, "Finch", "Wandering Bard", "support", "CENTER", 2, "book", True, "plumed teal beret, sandy curls, striped sleeves, lute"),
    _hero(11, "Isolde", "Frost Scholar", "mage", "REAR", 2, "book", True, "long ice-blue hair, spectacles, fur hat, crystal tome"),
    _hero(12, "Brunna", "Powder Smith", "striker", "REAR", 2, "gun", False, "dwarf, thick blond plaits, miner's cap, blunderbuss"),
    _hero(13, "Kael", "Wolf of the Pass", "fighter", "FRONT", 2, "heavy", False, "wolf-pelt hood, war paint, bare arms, great axe"),
    _hero(14, "Sorrel", "Grove Keeper", "healer", "REAR", 2, "staff", True, "antlers, moss hair with blossoms, leaf cloak, branch"),
    _hero(15, "Nyx", "Moonless Blade", "striker", "CENTER", 2, "dagger", False, "high violet ponytail, face mask, black garb, sickle"),
    _hero(16, "Zahir", "Dune Dancer", "fighter", "CENTER", 2, "sword", False, "dark skin, white turban with a ruby, sash, scimitar"),
    _hero(17, "Aurelia", "Dawn Paladin", "guard", "FRONT", 3, "sword", False, "winged gold helm, long blond hair, tower shield"),
    _hero(18, "Ignis", "Cinder Prince", "mage", "REAR", 3, "staff", True, "flame hair, small horns, black and ember coat, torch"),
    _hero(19, "Sylvane", "Silverwood Ranger", "striker", "REAR", 3, "bow", False, "elf, long ears, silver braid, leaf tiara, moon bow"),
    _hero(20, "Vesper", "Velvet Countess", "hexer", "CENTER", 3, "book", True, "pink drill curls, bat wings, gothic gown, parasol"),
    _hero(21, "Koharu", "Foxfire Oracle", "healer", "REAR", 3, "book", True, "white fox ears and tail, shrine robe, bells, fan"),
    _hero(22, "Thorne", "Storm Dragoon", "fighter", "FRONT", 3, "spear", False, "dragon-crest helm, dark teal plate, lightning lance"),
    _hero(32, "Marina", "Skyship Captain", "striker", "CENTER", 3, "gun", False, "dark skin, tricorn, eyepatch, crimson coat, pistol"),
    _hero(48, "Morrow", "Last Lamplighter", "mage", "CENTER", 3, "heavy", True, "top hat with a candle, pale, tattered coat, lantern scythe"),
]
STARTERS = [hero.id for hero in HEROES[:4]]

MONSTERS = [
    _monster(101, "Wick Goblin", False, "FRONT", "dagger", False, "green, huge ears, stolen candle on its head"),
    _monster(102, "Goblin Slinger", False, "REAR", "bow", False, "goblin in an acorn cap"),
    _monster(103, "Puffcap", False, "CENTER", "staff", True, "walking toadstool"),
    _monster(104, "Gourd Jack", False, "CENTER", "heavy", False, "pumpkin-headed scarecrow with a scythe"),
    _monster(105, "Bog Croaker", False, "FRONT", "spear", False, "frog warrior with a lily-pad hat"),
    _monster(106, "Tunnel Kobold", False, "FRONT", "heavy", False, "rust-red lizard miner with a pick"),
    _monster(107, "Rattlebones", False, "FRONT", "sword", False, "skeleton in a dented helm"),
    _monster(108, "Dune Mummy", False, "CENTER", "claw", False, "bandages, one glowing eye"),
    _monster(109, "Reef Raider", False, "REAR", "gun", False, "shark pirate"),
    _monster(110, "Frost Sprite", False, "REAR", "staff", True, "icicle crown, snowflake wings"),
    _monster(111, "Cinder Imp", False, "REAR", "spear", True, "red imp with a fork"),
    _monster(112, "Tin Sentinel", False, "CENTER", "gun", False, "wind-up soldier"),
    _monster(113, "Gloom Wraith", False, "REAR", "book", True, "empty hood, violet eyes"),
    _monster(114, "Bramble Ogre", True, "FRONT", "heavy", False, "tusks, tree-trunk club"),
    _monster(115, "Elder Treant", True, "FRONT", "claw", True, "bark body, leafy crown"),
    _monster(116, "Crystal Golem", True, "FRONT", "fist", False, "boulders with teal crystals"),
    _monster(117, "Tomb Jackal", True, "FRONT", "spear", False, "jackal-headed guardian in gold"),
    _monster(118, "Rime Yeti", True, "FRONT", "claw", False, "white fur, blue horns"),
    _monster(119, "Magma Minotaur", True, "FRONT", "heavy", False, "black bull with glowing cracks"),
    _monster(120, "Hollow King", True, "FRONT", "sword", True, "empty black armour, crown of snuffed candles"),
]

BOSSES = [
    Boss("boss_001", "Ashwing", "ember dragon"),
    Boss("boss_002", "Mother Moth", "giant moth that eats lantern light"),
    Boss("boss_003", "The Drowned Bell", "kraken wearing a sunken bell"),
]

# The Gloom has put out the great lantern of each keep; the heroes light them again, one by one.
PLACES = {
    "Dungeon_01": "Firefly Woods",
    "Dungeon_02": "Harvest Hollow",
    "Dungeon_03": "Willow Marsh",
    "Dungeon_04": "Crystal Deeps",
    "Dungeon_05": "Sunken Sands",
    "Dungeon_06": "Wreckers' Coast",
    "Dungeon_07": "Aurora Pass",
    "Dungeon_08": "Ember Forge",
    "Dungeon_09": "The Unlit Keep",
    "Special_01": "The Gilded Vault",
    "Arena_01": "Lantern Colosseum",
    "Arena_02": "Banner Field",
    "Ordeal_01": "The Endless Stair",
}
