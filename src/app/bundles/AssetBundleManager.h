#pragma once
// The one owner of the asset bundles: the catalogue of this platform, one
// cache per asset type, the clean-up of bundle files of older versions, the
// atlas requests of sprites, the typed loads, and at start-up the size check
// and the load of every bundle (checked, downloaded with resume from the
// primary then the secondary CDN base, verified by checksum, opened).
// Main thread only; the file and network work runs as jobs on worker 0.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bundles/AssetBundleCache.h"
#include "app/bundles/AssetBundleSource.h"
#include "engine/scene/Routine.h"
#include "engine/assets/AssetBundle.h"

class AssetBundleManager {
 public:
  class LoadAssetBundleListener {
   public:
    virtual ~LoadAssetBundleListener() = default;
    virtual void onLoadAssetBundles_Progress(float progress) = 0;
    virtual void onLoadAssetBundles_Fail(int step) = 0;
    virtual void onLoadAssetBundles_Complete() = 0;
    virtual void onLoadAssetBundles_DownloadStart(const std::string& name) = 0;
    virtual void onLoadAssetBundles_DownloadProgress(float progress) = 0;
    virtual void onLoadAssetBundles_DownloadComplete() = 0;
  };

  // Longest atlas tag looked up.
  static constexpr size_t kMaxAtlasTagLength = 512;

  static void InitSingleton();
  // With a catalogue in hand (tools, tests).
  static void InitSingleton(AssetBundleSources catalogue);
  static AssetBundleManager* instance() { return _instance.get(); }
  static void DestroySingleton() { _instance.reset(); }

  // Reads the catalogue: the resource "AssetBundle/AssetBundleSources" when
  // the host entered one, else that file (".json") in the package folder.
  // A missing or unreadable catalogue is an empty one (logged).
  void Init();
  void Init(AssetBundleSources catalogue);

  void setUseHalfSizeAtlas(bool use) { _use_half_size_atlas = use; }
  bool isUseHalSizeAtlas() const { return _use_half_size_atlas; }
  bool isEditorTestMode() const { return false; }
  bool is_full_package() const { return _is_full_package; }
  AssetBundleCache& getCache(AssetBundleSource::AssetType type) { return *_asset_bundle_caches[static_cast<size_t>(type)]; }
  const std::vector<std::unique_ptr<AssetBundleSource>>& sources() const { return _asset_bundle_source_list; }

  template <typename T>
  std::shared_ptr<T> LoadShared(std::string_view name) { return getCache(AssetBundleSource::AssetType::Shared).loadAsset<T>(name); }
  template <typename T>
  std::shared_ptr<T> LoadActor(std::string_view name) { return getCache(AssetBundleSource::AssetType::Actor).loadAsset<T>(name); }
  template <typename T>
  std::shared_ptr<T> LoadTeamColor(std::string_view name) { return getCache(AssetBundleSource::AssetType::TeamColor).loadAsset<T>(name); }
  template <typename T>
  std::shared_ptr<T> LoadMap(std::string_view name) { return getCache(AssetBundleSource::AssetType::Map).loadAsset<T>(name); }
  template <typename T>
  std::shared_ptr<T> LoadCastle(std::string_view name) { return getCache(AssetBundleSource::AssetType::Castle).loadAsset<T>(name); }
  template <typename T>
  std::shared_ptr<T> LoadActorSkin(std::string_view name) { return getCache(AssetBundleSource::AssetType::ActorSkin).loadAsset<T>(name); }
  template <typename T>
  std::shared_ptr<T> LoadEmoticon(std::string_view name) { return getCache(AssetBundleSource::AssetType::Emoticon).loadAsset<T>(name); }

  // Routines the caller runs; the result is in `holder` when they end.
  template <typename T>
  engine::Routine LoadActorAsync(std::string name, AsyncLoadResult<T>* holder) {
    return getCache(AssetBundleSource::AssetType::Actor).loadAssetAsync<T>(std::move(name), holder);
  }
  template <typename T>
  engine::Routine LoadTeamColorAsync(std::string name, AsyncLoadResult<T>* holder) {
    return getCache(AssetBundleSource::AssetType::TeamColor).loadAssetAsync<T>(std::move(name), holder);
  }
  template <typename T>
  engine::Routine LoadActorSkinAsync(std::string name, AsyncLoadResult<T>* holder) {
    return getCache(AssetBundleSource::AssetType::ActorSkin).loadAssetAsync<T>(std::move(name), holder);
  }

  // The engine's request for an atlas a sprite refers to.
  void onAtlasRequested(const std::optional<std::string>& tag,
                        const std::function<void(std::shared_ptr<engine::SpriteAtlas>)>& callback);
  void onAtlasRegistered(const std::shared_ptr<engine::SpriteAtlas>&) {}

  // Counts the remote bundles to download and their size in whole MB.
  using CheckCallback = std::function<void(bool ok, int count, int megabytes)>;
  engine::Routine checkRemoteAssetBundles(CheckCallback callback);
  // Opens every bundle, downloading and verifying the remote ones first.
  // `listener` must outlive the routine.
  engine::Routine loadAssetBundles(float progress_begin, float progress_end, LoadAssetBundleListener* listener);

  // Seconds between looks at a running job.
  static constexpr float kPollSeconds = 0.05f;

 private:
  bool isRemoteActive(const AssetBundleSource& source) const { return source.is_remote && !_is_full_package; }
  void CleanOldBundles();
  // Downloads one bundle from one base and verifies it; true when the file
  // is the catalogue's.
  engine::Routine DownloadAttempt(const AssetBundleSource* source, bool primary, LoadAssetBundleListener* listener,
                                  bool* verified);

  static inline std::unique_ptr<AssetBundleManager> _instance;
  std::vector<std::unique_ptr<AssetBundleSource>> _asset_bundle_source_list;
  std::vector<std::unique_ptr<AssetBundleCache>> _asset_bundle_caches;
  bool _is_full_package = false;
  bool _use_half_size_atlas = false;
};
