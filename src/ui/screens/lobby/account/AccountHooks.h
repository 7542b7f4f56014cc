#pragma once
// What the top bar asks of screens that take an argument and are built
// elsewhere (the shop's scroll position). Screens without arguments are
// reached through LobbyHooks by name. Each does nothing until set.

#include <functional>

struct AccountHooks {
  // The shop's scroll position for the gold plus button (0 bottom, 1 top).
  static constexpr float kGoldRowsScroll = 0.16f;

  std::function<void(float normalized)> shop_set_scroll;

  static AccountHooks& Get() {
    static AccountHooks hooks;
    return hooks;
  }
};
