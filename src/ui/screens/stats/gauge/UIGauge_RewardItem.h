#pragma once
// One play-time reward on the challenge gauge: its reward, its threshold as
// hours and minutes, and its state (locked, ready to claim, claimed) with
// the state's animation trigger. A tap on a ready reward goes to the
// challenge screen, which claims it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class RefChallengeModeAccTimeReward;

class UIGauge_RewardItem : public engine::Component {
 public:
  static constexpr int32_t kReady = 0;
  static constexpr int32_t kLocked = 1;
  static constexpr int32_t kClaimed = 2;
  using RewardCallback = std::function<void(UIGauge_RewardItem*)>;

  engine::GameObject* tr_check = nullptr;
  engine::GameObject* tr_complete_effect = nullptr;
  engine::Image* img_grid_line = nullptr;
  engine::Image* img_base = nullptr;
  engine::Image* img_t = nullptr;
  engine::Image* icon_reward = nullptr;
  engine::Text* txt_line_value = nullptr;
  engine::Text* txt_reward_amount = nullptr;
  engine::Animator* animator_reward = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Setup(const RefChallengeModeAccTimeReward* row, RewardCallback callback);
  void SetupReward(int32_t reward_type, int32_t reward_ref_id, int32_t amount, bool show_amount);
  void RefreshState();
  void SetupActive(int32_t state);
  void SetAniTrigger(bool claim_finished);
  void OnBtnGetReward();

  const RefChallengeModeAccTimeReward* ref_challenge_acc_data() const { return _row; }
  int32_t reward_state() const { return _reward_state; }
  // The threshold as the gauge writes it: hours, then ":" and the minutes
  // when there are any ("0:15", "1", "1:3").
  static std::string LineValue(int32_t threshold);
  // 1 below the threshold, 2 when claimed, else 0.
  static int32_t RewardState(const RefChallengeModeAccTimeReward& row);

 private:
  const RefChallengeModeAccTimeReward* _row = nullptr;
  RewardCallback _reward_callback;
  int32_t _reward_state = -1;
  bool _new_product = true;
};
