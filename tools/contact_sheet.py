#!/usr/bin/env python3
"""Lays built content out on one picture, for looking it over.

  contact_sheet.py sheet.png figures                        everyone, waiting
  contact_sheet.py sheet.png figures character_00 boss --poses wait@0 attack@0.4 attack@0.5 die@1
  contact_sheet.py sheet.png pictures maps --cell 480       every picture of a built folder

A pose is ANIMATION@SECONDS; "attack", "skill" and "special" stand for those of the figure's own weapon.
"""

import argparse
import base64
import json
import math
import struct
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "content"))

import roster
from figures.motion import sample

LABEL_HEIGHT = 20
# The side of the square of skin pixels that a cell shows.
SPANS = {"small": 500, "large": 760}
PROP_SPAN = 940


def embedded(path):
    data = path.read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    address = "data:image/png;base64," + base64.b64encode(data).decode()
    return width, height, f'<image width="{width}" height="{height}" href="{address}"/>'


def cast():
    """(id, skeleton, weapon) of every figure."""
    return [*((hero.id, "small", hero.weapon) for hero in roster.HEROES),
            *((foe.id, "large" if foe.large else "small", foe.weapon) for foe in roster.MONSTERS),
            *((boss.id, boss.id, None) for boss in roster.BOSSES), ("crystal", "crystal", None)]


def bone_transforms(skeleton, animation, time):
    transforms = {None: ""}
    for bone in skeleton["bones"]:
        now = {name: sample(track, time) for name, track in animation["bones"].get(bone["name"], {}).items()}
        x, y, turn = (bone.get(name, 0) + now.get(name, 0) for name in ("x", "y", "rotation"))
        transforms[bone["name"]] = (f'{transforms[bone.get("parent")]} translate({x} {-y}) rotate({-turn}) '
                                    f'scale({now.get("scaleX", 1)} {now.get("scaleY", 1)})')
    return transforms


def posed(skeleton, skin, animation, time):
    transforms = bone_transforms(skeleton, animation, time)
    for slot in skeleton["slots"]:
        switches = [name for start, name in animation.get("slots", {}).get(slot["name"], []) if start <= time]
        part = skeleton["attachments"][slot["name"]].get([slot["attachment"], *switches][-1])
        if part:
            (x, y, width, height), (u, v) = part["rect"], part["pivot"]
            yield (f'<g transform="{transforms[slot["bone"]]} translate({part["x"]} {-part["y"]}) '
                   f'rotate({-part["rotation"]})"><svg x="{-u}" y="{-v}" width="{width}" height="{height}" '
                   f'viewBox="{x} {y} {width} {height}"><use href="#{skin}"/></svg></g>')


def figure_cells(options):
    for figure, skeleton_name, weapon in cast():
        skin = options.content / "skins" / f"{figure}.png"
        if not skin.exists() or not any(word in figure for word in options.names or [""]):
            continue
        skeleton = json.loads((options.content / "figures" / f"{skeleton_name}.json").read_text())
        definition = f'<defs><g id="{figure}">{embedded(skin)[2]}</g></defs>'
        for name, _, time in (pose.partition("@") for pose in options.poses):
            animation = skeleton["animations"].get(f"{name}_{weapon}") or skeleton["animations"].get(name)
            if animation:
                span = SPANS.get(skeleton_name, PROP_SPAN)
                parts = "".join(posed(skeleton, figure, animation, float(time or 0)))
                yield (f"{figure} {name} {time}", span, span,
                       f'{definition}<g transform="translate({span * 0.47} {span * 0.95})">{parts}</g>')
                definition = ""


def picture_cells(options):
    for folder in options.names:
        for path in sorted((options.content / folder.lower()).rglob("*.png")):
            yield path.stem, *embedded(path)


def sheet(cells, side, columns):
    columns = columns or max(1, 1920 // side)
    row = round(max(side * height / max(width, height) for _, width, height, _ in cells)) + LABEL_HEIGHT
    drawn = [f'<g transform="translate({i % columns * side} {i // columns * row})">'
             f'<g transform="scale({side / max(width, height)})">{drawing}</g>'
             f'<text x="{side / 2}" y="{row - 6}">{label}</text></g>'
             for i, (label, width, height, drawing) in enumerate(cells)]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * side}" '
            f'height="{math.ceil(len(cells) / columns) * row}" font-family="Cabin" font-size="13" text-anchor="middle" '
            f'fill="#fff"><rect width="100%" height="100%" fill="#565b86"/>{"".join(drawn)}</svg>')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("output", type=Path, help="a .png or .svg file")
    parser.add_argument("kind", choices=("figures", "pictures"))
    parser.add_argument("names", nargs="*", help="parts of figure ids, or folders of pictures")
    parser.add_argument("--content", type=Path, default=ROOT / "build" / "content")
    parser.add_argument("--poses", nargs="+", default=["wait@0"])
    parser.add_argument("--cell", type=int, default=240, help="the width of a cell in pixels")
    parser.add_argument("--columns", type=int)
    options = parser.parse_args()

    cells = list((figure_cells if options.kind == "figures" else picture_cells)(options))
    if not cells:
        raise SystemExit(f"nothing to show in {options.content}")
    svg = sheet(cells, options.cell, options.columns)
    if options.output.suffix == ".svg":
        options.output.write_text(svg)
    else:
        subprocess.run(["rsvg-convert", "--unlimited", "-o", options.output], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
