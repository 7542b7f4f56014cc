// A match's log stored on the game server and fetched back (packed, carried
// in base64 in the replay answer, parsed on first use) replays equal at
// every frame to the match that recorded it.

#include <gtest/gtest.h>

#include <memory>

#include "LockstepFixture.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/ReplayStateHash.h"
#include "match/session/MatchStateDigest.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "net/Base64.h"
#include "net/http/MsgPackMessage.h"
#include "replay/MatchManager_Replay.h"
#include "replay/UserMatchLogManager.h"

namespace lockstep_test {
namespace {

// The replay answer of the game server for `log`, as bytes on the wire.
std::vector<uint8_t> ServedReplay(const MatchLog& log) {
  msgpack::sbuffer out;
  MsgPackWriter writer(out);
  log.Pack(writer);
  const std::vector<uint8_t> packed(reinterpret_cast<const uint8_t*>(out.data()),
                                    reinterpret_cast<const uint8_t*>(out.data()) + out.size());
  nlohmann::json table;
  table["c"] = {"user_id", "match_id", "replay_data"};
  table["r"] = {{1001, std::to_string(log.match_id), EncodeBase64(packed)}};
  auto reply = MsgPackMessage::createFail(1, std::nullopt);
  reply->put("replay_data", MsgPackValue(table.dump()));
  return reply->Write();
}

// The first field of the replay's state that differs from the live one
// at `frame`, or "" when all agree.
std::string FirstDifferingField(const std::vector<MatchStateField>& live, const std::vector<MatchStateField>& replay) {
  for (size_t i = 0; i < live.size() && i < replay.size(); ++i) {
    if (live[i].path != replay[i].path || live[i].value != replay[i].value) {
      return live[i].path + " " + std::to_string(live[i].value) + " against " + replay[i].path + " " +
             std::to_string(replay[i].value);
    }
  }
  return live.size() == replay.size() ? "" : "a different number of fields";
}

TEST(StoredReplayTwinTest, AFetchedReplayEqualsTheMatchThatRecordedItAtEveryFrame) {
  engine::LogCapture quiet;
  MsgPackMessage::RegisterTypes();
  // The live match's replayable state, by frame.
  std::vector<uint64_t> live;
  std::vector<std::vector<MatchStateField>> live_fields;
  std::shared_ptr<MatchLog> log;
  {
    MatchLogRecorder* recorder = MatchLogRecorder::Install();
    HeadlessMatch match(Options(5, 900), SampleScript());
    auto keep = [&](const HeadlessMatch& m) {
      live.push_back(ReplayStateHash(m.match()));
      live_fields.push_back(MatchStateFields(m.match(), false));
    };
    keep(match);
    match.Run(keep);
    log = recorder->match_log_shared();
    if (log->elapsed_frame == 0) log->elapsed_frame = match.frame();
  }
  ASSERT_GT(live.size(), 300u);

  std::shared_ptr<UserMatchLogReplay> fetched =
      UserMatchLogManager::ReadReplay(*MsgPackMessage::Read(ServedReplay(*log)));
  ASSERT_NE(fetched, nullptr);
  std::shared_ptr<MatchLog> parsed = fetched->match_log();
  MatchLogRecorder::Uninstall();
  ASSERT_NE(parsed, nullptr);
  ASSERT_NE(parsed, log);

  HeadlessReplayOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  HeadlessReplay replay(options, parsed);
  int32_t first_difference = -1;
  std::string field;
  auto compare = [&](const HeadlessReplay& r) {
    const auto frame = static_cast<size_t>(r.frame());
    if (first_difference >= 0) return;
    if (frame >= live.size() || ReplayStateHash(r.replay()) != live[frame]) {
      first_difference = r.frame();
      if (frame < live.size()) field = FirstDifferingField(live_fields[frame], MatchStateFields(r.replay(), false));
    }
  };
  compare(replay);
  replay.Run(compare);
  EXPECT_EQ(first_difference, -1) << "first differing frame " << first_difference << ": " << field;
  EXPECT_EQ(replay.frame(), static_cast<int32_t>(live.size()) - 1);
}

}  // namespace
}  // namespace lockstep_test
