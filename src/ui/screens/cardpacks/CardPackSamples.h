#pragma once
// The card-pack screen built by code, for the client's scene and tests: the
// purchase page with its two boards and buy buttons, the reveal page with
// its layouts for up to ten items, the item template with its turn, and
// the screen's burst animation.

namespace engine {
class GameObject;
}

class CardPackBannerTiles;
class UICardPackInfo;
class UIOpenCardPack;

namespace CardPackSamples {

// Under `ui_root`, on top of what it holds; not yet registered.
UIOpenCardPack* BuildOpenCardPack(engine::GameObject& ui_root);
// The shop's row of card-pack tiles, under the banner's area.
CardPackBannerTiles* BuildBannerTiles(engine::GameObject& area, float width);
// The pack-contents tooltip over everything under `ui_root`; not yet registered.
UICardPackInfo* BuildCardPackInfo(engine::GameObject& ui_root);

}  // namespace CardPackSamples
