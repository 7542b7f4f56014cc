/*
 * Holds what the tactics share: binding to a brain and its match, judging the pending build-order
 * step, and passing a due step to a command. Init must run first, as it sets the pointers the
 * other methods read. CheckBotBuildOrder then records the step with a verdict, served_build_order
 * tests that record against the brain again, and HandOnBuildOrder gives the step away and advances
 * the order. Without an owner the readers fall back to fixed values, such as no mana and tier 1.
 */
#include "ai/tactics/AITactic.h"

#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand.h"
#include "foundation/FrameTime.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/bots/RefBotBuildOrder.h"

void AITactic::Init(MatchBrain_AI* owner) {
  _owner = owner;
  MatchManager* m = MatchManager::instance();
  _match_fog = m != nullptr ? &m->match_fog() : nullptr;
  _domination = m != nullptr ? &m->domination() : nullptr;
  _ai_field_status = owner != nullptr ? &owner->ai_field_status() : nullptr;
  _cool_down_frame = 0;
  // As long as neither live revision is -1, the first TakeNewPictures after this sees both as
  // changed.
  _last_ai_field_status_revision = -1;
  _last_ai_fog_revision = -1;
  // The match's player is used only when there is no owner; an owner's own answer is taken as it
  // is, even if null.
  _enemy_brain = owner != nullptr ? owner->enemy_brain() : m != nullptr ? m->player() : nullptr;
  _logic_owner = nullptr;
  _custom_mode = false;
  // The last match's step belonged to its table, which the brain has let
  // go: a pooled tactic must neither point at it nor take it as due.
  _current_build_order = nullptr;
  _check_build_order_result = CheckBuildOrderResult::No_Order;
}

// Only the rating is cleared; the recorded step, its verdict and the seen revisions stay.
void AITactic::Reset() { _desirity = AIConst::Desirity_None; }

bool AITactic::is_high() const { return _desirity == AIConst::Desirity_High; }
bool AITactic::is_low() const { return _desirity == AIConst::Desirity_Low; }

int32_t AITactic::difficulty() const { return _owner != nullptr ? _owner->ai_difficulty() : 0; }

void AITactic::CheckBotBuildOrder(int32_t command) {
  _current_build_order = nullptr;
  _check_build_order_result = CheckBuildOrderResult::No_Order;
  RefBotBuildOrder* entry = _owner != nullptr ? _owner->current_build_order() : nullptr;
  if (entry == nullptr) return;
  if (entry->command != command) {
    _check_build_order_result = CheckBuildOrderResult::Exist_But_NotMine;
    return;
  }
  _current_build_order = entry;
  // A step set for frame 300 waits at frame 299 and is due from 300 on. The step is recorded in
  // both cases, so the pointer alone does not mean it is due.
  _check_build_order_result = FrameTime::frame >= entry->frame_time ? CheckBuildOrderResult::Exist_DoNow
                                                                    : CheckBuildOrderResult::Exist_But_Wait;
}

void AITactic::OnCompleteBuildOrder() {
  _current_build_order = nullptr;
  _check_build_order_result = CheckBuildOrderResult::No_Order;
  if (_owner != nullptr) _owner->MoveToNextBuildOrder();
}

bool AITactic::TakeNewPictures() {
  if (_ai_field_status == nullptr || _match_fog == nullptr) return false;
  if (_ai_field_status->revision() == _last_ai_field_status_revision) return false;
  // Nothing is stored on a refusal, so a single change is not lost. With 4 and 7 seen, 5 and 7
  // answers false, and a later 5 and 8 answers true.
  if (_match_fog->revision == _last_ai_fog_revision) return false;
  _last_ai_field_status_revision = _ai_field_status->revision();
  _last_ai_fog_revision = _match_fog->revision;
  return true;
}

float AITactic::mana() const { return _owner != nullptr ? _owner->mana() : 0.0f; }
int32_t AITactic::int_mana() const { return AIConst::ToInt(mana()); }
bool AITactic::mana_at_refill_cap() const {
  // A cap of 0 is none: the refill never stops.
  return _owner != nullptr && _owner->mana_max() > 0.0f && _owner->mana() >= _owner->mana_max();
}
int32_t AITactic::tier() const { return _owner != nullptr ? _owner->tier() : 1; }

MatchCard_Hero* AITactic::owner_hero() const { return _owner != nullptr ? _owner->hero() : nullptr; }

bool AITactic::hero_on_deck_alive() const {
  MatchCard_Hero* hero = owner_hero();
  return hero != nullptr && hero->state() == Const::HeroState_OnDeck_Alive;
}

int32_t AITactic::now() { return FrameTime::frame; }

bool AITactic::graph_configured() const { return _owner != nullptr && _owner->battle_ai_config().has_value(); }

int32_t AITactic::weighed_mine_count() const {
  constexpr int32_t kEveryThreshold = 99;
  if (match_sides::Is3v3MapStyle()) return kEveryThreshold;
  return _ai_field_status != nullptr ? _ai_field_status->ally_mine_count() : 0;
}

RefBotBuildOrder* AITactic::served_build_order() const {
  if (_current_build_order == nullptr || _check_build_order_result != CheckBuildOrderResult::Exist_DoNow) {
    return nullptr;
  }
  // Compares pointers, so the step counts only while the brain still has that very entry pending.
  if (_owner == nullptr || _owner->current_build_order() != _current_build_order) return nullptr;
  return _current_build_order;
}

void AITactic::HandOnBuildOrder(AICommand& command) {
  RefBotBuildOrder* entry = served_build_order();
  if (entry == nullptr) return;
  // The command gets the step before completion clears the record and moves the brain on; asking
  // for the served step afterwards would find none.
  command.SetBuildOrder(entry);
  OnCompleteBuildOrder();
}
