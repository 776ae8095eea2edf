"""A small writer of the SVG subset the game's rasteriser draws correctly (see docs/art.md):
shapes, groups and percentage gradients, presentation attributes only."""

INK = "#263050"
SHADE = "#10182F"
WHITE = "#FFFFFF"

# Art pixels per world unit: a 10 px outline is the hero's line weight at figure size.
PX = 400


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """`a` moved `t` of the way towards `b`."""
    x, y = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(p + (q - p) * t):02X}" for p, q in zip(x, y))


def light(c, t=0.4):
    return mix(c, WHITE, t)


def dark(c, t=0.35):
    return mix(c, SHADE, t)


def _attrs(a):
    out = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f"{v:.1f}".rstrip("0").rstrip(".")
        out.append(f'{k}="{v}"')
    return " ".join(out)


class Svg:
    """One art file: its design size in pixels and the point that sits on its bone."""

    def __init__(self, w, h, pivot):
        self.w, self.h, self.pivot = w, h, pivot
        self.defs, self.items, self.n = [], [], 0

    # Gradients: light on top, darker below, as every lit face in the game.
    def grad(self, c, lt=0.38, dk=0.32, horizontal=False, stops=None):
        gid = f"g{self.n}"
        self.n += 1
        stops = stops or [(0, light(c, lt)), (55, c), (100, dark(c, dk))]
        end = 'x2="100%" y2="0%"' if horizontal else 'x2="0%" y2="100%"'
        body = "".join(f'<stop offset="{o}%" stop-color="{s}"/>' for o, s in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="0%" y1="0%" {end}>{body}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, inner, outer, cx=50, cy=45, r=60, mid=None):
        gid = f"g{self.n}"
        self.n += 1
        stops = [(0, inner)] + ([mid] if mid else []) + [(100, outer)]
        body = "".join(f'<stop offset="{o}%" stop-color="{s}"/>' for o, s in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}%" cy="{cy}%" r="{r}%">{body}</radialGradient>')
        return f"url(#{gid})"

    def el(self, tag, **a):
        self.items.append(f"<{tag} {_attrs(a)}/>")

    def shape(self, tag, fill, sw=10, **a):
        """A filled shape with the Ink outline (sw 0: no outline)."""
        if sw:
            a.update(stroke=INK, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")
        self.el(tag, fill=fill, **a)

    def path(self, d, fill, sw=10, **a):
        self.shape("path", fill, sw, d=d, **a)

    def line(self, d, sw=8, color=INK, **a):
        self.el("path", d=d, fill="none", stroke=color, stroke_width=sw, stroke_linejoin="round",
                stroke_linecap="round", **a)

    def gloss(self, d, op=0.4):
        self.el("path", d=d, fill=WHITE, fill_opacity=op)

    def begin(self, transform=None, opacity=None):
        self.items.append(f"<g {_attrs(dict(transform=transform, opacity=opacity))}>")

    def end(self):
        self.items.append("</g>")

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">{defs}{"".join(self.items)}</svg>\n')
