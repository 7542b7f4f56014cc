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

std::filesystem::path PlaceholderArt::PictureFile(std::string_view sprite) {
  // Only a plain name is a file of the art folder: a name with a path in it
  // (from a template or a downloaded asset) reads nothing outside it.
  const bool plain =
      !sprite.empty() && sprite.front() != '.' && sprite.find_first_of("/\\") == std::string_view::npos;
  if (art_folder_.empty() || !plain) return {};
  std::filesystem::path file = art_folder_ / (std::string(sprite) + ".png");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  return file;
}

SDL_Texture* PlaceholderArt::TextureOf(std::string_view sprite) {
  if (auto it = textures_.find(sprite); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (const std::filesystem::path file = PictureFile(sprite); !file.empty()) {
    const std::string refused = RefusalOf(file);
    if (refused.empty()) texture = IMG_LoadTexture(renderer_, file.c_str());
    if (texture == nullptr) {
      LogWarning("{}: not a picture ({}); the sprite is drawn as a box", file.string(),
                 refused.empty() ? IMG_GetError() : refused);
    } else {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  textures_.emplace(std::string(sprite), texture);
  return texture;
}

const PlaceholderArt::Alpha* PlaceholderArt::AlphaOf(std::string_view sprite) {
  if (auto it = alphas_.find(sprite); it != alphas_.end()) return it->second.get();
  std::unique_ptr<Alpha> alpha;
  // Only a picture the texture read could decode (that one warned already).
  if (TextureOf(sprite) != nullptr) {
    if (SDL_Surface* read = IMG_Load(PictureFile(sprite).c_str())) {
      if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0)) {
        alpha = std::make_unique<Alpha>();
        alpha->width = rgba->w;
        alpha->height = rgba->h;
        alpha->values.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
          const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
          for (int x = 0; x < rgba->w; ++x) alpha->values[static_cast<size_t>(y * rgba->w + x)] = row[x * 4 + 3];
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
      }
      SDL_FreeSurface(read);
    }
  }
  return alphas_.emplace(std::string(sprite), std::move(alpha)).first->second.get();
}

}  // namespace engine
