/*
 * Draws the return button from the player's state and sends its taps on. Init looks up the hero's
 * two skills and resets the stored revisions; after that Update polls each frame and calls Refresh
 * only when a revision has moved. Refresh settles whether the button returns or cancels, and
 * OnClick acts on that same state.
 */
#include "ui/battle/carddeck/UICardDeck_Return.h"

#include <string>

#include <fmt/core.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"

namespace {

MatchBrain* Player() {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr ? match->player() : nullptr;
}

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

}  // namespace

// Without a match, or outside a rookie battle, the answer is false and the setting is not read.
// The cast drops the fraction, so a setting of 0.5 forbids just as 0 does, while 1 allows.
bool UICardDeck_Return::ReturnForbidden() {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr && match->is_rookie_battle() &&
         static_cast<int32_t>(RefClientConfig::GetFloat("trainning_league_can_use_return")) == 0;
}

void UICardDeck_Return::Init() {
  state_ = State_None;
  // Revisions from an earlier match must not pass for current ones, or the first redraw could be
  // skipped. In the skill fields -1 also stands for a skill that is absent.
  player_revision_ = cost_revision_ = skill_revision_ = cancel_revision_ = -1;
  const MatchBrain* player = Player();
  const MatchCard_Hero* hero = player != nullptr ? player->hero() : nullptr;
  // Looked up only here, so Init must run once the player's hero exists. With no hero both stay
  // null, and Refresh then leaves the gauges alone and hides the seconds.
  skill_ = hero != nullptr ? hero->skill(Const::HeroSkillType_Return) : nullptr;
  cancel_skill_ = hero != nullptr ? hero->skill(Const::HeroSkillType_CancelReturn) : nullptr;
  const MatchManager* match = MatchManager::instance();
  // Units returned for mana show no cost here.
  SetShown(tr_cost, match == nullptr || !match->config_return_unit_to_mana());
  if (face != nullptr) face->set_materialName(ReturnForbidden() ? UICardDeck_Item::GreyBright() : std::string());
}

void UICardDeck_Return::OnClick() {
  MatchBrain* player = Player();
  UIBattle* battle = UIBattle::instance();
  if (player == nullptr || battle == nullptr) return;
  // Goes by the state last drawn, so a tap does what the button shows. Before the first Refresh
  // the state is State_None, which takes the return path.
  if (state_ == State_Cancel) {
    player->ControlHero(Const::HeroSkillType_CancelReturn, {}, 0);
  } else {
    battle->OnClickReturn();
  }
}

// Compares and stores in one go: a true answer uses up the change, so the caller has to redraw
// then. If only the cancel skill moves from 4 to 5, this answers true once and false on the next
// call.
bool UICardDeck_Return::CheckNeedUpdate(const MatchBrain& player) {
  const int32_t skill = skill_ != nullptr ? skill_->revision() : -1;
  const int32_t cancel = cancel_skill_ != nullptr ? cancel_skill_->revision() : -1;
  if (player.revision() == player_revision_ && player.return_cost_revision() == cost_revision_ &&
      skill == skill_revision_ && cancel == cancel_revision_)
    return false;
  player_revision_ = player.revision();
  cost_revision_ = player.return_cost_revision();
  skill_revision_ = skill;
  cancel_revision_ = cancel;
  return true;
}

void UICardDeck_Return::Update() {
  const MatchBrain* player = Player();
  if (player == nullptr || !CheckNeedUpdate(*player)) return;
  Refresh(*player);
}

void UICardDeck_Return::Refresh(const MatchBrain& player) {
  int32_t cost = 0, count = 0, cancel_cost = 0, cancel_count = 0;
  player.CalcReturnCost(cost, count);
  player.CalcCancelReturnCost(cancel_cost, cancel_count);
  // One unit that can be cancelled is enough to turn the whole button to cancel.
  const State now = cancel_count >= 1 ? State_Cancel : State_Return;
  if (now != state_) {
    state_ = now;
    SetShown(tr_use, state_ == State_Return);
    SetShown(tr_cancel, state_ == State_Cancel);
  }
  const bool cancel = state_ == State_Cancel;
  // With a cost of 3 for two units this reads "3", with no units "?", and when cancelling for 3
  // "+3".
  if (txt_cost != nullptr) txt_cost->set_text(cancel ? fmt::format("+{}", cancel_cost) : count == 0 ? "?" : std::to_string(cost));
  const MatchHeroSkill* shown = cancel ? cancel_skill_ : skill_;
  UICardDeck_Item_Gauge* gauge = cancel ? gauge_cancel : gauge_use;
  if (gauge != nullptr && shown != nullptr) gauge->SetGauge(shown->cool_time_ratio(), false);
  const int32_t seconds = shown != nullptr ? shown->remain_cool_time_second() : 0;
  if (txt_remain_time != nullptr) {
    txt_remain_time->gameObject()->SetActive(seconds >= 1);
    if (seconds >= 1) txt_remain_time->set_text(std::to_string(seconds));
  }
}

void UICardDeck_Return::OnPointerDown(engine::PointerEventData& /*data*/) {
  if (UICardDeck_Item_Tooltip* tooltip = UICardDeck_Item_Tooltip::instance()) tooltip->SetupReturn(*this);
}

void UICardDeck_Return::OnPointerUp(engine::PointerEventData& /*data*/) {
  if (UICardDeck_Item_Tooltip* tooltip = UICardDeck_Item_Tooltip::instance()) tooltip->StartHide();
}
