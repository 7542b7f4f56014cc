/*
 * Builds two sets of templates out of plain coloured panels: a cloud layer, a ship and a pair of
 * doors, in a normal and a snowy look. Register walks the two Look records and hands them to the
 * three builders, which create a root by name and hang their panels under it. The ship builder
 * also fills a UISearchOpponent_Ship component, whose pointers, sprite names and clips
 * UISearchOpponent::TakeShip later copies out. The template names, the clip name and the event
 * name are the link to the screen, so a change to one here needs the same change there.
 */
#include "ui/screens/match/search/SearchThemeSamples.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/match/search/UISearchOpponent_Ship.h"

namespace SearchThemeSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

// What tells one set from the other.
struct Look {
  // Ends the template names and sits inside the sprite names, which keeps the two sets apart in
  // the catalogue.
  const char* suffix;
  engine::Color cloud;
  engine::Color hull;
  engine::Color sail;
  engine::Color balloon;
  engine::Color door;
  engine::Color trim;
  // The one field that adds panels (flakes, cap, garland, door snow); the others only change
  // colours or names.
  bool snow;
};

constexpr Look kNormal{"Normal",
                       {0.93f, 0.95f, 0.98f, 0.9f},
                       {0.55f, 0.36f, 0.20f, 1.0f},
                       {0.96f, 0.92f, 0.80f, 1.0f},
                       {0.85f, 0.35f, 0.30f, 1.0f},
                       {0.30f, 0.22f, 0.16f, 1.0f},
                       {0.78f, 0.62f, 0.30f, 1.0f},
                       false};
constexpr Look kXmas{"Xmas",
                     {0.86f, 0.92f, 1.0f, 0.95f},
                     {0.45f, 0.18f, 0.16f, 1.0f},
                     {0.92f, 0.97f, 0.94f, 1.0f},
                     {0.16f, 0.55f, 0.30f, 1.0f},
                     {0.20f, 0.28f, 0.36f, 1.0f},
                     {0.90f, 0.20f, 0.22f, 1.0f},
                     true};
constexpr engine::Color kBubble{1.0f, 1.0f, 1.0f, 0.95f};
constexpr engine::Color kSnow{1.0f, 1.0f, 1.0f, 1.0f};
// Long enough for the longest search shown; the loop holds at its end.
constexpr float kSearchingLoopSeconds = 600.0f;

engine::GameObject* Root(engine::Engine& engine, const std::string& name, Vector2f size) {
  engine::GameObject* o = engine.templates().Create(name);
  o->AddComponent<engine::RectTransform>()->SetSize(size);
  return o;
}

void Cloud(engine::Engine& engine, const Look& look, Vector2f screen) {
  engine::GameObject* o = Root(engine, std::string("Cloud_") + look.suffix, screen);
  Panel("Cloud", o, {-300, 650}, {420, 120}, look.cloud);
  Panel("Cloud", o, {320, 420}, {360, 100}, look.cloud);
  Panel("Cloud", o, {-260, -250}, {480, 130}, look.cloud);
  Panel("Cloud", o, {320, -90}, {380, 110}, look.cloud);
  if (!look.snow) return;
  // Flakes across the sky.
  for (int i = 0; i < 24; ++i) {
    // Multiplying and wrapping scatters the flakes without a random source, so the sky is the same
    // on each run. For i = 6, 1038 % 1000 = 38 gives x = -462, and 1866 % 1700 = 166 gives y =
    // -634.
    const float x = -500.0f + static_cast<float>((i * 173) % 1000);
    const float y = -800.0f + static_cast<float>((i * 311) % 1700);
    Panel("Flake", o, {x, y}, {14, 14}, kSnow);
  }
}

// The searching loop: frame events round and round.
engine::AnimationClip SearchingLoop() {
  std::vector<engine::AnimationClipEvent> events;
  int frame = 0;
  // About 4000 events (600 / 0.15), whose frame argument runs 0, 1, 2, 3, 0 and reaches
  // OnAnimationShipSprite as its index.
  for (float t = 0.0f; t < kSearchingLoopSeconds; t += kShipFrameSeconds) {
    events.push_back({t, "OnAnimationShipSprite", frame});
    frame = (frame + 1) % kShipFrames;
  }
  // PlayShipSearching plays the state of this name, so the two strings must stay equal.
  return engine::AnimationClip("SearchingOpponent_Ship_p", kSearchingLoopSeconds, std::move(events));
}

void Bubble(UISearchOpponent_Ship& ship, engine::GameObject* root) {
  ship.tr_speech_bubble = Rect("SpeechBubble", root, {0, 470}, {900, 170});
  Panel("Base", ship.tr_speech_bubble, {0, 0}, {900, 170}, kBubble);
  ship.img_tip_base =
      Panel("TipBase", ship.tr_speech_bubble, {-390, 0}, {70, 70}, {0.98f, 0.78f, 0.25f, 1.0f})->gameObject();
  ship.txt_tooltip = Label("Tip", ship.tr_speech_bubble, {40, 0}, {760, 150}, 36, "");
  ship.txt_tooltip->set_color({0.1f, 0.1f, 0.12f, 1.0f});
  // The button spans the whole bubble and its image has alpha 0, so the tap area is as large as
  // the bubble yet not seen.
  engine::GameObject* next = Rect("NextTip", ship.tr_speech_bubble, {0, 0}, {900, 170});
  next->AddComponent<engine::RaycastTarget>();
  next->AddComponent<engine::Image>()->set_color({1, 1, 1, 0});
  ship.btn_next_tip = next->AddComponent<engine::Button>();
  ship.img_next_tip_icon = Panel("NextTipIcon", ship.tr_speech_bubble, {410, -50}, {36, 36},
                                 {0.55f, 0.55f, 0.60f, 1.0f})->gameObject();
}

void Ship(engine::Engine& engine, const Look& look, Vector2f screen) {
  const std::string suffix = look.suffix;
  engine::GameObject* o = Root(engine, "Ship_" + suffix, screen);
  auto* ship = o->AddComponent<UISearchOpponent_Ship>();
  // Has to sit on the root: TakeShip looks for the renderer there, not on the Body.
  o->AddComponent<engine::SpriteRenderer>();
  ship->tr_ship = Rect("Body", o, {0, 120}, {620, 520});
  Panel("Hull", ship->tr_ship, {0, -150}, {560, 150}, look.hull);
  Panel("Mast", ship->tr_ship, {0, 20}, {24, 340}, look.hull);
  Panel("Sail", ship->tr_ship, {-110, 60}, {200, 240}, look.sail);
  Panel("Balloon", ship->tr_ship, {60, 170}, {380, 150}, look.balloon);
  if (look.snow) {
    Panel("SnowCap", ship->tr_ship, {60, 250}, {380, 26}, kSnow);
    Panel("Garland", ship->tr_ship, {0, -88}, {560, 18}, {0.90f, 0.20f, 0.22f, 1.0f});
  }
  Bubble(*ship, o);
  // Gives search_ship_Xmas_0 to search_ship_Xmas_3 for the snowy set. The count equals the loop's
  // frame range, so no event index falls outside the list.
  for (int i = 0; i < kShipFrames; ++i) ship->sprites.push_back("search_ship_" + suffix + "_" + std::to_string(i));
  ship->controller = {SearchingLoop(), engine::AnimationClip("SearchingOpponent_Ship_find", 1.0f)};
}

// Child 0 the top door, child 1 the bottom one, each half the screen.
void BaseUI(engine::Engine& engine, const Look& look, Vector2f screen) {
  engine::GameObject* o = Root(engine, std::string("BaseUI_") + look.suffix, screen);
  const float half = screen.y / 2;
  engine::Image* top = Panel("DoorTop", o, {0, half / 2}, {screen.x, half}, look.door);
  // Puts the trim on the edge where the doors meet. On a screen 1600 high the door's centre is at
  // 400 and the trim at 400 - 388 = 12, so its 24 units span 0 to 24; the bottom door mirrors
  // this.
  Panel("Trim", top->gameObject(), {0, -half / 2 + 12}, {screen.x, 24}, look.trim);
  engine::Image* bottom = Panel("DoorBottom", o, {0, -half / 2}, {screen.x, half}, look.door);
  Panel("Trim", bottom->gameObject(), {0, half / 2 - 12}, {screen.x, 24}, look.trim);
  if (!look.snow) return;
  // Lies right on the trim: at the same height its centre is at 34 and it spans 24 to 44.
  Panel("Snow", top->gameObject(), {0, -half / 2 + 34}, {screen.x, 20}, kSnow);
  Panel("Snow", bottom->gameObject(), {0, half / 2 - 34}, {screen.x, 16}, kSnow);
}

}  // namespace

void Register(engine::Engine& engine, Vector2f screen) {
  // One name stands for all six, since they are registered together in a single pass.
  if (engine.templates().Contains("Ship_Normal")) return;
  for (const Look* look : {&kNormal, &kXmas}) {
    Cloud(engine, *look, screen);
    Ship(engine, *look, screen);
    BaseUI(engine, *look, screen);
  }
}

}  // namespace SearchThemeSamples
