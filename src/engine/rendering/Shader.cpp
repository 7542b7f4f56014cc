#include "engine/rendering/Shader.h"

#include <map>
#include <memory>

namespace engine {

const Shader* Shader::Find(std::string_view name) {
  // Handles live for the run so that materials may keep them.
  static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
  auto it = shaders.find(name);
  if (it == shaders.end()) {
    it = shaders.emplace(std::string(name), std::make_unique<Shader>(std::string(name))).first;
  }
  return it->second.get();
}

}  // namespace engine
