#pragma once
// The file and network work of the bundle check and load, as jobs on the
// job service's first worker: the size of a remote bundle (HEAD), the check
// of a local file against its catalogue entry, and the resumable download.
// Each job keeps itself alive from queuing until its completion has run on
// the main thread; the routines that wait for it hold it too.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/jobs/AsyncJob.h"

// Bounds of every bundle request: a CDN that stops answering fails the
// attempt instead of holding start-up.
struct AssetBundleTransferSettings {
  std::chrono::milliseconds connect_timeout{10000};
  std::chrono::milliseconds stall_timeout{30000};
  static AssetBundleTransferSettings& current();
};

// The parts every bundle job shares: flags, the report sent on completion,
// and the self-reference that outlives a routine stopped early.
class AssetBundleJob : public AsyncJob {
 public:
  void Start() override {}
  bool DoCoroutine() override { return false; }
  bool IsDone() const override { return _is_completed; }
  bool IsSuccess() const override { return _is_success; }
  void OnComplete() override;

 protected:
  // Queues the job on worker 0; it stays alive until `OnComplete` ran.
  static void Queue(const std::shared_ptr<AssetBundleJob>& job);
  std::string _asset_bundle;
  bool _is_completed = false;
  bool _is_success = false;
  std::optional<std::string> _report_message;
  std::vector<std::string> _report_params;

 private:
  std::shared_ptr<AssetBundleJob> self_;
};

class AssetBundleGetFileSize : public AssetBundleJob {
 public:
  static std::shared_ptr<AssetBundleGetFileSize> getFileSize(const std::string& asset_bundle, const std::string& url);
  void DoAsync() override;
  int64_t getFileSize() const { return _content_length; }

 private:
  std::string _url;
  int64_t _content_length = 0;
};

class AssetBundleFileChecker : public AssetBundleJob {
 public:
  // Completed and failed at once for a missing file; queued otherwise.
  static std::shared_ptr<AssetBundleFileChecker> check(const std::string& file_path, int32_t crc, int32_t length);
  void DoAsync() override;

 private:
  std::string _file_path;
  int32_t _length = 0;
  int32_t _crc = 0;
};

class AssetBundleDownloader : public AssetBundleJob {
 public:
  // The body arrives in chunks of at most this many bytes.
  static constexpr size_t READ_BUFFER_SIZE = 102400;
  // `file_length` caps what the file may grow to: the catalogue's length.
  static std::shared_ptr<AssetBundleDownloader> download(const std::string& asset_bundle, const std::string& url,
                                                         const std::string& file_path, int32_t file_length);
  void DoAsync() override;
  float getProgress() const { return _progress.load(std::memory_order_relaxed); }
  int32_t getCRC() const { return _crc; }

 private:
  void Transfer();
  std::string _url;
  std::string _file_path;
  int32_t _file_length = 0;
  int32_t _crc = -1;
  std::atomic<float> _progress{0.0f};
};
