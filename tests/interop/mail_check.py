"""Checks stored mails against independent XML, Base64 and gzip code.

usage: mail_check.py WINE_SCRIPT MAIL_TOOL [TEST...]
"""
import base64
import gzip
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from struct import pack
from xml.etree import ElementTree

TOOL = sys.argv[1:3]
LONG_TEXT = "行情 <&> 😀\n" * 400


def awkward(name):
    return f"{name} <a href=\"x\">&amp;'中文𠮷😀]]>"


def element(tag, text=None, *children, **attributes):
    made = ElementTree.Element(tag, attributes)
    made.text = text
    made.extend(children)
    return made


def record(kind, description, data):
    return pack("<IB256sI", 265 + len(data), kind, description.encode("utf-16-le"), 265) + data


def through(command, document):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "in").write_bytes(ElementTree.tostring(document, encoding="utf-8"))
        subprocess.run([*TOOL, command, "in", "out"], cwd=folder, check=True)
        return ElementTree.parse(Path(folder, "out")).getroot()


def contents(parent):
    return [(child.tag, child.attrib, child.text) for child in parent]


class OthersReadOurMails(unittest.TestCase):
    def payload(self, holder):
        data = base64.b64decode(holder.text, validate=True)
        if holder.get("compress") == "0":
            return data
        data = gzip.decompress(data)
        self.assertEqual(len(data), int(holder.get("compresssrclen")))
        return data

    def test_every_field(self):
        stored = through("save", element(
            "mail", None,
            element("from", awkward("from"), name=awkward("fromname")),
            element("to", awkward("to"), name=awkward("toname")),
            element("extra", awkward("extra")),
            element("commodity", ",".join(["600000"] * 80)),
            element("title", awkward("title"), style=awkward("style")),
            element("type", awkward("type"), no="7", prodtype=awkward("prodtype"), subno=awkward("subno")),
            element("larkcode", awkward("lark")),
            element("producttype", awkward("product"), no="<1>", taskid='"2"'),
            element("content", LONG_TEXT)))

        self.assertEqual(contents(stored), [("from", {}, awkward("from")),
                                            ("to", {"name": awkward("toname")}, awkward("to")),
                                            ("extra", {}, awkward("extra")), ("content", {}, None)])
        name, title, text, info, attach = stored.find("content")
        self.assertEqual((name.text, title.get("style"), info.text),
                         (awkward("fromname"), awkward("style"), awkward("type")))
        self.assertEqual([part.get("compress") for part in (title, text, attach)], ["0", "1", "1"])
        self.assertEqual(self.payload(title).decode("utf-16-le"), awkward("title") + "\0")
        self.assertEqual(self.payload(text).decode("utf-16-le"), LONG_TEXT)
        self.assertEqual(info.attrib, {"seq": "1", "subno": awkward("subno"), "type": "7",
                                       "protype": awkward("prodtype"), "larkcode": awkward("lark"),
                                       "producttype": '<1>;"2";' + awkward("product")})
        self.assertEqual(self.payload(attach), record(1, "SH:600000," * 12, b"\0\x01600000\0\0\0" * 80))


class WeReadOthersMails(unittest.TestCase):
    def test_every_field(self):
        # A semicolon would make a fourth part of the value, which then gives no product at all.
        product = awkward("product").replace(";", "")

        def encoded(tag, data, packed, **attributes):
            # In lines, as many encoders write it.
            text = base64.encodebytes(gzip.compress(data) if packed else data).decode()
            return element(tag, text, compress=str(int(packed)), compresssrclen=str(len(data) * packed), **attributes)

        mail = through("read", element(
            "mail", None,
            element("from", awkward("from")),
            element("to", awkward("to"), name=awkward("toname")),
            element("content", None,
                    element("fromname", awkward("fromname")),
                    encoded("title", awkward("title").encode("utf-16-le"), False, style=awkward("style")),
                    encoded("text", LONG_TEXT.encode("utf-16-le"), True),
                    element("info", awkward("type"), seq="77", type="4", subno=awkward("subno"),
                            protype=awkward("protype"), larkcode=awkward("lark"),
                            producttype="1;2;" + product),
                    encoded("attach", record(4, awkward("formula"), bytes(range(256)) * 9), True)))).find("mail")

        self.assertEqual(mail.get("sourceseq"), "77")
        self.assertEqual(contents(mail), [
            ("from", {"name": awkward("fromname")}, awkward("from")),
            ("to", {"name": awkward("toname")}, awkward("to")),
            ("title", {"style": awkward("style")}, awkward("title")),
            ("type", {"no": "4", "subno": awkward("subno"), "prodtype": awkward("protype")}, awkward("type")),
            ("larkcode", {}, awkward("lark")),
            ("producttype", {"no": "1", "taskid": "2"}, product),
            ("content", {}, LONG_TEXT),
            ("attach", {"id": "0", "type": "4"}, None)])
        self.assertEqual(mail.findtext("attach/desc"), awkward("formula"))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
