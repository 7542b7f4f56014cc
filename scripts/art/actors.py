"""The actors of the sample game (its cards), each drawn once as a figure and laid out as every
sprite the game asks of it: card face, large picture, portraits and its sprite on the field."""

import re

from art.common import GOBLIN, GOLD, INK, SKIN, STEEL, WOOD, stroke, svg
# The cloth that tells a side: a light neutral on the field, where the
# battle outlines each actor in its team's colour; the player's blue on a card.
FIELD_CLOTH = "#ece6d6"
CARD_CLOTH = "#4f86d9"


# --- Parts of a figure in the unit box (48 x 64, feet at the bottom) ---

def legs(color="#5a4632", boots="#3b2a1c"):
    return (f'<rect x="15" y="46" width="7" height="14" rx="2" fill="{color}" {stroke(2)}/>'
            f'<rect x="26" y="46" width="7" height="14" rx="2" fill="{color}" {stroke(2)}/>'
            f'<rect x="14" y="55" width="9" height="6" rx="2" fill="{boots}" {stroke(1.5)}/>'
            f'<rect x="25" y="55" width="9" height="6" rx="2" fill="{boots}" {stroke(1.5)}/>')


def body(tunic, cloth=True, belt="#6b4a2a"):
    s = f'<path d="M11 31 Q24 25 37 31 L35 51 H13 Z" fill="{tunic}" {stroke(2.5)}/>'
    if cloth:
        s += f'<path d="M19 30 H29 L28 50 H20 Z" fill="#TEAM" {stroke(1.2)}/>'
    if belt:
        s += f'<rect x="12.5" y="42" width="23" height="4" fill="{belt}" {stroke(1.2)}/>'
    return s


def arms(sleeve, skin=SKIN):
    return (f'<path d="M12 32 L7 44" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M12 32 L7 44" stroke="{sleeve}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M36 32 L41 44" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M36 32 L41 44" stroke="{sleeve}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="7" cy="45" r="3.3" fill="{skin}" {stroke(1.5)}/>'
            f'<circle cx="41" cy="45" r="3.3" fill="{skin}" {stroke(1.5)}/>')


def head(skin=SKIN, eyes=INK, y=18, r=10):
    return (f'<circle cx="24" cy="{y}" r="{r}" fill="{skin}" {stroke(2.5)}/>'
            f'<circle cx="20.5" cy="{y + 1}" r="1.5" fill="{eyes}"/>'
            f'<circle cx="27.5" cy="{y + 1}" r="1.5" fill="{eyes}"/>')


def person(tunic, sleeve=None, skin=SKIN, trousers="#5a4632", boots="#3b2a1c", hat="", back="", front="",
           cloth=True, belt="#6b4a2a", face=""):
    return (back + legs(trousers, boots) + body(tunic, cloth, belt) + arms(sleeve or tunic, skin) + head(skin)
            + face + hat + front)


def helmet(color=STEEL, horns=False, plume=None):
    s = ''
    if horns:
        s += (f'<path d="M14 14 C8 12 6 6 8 2 C10 8 13 9 16 10 Z" fill="#f2ead2" {stroke(1.5)}/>'
              f'<path d="M34 14 C40 12 42 6 40 2 C38 8 35 9 32 10 Z" fill="#f2ead2" {stroke(1.5)}/>')
    if plume:
        s += f'<path d="M24 8 C22 2 30 -1 34 3 C30 3 28 5 27 9 Z" fill="{plume}" {stroke(1.5)}/>'
    s += f'<path d="M13.5 17 A10.5 10.5 0 0 1 34.5 17 Z" fill="{color}" {stroke(2)}/>'
    s += f'<path d="M24 8 V17" stroke="{INK}" stroke-width="1.2"/>'
    return s


def hood(color):
    return (f'<path d="M13 20 C12 6 36 6 35 20 C33 14 29 11 24 11 C19 11 15 14 13 20 Z" fill="{color}" {stroke(2)}/>')


def hair(color, long=False):
    s = f'<path d="M14 16 C14 5 34 5 34 16 C30 11 18 11 14 16 Z" fill="{color}" {stroke(2)}/>'
    if long:
        s = (f'<path d="M13 16 C11 26 12 32 15 34 L17 20 Z M35 16 C37 26 36 32 33 34 L31 20 Z" fill="{color}" {stroke(1.5)}/>'
             + s)
    return s


def beard(color):
    return f'<path d="M16 21 C16 31 32 31 32 21 C29 25 19 25 16 21 Z" fill="{color}" {stroke(1.5)}/>'


def bow(x=41):
    return (f'<path d="M{x} 26 C{x + 7} 36 {x + 7} 52 {x} 62" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>'
            f'<path d="M{x} 26 C{x + 7} 36 {x + 7} 52 {x} 62" fill="none" stroke="{WOOD}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<path d="M{x} 26 L{x} 62" stroke="#f4f0e0" stroke-width="1"/>')


def spear(tip=STEEL):
    return (f'<path d="M41 62 L41 6" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M41 62 L41 8" stroke="{WOOD}" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M41 0 L45 9 H37 Z" fill="{tip}" {stroke(1.5)}/>')


def sword(blade=STEEL):
    return (f'<path d="M42 44 L46 18" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M42 44 L46 18" stroke="{blade}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M37 41 L47 43" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')


def axe():
    return (f'<path d="M41 48 L43 16" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M41 48 L43 16" stroke="{WOOD}" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M43 16 C50 14 50 28 43 26 Z" fill="{STEEL}" {stroke(1.5)}/>')


def shield(color, rim=STEEL):
    return (f'<path d="M3 32 H17 V44 C17 50 12 54 10 55 C8 54 3 50 3 44 Z" fill="{color}" {stroke(2)}/>'
            f'<path d="M10 34 V52" stroke="{rim}" stroke-width="2"/>')


def round_shield(color, boss=STEEL):
    return (f'<circle cx="8" cy="42" r="9" fill="{color}" {stroke(2)}/>'
            f'<circle cx="8" cy="42" r="3" fill="{boss}" {stroke(1.2)}/>')


def staff(orb):
    return (f'<path d="M41 62 L42 14" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M41 62 L42 14" stroke="{WOOD}" stroke-width="2" stroke-linecap="round"/>'
            f'<circle cx="42" cy="11" r="5.5" fill="{orb}" {stroke(2)}/>'
            f'<circle cx="40.5" cy="9.5" r="1.6" fill="#ffffff"/>')


def goblin_body(rag, face_extra="", front="", back="", hat=""):
    return (back
            + f'<ellipse cx="24" cy="47" rx="12" ry="13" fill="{rag}" {stroke(2.5)}/>'
            + f'<path d="M18 38 H30 L29 52 H19 Z" fill="#TEAM" {stroke(1.2)}/>'
            + f'<path d="M13 26 L1 16 L14 20 Z M35 26 L47 16 L34 20 Z" fill="{GOBLIN}" {stroke(2)}/>'
            + f'<circle cx="24" cy="27" r="12" fill="{GOBLIN}" {stroke(2.5)}/>'
            + f'<circle cx="19.5" cy="26" r="2.6" fill="#ffe14a" {stroke(1)}/>'
            + f'<circle cx="28.5" cy="26" r="2.6" fill="#ffe14a" {stroke(1)}/>'
            + f'<path d="M18 33 Q24 37 30 33" fill="none" {stroke(1.6)}/>'
            + face_extra + hat + front)


def mouse(fur, front="", wings=""):
    return (wings
            + f'<ellipse cx="24" cy="46" rx="13" ry="13" fill="{fur}" {stroke(2.5)}/>'
            + f'<path d="M19 40 H29 L28 54 H20 Z" fill="#TEAM" {stroke(1.2)}/>'
            + f'<circle cx="12" cy="16" r="8" fill="{fur}" {stroke(2)}/><circle cx="12" cy="16" r="4" fill="#f3a9b8"/>'
            + f'<circle cx="36" cy="16" r="8" fill="{fur}" {stroke(2)}/><circle cx="36" cy="16" r="4" fill="#f3a9b8"/>'
            + f'<circle cx="24" cy="27" r="11" fill="{fur}" {stroke(2.5)}/>'
            + f'<circle cx="20" cy="26" r="1.8" fill="{INK}"/><circle cx="28" cy="26" r="1.8" fill="{INK}"/>'
            + f'<circle cx="24" cy="31" r="2" fill="#e0607e" {stroke(1)}/>'
            + front)


def golem(rock, crack, glow):
    return (f'<path d="M6 30 C2 38 4 48 8 52 L14 48 L14 30 Z M42 30 C46 38 44 48 40 52 L34 48 L34 30 Z" fill="{rock}" {stroke(2.5)}/>'
            f'<path d="M12 22 C14 16 34 16 36 22 L38 50 C34 56 14 56 10 50 Z" fill="{rock}" {stroke(2.5)}/>'
            f'<path d="M16 54 H22 V62 H14 Z M26 54 H32 L34 62 H26 Z" fill="{rock}" {stroke(2)}/>'
            f'<path d="M19 34 H29 L28 46 H20 Z" fill="#TEAM" {stroke(1.2)}/>'
            f'<path d="M15 28 L20 32 M33 27 L30 34 M14 44 L18 48" stroke="{crack}" stroke-width="1.8"/>'
            f'<path d="M17 9 C17 4 31 4 31 9 L32 20 H16 Z" fill="{rock}" {stroke(2.5)}/>'
            f'<rect x="18.5" y="12" width="4" height="3" fill="{glow}"/><rect x="25.5" y="12" width="4" height="3" fill="{glow}"/>')


def wing(x, color, flip=False):
    d = "M24 34 C14 18 2 20 0 28 C6 30 6 36 2 40 C10 40 16 42 24 40 Z"
    t = f' transform="translate(48 0) scale(-1 1)"' if flip else ""
    return f'<path d="{d}" fill="{color}" {stroke(2)}{t}/>'


# --- Figures of buildings, spells and artifacts (64 x 64) ---

def stone_base(y=40, h=22, color="#9a8f80", mortar="#6f665b"):
    return (f'<rect x="6" y="{y}" width="52" height="{h}" rx="2" fill="{color}" {stroke(2.5)}/>'
            f'<path d="M6 {y + 8} H58 M20 {y} V{y + 8} M36 {y} V{y + 8} M50 {y} V{y + 8} M14 {y + 8} V{y + 16} M30 {y + 8} V{y + 16} M44 {y + 8} V{y + 16}" stroke="{mortar}" stroke-width="1.6"/>')


def banner(x, y, color="#TEAM"):
    return (f'<path d="M{x} {y + 14} V{y}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M{x + 1} {y} H{x + 12} L{x + 9} {y + 4} L{x + 12} {y + 8} H{x + 1} Z" fill="{color}" {stroke(1.5)}/>')


def tower(top, roof=None):
    s = (f'<path d="M16 62 L19 24 H45 L48 62 Z" fill="#a89c8a" {stroke(2.5)}/>'
         f'<path d="M18 36 H46 M17.5 48 H46.5 M26 24 V36 M38 24 V36 M22 36 V48 M32 36 V48 M42 36 V48" stroke="#746a5c" stroke-width="1.5"/>'
         f'<path d="M14 24 V16 H20 V20 H26 V16 H32 V20 H38 V16 H44 V20 H50 V24 Z" fill="#b8ad9a" {stroke(2)}/>')
    return s + top


FIGURES = {}
# Actors whose field sprite is hand-written (data/art/src/field/).
# Actors whose field sprite is drawn elsewhere: the town hall by hand
# (data/art/src/field/), its kin with the battle's sprites (battle.py).
HAND_DRAWN_ON_FIELD = {"townhall", "townhall_3v3_main", "townhall_3v3_sub", "townhall_1v1_sub", "townhall_noteam", "camp_noteam"}
# Actors the castle's neutral residents show by a small picture of their own.
SMALL_PICTURES = ("goblin_market", "soldier")
# Cards the sample's packs show by a picture of their own name.
CARD_PICTURES = {"archer": "icon_card_archer", "hero_verodi": "icon_card_hero_knight"}


def figure(name, kind, rarity, art):
    FIGURES[name] = (kind, rarity, art)


# Units: the 48 x 64 unit box.
figure("archer", "unit", 1, person("#5b7d3a", hat=hood("#3f6b2a"), front=bow()))
figure("elf_archer", "unit", 1, person("#3f8f6a", skin="#f3d8b5", hat=hair("#f2d86a", long=True)
       + f'<path d="M13 18 L7 12 L14 15 Z M35 18 L41 12 L34 15 Z" fill="#f3d8b5" {stroke(1.5)}/>', front=bow()))
figure("sniper", "unit", 2, person("#4a5a3a", hat=f'<path d="M10 14 H38 L34 10 C30 4 18 4 14 10 Z" fill="#3b3b2e" {stroke(2)}/>',
       front=f'<path d="M2 40 L46 30" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
             f'<path d="M2 40 L46 30" stroke="#6b5a48" stroke-width="3" stroke-linecap="round"/>'
             f'<rect x="26" y="30" width="8" height="4" fill="#2f3a44" transform="rotate(-13 30 32)"/>'))
figure("amazon", "unit", 2, person("#b5562f", skin="#d9a070", hat=hair("#3b2418", long=True)
       + f'<path d="M14 12 H34" stroke="{GOLD}" stroke-width="2.5"/>', front=spear(GOLD)))
figure("viking", "unit", 1, person("#8a4b2a", hat=helmet(horns=True), face=beard("#d9832b"), front=axe(),
       back=round_shield("#a33a2a")))
figure("viking_girl", "unit", 2, person("#5a6fa8", hat=hair("#e8b84a", long=True) + helmet(horns=True),
       front=sword(), back=round_shield("#3a7aa3")))
figure("lancer", "unit", 1, person("#6a7a8a", sleeve=STEEL, hat=helmet(plume="#c23b2e"), front=spear(), back=shield("#c23b2e")))
figure("militia", "unit", 1, person("#9a7a4a", hat=f'<path d="M12 14 C14 6 34 6 36 14 Z" fill="#7a5a32" {stroke(2)}/>',
       front=f'<path d="M40 58 L44 20 M38 20 H50 M44 20 V12" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
             f'<path d="M40 58 L44 20" stroke="{WOOD}" stroke-width="1.8"/>'))
figure("scout", "unit", 1, person("#7a8a3a", hat=f'<path d="M12 15 C12 6 36 6 36 15 L40 14 L36 11 Z" fill="#c0392b" {stroke(2)}/>',
       front=f'<path d="M41 46 L45 30" stroke="{INK}" stroke-width="4" stroke-linecap="round"/><path d="M41 46 L45 30" stroke="{STEEL}" stroke-width="2"/>'))
figure("paladin", "unit", 3, person("#d9d2c0", sleeve=STEEL, trousers=STEEL, hat=helmet("#e6e0cc", plume=GOLD),
       front=f'<path d="M41 50 L42 18" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/><path d="M41 50 L42 18" stroke="{WOOD}" stroke-width="2.5"/>'
             f'<rect x="36" y="10" width="12" height="10" rx="2" fill="{GOLD}" {stroke(2)}/>',
       back=shield("#f2efe6", GOLD)))
figure("skeleton", "unit", 1, person("#d8d4c8", skin="#ece8dc", trousers="#d8d4c8", boots="#b8b4a8", cloth=True, belt="",
       face=f'<path d="M20 24 H28" stroke="{INK}" stroke-width="1.5"/><path d="M22 24 V26 M24 24 V26 M26 24 V26" stroke="{INK}" stroke-width="1"/>',
       front=sword("#9aa4ae")))
figure("frost_enchantress", "unit", 2, person("#6ab0e0", skin="#f3e0d0", hat=hair("#e8f4ff", long=True)
       + f'<path d="M16 10 L20 4 L24 9 L28 4 L32 10 Z" fill="#bfe6ff" {stroke(1.5)}/>', front=staff("#9be0ff")))
figure("blacksmith", "unit", 1, person("#6b4a2a", sleeve=SKIN, face=beard("#3b2a1c"), hat=hair("#3b2a1c"),
       front=f'<path d="M41 46 L44 26" stroke="{INK}" stroke-width="4" stroke-linecap="round"/><path d="M41 46 L44 26" stroke="{WOOD}" stroke-width="2"/>'
             f'<rect x="38" y="20" width="12" height="8" rx="1.5" fill="#7a8088" {stroke(2)}/>'))
figure("soldier", "unit", 1, person("#7a3a3a", sleeve=STEEL, hat=helmet(), front=sword(), back=shield("#7a3a3a")))
figure("minion_t1", "unit", 1, person("#7a6a9a", hat=hood("#5a4a7a"), front=sword()))
figure("minion_t2", "unit", 1, person("#5a4a8a", sleeve=STEEL, hat=helmet("#8a7ab0"), front=sword(), back=shield("#5a4a8a")))
figure("minion_t3", "unit", 2, person("#3a2a6a", sleeve=STEEL, trousers=STEEL, hat=helmet("#b0a4d8", horns=True), front=axe(),
       back=shield("#3a2a6a", GOLD)))
figure("goblin", "unit", 1, goblin_body("#6f4b2a", front=(
    f'<path d="M38 56 L44 30" stroke="{INK}" stroke-width="5" stroke-linecap="round"/><path d="M38 56 L44 30" stroke="{WOOD}" stroke-width="3"/>'
    f'<ellipse cx="44" cy="28" rx="4.5" ry="6.5" fill="{WOOD}" {stroke(1.8)}/>')))
figure("goblin_plunderer", "unit", 2, goblin_body("#4a3a5a", hat=f'<path d="M12 22 C12 12 36 12 36 22 Z" fill="#2b2b3a" {stroke(2)}/>',
       face_extra=f'<path d="M14 24 L34 24" stroke="#2b2b3a" stroke-width="3"/>',
       back=f'<path d="M2 30 C-2 44 6 58 14 56 L14 32 Z" fill="#c9a24a" {stroke(2)}/><circle cx="6" cy="44" r="3" fill="{GOLD}" {stroke(1)}/>'))
figure("goblin_tank", "unit", 2, (
    f'<rect x="2" y="34" width="44" height="24" rx="6" fill="#7a6a4a" {stroke(2.5)}/>'
    f'<rect x="2" y="52" width="44" height="10" rx="5" fill="#3b3b3b" {stroke(2)}/>'
    f'<circle cx="10" cy="57" r="3" fill="#8a8a8a"/><circle cx="24" cy="57" r="3" fill="#8a8a8a"/><circle cx="38" cy="57" r="3" fill="#8a8a8a"/>'
    f'<path d="M16 38 H32 V50 H16 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<path d="M34 40 L47 32" stroke="{INK}" stroke-width="6" stroke-linecap="round"/><path d="M34 40 L47 32" stroke="#5a5a5a" stroke-width="3.5" stroke-linecap="round"/>'
    f'<path d="M13 24 L4 16 L15 20 Z M35 24 L44 16 L33 20 Z" fill="{GOBLIN}" {stroke(1.8)}/>'
    f'<circle cx="24" cy="25" r="10" fill="{GOBLIN}" {stroke(2.5)}/>'
    f'<path d="M14 22 C14 12 34 12 34 22 Z" fill="#8a7a5a" {stroke(2)}/>'
    f'<circle cx="20" cy="27" r="2" fill="#ffe14a"/><circle cx="28" cy="27" r="2" fill="#ffe14a"/>'))
figure("goblin_flight", "unit", 3, (
    f'<path d="M2 14 C14 2 34 2 46 14 C34 10 14 10 2 14 Z" fill="#c9a24a" {stroke(2)}/>'
    f'<path d="M24 12 V24" stroke="{INK}" stroke-width="2.5"/>'
    f'<path d="M10 34 C10 24 38 24 38 34 L34 52 H14 Z" fill="{WOOD}" {stroke(2.5)}/>'
    f'<path d="M18 36 H30 L29 48 H19 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<path d="M15 30 L6 24 L16 26 Z M33 30 L42 24 L32 26 Z" fill="{GOBLIN}" {stroke(1.5)}/>'
    f'<circle cx="24" cy="30" r="8" fill="{GOBLIN}" {stroke(2)}/>'
    f'<circle cx="21" cy="29" r="1.8" fill="#ffe14a"/><circle cx="27" cy="29" r="1.8" fill="#ffe14a"/>'
    f'<path d="M18 56 L24 62 L30 56" fill="#ff9a2a" {stroke(1.5)}/>'))
figure("golem", "unit", 3, golem("#9a8a78", "#6a5a48", "#ffd23a"))
figure("ice_golem", "unit", 2, golem("#a8d8f0", "#5a9ac0", "#2a6aff"))
figure("ice_golem_mini", "unit", 1, (
    f'<path d="M12 30 C12 22 36 22 36 30 L38 52 C34 60 14 60 10 52 Z" fill="#bfe6ff" {stroke(2.5)}/>'
    f'<path d="M19 36 H29 L28 48 H20 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<path d="M16 22 L20 12 L24 20 L28 10 L32 22 Z" fill="#dff4ff" {stroke(2)}/>'
    f'<rect x="18" y="28" width="4" height="3" fill="#2a6aff"/><rect x="26" y="28" width="4" height="3" fill="#2a6aff"/>'))
figure("minotaur", "unit", 3, person("#7a4a2a", skin="#8a5a3a", sleeve="#8a5a3a", trousers="#5a3a22", cloth=True,
       hat=(f'<path d="M15 11 C8 10 4 4 6 0 C9 5 12 6 17 7 Z M33 11 C40 10 44 4 42 0 C39 5 36 6 31 7 Z" fill="#f2ead2" {stroke(1.5)}/>'
            f'<ellipse cx="24" cy="23" rx="6" ry="4" fill="#c8926a" {stroke(1.5)}/><circle cx="24" cy="26" r="2.2" fill="none" stroke="{GOLD}" stroke-width="1.4"/>'),
       front=axe()))
figure("rhino", "unit", 2, (
    f'<ellipse cx="24" cy="42" rx="19" ry="16" fill="#8a8a8e" {stroke(2.5)}/>'
    f'<path d="M14 34 H34 L32 50 H16 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<rect x="8" y="52" width="8" height="10" rx="2" fill="#7a7a7e" {stroke(2)}/><rect x="32" y="52" width="8" height="10" rx="2" fill="#7a7a7e" {stroke(2)}/>'
    f'<ellipse cx="24" cy="22" rx="12" ry="11" fill="#9a9a9e" {stroke(2.5)}/>'
    f'<path d="M20 20 L24 2 L28 20 Z" fill="#f2ead2" {stroke(2)}/>'
    f'<circle cx="17" cy="23" r="1.8" fill="{INK}"/><circle cx="31" cy="23" r="1.8" fill="{INK}"/>'
    f'<path d="M12 14 L8 8 L15 11 Z M36 14 L40 8 L33 11 Z" fill="#9a9a9e" {stroke(1.5)}/>'))
figure("salamander", "unit", 2, (
    f'<path d="M24 58 C40 62 46 50 38 44" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
    f'<path d="M24 58 C40 62 46 50 38 44" fill="none" stroke="#e0602a" stroke-width="4" stroke-linecap="round"/>'
    f'<ellipse cx="24" cy="42" rx="12" ry="15" fill="#e0602a" {stroke(2.5)}/>'
    f'<path d="M18 36 H30 L29 50 H19 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<path d="M12 34 L4 40 M36 34 L44 40 M13 50 L5 56 M35 50 L43 56" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    f'<path d="M12 34 L4 40 M36 34 L44 40 M13 50 L5 56 M35 50 L43 56" stroke="#e0602a" stroke-width="2.8" stroke-linecap="round"/>'
    f'<ellipse cx="24" cy="20" rx="10" ry="12" fill="#f07a3a" {stroke(2.5)}/>'
    f'<circle cx="19" cy="16" r="2.4" fill="#ffe14a" {stroke(1)}/><circle cx="29" cy="16" r="2.4" fill="#ffe14a" {stroke(1)}/>'
    f'<path d="M20 6 C22 0 26 0 28 6 C26 4 22 4 20 6 Z" fill="#ffd23a" {stroke(1.2)}/>'))
figure("shield_mouse", "unit", 1, mouse("#a89a8a", front=shield("#3a7aa3") + sword()))
figure("flying_mouse", "unit", 2, mouse("#7a6a8a", wings=wing(0, "#5a4a6a") + wing(0, "#5a4a6a", flip=True)))
figure("magic_cat", "unit", 2, (
    f'<path d="M36 56 C48 52 46 36 40 34" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
    f'<path d="M36 56 C48 52 46 36 40 34" fill="none" stroke="#6a4a9a" stroke-width="3.5" stroke-linecap="round"/>'
    f'<ellipse cx="24" cy="46" rx="13" ry="14" fill="#6a4a9a" {stroke(2.5)}/>'
    f'<path d="M19 40 H29 L28 54 H20 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<path d="M12 22 L12 8 L22 16 Z M36 22 L36 8 L26 16 Z" fill="#6a4a9a" {stroke(2)}/>'
    f'<circle cx="24" cy="24" r="12" fill="#7a5aaa" {stroke(2.5)}/>'
    f'<ellipse cx="19.5" cy="23" rx="2.5" ry="3" fill="#aaff5a" {stroke(1)}/><ellipse cx="28.5" cy="23" rx="2.5" ry="3" fill="#aaff5a" {stroke(1)}/>'
    f'<path d="M14 10 L24 -2 L34 10 Z" fill="#3a2a6a" {stroke(2)}/><circle cx="24" cy="4" r="1.8" fill="{GOLD}"/>'))
figure("scarecrow", "unit", 1, (
    f'<path d="M24 62 V20" stroke="{INK}" stroke-width="5"/><path d="M24 62 V20" stroke="{WOOD}" stroke-width="3"/>'
    f'<path d="M2 32 H46" stroke="{INK}" stroke-width="5" stroke-linecap="round"/><path d="M2 32 H46" stroke="{WOOD}" stroke-width="3" stroke-linecap="round"/>'
    f'<path d="M12 28 H36 L34 50 H14 Z" fill="#8a9a4a" {stroke(2.5)}/>'
    f'<path d="M19 30 H29 L28 48 H20 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<path d="M4 30 L0 36 M4 34 L2 38 M44 30 L48 36 M44 34 L46 38" stroke="#e8c85a" stroke-width="2"/>'
    f'<circle cx="24" cy="18" r="10" fill="#e8d6a0" {stroke(2.5)}/>'
    f'<path d="M19 16 L22 19 M22 16 L19 19 M26 16 L29 19 M29 16 L26 19" stroke="{INK}" stroke-width="1.5"/>'
    f'<path d="M8 12 H40 L34 9 C32 2 16 2 14 9 Z" fill="#6a4a2a" {stroke(2)}/>'))
figure("lich", "unit", 3, (
    f'<path d="M10 28 C10 20 38 20 38 28 L44 62 H4 Z" fill="#3a2a4a" {stroke(2.5)}/>'
    f'<path d="M19 30 H29 L30 56 H18 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<circle cx="24" cy="18" r="10" fill="#e8e4d8" {stroke(2.5)}/>'
    f'<circle cx="20" cy="18" r="2.6" fill="#7aff9a" {stroke(1)}/><circle cx="28" cy="18" r="2.6" fill="#7aff9a" {stroke(1)}/>'
    f'<path d="M12 16 C10 4 38 4 36 16 C34 10 14 10 12 16 Z" fill="#2a1a3a" {stroke(2)}/>'
    f'<path d="M15 8 L18 0 L22 7 L26 0 L30 7 L33 0 L34 9 Z" fill="{GOLD}" {stroke(1.5)}/>') + staff("#7aff9a"))
figure("inferno", "unit", 4, (
    f'<path d="M24 62 C6 58 2 42 10 30 C10 38 14 40 16 38 C12 28 18 14 26 6 C26 16 32 20 34 28 C36 24 38 22 40 18 C46 30 46 56 24 62 Z" fill="#e0402a" {stroke(2.5)}/>'
    f'<path d="M24 56 C14 54 12 44 18 36 C18 42 22 44 24 42 C22 36 26 28 30 24 C30 32 36 38 34 46 C34 52 30 56 24 56 Z" fill="#ffb02a"/>'
    f'<path d="M19 40 H29 L28 52 H20 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<circle cx="20" cy="34" r="2.4" fill="#fff6a0" {stroke(1)}/><circle cx="28" cy="34" r="2.4" fill="#fff6a0" {stroke(1)}/>'))
figure("dragon", "unit", 4, (
    wing(0, "#a33a2a") + wing(0, "#a33a2a", flip=True)
    + f'<path d="M24 60 C36 62 40 54 34 50" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
    f'<path d="M24 60 C36 62 40 54 34 50" fill="none" stroke="#c84a30" stroke-width="3.5" stroke-linecap="round"/>'
    f'<ellipse cx="24" cy="42" rx="11" ry="14" fill="#c84a30" {stroke(2.5)}/>'
    f'<path d="M19 36 H29 L28 50 H20 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<ellipse cx="24" cy="20" rx="10" ry="11" fill="#d85a38" {stroke(2.5)}/>'
    f'<path d="M16 12 L12 2 L20 9 Z M32 12 L36 2 L28 9 Z" fill="#f2ead2" {stroke(1.5)}/>'
    f'<circle cx="20" cy="19" r="2.2" fill="#ffe14a" {stroke(1)}/><circle cx="28" cy="19" r="2.2" fill="#ffe14a" {stroke(1)}/>'
    f'<ellipse cx="24" cy="27" rx="5" ry="3" fill="#e8805a" {stroke(1.2)}/>'))
figure("dragon_rider", "unit", 3, (
    wing(0, "#3a7a5a") + wing(0, "#3a7a5a", flip=True)
    + f'<ellipse cx="24" cy="46" rx="12" ry="14" fill="#4a9a6a" {stroke(2.5)}/>'
    f'<ellipse cx="24" cy="28" rx="8" ry="8" fill="#5aaa7a" {stroke(2.5)}/>'
    f'<circle cx="21" cy="27" r="1.6" fill="#ffe14a"/><circle cx="27" cy="27" r="1.6" fill="#ffe14a"/>'
    f'<path d="M16 44 Q24 38 32 44 L31 54 H17 Z" fill="#TEAM" {stroke(1.5)}/>'
    f'<circle cx="24" cy="40" r="6" fill="{SKIN}" {stroke(2)}/>'
    f'<path d="M18 40 A6 6 0 0 1 30 40 Z" fill="{STEEL}" {stroke(1.5)}/>'
    f'<path d="M30 50 L44 34" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/><path d="M30 50 L44 34" stroke="{STEEL}" stroke-width="1.8"/>'))
figure("drop_ship", "unit", 3, (
    f'<ellipse cx="24" cy="14" rx="22" ry="10" fill="#d8c8a0" {stroke(2.5)}/>'
    f'<path d="M8 18 L14 34 M40 18 L34 34" stroke="{INK}" stroke-width="1.8"/>'
    f'<path d="M8 34 H40 L36 56 C30 60 18 60 12 56 Z" fill="{WOOD}" {stroke(2.5)}/>'
    f'<path d="M16 38 H32 L31 52 H17 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<path d="M6 10 H42" stroke="#a8987a" stroke-width="2"/>'))
figure("carrier_ship", "unit", 3, (
    f'<ellipse cx="24" cy="16" rx="23" ry="13" fill="#c8b890" {stroke(2.5)}/>'
    f'<path d="M3 14 H45 M24 3 V29" stroke="#a8987a" stroke-width="2"/>'
    f'<path d="M6 22 L10 36 M42 22 L38 36" stroke="{INK}" stroke-width="1.8"/>'
    f'<path d="M2 36 H46 L40 58 C32 62 16 62 8 58 Z" fill="#7a5a3a" {stroke(2.5)}/>'
    f'<path d="M14 40 H34 L33 54 H15 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<circle cx="8" cy="46" r="2.5" fill="#3b2a1c"/><circle cx="40" cy="46" r="2.5" fill="#3b2a1c"/>'))
figure("minion_flyer", "unit", 4, (
    wing(0, "#5a4a8a") + wing(0, "#5a4a8a", flip=True)
    + f'<ellipse cx="24" cy="40" rx="10" ry="14" fill="#7a6aaa" {stroke(2.5)}/>'
    f'<path d="M19 34 H29 L28 48 H20 Z" fill="#TEAM" {stroke(1.2)}/>'
    f'<circle cx="24" cy="20" r="9" fill="#8a7aba" {stroke(2.5)}/>'
    f'<path d="M17 14 L14 6 L20 11 Z M31 14 L34 6 L28 11 Z" fill="#3a2a6a" {stroke(1.5)}/>'
    f'<circle cx="21" cy="20" r="1.8" fill="#ff5a5a"/><circle cx="27" cy="20" r="1.8" fill="#ff5a5a"/>'))
figure("bomber", "unit", 2, goblin_body("#8a3a2a", hat=f'<path d="M13 24 C13 14 35 14 35 24 Z" fill="#5a5a5a" {stroke(2)}/>',
       front=(f'<circle cx="40" cy="46" r="7" fill="#2b2b2b" {stroke(2)}/>'
              f'<path d="M42 39 C44 34 47 34 46 30" fill="none" stroke="{WOOD}" stroke-width="2"/>'
              f'<circle cx="46" cy="29" r="2.5" fill="#ffb02a"/><circle cx="38" cy="44" r="1.6" fill="#8a8a8a"/>')))
figure("challenge_boss", "unit", 4, golem("#5a3a3a", "#3a1a1a", "#ff3a2a")
       + f'<path d="M14 6 L18 -2 L22 5 L26 -2 L30 5 L34 -2 L34 8 H14 Z" fill="{GOLD}" {stroke(1.5)}/>')

# Heroes: drawn in the same unit box, taller on the field.
figure("hero_verodi", "hero", 5, person("#c23b2e", sleeve=STEEL, trousers=STEEL, hat=hair("#f2d86a") + helmet("#e8c85a", plume="#ffffff"),
       front=sword("#e8eef4"), back=f'<path d="M12 30 L4 60 H44 L36 30 Z" fill="#8a1f1a" {stroke(2)}/>' + shield("#c23b2e", GOLD)))
figure("hero_rora", "hero", 5, person("#3a8a7a", skin="#f3d8b5", hat=hair("#c8402a", long=True)
       + f'<path d="M15 11 H33" stroke="{GOLD}" stroke-width="2"/>', front=bow() + f'<path d="M44 20 L48 14" stroke="#ffffff" stroke-width="1.5"/>',
       back=f'<path d="M12 30 L6 58 H42 L36 30 Z" fill="#2a6a5a" {stroke(2)}/>'))
figure("hero_zoro", "hero", 5, person("#2a2a3a", sleeve="#3a3a4a", trousers="#2a2a3a", hat=hair("#1a1a2a")
       + f'<path d="M13 14 H35 L37 17 H11 Z" fill="#c23b2e" {stroke(1.5)}/>', front=sword("#e8eef4")
       + f'<path d="M6 44 L2 24" stroke="{INK}" stroke-width="4" stroke-linecap="round"/><path d="M6 44 L2 24" stroke="#e8eef4" stroke-width="2"/>'))
figure("hero_zuzi", "hero", 5, person("#8a4ac2", skin="#f3d8b5", hat=hair("#f2a0c8", long=True)
       + f'<path d="M12 12 L24 -4 L36 12 Z" fill="#5a2a8a" {stroke(2)}/><circle cx="24" cy="-1" r="2" fill="{GOLD}"/>',
       front=staff("#ff7ad8")))
figure("hero_dereze", "hero", 5, person("#e8eef4", sleeve="#bfe6ff", skin="#f3e0d0", hat=hair("#dfefff", long=True)
       + f'<path d="M15 10 L19 3 L24 8 L29 3 L33 10 Z" fill="#9be0ff" {stroke(1.5)}/>', front=staff("#5ab8ff"),
       back=f'<path d="M12 30 L4 60 H44 L36 30 Z" fill="#5a9ad8" {stroke(2)}/>'))
figure("hero_dodo", "hero", 5, person("#d88a2a", sleeve=SKIN, skin="#c88a5a", face=beard("#5a3a22"), hat=hair("#5a3a22"),
       front=f'<path d="M40 56 L44 18" stroke="{INK}" stroke-width="5" stroke-linecap="round"/><path d="M40 56 L44 18" stroke="{WOOD}" stroke-width="3"/>'
             f'<rect x="37" y="8" width="14" height="12" rx="2" fill="#8a9098" {stroke(2)}/>'))
figure("hero_zovoru", "hero", 5, person("#3a5a2a", sleeve="#5a7a3a", skin="#8ac05a", hat=(
    f'<path d="M13 20 L3 12 L14 15 Z M35 20 L45 12 L34 15 Z" fill="#8ac05a" {stroke(1.8)}/>'
    f'<path d="M14 14 C14 4 34 4 34 14 Z" fill="#5a3a22" {stroke(2)}/>'), face=f'<path d="M20 25 L21 28 M28 25 L27 28" stroke="#ffffff" stroke-width="1.6"/>',
    front=axe(), back=round_shield("#5a3a22")))
figure("hero_radar", "hero", 5, person("#4a6a9a", sleeve=STEEL, hat=f'<path d="M12 18 C12 6 36 6 36 18 Z" fill="#2a3a5a" {stroke(2)}/>'
       f'<rect x="14" y="14" width="20" height="6" rx="3" fill="#5affe8" {stroke(1.5)}/>',
       front=f'<path d="M38 36 L48 26" stroke="{INK}" stroke-width="6" stroke-linecap="round"/><path d="M38 36 L48 26" stroke="#6a7a8a" stroke-width="3.5" stroke-linecap="round"/>'))
figure("hero_ruziv", "hero", 5, person("#6a2a6a", sleeve="#8a3a8a", skin="#e8c8f0", hat=hair("#2a1a3a", long=True)
       + f'<path d="M16 8 L24 2 L32 8 L28 10 H20 Z" fill="{GOLD}" {stroke(1.5)}/>', front=staff("#c85aff")))
figure("hero_vezivoz", "hero", 5, person("#5a5a6a", sleeve=STEEL, trousers="#3a3a4a", hat=helmet("#7a7a8a", horns=True),
       face=beard("#8a8a8a"), front=f'<path d="M40 58 L44 14" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
       f'<path d="M40 58 L44 14" stroke="{WOOD}" stroke-width="2"/><path d="M44 14 L40 4 M44 14 L48 4 M44 14 L44 2" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
       f'<path d="M44 14 L40 4 M44 14 L48 4 M44 14 L44 2" stroke="{STEEL}" stroke-width="1.5" stroke-linecap="round"/>',
       back=shield("#5a5a6a")))

# Buildings: 64 x 64.
figure("barracks", "building", 1, (
    stone_base(36, 24) + f'<path d="M2 38 L10 16 H54 L62 38 Z" fill="#a33a2a" {stroke(2.5)}/>'
    f'<path d="M10 16 H54 M6 27 H58" stroke="#7a2a1e" stroke-width="1.8"/>'
    f'<path d="M24 60 V48 A8 8 0 0 1 40 48 V60 Z" fill="#5a3b22" {stroke(2)}/>'
    f'<path d="M12 52 L22 42 M52 52 L42 42" stroke="{STEEL}" stroke-width="2.5" stroke-linecap="round"/>'
    + banner(32, 2)))
figure("mine", "building", 1, (
    f'<path d="M2 62 L14 30 L30 18 L46 26 L62 62 Z" fill="#8a7a6a" {stroke(2.5)}/>'
    f'<path d="M22 62 V44 A10 10 0 0 1 42 44 V62 Z" fill="#2b1d14" {stroke(2)}/>'
    f'<path d="M20 62 V42 H44 V62" fill="none" stroke="{WOOD}" stroke-width="4"/><path d="M18 42 H46" stroke="{WOOD}" stroke-width="4"/>'
    f'<circle cx="16" cy="40" r="3" fill="{GOLD}" {stroke(1.2)}/><circle cx="50" cy="46" r="3.5" fill="{GOLD}" {stroke(1.2)}/><circle cx="34" cy="28" r="2.5" fill="{GOLD}" {stroke(1.2)}/>'
    f'<path d="M28 58 H38 L36 54 H30 Z" fill="{GOLD}" {stroke(1.2)}/>' + banner(46, 10)))
figure("neutral_mine", "building", 1, FIGURES["mine"][2].replace("#TEAM", "#9a9a9a"))
figure("wall", "building", 1, (
    f'<rect x="4" y="22" width="56" height="38" rx="3" fill="#a89c8a" {stroke(2.5)}/>'
    f'<path d="M4 34 H60 M4 46 H60 M18 22 V34 M32 22 V34 M46 22 V34 M11 34 V46 M25 34 V46 M39 34 V46 M53 34 V46 M18 46 V60 M32 46 V60 M46 46 V60" stroke="#746a5c" stroke-width="1.8"/>'
    f'<path d="M4 22 V14 H14 V22 M24 22 V14 H40 V22 M50 22 V14 H60 V22" fill="#b8ad9a" {stroke(2)}/>'))
figure("camp", "building", 1, (
    f'<path d="M4 60 L22 18 L40 60 Z" fill="#c8a870" {stroke(2.5)}/><path d="M22 18 L18 60 M22 18 L28 60" stroke="#8a6a3a" stroke-width="1.6"/>'
    f'<path d="M30 60 L46 26 L62 60 Z" fill="#b89860" {stroke(2.5)}/><path d="M42 60 L46 44 L50 60 Z" fill="#3b2a1c"/>'
    f'<path d="M14 60 L22 46 L30 60 Z" fill="#3b2a1c"/>' + banner(22, 4)))
figure("archer_tower", "building", 1, tower(f'<path d="M24 16 L32 4 L40 16" fill="none" stroke="{INK}" stroke-width="0"/>'
       + f'<rect x="28" y="40" width="8" height="12" rx="4" fill="#2b1d14"/>' + banner(44, 2)))
figure("cannon_tower", "building", 2, tower(
    f'<rect x="26" y="40" width="12" height="10" rx="2" fill="#2b1d14"/>'
    f'<path d="M22 14 L44 8" stroke="{INK}" stroke-width="9" stroke-linecap="round"/><path d="M22 14 L44 8" stroke="#4a4a52" stroke-width="6" stroke-linecap="round"/>'
    f'<circle cx="26" cy="16" r="6" fill="#5a5a62" {stroke(2)}/>'))
figure("catapult_tower", "building", 2, tower(
    f'<path d="M20 16 L46 2" stroke="{INK}" stroke-width="5" stroke-linecap="round"/><path d="M20 16 L46 2" stroke="{WOOD}" stroke-width="3" stroke-linecap="round"/>'
    f'<circle cx="46" cy="3" r="4.5" fill="#7a6a5a" {stroke(1.8)}/><rect x="26" y="40" width="12" height="10" rx="2" fill="#2b1d14"/>'))
figure("ballista_tower", "building", 2, tower(
    f'<path d="M16 12 C24 4 40 4 48 12" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    f'<path d="M16 12 C24 4 40 4 48 12" fill="none" stroke="{WOOD}" stroke-width="3" stroke-linecap="round"/>'
    f'<path d="M32 18 V0" stroke="{INK}" stroke-width="3"/><path d="M29 3 L32 -2 L35 3 Z" fill="{STEEL}" {stroke(1)}/>'
    f'<rect x="26" y="40" width="12" height="10" rx="2" fill="#2b1d14"/>'))
figure("burn_tower", "building", 3, tower(
    f'<path d="M32 18 C22 14 24 4 30 0 C30 6 34 6 34 2 C40 6 42 14 32 18 Z" fill="#ff7a2a" {stroke(2)}/>'
    f'<path d="M32 16 C28 14 28 8 31 6 C32 10 35 10 34 8 C37 10 36 14 32 16 Z" fill="#ffd23a"/>'
    f'<rect x="26" y="40" width="12" height="10" rx="2" fill="#e0602a"/>'))
figure("tower_of_doom", "building", 4, (
    f'<path d="M14 62 L20 14 H44 L50 62 Z" fill="#3a2a4a" {stroke(2.5)}/>'
    f'<path d="M17 38 H47 M16 50 H48" stroke="#1e1428" stroke-width="1.8"/>'
    f'<path d="M20 14 L24 2 L28 12 L32 0 L36 12 L40 2 L44 14 Z" fill="#5a3a7a" {stroke(2)}/>'
    f'<circle cx="32" cy="26" r="6" fill="#ff3a5a" {stroke(2)}/><circle cx="32" cy="26" r="2" fill="#ffe0e8"/>'
    f'<rect x="27" y="48" width="10" height="14" rx="5" fill="#1e1428"/>'))
figure("magic_building", "building", 3, (
    stone_base(42, 20, "#8a86a8", "#5a5678")
    + f'<path d="M12 42 L20 22 H44 L52 42 Z" fill="#5a4ab0" {stroke(2.5)}/>'
    f'<path d="M26 22 L32 2 L38 22 Z" fill="#7a6ad0" {stroke(2)}/>'
    f'<circle cx="32" cy="32" r="6" fill="#9be0ff" {stroke(2)}/><path d="M32 26 V38 M26 32 H38" stroke="#ffffff" stroke-width="1.4"/>'
    f'<path d="M26 62 V52 A6 6 0 0 1 38 52 V62 Z" fill="#2b1d14"/>'))
figure("goblin_market", "building", 1, (
    f'<rect x="6" y="34" width="52" height="26" rx="2" fill="{WOOD}" {stroke(2.5)}/>'
    f'<path d="M2 34 L10 16 H54 L62 34 Z" fill="#e0c050" {stroke(2.5)}/>'
    f'<path d="M14 16 L10 34 M26 16 L24 34 M38 16 L40 34 M50 16 L54 34" stroke="#c0392b" stroke-width="4"/>'
    f'<rect x="12" y="42" width="40" height="8" fill="#c8a870" {stroke(1.5)}/>'
    f'<circle cx="20" cy="40" r="3.5" fill="{GOLD}" {stroke(1.2)}/><circle cx="32" cy="40" r="3.5" fill="#d81b4f" {stroke(1.2)}/><circle cx="44" cy="40" r="3.5" fill="#7dbb3c" {stroke(1.2)}/>'))
figure("hero_ruziv_tower", "building", 5, (
    f'<path d="M18 62 L22 26 H42 L46 62 Z" fill="#6a4a8a" {stroke(2.5)}/>'
    f'<path d="M20 44 H44" stroke="#4a2a6a" stroke-width="1.8"/>'
    f'<path d="M16 26 L32 10 L48 26 Z" fill="#8a5aaa" {stroke(2.5)}/>'
    f'<circle cx="32" cy="8" r="7" fill="#c85aff" {stroke(2)}/><circle cx="30" cy="6" r="2" fill="#ffffff"/>'
    f'<path d="M27 62 V52 A5 5 0 0 1 37 52 V62 Z" fill="#2b1d14"/>' + banner(44, 30)))

figure("townhall", "building", 1, (
    stone_base(40, 22)
    + f'<path d="M8 40 L14 22 H50 L56 40 Z" fill="#4d6d8e" {stroke(2.5)}/><path d="M11 31 H53" stroke="#3a526b" stroke-width="1.6"/>'
    f'<path d="M22 8 H42 V34 H22 Z" fill="#b3a796" {stroke(2.5)}/>'
    f'<path d="M20 8 V3 H25 V6 H29 V3 H35 V6 H39 V3 H44 V8 Z" fill="#b3a796" {stroke(2)}/>'
    f'<rect x="29" y="14" width="6" height="10" rx="3" fill="{INK}"/>'
    f'<path d="M25 62 V52 A7 7 0 0 1 39 52 V62 Z" fill="#5a3b22" {stroke(2)}/>' + banner(44, 0)))

# A hero's skin: Dereze in winter clothes.
figure("hero_dereze_winter", "skin", 5, FIGURES["hero_dereze"][2].replace("#e8eef4", "#f2f8ff").replace("#5a9ad8", "#c0392b").replace("#5ab8ff", "#ff6a6a"))

for kin in ("townhall_3v3_main", "townhall_3v3_sub", "townhall_1v1_sub"):
    figure(kin, "building", 1, FIGURES["townhall"][2])
figure("townhall_noteam", "building", 1, FIGURES["townhall"][2].replace("#TEAM", "#9a9a9a"))
figure("camp_noteam", "building", 1, FIGURES["camp"][2].replace("#TEAM", "#9a9a9a"))

# Spells: a sign on a round seal, 64 x 64.
def seal(color, sign):
    return f'<circle cx="32" cy="32" r="27" fill="{color}" {stroke(3)}/>' + sign


figure("spell_bladewind", "spell", 2, seal("#4a8ab0",
    f'<path d="M14 40 C24 20 44 18 52 24 C40 22 30 30 26 44 Z" fill="#e8f4ff" {stroke(2)}/>'
    f'<path d="M12 28 L40 14 M20 50 L48 38" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    f'<path d="M12 28 L40 14 M20 50 L48 38" stroke="{STEEL}" stroke-width="3" stroke-linecap="round"/>'))
figure("spell_firepillar", "spell", 3, seal("#7a2a1e",
    f'<path d="M32 56 C18 54 16 40 22 30 C22 36 26 38 28 36 C26 26 30 16 36 8 C36 18 42 22 44 32 C48 42 44 54 32 56 Z" fill="#ff7a2a" {stroke(2)}/>'
    f'<path d="M32 52 C26 50 24 44 28 38 C29 42 31 42 32 40 C32 34 34 30 36 26 C38 34 42 40 38 48 C37 51 35 52 32 52 Z" fill="#ffd23a"/>'))
figure("spell_frost", "spell", 2, seal("#2a6aa8",
    f'<path d="M32 10 V54 M13 21 L51 43 M13 43 L51 21" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
    f'<path d="M32 10 V54 M13 21 L51 43 M13 43 L51 21" stroke="#dff4ff" stroke-width="3.5" stroke-linecap="round"/>'
    f'<path d="M26 14 L32 20 L38 14 M26 50 L32 44 L38 50" fill="none" stroke="#dff4ff" stroke-width="2.5" stroke-linecap="round"/>'))
figure("spell_berserk", "spell", 2, seal("#a82a2a",
    f'<path d="M18 46 L32 14 L46 46 L32 38 Z" fill="#ff5a3a" {stroke(2.5)}/>'
    f'<path d="M24 52 L32 30 L40 52" fill="none" stroke="#ffd23a" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'))
figure("spell_darkfog", "spell", 2, seal("#2a2238",
    f'<path d="M10 38 C8 28 20 24 24 28 C26 18 40 18 42 26 C50 24 56 32 52 38 Z" fill="#6a5a8a" {stroke(2)}/>'
    f'<path d="M14 48 C14 42 24 40 28 44 C32 38 44 38 46 46 Z" fill="#4a3a6a" {stroke(2)}/>'
    f'<circle cx="26" cy="32" r="2" fill="#c8ff5a"/><circle cx="36" cy="32" r="2" fill="#c8ff5a"/>'))
figure("spell_summon", "spell", 2, seal("#4a2a7a",
    f'<circle cx="32" cy="32" r="18" fill="none" stroke="#d8b8ff" stroke-width="2.5"/>'
    f'<path d="M32 14 L37 28 L50 28 L39 36 L43 50 L32 41 L21 50 L25 36 L14 28 L27 28 Z" fill="none" stroke="#ffe07a" stroke-width="2.5" stroke-linejoin="round"/>'))
figure("spell_heal", "spell", 2, seal("#3a8a4a",
    f'<path d="M32 14 V50 M14 32 H50" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
    f'<path d="M32 14 V50 M14 32 H50" stroke="#f2fff0" stroke-width="9" stroke-linecap="round"/>'))
figure("spell_seer", "spell", 3, seal("#2a4a6a",
    f'<path d="M8 32 C18 16 46 16 56 32 C46 48 18 48 8 32 Z" fill="#f2efe6" {stroke(2.5)}/>'
    f'<circle cx="32" cy="32" r="9" fill="#3aa0ff" {stroke(2)}/><circle cx="32" cy="32" r="4" fill="{INK}"/><circle cx="29" cy="29" r="2" fill="#ffffff"/>'))
figure("spell_random", "spell", 1, seal("#6a6a7a",
    f'<path d="M24 24 C24 14 42 14 42 24 C42 32 32 32 32 40" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
    f'<path d="M24 24 C24 14 42 14 42 24 C42 32 32 32 32 40" fill="none" stroke="#ffe07a" stroke-width="4.5" stroke-linecap="round"/>'
    f'<circle cx="32" cy="50" r="4.5" fill="#ffe07a" {stroke(2)}/>'))

# Artifacts: an object on a plinth of light, 64 x 64.
figure("artifact_hammer", "artifact", 3, (
    f'<path d="M22 58 L40 24" stroke="{INK}" stroke-width="8" stroke-linecap="round"/><path d="M22 58 L40 24" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>'
    f'<path d="M26 14 L50 26 L44 38 L20 26 Z" fill="#8a9098" {stroke(2.5)}/><path d="M30 18 L46 26" stroke="#dfe6ee" stroke-width="2"/>'
    f'<circle cx="35" cy="26" r="3" fill="{GOLD}" {stroke(1.2)}/>'))
figure("artifact_bloodgem_ring", "artifact", 4, (
    f'<ellipse cx="32" cy="42" rx="20" ry="14" fill="none" stroke="{INK}" stroke-width="9"/>'
    f'<ellipse cx="32" cy="42" rx="20" ry="14" fill="none" stroke="{GOLD}" stroke-width="5"/>'
    f'<path d="M22 18 L32 6 L42 18 L32 32 Z" fill="#c8102e" {stroke(2.5)}/><path d="M26 18 L32 10 L34 18 Z" fill="#ff8a9a"/>'))
figure("artifact_black_mine", "artifact", 3, (
    f'<circle cx="32" cy="38" r="18" fill="#2b2b32" {stroke(2.5)}/>'
    f'<path d="M32 14 V8 M14 38 H8 M50 38 H56 M19 25 L15 21 M45 25 L49 21" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    f'<path d="M32 14 V9 M14 38 H9 M50 38 H55 M19 25 L16 22 M45 25 L48 22" stroke="#6a6a72" stroke-width="2.5" stroke-linecap="round"/>'
    f'<circle cx="32" cy="38" r="5" fill="#ff3a2a" {stroke(1.5)}/><circle cx="26" cy="32" r="3" fill="#5a5a62"/>'))

for tier in (1, 2, 3):
    figure(f"random_tier{tier}", "random", 1, seal(["#6a7a8a", "#5a6aa8", "#a8862a"][tier - 1],
        f'<path d="M24 24 C24 14 42 14 42 24 C42 32 32 32 32 40" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
        f'<path d="M24 24 C24 14 42 14 42 24 C42 32 32 32 32 40" fill="none" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round"/>'
        f'<circle cx="32" cy="50" r="4.5" fill="#ffffff" {stroke(2)}/>'
        + "".join(f'<circle cx="{20 + 12 * i}" cy="8" r="0" />' for i in range(tier))))

# --- Layouts ---

# The card face's ground by kind: a sky and a field, stone, a night sky.
def card_ground(kind):
    if kind in ("unit", "hero", "skin"):
        sky, land = ("#9fd3f0", "#79b553") if kind == "unit" else ("#f2b36a", "#c4553a")
        return (f'<rect width="64" height="64" fill="{sky}"/>'
                f'<path d="M0 44 C16 38 48 38 64 44 V64 H0 Z" fill="{land}"/>')
    if kind == "building":
        return (f'<rect width="64" height="64" fill="#b8d8ea"/>'
                f'<path d="M0 50 H64 V64 H0 Z" fill="#8a7a5a"/>')
    if kind == "artifact":
        return (f'<rect width="64" height="64" fill="#2a4a4a"/>'
                f'<ellipse cx="32" cy="54" rx="24" ry="6" fill="#3a6a6a"/>')
    return f'<rect width="64" height="64" fill="#2a2238"/><circle cx="32" cy="32" r="30" fill="#3a3050"/>'


def placed(art, kind, box_w, box_h, cloth):
    """The figure scaled into a box of that size, standing on its bottom edge."""
    art = art.replace("#TEAM", cloth)
    fw, fh = (48, 64) if kind in ("unit", "hero", "skin") else (64, 64)
    scale = min(box_w / fw, box_h / fh)
    x = (box_w - fw * scale) / 2
    y = box_h - fh * scale
    return f'<g transform="translate({x:.2f} {y:.2f}) scale({scale:.4f})">{art}</g>'


def team_part(content, vw, vh):
    """White where the cloth of the side shows, clear elsewhere: the figure with every colour black but
    the cloth's, as a mask over white (what covers the cloth hides it)."""
    mono = re.sub(r"#[0-9a-fA-F]{6}", "#000000", content).replace("#TEAM", "#ffffff")
    return (f'<mask id="team" maskUnits="userSpaceOnUse" x="0" y="0" width="{vw}" height="{vh}">{mono}</mask>'
            f'<rect width="{vw}" height="{vh}" fill="#ffffff" mask="url(#team)"/>')


def card_face(name, kind, art):
    if kind in ("unit", "hero", "skin"):
        inner = f'<g transform="translate(9 4) scale(0.9)">{art.replace("#TEAM", CARD_CLOTH)}</g>'
    else:
        inner = f'<g transform="translate(4 4) scale(0.875)">{art.replace("#TEAM", CARD_CLOTH)}</g>'
    return card_ground(kind) + inner


# The field sprite of each kind: its name, its box (world units, as
# placeholders.json sizes it) and its pixel size (twice as drawn at 540 x 960).
def field_sprite(name, kind):
    if kind == "skin":
        return None
    special = {"dragon": ((24, 22), (88, 80)), "carrier_ship": ((26, 20), (96, 74))}
    if kind == "unit":
        box, px = special.get(name, ((12, 18), (44, 66)))
        return f"unit_{name}", box, px
    if kind == "hero":
        return f"unit_{name}", (18, 26), (66, 96)
    if kind == "building":
        if name == "wall":
            return "building_wall", (14, 14), (52, 52)
        return f"building_{name}", (34, 36), (124, 132)
    if kind == "spell":
        return (("spell_meteo", (30, 30), (110, 110)) if name == "spell_random" else (name, (16, 16), (60, 60)))
    if kind == "artifact":
        return name, (16, 16), (60, 60)
    return None


def sources():
    """Every actor sprite: name -> SVG text."""
    out = {}
    for name, (kind, rarity, art) in sorted(FIGURES.items()):
        face = card_face(name, kind, art)
        out[f"icon_{name}"] = svg(180, 180, "0 0 64 64", f"The card face of {name}.", face)
        out[f"img_{name}"] = svg(256, 256, "0 0 64 64", f"The large picture of {name}.", face)
        side = 320 if kind in ("hero", "skin") else 160
        out[f"portrait_{name}"] = svg(side, side, "0 0 64 64", f"The portrait of {name}.", face)
        out[f"portrait_b_{name}"] = svg(96, 96, "0 0 64 64", f"The battle portrait of {name}.", face)
        if name in CARD_PICTURES:
            out[CARD_PICTURES[name]] = svg(130, 130, "0 0 64 64", f"A card of {name}.", face)
        if name in SMALL_PICTURES:
            out[f"icon_img_{name}"] = svg(40, 40, "0 0 64 64", f"The small picture of {name}.", face)
        field = field_sprite(name, kind)
        if field is None or name in HAND_DRAWN_ON_FIELD:
            continue
        sprite, (bw, bh), (pw, ph) = field
        # The figure fills the box but for a margin the outline drawn over it keeps.
        vw, vh = bw * 10, bh * 10
        margin = 6
        content = (f'<g transform="translate({margin} {margin})">'
                   f'{placed(art, kind, vw - 2 * margin, vh - 2 * margin, "#TEAM")}</g>')
        if kind == "spell":
            content = f'<g opacity="0.85">{content}</g>'
        out[sprite] = svg(pw, ph, f"0 0 {vw} {vh}", f"{name} on the field, seen from above and in front.",
                          content.replace("#TEAM", FIELD_CLOTH))
        if "#TEAM" in art:
            out[sprite + "_team"] = svg(pw, ph, f"0 0 {vw} {vh}", f"Where {name}'s side shows its colour on the field.",
                                        team_part(content, vw, vh))
    return out


