#pragma once
// Asset bundles of this program's own format: a zip archive whose entries are
// named "{kind}/{asset name}", the kind saying what the asset becomes when it
// is loaded ("data" a data asset, "atlas" a sprite atlas listing one sprite
// name a line). A bundle file comes from outside (the CDN), so opening it
// checks the archive and its directory, and every entry is read against the
// size its directory announces, within a cap. Main thread only.

#include <zip.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A data asset: named bytes the game reads its own way.
struct BundleData {
  static constexpr std::string_view kBundleKind = "data";
  std::string name;
  std::string bytes;
  static std::shared_ptr<BundleData> FromBundleBytes(std::string name, std::string bytes);
};

// A sprite's picture: the bytes of a PNG file, decoded where it is drawn
// (which checks them).
struct BundlePicture {
  static constexpr std::string_view kBundleKind = "picture";
  std::string name;
  std::string bytes;
  static std::shared_ptr<BundlePicture> FromBundleBytes(std::string name, std::string bytes);
};

// The sprite names of one atlas, in file order.
struct SpriteAtlas {
  static constexpr std::string_view kBundleKind = "atlas";
  std::string name;
  std::vector<std::string> sprites;
  static std::shared_ptr<SpriteAtlas> FromBundleBytes(std::string name, std::string bytes);
};

class AssetBundle {
 public:
  static constexpr int64_t kMaxEntryBytes = int64_t{64} << 20;
  static constexpr int64_t kMaxEntries = 65536;

  // Throws AssetBundleError when the file is not such an archive.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& path() const { return path_; }
  // Holds an asset of that name, of any kind.
  bool Contains(std::string_view asset_name) const;
  // Holds an asset of that name of that kind.
  bool Contains(std::string_view kind, std::string_view asset_name) const;
  std::vector<std::string> GetAllAssetNames() const;

  // The asset as a T; none when the bundle holds no T of that name or its
  // entry cannot be read (logged).
  template <typename T>
  std::shared_ptr<T> LoadAsset(std::string_view asset_name) {
    std::string bytes;
    if (!ReadEntry(T::kBundleKind, asset_name, bytes)) return nullptr;
    ++loaded_asset_count_;
    return T::FromBundleBytes(std::string(asset_name), std::move(bytes));
  }

  // Assets made from bundles since the start of the run (all bundles).
  static int64_t loaded_asset_count() { return loaded_asset_count_; }

 private:
  AssetBundle(std::string path, zip_t* archive) : path_(std::move(path)), archive_(archive) {}
  bool ReadEntry(std::string_view kind, std::string_view asset_name, std::string& bytes);

  std::string path_;
  zip_t* archive_;
  // "{kind}/{name}" → entry index.
  std::map<std::string, zip_uint64_t, std::less<>> entries_;
  std::map<std::string, int, std::less<>> names_;
  static inline int64_t loaded_asset_count_ = 0;
};

// The opening of a bundle across frames: the archive's directory is read in
// the first step, the check of its entries in the second. `Step` is called
// once per frame by whoever waits for it.
class AssetBundleCreateRequest {
 public:
  explicit AssetBundleCreateRequest(std::string path) : path_(std::move(path)) {}
  void Step();
  bool isDone() const { return done_; }
  // 0 before the first step, 0.5 after it, 1 when done.
  float progress() const { return done_ ? 1.0f : (stage_ == 0 ? 0.0f : 0.5f); }
  // None when the file did not open as a bundle.
  const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

 private:
  std::string path_;
  int stage_ = 0;
  bool done_ = false;
  std::shared_ptr<AssetBundle> bundle_;
};

// Writes a bundle file (the program that builds the sample bundles, tests).
// `entries` maps "{kind}/{name}" to the bytes.
void WriteAssetBundle(const std::string& path, const std::map<std::string, std::string>& entries);

}  // namespace engine
