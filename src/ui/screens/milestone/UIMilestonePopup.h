/*
 * Pairs a singleton popup with the component that stands for one reward in it. The popup's Setup
 * takes the milestone row and the calling item, while an item's Setup takes one reward, a league
 * point and whether it is in reach. A claim enters through OnBtnGetReward with an index, and the
 * answer comes back as a message in CallbackGetReward.
 */
#pragma once
// The reward choice of a milestone with two or three rewards: the rewards
// side by side, one item each, the chosen one claimed with its index. It
// also shows what a node out of reach offers (warning text, grey buttons).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"
#include "ui/screens/milestone/MilestoneReward.h"

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace engine
class MilestoneRewardItem;
class MsgPackMessage;
class RefMilestoneByLeague;
class UIBlurredBackground;
class UICard;

class MilestonePopupItem : public engine::Component {
 public:
  static constexpr const char* kGreyMaterial = "RTS/GrayscaleBright";
  engine::GameObject* tr_card_root = nullptr;
  engine::GameObject* tr_others_root = nullptr;
  UICard* card = nullptr;
  engine::Image* img_reward = nullptr;
  engine::Image* img_amount_icon = nullptr;
  engine::Text* txt_amount = nullptr;
  engine::Text* txt_card_count = nullptr;
  engine::Text* txt_btn_claim = nullptr;
  engine::Button* btn_get_reward = nullptr;
  engine::GameObject* tr_effect_outline = nullptr;
  std::vector<RewardRectInfo> rect_info;
  engine::Image* img_target = nullptr;

  void Setup(int32_t league_point, const MilestoneReward& reward, bool in_reach);
  void OnBtnShowRewardInfo();
  const MilestoneReward& reward() const { return _cur_milestone_reward; }

 private:
  void SetRewardImage(engine::Image* picture);
  MilestoneReward _cur_milestone_reward;
  int32_t _milestone_league_point = 0;
};

class UIMilestonePopup : public UISingleton<UIMilestonePopup> {
 public:
  // The empty braces make all three entries null, so a place that was not wired can be told by a
  // null check.
  std::array<MilestonePopupItem*, 3> items{};
  UIBlurredBackground* background = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_desc = nullptr;
  engine::HorizontalLayoutGroup* layoutGroup = nullptr;

  void InitSingleton() override;
  void Setup(const RefMilestoneByLeague* row, MilestoneRewardItem* caller);
  void OnBtnGetReward(int reward_index);
  void Hide() override;

  const std::vector<MilestoneReward>& rewards() const { return _list_milestone_reward; }
  bool InReach() const;

 private:
  void CallbackGetReward(const std::shared_ptr<MsgPackMessage>& reply);
  std::string WarningText() const;

  // A plain pointer that does not own the row and starts out null; the row has to outlive its use
  // here.
  const RefMilestoneByLeague* _cur_ref_milestone = nullptr;
  engine::Ref<MilestoneRewardItem> _caller;
  std::vector<MilestoneReward> _list_milestone_reward;
  // Zero is also the index of the first reward, so this value alone cannot tell that nothing has
  // been chosen.
  int _reward_index = 0;
};
