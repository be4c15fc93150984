"""Checks util.dll's workbooks and zip archives against independent programs.

usage: formats_check.py WINE_SCRIPT FORMATS_TOOL [TEST...]
"""
import io
import random
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from struct import pack

import xlrd
import xlwt

TOOL = sys.argv[1:3]
REFUSED = 2


def chinese_rows(count, longest):
    """Texts of every length, so that the records of the string table end at all kinds of places."""
    dice = random.Random(count)
    hanzi = [chr(code) for code in range(0x4E00, 0x5200)] + ["😀"] * 100

    def text(alphabet, most):
        return "".join(dice.choices(alphabet, k=dice.randint(1, most)))

    return [[row - 5, text("abcé", 40), text(hanzi, 3), text(hanzi, longest), "相同"] for row in range(count)]


def as_text(rows):
    return [[str(cell) for cell in row] for row in rows]


class Check(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.book = self.folder / "book.xls"

    def tool(self, *arguments):
        return subprocess.run([*TOOL, *arguments], cwd=self.folder, check=False).returncode

    def read(self, sheet):
        self.assertEqual(self.tool("read", self.book.name, sheet, "table"), 0)
        return [line.split("\t") for line in (self.folder / "table").read_text("utf-8").split("\n")]

    def assert_rows(self, actual, expected):
        self.assertEqual(len(actual), len(expected))
        for actual_row, expected_row in zip(actual, expected):
            self.assertEqual(actual_row, expected_row)


class OthersReadOurWorkbooks(Check):
    def check(self, sheets):
        arguments = []
        for number, (name, rows) in enumerate(sheets.items()):
            (self.folder / str(number)).write_text("\n".join(map("\t".join, as_text(rows))), "utf-8")
            arguments += [name, str(number)]
        self.assertEqual(self.tool("write", self.book.name, *arguments), 0)

        warnings = io.StringIO()
        book = xlrd.open_workbook(self.book, logfile=warnings, formatting_info=True)
        self.assertEqual(warnings.getvalue(), "")
        self.assertEqual(book.sheet_names(), list(sheets))
        for sheet, rows in zip(book.sheets(), sheets.values()):
            self.assert_rows([sheet.row_values(row) for row in range(sheet.nrows)], rows)

    def test_one_small_sheet(self):
        self.check({"分组": [["索引", "名称", "描述"], [1, "007", ""]]})

    def test_thousands_of_rows_on_two_sheets(self):
        headers = [list("一二三四五")]
        self.check({"分组": headers + chinese_rows(30, 15000), "联系人": headers + chinese_rows(8000, 200)})


class WeReadOthersWorkbooks(Check):
    def test_thousands_of_rows_on_two_sheets(self):
        sheets = {"Latin": chinese_rows(30, 15000) + [[0, "é" * 20000, "a", "b", "c"]], "联系人": chinese_rows(8000, 1000)}
        book = xlwt.Workbook()
        for name, rows in sheets.items():
            sheet = book.add_sheet(name)
            for row, cells in enumerate(rows):
                for column, cell in enumerate(cells):
                    sheet.write(row, column, cell)
        book.save(self.book)
        # From this size on, the container's header cannot list all the sectors of its table.
        self.assertGreater(self.book.stat().st_size, 109 * 128 * 512)
        for name, rows in sheets.items():
            self.assert_rows(self.read(name), as_text(rows))

    def test_every_number_form_and_formatted_text(self):
        numbers = [0, 7, -3, 536870911, -536870912, 12.34, -0.07, 0.5, 2**40, 13800138000, 3.14159, 1e300]
        book = xlwt.Workbook()
        sheet = book.add_sheet("s")
        for column, number in enumerate(numbers):
            sheet.write(0, column, number)
            sheet.write(2 + 2 * column, 0, number)
        sheet.write_rich_text(50, 0, [("粗", xlwt.Font()), ("细", xlwt.easyfont("bold on"))] * 1500)
        sheet.write(51, 0, "之后")
        sheet.write(52, 0, True)
        book.save(self.book)

        rows = self.read("s")
        texts = [str(number) for number in numbers]
        self.assertEqual(rows[0], texts)
        self.assertEqual([row[0] for row in rows[1:]], texts + ["粗细" * 1500, "之后", "TRUE"])

    def save_records(self, global_records, sheet_records):
        def part(kind, records):
            records = [(0x809, pack("<HH12x", 0x600, kind)), *records, (0x0A, b"")]
            return b"".join(pack("<HH", record, len(body)) + body for record, body in records)

        def first_part(length):
            return part(5, [(0x85, pack("<IHBB1s", length, 0, 1, 0, b"s")), *global_records])

        xlwt.CompoundDoc.XlsDoc().save(str(self.book), first_part(len(first_part(0))) + part(0x10, sheet_records))

    def test_records_that_only_excel_writes(self):
        def cell(record, column, value):
            return record, pack("<HHH", 0, column, 15) + value

        # A string that changes its width from record to record, with phonetics that go on in a third.
        strings = [(0xFC, pack("<IIHBI", 2, 2, 4, 4, 6) + b"ab"), (0x3C, b"\1" + "中文".encode("utf-16le") + b"pho"),
                   (0x3C, b"net" + pack("<HB", 1, 0) + b"z")]
        cells = [cell(0xFD, 0, pack("<I", 0)), cell(0xFD, 1, pack("<I", 1)), cell(0x204, 2, pack("<HB", 2, 0) + b"\xe9!"),
                 cell(0x06, 3, pack("<d8x", 2.5)), cell(0x06, 4, pack("<6xH8x", 0xFFFF)), (0x207, pack("<HB", 1, 0) + b"f"),
                 cell(0x205, 5, b"\x2a\1"), cell(0x27E, 6, pack("<I", 0x3FF00001)), cell(0x27E, 7, pack("<I", 0xC0040000))]
        chart = [(0x809, pack("<HH12x", 0x600, 0x20)), cell(0x203, 0, pack("<d", 9)), (0x0A, b"")]
        self.save_records(strings, cells[:2] + chart + cells[2:])
        self.assertEqual(self.read("s"), [["ab中文", "z", "é!", "2.5", "f", "", "0.01", "-2.5"]])

        for global_records, sheet_records in [([(0x2F, bytes(54))], []), ([], cells), (strings[:2], [])]:
            self.save_records(global_records, sheet_records)
            self.assertEqual(self.tool("read", self.book.name, "s", "table"), REFUSED)


class UnzipReadsOurArchives(Check):
    def test_entries(self):
        entries = {"text.log": "操作\r\n".encode("gbk") * 50000, "empty": b"", "noise": random.Random(1).randbytes(70000)}
        arguments = []
        for name, content in entries.items():
            (self.folder / f"{name}.in").write_bytes(content)
            arguments += [name, f"{name}.in"]
        self.assertEqual(self.tool("zip", "a.zip", *arguments), 0)
        subprocess.run(["unzip", "-q", "a.zip", "-d", "out"], cwd=self.folder, check=True)
        self.assertEqual({file.name: file.read_bytes() for file in (self.folder / "out").iterdir()}, entries)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
