"""Shared drawing helpers and palette of the sample game's pictures."""

INK = "#2b1d14"
SKIN = "#f0c8a0"
GOBLIN = "#7dbb3c"
WOOD = "#8a5a2b"
STEEL = "#c0c8d0"
GOLD = "#f0b73a"
# The rarity colours of the game: common, rare, unique, legendary, hero.
RARITY = {
    "normal": ("#d8d8d0", "#8a8a84"),
    "rare": ("#6fa4f5", "#2f5aa8"),
    "unique": ("#e8b020", "#9a6a0a"),
    "legend": ("#c850e0", "#7a2a90"),
    "hero": ("#d84040", "#8a1a1a"),
}


def stroke(w=2.0):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def svg(width, height, view, comment, content):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">\n'
            f'  <!-- {comment} Written by scripts/art_sources: change the drawing there. -->\n'
            f'  {content}\n</svg>\n')
