/*
 * Setup records the wanted address, Request asks the cache for it, and LoadCallback compares what
 * arrived with what is wanted by then.
 */
#include "ui/framework/widgets/QWebImage.h"

#include "engine/scene/Object.h"

void QWebImage::Setup(const std::optional<std::string>& url) {
  SetupEmpty();
  if (!url || url->empty()) {
    _target_url.reset();
    return;
  }
  _target_url = *url;
  if (_loading) return;  // the running load continues with the newest address
  _loading = true;
  Request(*url);
}

void QWebImage::Request(const std::string& url) {
  _load_url = url;
  QWebImageCache* cache = QWebImageCache::instance();
  if (cache == nullptr) {
    LoadCallback(nullptr);
    return;
  }
  // The widget may be destroyed before its picture arrives.
  engine::Ref<QWebImage> self(this);
  cache->getWebImage(url, [self](const QWebImageCacheItem* item) {
    if (QWebImage* widget = self.get()) widget->LoadCallback(item);
  });
}

void QWebImage::LoadCallback(const QWebImageCacheItem* item) {
  _cache_item = item;
  if (item != nullptr) set_texture(item->texture);
  // If B and then C are asked for while A loads, only _target_url moves. When A arrives it no
  // longer matches _load_url, so C is requested and B never is.
  if (_target_url && *_target_url == _load_url) {
    _loading = false;
  } else if (_target_url) {
    Request(*_target_url);
  } else {
    _loading = false;
    SetupEmpty();
  }
}
