/*
 * Runs the blocking bundle work on a worker and hands the results to routines that poll the job.
 * Each static starter fills in a job and queues it; DoAsync then leaves its results, and for web
 * jobs any error report, in the members, and OnComplete raises the completed flag and sends the
 * report. The checker and the downloader share the local file: a short file is left in place by
 * the check so that the download can continue it, while a file that is too long or has the wrong
 * checksum is deleted.
 */
#include "app/bundles/AssetBundleJobs.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/bundles/AssetBundleHash.h"
#include "app/bundles/BundleAnswer.h"
#include "app/bundles/BundlePartFile.h"
#include "app/bundles/CustomEventReporter.h"
#include "engine/log/Log.h"
#include "engine/web/WebRequest.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "net/http/HttpSettings.h"

namespace {

// The settings are read for each request, so a changed timeout or CA file applies from the next
// request on.
engine::WebRequest BaseRequest(const std::string& method, const std::string& url) {
  engine::WebRequest request;
  request.method = method;
  request.url = url;
  request.ca_file = HttpSettings::current().ca_file;
  request.limits.connect_timeout = AssetBundleTransferSettings::current().connect_timeout;
  request.limits.stall_timeout = AssetBundleTransferSettings::current().stall_timeout;
  return request;
}

// The match is exact, letter case included, and callers pass lower-case names. The result points
// into `headers` and is valid only as long as that vector is unchanged; an absent header gives
// null.
const std::string* FindHeader(const std::vector<std::pair<std::string, std::string>>& headers, const char* name) {
  for (const auto& [key, value] : headers)
    if (key == name) return &value;
  return nullptr;
}

// With an error code, remove does not throw for a file system failure, and a file that is already
// gone is not an error.
void DeleteFile(const std::string& path) {
  engine::Log("delete file : {0}", path);
  std::error_code error;
  std::filesystem::remove(path, error);
  if (error) engine::LogError("can't delete {0} : {1}", path, error.message());
}

}  // namespace

AssetBundleTransferSettings& AssetBundleTransferSettings::current() {
  static AssetBundleTransferSettings settings;
  return settings;
}

void AssetBundleJob::Queue(const std::shared_ptr<AssetBundleJob>& job) {
  // The job service gets a raw pointer, so the job must own itself before it is handed over;
  // otherwise a caller that drops its pointer would free a job still in the queue.
  job->self_ = job;
  AsyncJobManager::instance()->DoAsyncJob(job.get());
}

void AssetBundleJob::OnComplete() {
  // Pollers look at this flag first, so it is raised here, after DoAsync has stored its results,
  // and not in DoAsync itself.
  _is_completed = true;
  if (_report_message) CustomEventReporter::sendReport_AssetBundleError(*_report_message, _asset_bundle, _report_params);
  self_.reset();  // may free this job: nothing after
}

std::shared_ptr<AssetBundleGetFileSize> AssetBundleGetFileSize::getFileSize(const std::string& asset_bundle,
                                                                            const std::string& url) {
  auto job = std::make_shared<AssetBundleGetFileSize>();
  job->_asset_bundle = asset_bundle;
  job->_url = url;
  Queue(job);
  return job;
}

void AssetBundleGetFileSize::DoAsync() {
  try {
    engine::WebResponse response = engine::Perform(BaseRequest("HEAD", _url));
    // Any status other than 200 counts as a failure, and so does an answer with no usable length.
    // Both throw, so that the one handler below logs them and prepares the report.
    if (response.status != 200) throw std::runtime_error("response status code : " + std::to_string(response.status));
    std::optional<int64_t> length = ParseLength(FindHeader(response.headers, "content-length"));
    if (!length) throw std::runtime_error("no content length");
    _content_length = *length;
    _is_success = true;
  } catch (const std::exception& error) {
    engine::LogError("{0}", error.what());
    _report_message = "Exception in get file size";
    _report_params = {"ErrorMessage", error.what(), "Url", _url};
  }
}

std::shared_ptr<AssetBundleFileChecker> AssetBundleFileChecker::check(const std::string& file_path, int32_t crc,
                                                                      int32_t length) {
  auto job = std::make_shared<AssetBundleFileChecker>();
  job->_file_path = file_path;
  job->_crc = crc;
  job->_length = length;
  std::error_code error;
  // A path that cannot be examined also yields false here and is treated as missing. The job
  // returned is already completed without success; it was not queued, so OnComplete does not run
  // for it.
  if (!std::filesystem::exists(file_path, error)) {
    engine::Log("asset bundle file is not exists : {0}", file_path);
    job->_is_completed = true;
    return job;
  }
  Queue(job);
  return job;
}

void AssetBundleFileChecker::DoAsync() {
  int32_t length = AssetBundleUtil::getFileLength(_file_path);
  // Lengths are compared first because that needs no reading of the file. With a catalogue length
  // of 1000, a file of 600 is kept to be resumed, one of 1200 is deleted, and only one of exactly
  // 1000 is checksummed. A length of -1 from a failed lookup also ends here, without deleting.
  if (length < _length) {
    engine::Log("asset bundle download is not complete : file[{0}] < source[{1}]", length, _length);
    return;
  }
  if (length > _length) {
    engine::Log("asset bundle is bigger than source : file[{0}] > source[{1}]", length, _length);
    DeleteFile(_file_path);
    return;
  }
  int32_t crc = AssetBundleUtil::calcChecksum(_file_path);
  if (crc == _crc) {
    _is_success = true;
    return;
  }
  engine::Log("asset bundle file crc is different : file crc[{0}] <> source[{1}]", crc, _crc);
  // The length is right but the content is not, so there is nothing to continue; deleting the file
  // keeps a later download from resuming it.
  DeleteFile(_file_path);
}

std::shared_ptr<AssetBundleDownloader> AssetBundleDownloader::download(const std::string& asset_bundle,
                                                                       const std::string& url,
                                                                       const std::string& file_path,
                                                                       int32_t file_length) {
  auto job = std::make_shared<AssetBundleDownloader>();
  job->_asset_bundle = asset_bundle;
  job->_url = url;
  job->_file_path = file_path;
  job->_file_length = file_length;
  Queue(job);
  return job;
}

// Transfer reports each failure by throwing. It is caught here so that it does not leave the
// worker call, and the success flag stays false.
void AssetBundleDownloader::DoAsync() {
  try {
    Transfer();
  } catch (const std::exception& error) {
    engine::LogError("{0}", error.what());
    _report_message = "Exception in download asset bundle";
    _report_params = {"ErrorMessage", error.what(), "Url", _url, "TargetPath", _file_path};
  }
}

// Stores the body through callbacks while Perform runs, then decides whether the file is kept. The
// order at the end matters: status, close, length check, Keep, checksum, and the success flag
// last, so any throw before that leaves the job failed.
void AssetBundleDownloader::Transfer() {
  // The resumed bytes are what the cache name held as a regular file of its
  // own (its size from lstat, not through a link).
  BundlePartFile part(_file_path);
  const int64_t range = part.resumed();
  if (range > 0) engine::Log("asset bundle download add range : {0}", range);

  engine::WebRequest request = BaseRequest("GET", _url);
  // The header is sent for a new file too, as "bytes=0-"; with 600 bytes present it is
  // "bytes=600-". Both 200 and 206 therefore have to be handled.
  request.headers.emplace_back("Range", "bytes=" + std::to_string(range) + "-");
  request.limits.max_body_bytes = std::max<int64_t>(_file_length, 1);
  request.chunk_bytes = READ_BUFFER_SIZE;
  long status = 0;
  int64_t base = range;        // bytes of the file before this body
  int64_t written = 0;         // body bytes stored
  std::optional<int64_t> announced;
  bool storing = false;
  bool wrong_range = false;
  // A download from byte 0 is checksummed as it is stored, so the file is
  // not read back; a resumed one is read back whole once it ends.
  AssetBundleHash streamed;
  request.on_response = [&](long answer, const std::vector<std::pair<std::string, std::string>>& headers) {
    status = answer;
    announced = ParseLength(FindHeader(headers, "content-length"));
    const BundleAnswer read = ReadBundleAnswer(status, FindHeader(headers, "content-range"), range);
    wrong_range = read.wrong_range;
    // StartOver runs only when the body is to be stored and begins at byte 0. If it fails,
    // `storing` is false and a 200 or 206 answer ends the transfer.
    storing = read.store && (!read.start_over || part.StartOver());
    if (read.start_over) base = 0;
    // A partial answer that does not continue the file, or a file that
    // cannot start over, ends the transfer; an error answer's body is
    // read and not stored.
    return storing || (status != 200 && status != 206);
  };
  request.on_chunk = [&](const char* data, size_t size) {
    if (AsyncJobManager::instance() == nullptr) return false;  // shutting down
    if (!storing) return true;
    // The file may never outgrow its catalogue length.
    if (base + written + static_cast<int64_t>(size) > _file_length) return false;
    // Reached only if the chunk fits: with a catalogue length of 1000, 600 bytes resumed and 300
    // written, a chunk of 200 would make 1100 and has already ended the transfer.
    if (std::fwrite(data, 1, size, part.file()) != size) return false;
    // Hashed only after the whole chunk was written, so the checksum covers the same bytes as
    // `written`.
    streamed.updateHash(reinterpret_cast<const uint8_t*>(data), 0, size);
    written += static_cast<int64_t>(size);
    // Progress covers this body and not the whole file. Resuming at 600 of 1000 with no announced
    // length gives a total of 400, so 100 bytes written show as 0.25.
    int64_t total = announced.value_or(_file_length - base);
    _progress.store(total > 0 ? static_cast<float>(written) / static_cast<float>(total) : 1.0f,
                    std::memory_order_relaxed);
    return true;
  };

  try {
    engine::WebResponse response = engine::Perform(request);
    status = response.status;
  } catch (const engine::WebRequestError&) {
    // `wrong_range` was set by the response callback before it ended the transfer. The partial
    // file is dropped in this case, since the server did not continue it.
    if (wrong_range) {
      engine::Log("delete file : {0}", _file_path);
      part.Drop();
      throw std::runtime_error("content range does not start at " + std::to_string(range));
    }
    throw;  // the bytes stored so far stay for a resumed download
  }
  // 416 means the server cannot serve the range asked for, for example because the file already
  // reaches the end of the source. Repeating the same range would not help, so the stored bytes
  // are given up.
  if (status == 416) {
    engine::Log("delete file : {0}", _file_path);
    part.Drop();
    throw std::runtime_error("response status code : 416");
  }
  if (status != 200 && status != 206) throw std::runtime_error("response status code : " + std::to_string(status));
  if (!part.Close()) throw std::runtime_error("can't write " + _file_path);
  // A body that ended before its announced length is not a whole download.
  if (announced && written != *announced) {
    throw std::runtime_error("body cut at " + std::to_string(written) + " of " + std::to_string(*announced));
  }
  if (!part.Keep()) throw std::runtime_error("can't store " + _file_path);
  _progress.store(1.0f, std::memory_order_relaxed);
  // `streamed` has seen only this body. If bytes from an earlier run precede it, the whole file is
  // read back, which must come after Keep because it is opened by its final path. Success does not
  // mean the checksum is right: the caller compares getCRC with the catalogue.
  _crc = base > 0 ? AssetBundleUtil::calcChecksum(_file_path) : streamed.getHash();
  _is_success = true;
}
