"""Lists that the layouts give a class, against what the code and the tables read from them."""

import re
import xml.etree.ElementTree as ET
from collections import Counter
from functools import cache

from content_check.built import broken

RANGE = re.compile(r"\{(\d+)\.\.(\d+)\}")
# The pictures of the bonus chips: the adventure group, then the five temple types.
BUFF_CHIPS = 6
# Of the shimmer over a portrait, by rank: 0, 1 to 2, 3 to 5, 6 to 9, and 10 on.
SHIMMER_STEPS = 5


def entries(value):
    """How many entries a list attribute holds: "a, b" has two, "UI/rank_{1..9}" nine."""
    count = 0
    for item in (item for item in value.split(",") if item.strip()):
        ends = RANGE.search(item)
        count += int(ends[2]) - int(ends[1]) + 1 if ends else 1
    return count


class Layouts:
    """Every layout file, with its pieces, as the loader looks them up."""

    def __init__(self, folder):
        self.files = {path: ET.fromstring(f"<file>{path.read_text()}</file>") for path in sorted(folder.rglob("*.xml"))}
        self.by_name = {path.stem: path for path in self.files}

    def root(self, path):
        """The file's layout: the element after its pieces and styles."""
        return [element for element in self.files[path] if element.tag not in ("piece", "style", "color")][-1]

    @cache
    def piece(self, path, name):
        for place in (path, self.by_name.get("styles"), self.by_name.get("pieces"), self.by_name.get(name)):
            found = place and self.files[place].find(f"piece[@name='{name}']")
            if found is not None:
                return place, found
        return None

    def binds(self, path, element):
        """The fields that the element and those below it bind to a class above, by name and number, leaving out what
        a nested tab bar takes for itself."""
        counted = Counter(name.strip() for name in element.get("bind", "").split(",") if name.strip())
        for child in element:
            if child.tag == "UITab" or any(grandchild.tag == "UITab" for grandchild in child):
                continue
            below = self.binds(path, child)
            if child.tag[0].islower() and (found := self.piece(path, child.tag)):
                below.update(self.binds(*found))
            counted.update({name: number * int(child.get("repeat", "1")) for name, number in below.items()})
        return counted

    def tab_bars(self):
        """(file, bar, binds) for every element that carries a UITab."""
        for path, top in self.files.items():
            for bar in top.iter():
                if any(child.tag == "UITab" for child in bar):
                    yield path, bar, self.binds(path, bar)

    def lists(self, attribute):
        """(file, element) for every element that gives the list."""
        for path, top in self.files.items():
            yield from ((path, element) for element in top.iter() if attribute in element.attrib)


def layouts_of(built):
    return Layouts(built.layouts)


def check_tabs(built):
    layouts = layouts_of(built)
    for path, bar, binds in layouts.tab_bars():
        pictures, labels, panels = binds["tabBackgrounds"], binds["tabLabels"], binds["tabContents"]
        name = next((child.get("name") for child in bar if child.tag == "UITab"), None) or bar.tag
        yield from broken(f"{path.relative_to(built.layouts)}: {name}", {
            f"as many tab labels as tab pictures, not {labels} and {pictures}": labels == pictures,
            f"a panel for each of {pictures} tabs, or none, not {panels}": panels in (0, pictures),
        })


def check_lists(built):
    layouts = layouts_of(built)
    regions = [row["RegionId"] for row in built.table("trade", "TradeRegionInfoList")]
    # Each region's cell takes the picture of its number, counted from 1.
    region_pictures = max((int(region[-1]) for region in regions if region[-1].isdigit()), default=0)
    wanted = {
        ("ListItemBuff", "iconList"): (BUFF_CHIPS, "pictures, for the adventure group and the five temple types"),
        ("ListItemTradeRegion", "backgroundList"): (region_pictures, "pictures, one for each trade region's number"),
    }
    for (layout, attribute), (count, why) in wanted.items():
        path = layouts.by_name[layout]
        given = entries(layouts.root(path).get(attribute, ""))
        yield from broken(f"{path.relative_to(built.layouts)}: {attribute}", {f"{count} {why}, not {given}": given >= count})
    for path, element in layouts.lists("holographicPowerList"):
        given = entries(element.get("holographicPowerList"))
        yield from broken(f"{path.relative_to(built.layouts)}: {element.tag} holographicPowerList", {
            f"{SHIMMER_STEPS} steps of shimmer, not {given}": given >= SHIMMER_STEPS})
