#pragma once
// The sprites' pictures, each decoded once for every renderer that draws it
// (the window and the offscreen screenshot share one cache). A sprite's
// picture is NAME.png of the art folder when there is one (the folder
// overrides), else NAME.png of the package's pictures (those shipped with
// the client, for what is drawn before the download), else the PNG bytes the
// picture source gives for NAME (the downloaded asset bundles), else none:
// the sprite is drawn as a box.
//
// Only a plain NAME is a file of the art folder: a name with a path in it
// (from a template or a downloaded asset) reads nothing outside it. A
// picture that is not a PNG, or claims more pixels than a sprite's picture
// has (more than 4096 a side), gives one warning and the box from then on.
//
// A sprite that had no picture is asked for again once the source's
// revision changed (a bundle opened since), so the screens drawn before the
// download get their pictures after it. Main thread only.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PictureSource {
  // Changes whenever the pictures it gives may have changed.
  std::function<uint64_t()> revision;
  // The PNG bytes of the sprite's picture, or null.
  std::function<std::shared_ptr<const std::string>(std::string_view sprite)> bytes;
};

// A picture's alpha, row 0 at the top, for the masks that cut by it.
struct PictureAlpha {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;
  uint8_t At(int x, int y) const { return values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

class PictureCache {
 public:
  struct Picture {
    SDL_Surface* pixels = nullptr;  // RGBA32, kept for every renderer's texture
    PictureAlpha alpha;
  };

  PictureCache() = default;
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Where NAME.png pictures are looked for first; none when empty.
  void set_art_folder(std::filesystem::path folder) { art_folder_ = std::move(folder); }
  // Where the package's NAME.png pictures are; none when empty.
  void set_package_folder(std::filesystem::path folder) { package_folder_ = std::move(folder); }
  void set_source(PictureSource source) { source_ = std::move(source); }

  // The sprite's decoded picture, or nullptr for a box.
  const Picture* Find(std::string_view sprite) { return Find(sprite, false); }
  // A part a sprite may go without (its team picture): nullptr for none,
  // which is no fall-back.
  const Picture* FindPart(std::string_view part) { return Find(part, true); }
  // Forgets the sprites that had no picture when the source's revision
  // changed since the last call; `epoch` then counts up.
  void Refresh();
  uint64_t epoch() const { return epoch_; }

  // Pictures decoded so far (each at most once while it is kept).
  int64_t decoded() const { return decoded_; }
  // The sprites asked for whose latest look found no picture, sorted (an
  // empty name, an image without a sprite, is none).
  const std::set<std::string, std::less<>>& fell_back() const { return fell_back_; }

 private:
  // The picture's PNG bytes and where they came from; false when neither
  // the folder nor the source has it.
  bool Bytes(std::string_view sprite, std::shared_ptr<const std::string>& bytes, std::string& origin) const;
  std::unique_ptr<Picture> Decode(const std::string& bytes, const std::string& origin);
  const Picture* Find(std::string_view name, bool part);

  std::filesystem::path art_folder_;
  std::filesystem::path package_folder_;
  PictureSource source_;
  uint64_t revision_ = 0;
  uint64_t epoch_ = 0;
  int64_t decoded_ = 0;
  // Every sprite asked for: its picture, or nullptr once looked for.
  std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
  std::set<std::string, std::less<>> fell_back_;
  // Refused pictures, warned of once.
  std::set<std::string, std::less<>> refused_;
};

}  // namespace engine
