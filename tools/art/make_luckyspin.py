#!/usr/bin/env python3
"""Draws the lucky spin's wheel in the look of docs/art.md:

    assets/art/luckyspin/wheel.svg    the prize wheel, 600 x 600 (drawn at 660)
    assets/art/icons/lucky_spin.svg   the home screen's button, the wheel drawn small
    assets/art/luckyspin/mascot_*.svg and assets/skeletons/luckyspin_pumpkin.json
                                      the pumpkin beside the wheel and its three animations

Sector i spans 90 - 45 i to 45 - 45 i degrees counter-clockwise from the right, where the popup
puts slot i; the pegs sit on the sector borders. The wheel has no shadow because it turns.
The pointer and the currency icon are hand-written SVG beside it.
"""
import math
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
SECTORS = [("#FFC21A", "#FFE97A"), ("#3A9BF2", "#86D6FF"), ("#FF8A1F", "#FFC070"), ("#4CC23F", "#8BE86A"),
           ("#7B4FD6", "#B892FF"), ("#F0533F", "#FF9382"), ("#FFC21A", "#FFE97A"), ("#3A9BF2", "#86D6FF")]


def point(c, r, degrees):
    a = math.radians(degrees)
    return c + r * math.cos(a), c - r * math.sin(a)


def wheel(size, small):
    c = size / 2
    rim = c - 24
    face = rim - 26
    stroke = 6 if small else 8
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">', '<defs>']
    for i, (dark, light) in enumerate(SECTORS):
        out.append(f'<radialGradient id="s{i}" cx="50%" cy="50%" r="50%"><stop offset="30%" stop-color="{light}"/>'
                   f'<stop offset="100%" stop-color="{dark}"/></radialGradient>')
    out.append('<linearGradient id="rim" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFE97A"/>'
               '<stop offset="100%" stop-color="#E08A00"/></linearGradient>')
    out.append('</defs>')
    out.append(f'<circle cx="{c}" cy="{c}" r="{rim}" fill="url(#rim)" stroke="#263050" stroke-width="{stroke}"/>')
    for i in range(8):
        x0, y0 = point(c, face, 90 - 45 * i)
        x1, y1 = point(c, face, 45 - 45 * i)
        out.append(f'<path d="M{c} {c} L{x0:.1f} {y0:.1f} A{face} {face} 0 0 1 {x1:.1f} {y1:.1f} Z" fill="url(#s{i})" '
                   f'stroke="#263050" stroke-width="{stroke * 0.6:.1f}" stroke-linejoin="round"/>')
    out.append(f'<circle cx="{c}" cy="{c}" r="{face}" fill="none" stroke="#263050" stroke-width="{stroke * 0.75:.1f}"/>')
    for i in range(8):
        x, y = point(c, (rim + face) / 2, 90 - 45 * i)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{9 if small else 7}" fill="#FFFFFF" stroke="#263050" '
                   f'stroke-width="{4 if small else 3}"/>')
    hub = rim * 0.16
    out.append(f'<circle cx="{c}" cy="{c}" r="{hub:.1f}" fill="url(#rim)" stroke="#263050" stroke-width="{stroke}"/>')
    out.append(f'<circle cx="{c - hub * 0.3:.1f}" cy="{c - hub * 0.3:.1f}" r="{hub * 0.3:.1f}" fill="#FFFFFF" fill-opacity="0.8"/>')
    out.append('</svg>')
    return "\n".join(out)


# The wheel's mascot, a pumpkin that sits beside it: idles while the wheel waits, cheers while
# it turns and jumps when it stops. Its skeleton is skeletons/luckyspin_pumpkin.json; the origin
# is the bottom of the pumpkin, one metre is the pumpkin's width.
def mascot_body():
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="180" viewBox="0 0 200 180">',
        '<defs><radialGradient id="p" cx="40%" cy="35%" r="70%"><stop offset="0%" stop-color="#FFB347"/>'
        '<stop offset="100%" stop-color="#E0620B"/></radialGradient></defs>',
        '<path d="M100 26 C150 18 194 50 194 102 C194 150 152 176 100 176 C48 176 6 150 6 102 C6 50 50 18 100 26 Z" '
        'fill="url(#p)" stroke="#263050" stroke-width="6" stroke-linejoin="round"/>',
        '<path d="M100 30 C78 60 78 140 100 172 M100 30 C122 60 122 140 100 172" fill="none" stroke="#B84A05" stroke-width="5"/>',
        '<path d="M60 80 L78 96 L56 102 Z M140 80 L122 96 L144 102 Z" fill="#263050" stroke="#263050" stroke-width="4" '
        'stroke-linejoin="round"/>',
        '<path d="M58 122 Q100 160 142 122 Q100 140 58 122 Z" fill="#263050" stroke="#263050" stroke-width="5" '
        'stroke-linejoin="round"/>',
        '</svg>'])


def mascot_stem():
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="80" height="70" viewBox="0 0 80 70">',
        '<path d="M30 66 C28 44 30 24 40 8 L52 12 C44 28 44 46 48 66 Z" fill="#4CC23F" stroke="#263050" '
        'stroke-width="5" stroke-linejoin="round"/>',
        '<path d="M44 30 C56 14 72 14 76 22 C66 32 56 34 44 30 Z" fill="#8BE86A" stroke="#263050" stroke-width="4" '
        'stroke-linejoin="round"/>',
        '</svg>'])


def mascot_arm():
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="90" height="40" viewBox="0 0 90 40">',
        '<path d="M6 20 C30 8 56 10 70 18" fill="none" stroke="#263050" stroke-width="20" stroke-linecap="round"/>',
        '<path d="M6 20 C30 8 56 10 70 18" fill="none" stroke="#4CC23F" stroke-width="11" stroke-linecap="round"/>',
        '<circle cx="74" cy="20" r="13" fill="#FFFFFF" stroke="#263050" stroke-width="5"/>',
        '</svg>'])


def key(time, **values):
    return {"Time": time, **values}


def mascot_skeleton():
    art = "luckyspin/"
    return {
        "Bones": [
            {"Name": "root"},
            {"Name": "body", "Parent": "root"},
            {"Name": "stem", "Parent": "body", "Y": 0.86},
            {"Name": "armLeft", "Parent": "body", "X": -0.44, "Y": 0.42, "Rotation": 200},
            {"Name": "armRight", "Parent": "body", "X": 0.44, "Y": 0.42, "Rotation": -20},
        ],
        "Slots": [
            {"Name": "armLeft", "Bone": "armLeft", "Attachment": "arm"},
            {"Name": "armRight", "Bone": "armRight", "Attachment": "arm"},
            {"Name": "stem", "Bone": "stem", "Attachment": "stem"},
            {"Name": "body", "Bone": "body", "Attachment": "body"},
        ],
        "Skins": {"default": {
            "armLeft": {"arm": {"Art": art + "mascot_arm.svg", "X": 0.18, "Width": 0.38, "Height": 0.2}},
            "armRight": {"arm": {"Art": art + "mascot_arm.svg", "X": 0.18, "Width": 0.38, "Height": 0.2}},
            "stem": {"stem": {"Art": art + "mascot_stem.svg", "Y": 0.12, "Width": 0.4, "Height": 0.35}},
            "body": {"body": {"Art": art + "mascot_body.svg", "Y": 0.45, "Width": 1.0, "Height": 0.9}},
        }},
        "Animations": {
            # A slow breath: the pumpkin squats and stretches, the arms sway.
            "idle": {"Duration": 1.6, "Bones": {
                "body": {"Scale": [key(0, X=1, Y=1, Curve="InOutSine"), key(0.8, X=1.04, Y=0.96, Curve="InOutSine"),
                                   key(1.6, X=1, Y=1)]},
                "armLeft": {"Rotate": [key(0, Angle=0, Curve="InOutSine"), key(0.8, Angle=-12, Curve="InOutSine"),
                                       key(1.6, Angle=0)]},
                "armRight": {"Rotate": [key(0, Angle=0, Curve="InOutSine"), key(0.8, Angle=12, Curve="InOutSine"),
                                        key(1.6, Angle=0)]},
            }},
            # The wheel turns: arms up and waving, little hops.
            "attack": {"Duration": 0.5, "Bones": {
                "body": {"Translate": [key(0, Y=0, Curve="OutQuad"), key(0.25, Y=0.12, Curve="InQuad"), key(0.5, Y=0)]},
                "armLeft": {"Rotate": [key(0, Angle=-90, Curve="InOutSine"), key(0.25, Angle=-60, Curve="InOutSine"),
                                       key(0.5, Angle=-90)]},
                "armRight": {"Rotate": [key(0, Angle=90, Curve="InOutSine"), key(0.25, Angle=60, Curve="InOutSine"),
                                        key(0.5, Angle=90)]},
                "stem": {"Rotate": [key(0, Angle=-10), key(0.25, Angle=10), key(0.5, Angle=-10)]},
            }},
            # The wheel has stopped: a big jump with a stretch, arms high.
            "done": {"Duration": 0.8, "Bones": {
                "body": {"Translate": [key(0, Y=0, Curve="OutQuad"), key(0.35, Y=0.35, Curve="InQuad"), key(0.7, Y=0),
                                       key(0.8, Y=0)],
                         "Scale": [key(0, X=1.1, Y=0.9), key(0.15, X=0.94, Y=1.08), key(0.7, X=1, Y=1),
                                   key(0.75, X=1.1, Y=0.9), key(0.8, X=1, Y=1)]},
                "armLeft": {"Rotate": [key(0, Angle=-110), key(0.8, Angle=-110)]},
                "armRight": {"Rotate": [key(0, Angle=110), key(0.8, Angle=110)]},
            }},
        },
    }


def write_mascot():
    import json
    (ART / "luckyspin" / "mascot_body.svg").write_text(mascot_body())
    (ART / "luckyspin" / "mascot_stem.svg").write_text(mascot_stem())
    (ART / "luckyspin" / "mascot_arm.svg").write_text(mascot_arm())
    skeleton = ART.parent / "skeletons" / "luckyspin_pumpkin.json"
    skeleton.write_text(json.dumps(mascot_skeleton(), indent=1) + "\n")


if __name__ == "__main__":
    (ART / "luckyspin" / "wheel.svg").write_text(wheel(600, False))
    (ART / "icons" / "lucky_spin.svg").write_text(wheel(160, True))
    write_mascot()
