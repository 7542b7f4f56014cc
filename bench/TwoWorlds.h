#pragma once
// A small and a large world of one kind stepped and timed alternately, so
// that drift in the machine's load hits both alike: how a world's frame
// cost grows with its size, and what its warm frames allocate. A world has
// Step(), one frame. Include it in the benchmark's one source file after
// CountingAllocator.h.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "foundation/FrameTime.h"

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"

namespace bench {

// CPU seconds of `frames` frames of `world`.
template <class World>
double TimeFrames(World& world, int frames) {
  const auto begin = ThreadCpuClock::now();
  for (int f = 0; f < frames; ++f) {
    ++FrameTime::frame;
    world.Step();
  }
  return std::chrono::duration<double>(ThreadCpuClock::now() - begin).count();
}

// Steps both worlds in chunks of `chunk` frames until `quiet_chunks` chunks
// in a row allocate nothing (pools and buffers at their peak), at most
// `max_chunks` chunks; the frames run.
template <class World>
int WarmUntilQuiet(World& small, World& large, int chunk, int max_chunks, int quiet_chunks) {
  int warm_frames = 0;
  int quiet = 0;
  for (int c = 0; c < max_chunks && quiet < quiet_chunks; ++c) {
    const long before = g_allocations.load();
    g_counting = true;
    for (int f = 0; f < chunk; ++f) {
      ++FrameTime::frame;
      small.Step();
      large.Step();
    }
    g_counting = false;
    warm_frames += chunk;
    quiet = g_allocations.load() == before ? quiet + 1 : 0;
  }
  return warm_frames;
}

// Each iteration times `frames` frames of the small world, then of the
// large one. Counters: us_<small>, us_<large> per frame, their ratio,
// warm_frames, and allocs_per_frame over both.
template <class World>
void TimeSmallAndLarge(benchmark::State& state, World& small, World& large, int frames, int small_size,
                       int large_size, int warm_frames) {
  double t_small = 0, t_large = 0;
  long timed = 0;
  const long allocations_before = g_allocations.load();
  for (auto _ : state) {
    g_counting = true;
    t_small += TimeFrames(small, frames);
    t_large += TimeFrames(large, frames);
    g_counting = false;
    timed += frames;
  }
  const long allocations = g_allocations.load() - allocations_before;
  state.counters["us_" + std::to_string(small_size)] = t_small / timed * 1e6;
  state.counters["us_" + std::to_string(large_size)] = t_large / timed * 1e6;
  state.counters["ratio"] = t_large / t_small;
  state.counters["warm_frames"] = warm_frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(2 * timed);
}

}  // namespace bench
