"""The interface's pictures that come in families: shop packs and rewards, essences and card packs by
rarity, badges, buttons, the side menu's entries and the small signs the screens use."""

import math

from art.common import GOLD, INK, RARITY, STEEL, WOOD, stroke, svg

OUT = {}


def icon(name, px, content, comment, view="0 0 64 64", height=None):
    OUT[name] = svg(px, height or px, view, comment, content)


# --- Parts ---

def coin(cx, cy, r=10):
    return (f'<circle cx="{cx}" cy="{cy + r * 0.12:.1f}" r="{r}" fill="#b87a0e" {stroke(2.2)}/>'
            f'<circle cx="{cx}" cy="{cy - r * 0.05:.1f}" r="{r * 0.9:.1f}" fill="#f7c531"/>'
            f'<circle cx="{cx}" cy="{cy - r * 0.05:.1f}" r="{r * 0.55:.1f}" fill="none" stroke="#d9981a" stroke-width="{r * 0.16:.1f}"/>')


def coin_side(cx, cy, w=18):
    """A coin lying flat, seen edge-on: for piles."""
    return (f'<ellipse cx="{cx}" cy="{cy + 2.5}" rx="{w / 2}" ry="4.5" fill="#b87a0e" {stroke(2)}/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{w / 2}" ry="4.5" fill="#f7c531" {stroke(2)}/>')


def coin_pile(n):
    """n rows of stacked coins, bigger for more."""
    parts = []
    stacks = {1: [(32, 3)], 2: [(24, 3), (40, 4)], 3: [(18, 3), (32, 5), (46, 3)], 4: [(14, 3), (26, 5), (38, 6), (50, 4)]}[n]
    for x, h in stacks:
        for i in range(h):
            parts.append(coin_side(x, 56 - i * 5, 16))
    parts.append(coin(44 if n > 1 else 40, 22 if n > 2 else 28, 11 if n > 2 else 9))
    return "".join(parts)


def gem(cx, cy, s=1.0, color="#d81b4f", dark="#8e0f35", light="#ff9dbb"):
    def p(x, y):
        return f"{cx + x * s:.1f} {cy + y * s:.1f}"
    return (f'<path d="M{p(-9, -12)} L{p(9, -12)} L{p(16, -3)} L{p(0, 16)} L{p(-16, -3)} Z" fill="{color}" {stroke(2.2)}/>'
            f'<path d="M{p(-16, -3)} L{p(16, -3)} M{p(-5, -3)} L{p(0, 14)} L{p(5, -3)}" fill="none" stroke="{dark}" stroke-width="1.6"/>'
            f'<path d="M{p(-9, -10)} L{p(-6, -4)} L{p(-13, -4)} Z" fill="{light}"/>')


def chest(color="#8a5a2b", band=GOLD, open_with=""):
    lid = (f'<path d="M6 30 C6 14 58 14 58 30 Z" fill="{color}" {stroke(2.5)}/>' if not open_with else
           f'<path d="M8 24 L14 6 H50 L56 24 Z" fill="{color}" {stroke(2.5)}/>' + open_with)
    return (f'<rect x="6" y="30" width="52" height="28" rx="3" fill="{color}" {stroke(2.5)}/>'
            + lid
            + f'<path d="M6 34 H58" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="14" y="22" width="6" height="36" fill="{band}" {stroke(1.5)}/>'
            f'<rect x="44" y="22" width="6" height="36" fill="{band}" {stroke(1.5)}/>'
            f'<rect x="27" y="32" width="10" height="10" rx="2" fill="{band}" {stroke(1.5)}/>')


def card_pack(color, dark, mark=""):
    return (f'<path d="M14 8 H50 L54 14 V54 L50 60 H14 L10 54 V14 Z" fill="{color}" {stroke(3)}/>'
            f'<path d="M10 14 H54 M10 54 H54" stroke="{dark}" stroke-width="3"/>'
            f'<path d="M16 8 L20 14 L24 8 L28 14 L32 8 L36 14 L40 8 L44 14 L48 8" fill="none" stroke="{dark}" stroke-width="1.6"/>'
            f'<circle cx="32" cy="34" r="12" fill="#ffffff" fill-opacity="0.85" {stroke(2)}/>'
            + (mark or f'<path d="M32 25 L35 31 L41 32 L36.5 36 L38 42 L32 39 L26 42 L27.5 36 L23 32 L29 31 Z" fill="{dark}"/>'))


def card_back(color="#4a5a8a", mark="#ffe07a", sign="?"):
    inner = (f'<path d="M26 28 C26 20 38 20 38 28 C38 34 32 34 32 40" fill="none" stroke="{mark}" stroke-width="4.5" stroke-linecap="round"/>'
             f'<circle cx="32" cy="47" r="3" fill="{mark}"/>') if sign == "?" else sign
    return (f'<rect x="12" y="4" width="40" height="56" rx="5" fill="{color}" {stroke(3)}/>'
            f'<rect x="17" y="9" width="30" height="46" rx="3" fill="none" stroke="{mark}" stroke-width="2"/>' + inner)


def flask(color, dark):
    return (f'<path d="M26 6 H38 V20 C50 24 56 34 52 46 C48 58 16 58 12 46 C8 34 14 24 26 20 Z" fill="#e8f0f4" fill-opacity="0.9" {stroke(2.5)}/>'
            f'<path d="M14 38 C22 34 42 42 50 38 C52 48 46 56 32 56 C18 56 12 48 14 38 Z" fill="{color}"/>'
            f'<path d="M26 6 H38 V20 C50 24 56 34 52 46 C48 58 16 58 12 46 C8 34 14 24 26 20 Z" fill="none" {stroke(2.5)}/>'
            f'<rect x="24" y="3" width="16" height="6" rx="2" fill="{WOOD}" {stroke(2)}/>'
            f'<circle cx="26" cy="44" r="3" fill="#ffffff" fill-opacity="0.7"/><circle cx="38" cy="48" r="2" fill="{dark}"/>'
            f'<path d="M18 30 C17 34 17 38 18 40" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>')


def round_plate(color, dark, content, rim=None):
    return (f'<circle cx="32" cy="33" r="28" fill="{dark}" {stroke(3)}/>'
            f'<circle cx="32" cy="31" r="25" fill="{color}"/>'
            + (f'<circle cx="32" cy="31" r="25" fill="none" stroke="{rim}" stroke-width="2.5"/>' if rim else "")
            + content)


def hourglass(sand):
    return (f'<rect x="14" y="4" width="36" height="7" rx="2" fill="{WOOD}" {stroke(2)}/>'
            f'<rect x="14" y="53" width="36" height="7" rx="2" fill="{WOOD}" {stroke(2)}/>'
            f'<path d="M18 11 H46 C46 24 36 28 34 32 C36 36 46 40 46 53 H18 C18 40 28 36 30 32 C28 28 18 24 18 11 Z" fill="#e8f4ff" {stroke(2.5)}/>'
            f'<path d="M22 15 H42 C40 22 34 26 32 30 C30 26 24 22 22 15 Z M20 51 C22 44 28 42 32 40 C36 42 42 44 44 51 Z" fill="{sand}"/>')


def gift(box, ribbon, extra=""):
    return (f'<rect x="8" y="26" width="48" height="32" rx="3" fill="{box}" {stroke(2.5)}/>'
            f'<rect x="5" y="18" width="54" height="11" rx="3" fill="{box}" {stroke(2.5)}/>'
            f'<rect x="28" y="18" width="8" height="40" fill="{ribbon}" {stroke(1.8)}/>'
            f'<path d="M32 18 C24 4 12 10 18 18 Z M32 18 C40 4 52 10 46 18 Z" fill="{ribbon}" {stroke(2)}/>' + extra)


def crown(color=GOLD, jewel="#d81b4f", y=0):
    return (f'<path d="M8 {48 + y} L6 {18 + y} L20 {32 + y} L32 {12 + y} L44 {32 + y} L58 {18 + y} L56 {48 + y} Z" fill="{color}" {stroke(3)}/>'
            f'<rect x="8" y="{46 + y}" width="48" height="9" rx="2" fill="{color}" {stroke(2.5)}/>'
            f'<circle cx="32" cy="{36 + y}" r="5" fill="{jewel}" {stroke(1.8)}/>'
            f'<circle cx="6" cy="{17 + y}" r="3.5" fill="{color}" {stroke(1.8)}/><circle cx="32" cy="{11 + y}" r="3.5" fill="{color}" {stroke(1.8)}/><circle cx="58" cy="{17 + y}" r="3.5" fill="{color}" {stroke(1.8)}/>')


def star(cx, cy, r, fill, w=2.2):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy - rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}" {stroke(w)}/>'


def sign(d, color="#ffffff", w=7):
    """A bold white sign with a dark edge, as the buttons' glyphs are drawn."""
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{w + 5}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')


# --- Currencies, packs and rewards ---

def currencies():
    icon("icon_shop_gold_01", 90, coin_pile(2), "A few gold coins.")
    icon("icon_shop_gold_02", 110, coin_pile(3), "A pile of gold coins.")
    icon("icon_shop_gold_04", 150, coin_pile(4), "A heap of gold coins.")
    icon("icon_shop_gold_1", 110, coin_pile(3), "A pile of gold, the shop's smaller offer.")
    icon("icon_shop_gold_2", 110, chest(open_with=coin(22, 14, 8) + coin(40, 12, 8)), "A chest of gold, the shop's larger offer.")
    icon("icon_shop_gold_partial", 110, coin_pile(1), "A little gold: the part the player lacks.")
    icon("icon_reward_gold", 80, coin_pile(3), "Gold as a reward.")
    icon("icon_shop_ruby_01", 90, gem(26, 38, 1.0) + gem(40, 28, 0.8), "A couple of rubies.")
    icon("icon_shop_ruby_02", 100, gem(20, 42, 0.9) + gem(44, 42, 0.9) + gem(32, 24, 1.0), "A handful of rubies.")
    icon("icon_shop_ruby_1", 110, gem(22, 42, 0.9) + gem(42, 40, 1.0) + gem(32, 22, 0.8), "A handful of rubies, the shop's first offer.")
    icon("icon_shop_ruby_2", 110,
         f'<path d="M8 34 C8 60 56 60 56 34 Z" fill="#7a4a2a" {stroke(2.5)}/>' + gem(22, 28, 0.8) + gem(42, 28, 0.8) + gem(32, 18, 0.9),
         "A bowl of rubies, the shop's second offer.")
    icon("icon_shop_ruby_04", 150, chest("#5a3a7a", open_with=gem(18, 14, 0.6) + gem(46, 14, 0.6) + gem(32, 8, 0.8))
         + gem(12, 50, 0.5) + gem(52, 50, 0.5), "A chest of rubies spilling over.")
    icon("icon_shop_ruby_3", 110, chest("#5a3a7a", open_with=gem(22, 14, 0.6) + gem(42, 14, 0.6) + gem(32, 8, 0.7)),
         "A chest of rubies, the shop's largest offer.")
    icon("icon_reward_ruby", 80, gem(22, 40, 0.8) + gem(42, 40, 0.8) + gem(32, 22, 0.9), "Rubies as a reward.")
    key = ('<g transform="rotate(45 32 32)">'
           f'<rect x="28" y="24" width="8" height="36" rx="2" fill="#6fb4e8" {stroke(3.5)}/>'
           f'<path d="M36 46 H46 V52 H36 M36 54 H42 V60 H36" fill="#6fb4e8" {stroke(3.5)}/>'
           f'<circle cx="32" cy="15" r="12" fill="#6fb4e8" {stroke(3.5)}/>'
           f'<circle cx="32" cy="15" r="5" fill="#1e3550" {stroke(2)}/></g>')
    icon("icon_shop_key_01", 80, key, "A key, as the shop sells it.")
    icon("icon_shop_key_02", 80, f'<g transform="translate(-8 4) scale(0.85)">{key}</g><g transform="translate(16 -4) scale(0.85)">{key}</g>', "Two keys.")
    icon("icon_card_gold", 130, card_back("#c8902a", "#fff2b0", coin(32, 32, 12)), "A card of gold.")
    icon("icon_card_unknown", 180, card_back(), "A card not yet known.")
    icon("card_unknown", 60, card_back(), "A card not yet known, small.", view="0 0 64 64")
    icon("icon_card_random", 150, card_back("#6a4a9a"), "A random card.")
    icon("icon_card_hero_random", 360, card_back("#b83a2a"), "A random hero's card.")
    icon("icon_reward_card", 80, card_back("#4a7ac8", "#ffffff", star(32, 32, 12, "#ffe07a")), "A card as a reward.")
    icon("icon_reward_emoticon", 80,
         f'<path d="M8 10 H56 V44 H30 L18 56 V44 H8 Z" fill="#ffffff" {stroke(3)}/>'
         f'<circle cx="32" cy="27" r="12" fill="#ffd23a" {stroke(2)}/><circle cx="28" cy="25" r="1.8" fill="{INK}"/><circle cx="36" cy="25" r="1.8" fill="{INK}"/>'
         f'<path d="M26 30 Q32 36 38 30" fill="none" {stroke(2)}/>', "An emoticon as a reward.")
    for name, (color, dark) in RARITY.items():
        icon(f"icon_essence_{name}", 90, flask(color, dark), f"Essence of {name} cards.")
    icon("icon_essence_pack", 60, flask("#e8b020", "#9a6a0a")
         + f'<g transform="translate(30 26) scale(0.5)">{flask("#6fa4f5", "#2f5aa8")}</g>', "A pack of essences.")
    for name, file in (("normal", "normalcard"), ("rare", "rarecard"), ("unique", "uniquecard"), ("legend", "legendcard"), ("hero", "herocard")):
        color, dark = RARITY[name]
        icon(f"icon_shop_{file}", 260, card_pack(color, dark), f"A pack of {name} cards.")
    for name in ("normal", "rare", "unique"):
        color, dark = RARITY[name]
        icon(f"gacha_{name}", 260, card_pack(color, dark), f"The draw of {name} cards.")
    icon("icon_shop_skillpack", 100, card_pack("#5ab0a0", "#2a6a60",
         f'<path d="M24 28 L32 24 L40 28 V38 L32 44 L24 38 Z" fill="#2a6a60"/>'), "A pack of hero skills.")
    icon("icon_shop_vip", 110, crown("#b070f0", "#5ae0ff"), "The monthly VIP offer: a violet crown.")
    icon("icon_shop_crown", 110, crown(), "A crown.")
    icon("icon_shop_crown_1", 110, crown(GOLD, "#5ab0ff"), "A crown with a blue stone.")
    icon("icon_shop_crown_2", 110, crown(GOLD, "#7dbb3c") + star(52, 12, 8, "#ffffff", 1.5), "A crown with a green stone and a star.")
    icon("icon_shop_beginner", 110, gift("#5ab0ff", "#ffe07a"), "The beginner's gift.")
    icon("icon_premium_item", 110, chest("#3a3a6a", GOLD) + star(32, 12, 9, "#ffe07a", 1.8), "A premium chest.")
    icon("icon_item_speedup_10m", 90, hourglass("#5ab0ff"), "Ten minutes sooner: a blue hourglass.")
    icon("icon_item_speedup_1h", 90, hourglass(GOLD), "An hour sooner: a gold hourglass.")
    sun = f'<circle cx="52" cy="12" r="7" fill="#ffd23a" {stroke(1.8)}/>'
    icon("icon_package_spring", 110, gift("#7dcf6a", "#ff9ac8"), "The spring package.")
    icon("icon_package_spring_plus", 110, gift("#7dcf6a", "#ff9ac8", star(52, 10, 8, "#ffe07a", 1.5)), "The larger spring package.")
    icon("icon_package_summer", 110, gift("#3ab0e0", "#ffd23a", sun), "The summer package.")
    icon("icon_package_summer_plus", 110, gift("#3ab0e0", "#ffd23a", sun + star(12, 10, 7, "#ffffff", 1.5)), "The larger summer package.")
    icon("icon_package_summer_max", 110, gift("#e05a3a", "#ffd23a", sun + star(12, 10, 7, "#ffffff", 1.5)), "The largest summer package.")
    icon("icon_vip_gem_1", 80, gem(32, 30, 1.2, "#b070f0", "#6a2aa0", "#e0c0ff"), "A VIP gem: violet.")
    icon("icon_vip_gem_2", 80, gem(24, 34, 0.9, "#b070f0", "#6a2aa0", "#e0c0ff") + gem(42, 28, 0.9, "#5ae0ff", "#1a8aa0", "#d0ffff"),
         "Two VIP gems.")
    snow = sign("M32 18 V44 M21 24 L43 38 M21 38 L43 24", "#ffffff", 3)
    icon("icon_coin_snow", 80, round_plate("#8fd3ff", "#3a8ac8", snow), "A snow coin.")
    lantern = (f'<path d="M32 6 V12" stroke="{INK}" stroke-width="2.5"/>'
               f'<rect x="24" y="10" width="16" height="5" rx="1.5" fill="{GOLD}" {stroke(1.8)}/>'
               f'<ellipse cx="32" cy="33" rx="18" ry="19" fill="#e0402a" {stroke(2.5)}/>'
               f'<path d="M22 18 C18 28 18 40 22 48 M42 18 C46 28 46 40 42 48 M32 14 V52" fill="none" stroke="#a02a1a" stroke-width="1.6"/>'
               f'<ellipse cx="32" cy="33" rx="7" ry="10" fill="#ffd23a" fill-opacity="0.8"/>'
               f'<rect x="24" y="50" width="16" height="5" rx="1.5" fill="{GOLD}" {stroke(1.8)}/>'
               f'<path d="M32 55 V62" stroke="#e0402a" stroke-width="2.5"/>')
    icon("icon_event_lantern", 80, lantern, "The event's lantern.")
    icon("icon_event_coin_1", 60, round_plate("#e0402a", "#8a1a10", f'<g transform="translate(16 15) scale(0.5)">{lantern}</g>', GOLD),
         "The event's coin: a lantern on a red coin.")
    icon("event_coin_cn02_icon", 60, round_plate("#e0402a", "#8a1a10", f'<g transform="translate(16 15) scale(0.5)">{lantern}</g>', GOLD),
         "The event shop's coin.")
    icon("card_event_coin_1", 120, card_back("#e0402a", GOLD, f'<g transform="translate(16 16) scale(0.5)">{lantern}</g>'),
         "A card of the event's coins.")
    icon("icon_event_ticket", 60,
         f'<path d="M4 18 H60 V28 A4 4 0 0 0 60 36 V46 H4 V36 A4 4 0 0 0 4 28 Z" fill="#ffb02a" {stroke(2.5)}/>'
         f'<path d="M20 18 V46" stroke="{INK}" stroke-width="1.6" stroke-dasharray="3 3"/>' + star(40, 32, 8, "#ffffff", 1.5),
         "An event ticket.")
    icon("icon_event_trap", 90,
         f'<ellipse cx="32" cy="46" rx="26" ry="10" fill="#5a5a62" {stroke(2.5)}/>'
         f'<path d="M10 44 L14 30 L20 42 L26 26 L32 42 L38 26 L44 42 L50 30 L54 44" fill="{STEEL}" {stroke(2)}/>',
         "The event's trap.")
    icon("population_marker", 40,
         f'<circle cx="32" cy="18" r="10" fill="#ffffff" {stroke(3)}/>'
         f'<path d="M12 58 C12 36 52 36 52 58 Z" fill="#ffffff" {stroke(3)}/>', "A head of population.",
         view="0 0 64 64", height=28)


# --- Badges, buttons and small signs ---

def badges():
    dot = lambda color: f'<circle cx="32" cy="32" r="27" fill="{color}" {stroke(4)}/><circle cx="32" cy="30" r="20" fill="#ffffff" fill-opacity="0.18"/>'
    icon("badge_new", 44, dot("#e53a2a") + star(32, 32, 14, "#ffffff", 2), "New: a white star on a red dot.")
    icon("badge_count", 64, f'<rect x="3" y="7" width="58" height="50" rx="25" fill="#e53a2a" {stroke(4)}/>', "A count's red dot (the number is written over it).")
    icon("badge_upgrade", 44, dot("#3aa02a") + sign("M32 46 V18 M20 30 L32 18 L44 30", "#ffffff", 6), "Upgradable: a white arrow up on green.")
    icon("badge_research", 36, dot("#3a8ae0") + sign("M32 44 V42 M32 20 V34", "#ffffff", 7), "Research to do.")
    icon("badge_extra", 36, dot("#f0a020") + sign("M32 18 V46 M18 32 H46", "#ffffff", 6), "Something extra.")
    icon("badge_free_spin", 36, dot("#3ac0a0") + sign("M46 32 A14 14 0 1 1 40 20 M40 12 V20 H48", "#ffffff", 5), "A free spin.")
    icon("badge_event_shop", 44, dot("#e05a9a") + star(32, 32, 13, "#ffffff", 2), "The event shop has news.")
    icon("badge_early", 60, f'<path d="M2 4 H62 L56 16 L62 28 H2 L8 16 Z" fill="#3aa02a" {stroke(2.5)}/>', "An early-bird ribbon (its word written over it).",
         view="0 0 64 32", height=28)
    icon("badge_complete", 88, dot("#3aa02a") + sign("M18 33 L28 43 L46 21", "#ffffff", 6), "Done: a white tick on green.")
    icon("button_close", 140,
         f'<circle cx="32" cy="33" r="28" fill="#8e1f1a" {stroke(4)}/><circle cx="32" cy="30" r="25" fill="#e04a3c"/>'
         + sign("M20 18 L44 42 M44 18 L20 42", "#ffffff", 6), "Close: a white cross on a red round button.")
    icon("icon_quest_replace", 120, sign("M14 28 A18 18 0 0 1 46 20 M46 10 V20 H36 M50 36 A18 18 0 0 1 18 44 M18 54 V44 H28", "#ffffff", 5),
         "Another quest: two arrows turning.")
    icon("icon_video", 120, f'<rect x="6" y="12" width="52" height="38" rx="7" fill="#f2efe6" {stroke(3)}/><path d="M27 22 L41 31 L27 40 Z" fill="#d0503a" {stroke(2)}/>',
         "A video to watch.")
    icon("icon_check", 50, sign("M12 34 L26 48 L52 16", "#5ad04a", 9), "A tick.")
    icon("check_box", 70, f'<rect x="6" y="6" width="52" height="52" rx="8" fill="#f2efe6" {stroke(4)}/>', "An empty box to tick.")
    icon("icon_lock", 40,
         f'<path d="M20 30 V20 A12 12 0 0 1 44 20 V30" fill="none" stroke="{INK}" stroke-width="11"/>'
         f'<path d="M20 30 V20 A12 12 0 0 1 44 20 V30" fill="none" stroke="{STEEL}" stroke-width="6"/>'
         f'<rect x="12" y="28" width="40" height="30" rx="5" fill="{GOLD}" {stroke(3)}/><circle cx="32" cy="41" r="4" fill="{INK}"/><path d="M32 43 V50" stroke="{INK}" stroke-width="3"/>',
         "A padlock.")
    icon("icon_clock", 40,
         f'<circle cx="32" cy="32" r="26" fill="#f2efe6" {stroke(4.5)}/>' + sign("M32 16 V32 L44 40", INK, 2),
         "A clock.")
    icon("icon_pause", 60, f'<circle cx="32" cy="32" r="28" fill="#5a6a8a" {stroke(4)}/>' + sign("M25 20 V44 M39 20 V44", "#ffffff", 7),
         "Pause.")
    icon("icon_return", 60, sign("M18 26 H40 A12 12 0 0 1 40 50 H26 M26 14 L14 26 L26 38", "#ffffff", 6), "Back.", view="0 0 64 64", height=50)
    icon("icon_inform_warn", 52,
         f'<path d="M32 4 L60 56 H4 Z" fill="#ffc12a" {stroke(4)}/>' + sign("M32 22 V38 M32 47 V48", INK, 5), "A warning.")
    icon("icon_notice_0", 50, f'<circle cx="32" cy="32" r="27" fill="#3a8ae0" {stroke(4)}/>' + sign("M32 28 V46 M32 18 V19", "#ffffff", 6),
         "A notice: an i on blue.")
    icon("icon_recording", 24, f'<circle cx="32" cy="32" r="24" fill="#e53a2a" {stroke(6)}/>', "Recording: a red dot.")
    icon("icon_profile", 80,
         f'<circle cx="32" cy="32" r="29" fill="#5a7aa8" {stroke(3)}/><circle cx="32" cy="25" r="10" fill="#f2efe6" {stroke(2)}/>'
         f'<path d="M14 52 C16 38 48 38 50 52 C44 58 20 58 14 52 Z" fill="#f2efe6" {stroke(2)}/>', "A player.")
    icon("star_unlit", 36, star(32, 33, 27, "#7a7a74", 4), "A star not yet earned.")
    icon("star_lit", 36, star(32, 33, 27, "#ffd23a", 4), "A star earned.")
    icon("icon_tier_1", 44, f'<path d="M32 4 L58 18 V46 L32 60 L6 46 V18 Z" fill="#8a9aa8" {stroke(3.5)}/>' + sign("M32 20 V44", "#ffffff", 6),
         "Tier one: one stroke on a grey stone.")
    icon("icon_tier_2", 44, f'<path d="M32 4 L58 18 V46 L32 60 L6 46 V18 Z" fill="#5a8ae0" {stroke(3.5)}/>' + sign("M25 20 V44 M39 20 V44", "#ffffff", 6),
         "Tier two.")
    icon("icon_tier_3", 44, f'<path d="M32 4 L58 18 V46 L32 60 L6 46 V18 Z" fill="#e0a020" {stroke(3.5)}/>' + sign("M20 20 V44 M32 20 V44 M44 20 V44", "#ffffff", 5),
         "Tier three.")
    for name, d in (("arrow_left", "M40 12 L20 32 L40 52"), ("arrow_right", "M24 12 L44 32 L24 52")):
        icon(name, 50, sign(d, "#ffffff", 8), f"An arrow, {name[6:]}.")


def buttons():
    def face(color, light, dark, w=192, h=64, r=18):
        return (f'<rect x="3" y="5" width="{w - 6}" height="{h - 8}" rx="{r}" fill="{dark}" {stroke(3)}/>'
                f'<rect x="5" y="5" width="{w - 10}" height="{h - 14}" rx="{r - 2}" fill="{color}"/>'
                f'<rect x="12" y="9" width="{w - 24}" height="{(h - 14) * 0.3:.0f}" rx="{(h - 14) * 0.15:.0f}" fill="{light}" fill-opacity="0.55"/>')
    wide = "0 0 192 64"
    icon("button_face_confirm", 520, face("#4caf50", "#b8f0a0", "#2a6a2a"), "The confirming button: green.", wide, 172)
    icon("button_face_cancel", 300, face("#d0503a", "#ffb0a0", "#7a2a1a"), "The cancelling button: red.", wide, 100)
    icon("button_face_skip", 300, face("#8a8a9a", "#e0e0f0", "#4a4a5a"), "The skip button: grey.", wide, 100)
    icon("button_face_team", 240, face("#e08a2a", "#ffd8a0", "#8a4a10", 192, 120, 26), "The team-match button: orange.", "0 0 192 120", 150)
    icon("button_face_round", 150,
         f'<circle cx="32" cy="33" r="28" fill="#2a4a8a" {stroke(3)}/><circle cx="32" cy="31" r="25" fill="#4a7ad0"/>'
         f'<ellipse cx="32" cy="18" rx="16" ry="7" fill="#b0d0ff" fill-opacity="0.5"/>', "A round blue button.")
    frames = {
        "button_frame_0": ("#5a6a8a", "#b0c0e0", "#2a3a5a"),
        "button_frame_1": ("#4caf50", "#b8f0a0", "#2a6a2a"),
        "button_frame_2": ("#4a7ad0", "#b0d0ff", "#2a4a8a"),
        "button_frame_3": ("#d0503a", "#ffb0a0", "#7a2a1a"),
        "button_frame_8": ("#e0a020", "#fff0a0", "#8a5a0a"),
        "button_frame_9": ("#4a5a7a", "#a0b0d0", "#2a3448"),
        "button_frame_11": ("#6a5a4a", "#c8b8a0", "#3a2e22"),
    }
    for name, (c, l, d) in frames.items():
        icon(name, 300, face(c, l, d, r=14), "A button's frame; its label is written over it.", wide, 100)
    tab = lambda c, d, l: (f'<rect x="2" y="2" width="60" height="60" rx="8" fill="{d}" {stroke(2.5)}/>'
                           f'<rect x="5" y="5" width="54" height="50" rx="6" fill="{c}"/>'
                           f'<rect x="8" y="8" width="48" height="8" rx="4" fill="{l}" fill-opacity="0.5"/>')
    icon("button_frame_tab", 204, tab("#8a7a5a", "#4a3e2a", "#d8c8a0"), "A tab of the lobby's bar.", "0 0 64 64", 200)
    icon("button_frame_tab_lit", 204, tab("#d8a040", "#7a5010", "#fff0b0"), "The chosen tab of the lobby's bar.", "0 0 64 64", 200)
    icon("button_return", 120, face("#5a6a8a", "#b0c0e0", "#2a3a5a", 64, 48, 12) + sign("M18 22 H36 A8 8 0 0 1 36 38 H26 M24 14 L16 22 L24 30", "#ffffff", 4),
         "The return button.", "0 0 64 48", 90)
    icon("button_upgrade", 120, face("#4caf50", "#b8f0a0", "#2a6a2a", 64, 48, 12) + sign("M32 36 V14 M22 24 L32 14 L42 24", "#ffffff", 5),
         "The upgrade button.", "0 0 64 48", 90)


# --- The side menu ---

def side_menu():
    def plate(color, dark, content):
        return (f'<rect x="3" y="4" width="58" height="57" rx="14" fill="{dark}" {stroke(3)}/>'
                f'<rect x="5" y="4" width="54" height="52" rx="12" fill="{color}"/>' + content)
    entries = {
        "icon_side_menu_0": ("#e0a020", "#8a5a0a", "Notices: a horn.",
                             f'<path d="M12 26 H22 L44 14 V50 L22 38 H12 Z" fill="#f2efe6" {stroke(2.5)}/><path d="M18 38 L22 50 H28 L26 38" fill="#f2efe6" {stroke(2)}/>'
                             f'<path d="M50 24 C54 28 54 36 50 40" fill="none" {stroke(3)}/>'),
        "icon_side_menu_1": ("#6a7a8a", "#3a4450", "Options: a cog.",
                             f'<circle cx="32" cy="30" r="16" fill="#e0e6ec" {stroke(3)}/>'
                             + "".join(f'<rect x="28" y="8" width="8" height="10" rx="1.5" fill="#e0e6ec" {stroke(2)} transform="rotate({a} 32 30)"/>' for a in range(0, 360, 45))
                             + f'<circle cx="32" cy="30" r="13" fill="#e0e6ec"/><circle cx="32" cy="30" r="6" fill="#6a7a8a" {stroke(2.5)}/>'),
        "icon_side_menu_2": ("#3a9a8a", "#1a5a50", "Research: a flask.",
                             f'<path d="M26 10 H38 V24 L50 46 C52 52 48 54 44 54 H20 C16 54 12 52 14 46 L26 24 Z" fill="#f2efe6" {stroke(2.5)}/>'
                             f'<path d="M19 40 H45 L49 48 C50 51 48 52 45 52 H19 C16 52 14 51 15 48 Z" fill="#7aff9a"/>'),
        "icon_side_menu_3": ("#a05ab0", "#5a2a6a", "The wardrobe: a cloak on a hanger.",
                             f'<path d="M32 10 A4 4 0 1 1 34 16 L32 18" fill="none" {stroke(2.5)}/><path d="M10 28 L32 18 L54 28" fill="none" {stroke(3)}/>'
                             f'<path d="M18 26 L32 20 L46 26 L50 54 H14 Z" fill="#d84040" {stroke(2.5)}/>'),
        "icon_side_cards": ("#4a7ad0", "#2a4a8a", "Cards: a fan of three.",
                            f'<rect x="12" y="14" width="22" height="32" rx="3" fill="#f2efe6" {stroke(2.5)} transform="rotate(-15 23 30)"/>'
                            f'<rect x="30" y="14" width="22" height="32" rx="3" fill="#f2efe6" {stroke(2.5)} transform="rotate(15 41 30)"/>'
                            f'<rect x="21" y="10" width="22" height="34" rx="3" fill="#ffe07a" {stroke(2.5)}/>' + star(32, 27, 7, "#d84040", 1.5)),
        "icon_side_achievement": ("#e0a020", "#8a5a0a", "Achievements: a cup.",
                                  f'<path d="M18 10 H46 V24 C46 34 40 38 32 38 C24 38 18 34 18 24 Z" fill="{GOLD}" {stroke(2.5)}/>'
                                  f'<path d="M18 14 H10 C10 24 14 28 20 28 M46 14 H54 C54 24 50 28 44 28" fill="none" {stroke(2.5)}/>'
                                  f'<path d="M28 38 H36 V46 H28 Z M20 46 H44 V52 H20 Z" fill="{GOLD}" {stroke(2.5)}/>'),
        "icon_side_daily_quest": ("#3aa02a", "#1a5a10", "Daily quests: a ticked list.",
                                  f'<rect x="14" y="8" width="36" height="46" rx="3" fill="#f2efe6" {stroke(2.5)}/>'
                                  + sign("M19 20 L22 23 L27 17 M19 32 L22 35 L27 29", "#3aa02a", 2)
                                  + f'<path d="M31 20 H44 M31 32 H44 M31 44 H44 M20 44 H26" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'),
        "icon_side_mail": ("#d0503a", "#7a2a1a", "Mail: an envelope.",
                           f'<rect x="8" y="14" width="48" height="34" rx="3" fill="#f2efe6" {stroke(2.5)}/><path d="M8 16 L32 34 L56 16" fill="none" {stroke(2.5)}/>'),
        "icon_side_ranking": ("#5a6ad0", "#2a3a8a", "Rankings: a podium.",
                              f'<rect x="22" y="18" width="20" height="36" fill="{GOLD}" {stroke(2.5)}/><rect x="6" y="30" width="16" height="24" fill="#c0c8d0" {stroke(2.5)}/>'
                              f'<rect x="42" y="36" width="16" height="18" fill="#d08a4a" {stroke(2.5)}/>' + star(32, 10, 6, "#ffe07a", 1.5)),
        "icon_side_battle_record": ("#8a5a3a", "#4a2a1a", "The battle record: a scroll with swords.",
                                    f'<rect x="12" y="12" width="40" height="40" rx="3" fill="#f2e6c8" {stroke(2.5)}/>'
                                    f'<path d="M10 12 H54 M10 52 H54" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
                                    + sign("M20 44 L44 20 M20 20 L44 44", "#c0c8d0", 3)),
        "icon_side_coupon": ("#e05a9a", "#8a2a5a", "Coupons: a ticket.",
                             f'<path d="M6 18 H58 V28 A4 4 0 0 0 58 36 V46 H6 V36 A4 4 0 0 0 6 28 Z" fill="#ffe07a" {stroke(2.5)}/>'
                             f'<path d="M22 18 V46" stroke="{INK}" stroke-width="1.8" stroke-dasharray="3 3"/>'),
        "icon_side_discord": ("#6a6ae0", "#3a3a8a", "The community chat: two speech bubbles.",
                              f'<path d="M6 10 H40 V34 H20 L12 42 V34 H6 Z" fill="#f2efe6" {stroke(2.5)}/>'
                              f'<path d="M26 24 H58 V46 H52 V54 L44 46 H26 Z" fill="#c8d0ff" {stroke(2.5)}/>'),
        "icon_side_youtube": ("#d0503a", "#7a2a1a", "Videos: a screen with a play sign.",
                              f'<rect x="8" y="12" width="48" height="34" rx="6" fill="#f2efe6" {stroke(2.5)}/><path d="M27 21 L41 29 L27 37 Z" fill="#d0503a" {stroke(2)}/>'),
        "icon_side_play_services": ("#3aa02a", "#1a5a10", "The game services: a game pad.",
                                    f'<path d="M10 24 C10 16 54 16 54 24 L58 44 C58 52 50 52 46 44 H18 C14 52 6 52 6 44 Z" fill="#f2efe6" {stroke(2.5)}/>'
                                    + sign("M20 26 V36 M15 31 H25", INK, 1.5) + f'<circle cx="42" cy="28" r="3" fill="#d0503a"/><circle cx="48" cy="34" r="3" fill="#3a8ae0"/>'),
        "icon_side_play_achievement": ("#3aa02a", "#1a5a10", "The game services' achievements: a star.", star(32, 30, 18, "#ffe07a", 2.5)),
        "icon_side_submenu": ("#6a7a8a", "#3a4450", "More: three bars.", sign("M16 18 H48 M16 30 H48 M16 42 H48", "#ffffff", 5)),
        "icon_side_plug": ("#2ab0a0", "#1a6a60", "The community: a ring of three friends.",
                           "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#f2efe6" {stroke(2.5)}/>' for x, y in ((32, 16), (18, 38), (46, 38)))),
        "icon_side_story": ("#8a5ab0", "#4a2a6a", "Stories: an open book.",
                            f'<path d="M32 16 C24 10 14 10 8 14 V48 C14 44 24 44 32 50 C40 44 50 44 56 48 V14 C50 10 40 10 32 16 Z" fill="#f2efe6" {stroke(2.5)}/><path d="M32 16 V50" stroke="{INK}" stroke-width="2"/>'),
    }
    for name, (color, dark, comment, content) in entries.items():
        icon(name, 120, plate(color, dark, content), f"The side menu's entry. {comment}")


# --- The screens' other signs and buttons ---

def extras():
    dot = lambda color: f'<circle cx="32" cy="32" r="27" fill="{color}" {stroke(4)}/>'
    face = lambda c, l, d: (f'<rect x="3" y="5" width="186" height="56" rx="16" fill="{d}" {stroke(3)}/>'
                            f'<rect x="5" y="5" width="182" height="50" rx="14" fill="{c}"/>'
                            f'<rect x="12" y="9" width="168" height="15" rx="7" fill="{l}" fill-opacity="0.55"/>')
    wide = "0 0 192 64"
    icon("button_info", 70, dot("#3a8ae0") + sign("M32 28 V46 M32 18 V19", "#ffffff", 6), "Info: an i on a blue button.")
    icon("button_more", 90, dot("#6a7a8a") + "".join(f'<circle cx="{x}" cy="32" r="4.5" fill="#ffffff" {stroke(1.5)}/>' for x in (18, 32, 46)),
         "More: three dots.", "0 0 64 64", 60)
    icon("button_mode", 300, face("#7a4fc2", "#d8c0ff", "#3a2070"), "A game mode's button.", wide, 100)
    icon("button_face_small", 90, face("#4a7ad0", "#b0d0ff", "#2a4a8a"), "A small blue button.", wide, 40)
    icon("button_rank_up", 260, face("#e0a020", "#fff0a0", "#8a5a0a"), "The rank-up button: gold.", wide, 64)
    icon("btn_green", 280, face("#4caf50", "#b8f0a0", "#2a6a2a"), "A green button.", wide, 90)
    icon("btn_glow", 300, f'<rect x="6" y="6" width="180" height="52" rx="22" fill="none" stroke="#ffe07a" stroke-opacity="0.5" stroke-width="10"/>',
         "The glow around a button.", wide, 100)
    icon("badge_lucky", 36, dot("#3ac05a") + star(32, 32, 13, "#ffffff", 2), "A lucky spin waiting.")
    icon("badge_sale", 60, f'<path d="M32 4 L38 14 L50 10 L50 22 L60 28 L52 38 L58 48 L46 50 L42 60 L32 54 L22 60 L18 50 L6 48 L12 38 L4 28 L14 22 L14 10 L26 14 Z" fill="#e53a2a" {stroke(3)}/>',
         "A sale's star (its figure written over it).")
    icon("arrow_down", 50, sign("M12 24 L32 44 L52 24", "#ffffff", 8), "An arrow, down.")
    icon("arrow_ping", 60, f'<path d="M32 60 L10 24 A24 24 0 1 1 54 24 Z" fill="#ffd23a" {stroke(3.5)}/><circle cx="32" cy="22" r="8" fill="#ffffff" {stroke(2)}/>',
         "A ping on the field.")
    icon("check_mark", 50, sign("M12 34 L26 48 L52 16", "#5ad04a", 9), "A tick.")
    icon("icon_bookmark", 44, f'<path d="M14 4 H50 V60 L32 46 L14 60 Z" fill="#e53a2a" {stroke(3)}/>', "A bookmark.")
    icon("icon_cardpack_quest01", 90, card_pack("#5ab0a0", "#2a6a60"), "A quest's card pack.")
    icon("icon_focus_map", 60, f'<circle cx="32" cy="32" r="20" fill="none" {stroke(5)}/>' + sign("M32 4 V16 M32 48 V60 M4 32 H16 M48 32 H60", "#ffffff", 4),
         "Focus the map.")
    icon("icon_friendship_match", 56, sign("M14 42 L30 26 M50 42 L34 26", STEEL, 5) + f'<path d="M32 56 C20 48 20 40 26 38 C29 37 32 40 32 42 C32 40 35 37 38 38 C44 40 44 48 32 56 Z" fill="#e53a5a" {stroke(2)}/>',
         "A friendship match: blades and a heart.")
    icon("icon_hero_edge", 120, f'<circle cx="32" cy="32" r="26" fill="none" stroke="{INK}" stroke-width="11"/><circle cx="32" cy="32" r="26" fill="none" stroke="{GOLD}" stroke-width="6"/>',
         "A hero's edge.")
    icon("icon_key_empty", 60, '<g transform="rotate(45 32 32)">'
         f'<rect x="28" y="24" width="8" height="36" rx="2" fill="#5a606a" {stroke(3)}/><circle cx="32" cy="15" r="12" fill="#5a606a" {stroke(3)}/>'
         f'<circle cx="32" cy="15" r="5" fill="#2a2e34" {stroke(2)}/></g>', "No key left.")
    icon("icon_pid_google", 90, dot("#f2efe6") + f'<circle cx="32" cy="25" r="9" fill="#5a7aa8" {stroke(2)}/><path d="M16 50 C18 38 46 38 48 50 Z" fill="#5a7aa8" {stroke(2)}/>',
         "A game-services account (a generic player sign).")
    icon("icon_shop_package", 110, gift("#e05a9a", "#ffe07a"), "A package of the shop.")
    icon("icon_wardrobe", 100, f'<path d="M32 10 A4 4 0 1 1 34 16 L32 18" fill="none" {stroke(2.5)}/><path d="M10 28 L32 18 L54 28" fill="none" {stroke(3)}/>'
         f'<path d="M18 26 L32 20 L46 26 L50 54 H14 Z" fill="#d84040" {stroke(2.5)}/>', "The wardrobe: a cloak on a hanger.")
    icon("icon_winpoint", 50, star(32, 32, 26, "#ffd23a", 3), "A win point.")
    icon("loading_spinner", 80, "".join(f'<circle cx="{32 + 22 * math.cos(a):.1f}" cy="{32 + 22 * math.sin(a):.1f}" r="{3 + i * 0.6:.1f}" fill="#ffffff" fill-opacity="{0.3 + i * 0.09:.2f}"/>'
                                         for i, a in enumerate(k * math.pi / 4 for k in range(8))), "The loading spinner.")
    icon("stat_icon", 44, f'<circle cx="32" cy="32" r="24" fill="#5a8ae0" {stroke(3)}/>', "A stat's sign.")
    icon("type_artifact", 44, f'<circle cx="32" cy="32" r="30" fill="#1e2430" {stroke(2)}/>' + gem(32, 30, 1.0, "#3ac0a0", "#1a6a60", "#c0fff0"),
         "A card's kind: artifact.")
    icon("flag_team", 72, f'<path d="M16 60 V6" stroke="{INK}" stroke-width="4"/><path d="M18 8 H54 L46 20 L54 32 H18 Z" fill="#ffffff" {stroke(3)}/>',
         "A team's flag (white: its tint is the team's colour).", "0 0 64 64", 96)
    icon("hero_random", 70, f'<rect width="64" height="64" rx="8" fill="#c4553a"/>' + sign("M24 22 C24 12 42 12 42 22 C42 30 32 30 32 38 M32 50 V51", "#ffe07a", 7),
         "A hero to be drawn.")


def sources():
    """Every picture of the families: name -> SVG text."""
    OUT.clear()
    currencies()
    badges()
    buttons()
    side_menu()
    extras()
    return dict(OUT)
