"""Parts several enemy kinds share: eyes, limbs, hands and the fur edge."""
import math

from .svg import INK, WHITE, Svg, dark, light


def fuzzy(cx, cy, rx, ry, n=14, depth=0.12, start=0.0):
    """An ellipse edged with `n` tufts of fur, as a closed path."""
    pts = []
    for i in range(n + 1):
        a = start + 2 * math.pi * i / n
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = f"M {pts[0][0]:.1f},{pts[0][1]:.1f}"
    for i in range(n):
        a = start + 2 * math.pi * (i + 0.5) / n
        k = 1 + depth
        qx, qy = cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)
        d += f" Q {qx:.1f},{qy:.1f} {pts[i + 1][0]:.1f},{pts[i + 1][1]:.1f}"
    return d + " Z"


# Every face has an eyes slot: two eyes 96 px apart in a 220 x 110 box, centred on (110, 58).
EYE_W, EYE_H = 220, 110
EYES = ((62, 60), (158, 60))


def _eyes(name, draw):
    s = Svg(EYE_W, EYE_H, (110, 58))
    for i, (x, y) in enumerate(EYES):
        draw(s, x, y, i)
    return name, s


def eye_parts():
    def angry(s, x, y, i):
        s.shape("ellipse", WHITE, 8, cx=x, cy=y + 6, rx=30, ry=34)
        s.el("ellipse", cx=x - 9, cy=y + 10, rx=15, ry=19, fill=INK)
        s.el("circle", cx=x - 14, cy=y + 2, r=6, fill=WHITE)
        # brows slant down towards the nose: a scowl
        s.line(f"M {x - 34},{y - 34} L {x + 30},{y - 18}" if i == 0 else f"M {x - 30},{y - 18} L {x + 34},{y - 34}", 13)

    def beast(s, x, y, i):
        s.shape("ellipse", s.grad("#FFD84A", 0.5, 0.2), 8, cx=x, cy=y + 6, rx=30, ry=32)
        s.el("ellipse", cx=x - 8, cy=y + 8, rx=7, ry=22, fill=INK)
        s.el("circle", cx=x - 15, cy=y - 4, r=5, fill=WHITE)
        s.line(f"M {x - 36},{y - 30} L {x + 30},{y - 14}" if i == 0 else f"M {x - 30},{y - 14} L {x + 36},{y - 30}", 13)

    def cute(s, x, y, i):
        s.el("ellipse", cx=x, cy=y + 4, rx=22, ry=30, fill=INK)
        s.el("circle", cx=x - 7, cy=y - 8, r=8, fill=WHITE)
        s.el("circle", cx=x + 7, cy=y + 16, r=4, fill=WHITE)

    def glow(colour):
        def draw(s, x, y, i):
            s.el("ellipse", cx=x, cy=y + 4, rx=34, ry=30, fill=colour, fill_opacity=0.35)
            s.shape("ellipse", s.radial(WHITE, colour, mid=(45, light(colour, 0.5))), 7, cx=x, cy=y + 4, rx=24, ry=21)
            s.line(f"M {x - 30},{y - 24} L {x + 26},{y - 10}" if i == 0 else f"M {x - 26},{y - 10} L {x + 30},{y - 24}", 11)
        return draw

    def closed(s, x, y, i):
        s.line(f"M {x - 24},{y + 8} Q {x},{y + 24} {x + 24},{y + 8}", 9)

    def hurt(s, x, y, i):
        s.line(f"M {x - 20},{y - 10} L {x + 14},{y + 6} L {x - 20},{y + 22}" if i == 0 else
               f"M {x + 20},{y - 10} L {x - 14},{y + 6} L {x + 20},{y + 22}", 10)

    def dead(s, x, y, i):
        s.line(f"M {x - 18},{y - 12} L {x + 18},{y + 24} M {x + 18},{y - 12} L {x - 18},{y + 24}", 10)

    out = [_eyes("eyes_angry", angry), _eyes("eyes_beast", beast), _eyes("eyes_cute", cute),
           _eyes("eyes_glow_red", glow("#FF4A3A")), _eyes("eyes_glow_yellow", glow("#FFD84A")),
           _eyes("eyes_glow_cyan", glow("#7FF6FF")), _eyes("eyes_closed", closed),
           _eyes("eyes_hurt", hurt), _eyes("eyes_dead", dead)]

    s = Svg(EYE_W, EYE_H, (110, 58))  # a spider's cluster: two big eyes and four small ones
    for x, y, r in ((70, 66, 27), (150, 66, 27), (30, 40, 12), (190, 40, 12), (84, 22, 11), (136, 22, 11)):
        s.shape("circle", s.radial("#FF7A6E", "#A12323"), 7, cx=x, cy=y, r=r)
        s.el("circle", cx=x - r * 0.35, cy=y - r * 0.35, r=max(3, r * 0.3), fill=WHITE)
    out.append(("eyes_spider", s))
    return out


def leg(pants, boot):
    """A trouser leg from the hip with a boot whose toe points left (the way enemies face)."""
    s = Svg(100, 150, (50, 14))
    s.shape("rect", s.grad(pants, horizontal=True), x=30, y=6, width=42, height=104, rx=18)
    d = "M 12,130 Q 12,104 36,100 L 72,100 Q 86,100 86,116 L 86,142 L 20,142 Q 12,142 12,130 Z"
    s.path(d, s.grad(boot), 0)
    s.el("path", d="M 12,132 L 86,132 L 86,142 L 18,142 Z", fill=dark(boot, 0.45))
    s.gloss("M 26,108 Q 44,102 62,106 Q 42,110 32,116 Z")
    s.path(d, "none")
    return s


def paw_leg(fur, pad=None, claw="#FFF9EA"):
    """A furry leg ending in a clawed foot."""
    s = Svg(110, 150, (55, 14))
    s.shape("rect", s.grad(fur, horizontal=True), x=28, y=6, width=54, height=112, rx=24)
    s.shape("ellipse", s.grad(fur), cx=52, cy=124, rx=42, ry=20)
    for x in (16, 30, 44):
        s.path(f"M {x},134 L {x - 10},146 L {x + 8},142 Z", claw, 5)
    s.gloss("M 40,18 Q 56,14 66,20 L 62,70 Q 50,60 44,70 Z", 0.25)
    return s


def arm(colour, cuff=None, length=104, width=44):
    """An arm hanging from the shoulder; the hand bone sits `length` px below the pivot."""
    h = length + 30
    s = Svg(80, h, (40, 16))
    x = 40 - width / 2
    s.shape("rect", s.grad(colour, horizontal=True), 0, x=x, y=6, width=width, height=length + 10, rx=width / 2)
    if cuff:
        s.shape("rect", cuff, 0, x=x, y=length - 18, width=width, height=24, rx=8)
        s.line(f"M {x + 1},{length - 18} L {x + width - 1},{length - 18}", 6)
    s.shape("rect", "none", x=x, y=6, width=width, height=length + 10, rx=width / 2)
    return s


def hand(skin):
    s = Svg(72, 72, (36, 36))
    s.shape("circle", s.grad(skin), cx=36, cy=36, r=24)
    s.el("circle", cx=29, cy=28, r=6, fill=WHITE, fill_opacity=0.5)
    return s


def claw_hand(fur, claw="#FFF9EA", size=1.0):
    """A paw with three claws that point down and forward (left)."""
    s = Svg(100, 100, (50, 44))
    r = 30 * size
    for dx, dy in ((-22, 20), (-8, 28), (8, 30)):
        x, y = 50 + dx * size, 44 + dy * size
        s.path(f"M {x - 7},{y - 6} L {x - 8},{y + 18 * size} L {x + 7},{y - 2} Z", claw, 5)
    s.shape("circle", s.grad(fur), cx=50, cy=44, r=r)
    s.el("circle", cx=50 - r * 0.35, cy=44 - r * 0.35, r=r * 0.25, fill=WHITE, fill_opacity=0.45)
    return s


def shadow():
    s = Svg(320, 60, (160, 30))
    s.el("ellipse", cx=160, cy=30, rx=150, ry=24, fill="#10182F", fill_opacity=0.22)
    return s
