// Two game_client processes play each other on the sample server and its
// match server, run in this test's process: each logs in with a profile of
// its own (so as two players), taps through to the ranked search and plays
// its script; they are paired (the computer's wait outlasts the test, so
// the pairing does not hang on which one searches first), play one match
// until B gives up, write the same state hash for every frame, replay
// their own logs to those states and both get the match's end answers;
// dressed with hero edges, A's win with its hero earns the next edge, whose
// ceremony A's client plays and confirms in the lobby.
// A client killed in the match starts again on its profile, is sent back
// to the running match, plays it from its start and catches up, and
// reaches the same states as the other, which is told of its opponent gone
// and back. Two clients that quick-start the 3v3 choice meet in one team
// match, one on each team, with four computers that both compute alike,
// each of which fields units.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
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
const char* kPlays =
    "deck player   1008 100 101 102 104 2 10\n"
    "deck computer 1009 100 101 102 104 400 401 2 10 407\n"
    "5 slot 0 100\n5 slot 1 101\n60 card 100 12 14\n100 card 101 12 15\n";

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class TwoClientMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    dir_ = fs::temp_directory_path() / ("two_client_match_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    SampleMatchServer::Options o;
    o.computer_wait_seconds = 3600.0;
    StartServers(o);
  }
  void StartServers(const SampleMatchServer::Options& o) {
    match_ = std::make_unique<SampleMatchServer>(o, [this](const SampleMatchServer::Report& r) {
      if (game_ != nullptr) game_->answers().RecordOnlineMatch(r);
      std::lock_guard<std::mutex> hold(mutex_);
      reports_.push_back(r);
    });
    match_->Start();
    game_ = std::make_unique<SampleGameServer>(PROJECT_DATA_DIR);
    game_->answers().AttachMatchServer(match_.get());
    game_->Start(0);
    game_->WriteAuthorityPem((dir_ / "ca.pem").string());
  }
  void TearDown() override {
    for (HostProcess& c : clients_) KillHost(c);
    game_->Stop();
    match_->Stop();
    if (!HasFailure()) fs::remove_all(dir_);
  }
  // A client on the profile NAME, its hash log NAME.hashes; `run` tells
  // the outputs of the same profile's runs apart.
  HostProcess& StartClient(const std::string& name, bool surrenders, int run = 1, bool team = false,
                           const std::vector<std::string>& more = {}) {
    const fs::path script = dir_ / (name + ".txt");
    const int32_t surrender = team ? kTeamSurrenderFrame : kSurrenderFrame;
    std::ofstream(script) << kPlays << (surrenders ? std::to_string(surrender) + " surrender\n" : "");
    const std::string stem = name + "." + std::to_string(run);
    std::vector<std::string> args = {"--server", game_->BaseUrl(), "--ca", (dir_ / "ca.pem").string(), "--data",
                                     PROJECT_DATA_DIR, "--profile", (dir_ / (name + ".profile")).string(), "--play",
                                     "--matches", "1", "--check-replay", "--script", script.string(), "--hash-log",
                                     (dir_ / (stem + ".hashes")).string(), "--log-file", (dir_ / (stem + ".log")).string()};
    if (team) args.push_back("--team");
    args.insert(args.end(), more.begin(), more.end());
    HostProcess c = StartProcess(GAME_CLIENT_PATH, dir_ / (stem + ".out"), args);
    c.hashes = dir_ / (stem + ".hashes");
    clients_.push_back(c);
    return clients_.back();
  }
  // Waits for `c` to end; false past the deadline.
  static bool Wait(HostProcess& c, Clock::time_point deadline) {
    while (!PollHost(c)) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }
  // The one match's report, once the match server has sent it.
  SampleMatchServer::Report OnlyReport() {
    for (int i = 0; i < 500 && match_->counts().reports == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::lock_guard<std::mutex> hold(mutex_);
    EXPECT_EQ(reports_.size(), 1u);
    return reports_.empty() ? SampleMatchServer::Report{} : reports_.front();
  }
  // Both ended well, replayed their logs to the states they played and got
  // the end answers: A won, B gave up; the match server reported both ends.
  void ExpectBothEnded(const HostProcess& a, const HostProcess& b) {
    for (const HostProcess* c : {&a, &b}) {
      const std::string out = ReadAll(c->out);
      ASSERT_EQ(*c->status, 0) << out;
      EXPECT_EQ(Count(out, "replay check: every frame's state equals the match's"), 1) << out;
      EXPECT_EQ(Count(out, "the match server sent no end answers"), 0) << out;
      // Nothing of one engine was put under another's.
      EXPECT_EQ(Count(out, "cannot be put under"), 0) << out;
    }
    EXPECT_EQ(Count(ReadAll(a.out), "battle: end: Victory"), 1) << ReadAll(a.out);
    EXPECT_EQ(Count(ReadAll(b.out), "battle: end: Defeat"), 1) << ReadAll(b.out);
    EXPECT_EQ(OnlyReport().end_requests.size(), 2u);
    EXPECT_EQ(match_->counts().matches, 1);
    EXPECT_EQ(match_->counts().computer_matches, 0);
    EXPECT_EQ(match_->counts().dropped_members, 0);
  }

  fs::path dir_;
  std::unique_ptr<SampleMatchServer> match_;
  std::unique_ptr<SampleGameServer> game_;
  std::vector<HostProcess> clients_;
  std::mutex mutex_;
  std::vector<SampleMatchServer::Report> reports_;
};

TEST_F(TwoClientMatch, TwoPlayersSearchingArePairedAndAgreeOnEveryFrame) {
  SampleShowcase dressed;
  dressed.hero_edges = true;
  game_->answers().SetShowcase(dressed);
  clients_.reserve(2);
  HostProcess& a = StartClient("a", false);
  HostProcess& b = StartClient("b", true);
  const auto deadline = Clock::now() + std::chrono::seconds(300);
  ASSERT_TRUE(Wait(a, deadline) && Wait(b, deadline)) << ReadAll(a.out) << ReadAll(b.out);
  ExpectBothEnded(a, b);
  EXPECT_EQ(Count(ReadAll(a.out), "screen: hero_edge"), 1) << ReadAll(a.out);
  EXPECT_EQ(Count(ReadAll(b.out), "screen: hero_edge"), 0) << "the loss earned no edge";
  const std::vector<uint64_t> hashes = FrameHashes(a.hashes);
  EXPECT_GE(hashes.size(), static_cast<size_t>(kSurrenderFrame));
  EXPECT_EQ(hashes, FrameHashes(b.hashes));
}

TEST_F(TwoClientMatch, AClientKilledInTheMatchStartsAgainAndCatchesUpToTheSameStates) {
  clients_.reserve(3);
  HostProcess& a = StartClient("a", false);
  HostProcess& b = StartClient("b", true);
  const auto deadline = Clock::now() + std::chrono::seconds(360);
  // Well before its surrender, B is killed.
  constexpr size_t kKillFrame = 60;
  while (FrameHashes(b.hashes).size() < kKillFrame) {
    ASSERT_FALSE(PollHost(b)) << ReadAll(b.out);
    ASSERT_LT(Clock::now(), deadline) << ReadAll(a.out) << ReadAll(b.out);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  KillHost(b);
  HostProcess& again = StartClient("b", true, 2);
  ASSERT_TRUE(Wait(a, deadline) && Wait(again, deadline)) << ReadAll(a.out) << ReadAll(again.out);
  ExpectBothEnded(a, again);
  EXPECT_EQ(match_->counts().rejoins, 1);
  // A was told its opponent went and came back: its battle's notices
  // follow the opponent's state changing, which its log records.
  const std::string a_log = ReadAll(dir_ / "a.1.log");
  EXPECT_EQ(Count(a_log, "prev_online[true] is_online[false]"), 1) << a_log;
  EXPECT_EQ(Count(a_log, "prev_online[false] is_online[true]"), 1) << a_log;
  const std::vector<uint64_t> hashes = FrameHashes(a.hashes);
  // The surrender came from the second run, past the frame of the kill.
  EXPECT_GT(hashes.size(), kKillFrame);
  EXPECT_EQ(hashes, FrameHashes(again.hashes));
}

// Friends on the stand-in social network: B waits in its lobby; A asks it
// from its friend list by taps; the invitation reaches B only as a push
// (the sample's stand-in push service), whose friendship-match button B
// taps and accepts. They play the friendly match on the match server until
// B gives up, and agree on every frame.
TEST_F(TwoClientMatch, AFriendInvitedByTapsGetsThePushAcceptsAndBothPlayTheFriendlyMatch) {
  clients_.reserve(2);
  HostProcess& b = StartClient("b", true, 1, false, {"--social", "social-b", "--friendship", "accept"});
  // About 50 s alone, three times that on a loaded machine.
  const auto deadline = Clock::now() + std::chrono::seconds(480);
  // A finds B on its friend list only once B has logged in.
  while (Count(ReadAll(b.out), "screen: lobby") == 0) {
    ASSERT_FALSE(PollHost(b)) << ReadAll(b.out);
    ASSERT_LT(Clock::now(), deadline) << ReadAll(b.out);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  HostProcess& a = StartClient("a", false, 1, false,
                               {"--social", "social-a", "--social-friend", "social-b", "--friendship", "invite"});
  ASSERT_TRUE(Wait(a, deadline) && Wait(b, deadline)) << ReadAll(a.out) << ReadAll(b.out);
  for (const HostProcess* c : {&a, &b}) {
    const std::string out = ReadAll(c->out);
    ASSERT_EQ(*c->status, 0) << out;
    EXPECT_EQ(Count(out, "replay check: every frame's state equals the match's"), 1) << out;
    EXPECT_EQ(Count(out, "the match server sent no end answers"), 0) << out;
  }
  EXPECT_EQ(Count(ReadAll(a.out), "battle: end: Victory"), 1) << ReadAll(a.out);
  EXPECT_EQ(Count(ReadAll(b.out), "battle: end: Defeat"), 1) << ReadAll(b.out);
  // B learnt of it from the push, not from a search.
  EXPECT_EQ(Count(ReadAll(dir_ / "b.1.log"), "Received a new message"), 1);
  EXPECT_EQ(OnlyReport().match_type, 5);
  EXPECT_EQ(match_->counts().private_matches, 1);
  EXPECT_EQ(match_->counts().logins, 0) << "neither searched";
  const std::vector<uint64_t> hashes = FrameHashes(a.hashes);
  EXPECT_GE(hashes.size(), static_cast<size_t>(kSurrenderFrame));
  EXPECT_EQ(hashes, FrameHashes(b.hashes));
}

// Both quick-start; the computers wait for the second to search, so the
// two meet whichever reaches the search first. B gives the match up at
// frame 600 unless a town hall falls first.
TEST_F(TwoClientMatch, TwoPlayersQuickStartOneTeamMatchAndAgreeWithFourComputersThatFieldUnits) {
  game_->Stop();
  match_->Stop();
  SampleMatchServer::Options o;
  o.computer_wait_seconds = 0.0;
  o.parties_before_computers = 2;
  StartServers(o);
  clients_.reserve(2);
  HostProcess& a = StartClient("a", false, 1, true);
  HostProcess& b = StartClient("b", true, 1, true);
  const auto deadline = Clock::now() + std::chrono::seconds(420);
  ASSERT_TRUE(Wait(a, deadline) && Wait(b, deadline)) << ReadAll(a.out) << ReadAll(b.out);
  for (const HostProcess* c : {&a, &b}) {
    const std::string out = ReadAll(c->out);
    ASSERT_EQ(*c->status, 0) << out;
    EXPECT_EQ(Count(out, "replay check: every frame's state equals the match's"), 1) << out;
    EXPECT_EQ(Count(out, "the match server sent no end answers"), 0) << out;
  }
  // One on each team: B's surrender, or a town hall the computers took
  // before it, ends the match the same way for both.
  const std::string a_out = ReadAll(a.out), b_out = ReadAll(b.out);
  EXPECT_EQ(Count(a_out, "battle: end: Victory") + Count(b_out, "battle: end: Victory"), 1) << a_out << b_out;
  EXPECT_EQ(Count(a_out, "battle: end: Defeat") + Count(b_out, "battle: end: Defeat"), 1) << a_out << b_out;
  const std::vector<uint64_t> hashes = FrameHashes(a.hashes);
  EXPECT_FALSE(hashes.empty());
  EXPECT_EQ(hashes, FrameHashes(b.hashes));
  EXPECT_EQ(match_->counts().team_matches, 1);
  EXPECT_EQ(match_->counts().computer_matches, 1);
  EXPECT_EQ(match_->counts().dropped_members, 0);
  const SampleMatchServer::Report report = OnlyReport();
  std::map<int32_t, int> spawns;
  for (const MatchStartMember& m : report.members) {
    if (m.client_id == 0) spawns[m.user_data.member_id] = 0;
  }
  for (const SampleMatchServer::PlayedEvent& e : report.events) {
    if (spawns.count(e.member_id) != 0 && e.event.type == SyncConst::Event_SpawnActor) ++spawns[e.member_id];
  }
  ASSERT_EQ(spawns.size(), 4u);
  for (const auto& [member, count] : spawns) EXPECT_GE(count, 1) << "computer member " << member;
}

}  // namespace
