/*
 * Formats each log line into a buffer its thread reuses and passes a view of it to LogText.
 */
#include <iterator>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Marks the thread's buffer taken while its line is being handled.
class BufferTaken {
 public:
  explicit BufferTaken(bool& taken) : taken_(taken) { taken_ = true; }
  ~BufferTaken() { taken_ = false; }
  BufferTaken(const BufferTaken&) = delete;
  BufferTaken& operator=(const BufferTaken&) = delete;

 private:
  bool& taken_;
};
}  // namespace

void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
  thread_local fmt::memory_buffer buffer;
  thread_local bool taken = false;
  // An outer line's view still points into the buffer here, so a nested line must not overwrite
  // it.
  if (taken) {
    const std::string line = fmt::vformat(format, args);
    LogText(level, line);
    return;
  }
  // Resets the flag even when formatting or a handler throws.
  BufferTaken guard(taken);
  buffer.clear();
  fmt::vformat_to(std::back_inserter(buffer), format, args);
  LogText(level, std::string_view(buffer.data(), buffer.size()));
}

}  // namespace engine
