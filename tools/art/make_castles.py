#!/usr/bin/env python3
"""Draws the worlds and their castles in the look of docs/art.md:

    assets/art/worlds/<world>/background.svg   the world screen, 1080 x 1920
    assets/art/worlds/<world>/card.svg         the world selection card, 380 x 240
    assets/art/castles/<world>/castle<c>_stage<s>.svg   every build stage, 400 x 400
    assets/art/castles/plot.svg                the staked plot a castle is built on
    assets/art/icons/hammer.svg, icons/worlds.svg, icons/arrow_right.svg
    assets/art/effects/smoke.svg               one puff of the build smoke
    assets/art/ui/button_grey.svg              the build screen's disabled button

The five castles of a world are five buildings (a watchtower, a gatehouse, a keep, the great
castle, a hall with a spire); each world gives them its own stone, roofs and trim. A castle's
stages share one 400 x 400 canvas with the ground line at y 380, so the pictures stand on the same
spot and the castle grows in place: foundations with scaffolding, the walls and towers up without
roofs, the finished building with roofs, flags and lit windows.

Run by hand after a change:  python3 tools/art/make_castles.py
"""
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"
ART = ROOT / "art"

INK = "#263050"
BROWN = "#5C3A1E"
STAGES = 3
GROUND = 380

# Per world: stone (light, dark), mortar, roof (light, dark), roof shape, trim, flag, and the
# landscape's colours (sky top, sky bottom, far hills, near hills, ground accents).
WORLDS = {
    "earth": dict(name="Earth", stone=("#EFE4CF", "#CDBB9E"), mortar="#B9A581", roof=("#FF7A62", "#D63A2C"),
                  shape="cone", trim="#FFC21A", flag="#3A9BF2",
                  sky=("#3FA9EE", "#D4F1FF"), far="#9CD8C4", near=("#86DB62", "#4DAF45"), accent="#2F8A3A"),
    "desert": dict(name="Desert", stone=("#F8D9A0", "#D9A45E"), mortar="#C08A48", roof=("#5FE0C8", "#1E9E8C"),
                   shape="dome", trim="#FFC21A", flag="#F0533F",
                   sky=("#FF9E5E", "#FFE7B0"), far="#F5C27A", near=("#F7CF86", "#E6A556"), accent="#C98236"),
    "inferno": dict(name="Inferno", stone=("#8E7C92", "#5E4D66"), mortar="#43354A", roof=("#FF5A48", "#A8182C"),
                    shape="spike", trim="#FF9A1F", flag="#FFC928",
                    sky=("#3A1530", "#FF7A3A"), far="#6B2A3C", near=("#5A3442", "#3A2230"), accent="#FF6A1F"),
    "jade": dict(name="Jade", stone=("#EAF6EC", "#B8DCC2"), mortar="#93C2A2", roof=("#49C98A", "#1F8A5A"),
                 shape="pagoda", trim="#F0533F", flag="#F0533F",
                 sky=("#7ED8C8", "#FFE9D0"), far="#A9DDBE", near=("#7CCF86", "#3E9E5A"), accent="#2F7A48"),
    "olympus": dict(name="Olympus", stone=("#FFFFFF", "#DCD5C6"), mortar="#C4BBA8", roof=("#FFE97A", "#E08A00"),
                    shape="temple", trim="#3A9BF2", flag="#7B4FD6",
                    sky=("#5EB8F5", "#F4FBFF"), far="#FFFFFF", near=("#FFFFFF", "#D6EDFA"), accent="#B8CCE0"),
    "iceland": dict(name="Iceland", stone=("#E6F6FF", "#A9D4F0"), mortar="#86B8DA", roof=("#6FA8FF", "#2F5FC8"),
                    shape="snowcone", trim="#FFFFFF", flag="#F0533F",
                    sky=("#2C4C9C", "#9FE0FF"), far="#CFEFFF", near=("#FFFFFF", "#CFE6F5"), accent="#7FB6DA"),
}
ORDER = ["earth", "desert", "inferno", "jade", "olympus", "iceland"]

# The five buildings: blocks of (centre x, width, height, kind), drawn back to front. "tower"
# blocks take the world's roof, "wall" blocks get battlements, "keep" a roof and a flag, "hall" a
# gable and "spire" a tall thin roof.
CASTLES = [
    # 0 watchtower on a low wall
    [(200, 250, 80, "wall"), (200, 110, 215, "tower")],
    # 1 gatehouse: a wall with a gate between two towers
    [(200, 300, 150, "gate"), (80, 80, 210, "tower"), (320, 80, 210, "tower")],
    # 2 keep with side towers
    [(200, 170, 190, "keep"), (95, 70, 160, "tower"), (305, 70, 160, "tower")],
    # 3 the great castle: curtain wall, three towers and a tall keep
    [(200, 360, 120, "wall"), (200, 140, 215, "keep"), (45, 70, 185, "tower"), (355, 70, 185, "tower"),
     (200, 120, 110, "gate")],
    # 4 hall with a spire
    [(175, 230, 150, "hall"), (300, 70, 190, "spire")],
]


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>\n{defs}</defs>\n{body}</svg>\n')


def vgrad(gid, top, bottom, mid=None):
    stops = [f'<stop offset="0%" stop-color="{top}"/>']
    if mid:
        stops.append(f'<stop offset="55%" stop-color="{mid}"/>')
    stops.append(f'<stop offset="100%" stop-color="{bottom}"/>')
    return f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">{"".join(stops)}</linearGradient>\n'


def hgrad(gid, left, right):
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0%" stop-color="{left}"/>'
            f'<stop offset="100%" stop-color="{right}"/></linearGradient>\n')


def rect(x, y, w, h, fill, stroke=INK, sw=6, rx=0, extra=""):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"{extra}/>\n')


def poly(points, fill, stroke=INK, sw=6, extra=""):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"{extra}/>\n'


def path(d, fill, stroke=INK, sw=6, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"{extra}/>\n'


def line(x1, y1, x2, y2, stroke, sw, extra=""):
    return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linecap="round"{extra}/>\n')


# --- castles --------------------------------------------------------------------------------

def bricks(x, top, w, h, mortar):
    """Mortar lines across a block: courses every 26 px, joints staggered."""
    out = []
    y = GROUND - 26
    row = 0
    while y > top + 8:
        out.append(line(x + 6, y, x + w - 6, y, mortar, 2.5, ' stroke-opacity="0.8"'))
        jx = x + (18 if row % 2 else 36)
        while jx < x + w - 10:
            out.append(line(jx, y, jx, y + 26 if y + 26 < GROUND - 4 else GROUND - 4, mortar, 2.5, ' stroke-opacity="0.6"'))
            jx += 44
        y -= 26
        row += 1
    return "".join(out)


def battlements(x, top, w, fill):
    out = []
    n = max(2, int(w // 34))
    step = w / n
    for i in range(n):
        if i % 2 == 0:
            out.append(rect(x + i * step, top - 20, step, 24, fill, sw=5, rx=2))
    return "".join(out)


def window(cx, cy, w, h, lit):
    glass = "#FFD84A" if lit else "#34406A"
    return path(f"M{cx - w / 2:.1f} {cy + h / 2:.1f} L{cx - w / 2:.1f} {cy - h / 2 + w / 2:.1f} "
                f"A{w / 2:.1f} {w / 2:.1f} 0 0 1 {cx + w / 2:.1f} {cy - h / 2 + w / 2:.1f} L{cx + w / 2:.1f} {cy + h / 2:.1f} Z",
                glass, sw=4)


def roof(w, cx, top, width, kind_scale=1.0):
    """The world's roof over a block whose top edge is at `top`."""
    light, dark = w["roof"]
    shape = w["shape"]
    half = width / 2 + 12
    out = []
    if shape in ("cone", "snowcone", "spike"):
        # Tall roofs are capped so that the peak and its flag stay inside the canvas.
        height = min(width * (1.25 if shape != "spike" else 1.6) * kind_scale, top - 56)
        out.append(poly([(cx - half, top + 4), (cx, top - height), (cx + half, top + 4)], "url(#roof)"))
        out.append(poly([(cx - 6, top - height + 14), (cx - half * 0.55, top - 2), (cx - half * 0.3, top - 2)],
                        "#FFFFFF", stroke="none", sw=0, extra=' fill-opacity="0.35"'))
        if shape == "snowcone":
            out.append(path(f"M{cx - half * 0.42:.1f} {top - height * 0.58:.1f} L{cx:.1f} {top - height:.1f} "
                            f"L{cx + half * 0.42:.1f} {top - height * 0.58:.1f} Q{cx + half * 0.2:.1f} {top - height * 0.5:.1f} "
                            f"{cx:.1f} {top - height * 0.6:.1f} Q{cx - half * 0.2:.1f} {top - height * 0.5:.1f} "
                            f"{cx - half * 0.42:.1f} {top - height * 0.58:.1f} Z", "#FFFFFF", sw=4))
        if shape == "spike":
            out.append(poly([(cx - half, top + 4), (cx - half - 14, top + 10), (cx - half + 12, top - 14)], dark, sw=4))
            out.append(poly([(cx + half, top + 4), (cx + half + 14, top + 10), (cx + half - 12, top - 14)], dark, sw=4))
        return "".join(out), top - height
    if shape == "dome":
        r = min(half, (top - 56) / 1.7)
        out.append(path(f"M{cx - r:.1f} {top + 4:.1f} C{cx - r:.1f} {top - r * 1.1:.1f} {cx - 4:.1f} {top - r * 1.2:.1f} "
                        f"{cx:.1f} {top - r * 1.7:.1f} C{cx + 4:.1f} {top - r * 1.2:.1f} {cx + r:.1f} {top - r * 1.1:.1f} "
                        f"{cx + r:.1f} {top + 4:.1f} Z", "url(#roof)"))
        out.append(path(f"M{cx - r * 0.6:.1f} {top - r * 0.4:.1f} Q{cx - r * 0.5:.1f} {top - r * 0.9:.1f} {cx - r * 0.1:.1f} {top - r * 1.2:.1f}",
                        "none", stroke="#FFFFFF", sw=6, extra=' stroke-opacity="0.5"'))
        out.append(rect(cx - half, top - 6, half * 2, 12, w["trim"], sw=4, rx=4))
        return "".join(out), top - r * 1.7
    if shape == "pagoda":
        out_top = top
        tiers = max(1, min(2 if width < 120 else 3, int((top - 40) // 56)))
        tw = half + 22
        y = top
        for t in range(tiers):
            h = 34
            out.append(path(f"M{cx - tw:.1f} {y + 4:.1f} Q{cx - tw + 10:.1f} {y - 8:.1f} {cx - tw * 0.62:.1f} {y - h * 0.6:.1f} "
                            f"L{cx + tw * 0.62:.1f} {y - h * 0.6:.1f} Q{cx + tw - 10:.1f} {y - 8:.1f} {cx + tw:.1f} {y + 4:.1f} "
                            f"Q{cx + tw - 4:.1f} {y - 6:.1f} {cx + tw + 8:.1f} {y - 14:.1f} L{cx + tw * 0.7:.1f} {y - h:.1f} "
                            f"L{cx - tw * 0.7:.1f} {y - h:.1f} L{cx - tw - 8:.1f} {y - 14:.1f} Q{cx - tw + 4:.1f} {y - 6:.1f} "
                            f"{cx - tw:.1f} {y + 4:.1f} Z", "url(#roof)", sw=5))
            if t < tiers - 1:
                out.append(rect(cx - tw * 0.5, y - h - 22, tw, 24, w["stone"][0], sw=5))
                for k in range(3):
                    out.append(rect(cx - tw * 0.4 + k * tw * 0.3, y - h - 18, 10, 16, w["trim"], sw=3))
            y -= h + 22
            tw *= 0.72
        out.append(line(cx, y + 22, cx, y - 6, INK, 6))
        out.append(f'<circle cx="{cx:.1f}" cy="{y - 8:.1f}" r="8" fill="{w["trim"]}" stroke="{INK}" stroke-width="4"/>\n')
        return "".join(out), y - 16
    # temple: a gold pediment over a frieze
    out.append(rect(cx - half, top - 16, half * 2, 20, w["stone"][1], sw=5))
    out.append(poly([(cx - half - 6, top - 14), (cx, top - 14 - width * 0.42), (cx + half + 6, top - 14)], "url(#roof)"))
    out.append(f'<circle cx="{cx:.1f}" cy="{top - 14 - width * 0.17:.1f}" r="{max(6, width * 0.06):.1f}" '
               f'fill="{w["trim"]}" stroke="{INK}" stroke-width="4"/>\n')
    return "".join(out), top - 14 - width * 0.42


def flag(w, x, top):
    return (line(x, top + 4, x, top - 46, INK, 5) +
            path(f"M{x:.1f} {top - 46:.1f} Q{x + 22:.1f} {top - 54:.1f} {x + 38:.1f} {top - 42:.1f} "
                 f"Q{x + 22:.1f} {top - 34:.1f} {x:.1f} {top - 28:.1f} Z", w["flag"], sw=4))


def scaffold(x, top, w):
    out = []
    for px in (x - 10, x + w + 10):
        out.append(line(px, GROUND, px, top - 24, BROWN, 6))
    y = GROUND - 40
    while y > top - 20:
        out.append(line(x - 18, y, x + w + 18, y, "#B87238", 8))
        out.append(line(x - 18, y, x + w + 18, y, BROWN, 2, ' stroke-opacity="0.8"'))
        y -= 60
    out.append(line(x - 10, GROUND - 10, x + w + 10, top, BROWN, 4, ' stroke-opacity="0.7"'))
    return "".join(out)


def block(w, x, top, width, height, kind, stage):
    """One block of a building at `stage` (0 foundations, 1 walls up, 2 finished)."""
    light, dark = w["stone"]
    full_top = GROUND - height
    out = []
    if stage == 0:
        built = max(44, height * 0.36)
        t = GROUND - built
        out.append(rect(x - 8, GROUND - 16, width + 16, 20, dark, sw=5, rx=4))
        # an uneven top course: the wall is still going up
        pts = [(x, GROUND - 14)]
        n = max(3, int(width // 28))
        for i in range(n + 1):
            pts.append((x + width * i / n, t + (0 if i % 2 else 14)))
        pts.append((x + width, GROUND - 14))
        out.append(poly(pts, "url(#stone)", sw=5))
        out.append(bricks(x, t + 12, width, built, w["mortar"]))
        return "".join(out)
    body_fill = "url(#stone)"
    if kind in ("tower", "spire"):
        out.append(rect(x, full_top, width, height, body_fill, sw=6, rx=4))
        out.append(bricks(x, full_top, width, height, w["mortar"]))
        out.append(rect(x + width - 14, full_top + 4, 10, height - 8, "#10182F", stroke="none", sw=0,
                        extra=' fill-opacity="0.10"'))
        lit = stage == 2
        out.append(window(x + width / 2, full_top + height * 0.38, min(26, width * 0.32), 44, lit))
        if height > 200:
            out.append(window(x + width / 2, full_top + height * 0.7, min(22, width * 0.28), 36, lit))
        if stage == 1 or w["shape"] == "temple":
            out.append(battlements(x, full_top, width, light))
    elif kind in ("wall", "gate"):
        out.append(rect(x, full_top, width, height, body_fill, sw=6, rx=3))
        out.append(bricks(x, full_top, width, height, w["mortar"]))
        out.append(battlements(x, full_top, width, light))
        if kind == "gate":
            gw = min(90, width * 0.34)
            gx = x + width / 2
            door = "#B87238" if stage == 2 else "#34406A"
            out.append(path(f"M{gx - gw / 2:.1f} {GROUND:.1f} L{gx - gw / 2:.1f} {GROUND - height * 0.45:.1f} "
                            f"A{gw / 2:.1f} {gw / 2:.1f} 0 0 1 {gx + gw / 2:.1f} {GROUND - height * 0.45:.1f} "
                            f"L{gx + gw / 2:.1f} {GROUND:.1f} Z", door, stroke=BROWN if stage == 2 else INK, sw=5))
            if stage == 2:
                for k in (-1, 0, 1):
                    out.append(line(gx + k * gw / 4, GROUND - 4, gx + k * gw / 4, GROUND - height * 0.45 - gw * 0.3,
                                    BROWN, 3))
    elif kind == "keep":
        out.append(rect(x, full_top, width, height, body_fill, sw=6, rx=4))
        out.append(bricks(x, full_top, width, height, w["mortar"]))
        lit = stage == 2
        for k in (-1, 1):
            out.append(window(x + width / 2 + k * width * 0.22, full_top + height * 0.32, 26, 46, lit))
        gw = width * 0.34
        gx = x + width / 2
        out.append(path(f"M{gx - gw / 2:.1f} {GROUND:.1f} L{gx - gw / 2:.1f} {GROUND - 50:.1f} "
                        f"A{gw / 2:.1f} {gw / 2:.1f} 0 0 1 {gx + gw / 2:.1f} {GROUND - 50:.1f} L{gx + gw / 2:.1f} {GROUND:.1f} Z",
                        "#B87238" if lit else "#34406A", stroke=BROWN if lit else INK, sw=5))
        if stage == 1 or w["shape"] == "temple":
            out.append(battlements(x, full_top, width, light))
    elif kind == "hall":
        out.append(rect(x, full_top, width, height, body_fill, sw=6, rx=3))
        out.append(bricks(x, full_top, width, height, w["mortar"]))
        lit = stage == 2
        out.append(f'<circle cx="{x + width / 2:.1f}" cy="{full_top + height * 0.36:.1f}" r="22" '
                   f'fill="{"#FFD84A" if lit else "#34406A"}" stroke="{INK}" stroke-width="5"/>\n')
        if lit:
            out.append(line(x + width / 2 - 20, full_top + height * 0.36, x + width / 2 + 20, full_top + height * 0.36, INK, 3))
            out.append(line(x + width / 2, full_top + height * 0.36 - 20, x + width / 2, full_top + height * 0.36 + 20, INK, 3))
        for k in (0.2, 0.8):
            out.append(window(x + width * k, full_top + height * 0.55, 22, 40, lit))
        if w["shape"] == "temple":
            for k in range(5):
                cx = x + 18 + k * (width - 36) / 4
                out.append(rect(cx - 7, full_top + 18, 14, height - 22, "#FFFFFF", sw=3, rx=3))
    return "".join(out)


def building(w, index, stage):
    parts = CASTLES[index]
    body = []
    tops = []
    for cx, width, height, kind in parts:
        x = cx - width / 2
        body.append(block(w, x, GROUND - height, width, height, kind, stage))
        tops.append((cx, x, width, height, kind))
    if stage == 0:
        # scaffolding round the tallest block and a pile of stones
        cx, x, width, height, kind = max(tops, key=lambda t: t[3])
        body.append(scaffold(x, GROUND - height * 0.62, width))
        for i, (bx, by) in enumerate([(330, 362), (356, 362), (343, 342)]):
            body.append(rect(bx - 12, by - 10, 24, 20, w["stone"][1], sw=4, rx=3))
        body.append(rect(30, GROUND - 30, 60, 26, "#E2A465", stroke=BROWN, sw=4, rx=3))
        body.append(line(34, GROUND - 17, 86, GROUND - 17, BROWN, 3))
    elif stage == 1:
        cx, x, width, height, kind = max(tops, key=lambda t: t[3])
        body.append(scaffold(x, GROUND - height, width))
    else:
        for cx, x, width, height, kind in tops:
            top = GROUND - height
            if kind in ("tower", "keep", "spire"):
                r, peak = roof(w, cx, top, width, 1.5 if kind == "spire" else 1.0)
                body.append(r)
                if kind != "tower" or width >= 100 or index == 1:
                    body.append(flag(w, cx, peak))
            elif kind == "hall":
                if w["shape"] in ("temple",):
                    r, _ = roof(w, cx, top, width)
                    body.append(r)
                else:
                    body.append(poly([(x - 12, top + 4), (cx, top - width * 0.42), (x + width + 12, top + 4)], "url(#roof)"))
        # banners on the finished walls
        for cx, x, width, height, kind in tops:
            if kind in ("wall", "gate") and width > 200:
                for k in (0.2, 0.8):
                    bx = x + width * k
                    body.append(path(f"M{bx - 14:.1f} {GROUND - height + 14:.1f} L{bx + 14:.1f} {GROUND - height + 14:.1f} "
                                     f"L{bx + 14:.1f} {GROUND - height + 60:.1f} L{bx:.1f} {GROUND - height + 50:.1f} "
                                     f"L{bx - 14:.1f} {GROUND - height + 60:.1f} Z", w["flag"], sw=4))
    shadow = f'<ellipse cx="200" cy="{GROUND + 4}" rx="190" ry="14" fill="#10182F" fill-opacity="0.25"/>\n'
    defs = vgrad("stone", w["stone"][0], w["stone"][1]) + vgrad("roof", w["roof"][0], w["roof"][1])
    return svg(400, 400, shadow + "".join(body), defs)


# --- landscapes ---------------------------------------------------------------------------

# Where the castles stand on the world screen (centres of their 400 x 400 canvases drawn at
# `size`), matching app/scenes/CastlePopupTemplates.cpp.
PLACES = [(210, 820, 300), (870, 820, 300), (540, 700, 340), (400, 1160, 440), (850, 1200, 320)]


def hills(points, fill, extra=""):
    d = f"M0 1920 L0 {points[0][1]} "
    for i in range(1, len(points)):
        (x0, y0), (x1, y1) = points[i - 1], points[i]
        mx = (x0 + x1) / 2
        d += f"Q{x0 + (x1 - x0) * 0.25:.0f} {y0:.0f} {mx:.0f} {(y0 + y1) / 2:.0f} T{x1:.0f} {y1:.0f} "
    d += "L1080 1920 Z"
    return f'<path d="{d}" fill="{fill}"{extra}/>\n'


def cloud(cx, cy, s, fill="#FFFFFF", under="#D6EDFA", opacity=0.9):
    return (f'<g opacity="{opacity}"><ellipse cx="{cx}" cy="{cy + 12 * s}" rx="{90 * s}" ry="{26 * s}" fill="{under}"/>'
            f'<circle cx="{cx - 40 * s}" cy="{cy}" r="{34 * s}" fill="{fill}"/><circle cx="{cx + 8 * s}" cy="{cy - 18 * s}" r="{46 * s}" fill="{fill}"/>'
            f'<circle cx="{cx + 52 * s}" cy="{cy + 2 * s}" r="{30 * s}" fill="{fill}"/>'
            f'<ellipse cx="{cx}" cy="{cy + 14 * s}" rx="{88 * s}" ry="{20 * s}" fill="{fill}"/></g>\n')


def tree(x, y, s, leaf, dark):
    return (f'<rect x="{x - 7 * s:.0f}" y="{y - 30 * s:.0f}" width="{14 * s:.0f}" height="{34 * s:.0f}" rx="4" fill="#8A5A2E" stroke="{BROWN}" stroke-width="3"/>'
            f'<circle cx="{x}" cy="{y - 52 * s:.0f}" r="{32 * s:.0f}" fill="{leaf}" stroke="{dark}" stroke-width="4"/>'
            f'<circle cx="{x - 10 * s:.0f}" cy="{y - 62 * s:.0f}" r="{10 * s:.0f}" fill="#FFFFFF" fill-opacity="0.25"/>\n')


def sun(cx, cy):
    return (f'<circle cx="{cx}" cy="{cy}" r="190" fill="#FFF6C8" fill-opacity="0.25"/>'
            f'<circle cx="{cx}" cy="{cy}" r="130" fill="#FFF6C8" fill-opacity="0.35"/>'
            f'<circle cx="{cx}" cy="{cy}" r="82" fill="#FFF3B0"/>\n')


def scenery(key, w):
    """Decorations of each world, kept away from the castles' places and the buttons' band: what
    stands behind the hills (sky, mountains) and what stands on them (trees, flowers)."""
    out = []
    front = []
    if key == "earth":
        out += [cloud(220, 330, 1.1), cloud(820, 420, 0.9), cloud(560, 250, 0.7, opacity=0.7)]
        out.insert(0, sun(170, 330))
        for x, y, s in [(60, 1000, 1.1), (1030, 980, 1.0), (120, 1420, 1.3), (980, 1440, 1.2), (640, 1420, 0.9)]:
            front.append(tree(x, y, s, "#4DAF45", "#2F7A2E"))
        for x, y in [(180, 1350), (300, 1500), (760, 1480), (560, 1530), (900, 1560)]:
            front.append(f'<circle cx="{x}" cy="{y}" r="8" fill="#FF9382"/><circle cx="{x + 16}" cy="{y + 6}" r="7" fill="#FFEC85"/>\n')
    elif key == "desert":
        out.append('<circle cx="820" cy="300" r="120" fill="#FFF3C4" fill-opacity="0.9"/>'
                   '<circle cx="820" cy="300" r="190" fill="#FFF3C4" fill-opacity="0.25"/>\n')
        for x, y, s in [(80, 1040, 1.2), (1010, 1000, 1.1), (990, 1450, 1.3)]:
            front.append(f'<path d="M{x} {y} L{x} {y - 110 * s:.0f}" stroke="#8A5A2E" stroke-width="{10 * s:.0f}" stroke-linecap="round"/>'
                       + "".join(f'<path d="M{x} {y - 110 * s:.0f} Q{x + dx * s:.0f} {y - 140 * s:.0f} {x + dx * 1.6 * s:.0f} {y - 100 * s:.0f}" '
                                 f'stroke="#2F8A3A" stroke-width="{12 * s:.0f}" fill="none" stroke-linecap="round"/>'
                                 for dx in (-40, 40, -20, 25)) + "\n")
        for x, y in [(150, 1500), (700, 1540), (520, 1380)]:
            front.append(f'<path d="M{x} {y} l0 -50 m0 18 l-16 -10 l0 -16 m16 26 l16 -12 l0 -18" stroke="#3E9E5A" stroke-width="10" '
                       f'fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n')
    elif key == "inferno":
        out.append(f'<path d="M0 560 L140 420 L260 520 L400 380 L520 500 L660 360 L800 480 L940 400 L1080 520 L1080 760 L0 760 Z" fill="#4A1E32"/>\n')
        for x, y in [(140, 420), (400, 380), (660, 360), (940, 400)]:
            out.append(f'<path d="M{x - 20} {y + 30} Q{x} {y - 40} {x + 20} {y + 30} Z" fill="#FF7A3A" fill-opacity="0.8"/>\n')
        front.append('<path d="M0 1500 Q200 1450 380 1510 T760 1490 T1080 1530 L1080 1560 Q880 1530 760 1530 T380 1550 T0 1540 Z" '
                   'fill="#FF8A1F" stroke="#FFC928" stroke-width="6"/>\n')
        for x, y in [(120, 300), (300, 200), (700, 260), (900, 180), (560, 150)]:
            out.append(f'<circle cx="{x}" cy="{y}" r="5" fill="#FFC928" fill-opacity="0.8"/>\n')
    elif key == "jade":
        out.append('<path d="M-40 760 L160 420 L300 600 L470 330 L640 620 L800 400 L1120 760 Z" fill="#8FCFB0" fill-opacity="0.8"/>\n'
                   '<path d="M420 400 L470 330 L520 400 Q470 380 420 400 Z M760 460 L800 400 L850 470 Q800 450 760 460 Z" fill="#FFFFFF"/>\n')
        out.append('<circle cx="860" cy="250" r="90" fill="#FFB3A0" fill-opacity="0.8"/>\n')
        for x in (40, 80, 1000, 1040):
            front.append(f'<path d="M{x} 1600 L{x + 6} 1000" stroke="#5FBF6A" stroke-width="14" stroke-linecap="round"/>'
                       f'<path d="M{x + 4} 1200 l30 -30 M{x + 3} 1350 l-30 -26 M{x + 5} 1100 l-28 -24" stroke="#3E9E5A" stroke-width="10" stroke-linecap="round"/>\n')
        for x, y in [(640, 1470), (200, 1380)]:
            front.append(f'<circle cx="{x}" cy="{y}" r="18" fill="#FFB3C8" stroke="#E0507A" stroke-width="3"/>\n')
    elif key == "olympus":
        out += [cloud(200, 380, 1.3), cloud(860, 300, 1.1), cloud(540, 180, 0.8, opacity=0.8)]
        out.insert(0, sun(860, 520))
        front += [cloud(120, 1020, 1.2), cloud(980, 1040, 1.1)]
        for x in (60, 1020):
            front.append(f'<rect x="{x - 22}" y="1300" width="44" height="240" rx="6" fill="#FFFFFF" stroke="#C4BBA8" stroke-width="5"/>'
                       f'<rect x="{x - 34}" y="1284" width="68" height="22" rx="5" fill="#FFE97A" stroke="#E08A00" stroke-width="4"/>\n')
    elif key == "iceland":
        out.append('<path d="M0 300 Q270 200 540 320 T1080 260" stroke="#6CF0B8" stroke-width="60" fill="none" stroke-opacity="0.35" stroke-linecap="round"/>'
                   '<path d="M0 380 Q300 300 600 400 T1080 340" stroke="#B892FF" stroke-width="40" fill="none" stroke-opacity="0.3" stroke-linecap="round"/>\n')
        for x, y in [(100, 150), (260, 420), (480, 120), (700, 200), (950, 130), (860, 460), (380, 260)]:
            out.append(f'<circle cx="{x}" cy="{y}" r="4" fill="#FFFFFF" fill-opacity="0.9"/>\n')
        for x, y, s in [(70, 1050, 1.2), (1010, 1020, 1.1), (980, 1470, 1.3), (110, 1480, 1.2)]:
            front.append(f'<polygon points="{x},{y - 130 * s:.0f} {x - 46 * s:.0f},{y} {x + 46 * s:.0f},{y}" fill="#3E8E7A" stroke="#23604E" stroke-width="4"/>'
                       f'<polygon points="{x},{y - 130 * s:.0f} {x - 22 * s:.0f},{y - 68 * s:.0f} {x + 22 * s:.0f},{y - 68 * s:.0f}" fill="#FFFFFF"/>\n')
    return "".join(out), "".join(front)


def landscape(key, w, width=1080, height=1920, places=True):
    defs = vgrad("sky", w["sky"][0], w["sky"][1]) + vgrad("near", w["near"][0], w["near"][1])
    body = [f'<rect x="0" y="0" width="{width}" height="{height}" fill="url(#sky)"/>\n']
    back, front = scenery(key, w)
    body.append(back)
    body.append(hills([(0, 760), (300, 690), (620, 740), (900, 680), (1080, 720)], w["far"], ' fill-opacity="0.9"'))
    body.append(hills([(0, 930), (260, 860), (540, 820), (820, 860), (1080, 900)], "url(#near)"))
    body.append(hills([(0, 1300), (300, 1240), (640, 1280), (1080, 1230)], w["near"][1], ' fill-opacity="0.6"'))
    if places:
        # a path winding between the castles, in the ground's accent
        body.append(f'<path d="M540 1920 Q500 1700 420 1560 T560 1260 T520 900" stroke="{w["accent"]}" stroke-width="60" '
                    f'fill="none" stroke-opacity="0.35" stroke-linecap="round"/>\n')
    body.append(front)
    return svg(width, height, "".join(body), defs)


def card(key, w):
    """A small view of the world with its finished great castle, for the selection screen."""
    defs = vgrad("sky", w["sky"][0], w["sky"][1]) + vgrad("near", w["near"][0], w["near"][1]) + \
        vgrad("stone", w["stone"][0], w["stone"][1]) + vgrad("roof", w["roof"][0], w["roof"][1]) + \
        vgrad("shine", "#FFFFFF", "#FFFFFF")
    inner = building(w, 3, 2)
    inner = inner[inner.index("</defs>") + len("</defs>\n"):inner.rindex("</svg>")]
    body = [
        '<rect x="6" y="12" width="368" height="222" rx="30" fill="#10182F" fill-opacity="0.25"/>\n',
        f'<rect x="4" y="4" width="372" height="224" rx="30" fill="url(#sky)" stroke="{INK}" stroke-width="8"/>\n',
        f'<path d="M8 150 Q100 120 190 140 T372 130 L372 200 Q372 224 346 224 L34 224 Q8 224 8 200 Z" fill="url(#near)"/>\n',
        f'<g transform="translate(224 80) scale(0.36)">{inner}</g>\n',
        f'<rect x="4" y="4" width="372" height="224" rx="30" fill="none" stroke="{INK}" stroke-width="8"/>\n',
        '<rect x="30" y="14" width="320" height="26" rx="13" fill="#FFFFFF" fill-opacity="0.3"/>\n',
    ]
    return svg(380, 240, "".join(body), defs)


# --- small pieces -----------------------------------------------------------------------------

def plot():
    body = ('<ellipse cx="150" cy="70" rx="140" ry="40" fill="#8A5A2E" fill-opacity="0.45"/>\n'
            '<ellipse cx="150" cy="66" rx="124" ry="32" fill="#B87238" fill-opacity="0.55"/>\n')
    for x, y in [(40, 62), (260, 62), (150, 34)]:  # none in front: a castle on the plot hides them
        body += line(x, y, x, y - 34, BROWN, 7) + f'<rect x="{x - 12}" y="{y - 46}" width="24" height="14" rx="4" fill="#FFC928" stroke="{BROWN}" stroke-width="3"/>\n'
    body += (f'<path d="M40 28 L150 -4 L260 28" stroke="#FFFFFF" stroke-width="3" fill="none" stroke-dasharray="8 8" stroke-opacity="0.8"/>\n')
    return svg(300, 120, body)


def hammer():
    defs = vgrad("steel", "#D9E4F0", "#7C91AD") + hgrad("wood", "#E2A465", "#B87238")
    body = (f'<rect x="24" y="70" width="130" height="22" rx="11" fill="url(#wood)" stroke="{INK}" stroke-width="8" '
            f'transform="rotate(-40 89 81)"/>\n'
            f'<g transform="rotate(-40 50 60)"><rect x="4" y="22" width="92" height="56" rx="12" fill="url(#steel)" stroke="{INK}" stroke-width="8"/>'
            f'<rect x="14" y="30" width="72" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.55"/></g>\n')
    return svg(160, 160, body, defs)


def worlds_icon():
    defs = vgrad("sea", "#86D6FF", "#3A9BF2") + vgrad("land", "#8BE86A", "#4CC23F")
    body = (f'<circle cx="80" cy="80" r="66" fill="url(#sea)" stroke="{INK}" stroke-width="8"/>\n'
            f'<path d="M40 50 Q60 30 84 42 Q96 60 78 70 Q62 76 64 96 Q50 100 40 84 Q30 66 40 50 Z" fill="url(#land)" stroke="{INK}" stroke-width="5"/>\n'
            f'<path d="M100 88 Q118 80 126 96 Q120 118 102 122 Q92 108 100 88 Z" fill="url(#land)" stroke="{INK}" stroke-width="5"/>\n'
            '<path d="M36 44 Q60 22 92 24" stroke="#FFFFFF" stroke-width="7" fill="none" stroke-linecap="round" stroke-opacity="0.6"/>\n')
    return svg(160, 160, body, defs)


def arrow():
    defs = vgrad("face", "#8BE86A", "#3AA935")
    body = f'<path d="M14 60 L86 60 L86 30 L146 80 L86 130 L86 100 L14 100 Z" fill="url(#face)" stroke="{INK}" stroke-width="8"/>\n'
    return svg(160, 160, body, defs)


def smoke():
    defs = ('<radialGradient id="puff" cx="40%" cy="40%" r="60%"><stop offset="0%" stop-color="#FFFFFF"/>'
            '<stop offset="100%" stop-color="#C9D3E0"/></radialGradient>\n')
    body = ('<circle cx="40" cy="58" r="30" fill="url(#puff)"/><circle cx="70" cy="40" r="32" fill="url(#puff)"/>'
            '<circle cx="88" cy="66" r="26" fill="url(#puff)"/><ellipse cx="62" cy="72" rx="44" ry="20" fill="url(#puff)"/>\n')
    return svg(128, 128, body, defs)


def grey_button():
    defs = vgrad("face", "#D5DBE4", "#A3AEBE", "#B9C2CF") + \
        '<linearGradient id="shine" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFFFFF" stop-opacity="0.5"/>' \
        '<stop offset="100%" stop-color="#FFFFFF" stop-opacity="0.08"/></linearGradient>\n'
    body = ('<rect x="8" y="18" width="584" height="148" rx="62" fill="#10182F" fill-opacity="0.22"/>\n'
            f'<rect x="6" y="6" width="588" height="150" rx="62" fill="#7C879A" stroke="{INK}" stroke-width="8"/>\n'
            '<rect x="10" y="10" width="580" height="124" rx="58" fill="url(#face)"/>\n'
            '<rect x="36" y="18" width="528" height="42" rx="21" fill="url(#shine)"/>\n')
    return svg(600, 170, body, defs)


def write(relative, text):
    target = ART / relative
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text)


def main():
    count = 0
    for key in ORDER:
        w = WORLDS[key]
        write(f"worlds/{key}/background.svg", landscape(key, w))
        write(f"worlds/{key}/card.svg", card(key, w))
        for c in range(len(CASTLES)):
            for s in range(STAGES):
                write(f"castles/{key}/castle{c}_stage{s}.svg", building(w, c, s))
                count += 1
    write("castles/plot.svg", plot())
    write("icons/hammer.svg", hammer())
    write("icons/worlds.svg", worlds_icon())
    write("icons/arrow_right.svg", arrow())
    write("effects/smoke.svg", smoke())
    write("ui/button_grey.svg", grey_button())
    print(f"{len(ORDER)} worlds, {count} castle stages in {ART.relative_to(ROOT.parent)}")


if __name__ == "__main__":
    main()
