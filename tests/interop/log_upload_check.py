"""Reads the zip files that the library hands to the host with Python's own zip reader.

usage: log_upload_check.py WINE_SCRIPT LOG_UPLOAD_TOOL
"""
import re
import subprocess
import sys
import tempfile
import unittest
from datetime import datetime, timedelta
from pathlib import Path, PureWindowsPath
from zipfile import ZipFile


def mail_log_name(time):
    return f"MAILLOG_{time + timedelta(hours=24 - 19):%Y%m%d}"


class Check(unittest.TestCase):
    def test_uploads(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        mail_folder = folder / "users/demo/mail"
        mail_folder.mkdir(parents=True)
        started = datetime.now()
        for days in (-1, 0, 1):
            name = mail_log_name(started + timedelta(days))
            (mail_folder / name).write_text(f"mails of {name}")

        subprocess.run(sys.argv[1:3], cwd=folder, check=True)

        uploads = {}
        for line in (folder / "uploads").read_text("utf-8").splitlines():
            tag, path = line.split("\t")
            parts = PureWindowsPath(path).parts
            with ZipFile(folder.joinpath(*parts[parts.index("users"):])) as archive:
                uploads[tag] = {name: re.sub(r"\[\d+\]", "[time]", archive.read(name).decode("gbk"))
                                for name in archive.namelist()}

        mail_log = list(uploads)[-1]
        self.assertIn(mail_log, {mail_log_name(started), mail_log_name(datetime.now())})
        self.assertFalse((mail_folder / mail_log).exists())
        self.assertEqual(uploads, {
            "OPLOG": {"UserOpLog.log": "".join(f"[time]买入{line}\n" for line in range(1000))},
            "CONTACT": {"CONTACT.LOG": "张三\r\n01234567890123456789012345678\r\n"},
            mail_log: {mail_log: f"mails of {mail_log}"},
        })


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
