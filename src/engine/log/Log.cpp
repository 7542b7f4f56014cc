#include "engine/log/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Never destroyed: worker threads and static destructors may still log
// while the program ends.
struct LogState {
  std::mutex mutex;
  std::shared_ptr<const LogHandler> handler;
};

LogState& State() {
  static auto* state = new LogState;
  return *state;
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

}  // namespace

void RouteFoundationLog() {
  static auto* bridge = new FoundationBridge;
  ::LogSink::Install(bridge);
}

LogHandler SetLogHandler(LogHandler handler) {
  RouteFoundationLog();
  auto next = handler ? std::make_shared<const LogHandler>(std::move(handler)) : nullptr;
  std::lock_guard lock(State().mutex);
  std::shared_ptr<const LogHandler> previous = std::exchange(State().handler, std::move(next));
  return previous != nullptr ? *previous : LogHandler();
}

void LogText(LogLevel level, std::string_view text) {
  std::shared_ptr<const LogHandler> handler;
  {
    std::lock_guard lock(State().mutex);
    handler = State().handler;
  }
  // Called outside the lock, so that a handler may log in turn.
  if (handler != nullptr) {
    (*handler)(level, text);
    return;
  }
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
