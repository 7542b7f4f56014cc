/*
 * Builds a Switch_ImageData under the given root and fills its list with two sets: the normal one
 * first, the Christmas one second. Set makes the parts both share, a castle sprite, a search
 * sprite and three music clips, and Snow adds the Christmas effect. Nothing is applied here; the
 * sets wait until the switch picks one by its index.
 */
#include "ui/screens/collection/seasonal/SeasonalSamples.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/collection/seasonal/Switch_ImageData.h"

namespace SeasonalSamples {
namespace {

constexpr engine::Color kSnow{1.0f, 1.0f, 1.0f, 0.85f};
constexpr int kFlakes = 18;

Switch_ImageData::Clip Clip(const std::string& name, float length) {
  return std::make_shared<engine::AudioClip>(name, length);
}

// Flakes spread over the castle in a fixed pattern (no random on the screen).
engine::GameObject* Snow(engine::GameObject& castle) {
  engine::GameObject* snow = WidgetSamples::Rect("XmasSnow", &castle, {0, 0}, {700, 700});
  for (int i = 0; i < kFlakes; ++i) {
    // The factors 137 and 211 share no divisor with 640, so no two of the 18 flakes share a column
    // or a row. Flake 5 gives 685 % 640 = 45 and 1055 % 640 = 415, so it sits at (-275, -95).
    const float x = -320.0f + static_cast<float>((i * 137) % 640);
    const float y = 320.0f - static_cast<float>((i * 211) % 640);
    const float side = 10.0f + static_cast<float>(i % 3) * 4.0f;
    WidgetSamples::Panel("Flake" + std::to_string(i), snow, {x, y}, {side, side}, kSnow);
  }
  WidgetSamples::Label("Greeting", snow, {0, -300}, {600, 60}, 40, "Merry Christmas");
  snow->SetActive(false);
  return snow;
}

Switch_ImageData::EventIndex Set(const char* name, const char* castle_sprite, engine::Image& castle,
                                 const std::string& music_suffix) {
  Switch_ImageData::EventIndex set;
  set.name = name;
  set.chagne_images.push_back({castle_sprite, &castle});
  // The search backdrop's sprite renderer, found when the set is first applied.
  set.change_sprite_renderer.push_back({std::string("search_sky") + music_suffix, nullptr});
  set.bgm_ui = {Clip("bgm_lobby" + music_suffix, 90.0f)};
  set.bgm_battle = {Clip("bgm_battle" + music_suffix, 120.0f)};
  set.bgm_sudden_death = {Clip("bgm_sudden_death" + music_suffix, 60.0f)};
  return set;
}

}  // namespace

Switch_ImageData* BuildSwitch(engine::GameObject& ui_root, engine::Image& castle) {
  engine::GameObject* o = WidgetSamples::Rect("SeasonalSwitch", &ui_root, {0, 0}, {1, 1});
  auto* seasonal = o->AddComponent<Switch_ImageData>();
  seasonal->event_index.push_back(Set("normal", kCastleSprite, castle, ""));
  Switch_ImageData::EventIndex xmas = Set("xmas", kCastleXmasSprite, castle, "_xmas");
  xmas.event_effects.push_back(Snow(*castle.gameObject()));
  // The push order is the set's index: this one must land at 1, the value of
  // Switch_ImageData::Xmas.
  seasonal->event_index.push_back(std::move(xmas));
  return seasonal;
}

}  // namespace SeasonalSamples
