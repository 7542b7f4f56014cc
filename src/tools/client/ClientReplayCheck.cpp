/*
 * Records a state hash per live frame, then replays the match's log and compares hash by hash.
 * Frame must have seen the whole match before Check runs, because the number of recorded entries
 * is compared as well as their values.
 */
#include "tools/client/ClientReplayCheck.h"

#include <fmt/format.h>

#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/ReplayStateHash.h"
#include "match/session/MatchManager.h"
#include "replay/MatchManager_Replay.h"
#include "tools/client/ClientReplay.h"

void ClientReplayCheck::Frame(const MatchManager& match) {
  const int32_t frame = match.frame();
  if (frame <= 0) return;
  // Frame 1 goes to index 0. Going from frame 3 straight to 5 grows the list to five entries and
  // leaves index 3 at zero; the same frame seen again overwrites its entry.
  if (hashes_.size() < static_cast<size_t>(frame)) hashes_.resize(static_cast<size_t>(frame), 0);
  hashes_[static_cast<size_t>(frame - 1)] = ReplayStateHash(match);
}

bool ClientReplayCheck::Check(const std::filesystem::path& data_folder, std::shared_ptr<MatchLog> log,
                              std::string& report) const {
  if (log == nullptr) {
    report = "replay check: FAILED, the match kept no log";
    return false;
  }
  int32_t first_difference = -1;
  int32_t frames = 0;
  try {
    ClientReplay watch(data_folder, std::move(log));
    HeadlessReplay& replay = watch.replay();
    replay.Run([&](const HeadlessReplay& r) {
      frames = r.frame();
      // Only the first difference is kept; later frames are still counted for the report but no
      // longer hashed.
      if (first_difference >= 0) return;
      const size_t i = static_cast<size_t>(r.frame() - 1);
      // The bound is tested before the lookup, so a replay running past the recorded frames counts
      // as differing at the first extra one.
      if (i >= hashes_.size() || ReplayStateHash(r.replay()) != hashes_[i]) first_difference = r.frame();
    });
  } catch (const HeadlessMatchError& e) {
    report = fmt::format("replay check: FAILED, the log is refused: {}", e.what());
    return false;
  }
  // Catches a replay that matched but stopped short: 100 frames played and 90 replayed report
  // frame 91.
  if (first_difference < 0 && static_cast<size_t>(frames) != hashes_.size()) first_difference = frames + 1;
  if (first_difference >= 0) {
    report = fmt::format("replay check: FAILED, first differing frame {} ({} frames played, {} replayed)",
                         first_difference, hashes_.size(), frames);
    return false;
  }
  report = fmt::format("replay check: every frame's state equals the match's ({} frames)", frames);
  return true;
}
