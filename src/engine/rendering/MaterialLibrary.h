#pragma once
// Shared materials by name, so code can swap a renderer's material for a
// named one (the fogged and unfogged forms of a building's look). A name
// nothing registered gives a renderer the name alone, without material.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material;
class Renderer;

class MaterialLibrary {
 public:
  static void Register(std::string name, std::shared_ptr<Material> material);
  static std::shared_ptr<Material> Find(std::string_view name);
  // Gives the renderer the material of that name (and the name itself).
  static void Swap(Renderer& renderer, std::string_view name);
  static void Clear();

 private:
  static std::map<std::string, std::shared_ptr<Material>, std::less<>>& table();
};

}  // namespace engine
