/*
 * Sends each log line to the installed sink, or to stderr while none is installed.
 */
#include "foundation/LogSink.h"

#include <atomic>
#include <cstdio>

#include <fmt/core.h>

namespace {

class StderrSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override {
    static constexpr std::string_view kTags[] = {"info", "warning", "error"};
    fmt::print(stderr, "[{}] {}\n", kTags[static_cast<int>(level)], line);
  }
};

StderrSink default_sink;
std::atomic<LogSink*> installed{nullptr};

}  // namespace

// The release store pairs with the acquire load in Log, so a thread that sees the sink also sees
// it fully constructed.
void LogSink::Install(LogSink* sink) { installed.store(sink, std::memory_order_release); }

void LogSink::Log(LogLevel level, std::string_view line) {
  LogSink* sink = installed.load(std::memory_order_acquire);
  (sink != nullptr ? *sink : default_sink).Write(level, line);
}
