/*
 * Shows a scripted line with its arrows and takes both away once a game-time deadline has passed.
 * PrepareBattle resets everything, through Init when the match is a practice match; ShowText then
 * sets the deadline, the text and the arrows, and Update clears them. The deadline is the shared
 * state: zero means that nothing is waiting to be hidden.
 */
#include "ui/battle/panels/UISingleModeTips.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/session/MatchManager.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/singlemode/RefSingleModeConfig.h"
#include "refdata/singlemode/RefSingleModeScript.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Return.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {
// Added to the configured duration: with the default of 5 seconds, a line shown at game time 10
// hides once the clock is past 15.1.
constexpr float kHideLead = 0.1f;
constexpr size_t kReturnArrow = 3;
constexpr int32_t kSingleMatchType = 9;

float GameTime() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
}  // namespace

UISingleModeTips* UISingleModeTips::Build(engine::GameObject& canvas) {
  engine::GameObject* root =
      WidgetSamples::Panel("SingleModeTips", &canvas, {0, -420}, {900, 120}, {0.08f, 0.1f, 0.16f, 0.9f})->gameObject();
  auto* tips = root->AddComponent<UISingleModeTips>();
  tips->txt_text = WidgetSamples::Label("Text", root, {0, 0}, {860, 110}, 26, "");
  for (size_t i = 0; i < tips->tr_arrow_slot.size(); ++i) {
    engine::GameObject* arrow = WidgetSamples::Panel("Arrow" + std::to_string(i), &canvas, {0, 0}, {50, 50},
                                                     {1.0f, 0.85f, 0.2f, 1.0f})->gameObject();
    arrow->GetComponent<engine::Image>()->set_sprite("arrow_ping");
    arrow->SetActive(false);
    tips->tr_arrow_slot[i] = arrow;
  }
  return tips;
}

void UISingleModeTips::PrepareBattle() {
  // Without a match manager the battle counts as an ordinary one, and the tips are hidden.
  const MatchManager* match = MatchManager::instance();
  if (match != nullptr && match->match_type() == kSingleMatchType) {
    Init();
    return;
  }
  // The arrows stand on the battle's canvas, outside the tips' own panel:
  // hidden with it, or they stay at the screen's centre all battle long.
  for (engine::GameObject* arrow : tr_arrow_slot) {
    if (arrow != nullptr) arrow->SetActive(false);
  }
  gameObject()->SetActive(false);
}

void UISingleModeTips::Init() {
  for (engine::GameObject* arrow : tr_arrow_slot) {
    if (arrow != nullptr) arrow->SetActive(false);
  }
  using GameConst::SingleMode::Config::tooltip_duration_time;
  // Without its configuration row a line stays a few seconds.
  tooltip_time_ = RefDataManager::ContainsRefData<RefSingleModeConfig>(tooltip_duration_time)
                      ? static_cast<float>(RefSingleModeConfig::GetValue(tooltip_duration_time))
                      : kDefaultTooltipSeconds;
  // Zero disarms Update, so a deadline left over from an earlier match can't act in this one.
  next_hide_time_ = 0.0f;
  gameObject()->SetActive(false);
}

bool UISingleModeTips::PlaceArrow(size_t arrow, int32_t reference) {
  const UICardDeck* hand = UICardDeck::instance();
  const engine::Component* target = nullptr;
  // The return button's reference is itself negative, so it is tested before the slot index. Any
  // other negative value, or no hand, leaves the target null.
  if (hand != nullptr && reference == kReturnButton) target = hand->btn_return;
  else if (hand != nullptr && reference >= 0) target = hand->GetDeckItem(reference);
  engine::GameObject* marker = tr_arrow_slot[arrow];
  if (target == nullptr || marker == nullptr) return false;
  // The position is copied once per line, so the arrow doesn't follow a target that moves
  // afterwards.
  marker->transform().SetPosition(target->transform().position());
  marker->SetActive(true);
  return true;
}

void UISingleModeTips::ShowText(const RefSingleModeScript& line) {
  next_hide_time_ = GameTime() + tooltip_time_ + kHideLead;
  gameObject()->SetActive(true);
  if (txt_text != nullptr) txt_text->set_text(StringManager::GetSingleModeScriptText(line.string_id));
  // The loop below hides only arrows 0 to 2, so the return arrow is cleared here, before a
  // reference can switch it on again.
  if (tr_arrow_slot[kReturnArrow] != nullptr) tr_arrow_slot[kReturnArrow]->SetActive(false);
  const int32_t refs[3] = {line.slot1_id, line.slot2_id, line.slot3_id};
  for (size_t i = 0; i < 3; ++i) {
    if (tr_arrow_slot[i] != nullptr) tr_arrow_slot[i]->SetActive(false);
    // With references 2, -10 and -1, arrow 0 goes to slot 2, arrow 3 to the return button, and
    // arrows 1 and 2 stay hidden.
    if (refs[i] == kReturnButton) PlaceArrow(kReturnArrow, refs[i]);
    else if (refs[i] >= 0) PlaceArrow(i, refs[i]);
  }
}

void UISingleModeTips::Update() {
  if (next_hide_time_ <= 0.0f || GameTime() <= next_hide_time_) return;
  next_hide_time_ = 0.0f;
  gameObject()->SetActive(false);
  for (engine::GameObject* arrow : tr_arrow_slot) {
    if (arrow != nullptr) arrow->SetActive(false);
  }
}
