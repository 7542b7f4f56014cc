#pragma once
// The least of an interface text: the string it shows (drawn by nothing in
// the headless build), its font and, from Graphic, its colour.

#include <memory>
#include <string>
#include <utility>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  // The font it is set in; none keeps the default.
  const std::shared_ptr<Font>& font() const { return font_; }
  void set_font(std::shared_ptr<Font> font) { font_ = std::move(font); }

 private:
  std::string text_;
  std::shared_ptr<Font> font_;
};

}  // namespace engine
