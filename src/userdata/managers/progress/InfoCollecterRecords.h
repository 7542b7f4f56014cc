#pragma once
// The records the match information collector keeps per match: a deck slot
// with its deployments, one team's hero actions and emotion use.

#include <array>
#include <cstdint>

#include "userdata/managers/progress/FlatIntMap.h"

struct BattleDeckSlotInfo {
  int32_t slot_idx = 0;
  int32_t ref_id = 0;
  int32_t deploy_count = 0;
  bool is_random_card = false;
};

struct HeroActionInfo {
  int32_t deploy_cnt = 0;
  int32_t attack_cnt = 0;
  int32_t attack_hero_cnt = 0;
  int32_t use_skill_cnt = 0;
  int32_t return_cnt = 0;
  // Ref id of an actor the hero's skill hit -> hits.
  FlatIntMap used_skill_target;
  // Ref id of an enemy the hero killed -> kills.
  FlatIntMap killed_units;

  void Clear() {
    deploy_cnt = attack_cnt = attack_hero_cnt = use_skill_cnt = return_cnt = 0;
    used_skill_target.clear();
    killed_units.clear();
  }
};

// Emotions 0..8 by id, and unit emoticons counted as emotion 10.
class UseEmotionInfo {
 public:
  static constexpr int32_t kUnitEmoticon = 10;
  // Index 0 of `GetCount`: every emotion and emoticon used.
  static constexpr int32_t kTotal = 0;

  void ClearCount() {
    _use_count.fill(0);
    _unit_use_count = 0;
  }
  void AddCount(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(_use_count.size())) ++_use_count[static_cast<size_t>(index)];
    else if (index == kUnitEmoticon) ++_unit_use_count;
  }
  int32_t GetCount(int32_t index) const {
    if (index == kUnitEmoticon) return _unit_use_count;
    if (index == kTotal) {
      int32_t total = _unit_use_count;
      for (int32_t c : _use_count) total += c;
      return total;
    }
    if (index >= 1 && index < static_cast<int32_t>(_use_count.size())) return _use_count[static_cast<size_t>(index)];
    return 0;
  }

 private:
  std::array<int32_t, 9> _use_count{};
  int32_t _unit_use_count = 0;
};
