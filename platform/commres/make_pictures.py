"""Writes the search bar's background bitmap and its icon into the folder given, so that no binary is kept here."""
import struct
import sys
from pathlib import Path

PALETTE = {
    ".": (0x0C, 0x0C, 0x0C),  # Around the field; in the icon, transparent.
    "+": (0x80, 0x80, 0x80),
    "o": (0xFF, 0xFF, 0xFF),
    "#": (0x40, 0x58, 0x80),
}

MAGNIFIER = """
................
....#####.......
...##ooo##......
..##ooooo##.....
..#ooooooo#.....
..#ooooooo#.....
..#ooooooo#.....
..##ooooo##.....
...##ooo###.....
....########....
.........####...
..........####..
...........####.
............###.
................
................
""".split()


def search_field(width=200, height=25, margin=6):
    inner = width - 2 * margin - 2
    outside = "." * width
    edge = ("+" * inner).center(width, ".")
    middle = ("+" + "o" * inner + "+").center(width, ".")
    return [outside] * 2 + [edge] + [middle] * (height - 5) + [edge, outside]


def scan_lines(rows, encode):
    """Bottom row first, each padded to four bytes."""
    lines = (encode(row) for row in reversed(rows))
    return b"".join(line + bytes(-len(line) % 4) for line in lines)


def color_lines(rows, palette):
    return scan_lines(rows, lambda row: b"".join(bytes(reversed(palette[cell])) for cell in row))


def info_header(width, height):
    return struct.pack("<IiiHH24x", 40, width, height, 1, 24)


def bitmap(rows):
    pixels = color_lines(rows, PALETTE)
    header = info_header(len(rows[0]), len(rows))
    offset = 14 + len(header)
    return struct.pack("<2sI4xI", b"BM", offset + len(pixels), offset) + header + pixels


def icon(rows):
    width, height = len(rows[0]), len(rows)
    # Transparent pixels must be black, because the picture is combined with the screen by XOR.
    pixels = color_lines(rows, {**PALETTE, ".": (0, 0, 0)})
    mask = scan_lines(rows, lambda row: int("".join("01"[cell == "."] for cell in row), 2).to_bytes(width // 8, "big"))
    image = info_header(width, 2 * height) + pixels + mask
    return struct.pack("<HHHBBxxHHII", 0, 1, 1, width, height, 1, 24, len(image), 22) + image


folder = Path(sys.argv[1])
(folder / "search_bar.bmp").write_bytes(bitmap(search_field()))
(folder / "search.ico").write_bytes(icon(MAGNIFIER))
