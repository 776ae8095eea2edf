#!/usr/bin/env python3
"""Draws the enemy figures of every EnemyType: the art in assets/art/characters/enemies/ and one
skeleton per kind in assets/skeletons/enemies/<Kind>.json, which the level builder loads.

Run from anywhere:  python3 tools/art/make_enemies.py
The generated files are what the game reads; edit the drawing code here and run it again rather than
editing them by hand. Art files no kind uses any more are removed."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from enemy_figures.figure import Art  # noqa: E402
from enemy_figures.kinds import register  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"
ART_OUT = ROOT / "art" / "characters" / "enemies"
SKELETON_OUT = ROOT / "skeletons" / "enemies"

KINDS = ["Bear", "Buynip", "Demon", "Dragon", "DragonGold", "DragonHead", "Enemy", "EnemyHorn", "Fire", "Ghost",
         "Goblin", "IceDragon", "Jung", "Kappa", "PoisonSnake", "PoliceStick", "Spider", "Umibozu", "Wendigo", "Wolf",
         "WolfGhost", "Yeti", "EnemyNormal"]


def main():
    art = Art()
    kinds = register(art)
    missing = [k for k in KINDS if k not in kinds]
    if missing:
        sys.exit(f"no figure for {', '.join(missing)}")
    ART_OUT.mkdir(parents=True, exist_ok=True)
    SKELETON_OUT.mkdir(parents=True, exist_ok=True)
    for name, svg in art.files.items():
        (ART_OUT / f"{name}.svg").write_text(svg.text())
    for old in ART_OUT.glob("*.svg"):
        if old.stem not in art.files:
            old.unlink()
    for kind in KINDS:
        rig, cfg = kinds[kind]
        figure = rig(art, cfg)
        (SKELETON_OUT / f"{kind}.json").write_text(json.dumps(figure.json(), indent=1) + "\n")
    print(f"{len(KINDS)} skeletons, {len(art.files)} art files")
    # the goal banner's icons are drawn from these same figures, so they are redrawn with them
    from make_enemy_icons import write_icons
    write_icons(art, kinds)


if __name__ == "__main__":
    main()
