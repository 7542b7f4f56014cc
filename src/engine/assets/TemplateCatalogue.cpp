/*
 * Keeps named template objects under one inactive holder and copies them on request. Register and
 * Create both put an object under that holder and enter it by name. Lookups go through Find, so
 * Instantiate and names pass over an entry whose object is gone or being destroyed.
 */
#include "engine/assets/TemplateCatalogue.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

GameObject& TemplateCatalogue::Holder() {
  // Made on first need, and made again if the earlier holder no longer exists.
  if (GameObject* holder = holder_.get()) return *holder;
  GameObject* holder = engine_->CreateGameObject("Templates");
  holder->SetActive(false);
  holder_ = holder;
  return *holder;
}

void TemplateCatalogue::Register(std::string name, GameObject* object) {
  if (object == nullptr) {
    LogError("template {} is null and is not registered", name);
    return;
  }
  // Kept as made (local values, own active flag); the holder keeps it out of play.
  object->SetParent(&Holder(), false);
  // A name already taken now points to the new object; the earlier one is not destroyed here.
  templates_.insert_or_assign(std::move(name), Ref<GameObject>(object));
}

GameObject* TemplateCatalogue::Create(std::string name) {
  // The name is copied here because the next line moves it away.
  GameObject* object = engine_->CreateGameObject(name, &Holder());
  templates_.insert_or_assign(std::move(name), Ref<GameObject>(object));
  return object;
}

void TemplateCatalogue::Remove(std::string_view name) {
  // Drops the entry only; the object stays where it is.
  if (auto found = templates_.find(name); found != templates_.end()) templates_.erase(found);
}

GameObject* TemplateCatalogue::Find(std::string_view name) const {
  auto found = templates_.find(name);
  if (found == templates_.end()) return nullptr;
  GameObject* object = found->second.get();
  // One queued for destruction is as good as gone.
  return object != nullptr && !object->isDestroying() ? object : nullptr;
}

GameObject* TemplateCatalogue::Instantiate(std::string_view name, GameObject* parent) const {
  const GameObject* original = Find(name);
  if (original == nullptr) return nullptr;
  return engine_->Instantiate(*original, parent);
}

std::vector<std::string> TemplateCatalogue::names() const {
  std::vector<std::string> list;
  for (const auto& [name, ref] : templates_) {
    if (Find(name) != nullptr) list.push_back(name);
  }
  return list;
}

}  // namespace engine
