#pragma once
// The tutorial inside a battle that plays in an engine of its own (the
// client's stand-in battle): the client's director and touch lock live in
// the lobby's engine, which is not stepped meanwhile, so the battle gets a
// director and lock of its own on its canvas, bound to the client
// director's script and handed its stage and sub step. While it lives they
// are the current ones: the battle screen's input, the card hand, the match
// side's seams and the script's hooks reach them as they would the
// client's, and the hooks' long routines run on the battle screen. Its end
// hands the progress back and makes the client's own current again.

#include <functional>
#include <memory>

namespace engine {
class Component;
}  // namespace engine

class UITargetCircleFade;
class UITargetLock;
class UITutorial_TEST;

class TutorialBattle {
 public:
  // The client's director leads a battle now: it exists and the tutorial runs.
  static bool Leads();
  // Null when the director does not lead. `battle_screen` is the battle's
  // screen; the tutorial's overlay goes on its canvas, over the hand.
  static std::unique_ptr<TutorialBattle> Enter(engine::Component& battle_screen);
  ~TutorialBattle();
  TutorialBattle(const TutorialBattle&) = delete;
  TutorialBattle& operator=(const TutorialBattle&) = delete;

  // The battle's first sub step, as the intro's end asks.
  void Start();
  UITutorial_TEST& director() const { return *battle_; }
  UITargetLock& lock() const { return *lock_; }

 private:
  TutorialBattle(engine::Component& battle_screen, UITutorial_TEST& client);

  UITutorial_TEST* client_ = nullptr;
  UITargetLock* client_lock_ = nullptr;
  UITargetCircleFade* client_circle_ = nullptr;
  std::function<engine::Component*()> client_root_host_;
  UITutorial_TEST* battle_ = nullptr;
  UITargetLock* lock_ = nullptr;
};
