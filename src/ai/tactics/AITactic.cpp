#include "ai/tactics/AITactic.h"

#include "ai/AIConst.h"
#include "foundation/FrameTime.h"
#include "match/MatchBrain_AI.h"
#include "match/MatchManager.h"
#include "refdata/RefBotBuildOrder.h"

void AITactic::Init(MatchBrain_AI* owner) {
  _owner = owner;
  MatchManager* m = MatchManager::instance();
  _match_fog = m != nullptr ? &m->match_fog() : nullptr;
  _domination = m != nullptr ? &m->domination() : nullptr;
  _ai_field_status = owner != nullptr ? &owner->ai_field_status() : nullptr;
  _cool_down_frame = 0;
  _last_ai_field_status_revision = -1;
  _last_ai_fog_revision = -1;
  _enemy_brain = m != nullptr ? m->player() : nullptr;
  _logic_owner = nullptr;
  _custom_mode = false;
}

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
  _check_build_order_result = FrameTime::frame >= entry->frame_time ? CheckBuildOrderResult::Exist_DoNow
                                                                    : CheckBuildOrderResult::Exist_But_Wait;
}

void AITactic::OnCompleteBuildOrder() {
  _current_build_order = nullptr;
  _check_build_order_result = CheckBuildOrderResult::No_Order;
  if (_owner != nullptr) _owner->MoveToNextBuildOrder();
}
