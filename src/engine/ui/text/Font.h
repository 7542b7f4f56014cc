#pragma once
// A font asset, known by name; texts refer to the one they are set in.

#include <string>
#include <utility>

#include "engine/scene/Object.h"

namespace engine {

class Font : public Object {
 public:
  Font() = default;
  explicit Font(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace engine
