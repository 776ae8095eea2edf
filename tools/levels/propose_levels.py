#!/usr/bin/env python3
"""Proposes puzzle levels for a designer to keep or reject.

Each candidate is a plain Tiled map (.tmj) laid out from a seed: storeys of floors, some cut into
parts with gaps or short shelves, sometimes a stair inside the tower, the hero on one of them, and
a walk along the tower (the intended win) whose enemies, items and traps get numbers that grow as
he goes; the rest of the things are given numbers that tempt a careless player. Every candidate
is then held to `brimvale-levels solve --json`, and only those it calls winnable, free of dead
ends and losable (with --puzzles: with an order trap, beating both naive players) are written out, with the tool's figures in `proposals.json`.

Nothing here is shipped by itself: a designer reads a proposal, opens it in Tiled, renames it and
copies it into assets/levels.

    tools/levels/propose_levels.py --tool build/brimvale-levels --out /tmp/proposals --count 200
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

# The art-facing details of each item kind, as the shipped levels use them.
WEAPONS = {
    "Sword": {"Attacks": "Attack, Attack2, Attack3", "HasBlood": True, "Name": "weapon_sword"},
    "Axe": {"Attacks": "AttackAxe, Attack2", "HasBlood": True, "ItemName": "Axe", "Name": "weapon_axe"},
    "Blood": {"Attacks": "Attack, Attack2", "HasBlood": True, "ItemName": "Blood", "Name": "weapon_blood"},
    "Claws": {"Attacks": "AttackPunch", "ItemName": "Claws", "Name": "weapon_claws", "Range": 1.2},
    "Electric": {"Attacks": "AttackCast", "ItemName": "Electric", "Name": "weapon_electric"},
    "Fire": {"Attacks": "AttackCast", "ItemName": "Fire", "Name": "weapon_fire"},
    "Food": {"Attacks": "Attack", "ItemName": "Food", "Name": "weapon_food", "Range": 0.0},
    "Gloves": {"Attacks": "AttackPunch", "ItemName": "Gloves", "Name": "weapon_gloves", "Range": 1.2},
    "HolyWater": {"Attacks": "AttackCast", "ItemName": "HolyWater", "Name": "weapon_holywater", "Range": 0.0},
    "Ice": {"Attacks": "AttackCast", "ItemName": "Ice", "Name": "weapon_ice"},
    "Katana": {"Attacks": "Attack, Attack2", "HasBlood": True, "ItemName": "Katana", "Name": "weapon_katana"},
    "Key": {"Attacks": "Attack", "ItemName": "Key", "Name": "weapon_key", "Range": 0.0},
    "Knife": {"Attacks": "AttackThrow", "HasBlood": True, "ItemName": "Knife", "Name": "weapon_knife"},
    "Mace": {"Attacks": "Attack, Attack3", "ItemName": "Mace", "Name": "weapon_mace"},
    "Poison": {"Attacks": "AttackCast", "ItemName": "Poison", "Name": "weapon_poison"},
    "Pollaxe": {"Attacks": "AttackAxe, Attack3", "HasBlood": True, "ItemName": "Pollaxe", "Name": "weapon_pollaxe", "Range": 2.0},
    "Shuriken": {"Attacks": "AttackThrow", "ItemName": "Shuriken", "Name": "weapon_shuriken", "Range": 3.0},
}
# Weapons that reach further than the hero's own 1.5 need things on a floor further apart.
LONG_REACH = {"Pollaxe", "Shuriken"}
WEAPON_NAMES = {
    "Sword": "sword", "Axe": "axe", "Blood": "blood_sword", "Claws": "claws", "Electric": "storm_staff",
    "Fire": "fire_staff", "Food": "meat", "Gloves": "gloves", "HolyWater": "holy_water", "Ice": "ice_staff",
    "Katana": "katana", "Key": "key", "Knife": "knife", "Mace": "mace", "Poison": "poison_staff",
    "Pollaxe": "pollaxe", "Shuriken": "shuriken",
}
EQUIPMENT = {
    "Shield": ({"Name": "equipment_shield"}, "shield"),
    "Gloves": ({"ItemName": "Gloves", "Name": "equipment_gloves"}, "iron_gloves"),
}
HELMET = ({"Name": "equipment_helmet"}, "helmet")
TRAPS = {
    "Thorn": ({}, "thorns"),
    "Wall": ({"ItemName": "Wall", "TrapType": "Wall"}, "wall"),
    "Bomb": ({"ItemName": "Bomb", "TrapType": "Bomb"}, "bomb"),
    "Bow": ({"ItemName": "Bow", "TrapType": "Bow"}, "arrows"),
}
ENEMIES = {
    "Bear": "bear", "Buynip": "buynip", "Demon": "demon", "Dragon": "dragon", "DragonGold": "gold_dragon",
    "DragonHead": "dragon_head", "Enemy": "imp", "EnemyHorn": "horned_guard", "Fire": "fire_spirit",
    "Ghost": "ghost", "Goblin": "goblin", "IceDragon": "ice_dragon", "Jung": "jung", "Kappa": "kappa",
    "PoisonSnake": "snake", "PoliceStick": "guard", "Spider": "spider", "Umibozu": "umibozu",
    "Wendigo": "wendigo", "Wolf": "wolf", "WolfGhost": "wolf_ghost", "Yeti": "yeti",
    "EnemyNormal": "bandit",
}
ENUM_PROPERTIES = {"EnemyType", "LevelTarget", "ItemName", "TrapType", "ItemType", "Motion"}
# Object types' defaults: a map lists only what differs from them, as Tiled saves it.
DEFAULTS = {
    "Road": {"IsElementsStart": False, "Tiles": 3},
    "Stair": {"IsElementsStart": False, "Tiles": 6},
    "Hero": {"Damage": 1},
    "Enemy": {"Damage": 1, "EnemyType": "Enemy", "LevelTarget": "None", "Pumpkin": False},
    "Princess": {"Damage": 0, "LevelTarget": "Princess"},
    "Weapon": {"Attacks": "", "Damage": 1, "HasBlood": False, "HasRunWithWeapon": False, "ItemName": "Sword",
               "LevelTarget": "None", "Name": "", "Range": 1.5, "X": 0.0},
    "Equipment": {"Damage": 1, "ItemName": "Shield", "LevelTarget": "None", "Name": "", "X": 0.0},
    "Chest": {"LevelTarget": "Chest"},
    "Tower": {"LevelTarget": "Tower"},
    "Trap": {"Damage": -1, "ItemName": "Thorn", "LevelTarget": "None", "TrapType": "Thorn", "X": 0.0},
}
FLOAT_PROPERTIES = {"Range", "X"}
LAYER_OF = {"Road": "Floors", "Stair": "Floors", "Hero": "Characters", "Enemy": "Characters",
            "Princess": "Characters", "Weapon": "Items", "Equipment": "Items", "Chest": "Items",
            "Tower": "Items", "Trap": "Traps"}
LAYERS = ["Floors", "Characters", "Items", "Traps"]

STOREY = 3.0
GROUND = 1.0


def tiled_property(name, value):
    if isinstance(value, bool):
        kind = "bool"
    elif name in FLOAT_PROPERTIES:
        kind, value = "float", float(value)
        value = int(value) if value == int(value) else value
    elif isinstance(value, int):
        kind = "int"
    elif isinstance(value, dict):
        members = {k: (float(v) if k in FLOAT_PROPERTIES else v) for k, v in sorted(value.items())}
        return {"name": name, "propertytype": "CarriedItem", "type": "class", "value": members}
    else:
        kind = "string"
    prop = {"name": name, "type": kind, "value": value}
    if name in ENUM_PROPERTIES:
        prop = {"name": name, "propertytype": name, "type": kind, "value": value}
    return prop


class Map:
    """A level being laid out, in world units (y up from the map's bottom)."""

    def __init__(self, width, height, target):
        self.width, self.height, self.target = width, height, target
        self.objects = []  # (type, name, x, y, properties)

    def add(self, kind, name, x, y, **props):
        self.objects.append((kind, name, x, y, props))
        return len(self.objects)  # the map id

    def names(self):
        return [o[1] for o in self.objects]

    def to_tiled(self):
        counts = {}
        layers = []
        by_layer = {layer: [] for layer in LAYERS}
        for object_id, (kind, name, x, y, props) in enumerate(self.objects, start=1):
            counts[name] = counts.get(name, 0) + 1
            shown = {k: v for k, v in props.items() if DEFAULTS[kind].get(k, object()) != v}
            by_layer[LAYER_OF[kind]].append({
                "height": 0, "id": object_id, "name": name, "point": True,
                "properties": [tiled_property(k, shown[k]) for k in sorted(shown)],
                "rotation": 0, "type": kind, "visible": True, "width": 0,
                "x": round(x * 100), "y": round((self.height - y) * 100),
            })
        for layer_id, layer in enumerate([l for l in LAYERS if by_layer[l]], start=1):
            objects = by_layer[layer]
            for o in objects:
                if not o["properties"]:
                    del o["properties"]
            layers.append({"draworder": "topdown", "id": layer_id, "name": layer, "objects": objects,
                           "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0})
        return {
            "compressionlevel": -1, "height": round(self.height * 2), "infinite": False, "layers": layers,
            "nextlayerid": len(layers) + 1, "nextobjectid": len(self.objects) + 1, "orientation": "orthogonal",
            "properties": [tiled_property("LevelTarget", self.target)], "renderorder": "right-down",
            "tiledversion": "1.8.2", "tileheight": 50, "tilesets": [], "tilewidth": 50, "type": "map",
            "version": "1.8", "width": round(self.width * 2),
        }


def write_tiled(data, path):
    """Writes a map the way Tiled 1.8 lays out its JSON, so that saving it from Tiled changes nothing."""
    def scalar(value):
        if isinstance(value, float) and value == int(value):
            value = int(value)
        return json.dumps(value, ensure_ascii=False)

    def members(d, column):
        return ",\n".join(" " * column + f'"{k}":' + emit(v, column) for k, v in d.items())

    def emit(value, column):
        if isinstance(value, dict):
            return "\n" + " " * (column + 3) + "{\n" + members(value, column + 4) + "\n" + " " * (column + 3) + "}"
        if isinstance(value, list):
            if not value:
                return "[]"
            if all(isinstance(v, dict) for v in value):
                pad = " " * (column + 7)
                return "[\n" + ", \n".join(pad + "{\n" + members(v, column + 8) + "\n" + pad + "}" for v in value) + "]"
            return "[" + ", ".join(scalar(v) for v in value) + "]"
        return scalar(value)

    with open(path, "w") as f:
        f.write("{ " + members(data, 1)[1:] + "\n}")


class Floor:
    def __init__(self, start, tiles, storey, solid=False):
        self.start, self.tiles, self.storey, self.solid = start, tiles, storey, solid

    @property
    def end(self):
        return self.start + self.tiles

    @property
    def y(self):
        return GROUND + STOREY * self.storey


def lay_out_floors(rng, width, storeys, hero_storey, stairs):
    """Storeys of roads, some cut into parts or shortened into shelves, perhaps with a stair."""
    floors, stair = [], None
    stair_storey = rng.randrange(storeys - 1) if storeys > 1 and width >= 11 and rng.random() < stairs else None
    for s in range(storeys):
        left, right = 0.5, width - 0.5
        if stair_storey is not None and s == stair_storey:
            a = rng.choice([2.5, 3.5])
            floors.append(Floor(left, int(a - left), s))
            stair = (a, s)
            if right - (a + 4) >= 2:
                floors.append(Floor(a + 4, int(right - (a + 4)), s))
            continue
        if stair_storey is not None and s == stair_storey + 1:
            a = stair[0]
            if a + 2.5 - left >= 2:
                floors.append(Floor(left, int(a + 2.5 - left), s))
            floors.append(Floor(a + 6, int(right - (a + 6)), s))
            continue
        shape = rng.random()
        if s != hero_storey and shape < 0.2:
            # a part floor with a gap of one or two tiles
            cut = rng.choice([3.5, 4.5, 5.5])
            gap = rng.choice([1, 2])
            floors.append(Floor(left, int(cut - left), s))
            if right - (cut + gap) >= 2:
                floors.append(Floor(cut + gap, int(right - cut - gap), s))
        elif s != hero_storey and shape < 0.35:
            # a shelf that starts later
            start = rng.choice([3.5, 4.5])
            floors.append(Floor(start, int(right - start), s))
        else:
            floors.append(Floor(left, int(right - left), s))
    for f in floors:
        if f.storey == hero_storey and f.start == 0.5:
            f.solid = True
    return floors, stair


# Where the hero may rest after meeting a thing at x, for the ranges the proposals use: a jump from
# there sweeps straight up or down, so nothing on another floor may stand near those spots.
def rest_spots(x):
    return [x - 0.8, x - 1.85, x - 1.55, x - 2.35, x - 3.35]


def place_slots(rng, floors, spacing, strictness):
    """Spots for things, `spacing` apart on a floor and clear of each other across floors; with
    `strictness` (0 to 1) that share of neighbouring storeys also keeps jumps clear of them. A tower
    kept wholly clear would hold only a few things, and the tool calls a jump that sweeps a thing
    unsafe anyway, so a level only needs its own plans clear."""
    slots = []
    candidates = []
    for f in floors:
        x = max(f.start + 1.0, 2.5)
        while x <= f.end - 0.5:
            candidates.append((x, f))
            x += 0.5
    rng.shuffle(candidates)
    for x, f in candidates:
        ok = True
        for sx, sf in slots:
            if sf is f:
                ok = abs(sx - x) >= spacing
            else:
                near = abs(sf.storey - f.storey) == 1 and rng.random() < strictness
                ok = abs(sx - x) >= 0.8 and (not near or (all(abs(r - sx) >= 0.9 for r in rest_spots(x))
                                                          and all(abs(r - x) >= 0.9 for r in rest_spots(sx))))
            if not ok:
                break
        if ok:
            slots.append((x, f))
    slots.sort(key=lambda s: s[0])
    return slots


GOALS = ["Enemy"] * 5 + ["Princess", "Chest", "Tower", "KillAll"]


def propose(rng, goals=GOALS, stairs=0.35):
    width = rng.choice([8, 10, 10, 12, 12])
    storeys = rng.choice([2, 3, 3, 4, 4, 5])
    hero_storey = rng.choice([0, 0, 0, storeys - 1, rng.randrange(storeys)])
    floors, stair = lay_out_floors(rng, width, storeys, hero_storey, stairs)
    if not any(f.solid for f in floors):
        return None
    spacing = rng.choice([2.5, 2.5, 3.5])
    slots = place_slots(rng, floors, spacing, rng.choice([0.0, 0.5, 0.8]))
    if len(slots) < 4:
        return None
    goal_kind = rng.choice(goals)
    # the intended win: a walk to the right, choosing a floor at each step
    power = rng.randint(1, 6)
    hero_power = power
    x = 1.0
    walk = []
    used = set()
    steps = rng.randint(3, 6)
    while len(walk) < steps:
        ahead = {}
        for i, (sx, f) in enumerate(slots):
            if sx > x + 1.0 and i not in used and (f.storey not in ahead or sx < slots[ahead[f.storey]][0]):
                ahead[f.storey] = i
        if not ahead:
            break
        i = rng.choice(list(ahead.values()))
        used.add(i)
        walk.append(i)
        x = slots[i][0]
    if len(walk) < 3 + (goal_kind in ("Princess", "Chest", "Tower")):
        return None
    roles = {}
    enemy_kinds = list(ENEMIES)
    item_goal = goal_kind in ("Princess", "Chest", "Tower")
    if item_goal:
        # the goal ends the walk, and the fight before it is the one that must be won
        roles[walk.pop()] = ("goal", 0)
    for step, i in enumerate(walk):
        last = step == len(walk) - 1
        r = rng.random()
        if last:
            roles[i] = ("boss", power - rng.choice([1, 1, 2]))
            break
        if r < 0.45 or goal_kind == "KillAll" and r < 0.6:
            e = rng.randint(max(1, power // 3), power - 1) if power > 1 else None
            if e is None:
                roles[i] = ("weapon", rng.randint(1, 4))
                power += roles[i][1]
            else:
                roles[i] = ("enemy", e)
                power += e
        elif r < 0.65:
            d = rng.randint(1, 6)
            roles[i] = ("weapon", d)
            power += d
        elif r < 0.78:
            m = rng.choice([2, 2, 3])
            roles[i] = ("multiplier", m)
            power *= m
        elif r < 0.88 and power > 2:
            d = rng.randint(1, power // 2)
            roles[i] = ("trap", -d)
            power -= d
        elif power > 2:
            d = rng.randint(1, power // 2)
            roles[i] = ("negative", -d)
            power -= d
        else:
            roles[i] = ("weapon", 2)
            power += 2
    if power < 2 or roles[walk[-1]][1] < 1:
        return None
    # the rest tempt: big gains that lead the wrong way, walls, small enemies, halving bombs
    for i in range(len(slots)):
        if i in roles or rng.random() < 0.3:
            continue
        r = rng.random()
        if r < 0.3:
            roles[i] = ("weapon", rng.randint(2, max(3, power // 2)))
        elif r < 0.55:
            roles[i] = ("enemy", rng.randint(1, max(2, power // 2)))
        elif r < 0.7:
            roles[i] = ("trap", -rng.randint(max(1, power // 2), power + 5))
        elif r < 0.8:
            roles[i] = ("halving", 0.5)
        elif r < 0.9:
            roles[i] = ("multiplier", 2)
        else:
            roles[i] = ("negative", -rng.randint(1, max(1, power // 2)))

    target = "KillAll" if goal_kind == "KillAll" else goal_kind
    boss_type = rng.choice([k for k in enemy_kinds if k != "WolfGhost"])
    if goal_kind == "Enemy":
        target = boss_type
    top = max(f.storey for f in floors)
    m = Map(width, GROUND + STOREY * top + 3.0, target)
    for f in floors:
        props = {"Tiles": f.tiles}
        if f.solid:
            props["IsElementsStart"] = True
        m.add("Road", "ground" if f.storey == 0 else f"floor{f.storey}", f.start, f.y, **props)
    if stair:
        m.add("Stair", "stair", stair[0], GROUND + STOREY * stair[1])
    hero_floor = next(f for f in floors if f.solid)
    m.add("Hero", "hero", 1.0, hero_floor.y, Damage=hero_power)
    order = sorted(roles, key=lambda i: slots[i][0])
    wolf_ghosts = 0
    for i in order:
        kind, value = roles[i]
        x, f = slots[i]
        if kind == "boss":
            lt = target if goal_kind in ("Enemy",) else "None"
            m.add("Enemy", ENEMIES[boss_type], x, f.y, Damage=value, EnemyType=boss_type, LevelTarget=lt)
        elif kind in ("enemy", "negative"):
            et = rng.choice(enemy_kinds)
            if et == boss_type and goal_kind == "Enemy":
                et = "Goblin" if boss_type != "Goblin" else "Wolf"
            props = {"Damage": value, "EnemyType": et}
            if et == "WolfGhost":
                if wolf_ghosts or value < 0:
                    props["EnemyType"] = "Ghost"
                else:
                    wolf_ghosts += 1
                    name = rng.choice([n for n in WEAPONS if spacing > 3 or n not in LONG_REACH])
                    props["Item"] = dict(WEAPONS[name], Damage=rng.randint(1, 4))
            name = ("shade_of_" if value < 0 else "") + ENEMIES[props["EnemyType"]]
            m.add("Enemy", name, x, f.y, **props)
        elif kind == "weapon":
            name = rng.choice([n for n in WEAPONS if spacing > 3 or n not in LONG_REACH])
            m.add("Weapon", WEAPON_NAMES[name], x, f.y, Damage=value, **WEAPONS[name])
        elif kind == "multiplier":
            if rng.random() < 0.5:
                extra, name = rng.choice([HELMET, EQUIPMENT["Shield"], EQUIPMENT["Gloves"]])
                m.add("Equipment", f"{name}_x{value}", x, f.y, X=float(value), **extra)
            else:
                w = rng.choice(["HolyWater", "Electric", "Poison"])
                m.add("Weapon", f"{WEAPON_NAMES[w]}_x{value}", x, f.y, X=float(value), **WEAPONS[w])
        elif kind == "halving":
            extra, name = TRAPS["Bomb"]
            m.add("Trap", "halving_bomb", x, f.y, X=0.5, **extra)
        elif kind == "trap":
            t = rng.choice(["Wall", "Wall", "Bomb", "Thorn", "Bow"])
            extra, name = TRAPS[t]
            m.add("Trap", name, x, f.y, Damage=value, **extra)
        elif kind == "goal":
            m.add(goal_kind, goal_kind.lower(), x, f.y)
            if goal_kind == "Tower":
                # the tower stands 3.6 tall: keep it clear of the roof on the map's top edge
                m.height = max(m.height, f.y + 4.0)
    return m


def renumber(rng, data):
    """A copy of a map with some of its numbers moved a little: a way to mend a level that plays
    too kindly, keeping its layout. Returns the copy and how far it moved from the original."""
    copy = json.loads(json.dumps(data))
    moved = 0
    for layer in copy["layers"]:
        for o in layer.get("objects", []):
            for prop in o.get("properties", []):
                if prop["name"] != "Damage" or rng.random() < 0.6:
                    continue
                old = prop["value"]
                step = rng.choice([-3, -2, -1, 1, 2, 3]) * max(1, abs(old) // 6)
                new = old + step
                if old != 0 and (new == 0 or (new > 0) != (old > 0)):
                    continue
                prop["value"] = new
                moved += abs(step)
    return copy, moved


def judge(tool, paths):
    """The tool's figures for every level that passes `check` (which `solve` does not hold them to)."""
    run = subprocess.run([tool, "check", *paths], capture_output=True, text=True)
    faulty = {line.split(": ", 1)[0] for line in run.stdout.splitlines() if ": " in line}
    run = subprocess.run([tool, "solve", "--json", *paths], capture_output=True, text=True)
    return [level for level in json.loads(run.stdout)["levels"] if level["file"] not in faulty]


def is_puzzle(level):
    return level["status"] in ("ok", "dead end") and not level.get("deadEnds") and level.get("win") is not None \
        and bool(level.get("lose")) and level.get("orderTrap") is not None \
        and level["greedy"]["result"] != "won" and level["nearest"]["result"] != "won"


def mend(args):
    """Proposes renumbered copies of a level that are puzzles, the least changed first."""
    rng = random.Random(args.seed)
    with open(args.mend) as f:
        original = json.load(f)
    base = os.path.splitext(os.path.basename(args.mend))[0]
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        variants = {}
        for n in range(args.count):
            data, moved = renumber(rng, original)
            path = os.path.join(scratch, f"{base}_{n:05d}.tmj")
            write_tiled(data, path)
            variants[path] = (data, moved)
        for level in judge(args.tool, list(variants)):
            if is_puzzle(level):
                found.append((variants[level["file"]][1], level["file"], level))
        found.sort(key=lambda f: f[0])
        for moved, path, level in found[:args.keep]:
            os.replace(path, os.path.join(args.out, os.path.basename(path)))
            print(f"{os.path.basename(path)}: moved {moved}, win {level['win']}, order trap {level['orderTrap']}")
    if not found:
        print(f"no renumbering of {args.mend} out of {args.count} is a puzzle", file=sys.stderr)
        return 1
    return 0


def world_y(data, o):
    return (data["height"] * 50 - o["y"]) / 100


def settle(data):
    """Moves a map's contents so that its lowest floor is the ground (y 1) again and its top edge
    3 above the highest floor (4 above a tower's foot), keeping every world position relative."""
    floors = [o for layer in data["layers"] if layer["name"] == "Floors" for o in layer["objects"]]
    ys = [world_y(data, o) for o in floors]
    top = max([max(ys) + STOREY] + [world_y(data, o) + 4.0 for layer in data["layers"]
                                      for o in layer["objects"] if o["type"] == "Tower"])
    shift = min(ys) - GROUND
    height = top - shift
    for layer in data["layers"]:
        for o in layer["objects"]:
            o["y"] = round((height - (world_y(data, o) - shift)) * 100)
    data["height"] = round(height * 2)


def trim(args):
    """Takes away the empty roads of a level, one at a time, as long as it stays a puzzle, so that
    a tower is no taller than its play; a stair's roads and the hero's stay."""
    with open(args.trim) as f:
        data = json.load(f)
    taken = set(args.taken or [])
    removed = []
    with tempfile.TemporaryDirectory() as scratch:
        scratch_file = os.path.join(scratch, os.path.basename(args.trim))
        progress = True
        while progress:
            progress = False
            things = [(o["x"] / 100, world_y(data, o)) for layer in data["layers"]
                      if layer["name"] not in ("Floors", "Tutorial", "Decorations") for o in layer["objects"]]
            floors = [o for layer in data["layers"] if layer["name"] == "Floors" for o in layer["objects"]]
            stairs = [o["x"] / 100 for o in floors if o["type"] == "Stair"]
            for road in (o for o in floors if o["type"] == "Road"):
                props = {p["name"]: p["value"] for p in road.get("properties", [])}
                start, y = road["x"] / 100, world_y(data, road)
                end = start + props.get("Tiles", DEFAULTS["Road"]["Tiles"])
                if props.get("IsElementsStart") or any(abs(ty - y) < 0.01 and start - 0.01 <= tx <= end + 0.01
                                                      for tx, ty in things):
                    continue
                if any(abs(x + 6 - start) < 0.01 or abs(x - end) < 0.01 for x in stairs):
                    continue
                candidate = json.loads(json.dumps(data))
                for layer in candidate["layers"]:
                    layer["objects"] = [o for o in layer["objects"] if o["id"] != road["id"]]
                settle(candidate)
                write_tiled(candidate, scratch_file)
                levels = judge(args.tool, [scratch_file])
                if levels and is_puzzle(levels[0]) and levels[0]["fingerprint"] not in taken:
                    data, progress = candidate, True
                    removed.append(f'{road["name"]} (object {road["id"]})')
                    break
    if removed:
        write_tiled(data, args.trim)
    print(f"{args.trim}: " + (", ".join(removed) + " taken away" if removed else "nothing to take away"))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", default="build/brimvale-levels")
    parser.add_argument("--out")
    parser.add_argument("--count", type=int, default=100, help="candidates to lay out")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--goal", action="append", choices=sorted(set(GOALS)),
                        help="the kinds of goal to propose (again for more); every kind when left out")
    parser.add_argument("--stairs", type=float, default=0.35, help="how often a tower has a stair inside")
    parser.add_argument("--puzzles", action="store_true",
                        help="keep only levels with an order trap that beat the greedy and the nearest player")
    parser.add_argument("--mend", metavar="FILE", help="propose renumbered copies of this level instead")
    parser.add_argument("--keep", type=int, default=3, help="with --mend: how many copies to keep")
    parser.add_argument("--trim", metavar="FILE", help="take the empty roads away from this level, in place")
    parser.add_argument("--taken", action="append", metavar="FINGERPRINT",
                        help="with --trim: a fingerprint another level has already (again for more)")
    args = parser.parse_args()
    if args.trim:
        return trim(args)
    if not args.out:
        parser.error("--out is needed to propose or mend")
    os.makedirs(args.out, exist_ok=True)
    if args.mend:
        return mend(args)
    rng = random.Random(args.seed)
    with tempfile.TemporaryDirectory() as scratch:
        written = {}
        for n in range(args.count):
            m = propose(rng, args.goal or GOALS, args.stairs)
            if m is None:
                continue
            path = os.path.join(scratch, f"candidate_{args.seed}_{n:05d}.tmj")
            write_tiled(m.to_tiled(), path)
            written[path] = m
        if not written:
            print("no candidates", file=sys.stderr)
            return 1
        kept = []
        seen = set()
        for level in judge(args.tool, list(written)):
            if level["status"] not in ("ok", "dead end") or level.get("deadEnds") or level.get("win") is None \
                    or not level.get("lose"):
                continue
            if args.puzzles and not is_puzzle(level):
                continue
            if level["fingerprint"] in seen:
                continue
            seen.add(level["fingerprint"])
            name = os.path.basename(level["file"])
            os.replace(level["file"], os.path.join(args.out, name))
            level["file"] = name
            kept.append(level)
    with open(os.path.join(args.out, "proposals.json"), "a") as f:
        for level in kept:
            f.write(json.dumps(level) + "\n")
    print(f"{len(written)} laid out, {len(kept)} kept in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
