// Host processes play online on the sample server, its match server in
// its process: two hosts log in as two players, search, are paired and
// play one match to its end (B gives up), computing the same state at
// every frame; a host alone is given the computer after the wait and plays
// it to the end, the computer playing its cards; two hosts each open a 3v3 waiting room, start its search
// and play one team match with four computers. Each saved log replays to the states played, and so does
// the replay the game server keeps in the players' battle logs from the
// match server's report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/headless/HeadlessReplay.h"
#include "app/headless/ReplayStateHash.h"
#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackReader.h"
#include "match/log/MatchLog.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "support/HostProcesses.h"
#include "tools/sample_server/match/SampleMatchServer.h"
#include "tools/sample_server/net/SampleGameServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace testing_support;

constexpr int32_t kSurrenderFrame = 150;
// A team match runs longer: each computer has the mana to field its units.
constexpr int32_t kTeamSurrenderFrame = 600;
const char* kDecks =
    "deck player   1008 100 101 102 104 2 10\n"
    "deck computer 1009 100 101 102 104 400 401 2 10 407\n";
const char* kPlays = "5 slot 0 100\n5 slot 1 101\n60 card 100 12 14\n100 card 101 12 15\n";

class SampleServerHostMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    dir_ = fs::temp_directory_path() / ("sample_server_host_match_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    for (HostProcess& h : hosts_) KillHost(h);
    if (game_) game_->Stop();
    if (match_) match_->Stop();
    if (!HasFailure()) fs::remove_all(dir_);
  }
  void StartServers(double computer_wait) {
    SampleMatchServer::Options o;
    o.computer_wait_seconds = computer_wait;
    match_ = std::make_unique<SampleMatchServer>(o, [this](const SampleMatchServer::Report& r) {
      if (game_ != nullptr) game_->answers().RecordOnlineMatch(r);
      int computer_inputs = 0;
      std::map<int32_t, int> spawns;
      for (const SampleMatchServer::PlayedEvent& e : r.events) {
        const auto at = static_cast<size_t>(e.member_id);
        if (at >= r.members.size() || r.members[at].client_id != 0) continue;
        ++computer_inputs;
        spawns[e.member_id] += e.event.type == SyncConst::Event_SpawnActor ? 1 : 0;
      }
      std::lock_guard<std::mutex> hold(mutex_);
      reported_.push_back(r.match_id);
      computer_inputs_.push_back(computer_inputs);
      computer_spawns_.push_back(spawns);
    });
    match_->Start();
    game_ = std::make_unique<SampleGameServer>(PROJECT_DATA_DIR);
    game_->answers().AttachMatchServer(match_.get());
    game_->Start(0);
    game_->WriteAuthorityPem((dir_ / "ca.pem").string());
  }
  void StartHost(const std::string& name, bool surrenders, bool team = false) {
    const fs::path script = dir_ / (name + ".txt");
    const int32_t surrender = team ? kTeamSurrenderFrame : kSurrenderFrame;
    std::ofstream(script) << kDecks << kPlays << (surrenders ? std::to_string(surrender) + " surrender\n" : "");
    std::vector<std::string> args = {"--game-server", game_->BaseUrl(), "--ca-file", (dir_ / "ca.pem").string(),
                                     "--script", script.string()};
    if (team) args.push_back("--team");
    hosts_.push_back(StartHostProcess(GAME_HOST_PATH, dir_, name, args));
  }
  // Waits for every host; false when one outlives the time.
  bool WaitHosts(int seconds) {
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    for (HostProcess& h : hosts_) {
      while (!PollHost(h)) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return true;
  }
  // The saved log of `host` replays, as `member`, to `hashes`.
  void ExpectReplays(const HostProcess& host, int32_t member, const std::vector<uint64_t>& hashes) {
    SCOPED_TRACE(host.log.string() + " as member " + std::to_string(member));
    std::string error;
    std::shared_ptr<MatchLog> log = MatchLogFile::Load(host.log, error);
    ASSERT_NE(log, nullptr) << error;
    ExpectReplays(log, member, hashes);
  }
  // The replay the game server keeps of the match reported, as `member`.
  void ExpectStoredReplay(int32_t member, const std::vector<uint64_t>& hashes) {
    for (int i = 0; i < 500 && match_->counts().reports == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    int64_t id = 0;
    {
      std::lock_guard<std::mutex> hold(mutex_);
      ASSERT_EQ(reported_.size(), 1u);
      id = reported_[0];
    }
    const std::optional<std::vector<uint8_t>> bytes = game_->answers().ReplayOf(id);
    ASSERT_TRUE(bytes.has_value());
    MsgPackReader r(*bytes);
    std::shared_ptr<MatchLog> log = MatchLog::Create(r);
    SCOPED_TRACE("the game server's replay as member " + std::to_string(member));
    ExpectReplays(log, member, hashes);
  }
  void ExpectReplays(const std::shared_ptr<MatchLog>& log, int32_t member, const std::vector<uint64_t>& hashes) {
    HeadlessReplayOptions options;
    options.data_folder = PROJECT_DATA_DIR;
    options.viewer_user_id = -1;
    options.viewer_member = member;
    options.views = false;
    HeadlessReplay replay(options, log);
    std::vector<uint64_t> replayed;
    replay.Run([&replayed](const HeadlessReplay& r) { replayed.push_back(ReplayStateHash(r.replay())); });
    for (size_t i = 0; i < std::min(hashes.size(), replayed.size()); ++i) {
      ASSERT_EQ(replayed[i], hashes[i]) << "frame " << i + 1;
    }
    ASSERT_EQ(replayed.size(), hashes.size());
  }

  fs::path dir_;
  std::unique_ptr<SampleMatchServer> match_;
  std::unique_ptr<SampleGameServer> game_;
  std::vector<HostProcess> hosts_;
  std::mutex mutex_;
  std::vector<int64_t> reported_;
  // The computers' inputs in each reported match.
  std::vector<int> computer_inputs_;
  // The units each computer member fielded in each reported match.
  std::vector<std::map<int32_t, int>> computer_spawns_;
};

TEST_F(SampleServerHostMatch, TwoPlayersSearchingArePairedAndPlayOneMatchToItsEnd) {
  StartServers(120.0);
  StartHost("a", false);
  StartHost("b", true);
  ASSERT_TRUE(WaitHosts(240)) << ReadAll(hosts_[0].out) << ReadAll(hosts_[1].out);
  for (const HostProcess& h : hosts_) ASSERT_EQ(*h.status, 0) << ReadAll(h.out);
  EXPECT_EQ(match_->counts().matches, 1);
  EXPECT_EQ(match_->counts().computer_matches, 0);
  const std::vector<uint64_t> a = FrameHashes(hosts_[0].hashes);
  const std::vector<uint64_t> b = FrameHashes(hosts_[1].hashes);
  ASSERT_GE(a.size(), static_cast<size_t>(kSurrenderFrame));
  ASSERT_EQ(a, b);
  for (const HostProcess& h : hosts_) {
    for (int32_t member : {0, 1}) ExpectReplays(h, member, a);
  }
  for (int32_t member : {0, 1}) ExpectStoredReplay(member, a);
}

TEST_F(SampleServerHostMatch, APlayerAloneIsGivenTheComputerAndPlaysItOnline) {
  StartServers(0.5);
  StartHost("alone", true);
  ASSERT_TRUE(WaitHosts(240)) << ReadAll(hosts_[0].out);
  ASSERT_EQ(*hosts_[0].status, 0) << ReadAll(hosts_[0].out);
  EXPECT_EQ(match_->counts().computer_matches, 1);
  const std::vector<uint64_t> hashes = FrameHashes(hosts_[0].hashes);
  ASSERT_GE(hashes.size(), static_cast<size_t>(kSurrenderFrame));
  ExpectReplays(hosts_[0], 0, hashes);
  ExpectStoredReplay(0, hashes);
  // The computer's bot opens with three unlocks in its first six seconds:
  // one whose deck lacks those units waits on its first step all match.
  std::lock_guard<std::mutex> hold(mutex_);
  ASSERT_EQ(computer_inputs_.size(), 1u);
  EXPECT_GE(computer_inputs_[0], 3);
}

// Each host's room holds its host alone: the two rooms make two teams
// (the wait lets both rooms start their search before the computers are
// seated), the four empty seats go to computers that every host computes,
// and B, its team's main, gives the match up. On the team map a computer
// plays from the graph files each host downloads from the game server's
// CDN (its bot's build order fields nothing there), and every host
// computes each computer the same whoever its own player is.
TEST_F(SampleServerHostMatch, TwoWaitingRoomsPlayOneTeamMatchWithFourComputers) {
  StartServers(30.0);
  game_->answers().SetPlayersInGuild(true);
  StartHost("a", false, true);
  StartHost("b", true, true);
  ASSERT_TRUE(WaitHosts(240)) << ReadAll(hosts_[0].out) << ReadAll(hosts_[1].out);
  for (const HostProcess& h : hosts_) ASSERT_EQ(*h.status, 0) << ReadAll(h.out);
  EXPECT_EQ(match_->counts().rooms_opened, 2);
  EXPECT_EQ(match_->counts().team_matches, 1);
  EXPECT_EQ(match_->counts().computer_matches, 1);
  EXPECT_EQ(match_->counts().dropped_members, 0);
  const std::vector<uint64_t> a = FrameHashes(hosts_[0].hashes);
  const std::vector<uint64_t> b = FrameHashes(hosts_[1].hashes);
  // The computers draw from a stream seeded by the match's id, which the
  // server picks at random: their play, and so the frame a hall may fall
  // before B gives up, differs from run to run.
  ASSERT_GE(a.size(), static_cast<size_t>(kTeamSurrenderFrame / 2));
  ASSERT_EQ(a, b);
  for (const HostProcess& h : hosts_) {
    for (int32_t member : {0, 1}) ExpectReplays(h, member, a);
  }
  ExpectStoredReplay(0, a);
  std::lock_guard<std::mutex> hold(mutex_);
  ASSERT_EQ(computer_spawns_.size(), 1u);
  ASSERT_EQ(computer_spawns_[0].size(), 4u);
  for (const auto& [member, spawns] : computer_spawns_[0]) EXPECT_GE(spawns, 1) << "computer member " << member;
}

}  // namespace
