"""Wolves, dragons, the cobra, the spider and the spirits. Everything faces left."""
import math

from .common_art import fuzzy
from .svg import INK, WHITE, Svg, dark, light


# ---- wolves -------------------------------------------------------------------------------------

def wolf_body(fur, belly):
    s = Svg(340, 190, (170, 95))
    d = "M 40,80 Q 50,24 130,26 L 230,28 Q 316,32 312,100 Q 308,158 230,158 L 110,160 Q 34,158 40,80 Z"
    s.path(d, s.grad(fur), 0)
    s.path("M 70,120 Q 150,150 250,128 Q 230,160 150,160 Q 80,158 70,120 Z", belly, 0)
    s.path(fuzzy(76, 92, 52, 56, 9, 0.18), s.grad(belly), 0)
    s.gloss("M 110,40 Q 180,30 250,40 Q 180,46 130,62 Z", 0.3)
    s.path(d, "none")
    return s


def wolf_head(fur, belly, open_=False):
    s = Svg(320, 300, (220, 230))
    s.path("M 130,112 L 140,20 L 192,92 Z", s.grad(fur), 9)
    s.path("M 200,96 L 236,10 L 262,104 Z", s.grad(dark(fur, 0.1)), 9)
    s.path("M 148,84 L 150,50 L 172,84 Z", "#E2A4A4", 0)
    s.path(fuzzy(240, 170, 60, 70, 8, 0.2), s.grad(belly), 9)
    s.shape("ellipse", s.grad(fur), cx=190, cy=150, rx=96, ry=86)
    if open_:
        s.path("M 130,176 L 40,214 Q 30,236 60,240 L 150,218 Z", "#B03040", 9)
        s.path("M 150,170 Q 50,190 10,150 Q 14,110 60,116 L 140,116 Z", s.grad(fur), 9)
        s.path("M 150,196 L 60,232 Q 50,256 80,256 L 160,224 Z", s.grad(belly), 9)
        s.path("M 40,160 L 48,182 L 58,162 Z M 80,164 L 88,186 L 98,166 Z", WHITE, 5)
        s.shape("ellipse", INK, 0, cx=16, cy=134, rx=16, ry=13)
    else:
        s.path("M 140,130 Q 50,124 24,168 Q 24,206 80,206 L 160,198 Z", s.grad(belly), 9)
        s.shape("ellipse", INK, 0, cx=30, cy=160, rx=18, ry=14)
        s.line("M 40,190 Q 80,196 110,186", 7)
        s.path("M 80,192 L 86,212 L 96,190 Z", WHITE, 5)
    s.gloss("M 150,90 Q 190,72 230,78 Q 184,90 164,120 Z", 0.3)
    return s


def wolf_leg(fur):
    s = Svg(90, 190, (45, 14))
    s.shape("rect", s.grad(fur, horizontal=True), x=22, y=6, width=48, height=150, rx=22)
    s.shape("ellipse", s.grad(fur), cx=38, cy=160, rx=32, ry=17)
    s.line("M 22,168 L 24,152 M 38,172 L 38,156", 5)
    return s


def wolf_tail(fur, tip):
    s = Svg(210, 160, (20, 110))
    d = "M 14,106 Q 80,130 140,90 Q 190,50 196,14 Q 210,80 170,120 Q 110,160 20,132 Z"
    s.path(d, s.grad(fur), 0)
    s.path("M 150,86 Q 190,50 196,14 Q 210,80 176,114 Q 166,96 150,86 Z", tip, 0)
    s.path(d, "none")
    return s


def ghost_wisps():
    s = Svg(300, 160, (150, 150))
    for x, h, c in ((60, 110, "#B8F4FF"), (140, 150, "#86E4FF"), (220, 120, "#B8F4FF")):
        s.path(f"M {x - 34},150 Q {x - 40},{150 - h * 0.6} {x + 6},{150 - h} Q {x - 4},{150 - h * 0.5} {x + 34},150 Z",
               c, 8, fill_opacity=0.8)
    return s


# ---- dragons ------------------------------------------------------------------------------------

def dragon_body(skin, belly, spikes):
    s = Svg(320, 300, (160, 276))
    for i, y in enumerate((60, 110, 160, 210)):
        x = 244 + i * 10
        s.path(f"M {x - 10},{y - 14} L {x + 40},{y + 2} L {x},{y + 30} Z", spikes, 8)
    d = "M 96,40 Q 160,10 212,40 Q 284,92 288,192 Q 292,274 208,276 L 108,276 Q 28,272 32,192 Q 36,92 96,40 Z"
    s.path(d, s.grad(skin), 0)
    bd = "M 70,120 Q 100,80 156,84 Q 166,160 152,262 L 104,264 Q 58,252 60,190 Z"
    s.path(bd, s.grad(belly, 0.3, 0.2), 7)
    for y in (130, 170, 210, 246):
        s.line(f"M {64 + (y - 120) * 0.02},{y} Q 110,{y + 8} 156,{y - 2}", 6, dark(belly, 0.3))
    s.gloss("M 110,50 Q 160,30 206,46 Q 150,56 124,94 Z", 0.35)
    s.path(d, "none")
    return s


def dragon_head(skin, belly, horn, style, roar=False):
    s = Svg(400, 360, (250, 300))
    if style == "crystal":
        for x, y, a, h in ((250, 90, -20, 120), (300, 100, 20, 110), (340, 140, 50, 80)):
            r = math.radians(a)
            tx, ty = x + h * math.sin(r), y - h * math.cos(r)
            s.path(f"M {x - 20},{y + 10} L {tx:.0f},{ty:.0f} L {x + 22},{y + 14} Z", s.grad(horn, 0.5, 0.2), 9)
    else:
        s.path("M 220,100 Q 240,30 310,10 Q 270,60 266,110 Z", s.grad(horn, 0.3, 0.3), 9)
        s.path("M 290,120 Q 340,60 400,60 Q 350,100 330,150 Z", s.grad(horn, 0.3, 0.3), 9)
    s.path("M 340,200 L 396,190 L 350,236 L 390,260 L 330,262 Z", s.grad(dark(skin, 0.1)), 9)
    s.shape("ellipse", s.grad(skin), cx=260, cy=180, rx=110, ry=104)
    if roar:
        s.path("M 190,214 L 40,264 Q 30,290 70,296 L 220,262 Z", "#B03040", 9)
        s.path("M 200,200 L 50,270 Q 48,300 80,300 L 220,268 Z", s.grad(belly), 9)
        s.path("M 210,196 Q 90,176 30,120 Q 40,80 100,92 L 200,124 Z", s.grad(skin), 9)
        s.path("M 70,140 L 76,166 L 90,146 Z M 120,154 L 126,180 L 140,160 Z", WHITE, 5)
        s.el("ellipse", cx=54, cy=108, rx=10, ry=7, fill=INK)
    else:
        snout = "M 190,130 Q 70,120 30,170 Q 20,236 100,246 L 230,244 Z"
        s.path(snout, s.grad(skin))
        s.path("M 40,214 Q 120,236 220,220 L 226,246 L 100,248 Q 44,244 40,214 Z", s.grad(belly), 0)
        s.line("M 36,212 Q 120,232 220,218", 8)
        s.path("M 100,222 L 108,246 L 120,224 Z", WHITE, 5)
        s.el("ellipse", cx=56, cy=160, rx=10, ry=7, fill=INK)
    if style == "crown":
        s.path("M 200,92 L 206,40 L 232,70 L 252,28 L 272,70 L 298,44 L 300,98 Q 250,110 200,92 Z",
               s.grad("#FFE97A", 0.3, 0.3), 8)
        s.shape("circle", "#E0202C", 6, cx=250, cy=84, r=10)
    s.gloss("M 200,100 Q 250,78 300,86 Q 240,100 216,132 Z", 0.32)
    return s


def dragon_wing(bone, membrane):
    s = Svg(300, 280, (40, 250))
    d = "M 40,250 Q 80,120 190,30 Q 250,10 290,20 Q 270,90 250,120 Q 220,110 200,150 Q 170,140 150,190 " \
        "Q 110,180 90,240 Z"
    s.path(d, s.grad(membrane, 0.25, 0.25), 0)
    s.line("M 190,30 L 250,120 M 190,30 L 200,150 M 190,30 L 150,190", 7, dark(membrane, 0.4))
    s.path(d, "none")
    s.line("M 40,250 Q 80,120 190,30 Q 250,10 290,20", 22, INK)
    s.line("M 40,250 Q 80,120 190,30 Q 250,10 290,20", 10, bone)
    return s


def dragon_leg(skin, claw):
    s = Svg(170, 170, (90, 30))
    for x in (16, 34, 52):
        s.path(f"M {x + 4},146 L {x - 10},160 L {x + 14},156 Z", claw, 5)
    s.shape("ellipse", s.grad(skin), cx=70, cy=140, rx=60, ry=22)
    s.shape("ellipse", s.grad(skin), cx=100, cy=80, rx=62, ry=72)
    s.gloss("M 70,30 Q 100,16 130,30 Q 100,36 84,60 Z", 0.3)
    return s


def dragon_arm(skin, claw):
    s = Svg(80, 130, (40, 14))
    s.shape("rect", s.grad(skin, horizontal=True), x=22, y=6, width=36, height=90, rx=18)
    for dx in (-16, 0):
        s.path(f"M {40 + dx - 6},100 L {40 + dx - 10},122 L {40 + dx + 6},104 Z", claw, 5)
    s.shape("circle", s.grad(skin), cx=40, cy=96, r=20)
    return s


def dragon_tail(skin, spikes):
    s = Svg(320, 200, (30, 60))
    d = "M 20,30 Q 60,150 200,150 Q 250,150 270,110 Q 262,170 200,178 Q 50,190 10,80 Z"
    s.path("M 262,120 L 316,80 L 300,150 L 250,150 Z", s.grad(spikes), 9)
    s.path(d, s.grad(skin), 0)
    s.path(d, "none")
    return s


def rubble():
    s = Svg(520, 180, (260, 166))
    s.el("ellipse", cx=260, cy=150, rx=240, ry=26, fill="#10182F", fill_opacity=0.3)
    for x, y, rx, ry, c in ((120, 130, 90, 46, "#A89C8A"), (400, 126, 96, 50, "#A89C8A"),
                            (220, 146, 80, 32, "#C8BCA8"), (320, 146, 84, 32, "#BCB09C"),
                            (60, 150, 56, 26, "#C8BCA8"), (460, 150, 54, 26, "#BCB09C")):
        s.shape("ellipse", s.grad(c, 0.35, 0.3), cx=x, cy=y, rx=rx, ry=ry)
    s.line("M 100,120 L 130,140 M 390,110 L 420,136", 6)
    return s


def dragon_neck(skin, belly):
    s = Svg(220, 420, (110, 410))
    d = "M 40,410 Q 30,250 70,150 Q 100,60 120,20 L 200,30 Q 176,120 168,200 Q 160,300 184,410 Z"
    s.path(d, s.grad(skin, horizontal=True), 0)
    s.path("M 44,400 Q 36,250 72,156 Q 96,90 112,50 L 130,60 Q 110,150 100,250 Q 96,330 100,400 Z",
           s.grad(belly, horizontal=True), 0)
    for y in (120, 190, 260, 330):
        s.line(f"M {56 + y * 0.0},{y + 10} L 112,{y}", 6, dark(belly, 0.3))
    s.path(d, "none")
    return s


# ---- the cobra ----------------------------------------------------------------------------------

def snake_coil(skin, belly):
    s = Svg(460, 220, (230, 206))
    s.path("M 400,180 Q 450,170 456,140 Q 440,150 410,150 Z", s.grad(skin), 8)
    s.shape("ellipse", s.grad(skin), cx=226, cy=160, rx=200, ry=44)
    s.line("M 50,168 Q 226,204 402,168", 12, belly)
    s.shape("ellipse", s.grad(light(skin, 0.08)), cx=240, cy=110, rx=150, ry=38)
    s.line("M 100,118 Q 240,150 380,118", 10, belly)
    for x in (140, 220, 300):
        s.el("ellipse", cx=x, cy=96, rx=16, ry=8, fill=dark(skin, 0.3))
    return s


def snake_neck(skin, belly):
    s = Svg(200, 360, (100, 340))
    d = "M 100,340 Q 160,250 110,170 Q 60,90 110,20"
    s.line(d, 80, INK)
    s.line(d, 62, skin)
    s.line("M 86,330 Q 136,250 90,172 Q 46,100 90,30", 18, belly)
    return s


def snake_head(skin, belly, hood, open_=False):
    s = Svg(340, 320, (180, 270))
    hd = "M 180,280 Q 50,250 56,130 Q 70,30 180,24 Q 290,30 304,130 Q 310,250 180,280 Z"
    s.path(hd, s.grad(hood), 0)
    s.path("M 180,250 Q 90,230 96,140 Q 110,70 180,64 Q 250,70 264,140 Q 270,230 180,250 Z",
           s.grad(belly, 0.2, 0.3), 0)
    for x in (140, 220):
        s.shape("ellipse", "none", 8, cx=x, cy=150, rx=22, ry=16)
    s.path(hd, "none")
    if open_:
        s.path("M 110,196 L 10,240 Q 10,262 40,262 L 130,230 Z", "#B03040", 8)
        s.path("M 130,200 L 30,246 Q 30,270 60,266 L 150,232 Z", s.grad(belly), 8)
        s.shape("ellipse", s.grad(skin), cx=140, cy=150, rx=90, ry=66)
        s.path("M 100,130 Q 20,130 10,190 Q 30,214 120,200 Z", s.grad(skin), 8)
        s.path("M 40,196 L 44,222 L 56,198 Z", WHITE, 5)
    else:
        s.shape("ellipse", s.grad(skin), cx=140, cy=160, rx=96, ry=70)
        s.path("M 100,140 Q 20,140 14,196 Q 40,230 130,214 Z", s.grad(skin), 8)
        s.line("M 24,208 Q 70,216 120,206", 7)
        s.el("ellipse", cx=36, cy=168, rx=7, ry=5, fill=INK)
    s.gloss("M 90,110 Q 140,90 180,96 Q 130,110 110,140 Z", 0.35)
    return s


def snake_tongue():
    s = Svg(120, 50, (110, 25))
    s.line("M 110,25 L 40,25 L 10,10 M 40,25 L 10,40", 16, INK)
    s.line("M 110,25 L 40,25 L 10,10 M 40,25 L 10,40", 7, "#F0533F")
    return s


# ---- the spider ---------------------------------------------------------------------------------

def spider_abdomen(skin, mark):
    s = Svg(340, 320, (110, 190))
    s.shape("ellipse", s.grad(skin, 0.3, 0.35), cx=190, cy=160, rx=140, ry=132)
    for i, (y, w) in enumerate(((80, 70), (140, 92), (200, 74))):
        s.path(f"M {190 - w},{y - 6} Q 190,{y + 44} {190 + w},{y - 6} Q 190,{y + 10} {190 - w},{y - 6} Z", mark, 6)
    s.gloss("M 110,70 Q 170,36 240,44 Q 170,60 130,104 Z", 0.3)
    return s


def spider_head(skin):
    s = Svg(300, 270, (170, 130))
    for x in (74, 130):
        s.path(f"M {x - 16},200 Q {x - 34},250 {x - 6},258 Q {x - 2},234 {x + 14},206 Z", "#E8DCC8", 7)
    s.shape("ellipse", s.grad(skin, 0.35, 0.35), cx=150, cy=134, rx=126, ry=108)
    s.gloss("M 80,70 Q 140,36 200,44 Q 130,62 100,100 Z", 0.3)
    return s


def spider_leg(skin, band, mirror=False):
    """A leg arching from the hip (the pivot) up to a high knee and down to the floor, 0.43 below."""
    w = 250
    pts = ((222, 160), (124, 26), (22, 332))
    if mirror:
        pts = tuple((w - x, y) for x, y in pts)
    (hx, hy), (kx, ky), (fx, fy) = pts
    s = Svg(w, 350, (hx, hy))
    d = f"M {hx},{hy} Q {(hx + kx) / 2:.0f},{ky} {kx},{ky} Q {(kx + fx) / 2 + (12 if mirror else -12):.0f},{ky + 10} {fx},{fy}"
    s.line(d, 46, INK)
    s.line(d, 30, skin)
    s.el("circle", cx=kx, cy=ky + 4, r=20, fill=band, stroke=INK, stroke_width=8)
    s.line(f"M {hx + (-30 if not mirror else 30)},{hy - 30} Q {kx + (20 if not mirror else -20)},{ky + 8} {kx},{ky + 6}",
           8, light(skin, 0.4), stroke_opacity=0.6)
    return s


# ---- spirits ------------------------------------------------------------------------------------

def flame(frame):
    s = Svg(400, 540, (200, 520))
    if frame == 0:
        d = ("M 200,520 Q 40,516 44,360 Q 48,260 120,180 Q 150,140 136,60 Q 214,110 220,180 Q 252,120 236,20 "
             "Q 344,120 350,300 Q 356,516 200,520 Z")
    else:
        d = ("M 200,520 Q 40,516 50,350 Q 60,250 110,190 Q 126,150 104,80 Q 196,120 206,190 Q 268,130 270,40 "
             "Q 350,150 352,310 Q 356,516 200,520 Z")
    s.path(d, s.radial("#FFE97A", "#E0202C", 50, 70, 70, mid=(45, "#FF8A1F")))
    s.gloss("M 110,300 Q 120,230 170,190 Q 140,260 140,320 Z", 0.3)
    return s


def flame_core():
    s = Svg(240, 320, (120, 300))
    d = "M 120,300 Q 30,296 34,200 Q 40,130 90,80 Q 100,130 120,140 Q 150,80 140,14 Q 210,90 210,200 Q 210,296 120,300 Z"
    s.path(d, s.radial(WHITE, "#FFC928", 50, 70, 70, mid=(50, "#FFEC85")), 0)
    s.path("M 70,226 Q 100,260 140,228 Q 104,244 70,226 Z", "#A12323", 7)
    return s


def flame_arm():
    s = Svg(130, 100, (100, 60))
    s.path("M 110,40 Q 60,30 16,60 Q 50,50 60,74 Q 80,52 116,80 Z", s.grad("#FF8A1F", 0.4, 0.3), 8)
    return s


def ghost_body():
    s = Svg(380, 480, (190, 470))
    d = ("M 40,250 Q 40,40 190,36 Q 340,40 340,250 L 346,440 Q 320,470 290,440 Q 262,412 236,444 Q 210,472 182,444 "
         "Q 156,414 130,446 Q 102,474 76,446 Q 50,420 34,440 Z")
    s.path(d, s.grad("#FFFFFF", 0, 0.2, stops=[(0, "#FFFFFF"), (60, "#F0F6FC"), (100, "#BFD0E6")]), 0)
    s.el("ellipse", cx=140, cy=262, rx=24, ry=30, fill=INK)
    s.el("ellipse", cx=140, cy=270, rx=12, ry=14, fill="#E0202C", fill_opacity=0.6)
    for x in (80, 230):
        s.el("ellipse", cx=x, cy=246, rx=22, ry=12, fill="#FF8A8A", fill_opacity=0.5)
    s.gloss("M 90,90 Q 150,52 220,56 Q 140,80 110,150 Z", 0.8)
    s.path(d, "none")
    return s


def ghost_arm():
    s = Svg(120, 100, (96, 30))
    s.path("M 100,20 Q 40,10 14,50 Q 10,80 40,78 Q 70,70 104,60 Z", s.grad("#FFFFFF", 0, 0.15), 9)
    return s


def sea_body():
    s = Svg(460, 580, (230, 560))
    d = "M 26,560 Q 6,260 110,130 Q 170,44 230,44 Q 300,44 356,130 Q 454,260 434,560 Z"
    s.path(d, s.grad("#33468C", 0.3, 0.35), 0)
    s.el("ellipse", cx=230, cy=330, rx=110, ry=80, fill="#5A72C0", fill_opacity=0.35)
    s.path("M 150,400 Q 230,370 310,400 Q 230,384 150,400 Z", "#1B2550", 8)
    s.gloss("M 110,220 Q 140,120 220,86 Q 160,150 150,250 Z", 0.3)
    s.path(d, "none")
    return s


def sea_water():
    s = Svg(560, 160, (280, 130))
    d = ("M 20,120 Q 40,70 90,90 Q 110,40 160,70 Q 200,50 230,80 Q 280,60 330,80 Q 370,50 410,76 Q 450,40 480,90 "
         "Q 530,74 540,120 Q 540,146 480,146 L 80,146 Q 20,146 20,120 Z")
    s.path(d, s.grad("#86D6FF", 0.4, 0.25))
    s.line("M 80,120 Q 150,100 220,118 M 320,116 Q 400,98 470,120", 7, WHITE)
    for x, y, r in ((40, 50, 10), (520, 40, 12), (110, 24, 7), (470, 14, 7)):
        s.shape("circle", "#D4F1FF", 6, cx=x, cy=y, r=r)
    return s


def sea_arm():
    s = Svg(150, 190, (50, 30))
    s.path("M 40,20 Q 100,20 120,90 Q 140,160 96,170 Q 60,176 60,130 Q 56,80 20,60 Z", s.grad("#33468C", 0.3, 0.3), 9)
    return s
