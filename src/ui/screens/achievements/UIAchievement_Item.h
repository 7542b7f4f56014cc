#pragma once
// One row of the trophy list: a trophy line's current tier, its progress
// and reward, a shortcut to where it advances, and the claim of a reached
// tier with one request, after which the reward flies to the account bar
// or the bottom menu.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MsgPackMessage;
class RefTrophy;
struct UserQuestDailyCastleSlot;
struct UserTrophy;

class UIAchievement_Item : public engine::Component {
 public:
  static constexpr int32_t kGold = 10;
  static constexpr int32_t kRuby = 30;
  static constexpr int32_t kCard = 90;
  static constexpr int32_t kVipPiece = 170;
  static constexpr int32_t kVipPiece2 = 171;
  // How long a claim may wait for its reply before it counts as failed.
  static constexpr float kClaimTimeout = 60.0f;

  engine::Text* txt_level = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_subtitle = nullptr;
  engine::Text* txt_progress = nullptr;
  engine::Text* txt_reward_count = nullptr;
  engine::Text* txt_reward_count2 = nullptr;
  engine::Image* img_gauge = nullptr;
  engine::Image* img_type_icon = nullptr;
  engine::Image* img_reward_icon = nullptr;
  engine::Image* img_reward_icon2 = nullptr;
  engine::GameObject* tr_check = nullptr;
  engine::GameObject* tr_complete = nullptr;
  engine::Image* img_reward_base = nullptr;
  engine::Button* btn_get_reward = nullptr;
  engine::Button* btn_go = nullptr;
  engine::GameObject* tr_reward_base = nullptr;
  engine::Animator* animator = nullptr;
  // The banner look's parts; a layout may leave them out.
  engine::Image* img_title_frame = nullptr;
  engine::GameObject* img_league_sub_icon = nullptr;
  engine::GameObject* eff_daily_quest = nullptr;
  UIMoveToObj::MovetoParam gold_param;
  UIMoveToObj::MovetoParam ruby_param;
  UIMoveToObj::MovetoParam card_param;

  void Setup(std::shared_ptr<UserTrophy> trophy);
  // The notice banner's look of a finished daily castle quest.
  void SetupDailyQuest_Banner(const UserQuestDailyCastleSlot& slot);
  void OnBtnGetReward();
  void OnBtnGo();
  void OnEnable() override;
  void Awake() override { Link(); }
  // A copy of the template points at its own parts and its buttons call it.
  void Link();

  const std::shared_ptr<UserTrophy>& trophy() const { return trophy_; }
  bool is_complete() const { return _is_complete; }
  bool claim_shown() const;
  bool claim_in_flight() const { return claim_serial_ != 0; }
  // Coins that fly for a reward: ruby min(value, 10); gold 9 and below
  // one each, then 10, 16 and 20 from 100 and 1000 on.
  static int32_t CoinCount(int32_t reward_type, int32_t reward_value);
  // Tenths of a second as "m:ss".
  static std::string TimeText(int32_t tenths);
  // How far a ruby coin strays sideways on a screen of this width / height:
  // wide screens keep the rubies close together.
  static float RubySpread(float aspect);

 private:
  friend struct AchievementItemRoutines;
  void SetupText();
  void SetupIcon();
  const RefTrophy* TierRow() const;
  void OnReply(const std::shared_ptr<MsgPackMessage>& reply, int serial);
  void ClaimFailed(const std::string& why);

  std::shared_ptr<UserTrophy> trophy_;
  const RefTrophy* ref_trophy_ = nullptr;
  std::vector<int32_t> cards_before_;
  bool _is_complete = false;
  int claim_serial_ = 0;
  engine::RoutineHandle timeout_;
  static inline int next_serial_ = 0;
};
