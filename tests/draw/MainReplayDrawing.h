#pragma once
// The main job's match (the host's defaults on the sample data), played
// once per test program with its log recorded, then replayed with the
// battle view attached and drawn offscreen.

#include <memory>
#include <string>
#include <vector>

#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/HostOptions.h"
#include "ui/battle/views/BattleView.h"
#include "engine/draw/Screenshot.h"
#include "field/Field.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"

namespace draw_test {

inline HeadlessMatchOptions MainJobOptions() {
  const HostOptions host;
  HeadlessMatchOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.map_id = host.map_id;
  o.seed = host.seed;
  o.max_frames = host.max_frames;
  return o;
}

inline MatchScript MainJobScript() {
  HostOptions host;
  host.data_folder = PROJECT_DATA_DIR;
  return LoadMatchScript(host.ScriptPath().string());
}

// The main job's log, recorded once.
inline std::shared_ptr<MatchLog> MainJobLog() {
  static const std::shared_ptr<MatchLog> log = [] {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    std::shared_ptr<MatchLog> recorded;
    {
      HeadlessMatch match(MainJobOptions(), MainJobScript());
      match.Run([](const HeadlessMatch&) {});
      recorded = recorder->match_log_shared();
      if (recorded != nullptr && recorded->elapsed_frame == 0) recorded->elapsed_frame = match.frame();
    }
    MatchLogRecorder::Uninstall();
    return recorded;
  }();
  return log;
}

inline HeadlessReplayOptions ReplayOptions() {
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  return o;
}

inline engine::DrawOptions TestDrawOptions(float scale = 0.25f) {
  engine::DrawOptions o;
  o.scale = scale;
  o.sizes_file = PROJECT_DATA_DIR "/art/placeholders.json";
  o.team_color_property = BattleView::TeamColorProperty();
  return o;
}

}  // namespace draw_test
