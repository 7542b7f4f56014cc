#include "app/bundles/BundlePartFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

namespace {

std::runtime_error Failure(const std::string& what) { return std::runtime_error(what + " : " + std::strerror(errno)); }

// Whether the cache name holds a regular file of its own: the bytes of an
// unfinished download. Anything else there is removed, so that no write
// reaches a file outside the cache through it.
bool HoldsOwnPart(const std::string& path) {
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return false;
    throw Failure("can't look at " + path);
  }
  if (S_ISREG(st.st_mode) && st.st_nlink == 1) return true;
  engine::LogWarning("asset bundle cache : {} is not a regular file of its own; removed", path);
  const int removed = S_ISDIR(st.st_mode) ? ::rmdir(path.c_str()) : ::unlink(path.c_str());
  if (removed != 0) throw Failure("can't remove " + path);
  return false;
}

}  // namespace

BundlePartFile::BundlePartFile(std::string target) : target_(std::move(target)) {
  const bool resume = HoldsOwnPart(target_);
  const int fd = engine::OpenFreshFileBeside(target_, temp_);
  if (fd < 0) throw Failure("can't create a file beside " + target_);
  file_ = ::fdopen(fd, "wb");
  if (file_ == nullptr) {
    ::close(fd);
    ::unlink(temp_.c_str());
    throw Failure("can't open " + std::exchange(temp_, {}));
  }
  if (resume) OpenResumed();
}

void BundlePartFile::OpenResumed() {
  // The earlier bytes move over our fresh name: whatever stands at the cache
  // name at that moment is what is moved, and it is opened only if it is
  // still a regular file of its own.
  std::fclose(file_);
  file_ = nullptr;
  if (::rename(target_.c_str(), temp_.c_str()) != 0) {
    ::unlink(temp_.c_str());
    temp_.clear();
    throw Failure("can't move " + target_);
  }
  const int fd = ::open(temp_.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
  struct stat st{};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
      (file_ = ::fdopen(fd, "ab")) == nullptr) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp_.c_str());
    temp_.clear();
    throw std::runtime_error(target_ + " changed while it was resumed");
  }
  resumed_ = static_cast<int64_t>(st.st_size);
}

BundlePartFile::~BundlePartFile() {
  Close();
  if (temp_.empty()) return;
  if (!keep_ || !Keep()) ::unlink(temp_.c_str());
}

bool BundlePartFile::StartOver() {
  if (file_ == nullptr || std::fflush(file_) != 0 || ::ftruncate(::fileno(file_), 0) != 0) return false;
  resumed_ = 0;
  return true;
}

bool BundlePartFile::Close() {
  if (file_ == nullptr) return true;
  const bool flushed = std::fflush(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return flushed && closed;
}

bool BundlePartFile::Keep() {
  if (temp_.empty()) return false;
  Close();
  // rename replaces a link or file put at the name meanwhile, never its target.
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    engine::LogError("can't rename {} to {} : {}", temp_, target_, std::strerror(errno));
    return false;
  }
  temp_.clear();
  return true;
}
