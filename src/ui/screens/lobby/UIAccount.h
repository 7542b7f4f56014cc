#pragma once
// The lobby's top bar: castle level with its experience gauge, the player's
// name and icon, gold, rubies, card-pack keys and league points, the
// profile button and the plus buttons that open the shop.
//
// Rewards arrive on it in steps: a screen that grants gold or rubies
// freezes the bar at the old amounts (`LockUpdate_SaveValue`), applies the
// reply, queues the intermediate amounts (`SetupObainIncrease`) and flies
// icons to it; each arriving icon ("OnMoveIconCompleteGold" /
// "OnMoveIconCompleteRuby") counts one step up. Experience that crosses
// castle levels runs the gauge once per level within one total time and
// then shows the castle level-up presentation for each level, in turn.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Easing.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

struct UserGameData;
struct UserLeague;

class UIAccount : public UISingleton<UIAccount> {
 public:
  static constexpr int32_t kObtainGold = 10;
  static constexpr int32_t kObtainGoldByLeague = 11;
  static constexpr int32_t kObtainRuby = 30;
  static constexpr int32_t kObtainRubyByLeague = 31;
  // Narrower screens than this move the gold counter aside.
  static constexpr float kNarrowScreenRatio = 0.56f;
  static constexpr float kNarrowGoldX = -112.0f;

  // Layout.
  engine::Text* level = nullptr;
  engine::Text* account_name = nullptr;
  engine::Text* gold = nullptr;
  engine::Text* cash = nullptr;
  engine::Text* crystal = nullptr;
  engine::Text* point = nullptr;
  engine::Text* txt_exp = nullptr;
  engine::Image* icon_gold = nullptr;
  engine::Image* icon_ruby = nullptr;
  engine::Image* icon_crystal = nullptr;
  engine::Image* icon_honor = nullptr;
  engine::Image* exp_gauge = nullptr;
  engine::Image* exp_gauge_eff_bg = nullptr;
  engine::GameObject* image_recoding_state = nullptr;
  engine::GameObject* tr_skill_new_noti = nullptr;
  engine::RectTransform* tr_gold_base = nullptr;
  engine::Transform* tr_icon_target = nullptr;
  engine::Button* btn_profile = nullptr;
  engine::Canvas* canvas_my = nullptr;
  engine::CanvasGroup* cg_all = nullptr;
  engine::Animator* animator_obtain = nullptr;
  engine::GameObject* ps_obtain_exp = nullptr;
  engine::EaseType gauge_effct_ease_type = engine::EaseType::easeOutQuad;
  float exp_eff_duration = 1.0f;

  void InitSingleton() override;
  void InitUserData() override;
  void Update() override;
  void OnEnable() override;

  // Bar state.
  void SetShow(bool show);
  void RefreshPickState(bool pick);
  void LockUpdate(bool block) { _lock_update = block; }
  void SetUnlockUpdate() { _lock_update = false; }
  bool IsLockUpdate() const { return _lock_update; }
  void LockUpdate_SaveValue();
  void ProductStop();
  void LockAppearUI(bool b);
  void SetGrayScale(bool grayscale);
  void SetSortingOrder(bool sorting, int32_t sorting_layer_id, const std::string& sorting_layer_name,
                       int32_t sorting_order);
  void SetTutorialLock(bool b) { _tutorial_lock = b; }
  int32_t ViewExp() const { return _pre_exp; }
  int64_t pre_crystal() const { return _pre_crystal; }

  // Reward runs.
  void SetupObainIncrease(int32_t obtain_type, int32_t obtain_count);
  void SetupObainIncrease2(int32_t obtain_type, const std::vector<int32_t>& obtain_count,
                           const std::vector<int64_t>& obtain_reward);
  void OnMoveIconCompleteGold();
  void OnMoveIconCompleteRuby();

  // Redraw and buttons.
  void UpdateGameInfo();
  void UpdateLeagueInfo();
  void UpdatePlayerIcon();
  void RefreshNewNoti();
  void OnBtnProfile();
  void OnBtnPlus(int index);
  void ShowCeilTest();

  // What the bar is doing, for its callers and tests.
  const std::deque<int64_t>& queued_gold() const { return _list_obtain_increase_gold; }
  const std::deque<int64_t>& queued_ruby() const { return _list_obtain_increase_ruby; }
  float exp_eff_destChargeRatio() const { return _exp_eff_destChargeRatio; }
  float exp_eff_ratio_per_time() const { return _exp_eff_ratio_per_time; }
  int32_t shown_level() const { return _pre_level; }
  bool castle_level_max() const { return _castle_level_max; }

 private:
  void TakeRecords();
  void CollectChildren();
  void SetAndCheckUpdateLevelExp();
  void DrawGaugeAtOnce(const UserGameData& game);
  void RunGauge(float from, float to, float seconds, bool lock_screen);
  void CompleteExpGaugeEase();
  void ShowExpText(int32_t level_after);
  void FadeExpText(bool in);
  void Queue(std::deque<int64_t>& queue, int64_t from, int64_t to, int32_t n);
  void Arrive(bool ruby);
  void StartRunEnd();
  static engine::Routine ProcessCastleUpgrade(engine::Ref<engine::Component> self);
  static engine::Routine StopEffect(engine::Ref<engine::Component> self);
  static engine::Routine ResetLayer(engine::Ref<engine::Component> self);
  static engine::Routine LockAppearAtFrameEnd(engine::Ref<engine::Component> self);

  std::shared_ptr<UserGameData> _game_data;
  std::shared_ptr<UserLeague> _league;
  int32_t _game_data_revision = -1;
  int32_t _league_revision = -1;
  bool _lock_update = false;
  bool _tutorial_lock = false;
  bool _castle_level_max = false;
  int32_t _pre_exp = -1;
  int32_t _pre_level = -1;
  float _exp_eff_destChargeRatio = 0;
  float _exp_eff_ratio_per_time = 0;
  float _next_stop_effect = 0;
  int64_t _pre_crystal = 0;
  int64_t _pre_gold = 0;
  int64_t _pre_ruby = 0;
  std::deque<int64_t> _list_obtain_increase_gold;
  std::deque<int64_t> _list_obtain_increase_ruby;
  int64_t cur_count_gold = 0;
  int64_t cur_count_ruby = 0;
  int _exp_fade_tween = 0;
  std::vector<engine::Image*> _list_child_img;
  std::vector<engine::Text*> _list_child_text;
  std::vector<engine::Button*> _list_child_btn;
  std::optional<std::vector<engine::Color>> _grey_text_colors;
};
