#pragma once
// Where foundation code writes its log lines. Foundation sits below the
// engine and cannot use the engine's log, so it writes through this small
// interface: by default to stderr, and once the engine is up, to whatever
// sink the engine installs. Lines may come from the job workers, so an
// installed sink must be safe to call from any thread.

#include <string_view>

enum class LogLevel { kInfo, kWarning, kError };

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;

  // Installs the sink every later line goes to; nullptr restores the stderr
  // default. The sink must outlive its installation.
  static void Install(LogSink* sink);

  static void Log(LogLevel level, std::string_view line);
  static void Error(std::string_view line) { Log(LogLevel::kError, line); }
  static void Warning(std::string_view line) { Log(LogLevel::kWarning, line); }
  static void Info(std::string_view line) { Log(LogLevel::kInfo, line); }
};
