#pragma once
// What the options screens reach outside their feature: the lobby's option
// button and the application's frame-rate set-up. Each does nothing until
// the assembly sets it.

#include <cstdint>
#include <functional>
#include <string>

struct OptionHooks {
  using Action = std::function<void()>;
  // Applies the stored battery mode to the frame rate.
  Action apply_frame_rate;
  // Redraws the option button's account reminder badge.
  Action refresh_option_badge;
  // Keeps the reminder badge off for the rest of the run.
  Action lock_option_badge;
  // The battle page draws its texts again in the new language.
  Action reset_battle_page;
  // The operators' record options open (when they are not up already).
  Action open_record_option;

  // Whether the tutorial is unfinished: some buttons refuse meanwhile.
  std::function<bool()> tutorial_remains;

  // The account block's surroundings: the account bind on the game server
  // after a sign-in changed (the bind hint), a bind the start-up left
  // pending, the network-loading overlay, the rename popup (the current
  // name, called when it hides), the device-link screen, the client-side
  // account reset and the way back to the start-up sequence.
  std::function<void(int32_t hint)> bind_account;
  Action check_bind_result;
  std::function<void(bool shown)> network_loading;
  std::function<void(const std::string& name, Action on_hide)> open_rename;
  Action open_link_device;
  Action reset_client_account;
  Action move_to_startup;
  // The regional edition, which has no device link (false when empty).
  std::function<bool()> regional_edition;
  // The rename popup's reports: an attribution event by its token, the
  // rubies a paid rename spent (amount, what for), and the result screen's
  // buttons shown again when it is up.
  std::function<void(const std::string& token)> adjust_event;
  std::function<void(int64_t amount, const std::string& what)> facebook_spent_credits;
  Action match_over_buttons;
  // The lobby's mail button counts its badge again (a coupon's reward).
  Action mail_button_update;
  // The mail screen on its help-request tab (the service centre); its
  // help-request tab button; a help category chosen there (id, name key).
  Action open_mail_help;
  Action mail_request_help_tab;
  std::function<void(int32_t id, const std::string& key)> choose_help_category;

  static OptionHooks& Get() {
    static OptionHooks hooks;
    return hooks;
  }
  static void Run(const Action& action) {
    if (action) action();
  }
  static bool TutorialRemains() { return Get().tutorial_remains && Get().tutorial_remains(); }
};
