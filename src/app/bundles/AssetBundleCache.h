#pragma once
// The assets of one asset type: those already loaded, by name, and the
// catalogue entries of that type with their bundles once opened. A name is
// searched in the bundles once per stay in the cache; later loads are one
// lookup. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/bundles/AssetBundleSource.h"
#include "engine/log/Log.h"
#include "engine/scene/Routine.h"
#include "engine/assets/AssetBundle.h"
#include <map>

// What an asynchronous load found, or none.
template <typename T>
struct AsyncLoadResult {
  std::shared_ptr<T> result_object;
};

class AssetBundleCache {
 public:
  struct Entry {
    std::shared_ptr<void> object;
    std::type_index type = typeid(void);
  };
  using Bundles = std::vector<std::pair<const AssetBundleSource*, std::shared_ptr<engine::AssetBundle>>>;

  static std::unique_ptr<AssetBundleCache> create(AssetBundleSource::AssetType type, bool editor_test_mode);

  AssetBundleSource::AssetType asset_type() const { return _asset_type; }
  void addSource(const AssetBundleSource* source) { _asset_bundles.emplace_back(source, nullptr); }
  void setAssetBundle(const AssetBundleSource* source, std::shared_ptr<engine::AssetBundle> bundle);
  bool isAssetBundleLoaded(const AssetBundleSource* source) const;
  const Bundles& bundles() const { return _asset_bundles; }

  bool isCached(std::string_view name) const { return _cache.find(name) != _cache.end(); }
  const Entry* getCache(std::string_view name) const;
  void removeCache(std::string_view name) {
    if (auto found = _cache.find(name); found != _cache.end()) _cache.erase(found);
  }
  // Adds the entry unless the name is there (used by other loaders and tests).
  void putCache(const std::string& name, Entry entry) { _cache.emplace(name, std::move(entry)); }
  const std::map<std::string, Entry, std::less<>>& getCacheEnumerator() const { return _cache; }
  int getCacheCount() const { return static_cast<int>(_cache.size()); }
  void purgeCache() { _cache.clear(); }

  template <typename T>
  std::shared_ptr<T> loadAsset(std::string_view name);
  // A routine; the result goes into `holder`, which must outlive it.
  template <typename T>
  engine::Routine loadAssetAsync(std::string name, AsyncLoadResult<T>* holder);

 private:
  template <typename T>
  std::shared_ptr<T> Cached(std::string_view name) const;
  void LogNotFound(std::string_view name) const {
    engine::LogError("load from asset bundle fail : asset_type[{0}] name[{1}]", AssetTypeName(_asset_type), name);
  }

  AssetBundleSource::AssetType _asset_type = AssetBundleSource::AssetType::Shared;
  std::map<std::string, Entry, std::less<>> _cache;
  Bundles _asset_bundles;
  bool _is_editor_test_mode = false;
};

template <typename T>
std::shared_ptr<T> AssetBundleCache::Cached(std::string_view name) const {
  const Entry* entry = getCache(name);
  if (entry == nullptr || entry->type != typeid(T)) return nullptr;
  return std::static_pointer_cast<T>(entry->object);
}

template <typename T>
std::shared_ptr<T> AssetBundleCache::loadAsset(std::string_view name) {
  if (isCached(name)) return Cached<T>(name);
  for (auto& [source, bundle] : _asset_bundles) {
    if (!bundle) {
      engine::LogError("asset bundle is not created : {0}", source->asset_bundle_name);
      continue;
    }
    if (!bundle->Contains(name)) continue;
    if (std::shared_ptr<T> asset = bundle->template LoadAsset<T>(name)) {
      putCache(std::string(name), Entry{asset, typeid(T)});
      return asset;
    }
  }
  LogNotFound(name);
  return nullptr;
}

template <typename T>
engine::Routine AssetBundleCache::loadAssetAsync(std::string name, AsyncLoadResult<T>* holder) {
  if (isCached(name)) {
    holder->result_object = Cached<T>(name);
    co_return;
  }
  for (size_t i = 0; i < _asset_bundles.size(); ++i) {
    auto [source, bundle] = _asset_bundles[i];
    if (!bundle) {
      engine::LogError("asset bundle is not created : {0}", source->asset_bundle_name);
      continue;
    }
    if (!bundle->Contains(name)) {
      engine::Log("asset bundle doest not contains : bundle[{0}] name[{1}]", source->asset_bundle_name, name);
      continue;
    }
    // The engine's loading of one asset ends in the next frame.
    co_await engine::NextFrame{};
    if (std::shared_ptr<T> asset = bundle->template LoadAsset<T>(name)) {
      putCache(name, Entry{asset, typeid(T)});
      holder->result_object = Cached<T>(name);
      co_return;
    }
  }
  LogNotFound(name);
  holder->result_object = nullptr;
}
