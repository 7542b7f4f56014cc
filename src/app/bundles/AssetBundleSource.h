#pragma once
// One entry of the bundle catalogue that ships with the application, and the
// catalogue itself. The catalogue is a JSON resource: {"is_full_package":
// bool, "sources": [{field: value, ...}, ...]} with the fields below.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct AssetBundleSource {
  enum class PlatformType : int32_t { Both = 0, IOS = 1, AOS = 2, Windows = 3, OSX = 4 };
  enum class AssetType : int32_t { Shared = 0, Actor = 1, TeamColor = 2, Map = 3, Castle = 4, ActorSkin = 5, Emoticon = 6, BGM = 7 };
  static constexpr int kAssetTypeCount = 8;

  std::string asset_bundle_name;
  PlatformType platform_type = PlatformType::Both;
  AssetType asset_type = AssetType::Shared;
  std::string editor_path;
  std::string editor_path_for_atlas;
  bool is_remote = false;
  int32_t checksum = 0;
  int32_t file_length = 0;
  std::string app_version_code;
  bool is_editor_test_mode = false;

  // "{persistent}/AssetBundles/{version}.{code}.{name}.assetbundle".
  std::string getRemoteLocalPath() const;
  // "asset_bundles/{version}.{code}.{name}.assetbundle", a CDN path.
  std::string getRemoteDownloadUrl() const;
  // "{package data}/{name}.assetbundle".
  std::string getInternalPath() const;
  bool checkPlatform() const {
    return platform_type == PlatformType::Both || platform_type == PlatformType::AOS;
  }
  bool isRemote() const { return is_remote; }
};

const char* AssetTypeName(AssetBundleSource::AssetType type);

struct AssetBundleSources {
  static constexpr std::string_view kResourceName = "AssetBundle/AssetBundleSources";
  bool is_full_package = false;
  std::vector<AssetBundleSource> sources;

  // Throws std::runtime_error on text that is not such a catalogue.
  static AssetBundleSources Parse(std::string_view json_text);
  std::string Encode() const;
};
