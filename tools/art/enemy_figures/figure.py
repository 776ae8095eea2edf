"""Builds one skeleton file: bones, slots, the default skin and the three animations the game plays."""
from .svg import PX

ART_DIR = "characters/enemies"
FAR = "c4c8da"  # limbs on the far side are drawn a shade darker


class Art:
    """Every art file the figures use, by name; each is written once however many kinds share it."""

    def __init__(self):
        self.files = {}

    def add(self, name, svg):
        if name not in self.files:
            self.files[name] = svg
        return name

    def get(self, name):
        return self.files[name]


def _r(v):
    v = round(v, 4)
    return int(v) if v == int(v) else v


def _mul(a, b):
    return "".join(f"{int(a[i:i + 2], 16) * int(b[i:i + 2], 16) // 255:02x}" for i in (0, 2, 4))


class Anim:
    def __init__(self, duration):
        self.duration = duration
        self.bones, self.slots, self.events = {}, {}, []

    @staticmethod
    def _keys(keys, make):
        out = []
        for i, k in enumerate(keys):
            key = make(k)
            curve = k[-1] if isinstance(k[-1], (str, list)) else "InOutSine"
            if i + 1 < len(keys) and curve != "Linear":
                key["Curve"] = curve
            out.append(key)
        return out

    def rot(self, bone, *keys):
        self.bones.setdefault(bone, {})["Rotate"] = self._keys(keys, lambda k: {"Time": k[0], "Angle": k[1]})
        return self

    def move(self, bone, *keys):
        self.bones.setdefault(bone, {})["Translate"] = self._keys(
            keys, lambda k: {"Time": k[0], "X": _r(k[1]), "Y": _r(k[2])})
        return self

    def scale(self, bone, *keys):
        self.bones.setdefault(bone, {})["Scale"] = self._keys(
            keys, lambda k: {"Time": k[0], "X": _r(k[1]), "Y": _r(k[2])})
        return self

    def show(self, slot, *keys):
        self.slots.setdefault(slot, {})["Attachment"] = [{"Time": t, "Name": n} for t, n in keys]
        return self

    def color(self, slot, *keys):
        self.slots.setdefault(slot, {})["Color"] = [{"Time": t, "Color": c} for t, c in keys]
        return self

    def alpha(self, slot, *keys):
        self.slots.setdefault(slot, {})["Alpha"] = [{"Time": t, "Alpha": a} for t, a in keys]
        return self

    def event(self, t, name):
        self.events.append({"Time": t, "Name": name})
        return self

    def json(self):
        out = {"Duration": self.duration}
        if self.bones:
            out["Bones"] = self.bones
        if self.slots:
            out["Slots"] = self.slots
        if self.events:
            out["Events"] = sorted(self.events, key=lambda e: e["Time"])
        return out


class Figure:
    def __init__(self, art):
        self.art = art
        self.bones, self.slots, self.skin, self.anims = [], [], {}, {}
        self.tints, self.alphas = {}, {}

    def bone(self, name, parent=None, x=0, y=0, rot=0, sx=1, sy=1):
        b = {"Name": name}
        if parent:
            b["Parent"] = parent
        for k, v, d in (("X", x, 0), ("Y", y, 0), ("Rotation", rot, 0), ("ScaleX", sx, 1), ("ScaleY", sy, 1)):
            if v != d:
                b[k] = _r(v)
        self.bones.append(b)
        return self

    def attachment(self, art, dx=0, dy=0, scale=1, sx=None, mirror=False):
        """Art hung on a bone with its pivot `dx`, `dy` units from the bone's origin."""
        svg = self.art.get(art)
        px, py = svg.pivot
        sx = scale if sx is None else sx
        ox = (svg.w / 2 - px) / PX * sx
        oy = -(svg.h / 2 - py) / PX * scale
        a = {"Art": f"{ART_DIR}/{art}.svg", "X": _r(dx - ox if mirror else dx + ox), "Y": _r(dy + oy),
             "Width": _r(svg.w / PX * sx), "Height": _r(svg.h / PX * scale)}
        if mirror:
            a["ScaleX"] = -1
        return a

    def slot(self, name, bone, attachments, shown=True, tint=None, alpha=None):
        """`attachments`: attachment name -> attachment; the first is the set-up one (unless hidden)."""
        s = {"Name": name, "Bone": bone, "Attachment": next(iter(attachments)) if shown else None}
        colour = (tint or "ffffff") + (f"{round(alpha * 255):02x}" if alpha is not None else "")
        if tint or alpha is not None:
            s["Color"] = colour
        self.tints[name] = tint or "ffffff"
        self.alphas[name] = 1 if alpha is None else alpha
        self.slots.append(s)
        self.skin[name] = attachments
        return self

    def anim(self, name, a):
        self.anims[name] = a
        return a

    def die_common(self, a, eyes="eyes", fade_from=0.45):
        """Struck: a red flash on every part, the eyes shut, and everything fades out by the end."""
        d = a.duration
        for s in self.slots:
            n = s["Name"]
            tint = self.tints[n]
            if n not in a.slots or "Color" not in a.slots[n]:
                a.color(n, (0, tint), (0.06, _mul(tint, "ff8080")), (0.22, tint))
            al = self.alphas[n]
            a.alpha(n, (0, al), (fade_from, al), (d, 0))
        if eyes in self.skin:
            a.show(eyes, (0, "eyes_hurt"), (0.36, "eyes_dead"))

    def blink(self, a, t, eyes="eyes"):
        if eyes in self.skin and "eyes_closed" in self.skin[eyes]:
            a.show(eyes, (t, "eyes_closed"), (round(t + 0.1, 3), "eyes"))

    def json(self):
        return {"Bones": self.bones, "Slots": self.slots, "Skins": {"default": self.skin},
                "Animations": {k: v.json() for k, v in self.anims.items()}}


def eye_set(fig, style, dx, dy, scale):
    """The four looks of a face's eyes: open in `style`, closed, hurt, dead."""
    out = {"eyes": fig.attachment(f"eyes_{style}", dx, dy, scale)}
    for look in ("closed", "hurt", "dead"):
        out[f"eyes_{look}"] = fig.attachment(f"eyes_{look}", dx, dy, scale)
    return out
