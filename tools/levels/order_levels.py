#!/usr/bin/env python3
"""Orders the game's level list by difficulty, bringing in one mechanic at a time.

The teaching ramp (the first entries) stays where it is. The rest is sorted by the difficulty the
level tool's figures give (docs/levels.md, "How hard a level is"), except that a level bringing in
a mechanic the list has not shown yet may bring in only that one, among at most three mechanics in
all; a level that would bring in more waits until they have been met on their own.

    tools/levels/order_levels.py --tool build/brimvale-levels            # print the order and the figures
    tools/levels/order_levels.py --tool build/brimvale-levels --write    # and write it into game.json
"""

import argparse
import json
import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
RAMP = 9  # entries 0 to 8 teach, in the order of what they teach
ENDLESS = 2 ** 20


def difficulty(level):
    orders = ENDLESS if level["winningOrdersSaturated"] else level["winningOrders"]
    return len(level["win"]) + math.log2(level["explored"]) - math.log2(orders) \
        + 0.5 * math.log2(1 + level["orderTraps"])


def mechanics(path):
    """What a player has to have met to read the level: trap kinds, multipliers, negative enemies,
    hand-overs, stairs, part floors, tall towers, goals."""
    with open(path) as f:
        data = json.load(f)
    found, roads = set(), {}
    for layer in data["layers"]:
        for o in layer.get("objects", []):
            props = {p["name"]: p["value"] for p in o.get("properties", [])}
            kind = o["type"]
            if kind == "Road":
                roads[o["y"]] = roads.get(o["y"], 0) + 1
            elif kind == "Stair":
                found.add("a stair")
            elif kind == "Enemy":
                if props.get("Damage", 1) < 0:
                    found.add("a negative enemy")
                if "Item" in props:
                    found.add("a hand-over")
            elif kind in ("Weapon", "Equipment", "Trap"):
                if props.get("X", 0) > 0:
                    found.add(f"X {props['X']:g}")
                if kind == "Trap":
                    found.add(f"a {props.get('TrapType', 'Thorn')} trap")
            elif kind in ("Princess", "Chest", "Tower"):
                found.add(f"a {kind} goal")
    target = next(p["value"] for p in data["properties"] if p["name"] == "LevelTarget")
    if target == "KillAll":
        found.add("KillAll")
    if any(n > 1 for n in roads.values()):
        found.add("a part floor")
    if len(roads) >= 4:
        found.add(f"{min(len(roads), 5)} storeys")
    return found


def order(tool, assets):
    with open(os.path.join(assets, "config", "game.json")) as f:
        config = json.load(f)
    listed = config["Levels"]
    paths = [os.path.join(assets, "levels", name) for name in listed]
    run = subprocess.run([tool, "solve", "--json", *paths], capture_output=True, text=True)
    figures = {os.path.basename(level["file"]): level for level in json.loads(run.stdout)["levels"]}
    unwinnable = [name for name in listed if figures.get(name, {}).get("win") is None]
    if unwinnable:
        raise SystemExit("cannot order a list with levels the tool cannot win: " + ", ".join(unwinnable))
    shown = set()
    for name in listed[:RAMP]:
        shown |= mechanics(os.path.join(assets, "levels", name))
    pending = sorted(listed[RAMP:], key=lambda name: difficulty(figures[name]))
    ordered = []
    while pending:
        def brings(name):
            return mechanics(os.path.join(assets, "levels", name)) - shown
        pick = next((name for name in pending if not brings(name) or
                     (len(brings(name)) == 1 and len(mechanics(os.path.join(assets, "levels", name))) <= 3)),
                    None)
        if pick is None:
            pick = min(pending, key=lambda name: len(brings(name)))
        new = brings(pick)
        pending.remove(pick)
        ordered.append((pick, new))
        shown |= new
    return config, listed[:RAMP], ordered, figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", default="build/brimvale-levels")
    parser.add_argument("--assets", default=ASSETS)
    parser.add_argument("--write", action="store_true", help="write the order into config/game.json")
    args = parser.parse_args()
    config, ramp, ordered, figures = order(args.tool, args.assets)
    for index, name in enumerate(ramp):
        print(f"{index:3}  {name:32} {difficulty(figures[name]):5.1f}  (teaching ramp)")
    for index, (name, new) in enumerate(ordered, start=len(ramp)):
        note = "  brings in " + ", ".join(sorted(new)) if new else ""
        print(f"{index:3}  {name:32} {difficulty(figures[name]):5.1f}{note}")
    if args.write:
        config["Levels"] = ramp + [name for name, _ in ordered]
        with open(os.path.join(args.assets, "config", "game.json"), "w") as f:
            f.write(json.dumps(config, indent=2) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
