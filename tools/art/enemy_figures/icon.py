"""Composes a goal icon from a figure's own parts in its set-up pose, so the icon is the figure:
when a head, its eyes or its colours change, the icon follows on the next run.

The chosen slots are drawn in the skeleton's draw order, each part under the transform the game
gives it, fitted into a square. A second, Ink-filled copy of the same parts drawn first with wider
strokes gives the whole silhouette the thick icon outline the banner needs at 112 px; the parts'
own thinner lines stay inside it."""
import math
import re

from .svg import INK

SIZE = 160  # icons are designed on the 160 grid
FILL = 0.8  # the share of the square the drawing spans
OUTLINE = 7.0  # icon pixels of Ink round the silhouette


# ---- 2D affine transforms as (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f -----------

def _mul(m, n):
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s, a * t + c * u + e, b * t + d * u + f)


def _place(x, y, degrees, sx, sy):
    """Translate, rotate, scale: the order the game's skeleton composes a bone or an attachment."""
    r = math.radians(degrees)
    cs, sn = math.cos(r), math.sin(r)
    return (cs * sx, sn * sx, -sn * sy, cs * sy, x, y)


def _apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


def _world_bones(fig):
    world = {}
    for b in fig.bones:
        local = _place(b.get("X", 0), b.get("Y", 0), b.get("Rotation", 0), b.get("ScaleX", 1), b.get("ScaleY", 1))
        world[b["Name"]] = _mul(world[b["Parent"]], local) if "Parent" in b else local
    return world


# ---- reading the parts back ---------------------------------------------------------------------

_NUM = r"-?\d+(?:\.\d+)?"


def _attr(item, name):
    m = re.search(rf' {name}="([^"]*)"', item)
    return m.group(1) if m else None


def _num(item, name, default=0.0):
    v = _attr(item, name)
    return float(v) if v is not None else default


def _outline_points(item):
    """Points on the edge of one element (path control points included: a little generous), and
    half its stroke width."""
    tag = item[1:item.find(" ")] if " " in item else ""
    pts = []
    if tag == "path" or tag == "polygon":
        nums = [float(v) for v in re.findall(_NUM, _attr(item, "d") or _attr(item, "points") or "")]
        pts = list(zip(nums[0::2], nums[1::2]))
    elif tag in ("circle", "ellipse"):
        cx, cy = _num(item, "cx"), _num(item, "cy")
        rx = _num(item, "r") if tag == "circle" else _num(item, "rx")
        ry = _num(item, "r") if tag == "circle" else _num(item, "ry")
        pts = [(cx + rx * math.cos(a), cy + ry * math.sin(a)) for a in (i * math.pi / 12 for i in range(24))]
    elif tag == "rect":
        x, y, w, h = _num(item, "x"), _num(item, "y"), _num(item, "width"), _num(item, "height")
        pts = [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
    stroked = _attr(item, "stroke") not in (None, "none")
    return pts, (_num(item, "stroke-width", 1) / 2 if stroked else 0)


def _group_transform(item):
    """The transform of a part's `<g>`: the writer only ever translates and scales."""
    t = _attr(item, "transform")
    if not t:
        return (1, 0, 0, 1, 0, 0)
    m = re.fullmatch(rf"(translate|scale)\(({_NUM})(?:[ ,]+({_NUM}))?\)", t.strip())
    if not m:
        raise ValueError(f"cannot frame a part grouped with transform {t!r}")
    a = float(m.group(2))
    b = float(m.group(3)) if m.group(3) is not None else (a if m.group(1) == "scale" else 0.0)
    return (1, 0, 0, 1, a, b) if m.group(1) == "translate" else (a, 0, 0, b, 0, 0)


def _tinted(text, tint):
    """The part's colours multiplied by a slot tint, as the game draws far-side limbs."""
    if not tint or tint.lower() == "ffffff":
        return text
    t = [int(tint[i:i + 2], 16) for i in (0, 2, 4)]

    def mul(m):
        c = m.group(1)
        return "#" + "".join(f"{int(c[i:i + 2], 16) * t[i // 2] // 255:02X}" for i in (0, 2, 4))

    return re.sub(r"#([0-9A-Fa-f]{6})\b", mul, text)


def _backing(item, widen):
    """One element as Ink, its stroke widened by `widen` art pixels: the silhouette's outline."""
    if item.startswith("</g") or item.startswith("<g"):
        return re.sub(r' opacity="[^"]*"', "", item)
    item = re.sub(r' (fill-opacity|stroke-opacity|opacity|stroke-dasharray)="[^"]*"', "", item)
    filled = _attr(item, "fill") not in (None, "none")
    own = _num(item, "stroke-width", 0) if _attr(item, "stroke") not in (None, "none") else 0
    for name in ("fill", "stroke", "stroke-width", "stroke-linejoin", "stroke-linecap"):
        item = re.sub(rf' {name}="[^"]*"', "", item)
    fill = INK if filled else "none"
    tail = "/>" if item.endswith("/>") else ">"
    body = item[:-len(tail)].rstrip()
    return (f'{body} fill="{fill}" stroke="{INK}" stroke-width="{own + widen:.1f}" stroke-linejoin="round" '
            f'stroke-linecap="round"{tail}')


class _Placed:
    def __init__(self, svg, m, tint, prefix):
        self.svg, self.m, self.tint, self.prefix = svg, m, tint, prefix

    def scale(self):
        return math.sqrt(abs(self.m[0] * self.m[3] - self.m[1] * self.m[2]))


def _placed_parts(fig, slots, looks):
    world = _world_bones(fig)
    out = []
    for s in fig.slots:
        name = s["Name"]
        if name not in slots:
            continue
        look = looks.get(name, s["Attachment"])
        if look is None:
            continue
        att = fig.skin[name][look]
        svg = fig.art.get(att["Art"].rsplit("/", 1)[-1].removesuffix(".svg"))
        # part pixels (y down, origin top left) -> the attachment's own space (y up, centred)
        to_att = (att["Width"] / svg.w, 0, 0, -att["Height"] / svg.h,
                  -att["Width"] / 2, att["Height"] / 2)
        m = _mul(_mul(world[s["Bone"]], _place(att["X"], att["Y"], att.get("Rotation", 0),
                                                att.get("ScaleX", 1), att.get("ScaleY", 1))), to_att)
        tint = fig.tints.get(name)
        out.append(_Placed(svg, m, tint, f"{name}_"))
    return out


def _fmt(v):
    return f"{v:.4f}".rstrip("0").rstrip(".")


def icon(fig, slots, looks=None):
    """The icon's SVG text: `slots` of `fig`, each with its set-up attachment or `looks[slot]`."""
    unknown = [n for n in slots if n not in fig.skin]
    if unknown:
        raise ValueError(f"the figure has no slot {', '.join(unknown)}")
    parts = _placed_parts(fig, set(slots), looks or {})
    if not parts:
        raise ValueError(f"none of the slots {', '.join(slots)} shows a part")
    # world bounds of what is drawn, with the parts' own stroke
    xs, ys = [], []
    for p in parts:
        stack = [p.m]
        for item in p.svg.items:
            if item.startswith("<g"):
                stack.append(_mul(stack[-1], _group_transform(item)))
                continue
            if item.startswith("</g"):
                stack.pop()
                continue
            pts, pad = _outline_points(item)
            for x, y in pts:
                for dx, dy in ((pad, pad), (-pad, -pad), (pad, -pad), (-pad, pad)):
                    wx, wy = _apply(stack[-1], x + dx, y + dy)
                    xs.append(wx)
                    ys.append(wy)
    w, h = max(xs) - min(xs), max(ys) - min(ys)
    k = (SIZE * FILL - 2 * OUTLINE) / max(w, h)
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    to_icon = (k, 0, 0, -k, SIZE / 2 - k * cx, SIZE / 2 + k * cy)  # world is y up, the icon y down

    defs, back, front = [], [], []
    for p in parts:
        m = _mul(to_icon, p.m)
        group = f'<g transform="matrix({" ".join(_fmt(v) for v in m)})">'
        widen = 2 * OUTLINE / (k * p.scale())
        back.append(group + "".join(_backing(i, widen) for i in p.svg.items) + "</g>")
        # gradient ids are only unique within a part: give each part its own
        rename = lambda t, pre=p.prefix: re.sub(r'(id="|url\(#)(g\d+)', rf"\g<1>{pre}\2", t)  # noqa: E731
        defs.extend(rename(_tinted(d, p.tint)) for d in p.svg.defs)
        front.append(group + rename(_tinted("".join(p.svg.items), p.tint)) + "</g>")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">'
            f'<defs>{"".join(defs)}</defs>{"".join(back)}{"".join(front)}</svg>\n')
