#pragma once
// The back key (Escape) runs only the action on top of a stack: the one of
// the handler enabled last. The bottom always holds the manager's own
// action, which asks whether to quit. The manager never pops: a handler
// leaves the stack when its object is hidden.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class BackButtonManager : public engine::Component {
 public:
  // An action is known by its target and its operation, so registering one
  // twice gives one entry.
  struct Action {
    const void* target = nullptr;
    int operation = 0;
    std::function<void()> run;
    bool Same(const Action& other) const { return target == other.target && operation == other.operation; }
  };

  static BackButtonManager* instance() { return instance_; }
  static BackButtonManager* InitSingleton(engine::GameObject& target);
  void Init();

  // Nothing before the manager exists. An action already there moves to the top.
  static void Register(Action action);
  static void Unregister(const Action& action);

  void OnPressBackButton();
  void OnBtnQuitApplication();
  size_t depth() const { return _backbutton_stack.size(); }

  ~BackButtonManager() override;
  void Update() override;

 private:
  static inline BackButtonManager* instance_ = nullptr;
  std::vector<Action> _backbutton_stack;
};
