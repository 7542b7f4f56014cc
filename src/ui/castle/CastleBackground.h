#pragma once
// The backdrop behind the lobby castle: "Castle_Normal" (id 0) or
// "Castle_Xmas" (id 1). Other ids are recorded but keep the backdrop shown.
// The castle's flag animation runs on the backdrop's animators, so each new
// backdrop is handed to the flag root handler that the castle installs.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class CastleBackground : public engine::Component {
 public:
  using FlagRootHandler = std::function<void(engine::Transform& backdrop)>;

  void SetBackGround(int id);

  engine::GameObject* current_background() const { return _current_background.get(); }
  int current_id() const { return _current_id; }

  // None restores the default, which does nothing.
  static void SetFlagRootHandler(FlagRootHandler handler);

 private:
  engine::Ref<engine::GameObject> _current_background;
  int _current_id = -1;
};
