#pragma once
// Pictures fetched by address (flags, notice images, profile pictures): at
// most one fetch per address at a time, decoded textures kept for the run,
// the downloaded bytes kept in a file cache on the device. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/rendering/Texture2D.h"

struct QWebImageCacheItem {
  std::string url;
  std::string file_path;
  std::shared_ptr<engine::Texture2D> texture;
};

class QWebImageCache {
 public:
  using Callback = std::function<void(const QWebImageCacheItem*)>;

  // The cache folder is "{temporary cache}/web_image_cache".
  static void InitSingleton(const std::string& temporary_cache_path);
  static QWebImageCache* instance() { return _instance.get(); }
  static void DestroySingleton() { _instance.reset(); }

  void Init(const std::string& temporary_cache_path);
  const std::string& cache_path() const { return _cache_path; }
  std::string makeFilePath(const std::string& url) const;
  // Calls back exactly once: with the picture, or none. A cached picture is
  // answered before this returns.
  void getWebImage(const std::string& url, Callback callback);
  void AddCallbackList(const std::string& key, Callback callback);
  void ExecutionCallback(const std::string& key, const QWebImageCacheItem* item);

 private:
  void OnLoaded(const std::string& key, const std::string& url, const std::string& file_path, bool success,
                const std::vector<uint8_t>& bytes, int length, const Callback& callback);

  static inline std::unique_ptr<QWebImageCache> _instance;
  std::map<std::string, std::unique_ptr<QWebImageCacheItem>> cache_map;
  std::set<std::string> loading_set;
  std::string _cache_path;
  std::map<std::string, std::vector<Callback>> _dic_callback;
};
