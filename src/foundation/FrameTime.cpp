/*
 * Turns seconds into whole frames by dividing in double, rounding up or half to even, and clamping
 * to the int32 range. The forms without a frame length read the shared interval, so it must be set
 * before their counts mean anything.
 */
#include "foundation/FrameTime.h"

#include <cmath>
#include <limits>

namespace {

int32_t SaturateToInt(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int32_t Ceiling(double frames) {
  return SaturateToInt(intfloat_detail::TruncToInt64(std::ceil(frames)));
}

int32_t RoundHalfEven(double frames) { return SaturateToInt(intfloat_detail::RoundHalfEven(frames)); }

double Frames(double time, float frame_interval) { return time / static_cast<double>(frame_interval); }

double Frames(double time) { return Frames(time, FrameTime::interval); }

// Adds as unsigned so that overflow wraps instead of being undefined: 2147483647 + 1 gives
// -2147483648. A saturated count can therefore yield a negative future frame.
int32_t AddWrapped(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

int32_t FrameTime::TimeToFrame(float time) { return Ceiling(Frames(static_cast<double>(time))); }

int32_t FrameTime::TimeToFrame(IntFloat time) { return Ceiling(Frames(static_cast<double>(time))); }

// At interval 0.1f, a time of 0.25f is about 2.49999996 frames: 2 here, but 3 from TimeToFrame.
int32_t FrameTime::TimeToFrameRound(float time) { return RoundHalfEven(Frames(static_cast<double>(time))); }

int32_t FrameTime::TimeToFrameAt(float time, float frame_interval) {
  return Ceiling(Frames(static_cast<double>(time), frame_interval));
}

int32_t FrameTime::TimeToFrameRoundAt(float time, float frame_interval) {
  return RoundHalfEven(Frames(static_cast<double>(time), frame_interval));
}

int32_t FrameTime::TimeToFrameRound(IntFloat time) {
  return RoundHalfEven(Frames(static_cast<double>(time)));
}

float FrameTime::FrameToTime(int32_t frame_number) {
  return static_cast<float>(static_cast<double>(frame_number) * static_cast<double>(interval));
}

int32_t FrameTime::FutureFrameRound(float delta_time) { return AddWrapped(frame, TimeToFrameRound(delta_time)); }

int32_t FrameTime::FutureFrameRound(IntFloat delta_time) {
  return AddWrapped(frame, TimeToFrameRound(delta_time));
}
