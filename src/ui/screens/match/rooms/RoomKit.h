#pragma once
// Small pieces the room screens share: the touch sound, warning toasts of
// UI strings, the rule name of a room's match type, the hero icon of a
// room's hero entry, the grey-or-live state of a button.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct CardItem;
class UICardHeroEdge;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace RoomKit {

inline constexpr int32_t kPrivateNormal = 6;
inline constexpr int32_t kPrivateCasual = 7;

void Touch();
void Warn(std::string_view key);
void WarnText(const std::string& text);
void WarnFormat(std::string_view key, std::initializer_list<std::string> args);
// Another type leaves the rule label as it was.
void RuleName(engine::Text* text, int32_t match_type);
void HeroIcon(engine::Image* icon, const CardItem* hero);
// The honour frame the player's wins with a hero earned (none for the
// random hero or without a row), its animation played.
void HeroEdge(UICardHeroEdge* edge, int32_t hero_ref_id);
// The sprite of an icon name, the name itself when the packs lack it.
void Picture(engine::Image* image, const std::string& icon);
void Live(engine::Button* button, bool live);
bool IsLive(const engine::Button* button);

}  // namespace RoomKit
