/*
 * Finds a sprite's PNG bytes, checks and decodes them, and keeps the outcome by name. Find answers
 * from pictures_ when it can; otherwise Bytes picks the place to read from and Decode makes the
 * surface and its alpha table. A failure is kept as a null entry, so it costs one attempt until
 * Refresh drops it. Refresh erases null entries only, and a map does not move its elements, so a
 * Picture pointer stays good for the cache's lifetime.
 */
#include "engine/draw/PictureCache.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Larger than any sprite's picture: a few bytes of PNG can claim gigabytes
// of pixels, which the decoder would ask for before it reads them.
constexpr uint32_t kMostPixelsPerSide = 4096;

// Checks the PNG header: empty when the bytes may be decoded, else why not.
std::string RefusalOf(const std::string& bytes) {
  const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
  // 24 bytes cover the signature (8), the chunk's length and type (4 + 4), and the width and
  // height (4 + 4), so the reads at 16 and 20 stay inside the buffer.
  if (bytes.size() < 24 || std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
    return "not a PNG picture";
  }
  // PNG numbers are big-endian: the bytes 00 00 01 00 read as 256.
  const auto be32 = [head](size_t at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) | head[at + 3];
  };
  const uint32_t width = be32(16), height = be32(20);
  if (width > kMostPixelsPerSide || height > kMostPixelsPerSide) {
    return fmt::format("{} x {} pixels, more than {} a side", width, height, kMostPixelsPerSide);
  }
  return {};
}

// Refusing a leading dot and both kinds of slash keeps the name from climbing out of the folder it
// is appended to, as "../x" would.
bool IsPlain(std::string_view sprite) {
  return !sprite.empty() && sprite.front() != '.' && sprite.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

PictureCache::~PictureCache() {
  for (auto& [name, picture] : pictures_) {
    if (picture != nullptr) SDL_FreeSurface(picture->pixels);
  }
}

bool PictureCache::Bytes(std::string_view sprite, std::shared_ptr<const std::string>& bytes,
                         std::string& origin) const {
  if (!IsPlain(sprite)) return false;
  for (const std::filesystem::path* folder : {&art_folder_, &package_folder_}) {
    if (folder->empty()) continue;
    const std::filesystem::path file = *folder / (std::string(sprite) + ".png");
    std::error_code ec;
    // With an error code the check does not throw; a path that cannot be examined counts as absent
    // and the next place is tried.
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    bytes = std::make_shared<const std::string>(text.str());
    origin = file.string();
    return true;
  }
  if (source_.bytes) bytes = source_.bytes(sprite);
  origin = fmt::format("the bundled picture {}", sprite);
  return bytes != nullptr;
}

std::unique_ptr<PictureCache::Picture> PictureCache::Decode(const std::string& bytes, const std::string& origin) {
  std::string refused = RefusalOf(bytes);
  SDL_Surface* rgba = nullptr;
  if (refused.empty()) {
    // The stream borrows the memory of `bytes`, and the final 1 has the loader close it.
    SDL_Surface* read = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (read != nullptr) {
      // RGBA32 means the byte order R, G, B, A on every platform, which the alpha copy below
      // relies on.
      rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(read);
    }
    if (rgba == nullptr) refused = IMG_GetError();
  }
  if (rgba == nullptr) {
    // insert reports whether the origin is new, so a picture refused again after a Refresh is not
    // logged twice.
    if (refused_.insert(origin).second) {
      LogWarning("{}: not a picture ({}); the sprite is drawn as a box", origin, refused);
    }
    return nullptr;
  }
  ++decoded_;
  auto picture = std::make_unique<Picture>();
  picture->pixels = rgba;
  PictureAlpha& alpha = picture->alpha;
  alpha.width = rgba->w;
  alpha.height = rgba->h;
  alpha.values.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, which may be more than width * 4; the alpha table itself is
    // packed.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) alpha.values[static_cast<size_t>(y * rgba->w + x)] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  return picture;
}

const PictureCache::Picture* PictureCache::Find(std::string_view sprite, bool part) {
  if (auto it = pictures_.find(sprite); it != pictures_.end()) return it->second.get();
  std::unique_ptr<Picture> picture;
  std::shared_ptr<const std::string> bytes;
  std::string origin;
  if (Bytes(sprite, bytes, origin)) picture = Decode(*bytes, origin);
  if (picture == nullptr) {
    // An image without a sprite is a plain box by design.
    if (!sprite.empty() && !part) fell_back_.emplace(sprite);
  } else if (auto was = fell_back_.find(sprite); was != fell_back_.end()) {
    // A picture found after a Refresh takes the sprite off the list of fall-backs.
    fell_back_.erase(was);
  }
  return pictures_.emplace(std::string(sprite), std::move(picture)).first->second.get();
}

void PictureCache::Refresh() {
  if (!source_.revision) return;
  const uint64_t revision = source_.revision();
  if (revision == revision_) return;
  revision_ = revision;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    it = it->second == nullptr ? pictures_.erase(it) : std::next(it);
  }
  ++epoch_;
}

}  // namespace engine
