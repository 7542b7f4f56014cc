#include "ai/AIDebugLog.h"

namespace AIDebugLog {
namespace {

// A developer tool's one sink, set and read on the main thread only. It
// outlives matches on purpose (the overlay attaches once per run) and holds
// no match state: the AI only hands it finished text and reads nothing back,
// so a client with it attached computes the same bits as one without.
Sink& Current() {
  static Sink sink;
  return sink;
}

}  // namespace

void Attach(Sink sink) { Current() = std::move(sink); }
void Detach() { Current() = nullptr; }
bool Attached() { return static_cast<bool>(Current()); }

void Emit(bool tabbed, std::string_view line, const std::string* first_argument) {
  if (Current()) Current()(tabbed, line, first_argument);
}

}  // namespace AIDebugLog
