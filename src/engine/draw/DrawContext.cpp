#include "engine/draw/DrawContext.h"

#include <map>

#include "engine/ui/text/FontFace.h"

namespace engine {

std::shared_ptr<FontFace> LoadFont(const std::filesystem::path& file, std::string& error) {
  static std::map<std::filesystem::path, std::shared_ptr<FontFace>> fonts;
  std::shared_ptr<FontFace>& font = fonts[file];
  if (font == nullptr) font = FontFace::Open(file, error);
  return font;
}

DrawContext::DrawContext(SDL_Renderer* renderer, std::shared_ptr<FontFace> font, const DrawOptions& options)
    : font_(std::move(font)),
      art_(renderer),
      glyphs_(renderer),
      drawer_(renderer, art_, glyphs_, *font_, options.scale, options.team_color_property) {}

std::unique_ptr<DrawContext> DrawContext::Create(SDL_Renderer* renderer, const DrawOptions& options,
                                                 std::string& error) {
  std::shared_ptr<FontFace> font = LoadFont(options.font_file, error);
  if (font == nullptr) return nullptr;
  std::unique_ptr<DrawContext> context(new DrawContext(renderer, std::move(font), options));
  if (!options.sizes_file.empty() && !context->art_.LoadSizes(options.sizes_file, error)) return nullptr;
  context->art_.set_art_folder(options.art_folder);
  return context;
}

}  // namespace engine
