/*
 * Brings in the bytes of one picture and hands them to a callback. Start queues the loader as a
 * job; DoAsync tries the cache file first and turns to the network when that file is missing,
 * unreadable or too large; OnComplete then calls back. Both sources collect into _ack_data through
 * Append, which keeps _read_length equal to the number of bytes held. Both failure paths empty the
 * two again, so a failed load hands over no partial data.
 */
#include "ui/framework/widgets/QWebImageLoader.h"

#include <cstdio>
#include <cstring>

#include "engine/storage/AtomicFile.h"
#include "engine/log/Log.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "net/http/HttpSettings.h"

WebImageSettings& WebImageSettings::current() {
  static WebImageSettings settings;
  return settings;
}

bool QWebImageLoader::IsWebAddress(const std::string& url) {
  auto starts = [&](const char* scheme) {
    size_t n = std::strlen(scheme);
    if (url.size() <= n) return false;
    for (size_t i = 0; i < n; ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
  };
  return starts("http://") || starts("https://");
}

std::shared_ptr<QWebImageLoader> QWebImageLoader::Start(const std::string& url, const std::string& file_path,
                                                        Callback callback) {
  auto loader = std::make_shared<QWebImageLoader>();
  loader->Init(url, file_path, std::move(callback));
  // The job service receives a plain pointer, so this reference holds the loader even when the
  // caller drops the returned one.
  loader->self_ = loader;
  ++started_count_;
  AsyncJobManager::instance()->DoAsyncJob(loader.get());
  return loader;
}

void QWebImageLoader::Init(const std::string& url, const std::string& file_path, Callback callback) {
  _url = url;
  _file_path = file_path;
  _callback = std::move(callback);
  _is_completed = false;
  _is_success = false;
  _read_length = 0;
}

void QWebImageLoader::DoAsync() {
  if (LoadFromFile()) return;
  if (LoadFromWeb()) SaveToFile();
}

void QWebImageLoader::OnComplete() {
  _is_completed = true;
  // Moving the reference into a local breaks the cycle but holds the loader until the callback
  // returns. Clearing self_ directly could destroy the object inside its own method.
  std::shared_ptr<QWebImageLoader> keep = std::move(self_);
  if (_callback) _callback(*this);
}

void QWebImageLoader::Append(const char* data, size_t size) {
  _ack_data.insert(_ack_data.end(), data, data + size);
  _read_length += static_cast<int>(size);
}

bool QWebImageLoader::LoadFromFile() {
  std::FILE* file = std::fopen(_file_path.c_str(), "rb");
  if (file == nullptr) return false;  // no cache file yet
  _ack_data.clear();
  _read_length = 0;
  const int64_t cap = WebImageSettings::current().max_body_bytes;
  size_t n = 0;
  bool too_large = false;
  while ((n = std::fread(_read_buffer.data(), 1, _read_buffer.size(), file)) > 0) {
    // Tested before the block is added, so the bytes held never pass the cap. With the default of
    // 8388608, a file of exactly that size is read and one byte more is refused.
    if (_read_length + static_cast<int64_t>(n) > cap) {
      too_large = true;
      break;
    }
    Append(_read_buffer.data(), n);
  }
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed || too_large) {
    engine::LogError("web image cache file unreadable : {0}", _file_path);
    _ack_data.clear();
    _read_length = 0;
    return false;
  }
  _is_success = true;
  return true;
}

bool QWebImageLoader::LoadFromWeb() {
  _ack_data.clear();
  _read_length = 0;
  if (!IsWebAddress(_url)) {
    engine::LogError("web image address refused : {0}", _url);
    return false;
  }
  try {
    engine::WebRequest request;
    request.url = _url;
    request.ca_file = HttpSettings::current().ca_file;
    request.limits.max_body_bytes = WebImageSettings::current().max_body_bytes;
    request.limits.stall_timeout = WebImageSettings::current().stall_timeout;
    request.on_chunk = [this](const char* data, size_t size) {
      if (AsyncJobManager::instance() == nullptr) return false;  // shutting down
      // Copies the chunk in pieces of at most the buffer's size: 10000 bytes go in as 4096, 4096
      // and 1808.
      for (size_t done = 0; done < size;) {
        size_t n = std::min(size - done, _read_buffer.size());
        std::memcpy(_read_buffer.data(), data + done, n);
        Append(_read_buffer.data(), n);
        done += n;
      }
      return true;
    };
    engine::WebResponse response = engine::Perform(request);
    // Only status 200 leads to a saved file. The body of another answer is logged up to 512 bytes
    // and then dropped, so an error page is not cached as a picture.
    if (response.status == 200) {
      _is_success = true;
      return true;
    }
    engine::LogError("{0}", _url);
    size_t shown = std::min<size_t>(static_cast<size_t>(_read_length), 512);
    engine::LogError("{0}", std::string(reinterpret_cast<const char*>(_ack_data.data()), shown));
  } catch (const std::exception& error) {
    engine::LogError("{0}", _url);
    engine::LogError("{0}", error.what());
  }
  _ack_data.clear();
  _read_length = 0;
  return false;
}

// A failed save leaves _is_success as it was: the picture in memory still reaches the callback.
void QWebImageLoader::SaveToFile() {
  std::string error;
  std::string_view bytes(reinterpret_cast<const char*>(_ack_data.data()), static_cast<size_t>(_read_length));
  // Atomically: a run cut short leaves no half picture to be read next time.
  if (!engine::WriteFileAtomically(_file_path, bytes, &error)) {
    engine::LogError("web image cache save fail : {0} : {1}", _file_path, error);
  }
}
