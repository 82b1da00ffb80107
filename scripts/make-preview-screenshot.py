#!/usr/bin/env python3
"""Takes the README's picture of the preview: a full-width carousel previewed at 1920, caught while it turns.

The carousel's pictures come from a web server this script starts on 127.0.0.1, as a seller's come from the
marketplace's servers. kelvane-cli generates the carousel, opens "预览效果" at 1920 on an offscreen screen
2000 px wide and pictures the window several times while the carousel plays; the first picture in which two
slides share the carousel (one sliding out, the next sliding in) becomes docs/screenshots/carousel-preview-1920.png.

Usage: scripts/make-preview-screenshot.py [BUILD_FOLDER]   (default: build)
"""

import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TARGET = os.path.join(ROOT, "docs", "screenshots", "carousel-preview-1920.png")

# Each slide: its colour (what the picture is found by) and its words.
SLIDES = [
    ((0xE6, 0x7E, 0x22), "秋冬新品 全场包邮", "slide 1"),
    ((0x27, 0xAE, 0x60), "会员专享 满300减50", "slide 2"),
    ((0x3A, 0x7B, 0xD5), "限时抢购 每日10点", "slide 3"),
]
LOOKS = 6  # pictures taken, 700 ms apart


def slide_svg(colour, words, label):
    r, g, b = colour
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='1920' height='500' viewBox='0 0 1920 500'>"
            f"<rect width='1920' height='500' fill='#{r:02x}{g:02x}{b:02x}'/>"
            f"<rect x='610' y='130' width='700' height='240' rx='24' fill='#ffffff' fill-opacity='0.2'/>"
            f"<text x='960' y='270' font-size='72' fill='#ffffff' text-anchor='middle' "
            f"font-family='sans-serif'>{words}</text>"
            f"<text x='960' y='340' font-size='32' fill='#ffffff' text-anchor='middle' "
            f"font-family='sans-serif'>{label}</text></svg>")


def png_rows(path):
    """The rows of an 8-bit RGB or RGBA PNG as lists of (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    at, idat = 8, b""
    width = height = channels = 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: not an 8-bit RGB(A) picture")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return rows


def slides_in(path):
    """How much of the picture's width each slide's colour covers, on the row through the carousel's middle."""
    rows = png_rows(path)
    best = []
    for y in range(len(rows) // 2, len(rows) - 40, 20):
        shares = []
        for colour, _, _ in SLIDES:
            hits = sum(1 for pixel in rows[y] if all(abs(a - b) <= 6 for a, b in zip(pixel, colour)))
            shares.append(hits / len(rows[y]))
        if sum(shares) > sum(best or [0]):
            best = shares
    return best


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    cli = os.path.join(build, "src", "cli", "kelvane-cli")
    if not os.access(cli, os.X_OK):
        sys.exit(f"no kelvane-cli in {build}: build first")
    scratch = tempfile.mkdtemp(prefix="kelvane-screenshot-")
    try:
        for n, (colour, words, label) in enumerate(SLIDES, 1):
            with open(os.path.join(scratch, f"{n}.svg"), "w", encoding="utf-8") as f:
                f.write(slide_svg(colour, words, label))

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=scratch, **kwargs)

            def log_message(self, *args):
                pass

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        base = f"http://127.0.0.1:{server.server_address[1]}"

        screens = os.path.join(scratch, "screen.json")
        with open(screens, "w") as f:
            json.dump({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 2000, "height": 1200,
                                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}, f)
        settings = os.path.join(scratch, "kelvane.conf")
        with open(settings, "w") as f:
            f.write("[General]\n")
        steps = ["--set", "三屏单选框=1", "--set", "轮播宽度编辑框=1920", "--set", "轮播高度编辑框=500"]
        for n in range(1, len(SLIDES) + 1):
            steps += ["--set", f"图片地址编辑框{n}={base}/{n}.svg", "--set", f"海报链接编辑框{n}=https://shop.example/{n}"]
        steps += ["--set", "轮播时间编辑框=2", "--set", "轮播速度编辑框=3", "--click", "点击生成轮播按钮1", "--wait",
                  "--click", "预览效果动作", "--set", "预览宽度选择框=1920", "--pause", "4000"]
        looks = [os.path.join(scratch, f"look{k}.png") for k in range(LOOKS)]
        for k, look in enumerate(looks):
            steps += (["--pause", "700"] if k else []) + ["--grab-window", f"LivePreviewWindow={look}"]
        env = dict(os.environ, QT_QPA_PLATFORM=f"offscreen:configfile={screens}", LC_ALL="C.UTF-8")
        if os.geteuid() == 0:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        subprocess.run([cli, "--settings", settings, "--data-dir", os.path.join(scratch, "data"),
                        "GeneralCarouselTool"] + steps, env=env, check=True, stdout=subprocess.DEVNULL)
        server.shutdown()

        for look in looks:
            shares = slides_in(look)
            if sum(1 for share in shares if share > 0.15) >= 2:
                shutil.copyfile(look, TARGET)
                print(f"{TARGET}: slides cover {', '.join(f'{s:.0%}' for s in shares)} of the width")
                return
        sys.exit("no picture caught the carousel turning; run again")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
