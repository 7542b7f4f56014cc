#pragma once
// An interface image showing a picture fetched by address. While loading,
// after a failure and with no address it shows `empty_image`; an address
// asked for during a load waits for it, and only the newest one is loaded
// next.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/graphics/RawImage.h"
#include "ui/framework/widgets/QWebImageCache.h"

class QWebImage : public engine::RawImage {
 public:
  std::shared_ptr<engine::Texture> empty_image;

  // None or "": clears the widget.
  void Setup(const std::optional<std::string>& url);
  void SetupEmpty() { set_texture(empty_image); }
  void LoadCallback(const QWebImageCacheItem* item);

  bool loading() const { return _loading; }
  const QWebImageCacheItem* cache_item() const { return _cache_item; }
  // The address last asked for; none after an empty one.
  const std::optional<std::string>& target_url() const { return _target_url; }

 private:
  void Request(const std::string& url);

  const QWebImageCacheItem* _cache_item = nullptr;
  std::string _load_url;
  std::optional<std::string> _target_url;
  bool _loading = false;
};
