/*
 * Delivers each line to the handler, or to standard error when none is set, and then to the taps.
 * One mutex guards the handler and the tap list, both held by shared pointer: LogText copies the
 * two pointers under the lock and makes its calls after releasing it. Changing the taps therefore
 * builds a new list and swaps it in, while lines already under way finish with the old one.
 * LogCapture works through SetLogHandler, swapping its own handler in and the previous one back.
 */
#include "engine/log/Log.h"
#include "engine/log/LogTap.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Never destroyed: worker threads and static destructors may still log
// while the program ends.
struct LogState {
  std::mutex mutex;
  std::shared_ptr<const LogHandler> handler;
  // Replaced whole on each change, so that a line takes a copy of the
  // pointer under the lock and calls the taps outside it.
  using Taps = std::vector<std::pair<LogTapId, LogHandler>>;
  std::shared_ptr<const Taps> taps;
  LogTapId next_tap = 1;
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
  // An empty function is stored as a null pointer, which LogText takes to mean standard error.
  auto next = handler ? std::make_shared<const LogHandler>(std::move(handler)) : nullptr;
  std::lock_guard lock(State().mutex);
  std::shared_ptr<const LogHandler> previous = std::exchange(State().handler, std::move(next));
  return previous != nullptr ? *previous : LogHandler();
}

void LogText(LogLevel level, std::string_view text) {
  std::shared_ptr<const LogHandler> handler;
  std::shared_ptr<const LogState::Taps> taps;
  {
    std::lock_guard lock(State().mutex);
    handler = State().handler;
    taps = State().taps;
  }
  // Called outside the lock, so that a handler may log in turn.
  if (handler != nullptr) {
    (*handler)(level, text);
  } else {
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(text.size()), text.data());
  }
  if (taps == nullptr) return;
  for (const auto& [id, tap] : *taps) tap(level, text);
}

LogTapId AddLogTap(LogHandler tap) {
  RouteFoundationLog();
  std::lock_guard lock(State().mutex);
  auto next = State().taps != nullptr ? std::make_shared<LogState::Taps>(*State().taps)
                                      : std::make_shared<LogState::Taps>();
  // Ids count up from 1 and are not handed out again after a removal.
  const LogTapId id = State().next_tap++;
  next->emplace_back(id, std::move(tap));
  State().taps = std::move(next);
  return id;
}

void RemoveLogTap(LogTapId id) {
  std::lock_guard lock(State().mutex);
  if (State().taps == nullptr) return;
  auto next = std::make_shared<LogState::Taps>(*State().taps);
  std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
  // An emptied list goes back to null, so LogText can return early. An unknown id leaves the
  // entries as they were.
  State().taps = next->empty() ? nullptr : std::shared_ptr<const LogState::Taps>(std::move(next));
}

struct LogCapture::Shared {
  mutable std::mutex mutex;
  std::vector<LogLine> lines;
};

LogCapture::LogCapture() : shared_(std::make_shared<Shared>()) {
  // The lambda holds its own reference to the lines, so a thread still inside the handler when the
  // capture ends writes to live memory.
  previous_ = SetLogHandler([shared = shared_](LogLevel level, std::string_view text) {
    std::lock_guard lock(shared->mutex);
    shared->lines.push_back({level, std::string(text)});
  });
}

// Nested captures must end innermost first; if the outer ended first, the inner would put the
// outer's handler back.
LogCapture::~LogCapture() { SetLogHandler(std::move(previous_)); }

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->lines;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
  std::vector<std::string> out;
  // Walks a copy, so the capture's mutex is not held during the comparison.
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
