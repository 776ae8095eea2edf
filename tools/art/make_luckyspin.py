#!/usr/bin/env python3
"""Draws the lucky spin's wheel in the look of docs/art.md:

    assets/art/luckyspin/wheel.svg    the prize wheel, 600 x 600 (drawn at 660)
    assets/art/icons/lucky_spin.svg   the home screen's button, the wheel drawn small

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


if __name__ == "__main__":
    (ART / "luckyspin" / "wheel.svg").write_text(wheel(600, False))
    (ART / "icons" / "lucky_spin.svg").write_text(wheel(160, True))
