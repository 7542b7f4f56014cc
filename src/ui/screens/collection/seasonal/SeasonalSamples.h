#pragma once
// The code-built seasonal switch of the sample client: the normal set and
// the Christmas set, each re-spriting the lobby castle and the search
// screen's backdrop, showing its own effects and naming its music.

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class Switch_ImageData;

namespace SeasonalSamples {

// The sprites of the lobby castle in each set.
inline constexpr const char* kCastleSprite = "lobby_castle";
inline constexpr const char* kCastleXmasSprite = "lobby_castle_xmas";

// Under `ui_root`, not yet registered. `castle` is the lobby castle's image:
// the Christmas set's snow falls over it (hidden until that set is applied).
Switch_ImageData* BuildSwitch(engine::GameObject& ui_root, engine::Image& castle);

}  // namespace SeasonalSamples
