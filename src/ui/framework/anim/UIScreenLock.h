#pragma once
// The full-screen input lock shown while a game-server request is in flight,
// and the loading indicator shown with it around longer requests. Plain
// shown/hidden objects: nothing counts nested shows, so the first hide ends
// the lock. Each comes to the front of its siblings when shown: the scene
// builds them before the screens, and a lock drawn under a screen would
// let its taps through (and a spinner under it would not be seen).

#include "engine/scene/Transform.h"
#include "ui/framework/UISingleton.h"

class UIScreenLock : public UISingleton<UIScreenLock> {
 public:
  void InitSingleton() override {
    UISingleton<UIScreenLock>::InitSingleton();
    Hide();
  }
  void Show() override {
    transform().SetAsLastSibling();
    UISingleton<UIScreenLock>::Show();
  }
  // Whether the lock is up (its object active).
  static bool IsShown() {
    UIScreenLock* lock = instance();
    return lock != nullptr && lock->gameObject()->activeInHierarchy();
  }
};

class UINetworkLoading : public UISingleton<UINetworkLoading> {
 public:
  void InitSingleton() override {
    UISingleton<UINetworkLoading>::InitSingleton();
    Hide();
  }
  void Show() override {
    transform().SetAsLastSibling();
    UISingleton<UINetworkLoading>::Show();
  }
};
