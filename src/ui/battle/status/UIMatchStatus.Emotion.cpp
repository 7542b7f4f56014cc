// The status bar's 1v1 expressions: speech bubbles and unit emoticons over
// the two town halls, built on the battlefield so that they follow it.

#include <string>

#include "actors/BaseActor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "engine/animation/Animator.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/battle/emotion/UIEmotionBubble.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

namespace {

// Builds a speech bubble and a unit emoticon for each side on the battlefield, hides them, and
// shows one when a brain expresses something. In both arrays slot 0 belongs to the player and slot
// 1 to the opponent, picked by isPlayerBrain. BuildEmotions fills the arrays; the other methods
// test each pointer before using it. What is shown and for how long is handed to Setup of the
// bubble or the item.
constexpr float kEmotionSeconds = 3.0f;
constexpr engine::Color kBubbleColour{1.0f, 1.0f, 0.97f, 0.95f};
constexpr engine::Color kSpeechColour{0.1f, 0.1f, 0.15f, 1.0f};

// The outer object is a 1 by 1 anchor, and the visible panel hangs from it at an offset. Moving
// the anchor therefore moves the panel, the hero picture and the speech together.
UIEmotionBubble* MakeBubble(engine::GameObject& root, int index) {
  engine::GameObject* o = WidgetSamples::Rect("EmotionBubble" + std::to_string(index), &root, {0, 0}, {1, 1});
  auto* bubble = o->AddComponent<UIEmotionBubble>();
  // Field units: a little wider than the hall, above it.
  bubble->tr_pivot = WidgetSamples::Panel("Pivot", o, {12, 34}, {104, 30}, kBubbleColour)->gameObject();
  bubble->img_hero = WidgetSamples::Rect("Hero", bubble->tr_pivot, {-37, 0}, {26, 26})->AddComponent<engine::Image>();
  // The hero's skin model where it loads; the portrait stands in otherwise.
  bubble->hero_skin = WidgetSamples::Rect("HeroSkin", bubble->tr_pivot, {-37, 0}, {26, 26})->AddComponent<HeroSkin_Pivot>();
  // The skin shares the portrait's place and size, so it starts hidden to keep the two from
  // overlapping.
  bubble->hero_skin->gameObject()->SetActive(false);
  bubble->txt_speech_normal = WidgetSamples::Label("Speech", bubble->tr_pivot, {13, 0}, {74, 28}, 9, "");
  bubble->txt_speech_normal->set_color(kSpeechColour);
  // Hangs from the anchor and not from the speech panel, so it can be switched on its own.
  bubble->tr_new_pivot = WidgetSamples::Rect("NewPivot", o, {-48, 34}, {4, 4});
  return bubble;
}

// The panel's object carries everything: its image is the item's base, and the item and its
// animator are added to that same object.
UIEmotion_Item* MakeEmoticon(engine::GameObject& root, int index) {
  engine::Image* base = WidgetSamples::Panel("UnitEmoticon" + std::to_string(index), &root, {0, 0}, {36, 36},
                                             kBubbleColour);
  auto* item = base->gameObject()->AddComponent<UIEmotion_Item>();
  item->img_base = base;
  item->animator_bubble = base->gameObject()->AddComponent<engine::Animator>();
  // Beside the hall, clear of the speech bubble.
  item->in_battle_offset = {-52, 40};
  return item;
}

}  // namespace

void UIMatchStatus::BuildEmotions(engine::GameObject& field) {
  UIEmotion_Item::RegisterMessages();
  // The root is a child of the field, so whatever hangs from it follows the field's movement.
  engine::GameObject* root = WidgetSamples::Rect("EmotionRoot", &field, {0, 0}, {1, 1});
  for (int i = 0; i < 2; ++i) {
    emotion_bubble[i] = MakeBubble(*root, i);
    unit_emoticon[i] = MakeEmoticon(*root, i);
  }
  // The objects are switched off once both slots are filled, because the builders leave them
  // active.
  HideEmotions();
}

// Switches the objects off directly. HideEmotionBubble differs: it asks an open bubble to end its
// own speech.
void UIMatchStatus::HideEmotions() {
  for (int i = 0; i < 2; ++i) {
    if (emotion_bubble[i] != nullptr) emotion_bubble[i]->gameObject()->SetActive(false);
    if (unit_emoticon[i] != nullptr) unit_emoticon[i]->gameObject()->SetActive(false);
  }
}

void UIMatchStatus::ShowEmotion(const MatchBrain& brain, int32_t emotion_id) {
  UIEmotionBubble* bubble = emotion_bubble[brain.isPlayerBrain() ? 0 : 1];
  if (bubble != nullptr) bubble->Setup(brain, emotion_id, kEmotionSeconds);
}

void UIMatchStatus::ShowUnitEmoticon(const MatchBrain& brain, int32_t icon_id) {
  // An unknown id ends the call here, before anything on the bar has changed.
  EmoticonInfo* info = EmoticonManager_Client::instance().GetEmoticonInfo(icon_id);
  if (info == nullptr) return;
  const bool mine = brain.isPlayerBrain();
  // Applies to the opponent's side alone and does not depend on whether the emoticon item exists.
  if (!mine && emotion_bubble[1] != nullptr && emotion_bubble[1]->tr_new_pivot != nullptr) {
    emotion_bubble[1]->tr_new_pivot->SetActive(true);
  }
  UIEmotion_Item* item = unit_emoticon[mine ? 0 : 1];
  if (item == nullptr) return;
  item->Setup(info, UIEmotion_Item::kLayoutBattle, UIEmotion_Item::kBattleSeconds);
  // Setup may leave the item inactive; then there is nothing to animate or place.
  if (!item->gameObject()->activeSelf()) return;
  item->ChangeAniState(true);
  // Without a hall the item keeps the position it already has.
  if (const BaseActor* hall = brain.town_hall_actor()) item->SetTargetPostion(hall->VisualPosition());
}
