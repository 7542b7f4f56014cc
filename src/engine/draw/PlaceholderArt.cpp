#include "engine/draw/PlaceholderArt.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <array>
#include <cstring>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/NameHash.h"

namespace engine {
namespace {

// Larger than any sprite's picture: a few bytes of PNG can claim gigabytes
// of pixels, which the decoder would ask for before it reads them.
constexpr uint32_t kMostPixelsPerSide = 4096;

// Checks the file's PNG header: empty when it may be decoded, else why not.
std::string RefusalOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size()) ||
      std::memcmp(head.data(), "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
    return "not a PNG picture";
  }
  const auto be32 = [&head](size_t at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) | head[at + 3];
  };
  const uint32_t width = be32(16), height = be32(20);
  if (width > kMostPixelsPerSide || height > kMostPixelsPerSide) {
    return fmt::format("{} x {} pixels, more than {} a side", width, height, kMostPixelsPerSide);
  }
  return {};
}

}  // namespace

PlaceholderArt::~PlaceholderArt() {
  for (auto& [name, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
}

Color PlaceholderArt::ColorOf(std::string_view sprite) {
  const auto h = static_cast<uint32_t>(NameHash(sprite));
  // Each channel in 64..223.
  const auto channel = [h](int shift) { return 64 + static_cast<int>(((h >> shift) & 0xFFu) * 160u / 256u); };
  return Color::FromBytes(channel(0), channel(8), channel(16));
}

bool PlaceholderArt::IsRing(std::string_view sprite) {
  constexpr std::string_view kFront = "ring_", kBack = "_ring";
  return (sprite.substr(0, kFront.size()) == kFront || sprite.find(kBack) != std::string_view::npos);
}

SDL_Texture* PlaceholderArt::TextureOf(std::string_view sprite) {
  if (auto it = textures_.find(sprite); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  // Only a plain name is a file of the art folder: a name with a path in it
  // (from a template or a downloaded asset) reads nothing outside it.
  const bool plain =
      !sprite.empty() && sprite.front() != '.' && sprite.find_first_of("/\\") == std::string_view::npos;
  if (!art_folder_.empty() && plain) {
    const std::filesystem::path file = art_folder_ / (std::string(sprite) + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      const std::string refused = RefusalOf(file);
      if (refused.empty()) texture = IMG_LoadTexture(renderer_, file.c_str());
      if (texture == nullptr) {
        LogWarning("{}: not a picture ({}); the sprite is drawn as a box", file.string(),
                   refused.empty() ? IMG_GetError() : refused);
      } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      }
    }
  }
  textures_.emplace(std::string(sprite), texture);
  return texture;
}

}  // namespace engine
