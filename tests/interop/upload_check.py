"""upload_check.py WINE TOOL: receives a pasted picture with Python's own HTTP server and multipart parser."""
import email
import email.policy
import gzip
import http.server
import struct
import subprocess
import sys
import threading

received = []


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers["Content-Length"]))
        head = f"Content-Type: {self.headers['Content-Type']}\r\n\r\n".encode()
        received.append((self.path, email.message_from_bytes(head + body, policy=email.policy.HTTP)))
        answer = gzip.compress(b"key:0,text=<img src=pasted.jpg>")
        self.send_response(200)
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)


def jpeg_size(picture):
    assert picture[:2] == b"\xff\xd8" and picture[-2:] == b"\xff\xd9", "not a whole JPEG file"
    at = 2
    while picture[at + 1] not in (0xC0, 0xC2):
        at += 2 + struct.unpack_from(">H", picture, at + 2)[0]
    height, width = struct.unpack_from(">HH", picture, at + 5)
    return width, height


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
url = f"http://127.0.0.1:{server.server_port}/upload?from=paste"
clipboard = subprocess.run([*sys.argv[1:], url], check=True, stdout=subprocess.PIPE, timeout=240).stdout

((path, form),) = received
assert path == "/upload?from=paste", path
assert not form.defects, form.defects
parts = {part.get_param("name", header="content-disposition"): part for part in form.iter_parts()}
picture = parts.pop("upload")
fields = [(name, part.get_payload(decode=True).decode()) for name, part in parts.items()]
expected = [("qsid", "42"), ("uid", "张三"), ("type", "3"), ("width", "64"), ("height", "48"), ("Submit", "submit")]
assert fields == expected, fields
assert picture.get_content_type() == "image/pjpeg" and picture.get_filename().endswith(".jpg")
assert jpeg_size(picture.get_payload(decode=True)) == (64, 48)
assert b"<!--StartFragment--><img src=pasted.jpg><!--EndFragment-->" in clipboard, clipboard
