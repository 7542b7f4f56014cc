/*
 * Replays one match log headless and turns what happens to the player's town hall into a verdict.
 * CheckFile loads the log and hands it to Check, which runs the replay with a callback that looks
 * for the hall's fall. Failures come back as the verdict's error text.
 */
#include "tools/audit/ReplayCheck.h"

#include <cmath>
#include <string>

#include "actors/BaseActor.h"
#include "app/headless/HeadlessReplay.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLog.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"

namespace ReplayCheck {

ReplayVerdict Check(const std::filesystem::path& data_folder, std::shared_ptr<MatchLog> log) {
  ReplayVerdict v;
  if (log == nullptr) {
    v.error = "no match log";
    return v;
  }
  // Taken before the replay, so a failed one still reports its length; 90.5 seconds become 91.
  v.elapsed_sec = static_cast<int32_t>(std::lround(log->elapsed_seconds()));
  HeadlessReplayOptions o;
  o.data_folder = data_folder;
  o.views = false;
  // The ranker's own side: the log's first member.
  if (!log->members.empty()) o.viewer_user_id = log->members.front().client_id;
  try {
    HeadlessReplay replay(o, log);
    v.loaded = true;
    replay.Run([&](HeadlessReplay&) {
      // Only the first fall counts; later calls must not overwrite the time that was left then.
      if (v.hall_fell) return;
      const MatchBrain* player = replay.replay().player();
      const BaseActor* hall = player != nullptr ? player->town_hall_actor() : nullptr;
      if (hall == nullptr || !hall->is_dead()) return;
      v.hall_fell = true;
      v.remain_at_fall = replay.replay().replay_remain_time();
      // With 4 seconds left this flags, with 3 it doesn't.
      v.flagged = ReplayVerdict::Flags(true, v.remain_at_fall);
    });
    v.frames = replay.frame();
    v.hash = replay.hash();
    // A stalled replay stays `loaded`, so callers have to test the error text as well.
    if (replay.stalled()) v.error = "the replay stalled";
  } catch (const HeadlessMatchError& e) {
    v.loaded = false;
    v.error = e.what();
  }
  return v;
}

ReplayVerdict CheckFile(const std::filesystem::path& data_folder, const std::filesystem::path& log_file) {
  std::string error;
  std::shared_ptr<MatchLog> log = MatchLogFile::Load(log_file, error);
  if (log == nullptr) {
    ReplayVerdict v;
    v.error = error.empty() ? "the match log did not load" : error;
    return v;
  }
  return Check(data_folder, std::move(log));
}

}  // namespace ReplayCheck
