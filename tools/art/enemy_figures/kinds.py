"""Which body plan, art and colours each enemy kind gets."""
from . import common_art as ca
from . import creature_art as cr
from . import humanoid_art as hu
from . import rigs


def register(art):
    """Writes every part into `art`; returns kind -> (rig, parts)."""
    A = art.add
    for name, svg in ca.eye_parts():
        A(name, svg)
    A("shadow", ca.shadow())
    A("muzzle_flash", hu.muzzle_flash())

    def man(kind, head, body, arm, hand, leg, **more):
        svg, eyes_at = head
        cfg = dict(head=A(f"{kind}_head", svg), eyes_at=eyes_at, body=A(f"{kind}_body", body), arm=arm, hand=hand,
                   leg=leg, **more)
        return rigs.humanoid, cfg

    skin_hand = A("hand_skin", ca.hand("#FFD3B0"))
    tan_hand = A("hand_tan", ca.hand("#E8B48A"))
    glove = A("hand_glove", ca.hand("#3B4060"))
    boots = A("leg_trousers", ca.leg("#4A5070", "#6B4A2A"))
    k = {}
    k["Enemy"] = man("enemy", hu.head_bandit(), hu.body_bandit(), A("arm_red", ca.arm("#D8403A")), tan_hand, boots,
                     weapon=A("sword", hu.sword()))
    k["EnemyNormal"] = man("enemy_normal", hu.head_soldier(), hu.body_soldier(),
                           A("arm_olive", ca.arm("#6F8A3A", cuff="#F4EBD0")), skin_hand,
                           A("leg_olive", ca.leg("#56692E", "#3B2A1A")), weapon=A("musket", hu.musket()),
                           attack="shoot")
    k["PoliceStick"] = man("police_stick", hu.head_guard(), hu.body_guard(), A("arm_navy", ca.arm("#2F5AA8")),
                           skin_hand, A("leg_navy", ca.leg("#1B2550", "#2A2A34")), weapon=A("baton", hu.baton()))
    k["EnemyHorn"] = man("enemy_horn", hu.head_minotaur(), hu.body_minotaur(),
                         A("arm_hide", ca.arm("#9C5A34", cuff="#5C3A1E", width=52)),
                         A("hand_hide", ca.hand("#9C5A34")), A("leg_hoof", ca.leg("#6B3A1E", "#3B2A1A")),
                         weapon=A("double_axe", hu.double_axe()), weapon_rot=22, big=True, head_scale=0.9, eyes="beast",
                         eye_scale=0.85)
    k["Demon"] = man("demon", hu.head_demon(), hu.body_demon(), A("arm_demon", ca.arm("#E0402F")),
                     A("hand_demon", ca.claw_hand("#E0402F", "#3A2A4A", 0.8)),
                     A("leg_demon", ca.leg("#3A2A4A", "#1B1424")), weapon=A("trident", hu.trident()), weapon_rot=20,
                     eyes="beast", eye_scale=0.9)
    k["Jung"] = man("jung", hu.head_troll(), hu.body_troll(), A("arm_troll", ca.arm("#38A896", width=54)),
                    A("hand_troll", ca.hand("#3DB5A0")), A("leg_troll", ca.paw_leg("#38A896")),
                    weapon=A("club", hu.club()), weapon_rot=24, big=True, head_scale=0.92, eye_scale=0.85)
    k["Goblin"] = man("goblin", hu.head_goblin(), hu.body_goblin(), A("arm_goblin", ca.arm("#8CC63F")),
                      A("hand_goblin", ca.hand("#8CC63F")), A("leg_goblin", ca.leg("#7A5230", "#4A2E16")),
                      weapon=A("bomb", hu.bomb()), weapon_rot=0, attack="throw", scale=0.86, eyes="beast")
    k["Kappa"] = man("kappa", hu.head_kappa(), hu.body_kappa(), A("arm_kappa", ca.arm("#3FAF7A")),
                     A("hand_kappa", ca.claw_hand("#3FAF7A", "#F6E7A6", 0.8)), A("leg_kappa", ca.paw_leg("#3FAF7A", claw="#F6E7A6")),
                     shell=A("kappa_shell", hu.shell_kappa()), behind=[("shell", "body")], attack="claw",
                     scale=0.86, eyes="cute")
    k["Buynip"] = man("buynip", hu.head_buynip(), hu.body_fur("#8C6BB8", "#C7B0E8"),
                      A("arm_buynip", ca.arm("#8C6BB8", width=50)), A("hand_buynip", ca.claw_hand("#8C6BB8")),
                      A("leg_buynip", ca.paw_leg("#8C6BB8")), attack="claw", scale=0.84, eyes="beast")
    k["Yeti"] = man("yeti", hu.head_yeti(), hu.body_fur("#EEF4FA", "#CFE3F2", big=True),
                    A("arm_yeti", ca.arm("#EEF4FA", width=58)), A("hand_yeti", ca.claw_hand("#EEF4FA", "#8EC8E8", 1.1)),
                    A("leg_yeti", ca.paw_leg("#EEF4FA", claw="#8EC8E8")), attack="claw", big=True,
                    head_scale=0.92, eye_scale=0.9)
    k["Bear"] = man("bear", hu.head_bear(), hu.body_fur("#9A5B2E", "#E8C08A", big=True),
                    A("arm_bear", ca.arm("#9A5B2E", width=58)), A("hand_bear", ca.claw_hand("#9A5B2E", size=1.1)),
                    A("leg_bear", ca.paw_leg("#9A5B2E")), attack="claw", big=True, head_scale=0.92,
                    eye_scale=0.75)
    k["Wendigo"] = man("wendigo", hu.head_wendigo(), hu.body_wendigo(),
                       A("arm_wendigo", ca.arm("#5A4636", width=34, length=140)),
                       A("hand_wendigo", ca.claw_hand("#5A4636", "#EDE3CF", 1.0)),
                       A("leg_wendigo", ca.paw_leg("#4A3A2E", claw="#EDE3CF")), attack="claw", arm_len=140,
                       head_scale=0.86, eyes="glow_red", eye_scale=0.7)

    def wolf(kind, fur, belly, eyes, **more):
        cfg = dict(body=A(f"{kind}_body", cr.wolf_body(fur, belly)), head=A(f"{kind}_head", cr.wolf_head(fur, belly)),
                   head_open=A(f"{kind}_head_open", cr.wolf_head(fur, belly, True)), leg=A(f"{kind}_leg", cr.wolf_leg(fur)),
                   tail=A(f"{kind}_tail", cr.wolf_tail(fur, belly)), eyes=eyes, scale=0.88, **more)
        return rigs.quadruped, cfg

    k["Wolf"] = wolf("wolf", "#8A94A8", "#E4E8F0", "beast")
    k["WolfGhost"] = wolf("wolf_ghost", "#6CC8F0", "#D4F6FF", "glow_cyan", alpha=0.86,
                          wisps=A("wolf_ghost_wisps", cr.ghost_wisps()))

    def dragon(kind, skin, belly, wing, horn, style):
        cfg = dict(body=A(f"{kind}_body", cr.dragon_body(skin, belly, horn)),
                   head=A(f"{kind}_head", cr.dragon_head(skin, belly, horn, style)),
                   head_open=A(f"{kind}_head_open", cr.dragon_head(skin, belly, horn, style, True)),
                   wing=A(f"{kind}_wing", cr.dragon_wing(skin, wing)), leg=A(f"{kind}_leg", cr.dragon_leg(skin, horn)),
                   arm=A(f"{kind}_arm", cr.dragon_arm(skin, horn)), tail=A(f"{kind}_tail", cr.dragon_tail(skin, horn)))
        return rigs.dragon, cfg

    k["Dragon"] = dragon("dragon", "#4DAF45", "#FFE27A", "#8BE86A", "#FFF1C8", "curved")
    k["DragonGold"] = dragon("dragon_gold", "#FFC21A", "#FFF1B0", "#F0533F", "#C27C00", "crown")
    k["IceDragon"] = dragon("ice_dragon", "#7FCBF2", "#EAF8FF", "#C8EEFF", "#F4FCFF", "crystal")
    skin, belly = "#7B4FD6", "#FFC98A"
    k["DragonHead"] = (rigs.dragon_bust, dict(
        neck=A("dragon_head_neck", cr.dragon_neck(skin, belly)),
        head=A("dragon_head_head", cr.dragon_head(skin, belly, "#FFC21A", "curved")),
        head_open=A("dragon_head_head_open", cr.dragon_head(skin, belly, "#FFC21A", "curved", True)),
        rubble=A("rubble", cr.rubble())))
    skin, belly, hood = "#5DBB3A", "#F4EBA0", "#3E8F2E"
    k["PoisonSnake"] = (rigs.serpent, dict(
        coil=A("snake_coil", cr.snake_coil(skin, belly)), neck=A("snake_neck", cr.snake_neck(skin, belly)),
        head=A("snake_head", cr.snake_head(skin, belly, hood)),
        head_open=A("snake_head_open", cr.snake_head(skin, belly, hood, True)), tongue=A("snake_tongue", cr.snake_tongue())))
    skin = "#4B3F72"
    k["Spider"] = (rigs.spider, dict(
        abdomen=A("spider_abdomen", cr.spider_abdomen(skin, "#FF8A1F")), head=A("spider_head", cr.spider_head(skin)),
        leg_l=A("spider_leg", cr.spider_leg(skin, "#FF8A1F")),
        leg_r=A("spider_leg_right", cr.spider_leg(skin, "#FF8A1F", True))))
    k["Fire"] = (rigs.flame, dict(body=A("fire_body", cr.flame(0)), body2=A("fire_body_flicker", cr.flame(1)),
                                  core=A("fire_core", cr.flame_core()), arm=A("fire_arm", cr.flame_arm())))
    k["Ghost"] = (rigs.ghost, dict(body=A("ghost_body", cr.ghost_body()), arm=A("ghost_arm", cr.ghost_arm())))
    k["Umibozu"] = (rigs.sea_spirit, dict(body=A("umibozu_body", cr.sea_body()), arm=A("umibozu_arm", cr.sea_arm()),
                                          water=A("umibozu_water", cr.sea_water())))
    return k
