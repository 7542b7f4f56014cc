#pragma once
// The attendance board: the player's running login-reward chain, one slot
// per step with a claim button on each step the server made claimable, the
// time to the next step, and the disappear / rebuild / appear sequence
// when the last open step is claimed and a new cycle begins. The class
// also holds the attendance look-ups the lobby and the notification
// schedule use.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"
#include "foundation/util/Util.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MsgPackMessage;
class RefAttendance;
class RefAttendanceRewards;
class UIBlurredBackground;
class UIEventReward_Item;
struct UserAttendance;
struct UserAttendanceSlot;

class UIEventReward2 : public UISingleton<UIEventReward2> {
 public:
  static constexpr int kSlotsPerRow = 4;
  static constexpr int32_t kConnect = 1;

  UIBlurredBackground* background = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_desc = nullptr;
  engine::Text* txt_remain = nullptr;
  engine::Image* img_title = nullptr;
  engine::GameObject* content_root = nullptr;
  UIEventReward_Item* item_source = nullptr;
  UIEventReward_Item* item_source_skin = nullptr;
  engine::GameObject* tr_vertical_root = nullptr;
  float refresh_product_disappear_delay = 1.0f;
  float refresh_product_appear_delay = 1.0f;

  // ---- look-ups ----
  static const RefAttendance* GetRefAttendance(int32_t id);
  static std::shared_ptr<UserAttendance> getUserAttendance(int32_t attend_id);
  static std::shared_ptr<UserAttendance> getUserAttendance_Type(int32_t type);
  static std::vector<std::shared_ptr<UserAttendanceSlot>> getAttendanceReward(int32_t attend_id);
  static std::shared_ptr<UserAttendanceSlot> getAttendanceReward_Step(int32_t attend_id, int32_t step);
  static std::vector<const RefAttendanceRewards*> getRefAttendanceReward(int32_t id, int32_t type);
  static std::string getRewardString(const UserAttendanceSlot* slot);
  static double PushUseLocalSecond(const UserAttendance* attendance);
  static double PushUseTurnOffLocalSecond(int32_t days);
  static bool CheckMarkComBackAttendance(int32_t attend_id, int32_t step);
  static Util::DateTime access_time() { return access_time_; }
  // Whether a skin slot is drawn with the skin template.
  static bool CheckSkinUI(const UserAttendanceSlot& slot);
  // The first open login-reward board (type 1), null when none is open,
  // and whether one of its rewards can be claimed.
  static std::shared_ptr<UserAttendance> FirstOpenBoard();
  static bool HasClaimable(int32_t attend_id);

  // ---- the board ----
  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void HideNLockAni() override;
  void PushTurnOn() override;
  void OnBtnClose();
  void Update() override;
  void RefreshProductState();
  void ProductAttendance();
  bool getAttendanceNoticeState() const;
  void OnBtnReward(UIEventReward_Item* item, std::function<void()> result_action);
  void RefreshAttendance();

  const std::shared_ptr<UserAttendance>& current_attendance() const { return current_attendance_; }
  bool show_product() const { return show_product_; }
  const std::vector<UIEventReward_Item*>& list_reward_item() const { return list_reward_item_; }
  const std::vector<engine::GameObject*>& list_tr_vertical() const { return list_tr_vertical_; }
  // Counts of the refresh sequence's steps (disappear, rebuild, appear).
  struct Sequence {
    int disappeared = 0;
    int rebuilt = 0;
    int appeared = 0;
  };
  const Sequence& sequence() const { return sequence_; }

 private:
  void SelectCurrent();
  void SetupTitle();
  void SetupSlots();
  void RefreshNotiState();
  void DrawRemain();
  void OnRewardReply(UIEventReward_Item* item, std::function<void()> result_action,
                     const std::shared_ptr<MsgPackMessage>& reply);
  int OpenSlots() const;
  engine::Routine RefreshSequence();
  engine::Routine BannerRoutine();
  static engine::Component* Host(engine::Component* fallback);

  std::shared_ptr<UserAttendance> current_attendance_;
  bool show_product_ = false;
  static inline Util::DateTime access_time_{};
  std::vector<UIEventReward_Item*> list_reward_item_;
  std::vector<engine::GameObject*> list_tr_vertical_;
  std::vector<engine::Animator*> list_event_reward_ani_;
  float next_update_time_ = 0.0f;
  int64_t drawn_remain_ = INT64_MIN;
  Sequence sequence_;
};
