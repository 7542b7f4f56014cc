#pragma once
// An interface text: the string it shows, its font (none keeps the
// default), its size in screen pixels (of the canvas it is on) and where in
// its rectangle it sits; from Graphic, its colour. Lines break at '\n' and,
// with the horizontal wrap mode `Wrap` (the default), before a word that
// would run past the rectangle's width (TextLines.h); with `Overflow` a line
// stays whole however wide, and is cut at the rectangle's edge where drawn.
// How glyphs are placed is `LayoutText` (FontFace.h), the same for layout
// and drawing.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/text/Font.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  // Copies into the string it holds, keeping its room: a text that changes
  // every frame (a count) stops allocating once warm.
  void assign_text(std::string_view text) { text_.assign(text); }
  // The font it is set in; none keeps the default.
  const std::shared_ptr<Font>& font() const { return font_; }
  void set_font(std::shared_ptr<Font> font) { font_ = std::move(font); }

  int fontSize() const { return font_size_; }
  // Sizes below 1 are taken as 1: a text of no size would vanish unnoticed.
  void set_fontSize(int size) { font_size_ = size < 1 ? 1 : size; }

  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor alignment) { alignment_ = alignment; }

  // How a text wider or taller than its rectangle is laid out, and whether
  // it shrinks to fit it (down from `resizeTextMaxSize`). The horizontal
  // mode wraps lines in layout and drawing; the others are kept as settings.
  HorizontalWrapMode horizontalOverflow() const { return horizontal_overflow_; }
  void set_horizontalOverflow(HorizontalWrapMode mode) { horizontal_overflow_ = mode; }
  VerticalWrapMode verticalOverflow() const { return vertical_overflow_; }
  void set_verticalOverflow(VerticalWrapMode mode) { vertical_overflow_ = mode; }
  bool resizeTextForBestFit() const { return best_fit_; }
  void set_resizeTextForBestFit(bool on) { best_fit_ = on; }
  int resizeTextMaxSize() const { return best_fit_max_size_; }
  void set_resizeTextMaxSize(int size) { best_fit_max_size_ = size; }

 private:
  std::string text_;
  std::shared_ptr<Font> font_;
  int font_size_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontal_overflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical_overflow_ = VerticalWrapMode::Truncate;
  bool best_fit_ = false;
  int best_fit_max_size_ = 40;
};

}  // namespace engine
