#pragma once
// A texture asset by name. The headless build holds no pixels; the name is
// what the code compares and what a renderer placed under the same calls
// would load. The black texture is the one shaders take as "no mask".

#include <string>
#include <utility>

namespace engine {

class Texture {
 public:
  Texture() = default;
  explicit Texture(std::string name) : name_(std::move(name)) {}
  Texture(const Texture&) = default;
  Texture& operator=(const Texture&) = default;
  // Kinds of texture are told apart by drawing (a render texture's picture).
  virtual ~Texture() = default;
  const std::string& name() const { return name_; }

  // The engine's shared all-black texture; lives for the whole run.
  static const Texture* black() {
    static const Texture texture("black");
    return &texture;
  }

 private:
  std::string name_;
};

}  // namespace engine
