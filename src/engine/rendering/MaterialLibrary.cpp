/*
 * Keeps one process-wide table of shared materials, in which registering a name again replaces its
 * entry.
 */
#include "engine/rendering/MaterialLibrary.h"

#include "engine/rendering/Renderer.h"

namespace engine {

std::map<std::string, std::shared_ptr<Material>, std::less<>>& MaterialLibrary::table() {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> t;
  return t;
}

void MaterialLibrary::Register(std::string name, std::shared_ptr<Material> material) {
  table()[std::move(name)] = std::move(material);
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) {
  auto it = table().find(name);
  return it != table().end() ? it->second : nullptr;
}

void MaterialLibrary::Swap(Renderer& renderer, std::string_view name) {
  // A renderer already carrying the name is left alone, even if another material has been
  // registered under it since.
  if (renderer.materialName() == name) return;
  renderer.set_material(Find(name));
  renderer.set_materialName(std::string(name));
}

void MaterialLibrary::Clear() { table().clear(); }

}  // namespace engine
