#pragma once
// The engine's log: three levels, fmt format strings ("{}" and positional
// "{0}" alike), one replaceable handler. Worker threads log too, so the handler is
// called under a lock. Lines the foundation writes through its own `LogSink`
// reach the same handler once the engine's log is set up (`SetLogHandler`, a
// `LogCapture` or an `Engine` does that).

#include <fmt/format.h>

#include "foundation/LogSink.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One set of levels for the foundation and the engine.
using LogLevel = ::LogLevel;

using LogHandler = std::function<void(LogLevel, std::string_view)>;

// Replaces the handler and returns the one it replaced. An empty one restores
// the default, which writes to standard error.
LogHandler SetLogHandler(LogHandler handler);

void LogText(LogLevel level, std::string_view text);

// Routes the foundation's lines into this log. Idempotent.
void RouteFoundationLog();

// Formats a line into a buffer kept per thread and hands it on, so that a
// line logged in a warm frame (a refused play, say) costs no allocation once
// the buffer has its room. A handler that logs in turn gets a line of its own.
void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogFormatted(LogLevel::kInfo, fmt::string_view(format), fmt::make_format_args(args...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  LogFormatted(LogLevel::kWarning, fmt::string_view(format), fmt::make_format_args(args...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  LogFormatted(LogLevel::kError, fmt::string_view(format), fmt::make_format_args(args...));
}

struct LogLine {
  LogLevel level;
  std::string text;
};

// Collects every line logged while it lives instead of printing it; the handler
// it replaced comes back when it ends. For tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const;
  // The texts of the lines of one level, in order.
  std::vector<std::string> texts(LogLevel level) const;
  bool Contains(LogLevel level, std::string_view text) const;
  void Clear();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  LogHandler previous_;
};

}  // namespace engine
