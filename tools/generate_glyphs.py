#!/usr/bin/python3
"""Writes resources/glyphs/gerber_letters.json, the glyphs of board texts, from a TrueType font.

    tools/generate_glyphs.py [FONT]

Needs the packages python3-fonttools and fonts-roboto-unhinted. Every connected shape becomes one closed contour whose
holes are joined to it by horizontal cut-ins, so no letter needs clear polarity and none erases the copper under it.
"""

import json
import math
import sys
from pathlib import Path

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont

# The strokes of the medium weight are wide enough to be printed and etched at a text size of 1 mm.
DEFAULT_FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf"
OUTPUT = Path(__file__).resolve().parent.parent / "resources/glyphs/gerber_letters.json"

# In glyph units. With TextLayout::BOARD_METRICS they make a capital as high as the text size, and the text's position
# the left end of its baseline.
CAPITAL_HEIGHT = 1333
ORIGIN = (340, 40)
CURVE_TOLERANCE = 5


class ContourPen(BasePen):
    """Collects a glyph's contours as lists of points in glyph units, with curves broken into straight edges."""

    def __init__(self, glyphs, scale):
        super().__init__(glyphs)
        self.scale = scale
        self.contours = []

    def _moveTo(self, point):
        self.contours.append([])
        self._lineTo(point)

    def _lineTo(self, point):
        self.contours[-1].append(tuple(round(value * self.scale) + origin for value, origin in zip(point, ORIGIN)))

    def _qCurveToOne(self, control, end):
        start = self._getCurrentPoint()
        bulge = math.hypot(*(a - 2 * b + c for a, b, c in zip(start, control, end))) / 4 * self.scale
        steps = max(1, math.ceil(math.sqrt(bulge / CURVE_TOLERANCE)))
        for step in range(1, steps + 1):
            t = step / steps
            self._lineTo([(1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(start, control, end)])


def edges(contour):
    return zip(contour, contour[1:] + contour[:1])


def without_repeats(contour):
    return [start for start, end in edges(contour) if start != end]


def is_hole(contour):
    """TrueType draws holes counter-clockwise."""
    return sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in edges(contour)) > 0


def crossings_to_the_right(point, contour):
    """The x and the edge index of each place where the ray from the point to the right crosses the contour."""
    x, y = point
    crossings = [(x1 + (x2 - x1) * (y - y1) / (y2 - y1), index)
                 for index, ((x1, y1), (x2, y2)) in enumerate(edges(contour)) if (y1 > y) != (y2 > y)]
    return [crossing for crossing in crossings if crossing[0] > x]


def cut_in(outline, hole):
    """The outline with a detour that runs in to the right side of the hole, round the hole and back out."""
    middles = [(((x1 + x2) // 2, (y1 + y2) // 2), index) for index, ((x1, y1), (x2, y2)) in enumerate(edges(hole))]
    # At the height of a corner the cut-in could run along an edge of the outline.
    corner_heights = {y for _, y in outline}
    entry, side = max(middle for middle in middles if middle[0][1] not in corner_heights)
    x, edge = min(crossings_to_the_right(entry, outline))
    door = (round(x), entry[1])
    detour = [door, entry] + hole[side + 1:] + hole[:side + 1] + [entry, door]
    return without_repeats(outline[:edge + 1] + detour + outline[edge + 1:])


def shapes_of(contours):
    shapes = [contour for contour in contours if not is_hole(contour)]
    # From the right, so that no cut-in crosses a hole that is still to come.
    for hole in sorted(filter(is_hole, contours), key=max, reverse=True):
        [index] = [index for index, shape in enumerate(shapes) if len(crossings_to_the_right(max(hole), shape)) % 2]
        shapes[index] = cut_in(shapes[index], hole)
    return shapes


def actions_of(shape):
    yield {"element_type": "gerbercommand", "regionmode": "on"}
    for index, (x, y) in enumerate(shape + shape[:1]):
        yield {"element_type": "gerber_line", "coord": {"gx": x, "gy": y}, "shutter": "open" if index else "closed"}
    yield {"element_type": "gerbercommand", "regionmode": "off"}


def entry_of(font, code):
    glyphs = font.getGlyphSet()
    glyph = glyphs[font.getBestCmap()[code]]
    pen = ContourPen(glyphs, CAPITAL_HEIGHT / font["OS/2"].sCapHeight)
    glyph.draw(pen)
    shapes = shapes_of([without_repeats(contour) for contour in pen.contours])
    actions = [action for shape in shapes for action in actions_of(shape)]
    return {"ASCII": code, "letter": chr(code), "width": round(glyph.width * pen.scale),
            "gerber": {"gerberaction": actions}}


def main():
    font = TTFont(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_FONT)
    entries = [json.dumps(entry_of(font, code), separators=(",", ":")) for code in range(32, 127)]
    OUTPUT.write_text("[\n" + ",\n".join(entries) + "\n]\n")


if __name__ == "__main__":
    main()
