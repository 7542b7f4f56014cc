/*
 * Turns catalogue entries into file paths and download addresses, and converts the catalogue
 * between JSON text and structs. Parse fills the whole list before returning it, so a caller gets
 * a full catalogue or an exception. Encode writes the same keys that Parse reads, so both must
 * change together when a field is added. The paths are computed at each call from the device
 * version and the folders set in AssetBundlePaths.
 */
#include "app/bundles/AssetBundleSource.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/bundles/AssetBundlePaths.h"
#include "engine/app/DeviceState.h"

std::string AssetBundleSource::getRemoteLocalPath() const {
  return fmt::format("{0}/AssetBundles/{1}.{2}.{3}.assetbundle", AssetBundlePaths::persistentDataPath(),
                     engine::DeviceState::version(), app_version_code, asset_bundle_name);
}

// Version, code and name must stay in step with getRemoteLocalPath; WritePictureBundle also takes
// its output file name from this path.
std::string AssetBundleSource::getRemoteDownloadUrl() const {
  return fmt::format("asset_bundles/{0}.{1}.{2}.assetbundle", engine::DeviceState::version(), app_version_code,
                     asset_bundle_name);
}

std::string AssetBundleSource::getInternalPath() const {
  return fmt::format("{0}/{1}.assetbundle", AssetBundlePaths::packageDataPath(), asset_bundle_name);
}

const char* AssetTypeName(AssetBundleSource::AssetType type) {
  static const char* const names[] = {"Shared", "Actor", "TeamColor", "Map", "Castle", "ActorSkin", "Emoticon", "BGM"};
  // The names sit in enum order, so a new type needs its name here and a higher kAssetTypeCount;
  // an index of 8 or -1 gives "Unknown".
  int index = static_cast<int>(type);
  return index >= 0 && index < AssetBundleSource::kAssetTypeCount ? names[index] : "Unknown";
}

AssetBundleSources AssetBundleSources::Parse(std::string_view json_text) {
  // With exceptions off, malformed text gives a discarded value, which is not an object either, so
  // the next check catches both cases.
  nlohmann::json json = nlohmann::json::parse(json_text, nullptr, false);
  if (!json.is_object()) throw std::runtime_error("asset bundle catalogue is not a json object");
  try {
    AssetBundleSources catalogue;
    catalogue.is_full_package = json.at("is_full_package").get<bool>();
    for (const nlohmann::json& entry : json.at("sources")) {
      AssetBundleSource source;
      source.asset_bundle_name = entry.at("asset_bundle_name").get<std::string>();
      source.platform_type = static_cast<AssetBundleSource::PlatformType>(entry.at("platform_type").get<int32_t>());
      int32_t type = entry.at("asset_type").get<int32_t>();
      // Checked before the cast. This runtime_error is no json exception, so it passes the handler
      // below unchanged.
      if (type < 0 || type >= AssetBundleSource::kAssetTypeCount) throw std::runtime_error("unknown asset_type");
      source.asset_type = static_cast<AssetBundleSource::AssetType>(type);
      source.editor_path = entry.value("editor_path", "");
      source.editor_path_for_atlas = entry.value("editor_path_for_atlas", "");
      source.is_remote = entry.at("is_remote").get<bool>();
      source.checksum = entry.at("checksum").get<int32_t>();
      source.file_length = entry.at("file_length").get<int32_t>();
      source.app_version_code = entry.at("app_version_code").get<std::string>();
      catalogue.sources.push_back(std::move(source));
    }
    return catalogue;
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(std::string("asset bundle catalogue : ") + error.what());
  }
}

std::string AssetBundleSources::Encode() const {
  // ordered_json keeps insertion order, so the fields come out in the order written here instead
  // of sorted by key.
  nlohmann::ordered_json json;
  json["is_full_package"] = is_full_package;
  json["sources"] = nlohmann::ordered_json::array();
  for (const AssetBundleSource& source : sources) {
    nlohmann::ordered_json entry;
    entry["asset_bundle_name"] = source.asset_bundle_name;
    entry["platform_type"] = static_cast<int32_t>(source.platform_type);
    entry["asset_type"] = static_cast<int32_t>(source.asset_type);
    entry["editor_path"] = source.editor_path;
    entry["editor_path_for_atlas"] = source.editor_path_for_atlas;
    entry["is_remote"] = source.is_remote;
    entry["checksum"] = source.checksum;
    entry["file_length"] = source.file_length;
    entry["app_version_code"] = source.app_version_code;
    json["sources"].push_back(std::move(entry));
  }
  return json.dump(1);
}
