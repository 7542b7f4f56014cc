#pragma once
// The board of expressions the emotion button opens. A chosen expression
// reaches the match only as the local player's emotion input; the button
// then stays locked for a second, so a player sends at most one
// expression a second.

#include <cstdint>

#include "ui/framework/UIBase.h"

class MatchBrain;

class UIEmotionBoard : public UIBase {
 public:
  static constexpr float kLockSeconds = 1.0f;
  // Kinds of the emotion input: a hero line, an equipped emoticon.
  static constexpr int32_t kPresetEmotion = 1;
  static constexpr int32_t kUnitEmoticon = 2;
  // Expression numbers are below 100 (the input packs kind × 100 + number).
  static constexpr int32_t kMaxExpression = 99;

  // The local player whose input a choice becomes; none sends nothing.
  void Bind(MatchBrain* player) { player_ = player; }

  // True when the choice went to the match.
  bool OnSelectEmotion(int32_t emotion_id) { return Send(kPresetEmotion, emotion_id); }
  bool OnSelectEmoticon(int32_t emoticon_id) { return Send(kUnitEmoticon, emoticon_id); }
  bool locked() const;

 private:
  bool Send(int32_t kind, int32_t id);
  static float Now();

  MatchBrain* player_ = nullptr;
  float unlock_time_ = -1.0f;
};
