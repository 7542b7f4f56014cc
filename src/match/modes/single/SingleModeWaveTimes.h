#pragma once
// When a single-mode wave row falls due, counted from the mode's clock.
// Rows are meant to have strictly increasing times; a row whose time is not
// after the clock's would get a frame that is not ahead, which the waves
// would never reach again: it falls due on the next frame instead.

#include <cstdint>

namespace SingleModeWaveTimes {

// The first row: the frame `time` seconds from the start, 1 for time 0 (the
// players start at frame 0, which is no frame of the match).
int32_t FirstFrame(int32_t time);
// A later row, decided in the step of `current_frame` with the mode's clock
// at `mode_time` whole seconds.
int32_t NextFrame(int32_t current_frame, int32_t time, int32_t mode_time);

}  // namespace SingleModeWaveTimes
