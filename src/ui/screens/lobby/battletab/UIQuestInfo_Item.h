#pragma once
// The compact row of one quest slot (the battle tab's three slots, the
// lobby's quest banner): the quest's name, goal, progress and reward, its
// unit or hero, and by its state the running look, the complete look or
// the waiting look with the time to the next quest. It redraws when the
// quest's data changes and refreshes the waiting time once a second. Its
// info button opens the quest's detail through the quest screens.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class HeroSkin_Pivot;
struct UserQuest;

class UIQuestInfo_Item : public engine::Component {
 public:
  static constexpr int kHeroUIIndexQuestBanner = 7;

  engine::GameObject* tr_effect = nullptr;
  engine::GameObject* tr_complete_effect = nullptr;
  // 0 hero or soldier portrait, 1 unit portrait.
  std::array<engine::GameObject*, 2> tr_icon{};
  // 0 running (with the info button), 1 waiting, 2 a tutorial quest's wait.
  std::array<engine::GameObject*, 3> tr_state{};
  engine::Image* img_reward = nullptr;
  engine::Image* img_cardpack_reward = nullptr;
  engine::Image* img_title_frame = nullptr;
  engine::Image* img_unit_icon = nullptr;
  engine::Image* img_soldier_icon = nullptr;
  engine::Image* img_state_board = nullptr;
  engine::Image* img_state_icon = nullptr;
  engine::Image* img_gauge = nullptr;
  engine::GameObject* tr_complete = nullptr;
  engine::Image* img_state_base = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_goal = nullptr;
  engine::Text* txt_progress = nullptr;
  engine::Text* txt_reward_count = nullptr;
  engine::Text* txt_renew_time = nullptr;
  HeroSkin_Pivot* hero_pivot = nullptr;
  // The row sits on the battle page (its state board sits elsewhere).
  bool battle_page_type = false;

  void Setup(const std::shared_ptr<UserQuest>& quest);
  void Update() override;
  const std::shared_ptr<UserQuest>& quest() const { return _quest; }
  // Opens the quest's detail.
  void OnBtnInfo();
  void OnBtnDetail() { OnBtnInfo(); }
  // The warning when the quest cannot be replaced now.
  void OnBtnRenewNow();
  // Installed by the quest screens: the detail of a quest.
  static inline std::function<void(const std::shared_ptr<UserQuest>& quest)> show_detail;

  int32_t drawn_revision() const { return _revision; }
  bool model_placed() const { return _model_placed; }

 private:
  void Draw();
  void DrawActive();
  void DrawReward();
  void DrawPortrait();
  void DrawWaiting();
  void RefreshRenewText();

  std::shared_ptr<UserQuest> _quest;
  int32_t _revision = -1;
  int32_t _drawn_ref_id = 0;
  // Game time of the next waiting-text refresh; below 0 = none.
  float _next_renew_refresh = -1.0f;
  engine::Animator* _renew_ani = nullptr;
  engine::Animator* _bubble_ani = nullptr;
  bool _model_placed = false;
};
