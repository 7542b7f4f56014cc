#pragma once
// The effect classes a template's descriptor may name, fixed in the program
// like the actor classes: data picks among them, never brings its own.

#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class Effect_Single;

class EffectClassTable {
 public:
  // The effect component of the named class on the object (the one there or
  // a new one); none, with the error "can't find component class : " and the
  // name, for a name the table does not hold.
  static engine::Component* PrepareComponent(std::string_view class_name, engine::GameObject& object);
  // The same for the one-shot effects; none, adding nothing, when the named
  // class is a stand-alone component (a buff visual).
  static Effect_Single* Prepare(std::string_view class_name, engine::GameObject& object);
  static bool Has(std::string_view class_name);
  // Whether the named class is a one-shot effect (an Effect_Single).
  static bool IsOneShot(std::string_view class_name);
};
