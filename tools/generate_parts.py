#!/usr/bin/python3
"""Writes resources/parts, the server's built-in part library: a library file and a preview for each row of PARTS.

    tools/generate_parts.py

Lengths are millimetres, with y upwards; footprints are seen from the component side.
"""

import math
import re
import shutil
import struct
import xml.etree.ElementTree as xml
import zlib
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "resources/parts"

TOP_COPPER, BOTTOM_COPPER, TOP_PRINT, SYMBOLS = 1, 16, 21, 94
PRINT_WIDTH = 0.2
PITCH = 2.54


def element(tag, *children, text=None, **attributes):
    texts = {key: value if isinstance(value, str) else f"{round(value, 3) + 0:g}" for key, value in attributes.items()}
    node = xml.Element(tag, texts)
    node.extend(children)
    node.text = text
    return node


def line(*points, layer=TOP_PRINT, **more):
    return [element("wire", x1=a[0], y1=a[1], x2=b[0], y2=b[1], width=PRINT_WIDTH, layer=layer, **more)
            for a, b in zip(points, points[1:])]


def box(left, bottom, right, top, layer=TOP_PRINT):
    return line((left, bottom), (right, bottom), (right, top), (left, top), (left, bottom), layer=layer)


def plus(x, y, arm, layer=TOP_PRINT):
    return line((x - arm, y), (x + arm, y), layer=layer) + line((x, y - arm), (x, y + arm), layer=layer)


# Symbols. The sheet's raster is 1 mm and a symbol is centred on its frame, so the pins and the frame's centre lie on
# whole millimetres. The name and the value are written 1.5 mm above and below that centre.

def stroke(*points):
    return line(*points, layer=SYMBOLS)


def pin(name, x, y, towards, labelled=False):
    return [element("pin", name=name, x=x, y=y, length="short", rot=f"R{towards}", visible="pin" if labelled else "off")]


def two_pins(left, right, reach):
    """With leads up to `reach` from the middle."""
    leads = stroke((-2.5, 0), (-reach, 0)) + stroke((reach, 0), (2.5, 0)) if reach < 2.5 else []
    return pin(left, -5, 0, 0) + pin(right, 5, 0, 180) + leads


def arrow(tail, tip, head):
    angle = math.atan2(tail[1] - tip[1], tail[0] - tip[0])
    barbs = [(tip[0] + head * math.cos(angle + turn), tip[1] + head * math.sin(angle + turn)) for turn in (-0.45, 0.45)]
    return stroke(tail, tip) + stroke(barbs[0], tip, barbs[1])


def transistor(is_npn):
    emitter = arrow((2, -0.8), (5, -2.5), 1.2) if is_npn else arrow((5, -2.5), (2, -0.8), 1.2)
    return (pin("B", -5, 0, 0) + pin("C", 5, 5, 270) + pin("E", 5, -5, 90) + stroke((-2.5, 0), (2, 0))
            + stroke((2, -2), (2, 2)) + stroke((2, 0.8), (5, 2.5)) + emitter)


def block(left, right, reach=10):
    """Rows of labelled pins on either side; None leaves a gap."""
    top = 2 * (len(right) - 1)
    pins = [node for side, x, towards in ((left, -reach, 0), (right, reach, 180))
            for row, name in enumerate(side) if name for node in pin(name, x, top - 4 * row, towards, labelled=True)]
    return pins + box(-reach + (2.5 if left else 0), -top - 2, reach - 2.5, top + 2, SYMBOLS)


def numbers(first, last):
    step = 1 if last >= first else -1
    return [str(number) for number in range(first, last + step, step)]


def numbered_block(count):
    return block(numbers(1, count // 2), numbers(count, count // 2 + 1), reach=9)


def coil(turns, reach, height):
    """Looped turns from -reach to reach, as high above the leads as below them, so that the symbol's centre stays on
    the leads. A symbol's arcs would come out straight, so the loops are drawn in short strokes."""
    pitch = reach / math.pi / turns
    steps = [math.pi / 2 + math.pi * step / 8 for step in range(16 * turns + 1)]
    return stroke(*[(pitch * (t - math.pi / 2) - height * (math.sin(t) - 1) - reach, -height * math.cos(t))
                    for t in steps])


RESISTOR = two_pins("1", "2", 2.5) + box(-2.5, -1, 2.5, 1, SYMBOLS)
CAPACITOR = two_pins("1", "2", 0.45) + stroke((-0.45, -1.25), (-0.45, 1.25)) + stroke((0.45, -1.25), (0.45, 1.25))
ELECTROLYTIC = (two_pins("+", "-", 0.65) + box(-0.65, -1.25, -0.2, 1.25, SYMBOLS) + stroke((0.65, -1.25), (0.65, 1.25))
                + plus(-1.6, 0.8, 0.4, SYMBOLS))
DIODE = two_pins("A", "K", 1) + stroke((-1, -1.25), (1, 0), (-1, 1.25), (-1, -1.25)) + stroke((1, -1.25), (1, 1.25))
INDUCTOR = two_pins("1", "2", 2.5) + coil(4, 2.5, 0.7)
LED = DIODE + arrow((1.5, 0.4), (2.3, 1.2), 0.45) + arrow((2.4, 0.4), (3.2, 1.2), 0.45)
BUTTON = (two_pins("1", "2", 1.8) + box(-1.8, -0.25, -1.3, 0.25, SYMBOLS) + box(1.3, -0.25, 1.8, 0.25, SYMBOLS)
          + stroke((-1.9, 1), (1.9, 1)) + stroke((0, 1), (0, 2.25)) + stroke((-0.7, 2.25), (0.7, 2.25)))
TIMER = block([None, "DIS", "THR", "TRIG", "GND"], ["VCC", "RST", "OUT", "CV", None], reach=12)
REGULATOR = block(["IN", None, "GND"], ["OUT", None, None])


# Packages, as a name and a drawing. Pads are numbered from 1. A through-hole pad has copper on one layer only, which
# is therefore the solder side.

def holes(places, drill, diameter, first_is_square=False):
    return [element("pad", name=number, x=x, y=y, drill=drill, diameter=diameter, layer=BOTTOM_COPPER,
                    shape="square" if first_is_square and number == 1 else "round")
            for number, (x, y) in enumerate(places, 1)]


def lands(places, dx, dy, first=1):
    return [element("smd", name=number, x=x, y=y, dx=dx, dy=dy, layer=TOP_COPPER)
            for number, (x, y) in enumerate(places, first)]


def ring(radius, x=0, y=0):
    return [element("circle", x=x, y=y, radius=radius, width=PRINT_WIDTH, layer=TOP_PRINT)]


def flattened_ring(start, end, radius):
    """A circle about the origin, counter-clockwise from `start` to `end` and straight back."""
    sweep = 360 - 2 * math.degrees(math.asin(math.dist(start, end) / 2 / radius))
    return line(start, end, curve=sweep) + line(end, start)


def row(count, pitch):
    return [((index - (count - 1) / 2) * pitch, 0) for index in range(count)]


def dual_row(count, pitch, span):
    """Counter-clockwise from the top left."""
    down = [-x for x, _ in row(count // 2, pitch)]
    return [(-span / 2, y) for y in down] + [(span / 2, y) for y in reversed(down)]


def axial(name, pitch, length, diameter, drill, has_band=False):
    """The band marks pad 1, the cathode."""
    x, y, lead = length / 2, diameter / 2, pitch / 2 - drill - 0.5
    band = line((0.7 - x, -y), (0.7 - x, y)) if has_band else []
    return name, (holes(row(2, pitch), drill, drill + 1, has_band) + box(-x, -y, x, y) + band
                  + line((-lead, 0), (-x, 0)) + line((x, 0), (lead, 0)))


def chip(name, pitch, dx, dy, body_width=0, has_band=False):
    """The outline is open at pad 2 when pad 1 is a cathode."""
    x, y = (pitch + dx) / 2 + 0.45, max(dy, body_width) / 2 + 0.45
    outline = line((x - 0.45, y), (-x, y), (-x, -y), (x - 0.45, -y)) if has_band else box(-x, -y, x, y)
    return name, lands(row(2, pitch), dx, dy) + outline


def notched(x, y, notch):
    return (line((-notch, y), (-x, y), (-x, -y), (x, -y), (x, y), (notch, y))
            + line((-notch, y), (notch, y), curve=180))


def dip(count):
    return f"DIP-{count}", (holes(dual_row(count, PITCH, 7.62), 0.8, 1.6, True)
                            + notched(2.55, count / 4 * PITCH, 0.9))


def soic(count):
    return f"SOIC-{count}", lands(dual_row(count, 1.27, 5.4), 1.55, 0.6) + notched(1.5, count / 4 * 1.27, 0.5)


def header(count):
    x = count * PITCH / 2 + 0.1
    return f"1x{count}, 2.54 mm", holes(row(count, PITCH), 1, 1.7, True) + box(-x, -1.37, x, 1.37)


def radial_electrolytic(diameter, pitch):
    return f"Radial {diameter:g} mm", (holes(row(2, pitch), 0.8, 1.6, True) + ring(diameter / 2 + 0.1)
                                       + plus(-diameter / 2 - 0.2, diameter / 2 - 0.4, 0.5))


def round_led(diameter, radius, flat):
    y = math.sqrt(radius**2 - flat**2)
    return f"Round {diameter} mm", holes(row(2, PITCH), 0.9, 1.7, True) + flattened_ring((-flat, -y), (-flat, y), radius)


AXIAL_0207 = axial("Axial 0207", 10.16, 6.3, 2.5, 0.8)
AXIAL_0410 = axial("Axial 0410", 12.7, 9.5, 4, 0.9)
CHIP_0603 = chip("0603", 1.65, 0.85, 0.95)
CHIP_0805 = chip("0805", 1.9, 1, 1.4)
CHIP_1206 = chip("1206", 2.95, 1.15, 1.8)
DISC = "Disc 5 mm", holes(row(2, 5.08), 0.8, 1.6) + box(-3.8, -1.3, 3.8, 1.3)
SMD_CAN = "SMD 6.3 mm", (lands(row(2, 5.4), 3.5, 1.6) + plus(-4.4, 2, 0.5)
                         + line((-3.4, 1.25), (-3.4, 2.4), (-2.4, 3.4), (3.4, 3.4), (3.4, 1.25))
                         + line((-3.4, -1.25), (-3.4, -2.4), (-2.4, -3.4), (3.4, -3.4), (3.4, -1.25)))
# The legs are spread to 2.54 mm, and the body's flat side is downwards.
TO_92 = "TO-92", holes(row(3, PITCH), 0.8, 1.5, True) + line((-2.1, 1.3), (2.1, 1.3), curve=-116) + line(
    (-2.1, -1.3), (-1.8, -1.7), (1.8, -1.7), (2.1, -1.3))
# Upright, with the tab upwards.
TO_220 = "TO-220", holes(row(3, PITCH), 1.1, 1.9, True) + box(-5.1, -1.5, 5.1, 3.2) + line((-5.1, 1.85), (5.1, 1.85))
SOT_23 = "SOT-23", (lands([(-0.95, -1.05), (0.95, -1.05), (0, 1.05)], 0.8, 1.1)
                    + line((-0.85, 0.7), (-1.55, 0.7), (-1.55, -0.05)) + line((0.85, 0.7), (1.55, 0.7), (1.55, -0.05)))
SOT_223 = "SOT-223", (lands([(x, -3.15) for x, _ in row(3, 2.3)], 1.2, 2) + lands([(0, 3.15)], 3.6, 2, first=4)
                      + box(-3.3, -1.7, 3.3, 1.7))
TERMINAL = "1x2, 5.08 mm", holes(row(2, 5.08), 1.3, 2.6, True) + box(-5.1, -3.8, 5.1, 3.8) + line((-5.1, -2.6), (5.1, -2.6))
# Pads 1 and 2 are one contact, 3 and 4 the other.
BUTTON_BODY = ring(1.75) + [node for s in (-1, 1) for node in line((-2, 3 * s), (2, 3 * s)) + line((3 * s, -1), (3 * s, 1))]
BUTTON_THT = "6x6 mm", holes([(x, y) for y in (2.25, -2.25) for x in (-3.25, 3.25)], 1.1, 1.9) + BUTTON_BODY
BUTTON_SMD = "6x6 mm SMD", lands([(x, y) for y in (2.25, -2.25) for x in (-4, 4)], 1.6, 1.3) + BUTTON_BODY

TIMER_PINS = "GND TRIG OUT RST CV THR DIS VCC"

# The unit of the value that the parts of a category take.
UNITS = {"Resistors": "\u2126", "Capacitors": "F", "Inductors": "H"}

# Category, name, name on the sheet, symbol, the pin of each pad in turn, description, packages. The sheet appends a
# number that counts the parts whose names start alike, so no name on the sheet may be the start of another.
PARTS = [
    ("Resistors", "Resistor", "R", RESISTOR, "1 2", "Through-hole, 0.25 W, 10.16 mm pitch", [AXIAL_0207]),
    ("Resistors", "Resistor", "R", RESISTOR, "1 2", "SMD chip", [CHIP_0603, CHIP_0805, CHIP_1206]),
    ("Capacitors", "Capacitor", "C", CAPACITOR, "1 2", "Ceramic, through-hole, 5.08 mm pitch", [DISC]),
    ("Capacitors", "Capacitor", "C", CAPACITOR, "1 2", "Ceramic, SMD chip", [CHIP_0603, CHIP_0805, CHIP_1206]),
    ("Capacitors", "Electrolytic capacitor", "C", ELECTROLYTIC, "+ -", "Polarised, 2.5 mm pitch",
     [radial_electrolytic(6.3, 2.5)]),
    ("Capacitors", "Electrolytic capacitor", "C", ELECTROLYTIC, "+ -", "Polarised, 3.5 mm pitch",
     [radial_electrolytic(8, 3.5)]),
    ("Capacitors", "Electrolytic capacitor", "C", ELECTROLYTIC, "+ -", "Polarised, SMD can", [SMD_CAN]),
    ("Inductors", "Inductor", "L", INDUCTOR, "1 2", "Through-hole, 12.7 mm pitch", [AXIAL_0410]),
    ("Inductors", "Inductor", "L", INDUCTOR, "1 2", "SMD chip", [CHIP_0805, CHIP_1206]),
    ("Diodes", "Diode 1N4148", "D", DIODE, "K A", "Small-signal diode",
     [axial("DO-35", 7.62, 4, 2, 0.8, True), chip("SOD-123", 3.3, 0.9, 1.2, 1.6, True)]),
    ("Diodes", "Diode 1N4007", "D", DIODE, "K A", "Rectifier, 1 A",
     [axial("DO-41", 10.16, 5.2, 2.7, 1.1, True), chip("SMA", 4, 2.5, 1.8, 2.6, True)]),
    ("Diodes", "LED", "LED", LED, "K A", "Light-emitting diode; the flat side is the cathode",
     [round_led(3, 2.6, 2.5), round_led(5, 3, 2.6)]),
    ("Diodes", "LED", "LED", LED, "K A", "Light-emitting diode; the closed end is the cathode",
     [chip("0805", 1.9, 1, 1.4, has_band=True)]),
    ("Transistors", "Transistor BC547", "Q", transistor(True), "C B E", "NPN, 45 V, 100 mA", [TO_92]),
    ("Transistors", "Transistor BC557", "Q", transistor(False), "C B E", "PNP, 45 V, 100 mA", [TO_92]),
    ("Transistors", "Transistor BC847", "Q", transistor(True), "B E C", "NPN, 45 V, 100 mA", [SOT_23]),
    ("Transistors", "Transistor BC857", "Q", transistor(False), "B E C", "PNP, 45 V, 100 mA", [SOT_23]),
    ("ICs", "Timer NE555", "NE555 #", TIMER, TIMER_PINS, "Timer and oscillator", [dip(8), soic(8)]),
    ("ICs", "Regulator 7805", "7805 #", REGULATOR, "IN GND OUT", "Linear, 5 V, 1 A", [TO_220]),
    ("ICs", "Regulator 78L05", "78L05 #", REGULATOR, "OUT GND IN", "Linear, 5 V, 100 mA", [TO_92]),
    ("ICs", "Regulator 1117", "1117 #", REGULATOR, "GND OUT IN OUT", "Low drop-out, fixed voltage, 800 mA", [SOT_223]),
    *[("ICs", f"IC with {count} pins", "U", numbered_block(count), " ".join(numbers(1, count)), "Pins by number",
       [dip(count), soic(count)]) for count in (8, 14)],
    *[("Connectors", "Pin header", "J", block([], numbers(1, count), reach=8), " ".join(numbers(1, count)),
       f"{count} pins in a row", [header(count)]) for count in (2, 3, 4, 6)],
    ("Connectors", "Screw terminal", "J", block([], numbers(1, 2), reach=8), "1 2", "For two wires", [TERMINAL]),
    ("Switches", "Push button", "SW", BUTTON, "1 1 2 2", "Tactile, normally open", [BUTTON_THT, BUTTON_SMD]),
]


def library_file(name, sheet_name, unit, symbol, pins, description, package, drawing):
    pads = {}
    for number, pin_name in enumerate(pins.split(), 1):
        pads.setdefault(pin_name, []).append(str(number))
    connects = [element("connect", gate="G", pin=pin_name, pad=" ".join(own)) for pin_name, own in pads.items()]
    attributes = [element("attribute", name=key, value=value)
                  for key, value in (("MP", sheet_name), ("Description", f"{name}: {description}"), ("Package", package),
                                     ("Unit", unit)) if value]
    device = element("device", element("connects", *connects),
                     element("technologies", element("technology", *attributes, name="")), name="", package=package)
    deviceset = element("deviceset", element("description", text=description),
                        element("gates", element("gate", name="G", symbol=name, x=0, y=0)), element("devices", device),
                        name=name)
    root = element("eagle", element("drawing", element(
        "library", element("packages", element("package", *drawing, name=package)),
        element("symbols", element("symbol", *symbol, name=name)), element("devicesets", deviceset))))
    xml.indent(root, " ")
    return xml.tostring(root, "utf-8", xml_declaration=True) + b"\n"


# Previews: the symbol beside the footprint.

PREVIEW_SIDE = 128
GROUND, SYMBOL_INK, PRINT_INK, COPPER = (34, 42, 50), (155, 168, 181), (232, 237, 242), (242, 192, 105)


def arc_points(start, end, degrees):
    """Points are complex numbers here."""
    turn = complex(math.cos(math.radians(degrees)), math.sin(math.radians(degrees)))
    centre = (end - start * turn) / (1 - turn)
    return [centre + (start - centre) * complex(math.cos(angle), math.sin(angle))
            for angle in (math.radians(degrees) * step / 24 for step in range(25))]


def marks_of(node, ink):
    """Each is a kind, two points, a radius and a colour."""
    value = lambda key: float(node.get(key, 0))
    at = complex(value("x"), value("y"))
    if node.tag == "smd":
        half = complex(value("dx"), value("dy")) / 2
        return [("box", at - half, at + half, 0, COPPER)]
    if node.tag == "pad":
        radius = value("diameter") / 2
        square = ("box", at - radius * (1 + 1j), at + radius * (1 + 1j), 0, COPPER)
        copper = square if node.get("shape") == "square" else ("line", at, at, radius, COPPER)
        return [copper, ("line", at, at, value("drill") / 2, GROUND)]
    if node.tag == "pin":
        points = [at, at + 2.5 * 1j ** (int(node.get("rot")[1:]) // 90)]
    elif node.tag == "circle":
        left, right = at - value("radius"), at + value("radius")
        points = arc_points(left, right, 180) + arc_points(right, left, 180)
    else:
        points = [complex(value("x1"), value("y1")), complex(value("x2"), value("y2"))]
        points = arc_points(*points, value("curve")) if value("curve") else points
    return [("line", a, b, 0, ink) for a, b in zip(points, points[1:])]


def distance(kind, a, b, point):
    if kind == "box":
        return max(a.real - point.real, point.real - b.real, a.imag - point.imag, point.imag - b.imag)
    along = min(max(((point - a) / (b - a)).real, 0), 1) if a != b else 0
    return abs(point - a - along * (b - a))


def draw(nodes, ink):
    """Rows of pixels from the top."""
    marks = [mark for node in nodes for mark in marks_of(node, ink)]
    corners = [end + side * radius * (1 + 1j) for _, a, b, radius, _ in marks for end in (a, b) for side in (-1, 1)]
    low, high = (complex(pick(c.real for c in corners), pick(c.imag for c in corners)) for pick in (min, max))
    scale = (PREVIEW_SIDE - 24) / max((high - low).real, (high - low).imag, 7)
    pixels = [[GROUND] * PREVIEW_SIDE for _ in range(PREVIEW_SIDE)]
    for kind, a, b, radius, colour in marks:
        a, b = ((end - (low + high) / 2) * scale + PREVIEW_SIDE / 2 * (1 + 1j) for end in (a, b))
        radius = max(radius * scale, 1.1) if kind == "line" else 0
        span = lambda *ends: range(int(min(ends) - radius - 1), int(max(ends) + radius + 2))
        for y in span(a.imag, b.imag):
            for x in span(a.real, b.real):
                cover = round(4 * min(max(radius + 0.5 - distance(kind, a, b, complex(x + 0.5, y + 0.5)), 0), 1)) / 4
                pixels[y][x] = [round(old + (new - old) * cover) for old, new in zip(pixels[y][x], colour)]
    return reversed(pixels)


def preview_file(symbol, drawing):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + bytes(channel for pixel in left + right for channel in pixel)
                    for left, right in zip(draw(symbol, SYMBOL_INK), draw(drawing, PRINT_INK)))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2 * PREVIEW_SIDE, PREVIEW_SIDE, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    shutil.rmtree(OUTPUT, ignore_errors=True)
    for category, name, sheet_name, symbol, pins, description, packages in PARTS:
        (OUTPUT / category).mkdir(parents=True, exist_ok=True)
        for package, drawing in packages:
            stem = OUTPUT / category / re.sub("[^a-z0-9]+", "-", f"{name} {package}".lower())
            stem.with_suffix(".lbr").write_bytes(
                library_file(name, sheet_name, UNITS.get(category), symbol, pins, description, package, drawing))
            stem.with_suffix(".png").write_bytes(preview_file(symbol, drawing))


if __name__ == "__main__":
    main()
