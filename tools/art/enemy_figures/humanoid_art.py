"""Heads, bodies and weapons of the kinds that stand on two legs. Everything faces left."""
from .common_art import fuzzy
from .svg import INK, WHITE, Svg, dark, light, mix

TORSO = "M 64,24 L 176,24 Q 204,24 206,58 L 214,172 Q 216,200 186,200 L 54,200 Q 24,200 26,172 L 34,58 Q 36,24 64,24 Z"
BIG_TORSO = ("M 76,28 L 224,28 Q 266,28 270,72 L 282,186 Q 284,220 248,220 L 52,220 Q 16,220 18,186 L 30,72 "
             "Q 34,28 76,28 Z")


def torso(colour, big=False):
    s = Svg(300, 240, (150, 220)) if big else Svg(240, 220, (120, 200))
    d = BIG_TORSO if big else TORSO
    s.path(d, s.grad(colour), 0)
    return s, d


def finish(s, d, gloss=True):
    if gloss:
        x = 56 if s.w == 240 else 70
        s.gloss(f"M {x},38 Q {x + 34},30 {x + 64},32 Q {x + 24},44 {x + 6},80 Z", 0.35)
    s.path(d, "none")
    return s


# ---- bodies -------------------------------------------------------------------------------------

def body_bandit():
    s, d = torso("#D8403A")
    s.path("M 34,58 Q 36,24 64,24 L 92,24 L 100,200 L 54,200 Q 24,200 26,172 Z", s.grad("#8A5A2B"), 6)
    s.path("M 176,24 Q 204,24 206,58 L 214,172 Q 216,200 186,200 L 150,200 L 146,24 Z", s.grad("#8A5A2B"), 6)
    s.shape("rect", "#4A2E16", 0, x=26, y=150, width=190, height=26)
    s.line("M 27,150 L 214,150 M 26,176 L 215,176", 6)
    s.shape("rect", "#FFC21A", 6, x=104, y=146, width=34, height=34, rx=7)
    return finish(s, d)


def body_soldier():
    s, d = torso("#6F8A3A")
    s.line("M 50,30 L 190,170 M 190,30 L 50,170", 22, "#263050")
    s.line("M 50,30 L 190,170 M 190,30 L 50,170", 12, "#F4EBD0")
    for y in (70, 110):
        s.shape("circle", "#FFC21A", 5, cx=120, cy=y, r=9)
    s.shape("rect", "#4A2E16", 0, x=26, y=160, width=190, height=22)
    s.line("M 27,160 L 214,160 M 26,182 L 215,182", 6)
    return finish(s, d)


def body_guard():
    s, d = torso("#2F5AA8")
    s.path("M 92,24 L 120,64 L 148,24 Z", "#E8EEF8", 6)
    s.path("M 112,44 L 128,44 L 132,120 L 120,134 L 108,120 Z", "#1B2550", 6)
    s.path("M 160,70 L 184,70 L 184,92 Q 172,106 160,92 Z", "#FFC21A", 6)
    s.shape("rect", "#1B2550", 0, x=26, y=152, width=190, height=24)
    s.line("M 27,152 L 214,152 M 26,176 L 215,176", 6)
    s.shape("rect", "#D9E4F0", 6, x=104, y=150, width=30, height=28, rx=6)
    return finish(s, d)


def body_minotaur():
    s, d = torso("#9C5A34", big=True)
    s.line("M 150,70 Q 120,90 110,96 M 150,70 Q 180,90 190,96", 7, dark("#9C5A34", 0.5))
    s.line("M 60,40 L 240,190", 30, INK)
    s.line("M 60,40 L 240,190", 18, "#6B3A1E")
    s.path("M 18,186 L 282,186 Q 284,220 248,220 L 52,220 Q 16,220 18,186 Z", "#5C3A1E", 6)
    s.shape("rect", "#FFC21A", 6, x=132, y=178, width=36, height=30, rx=6)
    return finish(s, d)


def body_demon():
    s, d = torso("#E0402F")
    s.line("M 120,70 L 120,140 M 92,100 L 148,100 M 94,130 L 146,130", 6, dark("#E0402F", 0.45))
    s.path("M 26,160 L 214,160 L 216,186 Q 216,200 186,200 L 54,200 Q 24,200 26,186 Z", "#3A2A4A", 6)
    return finish(s, d)


def body_troll():
    s, d = torso("#38A896", big=True)
    s.line("M 40,80 Q 150,150 260,80", 8, INK)
    for i, x in enumerate((70, 100, 130, 170, 200, 230)):
        y = 88 + 40 * (1 - abs(x - 150) / 90)
        s.path(f"M {x - 8},{y} L {x},{y + 24} L {x + 8},{y} Z" if i % 2 else f"M {x},{y - 4} L {x},{y + 26}", "#FFF9EA", 6)
    for i in range(7):  # a skirt of big leaves
        x = 26 + i * 38
        s.path(f"M {x},170 Q {x + 20},230 {x + 40},172 Z", s.grad("#4DAF45" if i % 2 else "#6FCB4F"), 6)
    return finish(s, d)


def body_goblin():
    s, d = torso("#9A6A3C")
    s.path("M 54,200 L 66,176 L 80,200 L 96,178 L 112,200 L 128,176 L 146,200 L 162,178 L 178,200 L 194,176 "
           "L 212,196 Z", "#7A5230", 0)
    s.shape("rect", "#C89A5A", 5, x=140, y=70, width=40, height=34, rx=4)
    s.line("M 146,78 L 174,98 M 174,78 L 146,98", 4)
    s.line("M 28,146 Q 120,160 212,146", 12, "#D9AE6B")
    return finish(s, d)


def body_kappa():
    s, d = torso("#3FAF7A")
    s.path("M 70,44 Q 120,30 170,44 L 176,170 Q 120,196 64,170 Z", s.grad("#F6E7A6"), 6)
    s.line("M 68,90 L 172,90 M 66,130 L 174,130", 6, mix("#F6E7A6", INK, 0.35))
    return finish(s, d)


def shell_kappa():
    s = Svg(200, 260, (40, 230))
    d = "M 40,20 Q 180,30 186,140 Q 190,230 40,240 Z"
    s.path(d, s.grad("#8A6A3A"), 0)
    s.line("M 60,60 L 130,70 L 160,140 L 120,200 L 56,208", 7, dark("#8A6A3A", 0.5))
    s.gloss("M 70,34 Q 140,40 166,90 Q 120,60 72,56 Z", 0.35)
    s.path(d, "none")
    return s


def body_fur(fur, belly, big=False, tufts=True):
    s, d = torso(fur, big)
    w = s.w
    s.shape("ellipse", s.grad(belly), 0, cx=w / 2 - 6, cy=s.h * 0.58, rx=w * 0.27, ry=s.h * 0.32)
    if tufts:
        for x in (w * 0.3, w * 0.5, w * 0.7):
            s.line(f"M {x - 10},{s.h * 0.28} L {x},{s.h * 0.34} L {x + 10},{s.h * 0.28}", 6, dark(fur, 0.35))
    return finish(s, d)


def body_wendigo():
    s = Svg(220, 220, (110, 200))
    d = "M 70,24 L 150,24 Q 186,24 188,60 L 176,172 Q 172,200 144,200 L 76,200 Q 48,200 44,172 L 32,60 Q 34,24 70,24 Z"
    s.path(d, s.grad("#5A4636"), 0)
    for y in (70, 100, 130):  # ribs showing through the hide
        s.line(f"M 70,{y} Q 110,{y + 14} 150,{y}", 9, "#EDE3CF")
    s.path("M 44,180 L 60,160 L 76,200 Z M 150,200 L 162,160 L 178,182 Z", "#3B2C22", 0)
    return finish(s, d)


# ---- heads --------------------------------------------------------------------------------------
# A head is drawn round the neck pivot; the eyes slot is placed on the `eyes` point of each head.

def face(s, skin, cx=190, cy=230, rx=150, ry=135, ear=True, nose=True):
    if ear:
        s.shape("circle", s.grad(skin), cx=cx + 132, cy=cy + 14, r=30)
        s.line(f"M {cx + 126},{cy + 2} Q {cx + 142},{cy + 14} {cx + 130},{cy + 30}", 6)
    s.shape("ellipse", s.grad(skin), cx=cx, cy=cy, rx=rx, ry=ry)
    if nose:
        s.shape("ellipse", s.grad(dark(skin, 0.08)), 8, cx=cx - 112, cy=cy + 34, rx=24, ry=20)
    s.el("ellipse", cx=cx - 40, cy=cy + 74, rx=22, ry=12, fill="#FF8A8A", fill_opacity=0.45)


def head_bandit():
    s = Svg(400, 400, (200, 350))
    face(s, "#E8B48A")
    s.el("ellipse", cx=170, cy=318, rx=90, ry=34, fill="#5C3A1E", fill_opacity=0.2)
    s.line("M 112,318 Q 140,304 168,320", 8)
    s.line("M 236,250 L 262,290", 7, "#C0785A")  # a scar
    s.path("M 332,170 Q 390,150 392,110 Q 370,150 330,150 Z M 330,184 Q 386,200 384,246 Q 360,206 326,198 Z",
           s.grad("#C8302A"), 8)
    d = "M 42,214 Q 44,92 190,90 Q 336,92 340,206 Q 262,176 190,178 Q 112,180 42,214 Z"
    s.path(d, s.grad("#D8403A"), 9)
    for x, y in ((110, 150), (180, 124), (250, 140), (300, 170), (150, 176)):
        s.el("circle", cx=x, cy=y, r=9, fill=WHITE, fill_opacity=0.85)
    s.shape("circle", s.grad("#C8302A"), 8, cx=332, cy=176, r=20)
    return s, (150, 238)


def head_soldier():
    s = Svg(400, 400, (200, 350))
    face(s, "#FFD3B0")
    s.path("M 60,292 Q 96,278 126,292 Q 100,306 60,292 Z", "#6B4A2A", 6)
    s.line("M 120,324 L 160,322", 8)
    s.line("M 316,214 Q 300,300 240,352", 10, "#4A2E16")
    d = "M 56,196 Q 56,66 192,64 Q 326,66 326,196 Z"
    s.path(d, s.grad("#7C8F48"), 10)
    s.gloss("M 96,100 Q 150,74 200,76 Q 140,96 110,140 Z", 0.35)
    s.shape("ellipse", s.grad("#5F7334"), 10, cx=190, cy=198, rx=176, ry=26)
    return s, (150, 250)


def head_guard():
    s = Svg(400, 400, (200, 350))
    face(s, "#F5C9A0")
    s.path("M 54,292 Q 84,270 118,286 Q 150,268 186,290 Q 170,318 120,302 Q 76,320 54,292 Z", "#3B2A1A", 7)
    s.path("M 56,176 Q 40,86 192,78 Q 344,84 332,180 Z", s.grad("#2F5AA8"), 10)
    s.shape("rect", "#1B2550", 10, x=52, y=150, width=284, height=40, rx=12)
    s.path("M 70,182 Q 8,184 14,210 Q 90,222 190,190 Z", s.grad("#263050", 0.3, 0.2), 9)
    s.path("M 150,104 L 176,112 L 176,136 Q 163,152 150,136 Z", s.grad("#FFC21A"), 7)
    return s, (150, 246)


def head_minotaur():
    s = Svg(440, 440, (220, 400))
    horn = "#F4EBD0"
    s.path("M 126,150 Q 40,140 36,40 Q 74,110 150,110 Z", s.grad(horn, 0.2, 0.3), 10)
    s.path("M 300,140 Q 394,130 404,26 Q 360,100 282,104 Z", s.grad(horn, 0.2, 0.3), 10)
    s.shape("ellipse", s.grad("#8A4A2A"), cx=56, cy=200, rx=46, ry=22)
    s.shape("ellipse", s.grad("#8A4A2A"), cx=380, cy=196, rx=46, ry=22)
    s.shape("ellipse", s.grad("#9C5A34"), cx=220, cy=240, rx=146, ry=136)
    s.path("M 170,110 L 190,84 L 212,108 L 232,80 L 252,108 L 272,90 L 276,130 Q 220,150 168,130 Z", "#4A2A16", 7)
    s.shape("ellipse", s.grad("#E8B48A"), cx=142, cy=304, rx=104, ry=70)
    s.el("ellipse", cx=96, cy=300, rx=12, ry=16, fill=INK)
    s.el("ellipse", cx=150, cy=300, rx=12, ry=16, fill=INK)
    s.el("circle", cx=124, cy=340, r=22, fill="none", stroke=INK, stroke_width=16)
    s.el("circle", cx=124, cy=340, r=22, fill="none", stroke="#FFC21A", stroke_width=8)
    s.gloss("M 120,140 Q 170,116 220,118 Q 160,140 136,180 Z", 0.3)
    return s, (188, 226)


def head_demon():
    s = Svg(400, 420, (200, 370))
    horn = "#3A2A4A"
    s.path("M 116,140 Q 96,60 150,20 Q 140,80 170,124 Z", s.grad(horn, 0.35, 0.2), 9)
    s.path("M 246,124 Q 286,50 350,40 Q 300,90 290,140 Z", s.grad(horn, 0.35, 0.2), 9)
    s.path("M 318,236 L 396,196 L 336,276 Z", s.grad("#E0402F"), 9)
    face(s, "#E8463A", cy=250, ear=False)
    s.path("M 96,314 Q 150,350 210,312 Q 150,330 96,314 Z", "#7A1020", 7)
    s.path("M 114,320 L 122,346 L 132,324 Z M 176,324 L 184,348 L 192,318 Z", WHITE, 5)
    s.path("M 126,378 L 150,384 L 134,410 Z", "#3A2A4A", 6)
    return s, (150, 252)


def head_troll():
    s = Svg(420, 420, (210, 370))
    s.path("M 120,130 L 130,40 L 160,110 L 180,20 L 206,104 L 232,28 L 250,110 L 286,48 L 290,134 Z",
           s.grad("#FF8A1F", 0.3, 0.3), 9)
    s.path("M 330,230 L 416,180 L 360,282 Z", s.grad("#38A896"), 9)
    s.el("circle", cx=364, cy=286, r=16, fill="none", stroke=INK, stroke_width=14)
    s.el("circle", cx=364, cy=286, r=16, fill="none", stroke="#FFC21A", stroke_width=7)
    face(s, "#3DB5A0", cx=200, cy=250, ear=False, nose=False)
    s.line("M 250,250 L 290,238 M 254,276 L 294,264", 12, "#E0202C")
    s.shape("ellipse", s.grad("#2E9080"), 9, cx=84, cy=262, rx=40, ry=30)
    s.line("M 96,336 Q 160,320 224,336", 9)
    s.path("M 110,336 L 118,296 L 132,332 Z M 196,332 L 208,294 L 220,336 Z", "#FFF9EA", 6)
    return s, (160, 236)


def head_goblin():
    s = Svg(440, 400, (220, 350))
    skin = "#8CC63F"
    s.path("M 110,210 Q 30,160 4,120 Q 50,230 120,260 Z", s.grad(skin), 9)
    s.path("M 330,200 Q 410,150 436,100 Q 420,220 330,250 Z", s.grad(skin), 9)
    s.line("M 40,150 Q 80,200 110,222 M 400,140 Q 370,200 336,222", 6, dark(skin, 0.3))
    s.shape("ellipse", s.grad(skin), cx=220, cy=240, rx=135, ry=120)
    s.path("M 118,250 Q 40,270 52,306 Q 84,320 134,292 Z", s.grad(dark(skin, 0.08)), 9)
    s.line("M 150,318 Q 200,344 256,316", 8)
    s.path("M 180,326 L 188,346 L 198,330 Z", WHITE, 5)
    s.line("M 220,124 Q 210,84 236,70 M 240,124 Q 246,90 276,88", 6)
    s.el("ellipse", cx=196, cy=300, rx=20, ry=11, fill="#FF8A8A", fill_opacity=0.4)
    return s, (200, 228)


def head_kappa():
    s = Svg(400, 400, (200, 350))
    skin = "#3FAF7A"
    face(s, skin, cy=236, ear=False, nose=False)
    s.path("M 50,166 L 70,130 L 96,150 L 120,112 L 150,136 L 190,104 L 226,134 L 262,110 L 290,146 L 318,128 "
           "L 332,172 Q 190,120 50,166 Z", s.grad("#1F6B4A", 0.3, 0.2), 8)
    s.shape("ellipse", s.grad("#F4FAFF", 0.1, 0.15), 9, cx=192, cy=112, rx=96, ry=30)
    s.el("ellipse", cx=192, cy=110, rx=70, ry=16, fill="#86D6FF")
    s.path("M 90,262 Q 10,270 20,296 Q 60,318 118,302 Z", s.grad("#FFC928", 0.3, 0.3), 9)
    s.line("M 28,292 Q 70,296 110,288", 6)
    return s, (170, 228)


def head_buynip():
    s = Svg(420, 420, (210, 370))
    fur = "#8C6BB8"
    s.path("M 140,150 Q 120,80 160,60 Q 156,110 178,140 Z", "#FFF1C8", 8)
    s.path("M 256,140 Q 290,80 330,84 Q 296,112 284,150 Z", "#FFF1C8", 8)
    s.path("M 320,220 Q 410,220 404,300 Q 370,260 320,272 Z", s.grad(dark(fur, 0.15)), 9)
    s.path(fuzzy(206, 250, 150, 130, 16, 0.08), s.grad(fur))
    s.shape("ellipse", s.grad("#C7B0E8"), 0, cx=150, cy=296, rx=90, ry=56)
    s.shape("ellipse", s.grad("#5A3A7A", 0.35, 0.2), 9, cx=74, cy=268, rx=32, ry=26)
    s.line("M 100,330 Q 150,346 200,328", 8)
    s.path("M 110,332 L 112,300 L 128,334 Z M 182,332 L 190,298 L 200,330 Z", "#FFF9EA", 6)
    return s, (160, 232)


def head_yeti():
    s = Svg(440, 440, (220, 390))
    s.path(fuzzy(220, 250, 176, 158, 18, 0.1, 0.2), s.grad("#F4F8FC", 0.6, 0.18))
    s.path("M 190,100 L 206,70 L 222,100 L 240,66 L 252,104 Z", "#E6EEF6", 7)
    fd = "M 56,250 Q 60,170 150,168 Q 250,168 262,250 Q 266,350 160,356 Q 54,350 56,250 Z"
    s.path(fd, s.grad("#8EC8E8"))
    s.path("M 96,302 Q 160,350 226,300 Q 160,318 96,302 Z", "#3B4A7A", 7)
    s.path("M 116,306 L 124,332 L 136,310 Z M 186,310 L 196,332 L 204,304 Z", WHITE, 5)
    s.shape("ellipse", "#3B4A7A", 0, cx=86, cy=270, rx=12, ry=9)
    return s, (160, 236)


def head_bear():
    s = Svg(420, 420, (210, 370))
    fur = "#9A5B2E"
    for cx, cy in ((110, 120), (300, 110)):
        s.shape("circle", s.grad(fur), cx=cx, cy=cy, r=48)
        s.el("circle", cx=cx, cy=cy + 4, r=26, fill="#E2A47A")
    s.path(fuzzy(206, 246, 158, 138, 18, 0.06), s.grad(fur))
    s.shape("ellipse", s.grad("#E8C08A"), cx=132, cy=290, rx=86, ry=60)
    s.shape("ellipse", s.grad("#263050", 0.3, 0.1), 0, cx=74, cy=262, rx=30, ry=22)
    s.el("ellipse", cx=66, cy=254, rx=10, ry=6, fill=WHITE, fill_opacity=0.5)
    s.line("M 80,284 L 84,312 Q 110,330 140,312", 8)
    s.gloss("M 110,140 Q 160,114 220,116 Q 150,138 126,170 Z", 0.3)
    return s, (176, 210)


def head_wendigo():
    s = Svg(460, 460, (260, 420))
    for d in ("M 210,170 L 150,40 M 170,90 L 100,60 M 160,60 L 170,4 M 130,70 L 80,20",
              "M 290,160 L 350,30 M 330,80 L 410,50 M 342,52 L 336,4 M 380,60 L 430,14"):
        s.line(d, 30, INK)
        s.line(d, 16, "#C8A87A")
    s.path(fuzzy(300, 300, 130, 120, 14, 0.16), s.grad("#3B2C22", 0.3, 0.2))
    sk = "M 130,200 Q 200,150 300,170 Q 370,190 360,270 Q 350,330 270,350 L 200,380 Q 110,400 60,360 " \
         "Q 30,330 60,300 Q 110,270 130,200 Z"
    s.path(sk, s.grad("#EDE3CF", 0.4, 0.3))
    s.el("ellipse", cx=200, cy=250, rx=96, ry=44, fill="#263050", fill_opacity=0.9)
    s.el("ellipse", cx=70, cy=330, rx=10, ry=8, fill=INK)
    s.line("M 90,364 L 100,384 M 120,370 L 128,392 M 150,372 L 156,394", 7)
    return s, (200, 246)


# ---- weapons: drawn pointing up from the grip (the pivot) ---------------------------------------

def sword():
    s = Svg(110, 330, (55, 282))
    d = "M 46,258 L 46,84 Q 48,30 88,10 Q 72,64 74,124 L 72,258 Z"
    s.path(d, s.grad("#D9E4F0", 0.5, 0.35, horizontal=True))
    s.line("M 60,250 L 60,100", 5, WHITE, stroke_opacity=0.8)
    s.shape("rect", s.grad("#5C3A1E"), 8, x=44, y=270, width=22, height=40, rx=8)
    s.shape("rect", s.grad("#FFC21A"), 8, x=14, y=252, width=82, height=22, rx=9)
    s.shape("circle", s.grad("#FFC21A"), 8, cx=55, cy=316, r=12)
    return s


def baton():
    s = Svg(70, 280, (35, 226))
    s.shape("rect", s.grad("#4A5070", 0.3, 0.3, horizontal=True), x=22, y=10, width=26, height=250, rx=13)
    for y in (206, 224, 242):
        s.line(f"M 24,{y} L 46,{y}", 5, "#8A94B8")
    s.el("rect", x=28, y=24, width=6, height=150, rx=3, fill=WHITE, fill_opacity=0.35)
    return s


def trident():
    s = Svg(160, 500, (80, 360))
    s.shape("rect", s.grad("#3A2A4A", 0.35, 0.2, horizontal=True), x=70, y=110, width=20, height=370, rx=10)
    prongs = ("M 22,30 L 22,108 Q 22,136 62,136 L 98,136 Q 138,136 138,108 L 138,30 L 118,66 L 118,110 "
              "L 92,110 L 92,60 L 80,14 L 68,60 L 68,110 L 42,110 L 42,66 Z")
    s.path(prongs, s.grad("#FFC21A"))
    s.shape("circle", "#E0202C", 7, cx=80, cy=140, r=11)
    return s


def double_axe():
    s = Svg(240, 420, (120, 340))
    s.shape("rect", s.grad("#8A5A2B", 0.35, 0.3, horizontal=True), x=108, y=30, width=24, height=370, rx=11)
    for sign in (-1, 1):
        x0 = 108 if sign < 0 else 132
        d = (f"M {x0},70 Q {120 + sign * 70},40 {120 + sign * 110},56 Q {120 + sign * 124},130 "
             f"{120 + sign * 110},200 Q {120 + sign * 70},214 {x0},180 Z")
        s.path(d, s.grad("#D9E4F0", 0.5, 0.4))
    s.shape("rect", "#5C3A1E", 8, x=104, y=250, width=32, height=16, rx=5)
    return s


def club():
    s = Svg(190, 400, (95, 350))
    for x, y, dx in ((40, 90, -1), (150, 70, 1), (44, 170, -1), (148, 150, 1), (96, 24, 0)):
        tip = (x + dx * 36, y - 14) if dx else (x, y - 34)
        s.path(f"M {x - 14},{y - 6} L {tip[0]},{tip[1]} L {x + 14},{y + 12} Z", "#FFF9EA", 6)
    d = "M 80,370 L 66,150 Q 42,40 95,24 Q 150,40 126,150 L 110,370 Z"
    s.path(d, s.grad("#A8743A", 0.3, 0.35, horizontal=True))
    s.line("M 82,300 L 108,310 M 82,320 L 108,330 M 82,340 L 108,350", 6)
    s.gloss("M 76,60 Q 90,40 104,40 Q 88,70 86,140 Q 74,100 76,60 Z", 0.3)
    return s


def bomb():
    s = Svg(150, 190, (70, 126))
    s.line("M 86,64 Q 100,30 126,34", 9, "#8A5A2B")
    s.path("M 126,14 L 132,30 L 148,30 L 136,40 L 142,56 L 126,46 L 112,56 L 116,40 L 104,30 L 120,30 Z",
           s.grad("#FFC928", 0.5, 0.2), 5)
    s.shape("circle", s.radial("#6A78A8", "#1B2550", 35, 35, 70), cx=70, cy=126, r=52)
    s.shape("rect", "#7C91AD", 8, x=60, y=62, width=32, height=22, rx=6)
    s.el("ellipse", cx=52, cy=106, rx=14, ry=10, fill=WHITE, fill_opacity=0.45)
    return s


def musket():
    s = Svg(360, 130, (210, 80))  # the muzzle is at x 16
    s.begin("translate(-60,0)")
    stock = "M 230,52 L 330,52 Q 372,54 410,74 L 410,112 Q 360,108 310,88 L 230,88 Z"
    s.path(stock, s.grad("#A8743A"))
    s.shape("rect", s.grad("#7C91AD", 0.4, 0.4), x=84, y=44, width=180, height=22, rx=6)
    s.shape("rect", s.grad("#A8743A"), 8, x=130, y=60, width=120, height=22, rx=9)
    s.shape("rect", "#5F6F8F", 7, x=76, y=38, width=22, height=34, rx=5)
    s.line("M 250,88 Q 256,110 278,104", 7)
    s.end()
    return s


def muzzle_flash():
    s = Svg(180, 150, (168, 75))
    pts = []
    import math
    for i in range(14):
        a = math.pi * 2 * i / 14
        r = 80 if i % 2 == 0 else 36
        pts.append(f"{90 + r * math.cos(a) * 1.05:.0f},{75 + r * math.sin(a) * 0.85:.0f}")
    s.shape("polygon", s.radial(WHITE, "#FF8A1F", mid=(40, "#FFE97A")), 7, points=" ".join(pts))
    return s
