#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// A name of our own beside the target, made and opened exclusively by
// mkstemp, so no file or link already there is written or removed.
int OpenFreshTemporary(const std::filesystem::path& path, std::string& temp) {
  std::string stem = path.filename().string();
  if (stem.size() > kTemporaryStemBytes) stem.resize(kTemporaryStemBytes);
  const std::string pattern = (path.parent_path() / ("." + stem + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  temp.assign(name.data());
  return fd;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error) {
  if (std::string why = CheckReplaceable(path); !why.empty()) {
    if (error != nullptr) *error = why;
    return false;
  }
  std::string temp;
  int fd = OpenFreshTemporary(path, temp);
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
