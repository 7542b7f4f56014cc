"""The interface's panels, bars, frames, ribbons and glows, and the league badges.

A panel is stretched to every rectangle a screen gives it, so it is drawn at the size it is mostly shown at
(one source pixel a screen pixel, where its border keeps its width) and kept flat: one fill, an edge and a
band of light, nothing a stretch would bend out of shape. Whatever carries white words is dark enough to
read them on."""

from art.common import GOLD, INK, RARITY, STEEL, stroke, svg

OUT = {}


def pic(name, w, h, content, comment, view=None):
    OUT[name] = svg(w, h, view or f"0 0 {w} {h}", comment, content)


def panel(w, h, fill, edge, light=None, r=10, e=3):
    s = f'<rect x="{e / 2}" y="{e / 2}" width="{w - e}" height="{h - e}" rx="{r}" fill="{fill}" stroke="{edge}" stroke-width="{e}"/>'
    if light:
        s += f'<rect x="{e + 2}" y="{e + 2}" width="{w - 2 * e - 4}" height="{max(2, h * 0.12):.0f}" rx="{r / 2}" fill="{light}" fill-opacity="0.35"/>'
    return s


def outline(w, h, color, e=4, r=8, glow=False):
    s = ""
    if glow:
        s += f'<rect x="{e}" y="{e}" width="{w - 2 * e}" height="{h - 2 * e}" rx="{r}" fill="none" stroke="{color}" stroke-opacity="0.35" stroke-width="{e * 2.5}"/>'
    return s + f'<rect x="{e}" y="{e}" width="{w - 2 * e}" height="{h - 2 * e}" rx="{r}" fill="none" stroke="{color}" stroke-width="{e}"/>'


def shield_path():
    return "M32 4 L56 12 V30 C56 46 44 56 32 61 C20 56 8 46 8 30 V12 Z"


# --- League badges ---

LEAGUES = {
    "wood": ("#a8743a", "#6a4420", "#d8a060"),
    "iron": ("#8a96a4", "#4a5462", "#d0dae4"),
    "bronze": ("#c0783a", "#7a4418", "#f0b080"),
    "gold": ("#f0b73a", "#9a6a0a", "#fff0a0"),
    "champion": ("#8a4ad0", "#4a1a80", "#d8b0ff"),
}


def league_badge(color, dark, light, detail):
    return (f'<path d="{shield_path()}" fill="{dark}" {stroke(3)}/>'
            f'<path d="M32 9 L51 15 V30 C51 43 42 51 32 55 C22 51 13 43 13 30 V15 Z" fill="{color}"/>'
            f'<path d="M16 17 L32 12 V26 L16 30 Z" fill="{light}" fill-opacity="0.55"/>' + detail)


def league_detail(name, dark, light):
    if name == "wood":
        return f'<path d="M22 16 V52 M32 13 V55 M42 16 V52" stroke="{dark}" stroke-width="2"/>'
    if name == "iron":
        return "".join(f'<circle cx="{x}" cy="{y}" r="2.4" fill="{light}" {stroke(1)}/>' for x, y in ((18, 20), (46, 20), (18, 38), (46, 38), (32, 50)))
    if name == "bronze":
        return f'<circle cx="32" cy="32" r="9" fill="none" stroke="{dark}" stroke-width="3"/>'
    if name == "gold":
        return (f'<path d="M24 24 L32 18 L40 24 L32 44 Z" fill="#d81b4f" {stroke(2)}/>'
                f'<path d="M28 24 L32 21 L33 26 Z" fill="#ff9dbb"/>')
    return (f'<path d="M20 38 L18 22 L26 30 L32 18 L38 30 L46 22 L44 38 Z" fill="{GOLD}" {stroke(2)}/>'
            f'<rect x="20" y="37" width="24" height="6" rx="1.5" fill="{GOLD}" {stroke(1.8)}/>')


def sword(color, dark):
    """A sword standing upright: the badge's marks of rank beside it."""
    return (f'<path d="M32 4 L38 12 V44 H26 V12 Z" fill="{STEEL}" {stroke(2.5)}/>'
            f'<path d="M32 8 V42" stroke="#ffffff" stroke-width="1.5"/>'
            f'<rect x="18" y="44" width="28" height="6" rx="2" fill="{color}" {stroke(2)}/>'
            f'<rect x="28" y="50" width="8" height="9" fill="{dark}" {stroke(2)}/>'
            f'<circle cx="32" cy="61" r="3" fill="{color}" {stroke(1.5)}/>')


def numeral(n):
    """A roman numeral of bars on a small dark plate: I to IV."""
    marks = {1: "M32 18 V46", 2: "M26 18 V46 M38 18 V46", 3: "M20 18 V46 M32 18 V46 M44 18 V46",
             4: "M18 18 V46 M30 18 L38 46 L46 18"}[n]
    return (f'<rect x="6" y="8" width="52" height="48" rx="8" fill="#3a2a1a" {stroke(3)}/>'
            f'<path d="{marks}" fill="none" stroke="{GOLD}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')


def leagues():
    for name, (color, dark, light) in LEAGUES.items():
        badge = league_badge(color, dark, light, league_detail(name, dark, light))
        pic(f"icon_league_{name}", 240, 240, badge, f"The {name} league's badge.", "0 0 64 64")
        pic(f"icon_league_{name}_s", 80, 80, badge, f"The {name} league's small badge.", "0 0 64 64")
        pic(f"icon_League_{name}_s", 80, 80, badge, f"The {name} league's small badge.", "0 0 64 64")
        pic(f"icon_league_{name}_sword", 90, 90, sword(color, dark), f"The {name} league's sword of rank.", "0 0 64 64")
    for n, roman in ((1, "i"), (2, "ii"), (3, "iii"), (4, "iv")):
        pic(f"icon_league_{roman}", 90, 90, numeral(n), f"Rank {n} within a league.", "0 0 64 64")
    for n in (1, 2, 3):
        pips = "".join(f'<circle cx="{32 + (i - (n - 1) / 2) * 18:.0f}" cy="32" r="8" fill="{GOLD}" {stroke(2.5)}/>' for i in range(n))
        pic(f"icon_league_sub_{n}", 40, 40, pips, f"Step {n} of a league's rank.", "0 0 64 64")
    pic("league_badge_back", 170, 170,
        f'<circle cx="32" cy="32" r="29" fill="#2a3a5a" {stroke(3)}/><circle cx="32" cy="32" r="24" fill="none" stroke="#4a6a9a" stroke-width="3"/>',
        "The round ground behind the lobby's league badge.", "0 0 64 64")
    pic("league_ribbon", 220, 50, f'<path d="M2 4 H218 L206 25 L218 46 H2 L14 25 Z" fill="#8a1f1a" {stroke(3)}/>'
        f'<path d="M10 10 H208" stroke="#c84a3a" stroke-width="3"/>', "The league's name ribbon.")
    pic("ranking_back", 200, 100, panel(200, 100, "#2a3448", "#121826", "#6a80a8", 16, 4), "The league points' panel.")


# --- Bars and panels ---

def bars():
    pic("account_bar", 540, 60, f'<rect width="540" height="60" fill="#5a4230"/><rect y="52" width="540" height="8" fill="#3a2a1c"/>'
        f'<rect y="0" width="540" height="5" fill="#7a5a40"/>', "The account's bar along the top.")
    pic("menu_bar", 540, 110, f'<rect width="540" height="110" fill="#5a4230"/><rect width="540" height="6" fill="#3a2a1c"/>'
        f'<rect y="6" width="540" height="4" fill="#7a5a40"/>', "The tabs' bar along the bottom.")
    pic("level_back", 90, 90, f'<path d="M45 4 L84 26 V64 L45 86 L6 64 V26 Z" fill="#2a4a8a" {stroke(4)}/>'
        f'<path d="M45 12 L76 30 V60 L45 78 L14 60 V30 Z" fill="none" stroke="#5a8ae0" stroke-width="3"/>', "The castle level's stone.")
    pic("gauge_back", 230, 30, f'<rect x="1.5" y="1.5" width="227" height="27" rx="13" fill="#1a2030" stroke="{INK}" stroke-width="3"/>', "A gauge's empty bar.")
    pic("gauge_fill", 226, 26, f'<rect width="226" height="26" rx="12" fill="#4ac05a"/><rect x="6" y="3" width="214" height="7" rx="3.5" fill="#b8f0a0" fill-opacity="0.6"/>',
        "A gauge's filled part.")
    pic("currency_back", 190, 48, f'<rect x="1.5" y="1.5" width="187" height="45" rx="22" fill="#1e2a44" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="20" y="6" width="150" height="8" rx="4" fill="#3a4a6a"/>', "A currency's counter behind its number.")
    pic("popup_dim", 8, 8, '<rect width="8" height="8" fill="#000000"/>', "The dim over what a popup covers (its scene gives its alpha).")
    pic("popup_panel", 490, 750, panel(490, 750, "#262c3c", "#11151f", "#4a5878", 18, 6) +
        '<rect x="14" y="14" width="462" height="722" rx="12" fill="none" stroke="#3a4458" stroke-width="2"/>', "A popup's panel.")
    pic("popup_bg", 450, 650, panel(450, 650, "#2a3144", "#11151f", "#4a5878", 16, 6), "A popup's ground.")
    pic("text_box", 450, 280, panel(450, 280, "#1a1f2c", "#0c0f16", None, 10, 4), "A box of text.")
    pic("notice_box", 334, 48, panel(334, 48, "#2a3448", "#11151f", "#6a80a8", 12, 3), "A notice's line.")
    pic("notice_banner", 240, 120, panel(240, 120, "#3a5a9a", "#1a2a4a", "#8ab0f0", 12, 4), "A notice's banner.")
    pic("banner_panel", 500, 90, panel(500, 90, "#3a2a5a", "#1a1030", "#8a6ac0", 14, 4), "A banner's panel.")
    pic("banner_glow", 520, 105, f'<rect x="6" y="6" width="508" height="93" rx="20" fill="none" stroke="#ffe07a" stroke-opacity="0.45" stroke-width="12"/>',
        "The glow around a banner.")
    for n, (fill, edge) in ((1, ("#2a3448", "#11151f")), (2, ("#2e3446", "#11151f")), (5, ("#34304a", "#14101f"))):
        pic(f"ui_frame_{n}", 475, 126, panel(475, 126, fill, edge, "#5a6888", 12, 4), "A frame of the interface.")
    pic("tab_bg", 180, 80, panel(180, 80, "#4a5a7a", "#1a2230", "#a0b0d0", 12, 4), "A tab's ground.")
    pic("name_plate", 140, 28, panel(140, 28, "#1a1f2c", "#0c0f16", None, 8, 2), "A name's plate.")
    pic("ribbon_name", 280, 45, f'<path d="M2 4 H278 L266 22 L278 41 H2 L14 22 Z" fill="#5a2a1a" {stroke(3)}/>', "A name's ribbon.")
    pic("research_ribbon", 170, 44, f'<path d="M2 4 H168 L156 22 L168 40 H2 L14 22 Z" fill="#1a5a50" {stroke(3)}/>', "The research's ribbon.")
    pic("dotline", 400, 4, "".join(f'<rect x="{x}" y="1" width="6" height="2" fill="#8a96a4"/>' for x in range(0, 400, 12)), "A dotted line.")
    pic("panel_card_packs", 330, 75, panel(330, 75, "#4a3424", "#22160c", "#8a6a4a", 12, 3), "The card packs' shelf.")
    pic("card_pack_slot", 180, 130, panel(180, 130, "#2a2018", "#120c06", None, 12, 4)
        + f'<rect x="30" y="20" width="120" height="90" rx="10" fill="none" stroke="#5a4634" stroke-width="3" stroke-dasharray="10 8"/>',
        "A card pack's empty place.", "0 0 180 130")
    pic("card_pack_back", 60, 60, f'<circle cx="30" cy="30" r="27" fill="#3a2a1a" {stroke(3)}/>', "A card pack's round ground.")
    pic("slot_empty", 110, 130, panel(110, 130, "#1e2430", "#0c0f16", None, 10, 3)
        + '<path d="M55 45 V85 M35 65 H75" stroke="#3a4458" stroke-width="8" stroke-linecap="round"/>', "An empty deck slot.")
    pic("card_slot", 80, 110, panel(80, 110, "#242a38", "#0c0f16", None, 8, 3), "A card's place (and the hand's bars).")
    pic("card_slot_locked", 80, 110, panel(80, 110, "#1a1c22", "#0c0f16", None, 8, 3)
        + f'<g transform="translate(20 35) scale(0.625)"><path d="M20 30 V20 A12 12 0 0 1 44 20 V30" fill="none" stroke="#5a606a" stroke-width="7"/>'
          f'<rect x="12" y="28" width="40" height="30" rx="5" fill="#5a606a"/></g>', "A card's place still locked.")
    pic("card_slot_tier1", 80, 110, panel(80, 110, "#26303a", "#0c0f16", "#8a9aa8", 8, 3), "A tier-one card's place.")
    pic("card_empty_slot", 78, 78, panel(78, 78, "#1e2430", "#0c0f16", None, 10, 3), "An empty card slot.")
    pic("hero_bg_random", 300, 300, f'<rect width="300" height="300" rx="20" fill="#8a96a4"/><rect x="10" y="10" width="280" height="280" rx="14" fill="#c8d0d8"/>'
        f'<circle cx="150" cy="150" r="120" fill="#e0e6ec"/>', "The ground behind the lobby's hero.")
    pic("quest_bubble_board_0", 150, 150, f'<circle cx="75" cy="75" r="68" fill="#3a2a5a" {stroke(5)}/><circle cx="75" cy="75" r="56" fill="#5a4a8a"/>',
        "The quest board's bubble.")
    pic("event_treasure_back", 140, 140, f'<circle cx="70" cy="70" r="64" fill="#3a2a1a" {stroke(5)}/><circle cx="70" cy="70" r="52" fill="#6a4a2a"/>',
        "The event treasure's ground.")
    pic("title_event_coin_1", 450, 80, panel(450, 80, "#8a1a10", "#3a0a06", "#e0402a", 14, 4), "The event's title banner.")
    pic("title_event_treasure", 350, 50, panel(350, 50, "#6a4a1a", "#2a1a06", "#e0b040", 12, 3), "The event treasure's title.")
    pic("lobby_back", 540, 960,
        '<rect width="540" height="960" fill="#6d8a4a"/>'
        + "".join(f'<path d="M{x} {y} q6 -10 12 0" fill="none" stroke="#5f7a40" stroke-width="3"/>'
                  for x, y in ((40, 120), (420, 90), (300, 200), (80, 330), (470, 400), (200, 480), (60, 620), (380, 650), (250, 760), (480, 800), (120, 840)))
        + '<path d="M0 0 H540 V960 H0 Z" fill="none" stroke="#55703a" stroke-width="16"/>',
        "The lobby's ground: a meadow, quiet under the screens.")
    pic("startup_back", 540, 960,
        '<rect width="540" height="960" fill="#2a3a5a"/><rect y="560" width="540" height="400" fill="#3a5a3a"/>'
        '<path d="M0 560 L90 420 L170 520 L270 360 L380 500 L450 430 L540 540 V560 Z" fill="#4a5a7a"/>'
        '<path d="M270 360 L300 400 L250 400 Z" fill="#e8eef4"/><circle cx="430" cy="150" r="40" fill="#f2efe6" fill-opacity="0.85"/>',
        "The start-up's backdrop: mountains at dusk.")
    pic("splash_back", 540, 960, '<rect width="540" height="960" fill="#1a1f2c"/>', "The splash's plain ground.")


# --- Card frames and ribbons by rarity, selection and glows ---

def frames():
    for name, (color, dark) in RARITY.items():
        pic(f"frame_{name}", 230, 300,
            f'<rect x="3" y="3" width="224" height="294" rx="16" fill="#23262f" stroke="{dark}" stroke-width="6"/>'
            f'<rect x="12" y="12" width="206" height="206" rx="10" fill="{color}"/>'
            f'<rect x="9" y="9" width="212" height="282" rx="12" fill="none" stroke="{color}" stroke-width="4"/>',
            f"A {name} card's frame: its colour around the face, dark under the words.")
        pic(f"ribbon_{name}", 222, 44, f'<path d="M2 3 H220 L210 22 L220 41 H2 L12 22 Z" fill="{dark}" {stroke(3)}/>'
            f'<path d="M12 8 H210" stroke="{color}" stroke-width="3"/>', f"A {name} card's name ribbon.")
    pic("ribbon_random", 222, 44, f'<path d="M2 3 H220 L210 22 L220 41 H2 L12 22 Z" fill="#4a3a6a" {stroke(3)}/>'
        f'<path d="M12 8 H210" stroke="#9a8ac0" stroke-width="3"/>', "A random card's name ribbon.")
    pic("card_selected", 112, 154, outline(112, 154, "#ffe07a", 5, 10, glow=True), "The chosen card's outline.")
    pic("frame_select", 120, 120, outline(120, 120, "#ffe07a", 5, 12, glow=True), "The chosen item's outline.")
    pic("frame_tier1", 90, 90, outline(90, 90, "#8a9aa8", 5, 10), "A tier-one item's frame.")
    pic("effect_outline", 124, 124, outline(124, 124, "#7aff9a", 5, 62, glow=True), "A glowing ring around what can be taken.")
    pic("effect_ready", 260, 70, outline(260, 70, "#ffe07a", 4, 20, glow=True), "The glow of what is ready.")
    pic("upgrade_glow", 128, 98, outline(128, 98, "#7aff9a", 5, 14, glow=True), "The glow of what can be upgraded.")
    pic("card_unlock_effect", 90, 122, outline(90, 122, "#ffffff", 4, 10, glow=True), "The glow of a card coming unlocked.")
    pic("skill_ready_effect", 90, 122, outline(90, 122, "#5ae0ff", 4, 10, glow=True), "The glow of a skill that is ready.")
    pic("effect_new_package", 140, 140, '<circle cx="70" cy="70" r="58" fill="none" stroke="#ffe07a" stroke-opacity="0.5" stroke-width="14"/>',
        "The glow of a new package.")


def more_panels():
    dark = lambda name, w, h, comment, fill="#262c3c", edge="#11151f", light="#4a5878", r=12, e=3: pic(name, w, h, panel(w, h, fill, edge, light, r, e), comment)
    dark("cost_bg", 150, 36, "The ground of a cost.", "#1e2a44", "#0c0f16", None, 16)
    dark("desc_bg", 600, 200, "The ground of a description.", "#1a1f2c", "#0c0f16", None, 10)
    dark("dropdown_back", 400, 300, "A drop-down list's ground.")
    dark("dropdown_row", 400, 60, "A drop-down list's row.", "#2e3648", "#11151f", None, 6, 2)
    dark("frame_9", 300, 200, "A frame of the interface.")
    dark("frame_bg", 860, 220, "A long frame's ground.")
    dark("panel_offer", 220, 150, "An offer's panel.", "#3a2a5a", "#1a1030", "#8a6ac0")
    dark("panel_play_services", 600, 120, "The game services' panel.", "#1e3a2a", "#0c1a10", "#4a8a5a")
    dark("panel_quest_slot", 240, 300, "A quest slot's panel.", "#2a2038", "#120c1a", "#5a4a7a")
    dark("population_bg", 56, 40, "The population counter's ground.", "#1e2a44", "#0c0f16", None, 10, 2)
    dark("server_row", 600, 80, "A server's row.", "#2a3448", "#11151f", None, 8, 2)
    dark("tooltip_board", 400, 200, "A tooltip's board.", "#2a3448", "#11151f", None, 10)
    pic("tooltip_bubble", 300, 160, f'<path d="M6 6 H294 V120 H170 L150 154 L130 120 H6 Z" fill="#2a3448" {stroke(4)}/>', "A tooltip's bubble.")
    pic("tooltip_new_hero", 170, 250, f'<path d="M6 6 H164 V210 H100 L85 244 L70 210 H6 Z" fill="#2a3448" {stroke(4)}/>', "The new hero's bubble.")
    pic("bubble_event", 160, 50, f'<rect x="3" y="3" width="154" height="44" rx="20" fill="#3a2a5a" {stroke(3)}/>', "An event's bubble.")
    pic("bubble_free_hero", 180, 80, f'<path d="M4 4 H176 V60 H100 L90 76 L80 60 H4 Z" fill="#a05a10" {stroke(3)}/>', "The free hero's bubble.")
    dark("tier_board_1", 400, 120, "The tier's board.", "#26303a", "#0c0f16", "#8a9aa8")
    dark("banner_icon_quest", 300, 90, "A quest's banner.", "#3a2a5a", "#1a1030", "#8a6ac0")
    dark("lobby_battle_tab_back", 540, 400, "The battle tab's ground.", "#2a3a2a", "#141e14", None, 0, 0)
    dark("castle_hp_box", 120, 40, "The castle's life box.", "#1a1f2c", "#0c0f16", None, 8, 2)
    pic("ribbon_event", 320, 72, f'<path d="M2 4 H318 L304 36 L318 68 H2 L16 36 Z" fill="#8a1f1a" {stroke(3)}/><path d="M14 12 H306" stroke="#e0402a" stroke-width="3"/>',
        "An event's ribbon.")
    pic("frame_card_pack_slot", 180, 130, outline(180, 130, "#a88a50", 4, 12), "A card pack slot's frame.")
    pic("frame_selected_hero", 160, 160, outline(160, 160, "#ffe07a", 6, 16, glow=True), "The chosen hero's outline.")
    pic("card_select", 112, 154, outline(112, 154, "#7aff9a", 5, 10, glow=True), "A card to choose.")
    pic("download_fill", 900, 30, '<rect width="900" height="30" rx="14" fill="#4ac05a"/><rect x="10" y="4" width="880" height="8" rx="4" fill="#b8f0a0" fill-opacity="0.6"/>',
        "The download's filled part.")
    pic("gauge_mana", 226, 26, '<rect width="226" height="26" rx="12" fill="#2f8fff"/><rect x="6" y="3" width="214" height="7" rx="3.5" fill="#bfe3ff" fill-opacity="0.6"/>',
        "The mana gauge's filled part.")
    pic("gauge_quest", 260, 22, '<rect width="260" height="22" rx="10" fill="#e0a020"/><rect x="6" y="3" width="248" height="6" rx="3" fill="#fff0a0" fill-opacity="0.6"/>',
        "A quest's gauge.")
    for name, color in (("effect_exp", "#7aff9a"), ("effect_get_hero", "#ffe07a"), ("effect_key_get", "#6fb4e8"), ("effect_penalty_guard", "#3ab0c8")):
        pic(name, 200, 200, '<circle cx="100" cy="100" r="80" fill="none" stroke="' + color + '" stroke-opacity="0.5" stroke-width="24"/>', "A glow of a gain.")
    pic("hero_bg_0", 300, 300, '<rect width="300" height="300" rx="20" fill="#c4553a"/><circle cx="150" cy="150" r="120" fill="#f2b36a"/>', "A hero's ground.")
    pic("hero_bg_challenge", 300, 300, '<rect width="300" height="300" rx="20" fill="#3a2a4a"/><circle cx="150" cy="150" r="120" fill="#5a3a6a"/>', "A challenge hero's ground.")
    pic("hero_default", 200, 200, '<rect width="200" height="200" rx="16" fill="#8a96a4"/><circle cx="100" cy="80" r="36" fill="#c8d0d8"/><path d="M40 180 C40 120 160 120 160 180 Z" fill="#c8d0d8"/>',
        "A hero not yet shown.")


def sources():
    """Every panel, bar, frame and badge: name -> SVG text."""
    OUT.clear()
    leagues()
    bars()
    frames()
    more_panels()
    return dict(OUT)
