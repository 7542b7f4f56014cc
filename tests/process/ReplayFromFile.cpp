// The main job's match replayed from its saved file by another process.
//
//   replay_from_file record DIR   plays the match the main job plays (the
//                                 host's default options and sample opening)
//                                 and writes its log and every frame's replay
//                                 state hash, from frame 0, to DIR
//   replay_from_file check DIR    in a fresh process, reads the log back from
//                                 the file and replays it as each member in
//                                 turn: every frame's hash must equal the
//                                 recorded one and the replay must end at the
//                                 match's last frame
//
//   ... record|check DIR challenge
//                                 the same for the sample challenge match
//                                 (the host's --mode challenge)
//
// CTest runs the two as a fixture pair, so nothing of the first process (its
// pools, caches, reference rows or engine) can make the replay agree. On a
// difference the check prints the first differing frame and both states side
// by side; the live side comes from the same match played again in the
// checking process, which is a function of its options.
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <msgpack.hpp>

#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/HostOptions.h"
#include "app/headless/ReplayStateHash.h"
#include "match/session/MatchStateDigest.h"
#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLogRecorder.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "support/StateHashReport.h"

namespace {

namespace fs = std::filesystem;

fs::path LogPath(const fs::path& dir) { return dir / "main_match.log"; }
fs::path HashPath(const fs::path& dir) { return dir / "main_match.hashes"; }

// The match scripts/match plays: the host's defaults on the sample data, the
// computer on the sample behaviour graphs (scripts/match passes --ai graphs).
// The mode of the match checked ("" the main job's, "challenge").
std::string g_mode;

HeadlessMatchOptions MainJobOptions() {
  HostOptions host;
  host.mode = g_mode;
  HeadlessMatchOptions o;
  o.mode = g_mode;
  o.data_folder = PROJECT_DATA_DIR;
  o.map_id = host.map_id;
  o.seed = host.seed;
  o.max_frames = host.max_frames;
  o.ai_graphs = true;
  return o;
}

MatchScript MainJobScript() {
  HostOptions host;
  host.data_folder = PROJECT_DATA_DIR;
  host.mode = g_mode;
  return LoadMatchScript(host.ScriptPath().string());
}

int Record(const fs::path& dir) {
  fs::create_directories(dir);
  fs::remove(LogPath(dir));
  fs::remove(HashPath(dir));
  const MatchScript script = MainJobScript();
  MatchLogRecorder* recorder = MatchLogRecorder::Install();
  std::vector<uint64_t> hashes;  // index = frame
  std::shared_ptr<MatchLog> log;
  {
    HeadlessMatch match(MainJobOptions(), script);
    hashes.push_back(ReplayStateHash(match.match()));
    match.Run([&hashes](const HeadlessMatch& m) { hashes.push_back(ReplayStateHash(m.match())); });
    log = recorder->match_log_shared();
    // As the host does: a run stopped at its limit ends the log there.
    if (log != nullptr && log->elapsed_frame == 0) log->elapsed_frame = match.frame();
  }
  MatchLogRecorder::Uninstall();
  if (log == nullptr) {
    fmt::print(stderr, "record: the match recorded no log\n");
    return 1;
  }
  std::string error;
  if (!MatchLogFile::Save(LogPath(dir), *log, error)) {
    fmt::print(stderr, "record: {}\n", error);
    return 1;
  }
  std::ofstream out(HashPath(dir));
  for (uint64_t h : hashes) out << fmt::format("{:016x}\n", h);
  if (!out) {
    fmt::print(stderr, "record: cannot write {}\n", HashPath(dir).string());
    return 1;
  }
  fmt::print("record: {} frames, {} + {} events, log and hashes in {}\n", hashes.size() - 1,
             log->members.at(0).event_list.size(), log->members.at(1).event_list.size(), dir.string());
  return 0;
}

bool ReadHashes(const fs::path& path, std::vector<uint64_t>& hashes) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    size_t used = 0;
    try {
      hashes.push_back(std::stoull(line, &used, 16));
    } catch (const std::exception&) {
      return false;
    }
    if (used != line.size() || line.size() != 16) return false;
  }
  return in.eof() && !hashes.empty();
}

std::vector<uint8_t> Packed(const MatchLog& log) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  return std::vector<uint8_t>(out.data(), out.data() + out.size());
}

// The live match's fields at `frame`, from the match played again here.
std::vector<MatchStateField> LiveFieldsAt(int32_t frame) {
  const MatchScript script = MainJobScript();
  HeadlessMatch match(MainJobOptions(), script);
  while (match.frame() < frame && !match.finished()) match.Step();
  return MatchStateFields(match.match(), false);
}

// Where a viewing first parted from the match.
struct Difference {
  int32_t frame = -1;  // none
  uint64_t hash = 0;
  std::vector<MatchStateField> fields;
};

// Replays the log as `member` against the recorded hashes; an error line
// when the viewing cannot be checked.
std::string ReplayAs(std::shared_ptr<MatchLog> log, int32_t member, const std::vector<uint64_t>& live,
                     Difference& diff) {
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  // The player's own user, or the computer's member by its place.
  o.viewer_user_id = member == 0 ? 1001 : 0;
  o.viewer_member = member;
  HeadlessReplay replay(o, std::move(log));
  if (replay.replay().player()->member_id() != member) {
    return fmt::format("the replay shows member {}", replay.replay().player()->member_id());
  }
  auto compare = [&](const HeadlessReplay& r) {
    if (diff.frame >= 0) return;
    const size_t frame = static_cast<size_t>(r.frame());
    const uint64_t h = ReplayStateHash(r.replay());
    if (frame >= live.size() || h != live[frame]) {
      diff.frame = r.frame();
      diff.hash = h;
      diff.fields = MatchStateFields(r.replay(), false);
    }
  };
  compare(replay);
  replay.Run(compare);
  const int32_t last = static_cast<int32_t>(live.size()) - 1;
  if (diff.frame < 0 && replay.frame() != last) {
    return fmt::format("the replay ended at frame {}, the match at {}", replay.frame(), last);
  }
  return "";
}

// Prints the first difference of the viewing as `member`, if any; false
// when there is one.
bool CheckViewing(std::shared_ptr<MatchLog> log, int32_t member, const std::vector<uint64_t>& live) {
  Difference diff;
  const std::string error = ReplayAs(std::move(log), member, live, diff);
  if (!error.empty()) {
    fmt::print(stderr, "check: as member {} {}\n", member, error);
    return false;
  }
  if (diff.frame < 0) return true;
  const int32_t last = static_cast<int32_t>(live.size()) - 1;
  fmt::print(stderr, "check: as member {} frame {} differs (replay {:016x}, match {})\n", member, diff.frame,
             diff.hash, diff.frame <= last ? fmt::format("{:016x}", live[static_cast<size_t>(diff.frame)]) : "ended");
  // The replay is gone: the match can be played again here for its side.
  if (diff.frame <= last) {
    fmt::print(stderr, "first run: the replay; second run: the match, played again in this process\n{}",
               lockstep_test::SideBySide(diff.frame, diff.fields, LiveFieldsAt(diff.frame)));
  }
  return false;
}

int Check(const fs::path& dir) {
  std::vector<uint64_t> live;
  if (!ReadHashes(HashPath(dir), live)) {
    fmt::print(stderr, "check: no readable hash stream at {}\n", HashPath(dir).string());
    return 1;
  }
  std::string error;
  std::shared_ptr<MatchLog> log = MatchLogFile::Load(LogPath(dir), error);
  if (log == nullptr) {
    fmt::print(stderr, "check: {}\n", error);
    return 1;
  }
  const std::vector<uint8_t> before = Packed(*log);
  bool ok = true;
  for (int32_t member : {0, 1}) ok = CheckViewing(log, member, live) && ok;
  // Viewings read the log and write nothing back into it.
  if (Packed(*log) != before) {
    fmt::print(stderr, "check: the log's bytes changed while it was viewed\n");
    ok = false;
  }
  if (ok) fmt::print("check: frames 0 to {} equal the match's, as either member\n", live.size() - 1);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (std::string(argv[1]) != "record" && std::string(argv[1]) != "check") ||
      (argc == 4 && std::string(argv[3]) != "challenge")) {
    fmt::print(stderr, "usage: {} record|check DIR [challenge]\n", argc > 0 ? argv[0] : "replay_from_file");
    return 2;
  }
  if (argc == 4) g_mode = argv[3];
  engine::LogCapture quiet;
  try {
    return std::string(argv[1]) == "record" ? Record(argv[2]) : Check(argv[2]);
  } catch (const std::exception& e) {
    fmt::print(stderr, "{}: {}\n", argv[1], e.what());
    return 1;
  }
}
