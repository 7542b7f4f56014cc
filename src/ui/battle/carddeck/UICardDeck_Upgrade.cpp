/*
 * Shows whether the town hall can be upgraded and passes the tap to the player's rules. Each frame
 * Update works out the state with CheckState, has ApplyState restyle the button when it changed,
 * and lets UpdateGauge move the running values. The cost label is rewritten only when the tier
 * differs from the one last shown. A tutorial lock stops this whole cycle until it is released.
 */
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"

#include <cmath>
#include <string>

#include "actors/buildings/TownHall.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"

namespace {

MatchBrain* Player() {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr ? match->player() : nullptr;
}

// Null both when the player has no hall actor and when that actor is not a TownHall.
const TownHall* Hall(const MatchBrain& player) { return dynamic_cast<const TownHall*>(player.town_hall_actor()); }

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

void SetShown(UICardDeck_Item_Gauge* gauge, bool shown) {
  if (gauge != nullptr) gauge->gameObject()->SetActive(shown);
}

}  // namespace

void UICardDeck_Upgrade::Init() {
  state_ = State_None;
  // If there is no player yet, RefreshUpgradeCost below returns early and this stays -1, so Update
  // writes the cost once a player appears.
  shown_tier_ = -1;
  if (txt_upgrade_remain_time != nullptr) txt_upgrade_remain_time->gameObject()->SetActive(false);
  SetShown(ps_available, false);
  if (button != nullptr) button->set_interactable(true);
  RefreshUpgradeCost(false);
  // The tutorial's matches show no glow on it.
  is_tutorial_ = MatchManager_Tutorial::tutorial_instance() != nullptr;
}

void UICardDeck_Upgrade::OnClick() {
  MatchBrain* player = Player();
  // The rules decide (short of mana they say so); a replay takes no input.
  const MatchManager* match = MatchManager::instance();
  if (player == nullptr || match == nullptr || match->is_replay()) return;
  // The tutorial lets the button work only at some of its steps.
  const int32_t lock = BattleHand::current().GetTutorialLockLevel();
  if (lock != 0 && lock != 1 && lock != 5) return;
  player->TryTownHallUpgrade();
  // Played for each tap that gets this far, whatever the rules made of the request.
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
}

// The player must exist: Update checks that before it calls. The order matters: a running upgrade
// wins over everything, so its time shows even when mana is short, and the top tier is settled
// before any cost is asked for.
UICardDeck_Upgrade::State UICardDeck_Upgrade::CheckState() const {
  const MatchBrain& player = *Player();
  const TownHall* hall = Hall(player);
  if (hall != nullptr && hall->is_upgrading()) return State_WaitUpgradeTime;
  if (player.tier() >= kTopTier) return State_Upgrade_Max;
  // Short of mana, or of the cards the next tier asks to have unlocked.
  if (player.mana() < static_cast<float>(player.GetTownHallUpgradeCost()) ||
      !player.Check_UpgradeTownHall_UnlockCondition())
    return State_NotEnoughMana;
  return State_Available;
}

void UICardDeck_Upgrade::Update() {
  const MatchBrain* player = Player();
  // While locked, state, cost and gauges all stand still; the first Update after the release
  // catches up with whatever changed.
  if (tutorial_lock_ || player == nullptr) return;
  // Passing false also hides the start effect once the new tier is reached.
  if (player->tier() != shown_tier_) RefreshUpgradeCost(false);
  const State now = CheckState();
  if (now != state_) {
    state_ = now;
    ApplyState();
  }
  // Mana and remaining time move without a change of state, so the gauges need this every frame,
  // not just in ApplyState.
  if (state_ != State_Available) UpdateGauge();
}

void UICardDeck_Upgrade::ApplyState() {
  const bool grey = state_ == State_NotEnoughMana || state_ == State_Upgrade_Max;
  // At the top tier the face goes grey but keeps the colour it last had, since neither line below
  // covers that state.
  if (face != nullptr) {
    face->set_materialName(grey ? UICardDeck_Item::GreyBright() : std::string());
    if (state_ == State_Available) face->set_color(UICardDeck_Item::kAvailable);
    if (state_ == State_NotEnoughMana || state_ == State_WaitUpgradeTime) face->set_color(UICardDeck_Item::kUnderGauge);
  }
  if (txt_cost != nullptr && state_ != State_WaitUpgradeTime && state_ != State_Upgrade_Max)
    txt_cost->set_color(state_ == State_NotEnoughMana ? UICardDeck_Item::kMissing : UICardDeck_Item::kAvailable);
  SetShown(gauge_mana, state_ == State_NotEnoughMana || state_ == State_Upgrade_Max);
  SetShown(gauge_upgrade_time, state_ == State_WaitUpgradeTime || state_ == State_Upgrade_Max);
  // Filled here once, because UpdateGauge does nothing at the top tier.
  if (state_ == State_Upgrade_Max && gauge_upgrade_time != nullptr) gauge_upgrade_time->SetGauge(1.0f, true);
  if (txt_upgrade_remain_time != nullptr)
    txt_upgrade_remain_time->gameObject()->SetActive(state_ == State_WaitUpgradeTime);
  SetShown(ps_available, state_ == State_Available && !is_tutorial_);
  if (state_ == State_Upgrade_Max && button != nullptr) button->set_interactable(false);
  // Forces the next UpdateGauge to write the seconds, even if the number equals the last one shown
  // in an earlier upgrade.
  shown_seconds_ = -1;
}

void UICardDeck_Upgrade::UpdateGauge() {
  const MatchBrain& player = *Player();
  if (state_ == State_WaitUpgradeTime) {
    const TownHall* hall = Hall(player);
    if (hall == nullptr) return;
    if (gauge_upgrade_time != nullptr) gauge_upgrade_time->SetGauge(hall->upgrade_ratio(), false);
    // Whole seconds, rounded up.
    const auto seconds =
        static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(hall->upgrade_remain_frame()) - 1e-4f));
    // The small amount taken off before rounding keeps float error from adding a second: 3.00005
    // gives 3, and 2.4 also gives 3. The label is rewritten only when the whole number changes.
    if (txt_upgrade_remain_time != nullptr && seconds != shown_seconds_)
      txt_upgrade_remain_time->set_text(std::to_string(seconds));
    shown_seconds_ = seconds;
  } else if (state_ == State_NotEnoughMana && gauge_mana != nullptr) {
    const int32_t cost = player.GetTownHallUpgradeCost();
    // 3 mana towards a cost of 6 fills half. A cost of 0 can get here when the unlock condition
    // fails; it counts as full and avoids a division by zero.
    gauge_mana->SetGauge(cost > 0 ? player.mana() / static_cast<float>(cost) : 1.0f, false);
  }
}

void UICardDeck_Upgrade::RefreshUpgradeCost(bool start) {
  const MatchBrain* player = Player();
  if (player == nullptr) return;
  // Recorded so that Update does not call this again until the tier moves.
  shown_tier_ = player->tier();
  const int32_t cost = player->GetTownHallUpgradeCost();
  if (txt_cost != nullptr) txt_cost->set_text(cost > 0 ? std::to_string(cost) : "-");
  SetShown(ps_start, start);
}

void UICardDeck_Upgrade::SetTutorialLock(bool locked) {
  // With Update stopped by this flag, ApplyState cannot run and bring back the glow hidden below.
  tutorial_lock_ = locked;
  if (locked) SetShown(ps_available, false);
  if (button != nullptr) button->set_interactable(!locked);
}

void UICardDeck_Upgrade::OnPointerDown(engine::PointerEventData& /*data*/) {
  if (UICardDeck_Item_Tooltip* tooltip = UICardDeck_Item_Tooltip::instance()) tooltip->SetupUpgradeInfo(*this);
}

void UICardDeck_Upgrade::OnPointerUp(engine::PointerEventData& /*data*/) {
  if (UICardDeck_Item_Tooltip* tooltip = UICardDeck_Item_Tooltip::instance()) tooltip->StartHide();
}
