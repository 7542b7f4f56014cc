#pragma once
// Runs an optional hook: an empty one does nothing.

#include <utility>

template <typename Hook, typename... Args>
void CallHook(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}
