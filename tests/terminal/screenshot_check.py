"""Has the terminal save its window, and reads the picture back.

usage: screenshot_check.py WINE_SCRIPT TERMINAL
"""
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

TERMINAL = sys.argv[1:3]


def paeth(left, up, corner):
    return min((left, up, corner), key=lambda value: abs(left + up - corner - value))


PREDICTORS = [lambda *_: 0, lambda left, *_: left, lambda _, up, __: up, lambda left, up, _: (left + up) // 2, paeth]


def read_png(data):
    """The rows of an 8-bit RGB or RGBA picture, each a list of (red, green, blue)."""
    width, height, _, color_type = struct.unpack(">IIBB", data[16:26])
    step = 4 if color_type == 6 else 3
    packed, at = b"", 8
    while at < len(data):
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        packed += data[at + 8:at + 8 + size] if kind == b"IDAT" else b""
        at += size + 12
    stream, stride = zlib.decompress(packed), 1 + width * step
    rows, above = [], bytearray(step + width * step)
    for start in range(0, height * stride, stride):
        predict, line = PREDICTORS[stream[start]], bytearray(step) + stream[start + 1:start + stride]
        for x in range(step, len(line)):
            line[x] = (line[x] + predict(line[x - step], above[x], above[x - step])) % 256
        rows.append([tuple(line[x:x + 3]) for x in range(step, len(line), step)])
        above = line
    return rows


class Screenshot(unittest.TestCase):
    def save(self, name):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        run = subprocess.run([*TERMINAL, "--screenshot", name], cwd=folder.name, capture_output=True, timeout=240)
        return run, Path(folder.name, name)

    def test_the_board_has_its_colours_and_the_placeholder_its_text(self):
        run, path = self.save("行情.png")
        self.assertEqual(run.returncode, 0, run.stderr)
        rows = read_png(path.read_bytes())
        self.assertEqual((len(rows[0]), len(rows)), (1000, 560))
        rising, falling = (0xFC, 0x54, 0x54), (0x54, 0xFC, 0x54)
        self.assertLessEqual({rising, falling}, {pixel for row in rows[60:500] for pixel in row[:18]})
        self.assertGreater(len({pixel for row in rows[400:550] for pixel in row[750:990]}), 1)

    def test_a_file_that_cannot_be_written_is_a_failure(self):
        run, _ = self.save("missing/picture.png")
        self.assertEqual(run.returncode, 1)
        self.assertIn(b"cannot write", run.stderr)


unittest.main(argv=sys.argv[:1])
