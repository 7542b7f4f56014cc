"""What the battle draws on the field besides its actors: shadows, team markers, range rings, projectiles,
effects, turrets, the town halls' kin and their flags. Each is drawn at twice the pixels of its box on the
540 x 960 screen (its box in world units as data/art/placeholders.json gives it), seen from above and in
front as the actors are. Markers and rings whose scene tints them are white, so the tint is their colour."""

import math

from art.common import GOLD, INK, STEEL, WOOD, stroke, svg

OUT = {}
# Pixels of the 540 x 960 screen per world unit of the field.
PER_UNIT = 1.83


def sprite(name, box, content, comment):
    """A field sprite of a box (world units), drawn in a 10-per-unit view."""
    bw, bh = box
    w, h = round(bw * PER_UNIT * 2), round(bh * PER_UNIT * 2)
    OUT[name] = svg(w, h, f"0 0 {bw * 10} {bh * 10}", comment, content)


def burst(cx, cy, r, fill, points=8, inner=0.45, w=2.0):
    pts = []
    for i in range(points * 2):
        a = i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}" {stroke(w)}/>'


def puff(cx, cy, r, fill, opacity=1.0):
    circles = ((0, 0, 1.0), (-0.7, 0.2, 0.7), (0.7, 0.25, 0.7), (-0.3, -0.5, 0.6), (0.35, -0.45, 0.6))
    return f'<g opacity="{opacity}">' + "".join(
        f'<circle cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" r="{rr * r * 0.7:.1f}" fill="{fill}" {stroke(1.5)}/>' for dx, dy, rr in circles) + "</g>"


def ring(box, color, width=6, fill_opacity=0.12):
    bw, bh = box[0] * 10, box[1] * 10
    return (f'<ellipse cx="{bw / 2}" cy="{bh / 2}" rx="{bw / 2 - width}" ry="{bh / 2 - width}" fill="{color}" fill-opacity="{fill_opacity}"'
            f' stroke="{color}" stroke-width="{width}"/>')


def hall(roof, flag, size=1.0):
    """A town hall's kin in a 340 x 360 view: base, hall, keep and banner."""
    s = size
    return (f'<g transform="translate({170 - 170 * s:.1f} {360 - 360 * s:.1f}) scale({s})">'
            f'<path d="M20 200 H320 V340 H20 Z" fill="#9a8f80" {stroke(9)}/>'
            f'<path d="M20 228 H320 M80 200 V228 M150 200 V228 M220 200 V228 M290 200 V228" stroke="#6f665b" stroke-width="6"/>'
            f'<path d="M40 200 L76 110 H264 L300 200 Z" fill="{roof}" {stroke(9)}/>'
            f'<path d="M124 40 H216 V170 H124 Z" fill="#b3a796" {stroke(9)}/>'
            f'<path d="M118 40 V16 H138 V28 H158 V16 H182 V28 H202 V16 H222 V40 Z" fill="#b3a796" {stroke(8)}/>'
            f'<rect x="155" y="80" width="30" height="50" rx="15" fill="{INK}"/>'
            f'<path d="M136 340 V280 A34 34 0 0 1 204 280 V340 Z" fill="#5a3b22" {stroke(8)}/>'
            f'<path d="M222 40 V-6" stroke="{INK}" stroke-width="7"/>'
            f'<path d="M226 -2 H290 L276 16 L290 34 H226 Z" fill="{flag}" {stroke(6)}/>'
            "</g>")


def field():
    sprite("shadow_large", (44, 12), '<ellipse cx="220" cy="60" rx="210" ry="52" fill="#000000" fill-opacity="0.32"/>', "A large shadow.")
    sprite("shadow_small", (14, 5), '<ellipse cx="70" cy="25" rx="66" ry="21" fill="#000000" fill-opacity="0.32"/>', "A small shadow.")
    sprite("shadow_state", (16, 16), '<ellipse cx="80" cy="110" rx="70" ry="30" fill="#000000" fill-opacity="0.3"/>', "A state flag's shadow.")
    sprite("marker_circle", (16, 7), '<ellipse cx="80" cy="35" rx="74" ry="29" fill="#ffffff" fill-opacity="0.18" stroke="#ffffff" stroke-width="8"/>',
           "The team marker under an actor (white: its tint is the team's colour).")
    sprite("marker_square", (40, 40), '<rect x="10" y="10" width="380" height="380" rx="30" fill="#ffffff" fill-opacity="0.12" stroke="#ffffff" stroke-width="14"/>',
           "The square marker under a building (white: its tint is its colour).")
    for name, color in (("ring_aura_blue", "#5aa8ff"), ("ring_aura_red", "#ff6a4a"), ("ring_reach_blue", "#5aa8ff"),
                        ("ring_reach_red", "#ff6a4a"), ("ring_recovery_aura", "#6aff8a"), ("ring_rora_teleport_range", "#d8a0ff"),
                        ("ring_ruziv_build_range", "#ffd27a"), ("ring_ruziv_tower_range_blue", "#5aa8ff"), ("ring_ruziv_tower_range_red", "#ff6a4a"),
                        ("ring_side_blue", "#5aa8ff"), ("ring_side_red", "#ff6a4a")):
        sprite(name, (29, 29), ring((29, 29), color), "A range ring.")
    for name, color in (("fx_spell_ring", "#5aa8ff"), ("fx_spell_ring_red", "#ff6a4a")):
        sprite(name, (29, 29), ring((29, 29), color, 8, 0.2)
               + f'<circle cx="145" cy="145" r="100" fill="none" stroke="{color}" stroke-width="4" stroke-dasharray="18 14"/>',
               "A spell's ring of effect.")
    # Projectiles (6 x 6): drawn unturned, so each reads whatever way it flies.
    sprite("projectile_arrow", (6, 6), f'<path d="M10 50 L44 16" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
           f'<path d="M10 50 L44 16" stroke="{WOOD}" stroke-width="4.5" stroke-linecap="round"/>'
           f'<path d="M52 8 L36 14 L46 24 Z" fill="{STEEL}" {stroke(3)}/><path d="M8 40 L16 46 L10 54 Z" fill="#f2efe6"/>', "An arrow in flight.")
    sprite("projectile_arrow_red", (6, 6), f'<path d="M10 50 L44 16" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
           f'<path d="M10 50 L44 16" stroke="#a02a1a" stroke-width="4.5" stroke-linecap="round"/>'
           f'<path d="M52 8 L36 14 L46 24 Z" fill="#ff6a4a" {stroke(3)}/>', "A red arrow in flight.")
    sprite("arrow_positive", (16, 16), f'<path d="M80 140 V40 M40 80 L80 40 L120 80" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>'
           f'<path d="M80 140 V40 M40 80 L80 40 L120 80" fill="none" stroke="#6aff8a" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>',
           "An arrow of a gain.")
    sprite("projectile_cannonball", (6, 6), f'<circle cx="30" cy="30" r="22" fill="#2b2b2b" {stroke(4)}/><circle cx="23" cy="23" r="6" fill="#6a6a6a"/>',
           "A cannonball.")
    sprite("projectile_chain_bolt", (6, 6), f'<path d="M36 4 L14 32 H28 L22 56 L46 24 H32 Z" fill="#9be0ff" {stroke(3)}/>', "A bolt of lightning.")
    sprite("projectile_meteor", (6, 6), f'<circle cx="34" cy="26" r="18" fill="#e0602a" {stroke(3)}/><path d="M20 38 L4 56" stroke="#ffb02a" stroke-width="8" stroke-linecap="round"/>',
           "A meteor.")
    # Effects (12 x 12 unless named).
    sprite("fx_hit_spark", (12, 12), burst(60, 60, 52, "#ffe14a", 8, 0.4, 4) + burst(60, 60, 22, "#ffffff", 6, 0.5, 0), "A spark where a blow lands.")
    sprite("fx_dead_smoke", (12, 12), puff(60, 64, 40, "#a8a8a8", 0.85), "The smoke where an actor falls.")
    sprite("fx_flare_weapon", (12, 12), burst(60, 60, 50, "#ffffff", 4, 0.2, 0) + '<circle cx="60" cy="60" r="12" fill="#fff6a0"/>', "A glint on a weapon.")
    sprite("fx_ice_burst", (12, 12), "".join(f'<path d="M60 60 L{60 + 52 * math.cos(a):.0f} {60 + 52 * math.sin(a):.0f}" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
                                                 f'<path d="M60 60 L{60 + 50 * math.cos(a):.0f} {60 + 50 * math.sin(a):.0f}" stroke="#bfe6ff" stroke-width="8" stroke-linecap="round"/>'
                                                 for a in (i * math.pi / 3 for i in range(6))), "A burst of ice.")
    sprite("fx_ice_freeze", (12, 12), f'<path d="M20 100 L10 40 L40 12 L86 10 L110 44 L100 100 Z" fill="#bfe6ff" fill-opacity="0.6" {stroke(4)}/>'
           '<path d="M30 40 L50 24 M70 80 L90 60" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>', "An actor held in ice.")
    sprite("fx_mana_spark", (12, 12), burst(60, 60, 50, "#5ab8ff", 4, 0.3, 3) + '<circle cx="60" cy="60" r="10" fill="#ffffff"/>', "A spark of mana.")
    sprite("fx_rhino_parts", (12, 12), "".join(f'<path d="M{x} {y} l14 -6 l6 12 l-14 6 Z" fill="#8a8a8e" {stroke(3)}/>' for x, y in ((20, 40), (70, 30), (40, 80), (80, 76))),
           "Pieces flying from a charge.")
    sprite("fx_snow_parts", (12, 12), "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffffff" {stroke(2)}/>' for x, y in ((24, 30), (70, 20), (92, 56), (40, 78), (76, 96), (18, 100))),
           "Flakes of snow.")
    sprite("fx_snow_pile", (12, 12), f'<path d="M6 104 C12 60 40 50 60 58 C80 50 108 60 114 104 Z" fill="#f2f8ff" {stroke(4)}/>', "A pile of snow.")
    for tier in (1, 2, 3):
        sprite(f"fx_ruziv_tower_idle_tier{tier}", (12, 12), f'<circle cx="60" cy="60" r="{20 + 10 * tier}" fill="#c85aff" fill-opacity="0.3" stroke="#c85aff" stroke-width="6"/>',
               f"The glow of a tier-{tier} hero tower.")
    sprite("dust_run", (16, 16), puff(80, 110, 36, "#c8b898", 0.8), "Dust kicked up by a runner.")
    # Turrets (14 x 14) stand on their towers.
    sprite("turret_archer_tower", (14, 14), f'<rect x="30" y="60" width="80" height="60" rx="6" fill="{WOOD}" {stroke(6)}/>'
           f'<path d="M20 60 L70 20 L120 60 Z" fill="#a33a2a" {stroke(6)}/><rect x="58" y="76" width="24" height="30" rx="10" fill="{INK}"/>', "The archer tower's lookout.")
    sprite("turret_cannon_tower", (14, 14), f'<circle cx="70" cy="84" r="40" fill="#5a5a62" {stroke(6)}/>'
           f'<path d="M70 84 L120 34" stroke="{INK}" stroke-width="34" stroke-linecap="round"/><path d="M70 84 L120 34" stroke="#4a4a52" stroke-width="22" stroke-linecap="round"/>',
           "The cannon tower's gun.")
    sprite("turret_hero_ruziv_tower", (14, 14), f'<circle cx="70" cy="70" r="44" fill="#c85aff" {stroke(6)}/><circle cx="56" cy="56" r="14" fill="#ffffff" fill-opacity="0.8"/>',
           "The hero tower's orb.")
    sprite("ball_ruziv_tower_blue", (16, 16), f'<circle cx="80" cy="80" r="50" fill="#5aa8ff" {stroke(6)}/><circle cx="64" cy="64" r="14" fill="#ffffff" fill-opacity="0.8"/>',
           "The hero tower's ball.")
    sprite("jewel_ruziv_tower_blue", (16, 16), f'<path d="M80 20 L130 80 L80 140 L30 80 Z" fill="#5aa8ff" {stroke(6)}/><path d="M80 34 L60 80 H80 Z" fill="#d0e8ff"/>',
           "The hero tower's jewel.")
    sprite("wall_connect_left", (8, 10), f'<rect x="0" y="30" width="80" height="60" fill="#a89c8a" {stroke(6)}/><path d="M0 60 H80 M40 30 V60" stroke="#746a5c" stroke-width="5"/>',
           "A wall's join to its left.")
    sprite("wall_connect_right", (8, 10), f'<rect x="0" y="30" width="80" height="60" fill="#a89c8a" {stroke(6)}/><path d="M0 60 H80 M40 60 V90" stroke="#746a5c" stroke-width="5"/>',
           "A wall's join to its right.")
    # The town hall's kin (34 x 36), the sub halls' state and their flags.
    sprite("building_townhall_3v3_main", (34, 36), hall("#4d6d8e", "#f2efe6"), "The team's main town hall.")
    sprite("building_townhall_3v3_sub", (34, 36), hall("#4d6d8e", "#f2efe6", 0.8), "A team's lesser town hall.")
    sprite("building_townhall_1v1_sub", (34, 36), hall("#4d6d8e", "#f2efe6", 0.8), "A lesser town hall of a duel.")
    sprite("building_townhall_noteam", (34, 36), hall("#7a7a7a", "#9a9a9a", 0.8), "A town hall no side holds.")
    sprite("building_townhall_orc", (34, 36), hall("#4a7a2a", "#c0392b"), "The orcs' town hall.")
    sprite("building_camp_noteam", (34, 36), f'<path d="M20 340 L120 100 L220 340 Z" fill="#c8a870" {stroke(9)}/>'
           f'<path d="M170 340 L250 160 L330 340 Z" fill="#b89860" {stroke(9)}/><path d="M80 340 L120 260 L160 340 Z" fill="#3b2a1c"/>',
           "A camp no side holds.")
    sprite("building_sub_broken", (34, 36), f'<path d="M20 340 L40 220 L90 250 L120 180 L170 230 L220 190 L260 250 L300 210 L320 340 Z" fill="#8a8070" {stroke(9)}/>'
           + puff(170, 150, 50, "#8a8a8a", 0.7), "A lesser town hall in ruins.")
    for name, color in (("building_burn_tower_blue", "#5aa8ff"), ("building_burn_tower_red", "#ff6a2a")):
        sprite(name, (34, 36), f'<path d="M170 140 C120 120 130 60 160 30 C160 60 180 60 180 40 C210 60 220 120 170 140 Z" fill="{color}" {stroke(6)}/>',
               "The burning tower's flame of its side.")
    for name, color in (("building_magic_flag", "#5a4ab0"), ("building_magic_flag_center", GOLD)):
        sprite(name, (34, 36), f'<path d="M170 340 V60" stroke="{INK}" stroke-width="14"/><path d="M170 340 V60" stroke="{WOOD}" stroke-width="7"/>'
               f'<path d="M176 64 H280 L250 110 L280 156 H176 Z" fill="{color}" {stroke(7)}/>', "A flag of the magic building.")
    for name, color in (("flag_camp", "#c0392b"), ("flag_camp_center", GOLD), ("flag_mid_blue", "#5aa8ff"), ("flag_state", "#f2efe6")):
        sprite(name, (16, 16), f'<path d="M50 150 V20" stroke="{INK}" stroke-width="10"/><path d="M54 24 H130 L110 54 L130 84 H54 Z" fill="{color}" {stroke(6)}/>',
               "A flag on the field.")
    sprite("mark_state_complete", (16, 16), f'<circle cx="80" cy="80" r="60" fill="#3aa02a" {stroke(8)}/>'
           '<path d="M48 82 L72 106 L114 56" fill="none" stroke="#ffffff" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>',
           "A lesser town hall taken.")


def sources():
    """Every field sprite besides the actors': name -> SVG text."""
    OUT.clear()
    field()
    return dict(OUT)
