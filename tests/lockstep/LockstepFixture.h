#pragma once
// Whole headless matches for the lockstep checks: a run records its state
// hash after every frame (and, when asked, a compact copy of every frame's
// state, for the first-difference report).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessMatchResult.h"
#include "app/headless/KeptEngine.h"
#include "app/scripted/MatchScript.h"
#include "engine/log/Log.h"
#include "support/StateHashReport.h"

namespace lockstep_test {

inline const MatchScript& SampleScript() {
  static const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");
  return script;
}

inline HeadlessMatchOptions Options(uint32_t seed, int32_t max_frames) {
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.seed = seed;
  o.max_frames = max_frames;
  return o;
}

struct RecordedRun {
  std::vector<uint64_t> hashes;  // after frame 1, 2, ...
  std::vector<StateSnapshot> snapshots;
  HeadlessMatchResult result;
};

// Steps a set-up match to its end, recording every frame.
inline RecordedRun Record(HeadlessMatch& match, bool keep_snapshots,
                          const std::function<void(HeadlessMatch&)>& before_step = {}) {
  RecordedRun run;
  while (!match.finished()) {
    if (before_step) before_step(match);
    const int32_t frame = match.frame();
    match.Step();
    if (match.frame() == frame) continue;
    run.hashes.push_back(match.hash());
    if (keep_snapshots) run.snapshots.push_back(TakeSnapshot(match.match()));
  }
  run.result = ResultOf(match);
  return run;
}

// Plays a match; `before_step` (may be empty) runs before every step and may
// give the match extra inputs.
inline RecordedRun PlayRecorded(const HeadlessMatchOptions& options, bool keep_snapshots,
                                const std::function<void(HeadlessMatch&)>& before_step = {},
                                const MatchScript& script = SampleScript()) {
  engine::LogCapture quiet;
  HeadlessMatch match(options, script);
  return Record(match, keep_snapshots, before_step);
}

// The same on a kept engine, whose pools earlier runs have used.
inline RecordedRun PlayRecordedOn(KeptEngine& kept, const HeadlessMatchOptions& options, bool keep_snapshots,
                                  const MatchScript& script = SampleScript()) {
  engine::LogCapture quiet;
  HeadlessMatch match(kept, options, script);
  return Record(match, keep_snapshots);
}

// Empty when the streams agree; else the first differing frame with both
// states side by side (from the snapshots, when both runs kept them).
inline std::string Disagreement(const RecordedRun& a, const RecordedRun& b) {
  std::optional<size_t> at = FirstDifference(a.hashes, b.hashes);
  if (!at) return "";
  const int32_t frame = static_cast<int32_t>(*at) + 1;
  if (*at < a.snapshots.size() && *at < b.snapshots.size()) {
    return SideBySide(frame, FieldsOf(a.snapshots[*at]), FieldsOf(b.snapshots[*at]));
  }
  return "first difference at frame " + std::to_string(frame) + " (" + std::to_string(a.hashes.size()) + " and " +
         std::to_string(b.hashes.size()) + " frames)";
}

}  // namespace lockstep_test
