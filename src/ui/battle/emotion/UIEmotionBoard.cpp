#include "ui/battle/emotion/UIEmotionBoard.h"

#include "engine/Engine.h"
#include "match/brain/MatchBrain.h"

bool UIEmotionBoard::locked() const { return unlock_time_ >= 0.0f && Now() < unlock_time_; }

bool UIEmotionBoard::Send(int32_t kind, int32_t id) {
  // A number of 100 or more would read as another kind when applied.
  if (player_ == nullptr || locked() || id < 0 || id > kMaxExpression) return false;
  player_->TrySendEmotion(kind, id);
  unlock_time_ = Now() + kLockSeconds;
  return true;
}

float UIEmotionBoard::Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
