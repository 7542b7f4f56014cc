#include "engine/draw/PlaceholderArt.h"

#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/NameHash.h"

namespace engine {
namespace {

using json = nlohmann::json;

// A [width, height] pair of positive numbers.
bool ReadSize(const json& v, Vector2f& out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  const float w = v[0].get<float>(), h = v[1].get<float>();
  if (!(w > 0.0f) || !(h > 0.0f)) return false;
  out = {w, h};
  return true;
}

bool ReadSizes(const json& table, std::map<std::string, Vector2f, std::less<>>& out) {
  if (!table.is_object()) return false;
  for (const auto& [name, size] : table.items()) {
    Vector2f s;
    if (!ReadSize(size, s)) return false;
    out[name] = s;
  }
  return true;
}

}  // namespace

PlaceholderArt::~PlaceholderArt() {
  for (auto& [name, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
}

bool PlaceholderArt::LoadSizes(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  const json doc = json::parse(in, nullptr, false);
  Vector2f default_size = default_size_;
  std::map<std::string, Vector2f, std::less<>> names, prefixes;
  const bool ok = doc.is_object() && (!doc.contains("default") || ReadSize(doc["default"], default_size)) &&
                  (!doc.contains("names") || ReadSizes(doc["names"], names)) &&
                  (!doc.contains("prefixes") || ReadSizes(doc["prefixes"], prefixes));
  if (!ok) {
    error = file.string() + ": not a table of sprite sizes";
    return false;
  }
  default_size_ = default_size;
  names_ = std::move(names);
  prefixes_ = std::move(prefixes);
  return true;
}

Vector2f PlaceholderArt::SizeOf(std::string_view sprite) const {
  if (auto it = names_.find(sprite); it != names_.end()) return it->second;
  const Vector2f* best = nullptr;
  size_t best_length = 0;
  for (const auto& [prefix, size] : prefixes_) {
    if (prefix.size() >= best_length && sprite.starts_with(prefix)) {
      best = &size;
      best_length = prefix.size();
    }
  }
  return best != nullptr ? *best : default_size_;
}

Color PlaceholderArt::ColorOf(std::string_view sprite) {
  const auto h = static_cast<uint32_t>(NameHash(sprite));
  // Each channel in 64..223.
  const auto channel = [h](int shift) { return 64 + static_cast<int>(((h >> shift) & 0xFFu) * 160u / 256u); };
  return Color::FromBytes(channel(0), channel(8), channel(16));
}

SDL_Texture* PlaceholderArt::TextureOf(std::string_view sprite) {
  if (auto it = textures_.find(sprite); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (!art_folder_.empty() && !sprite.empty()) {
    const std::filesystem::path file = art_folder_ / (std::string(sprite) + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      texture = IMG_LoadTexture(renderer_, file.c_str());
      if (texture == nullptr) {
        LogWarning("{}: not a picture ({}); the sprite is drawn as a box", file.string(), IMG_GetError());
      } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      }
    }
  }
  textures_.emplace(std::string(sprite), texture);
  return texture;
}

}  // namespace engine
