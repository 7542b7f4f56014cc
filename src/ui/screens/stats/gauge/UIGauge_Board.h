#pragma once
// The challenge season's play-time gauge: a reward item at each threshold,
// laid out at equal distances whatever the thresholds, and a fill that
// shows the player's play time on that equal-distance scale through a
// correction table of sub-sections. A grown play time animates the fill
// (after the opponent search closes) and then asks for a new set-up.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "tsl/ordered_map.h"
#include "ui/screens/stats/gauge/UIGauge_RewardItem.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
class RefChallengeModeAccTimeReward;

class UIGauge_Board : public engine::Component {
 public:
  engine::GameObject* tr_gauge_root = nullptr;
  engine::GameObject* tr_effect_flare = nullptr;
  engine::GameObject* tr_effect_flare_arrived = nullptr;
  engine::GameObject* tr_effect_flare_particles = nullptr;
  engine::Image* img_gauge_base = nullptr;
  engine::Image* img_gauge = nullptr;
  engine::Image* icon_gauge = nullptr;
  UIGauge_RewardItem* reward_item_source = nullptr;
  float gauge_product_time = 1.0f;
  float gauge_product_complete_delay = 1.0f;
  int div_section = 1;

  // The opponent search shows (false when empty); the challenge screen's
  // reward information refreshed after a fill (a new set-up).
  static inline std::function<bool()> search_shown;
  static inline std::function<void()> refresh_reward_info;

  void Setup(std::vector<const RefChallengeModeAccTimeReward*> rows, UIGauge_RewardItem::RewardCallback callback);
  bool CheckProcessUpdateFill(int32_t play_time) const;
  void ProductFillGauge(int32_t play_time);
  void SetupGauge(float target, int32_t current);
  void CalcWeight(const std::vector<int32_t>& thresholds);
  int32_t WeightValue(int32_t value) const;
  void RemoveItem();

  const std::vector<UIGauge_RewardItem*>& list_reward_item() const { return _list_reward_item; }
  int max_section_count() const { return _max_section_count; }

 private:
  void OnComplete();

  std::vector<UIGauge_RewardItem*> _list_reward_item;
  int32_t _current_value = 0;
  int32_t _max_value = 0;
  int _max_section_count = 0;
  float _default_section_ratio = 0.0f;
  int _div_section = 0;
  tsl::ordered_map<int32_t, float> _dic_weight_value;
  float _div_item_size_x = -1.0f;
  float _left = 0.0f;
  float _right = 0.0f;
};
