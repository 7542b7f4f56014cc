/*
 * Builds a drawing context from its options and opens the fonts behind it. Create loads the
 * regular font, then the three styled faces in a fixed order, and hands them to the constructor,
 * which wires the art, the glyph textures and the frame drawer together. Font files pass through
 * one process-wide table, so contexts made one after another share their faces.
 */
#include "engine/draw/DrawContext.h"

#include <algorithm>
#include <map>

#include "engine/ui/text/FontFace.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

std::shared_ptr<FontFace> OpenOnce(const std::filesystem::path& file, std::string& error) {
  static std::map<std::filesystem::path, std::shared_ptr<FontFace>> fonts;
  std::shared_ptr<FontFace>& font = fonts[file];
  // A failed open leaves a null entry, so the next request for that file tries again and gets its
  // own reason in `error`.
  if (font == nullptr) font = FontFace::Open(file, error);
  return font;
}

// A bold or italic face; none for no file or one that cannot be read.
std::shared_ptr<FontFace> LoadStyledFace(const std::filesystem::path& file,
                                         const std::vector<std::filesystem::path>& fallbacks) {
  if (file.empty()) return nullptr;
  std::string why;
  std::shared_ptr<FontFace> face = LoadFont(file, why, fallbacks);
  if (face == nullptr) LogWarning("the styled font {} cannot be read: {}", file.string(), why);
  return face;
}

}  // namespace

std::shared_ptr<FontFace> LoadFont(const std::filesystem::path& file, std::string& error,
                                   const std::vector<std::filesystem::path>& fallbacks) {
  std::shared_ptr<FontFace> font = OpenOnce(file, error);
  if (font == nullptr) return nullptr;
  for (const std::filesystem::path& path : fallbacks) {
    std::string why;
    std::shared_ptr<FontFace> fallback = OpenOnce(path, why);
    if (fallback == nullptr) {
      LogWarning("the fallback font {} cannot be read: {}", path.string(), why);
      continue;
    }
    const auto& known = font->fallbacks();
    // The font is shared, so a second LoadFont for it finds the fallbacks already there; a font
    // listed as its own fallback is passed over.
    if (fallback != font && std::find(known.begin(), known.end(), fallback) == known.end()) font->AddFallback(fallback);
  }
  return font;
}

// Needs four entries in `faces`, the first not null.
DrawContext::DrawContext(SDL_Renderer* renderer, std::vector<std::shared_ptr<FontFace>> faces,
                         const DrawOptions& options)
    : styled_(std::move(faces)),
      font_(styled_[0]),
      faces_{styled_[0].get(), styled_[1].get(), styled_[2].get(), styled_[3].get()},
      art_(renderer, options.pictures != nullptr ? options.pictures : std::make_shared<PictureCache>()),
      glyphs_(renderer),
      drawer_(renderer, art_, glyphs_, faces_, options.scale, options.team_color_property, options.least_letter) {}

std::unique_ptr<DrawContext> DrawContext::Create(SDL_Renderer* renderer, const DrawOptions& options,
                                                 std::string& error) {
  std::shared_ptr<FontFace> font = LoadFont(options.font_file, error, options.fallback_font_files);
  if (font == nullptr) return nullptr;
  std::vector<std::shared_ptr<FontFace>> faces{std::move(font)};
  for (const std::filesystem::path* styled :
       {&options.bold_font_file, &options.italic_font_file, &options.bold_italic_font_file}) {
    // A null face is pushed too, which keeps bold, italic and bold italic at indices 1, 2 and 3.
    faces.push_back(LoadStyledFace(*styled, options.fallback_font_files));
  }
  std::unique_ptr<DrawContext> context(new DrawContext(renderer, std::move(faces), options));
  if (!options.sizes_file.empty() && !context->art_.LoadSizes(options.sizes_file, error)) return nullptr;
  // A shared picture cache keeps the folder its maker gave it.
  if (options.pictures == nullptr) context->art_.set_art_folder(options.art_folder);
  return context;
}

}  // namespace engine
