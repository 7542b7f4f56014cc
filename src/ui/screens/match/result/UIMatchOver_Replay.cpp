/*
 * Drives the hand-over as one coroutine: StartReplay wakes the object, drops any earlier run and
 * starts the timed steps, which end by switching the object off again.
 */
#include "ui/screens/match/result/UIMatchOver_Replay.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "userdata/battlelog/UserMatchLog4.h"

std::function<void(const std::shared_ptr<UserMatchLog4>&)>& UIMatchOver_Replay::prepare_replay() {
  static std::function<void(const std::shared_ptr<UserMatchLog4>&)> f;
  return f;
}

void UIMatchOver_Replay::InitSingleton() {
  UISingleton<UIMatchOver_Replay>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIMatchOver_Replay::StartReplay(std::shared_ptr<UserMatchLog4> match_log) {
  gameObject()->SetActive(true);
  StopAllCoroutines();
  StartCoroutine(_StartReplay(std::move(match_log)));
}

// Takes the pointer by value, so the coroutine's own copy keeps the log alive across the waits.
// With the default delays the result hides at about 1.0 s, the intro opens at 1.5 s and the object
// goes inactive at 2.0 s.
engine::Routine UIMatchOver_Replay::_StartReplay(std::shared_ptr<UserMatchLog4> match_log) {
  if (animator != nullptr) animator->ResetTrigger(engine::NameHash("out"));
  co_await engine::WaitForSeconds(hide_result_delay);
  if (UIMatchOver* result = UIMatchOver::instance()) result->Hide();
  if (animator != nullptr) animator->SetTrigger(engine::NameHash("out"));
  if (prepare_replay()) prepare_replay()(match_log);
  co_await engine::WaitForSeconds(intro_delay);
  if (UIMatchStart* intro = UIMatchStart::instance()) {
    intro->ShowReplay(match_log);
    intro->set_is_direct_replay(true);
  }
  co_await engine::WaitForSeconds(close_delay);
  gameObject()->SetActive(false);
}
