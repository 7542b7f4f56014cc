#pragma once
// The skin preview's root: starts the services the preview needs, brings
// in the reference data (from the development endpoint `url` when one is
// set, else or on failure from the local data folder), then starts the
// preview. This build draws placeholder art and has no asset bundles to
// fetch: the bundle step ends at once.

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class SkinWork_MainControle : public engine::Component {
 public:
  static SkinWork_MainControle* instance() { return _instance; }

  // Under it lie the preview's screens.
  engine::GameObject* tr_skin_root = nullptr;
  // The development reference-data endpoint (a setting; HTTPS only).
  std::string url;
  std::string ca_file;
  std::filesystem::path data_folder;
  // The downloaded tables' cache.
  std::filesystem::path cache_folder;

  void Awake() override;
  void OnDestroy() override;
  void Init();

  bool ready() const { return _ready; }
  bool refdata_from_url() const { return _from_url; }

  void onLoadAssetBundles_Complete() { _complete_load_asset_bundle = true; }
  void onLoadAssetBundles_Progress(float) {}
  void onLoadAssetBundles_Fail() {}
  void onLoadAssetBundles_DownloadStart() {}
  void onLoadAssetBundles_DownloadProgress(float) {}
  void onLoadAssetBundles_DownloadComplete() {}

 private:
  engine::Routine _LoadRefData();

  static inline SkinWork_MainControle* _instance = nullptr;
  bool _complete_load_asset_bundle = false;
  bool _ready = false;
  bool _from_url = false;
};
