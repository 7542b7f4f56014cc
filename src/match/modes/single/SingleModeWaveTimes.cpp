/*
 * Converts wave times in seconds to frame numbers, raised where needed to the earliest frame still
 * ahead.
 */
#include "match/modes/single/SingleModeWaveTimes.h"

#include "foundation/FrameTime.h"

namespace SingleModeWaveTimes {

int32_t FirstFrame(int32_t time) {
  const int32_t f = FrameTime::FutureFrameRound(static_cast<float>(time));
  return f <= 0 ? 1 : f;
}

int32_t NextFrame(int32_t current_frame, int32_t time, int32_t mode_time) {
  const int32_t f = FrameTime::FutureFrameRound(static_cast<float>(time - mode_time));
  // At current_frame 120, a result of 120 becomes 121.
  return f <= current_frame ? current_frame + 1 : f;
}

}  // namespace SingleModeWaveTimes
