#pragma once
// One cell of the player-icon mission list: the mission's title, progress
// and reward icon, and in the bonus mode the claim of a reached mission
// with one request, after which the icon and each bonus reward fly in.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MsgPackMessage;
struct RewardDataSetForClient;
struct UserHonorPlayerIconMission;

class UIAchievement_Item_Icon : public engine::Component {
 public:
  enum State : int32_t { mission_state_progress = 0, mission_state_complete = 1, mission_state_get_reward = 2 };
  // A claim flight blocks every row for at most this long.
  static constexpr float kWaitLimit = 10.0f;

  engine::Image* img_honor_icon = nullptr;
  // The title's frame: frame 5 once the reward is taken, else frame 6 mirrored.
  engine::Image* img_title_frame = nullptr;
  engine::Image* img_gauge = nullptr;
  // The claim button's picture, seen only while the reward can be taken.
  engine::Image* img_reward_btn = nullptr;
  engine::Image* img_new_reward = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_desc = nullptr;
  engine::Text* txt_count = nullptr;
  engine::Text* txt_new_reward_count = nullptr;
  engine::Button* btn_get_reward = nullptr;
  engine::GameObject* tr_complete = nullptr;
  engine::GameObject* tr_gauge = nullptr;
  engine::GameObject* tr_noti = nullptr;
  engine::GameObject* tr_check = nullptr;
  engine::GameObject* tr_reveal = nullptr;
  engine::Animator* base_animator = nullptr;
  // [0] shown while the reward cannot be taken, [1] while it can.
  std::array<engine::Text*, 2> txt_reward_titles{};

  void ScrollCellIndex(int index);
  void Setup(std::shared_ptr<UserHonorPlayerIconMission> mission);
  void OnBtnGetReward();
  void OnAnimationProcess(int index);
  void OnDisable() override;
  void Awake() override { Link(); }
  // A copy of the template points at its own parts and its button calls it.
  void Link();

  int32_t state() const { return state_; }
  const std::shared_ptr<UserHonorPlayerIconMission>& mission() const { return mission_; }
  int32_t current_reward_rarity() const { return current_reward_rarity_; }
  engine::GameObject* essence_effect() const { return essence_effect_; }
  static bool static_product_wait() { return static_product_wait_; }
  static void ClearWait() { static_product_wait_ = false; }

 private:
  friend struct IconItemRoutines;
  void OnReply(const std::shared_ptr<MsgPackMessage>& reply);
  void ShowRevealedReward();
  void ReleaseEssenceEffect();

  std::shared_ptr<UserHonorPlayerIconMission> mission_;
  int32_t state_ = 0;
  // The essence rarity of the last claim's reward, and its effect on the row.
  int32_t current_reward_rarity_ = 0;
  engine::GameObject* essence_effect_ = nullptr;
  bool product_wait_ = true;
  bool flying_ = false;
  static inline bool static_product_wait_ = false;
  static inline float wait_started_ = 0.0f;
};
