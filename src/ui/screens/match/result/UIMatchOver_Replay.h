#pragma once
// The short screen between the result and the replay of the match just
// played: it closes the result, has the replay prepared from the match's
// log, opens the intro for the replay (marked as started from the result)
// and goes away.

#include <functional>
#include <memory>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

struct UserMatchLog4;
namespace engine {
class Animator;
}

class UIMatchOver_Replay : public UISingleton<UIMatchOver_Replay> {
 public:
  // The replay manager made and prepared from the log (match type, computer
  // options) with the battle music; empty in tests that only follow the screens.
  static std::function<void(const std::shared_ptr<UserMatchLog4>&)>& prepare_replay();

  engine::Animator* animator = nullptr;
  float hide_result_delay = 1.0f;
  float intro_delay = 0.5f;
  float close_delay = 0.5f;

  void InitSingleton() override;
  void StartReplay(std::shared_ptr<UserMatchLog4> match_log);

 private:
  engine::Routine _StartReplay(std::shared_ptr<UserMatchLog4> match_log);
};
