"""Runs the terminal's --page form as a script outside the project would.

usage: page_check.py WINE_SCRIPT TERMINAL [TEST...]
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TERMINAL = sys.argv[1:3]
LOG = "function log(text) { external.Call('S_SYS_WRITELOG', text); }\n"
CLOSE = "external.Call('S_Window_Close');"
IN_A_SECOND = "external.Call('C_Etc_SetTimer', '1\\r\\n1', 'tick', '到');"


class Check(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def page(self, script, encoding="utf-8"):
        path = self.folder / "页 1.html"
        path.write_text(f"<html><script>{LOG}{script}</script></html>", encoding=encoding)
        return path

    def expect(self, page, code, output, complaint=""):
        run = subprocess.run([*TERMINAL, "--page", page], cwd=self.folder, capture_output=True, timeout=240)
        self.assertEqual((run.returncode, run.stdout.decode()), (code, output), run.stderr)
        self.assertIn(complaint, run.stderr.decode())


class PrintsTheLog(Check):
    def test_closing_while_loading(self):
        page = self.page("log('行情 %s'); log(1.5); log(); log(external.Call('G_SYS_Color', 22));" + CLOSE, "gbk")
        self.expect(page, 0, "行情 %s\n1.5\n\n54fc54\n")
        self.expect(page.name, 0, "行情 %s\n1.5\n\n54fc54\n")

    def test_host_timers_and_questions(self):
        ask = "log(external.Call('S_MessageBox', 'sure?\\r\\ntitle\\r\\n4'));"
        self.expect(self.page(f"function tick(text) {{ log(text); {CLOSE} }} {ask} {IN_A_SECOND}"), 0, "6\n到\n")


class ToursTheKeywords(Check):
    def test_sample_page(self):
        here = Path(__file__).resolve().parent
        self.maxDiff = None
        self.expect(here.parents[1] / "host/pages/tour.html", 0, (here / "tour_output.txt").read_text("utf-8"))


class ReportsFailures(Check):
    def test_missing_file(self):
        self.expect("missing.html", 1, "", "missing.html")

    def test_error_while_loading(self):
        self.expect(self.page(f"log('before');\nthrow new Error('boom'); </script><script>{CLOSE}"), 1, "before\n",
                    "页 1.html(3): boom")

    def test_error_in_a_call_back(self):
        self.expect(self.page("function tick() { missing(); }" + IN_A_SECOND), 1, "", "script error")


class GivesUpOnAnEndlessPage(Check):
    def test_endless_loop(self):
        self.expect(self.page("log('start'); for (;;) {}"), 1, "start\n", "30 seconds")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
