#pragma once
// Shaders by name. The headless build compiles nothing: a shader is its name,
// and looking one up gives the same handle for the same name for the whole
// run, so code can compare handles. Main thread only.

#include <string>
#include <string_view>

namespace engine {

class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // The shader of that name; never null (assets are expected to exist, and
  // drawing with a missing one is the renderer's business).
  static const Shader* Find(std::string_view name);

 private:
  std::string name_;
};

}  // namespace engine
