#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace engine {
namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what + ": " + std::strerror(errno);
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Empty when the name is free, holds a regular file or a link (the link
// itself is replaced, its target left as it is), else why it may not be
// replaced.
std::string CheckReplaceable(const std::filesystem::path& path) {
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return path.string() + ": " + std::strerror(errno);
  }
  if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return {};
  const char* what = S_ISDIR(st.st_mode)    ? "a folder"
                     : S_ISFIFO(st.st_mode) ? "a pipe"
                     : S_ISSOCK(st.st_mode) ? "a socket"
                     : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                  : "not a regular file";
  return path.string() + " is " + what + ", not a regular file; it is left as it is";
}

// The most of the target's name the temporary name repeats: with the dot
// and the random suffix it stays within the 255 bytes a folder entry may
// have, so a target of any valid name can be written.
constexpr size_t kTemporaryStemBytes = 200;

// The mode a plain create gives: the old file's where one is replaced,
// else what the umask leaves of 0666 (the kernel applies it at the create).
struct CreateMode {
  mode_t mode = 0666;
  bool exact = false;  // given back after the umask cut it
};

CreateMode ModeFor(const std::filesystem::path& path, bool private_file) {
  if (private_file) return {0600, true};
  struct stat st{};
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return {static_cast<mode_t>(st.st_mode & 07777), true};
  return {};
}

}  // namespace

int OpenFreshFileBeside(const std::filesystem::path& path, std::string& temp, bool private_file) {
  std::string stem = path.filename().string();
  if (stem.size() > kTemporaryStemBytes) stem.resize(kTemporaryStemBytes);
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  const CreateMode mode = ModeFor(path, private_file);
  constexpr int kTries = 100;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::string suffix(6, 'x');
    for (char& c : suffix) c = kLetters[random() % (sizeof(kLetters) - 1)];
    temp = (path.parent_path() / ("." + stem + "." + suffix)).string();
    // Exclusive and not through a link: nothing already at the name is
    // written, truncated or removed.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode.mode);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd >= 0 && mode.exact) ::fchmod(fd, mode.mode);
    return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error, bool private_file) {
  if (std::string why = CheckReplaceable(path); !why.empty()) {
    if (error != nullptr) *error = why;
    return false;
  }
  std::string temp;
  int fd = OpenFreshFileBeside(path, temp, private_file);
  if (fd < 0) return Fail(error, "create a temporary file beside " + path.string());
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    Fail(error, "write " + temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    Fail(error, "close " + temp);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    Fail(error, "rename to " + path.string());
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace engine
