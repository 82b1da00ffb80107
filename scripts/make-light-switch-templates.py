#!/usr/bin/env python3
"""Writes the three light-switch templates of the pack: templates/ruanjian/2.2/tb_kaiguandeng950.txt and
templates/ruanjian/1.9/tm_kaiguandeng990.txt, tm_kaiguandeng790.txt.

Run it after changing the markup and commit the files it writes; the program only reads the committed files.

How the effect works in a custom-content module (no <style>, <script>, id or inline position):
- Six linked pictures in two rows of three. Each picture's link carries a class of its own, "弹出CLASS1" to
  "弹出CLASS6", which the tool replaces by random names so that two blocks on one page never answer each
  other's pointer (fixed names made two Tmall blocks on one page dim each other).
- One Popup widget per picture, opened by the pointer over that picture's link. The popup is as large as the
  block and is aligned on the block's top-left corner (the picture's own corner moved back by its place in the
  block). It holds the same grid of cells: the pointed picture's cell is empty, so that picture stays lit; the
  other five are painted with the veil colour at the chosen opacity.
- The popup lets the pointer through (pointer-events:none): the pointer moving on to another picture leaves
  the first link, which closes the first veil, and enters the next, which opens the next.
- "_blank" stands only in the links' targets: the tool turns it into "_self" when links open in the same window.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.join(HERE, "..", "templates", "ruanjian")

# file, folder, picture width, height, gap between pictures
LAYOUTS = [
    ("tb_kaiguandeng950.txt", "2.2", 310, 245, 10),
    ("tm_kaiguandeng990.txt", "1.9", 326, 250, 6),
    ("tm_kaiguandeng790.txt", "1.9", 260, 200, 5),
]


def cell_style(column, row, width, height, gap):
    style = f"float:left;width:{width}px;height:{height}px;"
    if column > 0:
        style += f"margin-left:{gap}px;"
    return style


def template(width, height, gap):
    total_width = 3 * width + 2 * gap
    total_height = 2 * height + gap
    classes = [f"弹出CLASS{n}" for n in range(1, 7)]
    lines = [
        f'<div class="kelvane_guandeng" data-title="开关灯" style="width:{total_width}px;height:{total_height}px;'
        'overflow:hidden;">'
    ]
    for row in range(2):
        row_style = f"height:{height}px;" + (f"margin-top:{gap}px;" if row else "")
        lines.append(f'  <div style="{row_style}">')
        for column in range(3):
            n = row * 3 + column + 1
            lines.append(
                f'    <a class="{classes[n - 1]}" href="链接地址{n}" target="_blank" '
                f'style="display:block;{cell_style(column, row, width, height, gap)}outline:none;">'
                f'<img src="图片地址{n}" alt="宝贝{n}" style="display:block;width:{width}px;height:{height}px;border:0;"/></a>'
            )
        lines.append("  </div>")
    for n in range(1, 7):
        column, row = (n - 1) % 3, (n - 1) // 3
        x, y = column * (width + gap), row * (height + gap)
        config = (
            f"{{'trigger':'.{classes[n - 1]}','triggerType':'mouse','mouseDelay':0,"
            f"'align':{{'node':'.{classes[n - 1]}','points':['tl','tl'],'offset':[{-x},{-y}]}}}}"
        )
        lines.append(
            f'  <div class="J_TWidget" data-widget-type="Popup" data-widget-config="{config}" '
            f'style="display:none;width:{total_width}px;height:{total_height}px;pointer-events:none;">'
        )
        for veil_row in range(2):
            row_style = f"height:{height}px;" + (f"margin-top:{gap}px;" if veil_row else "")
            cells = []
            for veil_column in range(3):
                m = veil_row * 3 + veil_column + 1
                style = cell_style(veil_column, veil_row, width, height, gap)
                if m != n:
                    style += "background:开灯颜色;opacity:透明度;"
                cells.append(f'<div style="{style}"></div>')
            lines.append(f'    <div style="{row_style}">' + "".join(cells) + "</div>")
        lines.append("  </div>")
    lines.append("</div>")
    return "\r\n".join(lines) + "\r\n"


def main():
    for name, folder, width, height, gap in LAYOUTS:
        os.makedirs(os.path.join(PACK, folder), exist_ok=True)
        # The pack is stored as a template server serves it: GBK text with CR LF line ends.
        with open(os.path.join(PACK, folder, name), "w", encoding="gbk", newline="") as out:
            out.write(template(width, height, gap))


if __name__ == "__main__":
    main()
