#pragma once
// Template scene objects by name: maps, backdrops, actors and effects that
// the game asks for by the name their asset carries. A registered template
// moves under one inactive holder object, so it never takes part in play,
// while it keeps its own active flag, so its clones come out as it was made.
// Each engine has its own catalogue (`Engine::templates()`); main thread only.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Engine;
class GameObject;

class TemplateCatalogue {
 public:
  explicit TemplateCatalogue(Engine& engine) : engine_(&engine) {}
  TemplateCatalogue(const TemplateCatalogue&) = delete;
  TemplateCatalogue& operator=(const TemplateCatalogue&) = delete;

  // Registers object under name, replacing the template that name had (which
  // stays where it is). Null is refused with an error.
  void Register(std::string name, GameObject* object);
  // A new empty template registered under name, for the host and tests to
  // build on.
  GameObject* Create(std::string name);
  // Forgets the name; the template object itself is not destroyed.
  void Remove(std::string_view name);

  // The template of that name, or nullptr (never registered, removed or
  // destroyed since).
  GameObject* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // A clone of the named template under parent (or as a new root), active as
  // the template is; nullptr when there is no such template.
  GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr) const;

  // The registered names, in name order.
  std::vector<std::string> names() const;

 private:
  GameObject& Holder();

  Engine* engine_;
  Ref<GameObject> holder_;
  std::map<std::string, Ref<GameObject>, std::less<>> templates_;
};

}  // namespace engine
