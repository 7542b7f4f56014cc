#pragma once
// The simulation clock: the number of the frame being stepped and the length
// of one frame, with the conversions that turn times in seconds (reference
// data, configuration) into whole frames.
//
// The conversions divide in double by the single-precision `interval`; the
// float 0.1 lies slightly above 0.1, which decides the results at frame
// boundaries (the float 0.3 is 4 frames, the IntFloat 0.3 is 3). Every
// client does the same, so keep these exact forms.

#include <cstdint>

#include "foundation/maths/IntFloat.h"

struct FrameTime {
  // All zero until a match or replay starts; the match then sets frame 0,
  // interval 0.1f and interval_ifloat IntFloat(0.1f).
  static inline int32_t frame = 0;
  static inline float interval = 0.0f;
  static inline IntFloat interval_ifloat{};

  // Ceiling of time / interval. While interval is 0 the quotient is not
  // finite; the result then saturates (NaN gives 0).
  static int32_t TimeToFrame(float time);
  static int32_t TimeToFrame(IntFloat time);
  // time / interval rounded half to even.
  static int32_t TimeToFrameRound(float time);
  static int32_t TimeToFrameRound(IntFloat time);
  // The same conversions at a given frame length (a match's rules read
  // before its clock is set).
  static int32_t TimeToFrameAt(float time, float frame_interval);
  static int32_t TimeToFrameRoundAt(float time, float frame_interval);
  // frame x interval, narrowed to float.
  static float FrameToTime(int32_t frame_number);
  // The current frame plus TimeToFrameRound(delta_time).
  static int32_t FutureFrameRound(float delta_time);
  static int32_t FutureFrameRound(IntFloat delta_time);
};
