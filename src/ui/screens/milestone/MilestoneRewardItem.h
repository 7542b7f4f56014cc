#pragma once
// One reward node of the milestone road: the milestone at one league point
// with up to three rewards, its point label and, where a league begins,
// the league's mark. It shows whether its rewards are out of reach,
// claimable or claimed (claimed only as the synced milestone record says),
// claims them with one request (a node of several rewards hands the choice
// to the choice popup) and starts the reward fly-in.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"
#include "ui/screens/milestone/MilestoneReward.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MainBattle_Milestone;
class MsgPackMessage;
class RefLeague;
class RefMilestoneByLeague;

class MilestoneRewardItem : public engine::Component {
 public:
  static constexpr engine::Color color_ribbon_red{0.9921f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color color_base_yellow{1.0f, 0.8274f, 0.345f, 1.0f};
  static constexpr float kClaimedScale = 0.6f;
  // Icon sizes for one, two and three rewards.
  static constexpr float kIconSize[3] = {60.0f, 50.0f, 40.0f};
  // True while a milestone claim is in flight, for every node and the popup.
  static bool wait_get_reward;

  engine::GameObject* rt_root = nullptr;
  engine::GameObject* tr_reward = nullptr;
  engine::GameObject* rt_reward_root = nullptr;
  engine::GameObject* tr_league = nullptr;
  engine::Text* txt_milestone_league_point = nullptr;
  engine::GameObject* rt_pivot = nullptr;
  engine::GameObject* tr_complete = nullptr;
  engine::Button* btn_milestone = nullptr;
  engine::Text* txt_amount = nullptr;
  std::array<engine::Image*, 3> array_img_reward{};
  std::vector<engine::Image*> array_img_base;
  std::array<Vector2f, 3> reward_ori_position{};
  std::vector<RewardRectInfo> rect_info;
  engine::GameObject* tr_effect_outline = nullptr;
  engine::GameObject* tr_effect_arrival = nullptr;
  engine::GameObject* tr_effect_planes = nullptr;
  engine::GameObject* tr_effect_arrive = nullptr;
  engine::GameObject* tr_effect_reactivate = nullptr;
  std::array<engine::Image*, 4> array_icon_league{};
  engine::Image* img_ribbon = nullptr;
  engine::Text* txt_league_point = nullptr;
  engine::Animator* anim_milestone = nullptr;
  engine::Button* btn_rankup = nullptr;

  void Awake() override;
  // Points the node's parts at its own tree (a copied node still points at
  // the original's); the page calls it before a hidden node first awakes.
  void BindParts();

  void UpdateMilestoneItem(MainBattle_Milestone* owner, const RefMilestoneByLeague* row, const RefLeague* league);
  virtual void CheckState();
  void CheckStateReactive();
  virtual void ShowReactivate();
  void PlayMilestoneAnim(int call);
  void CompleteGetReward();
  void SkipCompleteGetReward();
  void OnBtnShowMilestone();
  void OnBtnShowLeagueInfo();
  void OnBtnShowRankUp();
  void AnimEventPlaySound();
  void AnimEventSetActive();

  const RefMilestoneByLeague* ref_milestone() const { return _cur_ref_milestone; }
  int32_t league_point() const;
  int reward_count() const { return _cur_reward_count; }
  bool league_shown() const;
  // The last animation state played, for the road's samples.
  const std::string& last_state() const { return last_state_; }
  // How often each animation call played since the node was made.
  const std::array<int, 5>& play_counts() const { return play_counts_; }

 private:
  void UpdateMilestone();
  void UpdateLeagueInfo(const RefLeague& league);
  bool SetRewardInfo();
  void SetRewardsImage(const std::vector<MilestoneReward>& rewards);
  void ShowState(bool claimed, bool reached);
  void SetBaseColor(engine::Color color);
  void GetMilestoneReward();
  void ShowRewardInfo();
  void CallbackGetReward(const std::shared_ptr<MsgPackMessage>& reply);
  int32_t BestPoints() const;

  MainBattle_Milestone* _owner = nullptr;
  const RefMilestoneByLeague* _cur_ref_milestone = nullptr;
  int _cur_reward_count = 0;
  std::string last_state_;
  std::array<int, 5> play_counts_{};
};
