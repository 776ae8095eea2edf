#!/usr/bin/env python3
"""Draws the goal icon of every enemy kind, assets/art/icons/enemies/<Kind>.svg, from the same figure
definitions as make_enemies.py: each icon is the kind's own head (or whole body, for the kinds whose
body is their face) in its set-up pose, so it changes when the figure does.

make_enemies.py writes them too on every run; to redraw the icons alone:
    python3 tools/art/make_enemy_icons.py
Icons of kinds that no longer exist are removed."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from enemy_figures.figure import Art  # noqa: E402
from enemy_figures.icon import icon  # noqa: E402
from enemy_figures.kinds import register  # noqa: E402
from make_enemies import KINDS, ROOT  # noqa: E402

ICON_OUT = ROOT / "art" / "icons" / "enemies"

FACE = ("head", "eyes")
# What of each figure makes it recognisable: most are known by their face; the spirits are a face
# all over, a spider is its round body and arching legs as much as its eyes, and a cobra's head
# alone is a green blob until its neck and tongue show.
SHOWN = {
    "Fire": ("arm_back", "body", "core", "eyes", "arm_front"),
    "Ghost": ("arm_back", "body", "eyes", "arm_front"),
    "Umibozu": ("arm_back", "body", "eyes", "arm_front", "water"),
    "Spider": ("abdomen", "leg_r2", "leg_l1", "head", "eyes"),
    "PoisonSnake": ("neck", "tongue", "head", "eyes"),
}
# Parts hidden at rest that the icon shows anyway.
LOOKS = {"PoisonSnake": {"tongue": "tongue"}}


def write_icons(art, kinds):
    """One icon per kind of `kinds` (as `register` returns them), from the figures drawn in `art`."""
    ICON_OUT.mkdir(parents=True, exist_ok=True)
    for kind in KINDS:
        rig, cfg = kinds[kind]
        (ICON_OUT / f"{kind}.svg").write_text(icon(rig(art, cfg), SHOWN.get(kind, FACE), LOOKS.get(kind)))
    for old in ICON_OUT.glob("*.svg"):
        if old.stem not in KINDS:
            old.unlink()
    print(f"{len(KINDS)} icons in {ICON_OUT.relative_to(ROOT.parent)}")


def main():
    art = Art()
    kinds = register(art)
    missing = [k for k in KINDS if k not in kinds]
    if missing:
        sys.exit(f"no figure for {', '.join(missing)}")
    write_icons(art, kinds)


if __name__ == "__main__":
    main()
