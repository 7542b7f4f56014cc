/*
 * Packs one file into a new zip archive through libzip. WriteArchive does the work and reports
 * each failure it detects as a ZipError; compressFile turns exceptions into a log line and false.
 * Until zip_close succeeds, the archive handle belongs to a unique_ptr, so each early exit
 * discards it.
 */
#include <zip.h>

#include <fmt/format.h>

#include <memory>
#include <system_error>

#include "foundation/LogSink.h"
#include "foundation/util/Util.h"

namespace Util {
namespace {

class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Frees the handle without writing the pending changes.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

void WriteArchive(const std::filesystem::path& source, const std::filesystem::path& destination) {
  std::error_code error;
  // Checked up front because libzip reads the source only on closing; the error_code overload
  // reports a failed lookup as false instead of throwing.
  if (!std::filesystem::is_regular_file(source, error)) {
    throw ZipError(fmt::format("no such file: {}", source.string()));
  }
  int code = 0;
  // ZIP_EXCL: an existing file at the destination is a failure, never
  // overwritten.
  std::unique_ptr<zip_t, ArchiveCloser> archive(
      zip_open(destination.c_str(), ZIP_CREATE | ZIP_EXCL, &code));
  if (!archive) {
    zip_error_t open_error;
    zip_error_init_with_code(&open_error, code);
    // Copied into a string because zip_error_fini may free the text.
    std::string message = zip_error_strerror(&open_error);
    zip_error_fini(&open_error);
    throw ZipError(fmt::format("cannot create {}: {}", destination.string(), message));
  }
  zip_source_t* content = zip_source_file(archive.get(), source.c_str(), 0, -1);
  if (content == nullptr) throw ZipError(zip_strerror(archive.get()));
  std::string name = source.filename().string();
  zip_int64_t index = zip_file_add(archive.get(), name.c_str(), content, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // zip_file_add takes over the source only when it succeeds; after a failure it is still ours
    // to free.
    zip_source_free(content);
    throw ZipError(zip_strerror(archive.get()));
  }
  if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0) {
    throw ZipError(zip_strerror(archive.get()));
  }
  // The source is read and the archive written only here.
  if (zip_close(archive.get()) != 0) throw ZipError(zip_strerror(archive.get()));
  // A successful zip_close has already freed the handle, so the deleter must not run on it. After
  // a failed close the handle is still valid and the deleter discards it.
  archive.release();
}

}  // namespace

bool compressFile(const std::filesystem::path& source, const std::filesystem::path& destination) {
  try {
    WriteArchive(source, destination);
    return true;
  } catch (const std::exception& e) {
    LogSink::Error(fmt::format("compressFile fail : {}", e.what()));
    return false;
  }
}

}  // namespace Util
