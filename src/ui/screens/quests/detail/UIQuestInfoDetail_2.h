#pragma once
// The popup of one quest slot in full: title, description with the goal
// and conditions, progress, reward and the unit or hero it is about. It
// claims a completed quest's reward (once, or doubled after a rewarded
// video) with a stamp and icons flying home, opens the replace popup of a
// running quest and jumps to practice for the two practice quests. The
// presentation runs on a long-lived host so that it outlives the popup.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class HeroSkin_Pivot;
class MsgPackMessage;
class NumberCount;
class UIBlurredBackground;
struct RewardDataSetForClient;
struct UserQuest;

class UIQuestInfoDetail_2 : public UISingleton<UIQuestInfoDetail_2> {
 public:
  static constexpr int kHeroLayout = 0;
  static constexpr int kUnitLayout = 1;
  static constexpr int kMaxIcons = 20;

  UIBlurredBackground* background = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_desc = nullptr;
  engine::Text* txt_progress = nullptr;
  engine::Text* txt_reward_count = nullptr;
  engine::Text* txt_league_name = nullptr;
  engine::Text* txt_unit_desc = nullptr;
  engine::Image* img_state_board = nullptr;
  engine::Image* img_state_icon = nullptr;
  engine::Image* img_league_icon = nullptr;
  engine::Image* img_reward_icon = nullptr;
  engine::Image* img_cardpack_icon = nullptr;
  engine::Image* img_check = nullptr;
  engine::Image* img_unit_icon = nullptr;
  engine::Image* img_soldier = nullptr;
  engine::GameObject* tr_unit_portrait = nullptr;
  engine::GameObject* tr_cardpack_reward = nullptr;
  engine::GameObject* tr_other_reward = nullptr;
  engine::GameObject* tr_ruby_effect = nullptr;
  engine::GameObject* tr_portrait_pivot = nullptr;
  engine::GameObject* tr_vertical_buttons = nullptr;
  engine::GameObject* tr_horizontal_buttons = nullptr;
  std::array<engine::GameObject*, 2> tr_pading{};
  // Per layout (hero, unit): the description's parent and text sizes and
  // where the show animation ends; unset parts are left as they are.
  engine::RectTransform* tr_desc_parent = nullptr;
  std::vector<engine::RectTransform*> tr_desc_texts;
  std::array<Vector2f, 2> desc_parent_size{};
  std::array<Vector2f, 2> desc_text_size{};
  std::array<float, 2> show_animatio_end_pos_y{};
  engine::Button* btn_change = nullptr;
  engine::Button* btn_ok = nullptr;
  engine::Button* btn_reward = nullptr;
  engine::Button* btn_double_reward = nullptr;
  engine::Button* btn_shortcut = nullptr;
  engine::Animator* animator_complete = nullptr;
  engine::Animator* animator_double = nullptr;
  NumberCount* reward_count = nullptr;
  // The hero's model inside the portrait pivot.
  HeroSkin_Pivot* hero_pivot = nullptr;
  // Where the portrait pivot slides to while the popup closes.
  static constexpr float kPivotOutX = -380.0f;

  void InitSingleton() override;
  void InitUserData() override;
  using UISingleton<UIQuestInfoDetail_2>::Show;
  void Show(std::shared_ptr<UserQuest> quest);
  void Hide() override;
  void OnClose();
  void OnDisable() override;
  // The pack-contents tooltip follows a touch on the card-pack icon.
  void Update() override;

  virtual void SendQuestComplete(int ad);
  // Both reward buttons take presses again (the video service ended the
  // doubled claim with its own popup).
  void EnableRewardButtons();
  void OnBtnComplete();
  void OnBtnComplete_Double();
  void OnBtnChange();
  void OnBtnShotCut();
  void OnAnimationProcess(int index);

  // Every quest slot naming the actor, in slot order; null when none does.
  static std::unique_ptr<std::vector<std::shared_ptr<UserQuest>>> GetQuestInClient(int32_t actor_ref_id);

  const std::shared_ptr<UserQuest>& user_quest() const { return user_quest_; }
  bool send_req() const { return send_req_; }
  int layout_index() const { return layout_index_; }
  // Each volley of flying icons: its count and when it started (game time).
  struct Volley {
    int icons = 0;
    float at = 0.0f;
    int32_t reward_type = 0;
  };
  const std::vector<Volley>& volleys() const { return volleys_; }
  const std::shared_ptr<RewardDataSetForClient>& reward_info() const { return reward_info_; }

 private:
  void Layout(bool hero);
  void SetupReward();
  void SetupButtons();
  void SetupPortrait(bool hero, bool soldier);
  void OnCompleteReply(int ad, const std::shared_ptr<MsgPackMessage>& reply);
  int CountIcons(int32_t type, int64_t before);
  engine::Routine _OnBtnComplete(int ad, int32_t type, int icons);
  void FlyVolley(int32_t type, int icons, bool wide);
  engine::Routine HideRoutine();
  void Interactable(bool on);
  void PlayDeployVoice(int32_t client_id);
  void UpdateCardPackTooltip();

  std::shared_ptr<UserQuest> user_quest_;
  int32_t quest_league_growth_ref_id_ = 0;
  int32_t claimed_ref_type_ = 0;
  std::shared_ptr<RewardDataSetForClient> reward_info_;
  bool send_req_ = false;
  bool init_user_data_ = false;
  int layout_index_ = kUnitLayout;
  std::vector<Volley> volleys_;
  Vector3f pivot_home_{};
};
