"""A skeleton with its atlas. The same table places the parts in the skin and on the bones."""

import json
import random
from collections import namedtuple

from figures.pen import at, box, contoured, document, within

GAP = 4
FACES = ("default", "laugh", "painful", "dizzy", "blink")

Bone = namedtuple("Bone", "name parent x y rotation", defaults=(0, 0, 0))
# `area` (left, top, right, bottom) and `pivot` are in the part's drawing coordinates.
Part = namedtuple("Part", "area pivot", defaults=((0, 0),))
Slot = namedtuple("Slot", "name bone part")


def _size(part):
    left, top, right, bottom = part.area
    return right - left, bottom - top


def _stack(sizes, width):
    """Drops each (name, width, height) in turn where it comes to rest highest. Gives the height and the places."""
    rects, taken = {}, []
    for name, w, h in sizes:
        starts = [x for x in (GAP, *(right for _, right, _ in taken)) if x + w + GAP <= width]
        y, x = min(
            (max((low for left, right, low in taken if left < x + w + GAP and x < right), default=GAP), x)
            for x in starts
        )
        taken.append((x, x + w + GAP, y + h + GAP))
        rects[name] = (x, y, w, h)
    return max(low for _, _, low in taken), rects


def _pack(parts, width):
    """The tightest of many orders, each roughly from large to small."""
    chance = random.Random(1)
    sizes = [(name, *_size(part)) for name, part in parts.items()]
    orders = (sorted(sizes, key=lambda size: -size[1] * size[2] * chance.uniform(0.2, 1)) for _ in range(600))
    return min((_stack(order, width) for order in orders), key=lambda packed: packed[0])


class Rig:
    """The part "face" stands for one part per expression. A look maps part names to drawings."""

    def __init__(self, width, bones, parts, slots):
        self.bones = {bone.name: bone for bone in (Bone(*row) for row in bones)}
        self.slots = [Slot(*row) for row in slots]
        self.parts = {name: part for name, part in parts.items() if name != "face"}
        if "face" in parts:
            self.parts.update(dict.fromkeys(FACES, parts["face"]))
        self.width = width
        self.height, self.rects = _pack(self.parts, width)

    def skeleton(self, animations):
        bones = [{key: value for key, value in bone._asdict().items() if value} for bone in self.bones.values()]
        slots = [{"name": slot.name, "bone": slot.bone, "attachment": "default"} for slot in self.slots]
        attachments = {
            slot.name: {face: self._attachment(face) for face in FACES}
            if slot.part == "face"
            else {"default": self._attachment(slot.part)}
            for slot in self.slots
        }
        return json.dumps(
            {"bones": bones, "slots": slots, "attachments": attachments, "animations": animations},
            separators=(",", ":"),
        )

    def skin(self, look):
        cells = []
        for name, (x, y, w, h) in self.rects.items():
            left, top = self.parts[name].area[:2]
            cells.append(within(box(x, y, w, h, 0), at(x - left, y - top, self._drawing(look, name))))
        return document(self.width, self.height, "".join(cells))

    def portrait(self, look, x, y, span, mirrored=()):
        """The rest pose, unarmed, in a square of side `span` centred on the figure's point x, y."""
        layers = []
        for slot in self.slots:
            name = "default" if slot.part == "face" else slot.part
            if name not in ("weapon", "offhand"):
                u, v = self.parts[name].pivot
                layers.append(self._on_bone(slot.bone, at(-u, -v, self._drawing(look, name)), mirrored))
        return document(192, 192, at(96, 96, at(-x, y, *layers), size=192 / span))

    def _attachment(self, name):
        (left, top, _, _), (x, y) = self.parts[name]
        return {"rect": self.rects[name], "pivot": [x - left, y - top], "x": 0, "y": 0, "rotation": 0}

    def _on_bone(self, name, drawing, mirrored):
        while name:
            bone = self.bones[name]
            drawing, name = at(bone.x, -bone.y, drawing, turn=-bone.rotation, flip=name in mirrored), bone.parent
        return drawing

    @staticmethod
    def _drawing(look, name):
        drawing = look.get(name, "")
        return contoured(drawing) if drawing and name not in FACES else drawing
