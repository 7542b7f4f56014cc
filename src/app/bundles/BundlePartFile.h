#pragma once
// The file a bundle download writes: a fresh name of our own beside the
// bundle's cache name, holding the bytes of an earlier, unfinished download
// of it (moved there, never copied) when the cache name held a regular file
// of its own. Nothing else found at the cache name is written through: a
// link, a folder, a device or a second name of another file is removed.
// Whatever the download's end, the part goes back under the cache name (a
// whole bundle, or bytes a later download resumes from) or is dropped.

#include <cstdint>
#include <cstdio>
#include <string>

class BundlePartFile {
 public:
  // Throws std::runtime_error when the part cannot be made.
  explicit BundlePartFile(std::string target);
  ~BundlePartFile();
  BundlePartFile(const BundlePartFile&) = delete;
  BundlePartFile& operator=(const BundlePartFile&) = delete;

  // Bytes of the earlier download the part starts with.
  int64_t resumed() const { return resumed_; }
  std::FILE* file() const { return file_; }
  // Empties the part: the body starts over from byte 0. False on failure.
  bool StartOver();
  // Flushes and closes the part; false on a write failure.
  bool Close();
  // At the end the part goes under the cache name (`Keep`, the default) or
  // is removed (`Drop`).
  void Drop() { keep_ = false; }
  // Puts the part under the cache name now; false when that failed.
  bool Keep();

 private:
  void OpenResumed();

  std::string target_;
  std::string temp_;
  std::FILE* file_ = nullptr;
  int64_t resumed_ = 0;
  bool keep_ = true;
};
