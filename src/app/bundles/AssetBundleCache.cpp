/*
 * Sets up the cache for one asset type, attaches opened bundles to its known catalogue entries and
 * answers lookups without loading anything.
 */
#include "app/bundles/AssetBundleCache.h"

std::unique_ptr<AssetBundleCache> AssetBundleCache::create(AssetBundleSource::AssetType type, bool editor_test_mode) {
  auto cache = std::make_unique<AssetBundleCache>();
  cache->_asset_type = type;
  cache->_is_editor_test_mode = editor_test_mode;
  return cache;
}

void AssetBundleCache::setAssetBundle(const AssetBundleSource* source, std::shared_ptr<engine::AssetBundle> bundle) {
  for (auto& [known, held] : _asset_bundles) {
    if (known == source) held = std::move(bundle);
  }
}

bool AssetBundleCache::isAssetBundleLoaded(const AssetBundleSource* source) const {
  for (const auto& [known, held] : _asset_bundles) {
    if (known == source) return held != nullptr;
  }
  return false;
}

const AssetBundleCache::Entry* AssetBundleCache::getCache(std::string_view name) const {
  // The pointer leads into the map, whose entries stay put when others are added, so it holds
  // until this entry is removed or the cache purged.
  auto found = _cache.find(name);
  return found == _cache.end() ? nullptr : &found->second;
}
