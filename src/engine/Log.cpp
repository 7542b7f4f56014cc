/*
 * Passes log lines, the foundation's included, to one process-wide handler, or to stderr when none
 * is set. A single mutex covers both replacing and calling the handler. LogCapture installs a
 * handler that collects lines and puts the previous one back when it ends.
 */
#include "engine/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

// Callers hold SinkMutex while they use the reference.
LogHandler& CurrentHandler() {
  static LogHandler handler;
  return handler;
}

const char* Tag(LogLevel level) {
  switch (level) {
    case LogLevel::kWarning:
      return "warning";
    case LogLevel::kError:
      return "error";
    case LogLevel::kInfo:
      break;
  }
  return "info";
}

class FoundationBridge final : public ::LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override { LogText(level, line); }
};

FoundationBridge bridge;

}  // namespace

void RouteFoundationLog() { ::LogSink::Install(&bridge); }

LogHandler SetLogHandler(LogHandler handler) {
  RouteFoundationLog();
  std::lock_guard lock(SinkMutex());
  LogHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}

// The handler runs with the mutex held, and that mutex is not recursive: a handler must not log or
// call SetLogHandler itself.
void LogText(LogLevel level, std::string_view text) {
  std::lock_guard lock(SinkMutex());
  if (CurrentHandler()) {
    CurrentHandler()(level, text);
    return;
  }
  // The length is passed because a string_view need not end in a zero byte.
  std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(text.size()), text.data());
}

struct LogCapture::Shared {
  mutable std::mutex mutex;
  std::vector<LogLine> lines;
};

LogCapture::LogCapture() : shared_(std::make_shared<Shared>()) {
  previous_ = SetLogHandler([shared = shared_](LogLevel level, std::string_view text) {
    std::lock_guard lock(shared->mutex);
    shared->lines.push_back({level, std::string(text)});
  });
}

// Nested captures must end in reverse order, since each puts back the handler it found.
LogCapture::~LogCapture() { SetLogHandler(std::move(previous_)); }

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->lines;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
  std::vector<std::string> out;
  for (const LogLine& line : lines()) {
    if (line.level == level) out.push_back(line.text);
  }
  return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const LogLine& line : lines()) {
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(shared_->mutex);
  shared_->lines.clear();
}

}  // namespace engine
