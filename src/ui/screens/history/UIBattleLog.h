#pragma once
// The battle history of one player (the local player's or another's): a
// recycling list of the stored match records, newest first, without
// tutorial matches (and without training matches for another player), a
// second tab with the top-replay browser, and the record button of the
// platform's video capture (hidden: this platform offers no capture).

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class LoopScrollRect;
class RectTransform;
class Text;
}  // namespace engine
class BackButtonHandler;
class UIBattleLog_Item;
class UIBlurredBackground;
struct UserMatchLog4;

class UIBattleLog : public UISingleton<UIBattleLog> {
 public:
  UIBlurredBackground* background = nullptr;
  BackButtonHandler* back_btn_handler = nullptr;
  std::vector<engine::GameObject*> tr_root;
  std::vector<engine::Text*> txt_root_title;
  engine::GameObject* txt_not_exist_log_msg = nullptr;
  engine::GameObject* tr_record = nullptr;
  engine::RectTransform* rt_viewport = nullptr;
  engine::RectTransform* rt_in_base = nullptr;
  engine::GameObject* img_loading = nullptr;
  engine::LoopScrollRect* loop_scroll_rect = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  using UIBase::Show;
  void Show(int32_t user_id, int64_t match_id);
  void Hide() override;
  virtual void LoadMatchLog(int32_t user_id, int64_t match_id);
  void SetupBattleLog(UIBattleLog_Item* row, int index);
  void OnTap(int index);
  void OnClose();
  void ShowRecordBtn(bool b);
  void SetDontDisable();
  void OnBtnPointerDown(engine::GameObject* go);
  void SetupShowState(bool show_side_menu);
  void LockPopupAni(bool lock_ani);
  // Selects the top-replay tab once the list has loaded.
  void DelayShow_BestReplay();
  void OnBtnRecodeMode();
  engine::GameObject* tr_top_root = nullptr;
  engine::GameObject* tr_base = nullptr;
  engine::GameObject* tr_background = nullptr;
  // Clears the keep-open flag (a replay that could not start).
  void OnEnable() override;
  // The map tooltip registered with the touch manager, or released.
  static void MapTooltipListen(bool listen);
  void OnDisable() override;

  bool is_my_log() const { return is_my_log_; }
  int current_index() const { return current_index_; }
  const std::vector<std::shared_ptr<UserMatchLog4>>& list_match_log() const { return list_match_log_; }

 private:
  bool dont_disable_ = false;
  bool init_playgames_ = false;
  bool is_my_log_ = true;
  int current_index_ = -1;
  std::vector<std::shared_ptr<UserMatchLog4>> list_match_log_;
};
