"""The lobby's own pictures: the castle and its yard, the players' portraits, emoticons, guild flags, the
cards' stat and type signs, hero skills and edges, maps and the milestone road, the logos and the
remaining signs of the screens."""

import math

from art import actors
from art.common import GOLD, INK, STEEL, WOOD, stroke, svg

OUT = {}


def pic(name, w, h, content, comment, view="0 0 64 64"):
    OUT[name] = svg(w, h, view, comment, content)


def star(cx, cy, r, fill, w=2.0):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy - rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}" {stroke(w)}/>'


def disc(color, dark, content=""):
    return f'<circle cx="32" cy="32" r="29" fill="{dark}" {stroke(3)}/><circle cx="32" cy="31" r="25" fill="{color}"/>' + content


def sign(d, color="#ffffff", w=6):
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{w + 4}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')


def head_of(actor, ground):
    """An actor's head and shoulders on a round ground: the figure's top half, enlarged."""
    kind, _, art = actors.FIGURES[actor]
    art = art.replace("#TEAM", actors.CARD_CLOTH)
    return (f'<clipPath id="round"><circle cx="32" cy="32" r="30"/></clipPath>'
            f'<circle cx="32" cy="32" r="30" fill="{ground}"/>'
            f'<g clip-path="url(#round)"><g transform="translate(-10 2) scale(1.75)">{art}</g></g>'
            f'<circle cx="32" cy="32" r="30" fill="none" {stroke(3)}/>')


# --- The castle ---

def castle_tier(tier, wall, roof):
    towers = ""
    if tier >= 2:
        towers += (f'<path d="M2 60 V30 H14 V60 Z M50 60 V30 H62 V60 Z" fill="{wall}" {stroke(2.5)}/>'
                   f'<path d="M0 30 L8 18 L16 30 Z M48 30 L56 18 L64 30 Z" fill="{roof}" {stroke(2)}/>')
    if tier >= 3:
        towers += banner_on(8, 4) + banner_on(56, 4)
    return (towers
            + f'<path d="M12 60 V36 H52 V60 Z" fill="{wall}" {stroke(2.5)}/>'
            f'<path d="M10 36 L18 22 H46 L54 36 Z" fill="{roof}" {stroke(2.5)}/>'
            f'<path d="M24 22 V8 H40 V22 Z" fill="{wall}" {stroke(2.5)}/>'
            f'<path d="M22 8 V4 H27 V7 H30 V4 H34 V7 H37 V4 H42 V8 Z" fill="{wall}" {stroke(2)}/>'
            f'<path d="M27 60 V50 A5 5 0 0 1 37 50 V60 Z" fill="#5a3b22" {stroke(2)}/>'
            f'<rect x="29" y="12" width="6" height="7" rx="3" fill="{INK}"/>')


def banner_on(x, y):
    return (f'<path d="M{x} {y + 14} V{y}" stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="M{x + 1} {y} H{x + 8} L{x + 6} {y + 3} L{x + 8} {y + 6} H{x + 1} Z" fill="#c0392b" {stroke(1.2)}/>')


def castle():
    for tier in (1, 2, 3):
        sky = f'<rect width="64" height="64" rx="8" fill="#9fd3f0"/><rect y="52" width="64" height="12" fill="#79b553"/>'
        pic(f"portrait_townhall{tier}", 160, 160, sky + castle_tier(tier, "#b3a796", "#4d6d8e"), f"The castle at tier {tier}.")
        if tier == 2:
            pic("townhall_02", 300, 300, sky + castle_tier(tier, "#b3a796", "#4d6d8e"), "The castle at tier 2, large.")
        pic(f"castle_stone{tier}", 160, 160, sky + castle_tier(tier, "#8a8a8e", "#5a5a62"), f"The stone castle at tier {tier}.")
    stones = "".join(f'<rect x="{x}" y="{y}" width="34" height="22" rx="5" fill="#c8bca4" stroke="#a89c84" stroke-width="2"/>'
                     for y in range(8, 360, 30) for x in range(((y // 30) % 2) * 20 - 10, 360, 44))
    pic("lobby_castle", 360, 360, f'<rect width="360" height="360" fill="#d8ccb0"/>{stones}'
        f'<rect x="120" y="0" width="120" height="60" fill="#8a8070"/><path d="M150 60 V30 A30 30 0 0 1 210 30 V60 Z" fill="#4a3424"/>',
        "The castle's yard, paved, the keep's gate at its head.", "0 0 360 360")


# --- Players, guilds and emoticons ---

def people():
    portraits = (("icon_profile_01", "hero_verodi", "#6fa4f5"), ("icon_profile_02", "archer", "#79b553"),
                 ("icon_profile_03", "goblin", "#e8b020"), ("icon_profile_04", "hero_zuzi", "#c850e0"),
                 ("icon_profile_05", "viking", "#d84040"), ("icon_profile_06", "magic_cat", "#5ab0a0"),
                 ("icon_profile_07", "skeleton", "#8a96a4"))
    for name, actor, ground in portraits:
        pic(name, 180, 180, head_of(actor, ground), f"A player's portrait: the {actor}.")
    pic("icon_gm_1", 80, 80, disc("#3a3a6a", "#1a1a3a", star(32, 31, 16, GOLD)), "A game master's mark.")
    pic("icon_gm_2", 80, 80, disc("#6a1a1a", "#3a0a0a", star(32, 31, 16, GOLD)), "A senior game master's mark.")
    flags = {}
    backs = {"01": ("#3a6ad0", "#1a3a8a"), "02": ("#d04a3a", "#7a1a10"), "03": ("#3aa05a", "#1a5a2a"), "04": ("#8a4ad0", "#4a1a80")}
    for n, (color, dark) in backs.items():
        flag = (f'<path d="M10 4 H54 V40 C54 52 42 58 32 62 C22 58 10 52 10 40 Z" fill="{dark}" {stroke(3)}/>'
                f'<path d="M14 8 H50 V40 C50 49 41 54 32 57 C23 54 14 49 14 40 Z" fill="{color}"/>')
        flags[n] = flag
        pic(f"guild_back_{n}", 180, 180, flag, f"A guild's flag, ground {n}.")
    symbols = {
        "01": sign("M20 46 L44 18 M20 18 L44 46", STEEL, 5),
        "02": star(32, 32, 18, GOLD),
        "03": (f'<path d="M20 48 V26 H26 V20 H38 V26 H44 V48 Z" fill="#e8e0cc" {stroke(2.5)}/><path d="M28 48 V40 A4 4 0 0 1 36 40 V48 Z" fill="{INK}"/>'),
        "04": (f'<path d="M32 12 L48 40 H16 Z" fill="#3aa05a" {stroke(2.5)}/><path d="M32 22 L46 48 H18 Z" fill="#4ac06a" {stroke(2.5)}/>'
               f'<rect x="29" y="48" width="6" height="8" fill="{WOOD}" {stroke(1.5)}/>'),
    }
    for n, content in symbols.items():
        pic(f"guild_symbol_{n}", 140, 140, content, f"A guild's sign {n}.")
    pic("icon_guild_bg01", 90, 90, flags["01"], "A guild's flag.")
    pic("icon_guild_symbol01", 90, 90, symbols["01"], "A guild's sign.")
    face = lambda mouth, extra="", color="#ffd23a": (f'<circle cx="32" cy="32" r="27" fill="{color}" {stroke(3.5)}/>'
                                                      f'<circle cx="23" cy="27" r="3.2" fill="{INK}"/><circle cx="41" cy="27" r="3.2" fill="{INK}"/>' + mouth + extra)
    emoticons = {
        "hello": face(f'<path d="M22 40 Q32 50 42 40" fill="none" {stroke(3)}/>',
                      f'<path d="M50 8 C56 10 60 16 58 22" fill="none" {stroke(3)}/><path d="M54 4 C62 6 66 14 64 22" fill="none" {stroke(2.5)}/>'),
        "oops": face(f'<circle cx="32" cy="44" r="5" fill="{INK}"/>', f'<path d="M50 14 C46 22 52 26 54 20 Z" fill="#5ab8ff" {stroke(2)}/>'),
        "thanks": face(f'<path d="M22 38 Q32 48 42 38" fill="none" {stroke(3)}/>',
                       f'<path d="M48 44 C44 36 56 34 56 42 C56 34 66 38 60 46 L54 52 Z" fill="#e53a5a" {stroke(2)}/>'),
        "well_played": face(f'<path d="M22 40 Q32 48 42 40" fill="none" {stroke(3)}/>', star(52, 12, 9, "#ffffff", 2)),
    }
    for name, content in emoticons.items():
        pic(f"emoticon_{name}", 170, 170, content, f"The emoticon {name}.")
        pic(f"emo_{name}", 170, 170, content, f"The emoticon {name}.")
    pic("emoticon_slot", 110, 110, f'<circle cx="32" cy="32" r="27" fill="#1e2430" stroke="#3a4458" stroke-width="4" stroke-dasharray="8 6"/>',
        "An emoticon's empty slot.")


# --- Cards' stats and types, hero skills and edges ---

def stats():
    drop = f'<path d="M32 8 C40 20 50 28 50 40 A18 18 0 0 1 14 40 C14 28 24 20 32 8 Z" fill="#2f8fff" {stroke(3)}/>'
    heart = f'<path d="M32 54 C8 38 8 16 22 14 C28 13 32 18 32 22 C32 18 36 13 42 14 C56 16 56 38 32 54 Z" fill="#e53a4a" {stroke(3)}/>'
    blade = sign("M16 48 L46 18", STEEL, 6) + sign("M14 40 L24 50", WOOD, 5)
    target = (f'<circle cx="32" cy="32" r="22" fill="#ffffff" {stroke(3)}/><circle cx="32" cy="32" r="13" fill="#e53a4a" {stroke(2)}/>'
              f'<circle cx="32" cy="32" r="5" fill="#ffffff" {stroke(1.5)}/>')
    bow = (f'<path d="M20 8 C44 16 44 48 20 56" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
           f'<path d="M20 8 C44 16 44 48 20 56" fill="none" stroke="{WOOD}" stroke-width="4" stroke-linecap="round"/>'
           f'<path d="M20 8 V56" stroke="#f2efe6" stroke-width="2"/>' + sign("M14 32 H54", STEEL, 3))
    boom = star(32, 32, 24, "#ff9a2a")
    boot = f'<path d="M20 8 H36 V38 L54 44 V54 H14 V38 Z" fill="#8a5a2b" {stroke(3)}/><path d="M14 48 H54" stroke="{INK}" stroke-width="2"/>'
    person = f'<circle cx="32" cy="20" r="11" fill="#f2efe6" {stroke(3)}/><path d="M12 56 C12 36 52 36 52 56 Z" fill="#f2efe6" {stroke(3)}/>'
    ship = f'<ellipse cx="32" cy="22" rx="24" ry="12" fill="#d8c8a0" {stroke(3)}/><path d="M14 38 H50 L44 56 H20 Z" fill="{WOOD}" {stroke(3)}/>'
    hourglass = (f'<path d="M16 8 H48 C48 24 36 28 34 32 C36 36 48 40 48 56 H16 C16 40 28 36 30 32 C28 28 16 24 16 8 Z" fill="#e8f4ff" {stroke(3)}/>'
                 f'<path d="M22 50 C24 44 30 42 32 40 C34 42 40 44 42 50 Z" fill="{GOLD}"/>')
    clock = f'<circle cx="32" cy="32" r="24" fill="#f2efe6" {stroke(3.5)}/>' + sign("M32 18 V32 L42 38", INK, 2)
    castle_sign = castle_tier(1, "#b3a796", "#4d6d8e")
    snow = sign("M32 8 V56 M11 20 L53 44 M11 44 L53 20", "#bfe6ff", 4)
    rage = f'<circle cx="32" cy="32" r="24" fill="#e53a2a" {stroke(3)}/>' + sign("M20 24 L28 28 M44 24 L36 28 M22 44 Q32 36 42 44", INK, 2)
    cross = sign("M32 14 V50 M14 32 H50", "#5ad04a", 8)
    shield = f'<path d="M32 6 L54 14 V30 C54 44 44 54 32 58 C20 54 10 44 10 30 V14 Z" fill="#5a8ae0" {stroke(3)}/>'
    up = lambda base: base + f'<g transform="translate(34 30) scale(0.45)">{sign("M32 56 V12 M14 30 L32 12 L50 30", "#5ad04a", 9)}</g>'
    signs = {0: drop, 1: heart, 2: blade, 3: target, 4: bow, 5: boom, 6: boot, 7: hourglass, 8: person, 9: ship, 10: person + sign("M44 44 H58 M51 37 V51", "#ffffff", 3),
             11: blade + sign("M40 40 L52 52", "#ffe07a", 4), 12: f'<path d="M32 56 C14 52 12 36 20 26 C20 34 24 36 26 34 C24 24 30 14 36 6 C36 16 42 20 44 30 C48 40 44 54 32 56 Z" fill="#ff7a2a" {stroke(3)}/>',
             13: castle_sign, 14: clock, 15: up(person), 16: f'<path d="M8 30 L32 8 L56 30 V56 H8 Z" fill="#d8c8a0" {stroke(3)}/><rect x="26" y="38" width="12" height="18" fill="{WOOD}"/>',
             17: up(drop), 18: f'<path d="M32 4 L58 18 V46 L32 60 L6 46 V18 Z" fill="#5a8ae0" {stroke(3)}/>' + sign("M25 20 V44 M39 20 V44", "#ffffff", 5),
             19: f'<path d="M32 4 L58 18 V46 L32 60 L6 46 V18 Z" fill="#e0a020" {stroke(3)}/>' + sign("M20 20 V44 M32 20 V44 M44 20 V44", "#ffffff", 4),
             20: star(32, 32, 26, GOLD), 21: up(f'<path d="M32 4 L58 18 V46 L32 60 L6 46 V18 Z" fill="#5a8ae0" {stroke(3)}/>'),
             22: up(f'<path d="M32 4 L58 18 V46 L32 60 L6 46 V18 Z" fill="#e0a020" {stroke(3)}/>'), 23: snow, 24: rage, 25: cross,
             26: clock + star(50, 14, 8, "#ffe07a", 1.5), 27: hourglass, 28: up(boot), 29: up(blade), 30: shield, 31: boom + sign("M24 40 L40 24", INK, 2),
             32: f'<circle cx="32" cy="28" r="18" fill="#e8d6a0" {stroke(3)}/><path d="M8 18 H56 L48 12 C44 2 20 2 16 12 Z" fill="#6a4a2a" {stroke(2.5)}/>'}
    for n, content in signs.items():
        pic(f"icon_stat_{n}", 80, 80, content, f"A card's stat sign ({n}).")
    types = {"melee": blade, "ranged": bow, "air": f'<path d="M32 34 C20 14 6 18 4 26 C12 28 12 34 8 40 C18 40 24 42 32 40 C40 42 46 40 56 40 C52 34 52 28 60 26 C58 18 44 14 32 34 Z" fill="#f2efe6" {stroke(3)}/>',
             "hero": f'<path d="M8 48 L6 18 L20 32 L32 12 L44 32 L58 18 L56 48 Z" fill="{GOLD}" {stroke(3)}/>',
             "structure": f'<path d="M10 58 V20 H18 V12 H28 V20 H36 V12 H46 V20 H54 V58 Z" fill="#b3a796" {stroke(3)}/>',
             "spell": star(32, 32, 24, "#c85aff"), "random": sign("M24 22 C24 12 42 12 42 22 C42 30 32 30 32 38 M32 50 V51", "#ffe07a", 6)}
    for name, content in types.items():
        pic(f"type_{name}", 44, 44, f'<circle cx="32" cy="32" r="30" fill="#1e2430" {stroke(2)}/><g transform="translate(6 6) scale(0.8125)">{content}</g>',
            f"A card's kind: {name}.")
    skills = {
        "verodi": sign("M16 48 L48 16", "#e8eef4", 7) + star(46, 18, 9, "#ffe07a", 1.5),
        "rora": sign("M10 32 H50", "#f2efe6", 4) + f'<path d="M58 32 L46 24 V40 Z" fill="{STEEL}" {stroke(2)}/>' + sign("M18 18 C30 24 30 40 18 46", "#5ad0ff", 3),
        "zuzi": f'<circle cx="32" cy="32" r="16" fill="#ff7ad8" {stroke(3)}/>' + star(32, 32, 9, "#ffffff", 1.5),
        "zoro": sign("M14 50 L44 14 M20 14 L50 50", "#e8eef4", 5),
        "dereze": sign("M32 8 V56 M11 20 L53 44 M11 44 L53 20", "#9be0ff", 5),
        "dodo": f'<rect x="14" y="14" width="36" height="24" rx="4" fill="#8a9098" {stroke(3)}/>' + sign("M32 38 V58", WOOD, 6),
        "ruziv": f'<circle cx="32" cy="32" r="18" fill="#c85aff" {stroke(3)}/><circle cx="26" cy="26" r="5" fill="#ffffff" fill-opacity="0.8"/>',
    }
    for name, content in skills.items():
        pic(f"skill_{name}", 72, 72, f'<rect x="3" y="3" width="58" height="58" rx="12" fill="#2a3448" {stroke(3)}/>{content}', f"{name}'s skill.")
    # The castle's return order, drawn as the battle's return button's arrow.
    pic("skill_return", 180, 180, f'<rect x="3" y="3" width="58" height="58" rx="12" fill="#2a3448" {stroke(3)}/>'
        + sign("M18 26 H40 A12 12 0 0 1 40 50 H26 M26 14 L14 26 L26 38", "#ffffff", 6), "The return order: a unit sent back for part of its mana.")
    edges = ("#b08050", "#c0c8d0", "#f0b73a", "#6fa4f5", "#c850e0")
    for n, color in enumerate(edges, 1):
        pic(f"hero_edge_{n:02d}", 90, 90, f'<circle cx="32" cy="32" r="26" fill="none" stroke="{INK}" stroke-width="11"/>'
            f'<circle cx="32" cy="32" r="26" fill="none" stroke="{color}" stroke-width="6"/>'
            + "".join(star(32 + 26 * math.cos(a), 32 + 26 * math.sin(a), 5, color, 1.2) for a in (math.pi * (1.5 + 2 * i / n) for i in range(n))),
            f"A hero's edge of level {n}.")


# --- Maps, the milestone road, logos and the remaining signs ---

def maps():
    meadow = ('<rect width="64" height="64" fill="#79b553"/><path d="M0 40 C20 30 44 50 64 36 V44 C44 58 20 38 0 48 Z" fill="#5a9ac8"/>'
              '<circle cx="14" cy="16" r="6" fill="#4a8a3a"/><circle cx="50" cy="14" r="7" fill="#4a8a3a"/><circle cx="40" cy="56" r="5" fill="#4a8a3a"/>')
    canyon = ('<rect width="64" height="64" fill="#c8904a"/><path d="M24 0 C20 20 40 40 30 64 H44 C54 40 34 20 38 0 Z" fill="#8a5a2a"/>'
              '<circle cx="12" cy="40" r="5" fill="#a8703a"/><circle cx="52" cy="20" r="6" fill="#a8703a"/>')
    challenge = ('<rect width="64" height="64" fill="#3a2a4a"/><path d="M8 56 L32 8 L56 56 Z" fill="#5a3a6a" ' + stroke(2) + '/>'
                 + star(32, 40, 10, "#ff5a5a"))
    pic("icon_map_meadow", 350, 110, meadow, "The meadow's map.", "0 22 64 20")
    pic("icon_map_canyon_3v3", 110, 110, canyon, "The canyon's map.")
    pic("icon_map_canyon_3v3_large", 350, 110, canyon, "The canyon's map, wide.", "0 22 64 20")
    pic("icon_map_challenge", 110, 110, challenge, "The challenge's map.")
    pic("minimap_meadow", 300, 220, meadow, "The meadow's small map.", "0 9 64 46")
    for n in range(3):
        trees = "".join(f'<circle cx="{x}" cy="{y}" r="16" fill="#4a8a3a" {stroke(3)}/>' for x, y in ((40, 60 + 40 * n), (260, 140), (50, 300), (250, 360 - 30 * n)))
        road = f'<path d="M150 408 C60 340 240 260 150 204 C60 150 240 70 150 0" fill="none" stroke="#c8a870" stroke-width="44"/>' \
               f'<path d="M150 408 C60 340 240 260 150 204 C60 150 240 70 150 0" fill="none" stroke="#a88a50" stroke-width="4" stroke-dasharray="12 16"/>'
        pic(f"milestone_map_{n}", 300, 408, f'<rect width="300" height="408" fill="#6d9a4a"/>{trees}{road}', "A stretch of the milestone road.", "0 0 300 408")
    crest = (sign("M70 150 L250 12 M250 150 L70 12", "#e8eef4", 10)
             + sign("M92 116 L112 140 M228 116 L208 140", GOLD, 8)
             + f'<path d="M10 70 L60 50 L60 110 L10 130 L30 100 Z M310 70 L260 50 L260 110 L310 130 L290 100 Z" fill="#8a1f1a" {stroke(6)}/>'
             f'<rect x="40" y="58" width="240" height="48" rx="6" fill="#c23b2e" {stroke(6)}/>'
             f'<path d="M160 6 L208 22 V70 C208 104 186 120 160 128 C134 120 112 104 112 70 V22 Z" fill="#2a4a8a" {stroke(7)}/>'
             f'<path d="M160 18 L198 30 V70 C198 96 180 110 160 116 C140 110 122 96 122 70 V30 Z" fill="#3a6ad0"/>'
             f'<circle cx="160" cy="64" r="22" fill="{GOLD}" {stroke(5)}/>' + star(160, 64, 14, "#ffffff", 3))
    pic("logo_global", 640, 320, crest, "The game's crest: a shield over crossed swords and a banner.", "0 0 320 160")
    pic("logo_company", 700, 350, f'<circle cx="175" cy="87" r="70" fill="#f2efe6" {stroke(8)}/>'
        f'<path d="M120 110 H230 L214 90 H136 Z M150 90 V60 H200 V90" fill="#3a3a42" {stroke(6)}/>' + star(240, 40, 22, "#ffd23a", 4),
        "The studio's mark: an anvil under a star.", "0 0 350 175")
    pic("logo_partner", 200, 80, f'<rect x="4" y="4" width="192" height="72" rx="20" fill="#3a6ad0" {stroke(4)}/>'
        + "".join(f'<circle cx="{x}" cy="40" r="14" fill="#f2efe6" {stroke(3)}/>' for x in (60, 100, 140)), "The partner's mark.", "0 0 200 80")
    pic("icon_world_map", 110, 110, f'<rect x="6" y="10" width="52" height="44" rx="3" fill="#f2e6c8" {stroke(3)}/>'
        f'<path d="M22 10 V54 M42 10 V54" stroke="#c8b890" stroke-width="2"/><path d="M14 44 C24 30 34 40 48 20" fill="none" stroke="#c0392b" stroke-width="3" stroke-dasharray="4 3"/>'
        + sign("M46 16 L52 22 M52 16 L46 22", "#c0392b", 2), "The world map.")
    # The search's ship bobs through its four frames.
    for frame, lift in enumerate((0, -2, 0, 2)):
        pic(f"search_ship_Normal_{frame}", 40, 40, f'<g transform="translate(0 {lift})"><ellipse cx="32" cy="22" rx="22" ry="12" fill="#d8c8a0" {stroke(3)}/>'
            f'<path d="M14 36 H50 L44 56 H20 Z" fill="{WOOD}" {stroke(3)}/></g>', f"The search's little ship, frame {frame} of its bobbing.")
    pic("hero_random_picture", 180, 200, f'<rect width="64" height="64" rx="6" fill="#c4553a"/>'
        + sign("M24 22 C24 12 42 12 42 22 C42 30 32 30 32 38 M32 50 V51", "#ffe07a", 7), "A hero not yet chosen.", "0 0 64 64")
    pic("event_treasure_default_front", 140, 140, f'<g transform="translate(8 8) scale(0.75)">'
        f'<rect x="6" y="30" width="52" height="28" rx="3" fill="#8a5a2b" {stroke(3)}/><path d="M6 30 C6 14 58 14 58 30 Z" fill="#8a5a2b" {stroke(3)}/>'
        f'<rect x="27" y="32" width="10" height="10" rx="2" fill="{GOLD}" {stroke(2)}/></g>', "The event's treasure, shut.")
    pic("icon_quest_state_0", 90, 90, f'<rect x="12" y="6" width="40" height="52" rx="4" fill="#f2e6c8" {stroke(3)}/>'
        + sign("M20 20 H44 M20 32 H44 M20 44 H34", INK, 1.5) + f'<circle cx="48" cy="48" r="10" fill="#e53a2a" {stroke(2)}/>',
        "A quest waiting.")
    pic("icon_season_end_none", 80, 80, disc("#5a606a", "#2a2e34", star(32, 31, 14, "#8a909a")), "The season's end: nothing to claim.")
    pic("icon_season_end_claim", 80, 80, disc("#e0a020", "#8a5a0a", star(32, 31, 14, "#ffffff")), "The season's end: a reward to claim.")
    pic("icon_season_end_claim_last", 80, 80, disc("#c850e0", "#7a2a90", star(32, 31, 14, "#ffffff")), "The season's end: the last reward to claim.")
    cup = sign("M22 22 H42 V30 C42 36 38 40 32 40 C26 40 22 36 22 30 Z M28 48 H36", "#ffffff", 3)
    for n, (color, dark) in enumerate((("#d08a4a", "#7a4418"), ("#5ab0a0", "#1a6a60"), ("#e05a9a", "#8a2a5a"),
                                       ("#d84040", "#8a1a1a"), ("#c850e0", "#7a2a90")), 3):
        pic(f"icon_achievement_{n}", 72, 72, disc(color, dark, cup), f"An achievement of kind {n}.")
    board = lambda extra: (f'<path d="M14 60 V30 M50 60 V30" stroke="{INK}" stroke-width="5"/><path d="M14 60 V30 M50 60 V30" stroke="{WOOD}" stroke-width="2.5"/>'
                           f'<rect x="6" y="8" width="52" height="32" rx="3" fill="#a8743a" {stroke(3)}/>'
                           f'<rect x="12" y="13" width="16" height="20" fill="#f2e6c8" {stroke(1.5)}/><rect x="33" y="13" width="19" height="14" fill="#f2e6c8" {stroke(1.5)}/>' + extra)
    pic("quest_board_0", 100, 100, board(""), "The castle's quest board.")
    pic("quest_board_1", 100, 100, board(star(48, 34, 10, GOLD)), "The castle's quest board, its quests done.")
    pic("quest_bubble_board_1", 150, 150, f'<circle cx="32" cy="32" r="29" fill="#6a4a10" {stroke(2.5)}/><circle cx="32" cy="32" r="24" fill="#e0a020"/>',
        "The quest board's bubble, a reward waiting.")
    pic("icon_quest_state_1", 90, 90, f'<rect x="12" y="6" width="40" height="52" rx="4" fill="#f2e6c8" {stroke(3)}/>'
        + sign("M20 20 H44 M20 32 H44 M20 44 H34", INK, 1.5) + f'<circle cx="48" cy="48" r="10" fill="#3aa02a" {stroke(2)}/>'
        + sign("M43 48 L47 52 L53 44", "#ffffff", 2), "A quest done.")
    pic("icon_achievement_0", 72, 72, disc("#8a96a4", "#4a5462", sign("M22 22 H42 V30 C42 36 38 40 32 40 C26 40 22 36 22 30 Z M28 48 H36", "#ffffff", 3)),
        "An achievement under way.")
    pic("icon_achievement_1", 72, 72, disc("#6fa4f5", "#2f5aa8", sign("M22 22 H42 V30 C42 36 38 40 32 40 C26 40 22 36 22 30 Z M28 48 H36", "#ffffff", 3)),
        "An achievement reached.")
    pic("icon_achievement_2", 72, 72, disc("#f0b73a", "#9a6a0a", sign("M22 22 H42 V30 C42 36 38 40 32 40 C26 40 22 36 22 30 Z M28 48 H36", "#ffffff", 3)),
        "An achievement crowned.")
    pic("icon_penalty_guard", 96, 96, f'<path d="M32 4 L56 12 V30 C56 46 44 56 32 61 C20 56 8 46 8 30 V12 Z" fill="#3ab0c8" {stroke(3)}/>'
        + sign("M20 32 L28 40 L44 22", "#ffffff", 5), "The guard against losing league points.")
    pic("icon_research_base", 100, 100, f'<circle cx="32" cy="32" r="28" fill="#1e3a3a" {stroke(3)}/><circle cx="32" cy="32" r="20" fill="none" stroke="#3a8a7a" stroke-width="3"/>',
        "A research's round ground.")
    pic("icon_research_mark", 100, 100, f'<circle cx="32" cy="32" r="28" fill="#3a9a8a" {stroke(3)}/>'
        + f'<path d="M26 14 H38 V26 L48 44 C50 50 46 52 42 52 H22 C18 52 14 50 16 44 L26 26 Z" fill="#f2efe6" {stroke(2.5)}/>',
        "A research done.")


def sources():
    """Every picture of the lobby's own: name -> SVG text."""
    OUT.clear()
    castle()
    people()
    stats()
    maps()
    return dict(OUT)
