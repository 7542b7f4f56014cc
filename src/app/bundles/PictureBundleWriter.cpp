/*
 * Collects the PNG files of a folder, writes them as one bundle, updates the catalogue and copies
 * out the shipped pictures. The entries map feeds both the bundle and the copies, so each picture
 * is read from disk once. The order matters: the bundle is written before its checksum and length
 * are taken, and those go into the catalogue entry before the JSON is encoded. A throw partway
 * leaves the output made so far in place.
 */
#include "app/bundles/PictureBundleWriter.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "app/bundles/AssetBundleHash.h"
#include "engine/assets/AssetBundle.h"

namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // A file that did not open fails here; an empty one passes and is turned down by IsPng.
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return bytes.str();
}

bool IsPng(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

}  // namespace

PictureBundle WritePictureBundle(const std::filesystem::path& pictures, AssetBundleSources catalogue,
                                 const std::filesystem::path& out, PictureBundle bundle,
                                 const std::vector<std::string>& shipped) {
  // Sorted by name, because directory_iterator gives files in no set order and the bundle should
  // not depend on it.
  std::map<std::string, std::string> entries;
  std::error_code error;
  // The error_code form makes a missing folder count as one without pictures instead of throwing.
  if (std::filesystem::is_directory(pictures, error)) {
    for (const auto& item : std::filesystem::directory_iterator(pictures)) {
      if (!item.is_regular_file() || item.path().extension() != ".png") continue;
      std::string bytes = ReadFile(item.path());
      if (!IsPng(bytes)) throw std::runtime_error(item.path().string() + " is not a PNG file");
      // The file castle.png becomes the entry kBundleKind + "/castle".
      entries.emplace(std::string(engine::BundlePicture::kBundleKind) + "/" + item.path().stem().string(),
                      std::move(bytes));
    }
  }
  std::filesystem::create_directories(out);
  AssetBundleSource source;
  source.asset_bundle_name = bundle.name;
  source.app_version_code = bundle.app_version_code;
  // filename() drops the "asset_bundles/" prefix of the download path and leaves the bare file
  // name.
  const std::filesystem::path file = out / std::filesystem::path(source.getRemoteDownloadUrl()).filename();
  auto& sources = catalogue.sources;
  // Old entries of this name go first, so the push_back below can't leave two.
  sources.erase(std::remove_if(sources.begin(), sources.end(),
                               [&](const AssetBundleSource& s) { return s.asset_bundle_name == bundle.name; }),
                sources.end());
  std::filesystem::remove(file, error);
  if (!entries.empty()) {
    engine::WriteAssetBundle(file.string(), entries);
    source.platform_type = AssetBundleSource::PlatformType::Both;
    source.asset_type = AssetBundleSource::AssetType::Shared;
    source.is_remote = true;
    source.checksum = AssetBundleUtil::calcChecksum(file.string());
    source.file_length = AssetBundleUtil::getFileLength(file.string());
    if (source.file_length < 0) throw std::runtime_error("cannot read " + file.string());
    sources.push_back(source);
  }
  std::ofstream json(out / "AssetBundleSources.json", std::ios::binary | std::ios::trunc);
  json << catalogue.Encode() << "\n";
  if (!json) throw std::runtime_error("cannot write " + (out / "AssetBundleSources.json").string());
  bundle.pictures = static_cast<int>(entries.size());
  const std::filesystem::path package = out / "pictures";
  std::filesystem::remove_all(package, error);
  std::filesystem::create_directories(package);
  for (const std::string& name : shipped) {
    auto entry = entries.find(std::string(engine::BundlePicture::kBundleKind) + "/" + name);
    if (entry == entries.end()) continue;
    std::ofstream png(package / (name + ".png"), std::ios::binary | std::ios::trunc);
    png << entry->second;
    if (!png) throw std::runtime_error("cannot write " + (package / (name + ".png")).string());
    // Counts up from the value passed in, while pictures is overwritten.
    ++bundle.shipped;
  }
  return bundle;
}
