#pragma once
// The lucky spin: a wheel of prizes the game server owns, opened from the
// cash shop. The player spins with a free spin of the day, else after a
// rewarded video; each spin is one request whose reply names the winning
// slot. The arrow turns until stop is pressed, slows down, creeps onto the
// server's slot, and the prize flies home while the bonus gauge fills; a
// full gauge flies its bonus in. The wheel, its fly-in and the return to
// rest run on the lobby's routine host, so they outlive the screen.
//
// Without a roulette record (or its reference row) the wheel shows
// disabled: grey buttons, no gauge, a working close button.

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/Color.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/screens/events/spin/LuckySpinRules.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class MsgPackMessage;
class RefRoulette;
class RefRouletteBonus;
class SyncData;
class UIBlurredBackground;
class UICard;
class UILuckySpin_item;
struct UserRoulette;
struct UserRouletteSlot;

class UILuckySpin : public UISingleton<UILuckySpin> {
 public:
  static constexpr int32_t kRouletteId = 1;
  static constexpr int kEffects = 9;

  // ---- set in the scene ----
  UIBlurredBackground* background = nullptr;  // snapped on each show
  engine::GameObject* btn_close = nullptr;
  std::array<engine::Button*, 2> btn_turn{};
  std::array<engine::GameObject*, 2> tr_turn_group{};  // [0] video spin, [1] free spin
  engine::GameObject* tr_video_mark = nullptr;
  engine::Text* text_turn_title = nullptr;
  engine::Button* btn_stop = nullptr;
  engine::GameObject* tr_stop_group = nullptr;
  engine::Text* text_desc = nullptr;
  engine::GameObject* tr_gauge_group = nullptr;
  engine::Text* text_gauge_value = nullptr;
  engine::Image* exp_gauge_bg = nullptr;
  engine::Image* exp_gauge = nullptr;
  engine::Image* ext_guage_yellow = nullptr;
  engine::Transform* tr_turn_arrow = nullptr;
  engine::GameObject* ps_arrow_wheel = nullptr;  // the arrow's particles while it turns
  engine::GameObject* ps_arrow_light = nullptr;  // and after stop was pressed
  std::vector<UILuckySpin_item*> spin_item;
  std::array<engine::GameObject*, kEffects> tr_eff{};
  std::vector<engine::GameObject*> board_effects;  // effect i shows at rarity i + 2
  engine::GameObject* tr_effect_high = nullptr;   // hidden when the screen is made
  engine::GameObject* tr_effect_high2 = nullptr;
  engine::Image* img_ribbon = nullptr;
  engine::Image* img_board = nullptr;
  std::vector<engine::Color> clr_ribbon_rarity;
  std::vector<engine::Color> clr_board_rarity;
  engine::Image* img_pre_reward = nullptr;
  engine::Text* txt_pre_reward = nullptr;
  // Flying icon templates: [0] gold, [1] ruby, [2] unpack key, [3] essence
  // and VIP piece; the won card's face (its object's image is the card's
  // flying template).
  std::array<engine::Image*, 4> reward_icon{};
  UICard* reward_card = nullptr;
  engine::Animator* animator = nullptr;
  engine::Animator* ribbon_ani = nullptr;
  UIMoveToObj::MovetoParam move_param;
  float turn_speed = 720.0f;
  // The lowest speed after the slow-down and the speed back to rest; it
  // must be positive or the return to rest never ends.
  float limited_speed = 200.0f;
  int spin_count = 2;
  // How long the stand-in clips take before they raise their events.
  float clip_seconds = 0.3f;

  // ---- the screen ----
  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void HideNLockAni() override;
  void Update() override;

  void RefreshUserRoullet();
  void RefreshSlot();
  void ResetRewardList();
  void Setup();
  void SetupPreReward();
  void SetupGauge(bool active);
  void BtnState(bool grayscale);
  void RefreshTime();
  void RefreshRibbonRarity();
  void RefreshRarity(int32_t rarity);
  void EnableEffect(bool active);
  void RenewLuckySpin();

  // ---- the spin ----
  void OnbtnTurn();
  void SucceededAdView();
  // The rewarded video was skipped: no spin, the buttons usable again.
  void OnVideoSkipped();
  void OnbtnClose();
  void OnBtnGetConfirm();
  void OnAnimationProcess(int index);
  void ActiveObject();
  void Gauge_Update();
  void BonusMove();
  // Arrival messages of the screen's own flights.
  void OnMoveIconComplete();

  // ---- read by the lobby and the shop ----
  const std::shared_ptr<UserRoulette>& user_roulette() const { return user_roulette_; }
  const RefRoulette* ref_roulette() const { return ref_roulette_; }
  bool view_product() const { return view_product_; }
  bool free_roulette() const;
  bool use_max() const;
  bool use_delay() const;
  void set_reward_card_product(bool value) { reward_card_product_ = value; }
  bool skip_ad() const { return skip_ad_; }
  void set_skip_ad(bool value) { skip_ad_ = value; }

  // ---- read by tests ----
  int target_index() const { return target_index_; }
  bool spinning() const { return spinning_; }
  bool presenting() const { return presenting_; }
  const LuckySpinRules::Wheel& wheel() const { return wheel_; }
  float cur_count() const { return cur_count_; }
  int launched_icons() const { return launched_icons_; }
  const std::string& ribbon_change_ani() const { return ribbon_change_ani_; }
  int32_t pre_reward_amount() const { return pre_reward_amount_; }
  const std::vector<std::shared_ptr<UserRouletteSlot>>& list_user_slot() const { return list_user_slot_; }
  int32_t reward_type() const { return reward_type_; }
  int32_t reward_amount() const { return reward_amount_; }
  bool is_pre_reward() const { return is_pre_reward_; }
  bool closed_for_good() const { return close_product_; }

 private:
  void OnSpinReply(const std::shared_ptr<MsgPackMessage>& reply);
  void OnSpinFailed();
  std::vector<LuckySpinRules::Prize> Prizes() const;
  LuckySpinRules::Granted ReadGranted(const MsgPackMessage& reply) const;
  LuckySpinRules::Before BonusBefore() const;
  LuckySpinRules::Before CheckBefore() const;
  void Trigger(const char* name);
  void Sound(std::string_view name) const;
  void SetEffect(int index, bool shown);
  void SetDesc(const std::string& text);
  void PlayClip(const char* name);
  engine::Component* Host();

  engine::Routine RewardProduction(int target);
  engine::Routine ShowObtainEffect();
  // Each clone but a card's shows `launch_sprite_` (empty: the template's).
  engine::Routine LaunchIcons(int n, engine::Image* source, float gx_range, bool fixed_gy, bool card);
  engine::Routine LastRewardProduction();
  void ShowWonCard();
  void DressCardClone(engine::GameObject& clone) const;
  engine::Routine BonusFlight();
  engine::Routine ClipEvents(std::vector<int> events);
  engine::Routine GaugeTween(float from, float to);
  void CompleteExpGaugeEase();
  void EndOfSpin();

  std::shared_ptr<UserRoulette> user_roulette_;
  const RefRoulette* ref_roulette_ = nullptr;
  const RefRouletteBonus* ref_page_bonus_ = nullptr;
  std::vector<std::shared_ptr<UserRouletteSlot>> list_user_slot_;
  LuckySpinRules::Wheel wheel_;
  bool skip_ad_ = false;
  bool view_product_ = false;
  bool free_gacha_ = false;
  bool pre_payment_free_ = false;
  bool reward_card_product_ = false;
  bool is_pre_reward_ = false;
  bool new_card_ = false;
  bool close_product_ = false;
  bool last_update_ = false;
  bool spinning_ = false;
  bool presenting_ = false;
  int target_index_ = -1;
  int32_t reward_type_ = 0;
  int32_t reward_ref_id_ = 0;
  int32_t reward_amount_ = 0;
  int32_t pre_reward_amount_ = 0;
  int32_t prev_board_rarity_ = 1;
  int64_t prev_gold_ = 0;
  int64_t prev_cash_ = 0;
  float cur_count_ = 0.0f;
  int launched_icons_ = 0;
  std::string ribbon_change_ani_;
  std::string launch_sprite_;
  // The cooldown line is rewritten when its text changes.
  std::string drawn_desc_;
  int64_t drawn_remain_key_ = INT64_MIN;
};
