#pragma once
// Small pieces the profile screens share: texts, sprites of the icon packs,
// league emblems, the league-point colours and the two interface fonts.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct IconSprite;
class RefLeague;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ProfileKit {

void SetText(engine::Text* text, const std::string& value);
// Digit grouping, no decimals: 12,345.
std::string N0(int64_t value);
void SetIcon(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite);
void Show(engine::Image* image, bool shown);
void LeagueIcons(const RefLeague& league, const std::array<engine::Image*, 4>& images);
// The league-point colours: 0 the points' blue, 1 the champions' gold.
void PointColour(engine::Text* text, int index);
// The application's interface font 0 or 1, when it has one.
void Font(engine::Text* text, int index);
// The row or column on the object lays its children out again (after
// items were added or taken back).
void Relayout(engine::GameObject* group);
// The champion league's id of the common configuration.
int32_t ChampionLeague();

}  // namespace ProfileKit
