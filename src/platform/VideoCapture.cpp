/*
 * Answers capture questions from a script, posting each callback through PlatformEvents. The
 * script, which callers may edit through script(), and the question count live in one static
 * state.
 */
#include "platform/VideoCapture.h"

#include <utility>

#include "platform/PlatformEvents.h"

namespace platform {
namespace {

struct State {
  std::deque<CaptureAnswer> script;
  int questions = 0;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

const char* CaptureStatusName(CaptureStatus status) {
  switch (status) {
    case CaptureStatus::Success: return "Success";
    case CaptureStatus::InternalError: return "InternalError";
    case CaptureStatus::NotAuthorized: return "NotAuthorized";
    case CaptureStatus::VersionUpdateRequired: return "VersionUpdateRequired";
    case CaptureStatus::Timeout: return "Timeout";
  }
  return "Unknown";
}

void VideoCapture::GetCaptureState(StateCallback callback) {
  State& state = TheState();
  ++state.questions;
  // With an empty script this default goes out: Success, and a state with all flags false.
  CaptureAnswer answer;
  if (!state.script.empty()) {
    // Taken now and not in the event, so answers follow the order of the questions even if the
    // script changes before the callback.
    answer = state.script.front();
    state.script.pop_front();
  }
  PlatformEvents::Post([callback = std::move(callback), answer] { callback(answer.status, answer.state); });
}

std::deque<CaptureAnswer>& VideoCapture::script() { return TheState().script; }
int VideoCapture::questions() { return TheState().questions; }
void VideoCapture::Reset() { TheState() = State{}; }

}  // namespace platform
