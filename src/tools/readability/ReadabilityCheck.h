#pragma once
// Whether a person can read what a screen shows, judged from the scene (its
// rectangles and texts as the drawing places them), not from pixels. Each
// rule names one way a screen fails a reader:
//
//   overlap     a visible text's letters run into another visible text's
//               where nothing mostly opaque drawn between the two hides the
//               one behind (a popup's panel over the lobby's texts)
//   cut         a text's letters run past its own rectangle, a mask above
//               it (not a list's viewport, which scrolls) or the screen
//   small       letters under 12 pixels high on the 540x960 picture
//   hole        "-null-", a word "null" or a "{0}"-style hole in a text
//   raw_key     a string key shown as text ("ERROR_MATCH_TITLE")
//   tag         a rich-text tag the drawing leaves in as letters ("<I>")
//   glyph       a character no font of the drawing has
//   scale       a screen laid out at another scale than the screen's
//   unlabelled  a pressable button with neither a label nor a picture
//   contrast    a text's colour against what is drawn under its letters
//               below the least contrast ratio (the ratio of the lighter
//               colour's relative luminance to the darker's, each + 0.05)
//
// Letters are placed by the same layout the drawing uses (FontFace.h); the
// check only reads the scene.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

#include "engine/ui/text/RichTextLayout.h"

namespace engine {
class Engine;
class FontFace;
}  // namespace engine

namespace readability {

struct Finding {
  std::string screen;  // the name the caller gave the screen
  std::string path;    // the object's path from its root, "Root/Panel/Text"
  std::string rule;    // one of the names above
  std::string detail;  // what was seen: the text, its size, the other text
};

struct Options {
  // The width of the picture a person reads (540 for the 540x960 picture),
  // and the least letter height on it.
  float reader_width = 540.0f;
  float least_letter_height = 12.0f;
  // Screen pixels (at the reader's width) a box may stray before it counts:
  // accents and outlines poke out of a line's box by a pixel or two.
  float slack = 2.0f;
  // The least letter size the drawing draws at (DrawOptions::least_letter),
  // 0 for a drawing that draws every size as asked.
  float drawn_least_letter = engine::kLeastLetter;
  // The least contrast ratio of a text against what is drawn under it, for
  // letters under `large_letter_height` on the reader's picture and for
  // larger ones. 3 to 1 for both: the web's accessibility guidelines' least
  // for large text, as every letter of the reader's picture is at least 12
  // of its 540 pixels (a phone shows it at about the guidelines' large
  // text); their 4.5 to 1 for body text is a stricter setting.
  float least_contrast = 3.0f;
  float least_contrast_large = 3.0f;
  float large_letter_height = 24.0f;
  // The colour a sprite is drawn in (its picture's mean colour, or its
  // stand-in box's), none when not known; by default the box's colour.
  std::function<std::optional<engine::Color>(std::string_view sprite)> sprite_colour;
};

// The contrast ratio of two opaque colours, 1 to 21.
float ContrastRatio(engine::Color a, engine::Color b);

// The findings over everything active on `engine` now, in scene order.
std::vector<Finding> Check(const engine::Engine& engine, engine::FontFace& font, std::string_view screen,
                           const Options& options = {});

// "screen<TAB>path<TAB>rule<TAB>detail", the line the tour prints.
std::string Line(const Finding& finding);

}  // namespace readability
