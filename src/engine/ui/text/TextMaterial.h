#pragma once
// The material an interface text is drawn with, by name, kept beside the
// text as its outline is; a text without one draws in its own colour. A
// grayscale material draws it grey.

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class TextMaterial : public Component {
 public:
  std::string materialName;
};

}  // namespace engine
