"""The body plans the kinds share and their Idle, Attack and Die. Enemies face left, towards the hero:
a positive angle turns a part counter-clockwise, so a head tipping forward is positive."""
from .figure import FAR, Anim, Figure, eye_set
from .svg import PX

HIT, END, ATTACK = 0.27, 0.48, 0.55  # the moment of the hit, the end event, the attack's length
DIE = 0.8


def _attack(fig):
    a = fig.anim("Attack", Anim(ATTACK))
    a.event(HIT, "OnBullet").event(END, "EndAttack")
    return a


def _head_px(fig, head, point, scale=1.0):
    """Units from a head's pivot to a point of its art."""
    svg = fig.art.get(head)
    return (point[0] - svg.pivot[0]) / PX * scale, -(point[1] - svg.pivot[1]) / PX * scale


def humanoid(art, c):
    """Two legs, two arms, a big head; `c` names the art and says how the kind fights."""
    big = c.get("big", False)
    fig = Figure(art)
    fig.bone("root", sx=c.get("scale", 1), sy=c.get("scale", 1))
    fig.bone("hips", "root", y=0.3)
    lx = 0.1 if big else 0.07
    fig.bone("leg_back", "hips", x=lx, y=0.02).bone("leg_front", "hips", x=-lx + 0.01, y=0.02)
    fig.bone("body", "hips")
    fig.bone("head", "body", y=0.44 if big else 0.4)
    sx, sy = (0.17, 0.38) if big else (0.12, 0.34)
    arm_len = c.get("arm_len", 104) / PX
    shoot = c.get("attack") == "shoot"
    fig.bone("arm_back", "body", x=sx, y=sy, rot=-40 if shoot else 0)
    fig.bone("hand_back", "arm_back", y=-arm_len)
    fig.bone("arm_front", "body", x=-sx + 0.02, y=sy, rot=-38 if shoot else 0)
    fig.bone("hand_front", "arm_front", y=-arm_len)
    if c.get("weapon"):
        fig.bone("weapon", "hand_front", rot=38 if shoot else c.get("weapon_rot", 40))

    A = fig.attachment
    for name, at in c.get("behind", []):
        fig.slot(name, at, {name: A(c[name])})
    fig.slot("arm_back", "arm_back", {"arm": A(c["arm"])}, tint=FAR)
    fig.slot("hand_back", "hand_back", {"hand": A(c["hand"])}, tint=FAR)
    fig.slot("leg_back", "leg_back", {"leg": A(c["leg"])}, tint=FAR)
    fig.slot("leg_front", "leg_front", {"leg": A(c["leg"])})
    fig.slot("body", "body", {"body": A(c["body"])})
    hs = c.get("head_scale", 1)
    fig.slot("head", "head", {"head": A(c["head"], scale=hs)})
    ex, ey = _head_px(fig, c["head"], c["eyes_at"], hs)
    fig.slot("eyes", "head", eye_set(fig, c.get("eyes", "angry"), ex, ey, c.get("eye_scale", 1) * hs))
    if c.get("weapon"):
        fig.slot("weapon", "weapon", {"weapon": A(c["weapon"])})
        if shoot:
            muzzle = (art.get(c["weapon"]).pivot[0] - 12) / PX
            fig.slot("flash", "weapon", {"flash": A("muzzle_flash", -muzzle, 0.035)}, shown=False)
    fig.slot("arm_front", "arm_front", {"arm": A(c["arm"])})
    fig.slot("hand_front", "hand_front", {"hand": A(c["hand"])})

    i = fig.anim("Idle", Anim(1.4))
    i.scale("body", (0, 1, 1), (0.7, 1.02, 1.035), (1.4, 1, 1))
    i.move("head", (0, 0, 0), (0.7, 0, 0.014), (1.4, 0, 0))
    i.rot("head", (0, 0), (0.7, 2), (1.4, 0))
    i.rot("arm_front", (0, 0), (0.7, 5), (1.4, 0))
    i.rot("arm_back", (0, 0), (0.7, -5), (1.4, 0))
    fig.blink(i, 1.0)

    a = _attack(fig)
    style = c.get("attack", "chop")
    if style == "shoot":
        a.rot("body", (0, 0), (0.2, 3), (HIT, -9, "OutQuad"), (0.4, -4), (ATTACK, 0))
        a.rot("arm_front", (0, 0), (0.2, -4), (HIT, 10, "OutQuad"), (0.42, 3), (ATTACK, 0))
        a.move("weapon", (0, 0, 0), (0.2, 0, 0), (HIT, 0.05, 0.01, "OutQuad"), (0.42, 0, 0), (ATTACK, 0, 0))
        a.rot("head", (0, 0), (0.2, 3), (HIT, -6, "OutQuad"), (ATTACK, 0))
        a.show("flash", (0.26, "flash"), (0.36, None))
    else:
        # An overhead blow: the arm goes up and back, comes down in front at the hit and swings on
        # down to rest, so it turns a whole way round; the weapon turns with it to point forward.
        arc = ((0, 0, "OutQuad"), (0.16, 150, "InQuad"), (HIT, 255, "OutQuad"), (0.4, 268), (ATTACK, 360))
        a.rot("arm_front", *arc)
        if style == "claw":
            a.rot("arm_back", (0, 0, "OutQuad"), (0.18, 140, "InQuad"), (0.29, 250, "OutQuad"), (0.42, 262), (ATTACK, 360))
        else:
            a.rot("arm_back", (0, 0), (0.16, -30), (HIT, 40), (ATTACK, 0))
        if c.get("weapon") and style != "throw":
            a.rot("weapon", (0, 0, "OutQuad"), (0.16, 120, "InQuad"), (HIT, 175, "OutQuad"), (0.4, 180), (ATTACK, 360))
        if style == "throw":
            a.show("weapon", (HIT, None), (0.5, "weapon"))
        a.rot("body", (0, 0, "OutQuad"), (0.16, -8, "InQuad"), (HIT, 10, "OutQuad"), (0.4, 8), (ATTACK, 0))
        a.move("root", (0, 0, 0, "OutQuad"), (0.16, 0.05, 0, "InQuad"), (HIT, -0.12, 0, "OutQuad"), (0.4, -0.1, 0),
               (ATTACK, 0, 0))
        a.rot("head", (0, 0), (0.16, -6), (HIT, 6), (ATTACK, 0))

    d = fig.anim("Die", Anim(DIE))
    d.rot("root", (0, 0, "OutQuad"), (0.12, -10, "InQuad"), (0.45, -78, "OutQuad"), (0.55, -72), (DIE, -75))
    d.move("root", (0, 0, 0, "OutQuad"), (0.12, 0.08, 0.08, "InQuad"), (0.45, 0.22, 0.1), (DIE, 0.22, 0.1))
    d.rot("leg_front", (0, 0), (0.45, 28), (DIE, 16))
    d.rot("leg_back", (0, 0), (0.45, -12), (DIE, -4))
    d.rot("arm_front", (0, 0), (0.15, 70), (0.45, 130), (DIE, 110))
    d.rot("arm_back", (0, 0), (0.45, 100), (DIE, 90))
    d.rot("head", (0, 0), (0.12, 14), (0.5, -12), (DIE, -6))
    fig.die_common(d)
    return fig


def quadruped(art, c):
    """A wolf: four legs, a bushy tail and a head that snaps."""
    fig = Figure(art)
    s = c.get("scale", 1)
    fig.bone("root", sx=s, sy=s)
    fig.bone("body", "root", y=0.52)
    fig.bone("head", "body", x=-0.2, y=0.1)
    fig.bone("tail", "body", x=0.36, y=0.06)
    for name, x, y in (("leg_fb", -0.14, -0.1), ("leg_bb", 0.3, -0.1), ("leg_ff", -0.22, -0.12), ("leg_bf", 0.22, -0.12)):
        fig.bone(name, "body", x=x, y=y)
    A = fig.attachment
    al = c.get("alpha")
    if c.get("wisps"):
        fig.bone("wisps", "body")
        fig.slot("wisps", "wisps", {"wisps": A(c["wisps"], 0.05, 0.1)}, alpha=al)
    fig.slot("tail", "tail", {"tail": A(c["tail"])}, alpha=al)
    for n in ("leg_fb", "leg_bb"):
        fig.slot(n, n, {"leg": A(c["leg"])}, tint=FAR, alpha=al)
    fig.slot("body", "body", {"body": A(c["body"], scale=1.08)}, alpha=al)
    for n in ("leg_ff", "leg_bf"):
        fig.slot(n, n, {"leg": A(c["leg"])}, alpha=al)
    fig.slot("head", "head", {"head": A(c["head"]), "head_open": A(c["head_open"])}, alpha=al)
    ex, ey = _head_px(fig, c["head"], (160, 128))
    fig.slot("eyes", "head", eye_set(fig, c["eyes"], ex, ey, 0.62))

    i = fig.anim("Idle", Anim(1.2))
    i.scale("body", (0, 1, 1), (0.6, 1.015, 1.04), (1.2, 1, 1))
    i.rot("head", (0, 0), (0.6, 3), (1.2, 0))
    i.move("head", (0, 0, 0), (0.6, 0, 0.012), (1.2, 0, 0))
    i.rot("tail", (0, 0), (0.3, 14), (0.6, 0), (0.9, 14), (1.2, 0))
    if c.get("wisps"):
        i.scale("wisps", (0, 1, 1), (0.6, 1.08, 1.15), (1.2, 1, 1))
    fig.blink(i, 0.85)

    a = _attack(fig)
    a.move("root", (0, 0, 0, "OutQuad"), (0.16, 0.08, 0, "InQuad"), (HIT, -0.16, 0.04, "OutQuad"), (0.4, -0.12, 0), (ATTACK, 0, 0))
    a.rot("body", (0, 0), (0.16, -7), (HIT, 6), (ATTACK, 0))
    a.rot("head", (0, 0), (0.16, -14, "InQuad"), (HIT, 12, "OutQuad"), (0.4, 8), (ATTACK, 0))
    a.show("head", (0.12, "head_open"), (0.3, "head"))
    for n, ang in (("leg_ff", -28), ("leg_fb", -20), ("leg_bf", 24), ("leg_bb", 18)):
        a.rot(n, (0, 0), (0.16, -ang * 0.3), (HIT, ang), (0.42, ang * 0.5), (ATTACK, 0))
    a.rot("tail", (0, 0), (0.16, 20), (HIT, -10), (ATTACK, 0))

    d = fig.anim("Die", Anim(DIE))
    d.rot("root", (0, 0, "OutQuad"), (0.14, -14, "InQuad"), (0.5, -180, "OutQuad"), (DIE, -176))
    d.move("root", (0, 0, 0, "OutQuad"), (0.14, 0.08, 0.2, "InQuad"), (0.5, 0.12, 0.9 * s, "OutQuad"), (DIE, 0.12, 0.86 * s))
    for n in ("leg_ff", "leg_fb", "leg_bf", "leg_bb"):
        d.rot(n, (0, 0), (0.3, 20), (0.5, -10), (0.65, 10), (DIE, 0))
    d.rot("tail", (0, 0), (0.5, -30), (DIE, -20))
    fig.die_common(d)
    return fig


def dragon(art, c):
    """A chubby dragon sitting up on its hind legs, wings on its back, tail on the ground."""
    fig = Figure(art)
    fig.bone("root")
    fig.bone("hips", "root", y=0.32)
    fig.bone("tail", "hips", x=0.2, y=0.02, rot=20)
    fig.bone("leg_back", "hips", x=0.14).bone("leg_front", "hips", x=-0.04)
    fig.bone("body", "hips")
    fig.bone("wing_back", "body", x=0.16, y=0.5).bone("wing_front", "body", x=0.08, y=0.46, rot=8)
    fig.bone("head", "body", x=-0.06, y=0.55)
    fig.bone("arm_back", "body", x=0.02, y=0.36).bone("arm_front", "body", x=-0.16, y=0.34)
    A = fig.attachment
    fig.slot("wing_back", "wing_back", {"wing": A(c["wing"], scale=0.72)}, tint=FAR)
    fig.slot("tail", "tail", {"tail": A(c["tail"], scale=0.66)})
    fig.slot("leg_back", "leg_back", {"leg": A(c["leg"])}, tint=FAR)
    fig.slot("wing_front", "wing_front", {"wing": A(c["wing"], scale=0.72)})
    fig.slot("arm_back", "arm_back", {"arm": A(c["arm"])}, tint=FAR)
    fig.slot("body", "body", {"body": A(c["body"])})
    fig.slot("leg_front", "leg_front", {"leg": A(c["leg"])})
    hs = 0.84
    fig.slot("head", "head", {"head": A(c["head"], scale=hs), "head_open": A(c["head_open"], scale=hs)})
    ex, ey = _head_px(fig, c["head"], (214, 150), hs)
    fig.slot("eyes", "head", eye_set(fig, "beast", ex, ey, 0.72 * hs))
    fig.slot("arm_front", "arm_front", {"arm": A(c["arm"])})

    i = fig.anim("Idle", Anim(1.5))
    i.scale("body", (0, 1, 1), (0.75, 1.02, 1.035), (1.5, 1, 1))
    i.rot("head", (0, 0), (0.75, 3), (1.5, 0))
    i.move("head", (0, 0, 0), (0.75, 0, 0.015), (1.5, 0, 0))
    i.rot("wing_front", (0, 0), (0.75, 10), (1.5, 0))
    i.rot("wing_back", (0, 0), (0.75, -8), (1.5, 0))
    i.rot("tail", (0, 0), (0.75, 6), (1.5, 0))
    i.rot("arm_front", (0, 0), (0.75, -6), (1.5, 0))
    fig.blink(i, 1.1)

    a = _attack(fig)
    a.rot("head", (0, 0, "OutQuad"), (0.16, -18, "InQuad"), (HIT, 14, "OutQuad"), (0.42, 10), (ATTACK, 0))
    a.move("head", (0, 0, 0, "OutQuad"), (0.16, 0.06, 0.03, "InQuad"), (HIT, -0.08, -0.02, "OutQuad"), (0.42, -0.06, 0), (ATTACK, 0, 0))
    a.rot("body", (0, 0), (0.16, -7), (HIT, 7), (ATTACK, 0))
    a.show("head", (0.18, "head_open"), (0.45, "head"))
    a.rot("wing_front", (0, 0), (0.16, 24), (HIT, -12), (ATTACK, 0))
    a.rot("wing_back", (0, 0), (0.16, 18), (HIT, -10), (ATTACK, 0))
    a.rot("arm_front", (0, 0), (0.16, 40), (HIT, -50), (ATTACK, 0))

    d = fig.anim("Die", Anim(DIE))
    d.rot("root", (0, 0, "OutQuad"), (0.12, -8, "InQuad"), (0.45, -70, "OutQuad"), (0.55, -64), (DIE, -66))
    d.move("root", (0, 0, 0, "OutQuad"), (0.12, 0.06, 0.05, "InQuad"), (0.45, 0.2, 0.12), (DIE, 0.2, 0.12))
    d.rot("head", (0, 0), (0.12, 16), (0.5, -20), (DIE, -14))
    d.rot("wing_front", (0, 0), (0.45, -30), (DIE, -26))
    d.rot("wing_back", (0, 0), (0.45, -24), (DIE, -20))
    d.rot("arm_front", (0, 0), (0.45, 90), (DIE, 80))
    d.rot("leg_front", (0, 0), (0.45, 30), (DIE, 20))
    fig.die_common(d)
    return fig


def dragon_bust(art, c):
    """A dragon's head and neck rising out of a heap of rubble."""
    fig = Figure(art)
    fig.bone("root")
    fig.bone("neck", "root", x=0.06, y=0.04)
    fig.bone("head", "neck", x=-0.02, y=0.7)
    A = fig.attachment
    fig.slot("neck", "neck", {"neck": A(c["neck"], scale=0.8)})
    fig.slot("head", "head", {"head": A(c["head"]), "head_open": A(c["head_open"])})
    ex, ey = _head_px(fig, c["head"], (214, 150))
    fig.slot("eyes", "head", eye_set(fig, "beast", ex, ey, 0.72))
    fig.slot("rubble", "root", {"rubble": A(c["rubble"], scale=0.9)})

    i = fig.anim("Idle", Anim(1.6))
    i.rot("neck", (0, 0), (0.8, 4), (1.6, 0))
    i.rot("head", (0, 0), (0.8, -5), (1.6, 0))
    i.scale("neck", (0, 1, 1), (0.8, 1.03, 1.02), (1.6, 1, 1))
    fig.blink(i, 1.2)

    a = _attack(fig)
    a.rot("neck", (0, 0, "OutQuad"), (0.16, -12, "InQuad"), (HIT, 10, "OutQuad"), (0.42, 8), (ATTACK, 0))
    a.rot("head", (0, 0, "OutQuad"), (0.16, -16, "InQuad"), (HIT, 12, "OutQuad"), (0.42, 8), (ATTACK, 0))
    a.show("head", (0.18, "head_open"), (0.45, "head"))

    d = fig.anim("Die", Anim(DIE))
    d.move("neck", (0, 0, 0, "OutQuad"), (0.12, 0, 0.06, "InQuad"), (0.6, 0.04, -0.2, "OutQuad"), (DIE, 0.04, -0.22))
    d.scale("neck", (0, 1, 1), (0.12, 1, 1.04), (0.6, 1.05, 0.7), (DIE, 1.05, 0.68))
    d.rot("neck", (0, 0), (0.12, 8), (0.6, -34, "OutQuad"), (DIE, -38))
    d.rot("head", (0, 0), (0.12, 12), (0.6, -40, "OutQuad"), (DIE, -44))
    fig.die_common(d)
    return fig


def serpent(art, c):
    """A cobra raised out of its coils, hood spread."""
    fig = Figure(art)
    fig.bone("root")
    fig.bone("coil", "root")
    fig.bone("neck", "coil", x=0.06, y=0.28)
    ns = 0.68
    fig.bone("head", "neck", x=0.025 * ns, y=0.8 * ns)
    A = fig.attachment
    fig.slot("coil", "coil", {"coil": A(c["coil"], scale=0.95)})
    fig.slot("neck", "neck", {"neck": A(c["neck"], scale=ns)})
    fig.slot("tongue", "head", {"tongue": A(c["tongue"], -0.41, 0.17)}, shown=False)
    fig.slot("head", "head", {"head": A(c["head"], scale=0.95), "head_open": A(c["head_open"], scale=0.95)})
    ex, ey = _head_px(fig, c["head"], (118, 140), 0.95)
    fig.slot("eyes", "head", eye_set(fig, "beast", ex, ey, 0.55))

    i = fig.anim("Idle", Anim(1.4))
    i.rot("neck", (0, 0), (0.7, 5), (1.4, 0))
    i.rot("head", (0, 0), (0.7, -6), (1.4, 0))
    i.scale("coil", (0, 1, 1), (0.7, 1.02, 1.04), (1.4, 1, 1))
    i.show("tongue", (0.3, "tongue"), (0.42, None), (0.54, "tongue"), (0.64, None))
    fig.blink(i, 1.1)

    a = _attack(fig)
    a.rot("neck", (0, 0, "OutQuad"), (0.16, -14, "InQuad"), (HIT, 20, "OutQuad"), (0.42, 16), (ATTACK, 0))
    a.rot("head", (0, 0, "OutQuad"), (0.16, -8, "InQuad"), (HIT, 4, "OutQuad"), (ATTACK, 0))
    a.move("head", (0, 0, 0), (0.16, 0.04, 0), (HIT, -0.1, -0.04), (0.42, -0.08, -0.03), (ATTACK, 0, 0))
    a.show("head", (0.14, "head_open"), (0.42, "head"))

    d = fig.anim("Die", Anim(DIE))
    d.rot("neck", (0, 0, "OutQuad"), (0.12, 12, "InQuad"), (0.5, -82, "OutBounce"), (DIE, -80))
    d.rot("head", (0, 0), (0.12, 10), (0.5, -12), (DIE, -10))
    d.scale("coil", (0, 1, 1), (0.5, 1.06, 0.86), (DIE, 1.05, 0.88))
    fig.die_common(d)
    return fig


def spider(art, c):
    """A round spider on eight legs: four on the near side drawn in front of the body."""
    fig = Figure(art)
    fig.bone("root")
    fig.bone("body", "root", y=0.45)
    fig.bone("abdomen", "body", x=0.08, y=0.06)
    fig.bone("head", "body", x=-0.17, y=-0.02)
    # name, hip x, stretch, pointing right, near
    legs = (("leg_l3", -0.06, 0.8, False, False), ("leg_l4", 0.02, 0.5, False, False),
            ("leg_r3", 0.16, 0.8, True, False), ("leg_r4", 0.08, 0.5, True, False),
            ("leg_r1", 0.12, 1.0, True, True), ("leg_r2", 0.04, 0.62, True, True),
            ("leg_l1", -0.12, 1.0, False, True), ("leg_l2", -0.04, 0.62, False, True))
    for n, x, *_ in legs:
        fig.bone(n, "body", x=x, y=-0.02)
    A = fig.attachment

    def leg_slot(n, f, right, near):
        fig.slot(n, n, {"leg": A(c["leg_r"] if right else c["leg_l"], scale=1, sx=f)}, tint=None if near else FAR)

    for leg in legs[:4]:
        leg_slot(leg[0], *leg[2:])
    fig.slot("abdomen", "abdomen", {"abdomen": A(c["abdomen"], scale=0.78)})
    # the near legs come out from under the big head, which is drawn over their hips
    for leg in legs[4:]:
        leg_slot(leg[0], *leg[2:])
    fig.slot("head", "head", {"head": A(c["head"], scale=0.8)})
    ex, ey = _head_px(fig, c["head"], (128, 110), 0.8)
    fig.slot("eyes", "head", eye_set(fig, "spider", ex, ey, 0.85))

    i = fig.anim("Idle", Anim(1.2))
    i.move("body", (0, 0, 0), (0.6, 0, 0.03), (1.2, 0, 0))
    i.scale("abdomen", (0, 1, 1), (0.6, 1.03, 1.05), (1.2, 1, 1))
    for k, (n, *_rest) in enumerate(legs):
        s = 3 if k % 2 else -3
        i.rot(n, (0, 0), (0.6, s), (1.2, 0))
    fig.blink(i, 0.9)

    a = _attack(fig)
    a.rot("body", (0, 0, "OutQuad"), (0.16, -12, "InQuad"), (HIT, 10, "OutQuad"), (0.42, 6), (ATTACK, 0))
    a.move("root", (0, 0, 0, "OutQuad"), (0.16, 0.06, 0, "InQuad"), (HIT, -0.12, 0, "OutQuad"), (0.42, -0.1, 0), (ATTACK, 0, 0))
    a.rot("leg_l1", (0, 0), (0.16, -34), (HIT, 6), (ATTACK, 0))
    a.rot("leg_l3", (0, 0), (0.16, -24), (HIT, 4), (ATTACK, 0))
    a.rot("head", (0, 0), (0.16, -6), (HIT, 8), (ATTACK, 0))

    d = fig.anim("Die", Anim(DIE))
    d.move("body", (0, 0, 0, "OutQuad"), (0.12, 0, 0.12, "InQuad"), (0.45, 0, -0.2, "OutQuad"), (DIE, 0, -0.18))
    d.rot("body", (0, 0), (0.12, -8), (0.45, 6), (DIE, 4))
    for n, x, f, right, near in legs:
        curl = 50 if right else -50
        d.rot(n, (0, 0), (0.12, -curl * 0.3), (0.45, curl), (DIE, curl * 0.9))
    fig.die_common(d)
    return fig


def flame(art, c):
    """A living flame with a hot core and two tongues of fire for hands."""
    fig = Figure(art)
    fig.bone("root")
    fig.bone("body", "root")
    fig.bone("core", "body", y=0.08)
    fig.bone("arm_back", "body", x=0.34, y=0.5).bone("arm_front", "body", x=-0.34, y=0.46)
    A = fig.attachment
    fig.slot("arm_back", "arm_back", {"arm": A(c["arm"], mirror=True)}, tint=FAR)
    fig.slot("body", "body", {"body": A(c["body"]), "body2": A(c["body2"])})
    fig.slot("core", "core", {"core": A(c["core"])})
    ex, ey = _head_px(fig, c["body"], (176, 318))
    fig.slot("eyes", "body", eye_set(fig, "angry", ex, ey, 0.85))
    fig.slot("arm_front", "arm_front", {"arm": A(c["arm"])})

    i = fig.anim("Idle", Anim(1.0))
    i.scale("body", (0, 1, 1), (0.25, 1.04, 0.97), (0.5, 0.98, 1.04), (0.75, 1.03, 0.98), (1.0, 1, 1))
    i.scale("core", (0, 1, 1), (0.25, 0.94, 1.06), (0.5, 1.04, 0.95), (0.75, 0.96, 1.05), (1.0, 1, 1))
    i.show("body", (0.25, "body2"), (0.5, "body"), (0.75, "body2"))
    i.rot("arm_front", (0, 0), (0.5, -14), (1.0, 0))
    i.rot("arm_back", (0, 0), (0.5, 14), (1.0, 0))
    fig.blink(i, 0.6)

    a = _attack(fig)
    a.scale("body", (0, 1, 1, "OutQuad"), (0.16, 0.92, 1.08, "InQuad"), (HIT, 1.16, 1.1, "OutQuad"), (0.42, 1.05, 1.02), (ATTACK, 1, 1))
    a.rot("body", (0, 0), (0.16, -8), (HIT, 10), (ATTACK, 0))
    a.move("root", (0, 0, 0), (0.16, 0.05, 0), (HIT, -0.12, 0), (0.42, -0.08, 0), (ATTACK, 0, 0))
    a.rot("arm_front", (0, 0), (0.16, -40), (HIT, 30), (ATTACK, 0))
    a.rot("arm_back", (0, 0), (0.16, 30), (HIT, -20), (ATTACK, 0))
    a.show("body", (0.16, "body2"), (0.4, "body"))

    d = fig.anim("Die", Anim(DIE))
    d.scale("body", (0, 1, 1, "OutQuad"), (0.1, 1.16, 1.1, "InQuad"), (0.7, 0.3, 0.12), (DIE, 0.3, 0.1))
    ash = "8a8a9a"
    for n in ("body", "core", "arm_front", "arm_back"):
        d.color(n, (0, fig.tints[n]), (0.06, "ff8080"), (0.22, fig.tints[n]), (0.6, ash))
    fig.die_common(d, fade_from=0.3)
    return fig


def ghost(art, c):
    """A floating sheet ghost with stubby arms and its shadow on the floor."""
    fig = Figure(art)
    fig.bone("root")
    fig.bone("shadow", "root")
    fig.bone("float", "root", y=0.18)
    fig.bone("body", "float")
    fig.bone("arm_back", "body", x=0.38, y=0.62).bone("arm_front", "body", x=-0.36, y=0.58)
    A = fig.attachment
    fig.slot("shadow", "shadow", {"shadow": A("shadow", scale=0.9)})
    fig.slot("arm_back", "arm_back", {"arm": A(c["arm"], mirror=True)}, tint=FAR, alpha=0.94)
    fig.slot("body", "body", {"body": A(c["body"])}, alpha=0.94)
    ex, ey = _head_px(fig, c["body"], (150, 196))
    fig.slot("eyes", "body", eye_set(fig, "cute", ex, ey, 0.95))
    fig.slot("arm_front", "arm_front", {"arm": A(c["arm"])}, alpha=0.94)

    i = fig.anim("Idle", Anim(1.6))
    i.move("float", (0, 0, 0), (0.8, 0, 0.08), (1.6, 0, 0))
    i.rot("body", (0, 0), (0.4, 3), (1.2, -3), (1.6, 0))
    i.rot("arm_front", (0, 0), (0.8, -16), (1.6, 0))
    i.rot("arm_back", (0, 0), (0.8, 16), (1.6, 0))
    i.scale("shadow", (0, 1, 1), (0.8, 0.86, 0.86), (1.6, 1, 1))
    fig.blink(i, 1.2)

    a = _attack(fig)
    a.move("float", (0, 0, 0, "OutQuad"), (0.16, 0.08, 0.14, "InQuad"), (HIT, -0.16, -0.02, "OutQuad"), (0.42, -0.1, 0), (ATTACK, 0, 0))
    a.rot("body", (0, 0), (0.16, -10), (HIT, 12), (ATTACK, 0))
    a.scale("body", (0, 1, 1), (0.16, 0.95, 1.06), (HIT, 1.1, 0.95), (ATTACK, 1, 1))
    a.rot("arm_front", (0, 0), (0.16, -50), (HIT, -70), (0.42, -40), (ATTACK, 0))
    a.rot("arm_back", (0, 0), (0.16, 50), (HIT, 60), (ATTACK, 0))

    d = fig.anim("Die", Anim(DIE))
    d.move("float", (0, 0, 0, "OutQuad"), (0.12, 0.06, 0.04, "InQuad"), (DIE, 0.1, 0.62))
    d.rot("body", (0, 0), (0.12, -14), (DIE, 40))
    d.scale("body", (0, 1, 1), (0.12, 1.1, 0.9), (DIE, 0.35, 0.35))
    fig.die_common(d, fade_from=0.3)
    return fig


def sea_spirit(art, c):
    """A dark sea spirit rising from a swirl of water."""
    fig = Figure(art)
    fig.bone("root")
    fig.bone("water", "root")
    fig.bone("body", "root", y=0.04)
    fig.bone("arm_back", "body", x=0.4, y=0.56).bone("arm_front", "body", x=-0.4, y=0.52)
    A = fig.attachment
    fig.slot("arm_back", "arm_back", {"arm": A(c["arm"])}, tint=FAR)
    fig.slot("body", "body", {"body": A(c["body"], scale=0.92)})
    ex, ey = _head_px(fig, c["body"], (230, 296), 0.92)
    fig.slot("eyes", "body", eye_set(fig, "glow_yellow", ex, ey, 1.15))
    fig.slot("arm_front", "arm_front", {"arm": A(c["arm"], mirror=True)})
    fig.slot("water", "water", {"water": A(c["water"], scale=0.92)})

    i = fig.anim("Idle", Anim(1.6))
    i.scale("body", (0, 1, 1), (0.8, 1.03, 0.97), (1.6, 1, 1))
    i.move("body", (0, 0, 0), (0.8, 0, 0.03), (1.6, 0, 0))
    i.scale("water", (0, 1, 1), (0.8, 1.04, 0.96), (1.6, 1, 1))
    i.rot("arm_front", (0, 0), (0.8, 10), (1.6, 0))
    i.rot("arm_back", (0, 0), (0.8, -10), (1.6, 0))
    fig.blink(i, 1.1)

    a = _attack(fig)
    a.scale("body", (0, 1, 1, "OutQuad"), (0.16, 0.95, 1.1, "InQuad"), (HIT, 1.1, 0.9, "OutQuad"), (0.42, 1.04, 0.97), (ATTACK, 1, 1))
    a.move("body", (0, 0, 0), (0.16, 0.04, 0.08), (HIT, -0.1, -0.02), (ATTACK, 0, 0))
    a.rot("body", (0, 0), (0.16, -6), (HIT, 8), (ATTACK, 0))
    a.rot("arm_front", (0, 0, "OutQuad"), (0.16, -80, "InQuad"), (HIT, 30, "OutQuad"), (0.42, 20), (ATTACK, 0))
    a.rot("arm_back", (0, 0), (0.16, 60), (HIT, -20), (ATTACK, 0))

    d = fig.anim("Die", Anim(DIE))
    d.move("body", (0, 0, 0, "OutQuad"), (0.12, 0, 0.08, "InQuad"), (0.7, 0, -0.45), (DIE, 0, -0.5))
    d.scale("body", (0, 1, 1), (0.12, 0.92, 1.1), (0.7, 1.25, 0.5), (DIE, 1.3, 0.45))
    d.rot("arm_front", (0, 0), (0.4, -90), (DIE, -60))
    d.rot("arm_back", (0, 0), (0.4, 90), (DIE, 60))
    fig.die_common(d)
    return fig
