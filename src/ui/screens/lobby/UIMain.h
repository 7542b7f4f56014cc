#pragma once
// The lobby's controller. After login `Startup` prepares every screen for
// the account and the castle; `Show` puts the lobby up on its current page
// and starts three timers that run while it shows: the time-based content
// checks once a second, the private-notification poll at the server's
// interval and the guild card-support refresh at its own. `Hide` stops them
// (a match starts, the client returns to the title), so nothing is sent
// while the lobby is away. It also holds the account reset and tells the
// castle whether a full-screen page is open.
//
// Screens of later work are reached through LobbyHooks.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"
#include "ui/screens/lobby/replies/RefreshBackoff.h"
#include "ui/screens/lobby/replies/TimeBasedReplies.h"

class MsgPackMessage;

class UIMain : public UISingleton<UIMain> {
 public:
  // Bits of the time-based content requests in flight.
  static constexpr uint32_t kPrivateNotify = 0x8000;  // the private_notify bit
  static constexpr float kDefaultNotifySeconds = 10.0f;
  static constexpr float kDefaultSupportSeconds = 180.0f;

  // ---- state ----
  float _next_update_one_second = 0.0f;
  uint32_t _send_mask = 0;
  bool _is_finish_startup = false;
  bool show_plug_appscheme = false;
  int plug_appscheme = -1;
  float _next_update_private_notify = 0.0f;
  float _next_update_private_support = 0.0f;
  float _add_notify_time = kDefaultNotifySeconds;
  float _add_support_time = kDefaultSupportSeconds;
  bool _update_match_schedule = true;
  static inline bool ui_brenlow = false;

  void Show() override;
  void Hide() override;
  void InitSingleton() override;
  void InitUserData() override;
  void startUpSingleton() override;
  void Update() override;

  // The lobby's start after each login (UIMain.Startup.cpp).
  void Startup();
  void CheckUserNotify();
  void UpdateGuildCardSupport();
  // Every time-based request may be sent again.
  void ReFreshMask() {
    _send_mask = 0;
    backoff_.Clear();
    ++generation_;
  }
  // The client's own records of the account, cleared (UIMain.Reset.cpp).
  void ResetClient_Account();
  // A full-screen page is open: the castle pauses.
  bool IsUIWorking() const;
  void EndBattle() {}
  // The pass of the time-based content checks; re-arms the one-second timer.
  void CheckTimeBasedContent();

  // ---- the time-based content checks (UIMain.TimeBased.cpp, UIMain.Checks.cpp) ----
  // The bit's request unless one is in flight or a failure holds it back.
  void RequestBit(uint32_t bit, RefreshReply reply);
  // Neither in flight nor waiting after a failure.
  bool MaySend(uint32_t bit) const;
  // Sets the bit and sends. The reply clears the bit, then handles the
  // reply (TimeBasedReplies); a failure, or a success without the
  // "remain_time" the content needs, holds the content back a while
  // (RefreshBackoff). A reply to a request sent before the last mask
  // refresh (another account's) does nothing.
  void SendBit(uint32_t bit, RefreshReply reply);
  void SendChangeSeasonInfo();
  void SendChangeChallengeSeasonInfo();
  void SendChangeShopSeasonInfo();
  void SendChangeSkinDiscountSeason();
  void SendChangeMatchSchedule();
  bool CheckSeasonEndWhenLogin() const;
  // The community widget asks for a menu page (its app-scheme callback):
  // the page opens once the widget has closed (1, the shop; others none).
  void RequestWidgetPage(int page) {
    plug_appscheme = page;
    show_plug_appscheme = true;
  }
  const RefreshBackoff& backoff() const { return backoff_; }
  // Which account's requests replies may answer: moves on at every refresh.
  uint32_t mask_generation() const { return generation_; }

  bool is_finish_startup() const { return _is_finish_startup; }
  void set_next_update_private_support(float at) { _next_update_private_support = at; }
  void set_update_match_schedule(bool on) { _update_match_schedule = on; }
  // Game seconds since the start, as the engine counts them this frame.
  static float Now();

 private:
  void ReenterPage();
  // The root's reminders wait for the lobby's start to have finished.
  void SetFinishStartup(bool finished);
  void OnUserNotify(const std::shared_ptr<MsgPackMessage>& reply);
  // The twenty checks of one pass, in their order.
  void CheckWinnerCardPackKey();
  void CheckQuestRenewFreeCount();
  void CheckAdViewLimit();
  void CheckSeasonEnd();
  void CheckChallengeSeasonEnd();
  void CheckEventRenewal();
  void CheckLuckySpinRenew();
  void CheckGolinShopSpecialOffers();
  void CheckRefreshNewCardDiscount();
  void CheckRefreshCrownPackage();
  void CheckSeasonShopEnd();
  void CheckDailyKeyRewardRenew();
  void CheckEventPlate();
  void CheckSkinDiscountSeason();
  void CheckMatchSchedule();
  void RefreshDailyQuest();
  void CheckGuildSupportRefresh();
  void ChecUserkBuff();
  void CheckPenaltyGuardRefresh();
  void CheckAppscheme();
  engine::Routine _UpdateAppScheme();

  uint32_t generation_ = 0;
  RefreshBackoff backoff_;
  // One page-request routine at a time.
  bool appscheme_running_ = false;
};
