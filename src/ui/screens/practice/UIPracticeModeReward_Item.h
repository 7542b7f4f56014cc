#pragma once
// One accumulated practice reward on the star gauge: its icon and amount,
// a claimed and a claimable look, and the claim button. Only the lowest
// unpaid threshold may be claimed, and only once the stars reach it; the
// items share that lowest threshold, which they lower while they refresh in
// the records' order.
//
// A claim sends the threshold to the game server, applies the reply and
// plays the reward: a card pack through the shared reward fly-in, anything
// else through the practice screen's own presentation.

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MsgPackMessage;
struct UserSingleModeAccReward;

class UIPracticeModeReward_Item : public engine::Component {
 public:
  enum class RewardState { Normal = 0, Disalble = 1, Activate = 2 };

  // None seen yet: every threshold, however large, can become the lowest.
  static constexpr int32_t kNoMinimum = INT_MAX;
  static int32_t reward_min_index;

  engine::Image* icon_reward = nullptr;
  engine::Button* btn_reward = nullptr;
  engine::Text* txt_count = nullptr;
  // [0] the claimed look, [1] the claimable look.
  engine::GameObject* reward_state[2] = {nullptr, nullptr};
  engine::Animator* animator_state = nullptr;

  // A copy of the template takes its own parts.
  void Awake() override;
  void OnEnable() override;

  void Setup(std::shared_ptr<UserSingleModeAccReward> record, int32_t star_count);
  void Refresh(int32_t star_count);
  void SetState(RewardState state);
  void OnBtnGetReward();
  void OnRewardReply(const std::shared_ptr<MsgPackMessage>& reply);

  bool IsGetReward() const;
  RewardState CurState() const { return _state; }
  const std::shared_ptr<UserSingleModeAccReward>& record() const { return _acc_reward; }
  // The cards owned just before the last claim.
  const std::vector<int32_t>& cards_before_claim() const { return _list_my_card; }

 private:
  void PlayStateAnimation();

  std::shared_ptr<UserSingleModeAccReward> _acc_reward;
  bool _new = true;
  RewardState _state = RewardState::Normal;
  std::vector<int32_t> _list_my_card;
};
