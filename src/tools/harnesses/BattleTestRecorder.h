#pragma once
// A text file that developers' test runs append to. A recorder that could
// not open its file ignores every write.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <utility>

class BattleTestRecorder {
 public:
  // Opens `file` for appending (made when missing); a failure is logged as
  // an error and leaves the recorder closed.
  void Create(const std::filesystem::path& file);
  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  template <typename... Args>
  void WriteFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (stream == nullptr) return;
    Write(fmt::format(format, std::forward<Args>(args)...));
  }
  void Close();
  bool is_open() const { return stream != nullptr; }

  std::unique_ptr<std::ofstream> stream;
};
