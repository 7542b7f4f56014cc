#pragma once
// What drawing into one SDL renderer needs: the placeholder art, the glyph
// textures and the frame drawer over them, set up from the drawing options.
// The window and the offscreen screenshot each have one, so both draw with
// the same code.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/RenderIds.h"
#include "engine/draw/FrameDrawer.h"
#include "engine/draw/GlyphTextures.h"
#include "engine/draw/PlaceholderArt.h"

namespace engine {

class Engine;
class FontFace;

struct DrawOptions {
  // Output pixels per screen pixel (the window: 0.5, a 1080 x 1920 screen
  // on 540 x 960 pixels).
  float scale = 0.5f;
  // Sprite sizes (placeholders.json); none keeps the default size.
  std::filesystem::path sizes_file;
  // NAME.png pictures; none draws every sprite as a box.
  std::filesystem::path art_folder;
  // The pictures, shared by every context made with these options (the
  // window's and the screenshot's), set up by whoever made them; none: each
  // context has its own, of `art_folder`.
  std::shared_ptr<PictureCache> pictures;
  std::filesystem::path font_file = DEFAULT_FONT_FILE;
  // The font's bold, italic and bold italic faces; an empty path (or a
  // file that cannot be read, logged) leaves that style to the nearest face.
  std::filesystem::path bold_font_file = BOLD_FONT_FILE;
  std::filesystem::path italic_font_file = ITALIC_FONT_FILE;
  std::filesystem::path bold_italic_font_file = BOLD_ITALIC_FONT_FILE;
  // Faces asked, in order, for the glyphs the font lacks.
  std::vector<std::filesystem::path> fallback_font_files{KOREAN_FONT_FILE, CJK_FONT_FILE};
  // The block property a sprite's team colour is read from (its frame).
  int32_t team_color_property = RenderIds::PropertyToID("_TeamColor");
  // The least letter size drawn, in pixels of a picture 540 wide: a text
  // or a size tag asking for less is drawn at it (0 draws every size as
  // asked). The scene keeps the sizes asked for.
  float least_letter = kLeastLetter;
};

// The font of that file, opened once per process (texts of every context
// share it), with the fallback faces given (added once each; one that
// cannot be read is logged and left out); nullptr with the reason when the
// font itself cannot be read.
std::shared_ptr<FontFace> LoadFont(const std::filesystem::path& file, std::string& error,
                                   const std::vector<std::filesystem::path>& fallbacks = {KOREAN_FONT_FILE, CJK_FONT_FILE});

class DrawContext {
 public:
  // nullptr with the reason in `error` when the sizes or the font cannot be read.
  static std::unique_ptr<DrawContext> Create(SDL_Renderer* renderer, const DrawOptions& options,
                                             std::string& error);

  void Draw(Engine& engine) {
    art_.Refresh();
    drawer_.Draw(engine);
  }
  PlaceholderArt& art() { return art_; }
  GlyphTextures& glyphs() { return glyphs_; }
  FontFace& font() { return *font_; }
  const FontFaces& faces() const { return faces_; }

 private:
  DrawContext(SDL_Renderer* renderer, std::vector<std::shared_ptr<FontFace>> faces, const DrawOptions& options);

  // Regular, bold, italic, bold italic; all but the first may be null.
  std::vector<std::shared_ptr<FontFace>> styled_;
  std::shared_ptr<FontFace> font_;
  FontFaces faces_;
  PlaceholderArt art_;
  GlyphTextures glyphs_;
  FrameDrawer drawer_;
};

}  // namespace engine
