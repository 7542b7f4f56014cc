/*
 * Rates itself high once the mana suffices, then lets the shared attack path build the squad
 * through the overrides here. PickAny is called back as the picker, so the squad is chosen by
 * price alone.
 */
#include "ai/tactics/fight/AITactic_EarlyRush.h"

#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus_Cell.h"
#include "ai/tactics/fight/AISquad.h"
#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "foundation/random/SharedRandom.h"
#include "ai/brain/MatchBrain_AI.h"
#include "refdata/constants/ConstCodes.h"

void AITactic_EarlyRush::Init(MatchBrain_AI* owner) {
  AITactic::Init(owner);
  attack_min_mana_tier1 = 50;
  attack_min_mana = 100;
  attack_cool_down_frame = FrameTime::TimeToFrameRound(10.0f);
  attack_mana_ratio = 100;
  attack_max_unit_count = 999;
  attack_max_unit_count_total = 999;
  engine::LogWarning("attack_cool_down_frame : {}", attack_cool_down_frame);
}

bool AITactic_EarlyRush::AnalyzeCustom() {
  Reset();
  // Exactly 100 mana still waits, unless that is where the refill stops.
  if (now() >= _cool_down_frame && (mana() > 100.0f || mana_at_refill_cap())) _desirity = AIConst::Desirity_High;
  return true;
}

int32_t AITactic_EarlyRush::DrawOffsetX(const AIFieldStatus_Cell& cell) {
  return cell.index_x() == 0 ? SharedRandom::Range(-50, 0) : SharedRandom::Range(0, 50);
}

MatchCard* AITactic_EarlyRush::PickAny(int32_t tier, int32_t mana_max) {
  // The scan is left out because cheapest-first would otherwise be free to pick it as an attacker.
  return AISquad::PickCheapest(*_owner, tier, mana_max,
                               [](const MatchCard& c) { return c.ref_id() != Const::ActorID_Spell_Seer; });
}

void AITactic_EarlyRush::BuildOffenseSquard(ParamList& list) {
  int32_t b = ManaBeforeHero();
  // What counts is the mana left beside the hero's price, so a rush may carry no cards.
  if (b < 1) return;
  Pick_n_BuildSpawn(list, tier(), b, &AITactic_Attack::PickAny);
}

AICommand* AITactic_EarlyRush::MakeCommand() { return MakeAttackCommand(true, true); }
