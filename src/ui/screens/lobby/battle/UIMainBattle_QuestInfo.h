#pragma once
// The battle page's quest panel: the bubble with the player's quests (a mark
// and an animation while one is complete), the list of their goals it
// unfolds, the way to the daily quests, and the season countdown whose
// button scrolls the milestone road to the lowest milestone that can be
// claimed (or, with none, shows and hides the season-end bubble).

#include <array>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "ui/screens/lobby/battle/MainBattleBase.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

class RefLeagueGroup;
class UIMainBattle_QuestInfo;
struct UserQuest;

// One goal line of the unfolded list.
class UIMainBattle_Quest_Item : public engine::Component {
 public:
  engine::Image* icon_quest_state = nullptr;
  engine::Text* txt_quest_desc = nullptr;

  const std::shared_ptr<UserQuest>& user_quest() const { return _user_quest; }
  void set_user_quest(std::shared_ptr<UserQuest> quest) { _user_quest = std::move(quest); }
  // No quest, or one neither running nor complete, hides the line.
  void Setup(const std::shared_ptr<UserQuest>& quest, const UIMainBattle_QuestInfo& owner);

 private:
  std::shared_ptr<UserQuest> _user_quest;
};

class UIMainBattle_QuestInfo : public MainBattleBase {
 public:
  // Within this many hours of the season's end the countdown turns to the
  // league colour and a claimable milestone is outlined.
  static constexpr int kLastHours = 36;
  static constexpr float kSeasonEndBubbleSeconds = 3.0f;

  engine::Button* btn_quest = nullptr;
  engine::GameObject* tr_complete_quest = nullptr;
  engine::GameObject* tr_detail_root = nullptr;
  engine::Image* icon_quest_bubble_base = nullptr;
  engine::Image* icon_quest_bubble_icon = nullptr;
  std::vector<UIMainBattle_Quest_Item*> arr_quest_item;
  engine::Animator* anim_quest = nullptr;
  engine::Animator* anim_sesaon_end = nullptr;
  engine::Button* btn_season_end = nullptr;
  // 0 nothing to claim, 1 claimable with time left, 2 claimable at the end.
  std::array<engine::Image*, 3> img_noti_stats{};
  engine::GameObject* tr_seasonEnd = nullptr;
  engine::GameObject* tr_outlineEffect = nullptr;
  engine::Text* txt_seasonEnd_time = nullptr;
  engine::Color clr_complete{0.2509f, 1.0f, 0.5725f, 1.0f};
  bool _state_seasonEnd = true;
  float _next_update_time = 0.0f;
  float _seasonEnd_onEnable_time = kSeasonEndBubbleSeconds;
  const RefLeagueGroup* cur_league_group = nullptr;
  // The season-end bubble's parameter (misspelt as the animation names it).
  int id_season_end = 0;

  void InitMainBattle() override;
  void UpdateMainBattle() override;
  void Update() override;

  void UpdateUserLeagueGroup();
  void UpdateQuestState();
  void SetEnableScrollButton();
  void OnBtnDetail();
  void OnBtnShowQuestInfo();
  void OnBtnSeasonEnd();
  // The countdown's one-second step (public for the page's tests).
  void UpdateSeasonEnd();

 private:
  void SetSeasonEndParameter(bool shown);
  void UpdateSeasonEndState(int64_t seconds_left);
};
