#!/usr/bin/env python3
"""Prints the default values of the settings PendantEffectUrl1 ... PendantEffectUrl10.

The full-width pendant poster paints one of ten effects (snow, gold ingots, petals, leaves, fireworks, frost,
fireflies) over a poster. Browsers no longer play plugin movies, so each effect is an animated picture with a
transparent background: a 480 x 480 SVG tile whose shapes move by SVG's own declarative animation, which
browsers run in pictures used as CSS backgrounds. The tile repeats down each 480-px slot of the poster.

Each picture is written as a data: address that is valid inside an unquoted CSS url() within a double-quoted
HTML attribute: every character outside a small safe set is percent-encoded (quotes, parentheses, blanks,
"<", ">", "#", ";" and "%" included).

Run it after changing a picture and paste its output into src/core/SettingsTable.h and settings.example.conf.
"""

import math
import random
import urllib.parse

TILE = 480
SAFE = "-._~/:=,+!*?&@"


def data_address(svg):
    return "data:image/svg+xml," + urllib.parse.quote(svg, safe=SAFE)


def tile(body):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{TILE}' height='{TILE}' "
            f"viewBox='0 0 {TILE} {TILE}'>{body}</svg>")


def falling(shape, count, seed, spin=False, sway=0):
    """count copies of shape falling through the tile, each at its own column, pace and start."""
    rng = random.Random(seed)
    parts = []
    for _ in range(count):
        x = rng.randrange(20, TILE - 20)
        duration = rng.randrange(5, 11)
        begin = -rng.randrange(0, duration * 10) / 10
        motion = (f"<animateTransform attributeName='transform' type='translate' "
                  f"values='{x} -30;{x + sway} {TILE // 2};{x} {TILE + 30}' dur='{duration}s' "
                  f"begin='{begin}s' repeatCount='indefinite'/>")
        turn = ""
        if spin:
            turn = (f"<g><animateTransform attributeName='transform' type='rotate' from='0' to='360' "
                    f"dur='{duration / 2}s' repeatCount='indefinite'/>{shape}</g>")
        parts.append(f"<g>{motion}{turn or shape}</g>")
    return "".join(parts)


def bursts(colours, seed):
    """Fireworks: rings of sparks that grow from their centre and fade, one after the other."""
    rng = random.Random(seed)
    parts = []
    for i, colour in enumerate(colours):
        cx, cy = rng.randrange(80, TILE - 80), rng.randrange(80, TILE - 160)
        sparks = "".join(
            f"<circle cx='{round(70 * math.cos(math.radians(a)))}' cy='{round(70 * math.sin(math.radians(a)))}' "
            f"r='4'/>" for a in range(0, 360, 30))
        timing = f"dur='2s' begin='{i * 0.7}s' repeatCount='indefinite'"
        parts.append(f"<g transform='translate({cx} {cy})'><g fill='{colour}'>"
                     f"<animateTransform attributeName='transform' type='scale' values='0.1;1' {timing}/>"
                     f"<animate attributeName='opacity' values='1;1;0' {timing}/>{sparks}</g></g>")
    return "".join(parts)


def twinkles(shape, count, seed, drift=0):
    """Points of light that fade in and out where they stand (frost), or drift as they glow (fireflies)."""
    rng = random.Random(seed)
    parts = []
    for _ in range(count):
        x, y = rng.randrange(10, TILE - 10), rng.randrange(10, TILE - 10)
        duration = rng.randrange(2, 5)
        move = ""
        if drift:
            move = (f"<animateTransform attributeName='transform' type='translate' additive='sum' "
                    f"values='0 0;{rng.randrange(-drift, drift)} {rng.randrange(-drift, drift)};0 0' "
                    f"dur='{duration * 2}s' repeatCount='indefinite'/>")
        parts.append(f"<g transform='translate({x} {y})'>{move}<g>{shape}<animate attributeName='opacity' "
                     f"values='0;1;0' dur='{duration}s' begin='-{rng.randrange(0, duration)}s' "
                     f"repeatCount='indefinite'/></g></g>")
    return "".join(parts)


FLAKE = "<circle r='4' fill='white' fill-opacity='.9'/>"
INGOT = ("<path d='M-14 0Q-16 -8 -8 -6Q0 -14 8 -6Q16 -8 14 0Q0 8 -14 0Z' fill='%23f2b705' "
         "stroke='%23a86b00'/>")
PETAL_PINK = "<ellipse rx='9' ry='5' fill='%23f7a1c4' fill-opacity='.9'/>"
PETAL_RED = "<ellipse rx='8' ry='4' fill='%23e8394a' fill-opacity='.85'/>"
LEAF = "<path d='M-10 0Q0 -9 10 0Q0 9 -10 0Z' fill='%2357a639'/>"
FROST = "<path d='M0 -6L1.5 -1.5L6 0L1.5 1.5L0 6L-1.5 1.5L-6 0L-1.5 -1.5Z' fill='white'/>"
FIREFLY = "<circle r='3' fill='%23f6ff7a'/><circle r='7' fill='%23f6ff7a' fill-opacity='.3'/>"

EFFECTS = [
    ("小雪花", falling(FLAKE, 14, 1, sway=20)),
    ("元宝", falling(INGOT, 7, 2)),
    ("花瓣①", falling(PETAL_PINK, 10, 3, spin=True, sway=30)),
    ("花瓣②", falling(PETAL_RED, 10, 4, spin=True, sway=-30)),
    ("绿叶", falling(LEAF, 8, 5, spin=True, sway=40)),
    ("烟花①", bursts(["%23ff4d4d", "%23ffd633", "%2366ccff"], 6)),
    ("烟花②", bursts(["%23ff66cc", "%2399ff66", "%23ffffff"], 7)),
    ("烟花③", bursts(["%23ffcc00", "%23ff3300", "%23cc66ff", "%2333ffcc"], 8)),
    ("雪霜", twinkles(FROST, 16, 9)),
    ("荧火光", twinkles(FIREFLY, 12, 10, drift=30)),
]

if __name__ == "__main__":
    for number, (name, body) in enumerate(EFFECTS, start=1):
        # "%23" above is "#" already encoded; undo it so quote() encodes it once.
        print(f"PendantEffectUrl{number} ({name}):")
        print(data_address(tile(body.replace("%23", "#"))))
