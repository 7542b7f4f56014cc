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
  if (font == nullptr) font = FontFace::Open(file, error);
  return font;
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
    if (fallback != font && std::find(known.begin(), known.end(), fallback) == known.end()) font->AddFallback(fallback);
  }
  return font;
}

DrawContext::DrawContext(SDL_Renderer* renderer, std::shared_ptr<FontFace> font, const DrawOptions& options)
    : font_(std::move(font)),
      art_(renderer),
      glyphs_(renderer),
      drawer_(renderer, art_, glyphs_, *font_, options.scale, options.team_color_property) {}

std::unique_ptr<DrawContext> DrawContext::Create(SDL_Renderer* renderer, const DrawOptions& options,
                                                 std::string& error) {
  std::shared_ptr<FontFace> font = LoadFont(options.font_file, error, options.fallback_font_files);
  if (font == nullptr) return nullptr;
  std::unique_ptr<DrawContext> context(new DrawContext(renderer, std::move(font), options));
  if (!options.sizes_file.empty() && !context->art_.LoadSizes(options.sizes_file, error)) return nullptr;
  context->art_.set_art_folder(options.art_folder);
  return context;
}

}  // namespace engine
