#pragma once
// The overlay over the battle while the match catches up after a
// reconnection: frames of the catch-up remain and the match runs at four
// times its speed, so the player sees why the battle races and that their
// touches wait. The match manager shows and hides it; it reads nothing.

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}  // namespace engine

class UIWaitSync : public UISingleton<UIWaitSync> {
 public:
  // The overlay, hidden, over the whole battle canvas.
  static UIWaitSync* Build(engine::GameObject& canvas);

  void InitSingleton() override;
  // Hidden again before each match.
  void PrepareBattle() override;
  // The end of its hide animation: the overlay goes inactive.
  void OnHideComplete();
};
