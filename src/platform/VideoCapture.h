#pragma once
// The game services' video capture. This build records nothing: the fake
// answers each state question with the next scripted answer (a status and
// maybe a state), or with "overlay gone" when the script is empty, a frame
// later through the platform events.

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class CaptureStatus { Success, InternalError, NotAuthorized, VersionUpdateRequired, Timeout };
const char* CaptureStatusName(CaptureStatus status);

struct CaptureState {
  bool capturing = false;
  bool overlay_visible = false;
  bool paused = false;
};

struct CaptureAnswer {
  CaptureStatus status = CaptureStatus::Success;
  // A failed answer may come without a state.
  std::optional<CaptureState> state = CaptureState{};
};

class VideoCapture {
 public:
  using StateCallback = std::function<void(CaptureStatus, const std::optional<CaptureState>&)>;
  static void GetCaptureState(StateCallback callback);

  // ---- the fake ----
  static std::deque<CaptureAnswer>& script();
  static int questions();
  static void Reset();
};

}  // namespace platform
