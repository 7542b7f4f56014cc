// game_client plays its ranked searches online: against the sample server
// and its match server, run in this test's process, a headless client taps
// through the start-up and the lobby, searches, is given the server's
// computer after the wait, and plays both its battles on the match server,
// the first through a cut link it reconnects over; each battle's log
// replays to the states the client played, and its end reached the game
// server, which applied its result to the player once.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "tools/sample_server/match/SampleMatchServer.h"
#include "tools/sample_server/net/SampleGameServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The first device's player: the sample's seeded one.
int32_t SampleClient() { return 7001; }

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ClientOnlineMatch, TheRankedSearchPlaysBothBattlesOnTheMatchServer) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  const fs::path dir = fs::temp_directory_path() / ("client_online_match_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  SampleMatchServer::Options o;
  o.computer_wait_seconds = 0.5;
  // The computer's inputs in each ended match, as the client reported them.
  std::mutex reports_mutex;
  std::vector<int> computer_inputs;
  SampleMatchServer match(o, [&](const SampleMatchServer::Report& report) {
    int inputs = 0;
    for (const SampleMatchServer::PlayedEvent& e : report.events) {
      const auto at = static_cast<size_t>(e.member_id);
      if (at < report.members.size() && report.members[at].client_id == 0) ++inputs;
    }
    std::lock_guard lock(reports_mutex);
    computer_inputs.push_back(inputs);
  });
  match.Start();
  SampleGameServer game(PROJECT_DATA_DIR);
  game.answers().AttachMatchServer(&match);
  game.Start(0);
  game.WriteAuthorityPem((dir / "ca.pem").string());
  const std::string out = (dir / "client.out").string();
  // Everything the child needs is made before the fork: the servers'
  // threads may hold the allocator's lock at that moment.
  const std::string url = game.BaseUrl(), ca = (dir / "ca.pem").string(), log_file = (dir / "client.log").string();
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::execl(GAME_CLIENT_PATH, GAME_CLIENT_PATH, "--server", url.c_str(), "--ca", ca.c_str(), "--data",
            PROJECT_DATA_DIR, "--play", "--check-replay", "--log-file", log_file.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = -1;
  const auto deadline = Clock::now() + std::chrono::seconds(600);
  auto cut_at = Clock::time_point::max();
  bool cut = false;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    // Some seconds into the first battle, the link is cut.
    if (cut_at == Clock::time_point::max() && match.counts().computer_matches >= 1) {
      cut_at = Clock::now() + std::chrono::seconds(8);
    }
    if (!cut && Clock::now() >= cut_at) {
      match.CutLink(SampleClient());
      cut = true;
    }
    if (Clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      FAIL() << "the client did not finish in time";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::stringstream text;
  text << std::ifstream(out).rdbuf();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text.str();
  EXPECT_EQ(Count(text.str(), "replay check: every frame's state equals the match's"), 2) << text.str();
  std::stringstream log;
  log << std::ifstream(dir / "client.log").rdbuf();
  // Both battles were entered on the match server, not offline.
  EXPECT_EQ(Count(log.str(), "match start : match_id["), 2);
  // Nothing of the lobby's engine (its notices) was put under the battle's.
  EXPECT_EQ(Count(log.str(), "cannot be put under"), 0) << log.str();
  EXPECT_EQ(match.counts().computer_matches, 2);
  for (int i = 0; i < 300 && match.counts().reports < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(match.counts().reports, 2);
  {
    std::lock_guard lock(reports_mutex);
    ASSERT_EQ(computer_inputs.size(), 2u);
    // A computer that waits on a build-order step it cannot serve plays nothing all match.
    for (int inputs : computer_inputs) EXPECT_GE(inputs, 10) << "the computer's inputs in a match";
  }
  // The cut link came back once. On a loaded machine the sanitizer client
  // may also fall silent past the match server's limit (its heartbeat goes
  // by the engine's capped frame time): such a drop is allowed once, and
  // only if the client came back from it too.
  EXPECT_LE(match.counts().dropped_members, 1);
  EXPECT_EQ(match.counts().reconnections, 1 + match.counts().dropped_members);
  // Each battle's result reached the player once, with its gold.
  const nlohmann::json results = nlohmann::json::parse(game.answers().Snapshot().at("results"));
  EXPECT_EQ(results.at("applied").size(), 2u) << results.dump();
  EXPECT_FALSE(results.at("league").is_null()) << "the ranked results moved the league";
  EXPECT_GE(results.at("gold_today").get<int64_t>(), 4) << "a loss pays 2, a win more";
  game.Stop();
  match.Stop();
  if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
