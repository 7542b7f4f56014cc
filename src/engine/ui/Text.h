#pragma once
// The least of an interface text: the string it shows (drawn by nothing in
// the headless build) and, from Graphic, its colour.

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace engine
