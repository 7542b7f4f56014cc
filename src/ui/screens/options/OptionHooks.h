#pragma once
// What the options screens reach outside their feature: the lobby's option
// button and the application's frame-rate set-up. Each does nothing until
// the assembly sets it.

#include <functional>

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

  // Whether the tutorial is unfinished: some buttons refuse meanwhile.
  std::function<bool()> tutorial_remains;

  static OptionHooks& Get() {
    static OptionHooks hooks;
    return hooks;
  }
  static void Run(const Action& action) {
    if (action) action();
  }
  static bool TutorialRemains() { return Get().tutorial_remains && Get().tutorial_remains(); }
};
