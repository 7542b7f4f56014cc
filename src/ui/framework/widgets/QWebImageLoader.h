#pragma once
// The file and network work of one web picture, on the job service's first
// worker: the cache file when there is one, else a GET of the address whose
// whole 200 answer is then written to the cache file. The loader keeps
// itself alive from queuing until its completion ran on the main thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebRequest.h"
#include "foundation/jobs/AsyncJob.h"

// Bounds of a picture download.
struct WebImageSettings {
  int64_t max_body_bytes = int64_t{8} << 20;
  std::chrono::milliseconds stall_timeout{30000};
  static WebImageSettings& current();
};

class QWebImageLoader : public AsyncJob {
 public:
  using Callback = std::function<void(QWebImageLoader&)>;
  static constexpr size_t kReadBufferSize = 4096;

  static std::shared_ptr<QWebImageLoader> Start(const std::string& url, const std::string& file_path, Callback callback);
  void Init(const std::string& url, const std::string& file_path, Callback callback);

  void Start() override {}
  void DoAsync() override;
  void OnComplete() override;
  bool DoCoroutine() override { return false; }
  bool IsDone() const override { return _is_completed; }
  bool IsSuccess() const override { return _is_success; }

  bool LoadFromFile();
  bool LoadFromWeb();
  void SaveToFile();

  int read_length() const { return _read_length; }
  const std::vector<uint8_t>& ack_data() const { return _ack_data; }
  // Loaders started since the start of the run.
  static int64_t started_count() { return started_count_.load(); }

  // Only http and https addresses are fetched.
  static bool IsWebAddress(const std::string& url);

 private:
  void Append(const char* data, size_t size);

  std::string _url;
  std::string _file_path;
  Callback _callback;
  bool _is_completed = false;
  bool _is_success = false;
  std::vector<uint8_t> _ack_data;
  std::vector<char> _read_buffer = std::vector<char>(kReadBufferSize);
  int _read_length = 0;
  std::shared_ptr<QWebImageLoader> self_;
  static inline std::atomic<int64_t> started_count_{0};
};
