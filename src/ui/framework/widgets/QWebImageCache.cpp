/*
 * Answers picture requests from memory, or starts one loader per address and decodes the bytes it
 * brings. A hash of the address is the shared key: it names the entry in cache_map, the mark in
 * loading_set, the waiting list in _dic_callback and the file on disk. The first asker's callback
 * travels with the loader, while later askers wait in the list until OnLoaded answers them all.
 */
#include "ui/framework/widgets/QWebImageCache.h"

#include <filesystem>
#include <span>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/rendering/ImageDecode.h"
#include "foundation/util/Util.h"
#include "ui/framework/widgets/QWebImageLoader.h"

void QWebImageCache::InitSingleton(const std::string& temporary_cache_path) {
  _instance = std::make_unique<QWebImageCache>();
  _instance->Init(temporary_cache_path);
}

void QWebImageCache::Init(const std::string& temporary_cache_path) {
  _cache_path = temporary_cache_path + "/web_image_cache";
  std::error_code error;
  std::filesystem::create_directories(_cache_path, error);
  // A folder that already exists is no error here. A real failure is only logged, and requests
  // still go on to the loader.
  if (error) engine::LogError("web image cache folder : {0} : {1}", _cache_path, error.message());
}

std::string QWebImageCache::makeFilePath(const std::string& url) const {
  // The key has only letters, digits and "abc" for the Base64 signs: it
  // never leaves the folder.
  return _cache_path + "/" + Util::ComputeHash(url);
}

void QWebImageCache::getWebImage(const std::string& url, Callback callback) {
  const std::string key = Util::ComputeHash(url);
  if (auto found = cache_map.find(key); found != cache_map.end()) {
    callback(found->second.get());
    return;
  }
  if (loading_set.count(key) != 0) {
    AddCallbackList(key, std::move(callback));
    return;
  }
  // Marked before the loader starts, so that further requests queue instead of loading again.
  // Three quick requests for one address give one loader, with two callbacks in the waiting list.
  loading_set.insert(key);
  const std::string file_path = makeFilePath(url);
  QWebImageLoader::Start(url, file_path, [this, key, url, file_path, callback](QWebImageLoader& loader) {
    OnLoaded(key, url, file_path, loader.IsSuccess(), loader.ack_data(), loader.read_length(), callback);
  });
}

void QWebImageCache::OnLoaded(const std::string& key, const std::string& url, const std::string& file_path,
                              bool success, const std::vector<uint8_t>& bytes, int length, const Callback& callback) {
  std::shared_ptr<engine::Texture2D> texture;
  if (success) {
    texture = engine::DecodeImage(std::span<const uint8_t>(bytes.data(), static_cast<size_t>(length)));
    if (!texture) {
      engine::LogError("Tetxure2D.LoadImage fail : {0}", url);
      // A file that is no picture would answer none for ever: the next
      // request fetches the address again.
      std::error_code error;
      std::filesystem::remove(file_path, error);
    }
  }
  // Cleared before the callbacks run: one that asks again after a failure then starts a new load
  // instead of joining the queue of a finished one.
  loading_set.erase(key);
  if (!texture) {
    callback(nullptr);
    ExecutionCallback(key, nullptr);
    return;
  }
  auto item = std::make_unique<QWebImageCacheItem>(QWebImageCacheItem{url, file_path, std::move(texture)});
  // Taken before the move below empties item. The picture lives on the heap, so this pointer stays
  // good as the map grows.
  const QWebImageCacheItem* held = item.get();
  cache_map[key] = std::move(item);
  callback(held);
  ExecutionCallback(key, held);
}

void QWebImageCache::AddCallbackList(const std::string& key, Callback callback) {
  _dic_callback[key].push_back(std::move(callback));
}

void QWebImageCache::ExecutionCallback(const std::string& key, const QWebImageCacheItem* item) {
  auto found = _dic_callback.find(key);
  if (found == _dic_callback.end()) return;
  // The list leaves the map before the callbacks run, because a callback may request the same key
  // and so add to the list being walked.
  std::vector<Callback> waiting = std::move(found->second);
  _dic_callback.erase(found);
  for (const Callback& callback : waiting) callback(item);
}
