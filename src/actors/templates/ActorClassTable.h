#pragma once
// The actor classes a template's descriptor may name, and how to find or add
// each on a scene object. The table is fixed in the program: data can only
// pick among the classes compiled in, never bring its own. Names not in the
// game's class registry (Const::actor_classes) are never resolved.

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/GameObject.h"

class BaseActor;

struct ActorClassEntry {
  std::string_view name;
  // The component of this class already on the object, or none.
  BaseActor* (*find)(engine::GameObject& object) = nullptr;
  // A new component of this class on the object.
  BaseActor* (*add)(engine::GameObject& object) = nullptr;

  template <class T>
  static ActorClassEntry Of(std::string_view name) {
    static_assert(std::is_base_of_v<BaseActor, T>, "an actor class derives from BaseActor");
    return {name, [](engine::GameObject& o) -> BaseActor* { return o.GetComponent<T>(); },
            [](engine::GameObject& o) -> BaseActor* { return o.AddComponent<T>(); }};
  }
};

class ActorClassTable {
 public:
  // The entry of a registered class name, or none.
  static const ActorClassEntry* Find(std::string_view name);

  // Puts another entry under a registered class name while it lives, for
  // tests and tools that run their own small actors; the previous entry comes
  // back when it ends. An unregistered name is refused (nothing changes).
  class Override {
   public:
    explicit Override(const ActorClassEntry& entry);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
    bool active() const { return active_; }

   private:
    std::string name_;
    ActorClassEntry previous_{};
    bool had_previous_ = false;
    bool active_ = false;
  };
};
