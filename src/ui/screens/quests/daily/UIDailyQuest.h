#pragma once
// The daily quest popup: the castle daily quests (six kinds of small daily
// tasks the server tracks and renews once a day) with their claims and
// shortcuts, and below them one row per quest slot. It also serves the
// lobby while closed: the time to the next renewal, the badges and the
// once-a-period completion banners of the castle quests, whose shown kinds
// are kept in the account's preferences across restarts.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "foundation/util/Util.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class MsgPackMessage;
class UIBlurredBackground;
class UIDailyQuest_NewItem;
class UIDailyQuest_OldItem;
struct UserQuestDailyCastleSlot;

class UIDailyQuest : public UISingleton<UIDailyQuest> {
 public:
  // Castle quest kinds (the slot's ref id).
  enum Kind : int32_t { login = 1, roulette, match, replay, buy_card, complete_castle_quest };
  static constexpr int kTouchDown = 1;
  static constexpr float kBannerGap = 2.0f;

  UIBlurredBackground* background = nullptr;
  engine::GameObject* castle_parent = nullptr;
  engine::GameObject* tr_tooltip = nullptr;
  engine::Text* txt_tooltip = nullptr;
  engine::Transform* btn_castle_info = nullptr;
  engine::Text* txt_renew_time = nullptr;
  engine::CanvasGroup* canvas_group = nullptr;
  std::vector<UIDailyQuest_OldItem*> arr_old_quest_item;
  UIDailyQuest_NewItem* item_source = nullptr;
  std::vector<Vector2f> arr_new_item_icon_size;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void PushTurnOn() override;
  void HideNLockAni() override;
  void OnBtnClose();
  void OnEnable() override;
  void Update() override;

  Util::Ticks remain_castle_quest_renew() const { return castle_quest_reset_time_ - Util::UtcNow(); }
  Util::DateTime castle_quest_reset_time() const { return castle_quest_reset_time_; }
  bool dailt_reset() const { return dailt_reset_; }
  void set_dailt_reset(bool value) { dailt_reset_ = value; }
  void RefreshDailyQuest();
  // The next renewal from now (and the banner period check); the lobby's
  // daily refresh moves it on also while this popup is closed.
  void SetRenewTime();
  bool CheckActiveNoti() const;
  bool CheckNewNoti() const;
  void CheckNShowCompleteBanner(int32_t ref_id, float start_delay);

  void OnBtnGetReward(UIDailyQuest_NewItem* item);
  void RewardProductComplete();
  void OnBtnDownCastleQuestToolTip();
  void OnTouchEvent(uint32_t event_bit);

  const std::vector<UIDailyQuest_NewItem*>& list_castle_quest_item() const { return list_castle_quest_item_; }
  const std::vector<int32_t>& list_show_banner_id() const { return list_show_banner_id_; }
  uint32_t banner_mask() const { return banner_mask_; }

 private:
  void Check_n_ResetBanner_Value();
  void RefreshShowBannerID();
  void RefreshNewQuest();
  void RefreshOldQuest();
  void OnRewardReply(const std::shared_ptr<UserQuestDailyCastleSlot>& slot, engine::Transform* from,
                     const std::shared_ptr<MsgPackMessage>& reply);
  void MarkBannerShown(int32_t ref_id);
  void DrawRenewText();

  std::vector<UIDailyQuest_NewItem*> list_castle_quest_item_;
  Util::DateTime castle_quest_reset_time_{};
  bool dailt_reset_ = false;
  bool pick_check_ = false;
  static constexpr std::array<uint32_t, 6> arr_quest_banner_mask{1, 2, 4, 8, 16, 32};
  uint32_t banner_mask_ = 0;
  std::vector<int32_t> list_show_banner_id_;
  // The renew text is rewritten when its whole second changes.
  int64_t drawn_renew_second_ = INT64_MIN;
};
