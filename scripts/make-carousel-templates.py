#!/usr/bin/env python3
"""Writes the twenty carousel templates and the arrow pictures of the pack into templates/ruanjian/2.2/.

The templates are generated because every slide carries its own copy of the indicator row (see below), so
hand-editing twenty files of repeated markup invites mistakes. Run it after changing the markup and commit
the files it writes; the program only reads the committed files.

How the markup works in a custom-content module (no <style>, <script>, id or inline position):
- Behaviour comes from the marketplace's Carousel widget: the J_TWidget element names its nav, content and
  arrow classes in data-widget-config. Every class of a carousel starts with the stem "kelvane_lunbo", which the
  tool replaces by a random class name before anything else, so two carousels on one page, or a carousel
  nested in a slide of another, never find each other's triggers, panels or arrows.
- Absolute placement borrows the marketplace classes footer-more-trigger (Taobao) and sn-simple-logo (Tmall),
  which carry position:absolute; every element that uses them overrides padding, border, width, height, left
  and top inline.
- The active indicator cannot be coloured by the widget without a style sheet, so each slide carries the whole
  indicator row painted for itself (its own dot in the active colour), and the widget's real triggers lie on
  top of that row, transparent, at the same place. The row sits at the slide's bottom by inline layout alone:
  the slide and the row are inline blocks on one line, the row pulled back over the slide by a negative
  left margin of the carousel width and aligned to the line's bottom.
- Arrows are hidden with display:none; when shown the tool writes the word "black", which no browser knows as a
  display value, so the element keeps its default display.
"""

import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.join(HERE, "..", "templates", "ruanjian", "2.2")

DIGITS = ["一", "二", "三", "四", "五"]
BORROWED = "footer-more-trigger sn-simple-logo"
RESET = "margin:0;padding:0;border:0;"

# Indicator geometry, shared by the painted rows and the real triggers so that they cover each other exactly.
DOT = 12
DOT_GAP = 5
DOT_BOTTOM = 12
THUMB_WIDTH = 130  # the tools compute the thumbnail height for this width
THUMB_GAP = 3
THUMB_BOTTOM = 10
# The triggers and arrows stack over the carousel's fixed layer (z-index 99).
TRIGGERS_Z = 100
ARROWS_Z = 101


def thumb_width(count):
    # Five thumbnails take a share of the row (at most their usual width), so they fit a 600 px carousel.
    return "width:18%;max-width:130px;" if count == 5 else f"width:{THUMB_WIDTH}px;"
# Arrows keep inside the 990 px page column of a full-width carousel, so every screen shows them.
ARROW_RAIL = 990


def widget_config():
    return ("{'navCls':'kelvane_lunbo_nav','contentCls':'kelvane_lunbo_con',"
            "'activeTriggerCls':'kelvane_lunbo_on','prevBtnCls':'kelvane_lunbo_prev',"
            "'nextBtnCls':'kelvane_lunbo_next','effect':'scrollx','easing':'easeOutStrong',"
            "'interval':时间,'duration':速度,'autoplay':true,'circular':true,"
            "'triggerType':'mouse','pauseOnHover':true}")


def dot_style(colour):
    return (f"display:inline-block;width:{DOT}px;height:{DOT}px;margin:0 {DOT_GAP}px;padding:0;"
            f"border:0;border-radius:0%;vertical-align:bottom;background:{colour};")


def painted_row(count, active, thumbnails):
    """The indicator row painted into slide `active` (1-based)."""
    lines = []
    if thumbnails:
        lines.append(f'<span style="display:inline-block;width:宽度px;margin:0 0 {THUMB_BOTTOM}px -宽度px;'
                     'padding:0;vertical-align:bottom;text-align:center;font-size:0;line-height:0;">')
        for k in range(1, count + 1):
            colour = "激活颜色" if k == active else "正常颜色"
            # Each thumbnail repeats its slide's picture, so it says nothing of its own to a screen reader.
            lines.append(f'<img src="图片{k}" alt="" style="display:inline-block;{thumb_width(count)}'
                         f'height:缩略图高度px;margin:0 {THUMB_GAP}px;padding:0;border:0;vertical-align:bottom;'
                         f'outline:2px solid {colour};outline-offset:-2px;">')
    else:
        lines.append(f'<span style="display:inline-block;width:宽度px;margin:0 0 {DOT_BOTTOM}px -宽度px;'
                     'padding:0;vertical-align:bottom;text-align:center;font-size:0;line-height:0;">')
        for k in range(1, count + 1):
            colour = "激活颜色" if k == active else "正常颜色"
            lines.append(f'<i style="{dot_style(colour)}"></i>')
    lines.append("</span>")
    return lines


def picture_slide(index):
    # The alt text holds none of the tool's placeholder words, so filling the template never rewrites it.
    return [f'<a href="链接{index}" target="_blank" style="display:inline-block;width:宽度px;'
            f'height:高度px;{RESET}vertical-align:top;outline:none;">'
            f'<img src="图片{index}" alt="轮播海报{index}" style="display:block;width:宽度px;height:高度px;{RESET}"></a>']


def code_slide(index):
    return [f'<div style="display:inline-block;width:宽度px;height:高度px;{RESET}overflow:hidden;'
            'vertical-align:top;text-align:left;font-size:12px;line-height:1.5;">',
            f"第{DIGITS[index - 1]}屏内容",
            "</div>"]


def real_triggers(count, thumbnails):
    if thumbnails:
        lines = [f'<ul class="kelvane_lunbo_nav {BORROWED}" style="left:0;top:auto;bottom:{THUMB_BOTTOM}px;'
                 'width:宽度px;height:auto;' + RESET + 'list-style:none;text-align:center;font-size:0;'
                 f'line-height:0;z-index:{TRIGGERS_Z};">']
        item = (f'<li style="display:inline-block;{thumb_width(count)}height:缩略图高度px;margin:0 {THUMB_GAP}px;'
                'padding:0;border:0;list-style:none;vertical-align:bottom;background:transparent;cursor:pointer;"></li>')
    else:
        lines = [f'<ul class="kelvane_lunbo_nav {BORROWED}" style="left:0;top:auto;bottom:{DOT_BOTTOM}px;'
                 'width:宽度px;height:auto;' + RESET + 'list-style:none;text-align:center;font-size:0;'
                 f'line-height:0;z-index:{TRIGGERS_Z};">']
        item = (f'<li style="display:inline-block;width:{DOT}px;height:{DOT}px;margin:0 {DOT_GAP}px;padding:0;'
                'border:0;border-radius:0%;list-style:none;vertical-align:bottom;background:transparent;'
                'cursor:pointer;"></li>')
    lines += [item] * count
    lines.append("</ul>")
    return lines


def arrows():
    return [f'<div class="{BORROWED}" style="left:0;top:50%;width:宽度px;height:0;{RESET}overflow:visible;'
            f'z-index:{ARROWS_Z};">',
            f'<div style="width:{ARROW_RAIL}px;max-width:100%;height:0;margin:0 auto;padding:0;overflow:visible;">',
            # Pulled up by half their own height, so arrows of any size sit on the centre line.
            '<span class="kelvane_lunbo_prev" style="display:是否显示;float:left;margin:0 0 0 10px;'
            'padding:0;transform:translateY(-50%);cursor:pointer;">'
            '<img src="上一页图片" alt="上一张" style="display:block;border:0;"></span>',
            '<span class="kelvane_lunbo_next" style="display:是否显示;float:right;margin:0 10px 0 0;'
            'padding:0;transform:translateY(-50%);cursor:pointer;">'
            '<img src="下一页图片" alt="下一张" style="display:block;border:0;"></span>',
            "</div>",
            "</div>"]


def carousel(count, thumbnails, slide, title, full_width):
    """The whole template. full_width: centred on the page by the edition offset; otherwise where it stands."""
    lines = [f'<div class="kelvane_lunbo" data-title="{title}" style="width:{"auto" if full_width else "宽度px"};'
             f'height:高度px;{RESET}overflow:visible;">']
    if full_width:
        # The anchor stands at the centre line; the carousel hangs half its width (偏移值) to the left of it.
        lines.append(f'<div class="{BORROWED}" style="left:50%;top:auto;width:0;height:高度px;{RESET}'
                     'overflow:visible;">')
        left = "-偏移值px"
        top = "0"
    else:
        left = "auto"
        top = "auto"
    lines.append(f'<div class="J_TWidget {BORROWED}" data-widget-type="Carousel" '
                 f'data-widget-config="{widget_config()}" style="left:{left};top:{top};width:宽度px;height:高度px;'
                 f'{RESET}overflow:visible;">')
    lines.append(f'<div style="width:宽度px;height:高度px;{RESET}overflow:hidden;">')
    lines.append(f'<ul class="kelvane_lunbo_con" style="width:宽度px;height:高度px;{RESET}list-style:none;">')
    for index in range(1, count + 1):
        lines.append(f'<li style="width:宽度px;height:高度px;{RESET}list-style:none;overflow:hidden;'
                     'font-size:0;line-height:0;">')
        lines += slide(index)
        lines += painted_row(count, index, thumbnails)
        lines.append("</li>")
    lines.append("</ul>")
    lines.append("</div>")
    lines += real_triggers(count, thumbnails)
    lines += arrows()
    lines.append("固定层内容")
    lines.append("</div>")
    if full_width:
        lines.append("</div>")
    lines.append("</div>")
    return "\r\n".join(lines) + "\r\n"


def png(width, height, pixel):
    """A PNG of RGBA pixels; pixel(x, y) gives (r, g, b, a) for the pixel's centre."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x + 0.5, y + 0.5)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def arrow_picture(width, height, points):
    """A dark translucent rounded plate with a white chevron through the points, smoothed by 4x4 samples."""
    def distance_to_segment(px, py, a, b):
        (ax, ay), (bx, by) = a, b
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5

    def inside_plate(x, y, radius=4):
        cx = min(max(x, radius), width - radius)
        cy = min(max(y, radius), height - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius

    def pixel(x, y):
        plate = line = 0
        for i in range(4):
            for j in range(4):
                sx, sy = x - 0.5 + (i + 0.5) / 4, y - 0.5 + (j + 0.5) / 4
                if inside_plate(sx, sy):
                    plate += 1
                    if min(distance_to_segment(sx, sy, points[0], points[1]),
                           distance_to_segment(sx, sy, points[1], points[2])) <= 2:
                        line += 1
        if plate == 0:
            return (0, 0, 0, 0)
        # White over the plate's 35 % black, in proportion to the samples the chevron covers.
        white = line / plate
        alpha = plate / 16 * (0.35 + 0.65 * white)
        value = round(255 * white / (0.35 + 0.65 * white)) if alpha else 0
        return (value, value, value, round(255 * alpha))

    return png(width, height, pixel)


# The arrow pictures the carousels start with when the pack is served online (the same shapes as the
# built-in ones): short addresses that the marketplace keeps, where a long data: address may be stripped.
ARROWS = {
    "arrow-left.png": (40, 60, [(25, 18), (13, 30), (25, 42)]),
    "arrow-right.png": (40, 60, [(15, 18), (27, 30), (15, 42)]),
    "arrow-left-small.png": (24, 60, [(16, 20), (8, 30), (16, 40)]),
    "arrow-right-small.png": (24, 60, [(8, 20), (16, 30), (8, 40)]),
}


def write_arrows():
    os.makedirs(os.path.join(PACK, "img"), exist_ok=True)
    for name, (width, height, points) in ARROWS.items():
        with open(os.path.join(PACK, "img", name), "wb") as out:
            out.write(arrow_picture(width, height, points))


def write(name, text):
    # The pack is stored as a template server serves it: GBK text with CR LF line ends.
    with open(os.path.join(PACK, name), "w", encoding="gbk", newline="") as out:
        out.write(text)


def main():
    os.makedirs(PACK, exist_ok=True)
    write_arrows()
    for count in range(2, 6):
        write(f"lunbo{count}_fangxing.txt", carousel(count, False, picture_slide, "通用轮播", True))
        write(f"lunbo{count}_suoluetu.txt", carousel(count, True, picture_slide, "通用轮播", True))
        write(f"diy_lunbo{count}_fangxing.txt", carousel(count, False, code_slide, "自定义轮播", True))
        write(f"diy_lunbo{count}_suoluetu.txt", carousel(count, True, code_slide, "自定义轮播", True))
        write(f"190_lunbo{count}_fangxing.txt", carousel(count, False, picture_slide, "侧边栏轮播", False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
