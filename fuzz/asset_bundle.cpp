// Feeds arbitrary bytes to the bundle reader as a downloaded bundle file and
// to the catalogue reader. A file that opens must answer every asset lookup
// without crashing and within its entry cap; one that does not open must
// fail with the reader's error.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/bundles/AssetBundleSource.h"
#include "engine/log/Log.h"
#include "engine/assets/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    return (std::filesystem::temp_directory_path() / ("fuzz-bundle-" + std::to_string(::getpid()))).string();
  }();
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  try {
    auto bundle = engine::AssetBundle::LoadFromFile(path);
    for (const std::string& name : bundle->GetAllAssetNames()) {
      (void)bundle->LoadAsset<engine::BundleData>(name);
      (void)bundle->LoadAsset<engine::SpriteAtlas>(name);
    }
  } catch (const engine::AssetBundleError&) {
  }
  try {
    (void)AssetBundleSources::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
