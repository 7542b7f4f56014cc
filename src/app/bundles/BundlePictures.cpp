#include "app/bundles/BundlePictures.h"

#include "app/bundles/AssetBundleManager.h"

namespace bundle_pictures {
namespace {

AssetBundleCache* SharedCache() {
  AssetBundleManager* manager = AssetBundleManager::instance();
  return manager != nullptr ? &manager->getCache(AssetBundleSource::AssetType::Shared) : nullptr;
}

}  // namespace

uint64_t OpenedBundles() {
  const AssetBundleCache* cache = SharedCache();
  if (cache == nullptr) return 0;
  uint64_t open = 0;
  for (const auto& [source, bundle] : cache->bundles()) open += bundle != nullptr ? 1 : 0;
  return open;
}

std::shared_ptr<const std::string> Find(std::string_view sprite) {
  AssetBundleCache* cache = SharedCache();
  if (cache == nullptr) return nullptr;
  // The cache's load logs an error for a name no bundle holds: most sprites
  // asked for have no picture, which is no error.
  bool held = cache->isCached(sprite);
  for (const auto& [source, bundle] : cache->bundles()) {
    held = held || (bundle != nullptr && bundle->Contains(engine::BundlePicture::kBundleKind, sprite));
  }
  if (!held) return nullptr;
  std::shared_ptr<engine::BundlePicture> picture = cache->loadAsset<engine::BundlePicture>(sprite);
  if (picture == nullptr) return nullptr;
  return std::shared_ptr<const std::string>(picture, &picture->bytes);
}

}  // namespace bundle_pictures
