// The deck view's scene: the name, the hero and a row of card slots.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/battle/status/UIOpponentDeckSlot.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

// Slots are 52 wide, so a step of 58 leaves a gap of 6 between neighbours.
constexpr float kSlotStep = 58.0f;
constexpr float kRevealSeconds = 0.4f;
// Seconds into the 0.4 s reveal at which its event fires and the face appears.
constexpr float kRevealFaceAt = 0.15f;
constexpr engine::Color kSlotColour{0.15f, 0.15f, 0.2f, 0.9f};

// Makes a rectangle under the parent, puts an image on it and returns the image; callers reach the
// new object through gameObject(). The default white leaves the sprite's own colours as they are.
engine::Image* Picture(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                       const std::string& sprite, engine::Color colour = {1, 1, 1, 1}) {
  auto* image = WidgetSamples::Rect(name, parent, at, size)->AddComponent<engine::Image>();
  image->set_sprite(sprite);
  image->set_color(colour);
  return image;
}

}  // namespace

// Builds the object tree in code and stores its parts in the view's fields, through which the
// other methods reach them. The view is itself a component on the new root object. No brain is
// bound yet, so the view has nothing to follow until InitBattle.
UIOpponentDeck* UIOpponentDeck::Build(engine::GameObject& parent, Vector2f at) {
  engine::GameObject* root = WidgetSamples::Rect("OpponentDeck", &parent, at, {560, 120});
  auto* view = root->AddComponent<UIOpponentDeck>();
  // The name and the profile icon make one block, which the tutorial hides.
  engine::GameObject* name_block = WidgetSamples::Rect("NameBlock", root, {0, 0}, {560, 120});
  auto* name = WidgetSamples::Rect("Name", name_block, {40, 40}, {400, 28})->AddComponent<engine::Text>();
  name->set_fontSize(22);
  name->set_alignment(engine::TextAnchor::MiddleLeft);
  view->txt_opponent_name = name;
  // The hero's picture hangs from the root rather than the name block, so hiding the block leaves
  // it on screen.
  view->hero_icon = Picture("Hero", root, {-240, -10}, {70, 70}, "hero_random");
  // The levels and seconds lie on the cards' pictures: outlined. A level's
  // rectangle holds its letters at the least size a reader reads, and the
  // hero's ends above its gauge.
  auto* hero_level = WidgetSamples::Rect("HeroLevel", root, {-240, -30}, {70, 30})->AddComponent<engine::Text>();
  WidgetSamples::Outlined(hero_level);
  hero_level->set_fontSize(11);
  hero_level->set_alignment(engine::TextAnchor::MiddleCenter);
  view->hero_level = hero_level;
  view->icon_profile = Picture("Profile", name_block, {-184, 40}, {26, 26}, "icon_profile_01");
  view->hero_gauge = Picture("HeroGauge", root, {-240, -52}, {70, 8}, "card_slot", {0.3f, 0.85f, 0.35f, 1.0f});
  view->hero_gauge->set_fillAmount(1.0f);
  // The gauge part drives the fill of the image on this same object, so the picture has to exist
  // first. It starts full.
  view->gauge_hp = view->hero_gauge->gameObject()->AddComponent<UICardDeck_Item_Gauge>();
  view->gauge_hp->target = view->hero_gauge;
  view->gauge_hp->SetGauge(1.0f, true);
  // Same place and size as the gauge, so the dividers UpdateGaugeGrid spreads over this width line
  // up with the bar.
  view->gauge_grid_root = WidgetSamples::Rect("HeroGaugeGrid", root, {-240, -52}, {70, 8});
  view->gauge_grid_source = Picture("HeroGaugeDivider", root, {0, 0}, {1, 8}, "card_slot", {0, 0, 0, 0.9f});
  // Only a template: UpdateGaugeGrid copies it for each divider, so the original stays hidden.
  view->gauge_grid_source->gameObject()->SetActive(false);
  // All kMaxSlots slots are made up front; DrawSlot later switches on only as many as the deck
  // shows.
  for (int32_t i = 0; i < kMaxSlots; ++i) {
    const auto at_slot = static_cast<size_t>(i);
    // Slot 0 sits at x = -170 and slot 3 at -170 + 58 * 3 = 4.
    const Vector2f pos{-170.0f + kSlotStep * static_cast<float>(i), -10.0f};
    engine::Image* slot = Picture("Slot" + std::to_string(i), root, pos, {52, 64}, "card_slot", kSlotColour);
    view->slots[at_slot] = slot->gameObject();
    engine::Animator* animator = slot->gameObject()->AddComponent<engine::Animator>();
    // The reveal shows the face a moment in, through its event 1.
    animator->set_clips({engine::AnimationClip("unlock", kRevealSeconds, {{kRevealFaceAt, "OnAnimationProcess", 1}}),
                         engine::AnimationClip("unlock_idle", 0.0f)});
    view->slot_animators[at_slot] = animator;
    // Placed at the slot's origin, which is where CheckPosition puts a displaced icon back.
    view->slot_icons[at_slot] = Picture("Icon", slot->gameObject(), {0, 0}, {46, 58}, "card_unknown");
    UIOpponentDeckSlot::RegisterMessages();
    auto* part = slot->gameObject()->AddComponent<UIOpponentDeckSlot>();
    part->icon = view->slot_icons[at_slot];
    engine::GameObject* effect = WidgetSamples::Rect("Effect", slot->gameObject(), {0, 0}, {52, 64});
    part->effect = effect->AddComponent<engine::ParticleSystem>();
    effect->SetActive(false);
    view->slot_parts[at_slot] = part;
    auto* level = WidgetSamples::Rect("Level", slot->gameObject(), {0, -17}, {52, 30})->AddComponent<engine::Text>();
    WidgetSamples::Outlined(level);
    level->set_fontSize(11);
    level->set_alignment(engine::TextAnchor::MiddleCenter);
    view->slot_levels[at_slot] = level;
    // A spell's cool-down covers the slot from the top as it runs.
    engine::Image* cover = Picture("Cooltime", slot->gameObject(), {0, 0}, {46, 58}, "card_slot", {0, 0, 0, 0.6f});
    // No fill means no cover: the slot looks ready until RefreshCooltime raises it.
    cover->set_fillAmount(0.0f);
    view->slot_cooltime[at_slot] = cover;
    // One label serves two counts: the unlock time and, once that has run out, a spell's
    // cool-down.
    auto* seconds = WidgetSamples::Rect("UnlockSec", slot->gameObject(), {0, 4}, {52, 24})->AddComponent<engine::Text>();
    WidgetSamples::Outlined(seconds);
    seconds->set_fontSize(18);
    seconds->set_alignment(engine::TextAnchor::MiddleCenter);
    view->slot_unlock_sec[at_slot] = seconds;
  }
  auto* mana = WidgetSamples::Rect("Mana", root, {-240, 40}, {70, 26})->AddComponent<engine::Text>();
  mana->set_fontSize(20);
  mana->set_alignment(engine::TextAnchor::MiddleCenter);
  mana->set_color({0.55f, 0.8f, 1.0f, 1.0f});
  view->txt_mana = mana;
  view->tr_grade_root = WidgetSamples::Rect("Grade", root, {250, 40}, {120, 28});
  // No sprite yet; SetupUserGrade sets it from the grade row.
  view->icon_user_grade = Picture("GradeIcon", view->tr_grade_root, {-45, 0}, {26, 26}, "");
  auto* grade = WidgetSamples::Rect("GradeText", view->tr_grade_root, {15, 0}, {90, 26})->AddComponent<engine::Text>();
  grade->set_fontSize(16);
  grade->set_alignment(engine::TextAnchor::MiddleLeft);
  view->txt_user_grade = grade;
  // Hidden until SetupUserGrade finds a row for the opponent's grade, so a player without one
  // shows no empty badge.
  view->tr_grade_root->SetActive(false);
  return view;
}
