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

#include "ui/framework/UISingleton.h"

class MsgPackMessage;

class UIMain : public UISingleton<UIMain> {
 public:
  // Bits of the time-based content requests in flight.
  static constexpr uint32_t kPrivateNotify = 0x8000;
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
  void ReFreshMask() { _send_mask = 0; }
  // The client's own records of the account, cleared (UIMain.Reset.cpp).
  void ResetClient_Account();
  // A full-screen page is open: the castle pauses.
  bool IsUIWorking() const;
  void EndBattle() {}
  // The pass of the time-based content checks; re-arms the one-second timer.
  void CheckTimeBasedContent();

  bool is_finish_startup() const { return _is_finish_startup; }
  void set_next_update_private_support(float at) { _next_update_private_support = at; }
  void set_update_match_schedule(bool on) { _update_match_schedule = on; }
  // Game seconds since the start, as the engine counts them this frame.
  static float Now();

 private:
  void ReenterPage();
  void OnUserNotify(const std::shared_ptr<MsgPackMessage>& reply);
};
