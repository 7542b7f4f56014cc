// The audit's ranking read from a game server: the sample server over
// HTTPS, and replies with fields missing or mistyped from a stand-in.

#include "tools/audit/GameServerSource.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/headless/GameData.h"
#include "match/log/MatchLog.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "replay/MatchLogFile.h"
#include "social/replays/ChallengeBestMatchManager.h"
#include "support/LoopbackGameServer.h"
#include "tools/sample_server/answers/quests/SampleChallenge.h"
#include "tools/sample_server/net/SampleGameServer.h"

namespace fs = std::filesystem;

namespace {

// Checks how a ranking read from a game server becomes audit entries. Entries takes an exchange
// function, request in and reply out, and calls it for the ranking pages, the best matches, the
// log lists and the replay data. The tests pass in a real HTTPS exchange, a table of canned
// replies, or run the audit program as a child process. The fixture loads the reference data first
// and gives a test an emptied folder for its authority file, logs and lists.
class GameServerSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("game-server-source-" + std::to_string(::getpid()));
    // The folder's name holds only the process id, so tests run in one process share it. Clearing
    // it first keeps a log left by an earlier run from upsetting the checks that a file does not
    // exist.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::string error;
    ASSERT_TRUE(LoadReferenceData(PROJECT_DATA_DIR, error)) << error;
  }
  void TearDown() override {
    // The reference data is reached through static calls and would outlive the fixture, so it is
    // dropped here and loaded again by the next SetUp.
    RefDataManager::Clear();
    // With an error code the removal does not throw out of the teardown; a folder that cannot be
    // deleted is left behind.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Points the logs below dir_, so they vanish with it. The can_replay check is left at its
  // default; the test with the unreadable replay data replaces it.
  GameServerSource::Options Options() const {
    GameServerSource::Options o;
    o.hero = SampleChallenge::kSeasonHero;
    o.log_folder = dir_ / "Logs";
    return o;
  }
  fs::path dir_;
};

TEST_F(GameServerSourceTest, TheSampleRankingGivesOneEntryPerBestMatchWithItsLogFetched) {
  SampleGameServer server(PROJECT_DATA_DIR);
  server.answers().SetChallengeSamples(true);
  server.Start();
  const fs::path ca = dir_ / "ca.pem";
  server.WriteAuthorityPem(ca.string());
  std::vector<int64_t> starts;
  const GameServerSource::Exchange http = GameServerSource::HttpExchange(server.BaseUrl() + "/game", ca.string());
  // Wraps the real exchange to note where each ranking page starts. The field has to be read
  // before the request is moved on, as the pointer is empty afterwards.
  const GameServerSource::Exchange post = [&](std::shared_ptr<MsgPackMessage> request) {
    if (request->getLong(NetConst::Message_ID) == MessageID::RankingPoint) starts.push_back(request->getLong("start"));
    return http(std::move(request));
  };
  const std::vector<AuditEntry> entries = GameServerSource::Entries(post, Options());
  server.Stop();

  // Five pages, each from the count collected so far: 45 rankers fill two
  // and a half, the last two add nothing.
  EXPECT_EQ(starts, (std::vector<int64_t>{0, 20, 40, 45, 45}));
  // Nine rankers have a best match; the fourth shares the third's.
  std::vector<int64_t> matches;
  for (const AuditEntry& e : entries) matches.push_back(e.match_id);
  // The vectors compare in order, so this also holds the entries to the ranking's order.
  EXPECT_EQ(matches, (std::vector<int64_t>{9101, 9102, 9103, 9105, 9106, 9107, 9108, 9109}));
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries[0].rank, 1);
  EXPECT_EQ(entries[0].user_id, 9000);
  EXPECT_EQ(entries[0].user_name, "Challenger 1");
  // An empty log path and a path with no file behind it mean different things to the audit: the
  // first is passed over without a mark, the second is replayed and counted as an error.
  for (const AuditEntry& e : entries) {
    SCOPED_TRACE(e.match_id);
    if (e.match_id == SampleChallenge::kOldAuditMatch) {
      // Recorded with an older revision: no replayable log, no file.
      EXPECT_TRUE(e.log_file.empty());
      continue;
    }
    if (e.match_id == SampleChallenge::kUnreadableAuditReplay) {
      // Its replay does not read: no file, so its replay errs.
      EXPECT_FALSE(e.log_file.empty());
      EXPECT_FALSE(fs::exists(e.log_file));
      continue;
    }
    ASSERT_FALSE(e.log_file.empty());
    std::string error;
    // Load reports failure by a null pointer and fills in the error, so the pointer is asserted
    // before the members are read.
    const std::shared_ptr<MatchLog> log = MatchLogFile::Load(e.log_file, error);
    ASSERT_NE(log, nullptr) << error;
    EXPECT_FALSE(log->members.empty());
  }
}

// A stand-in server: each operation's reply from the table, the ranking's
// first page only.
struct Stub {
  // Keyed by message id. An id that is not in the table and an id stored with a null reply look
  // the same to the caller: both give null.
  std::map<int32_t, std::shared_ptr<MsgPackMessage>> replies;
  std::shared_ptr<MsgPackMessage> operator()(const std::shared_ptr<MsgPackMessage>& request) const {
    const auto id = static_cast<int32_t>(request->getLong(NetConst::Message_ID));
    // The table holds one ranking reply, so without this line a request for a later page would get
    // the same row again.
    if (id == MessageID::RankingPoint && request->getLong("start") != 0) return nullptr;
    auto it = replies.find(id);
    return it != replies.end() ? it->second : nullptr;
  }
};

// Builds a reply from name and value pairs. The result field goes in first unless with_result is
// false, which gives a reply that lacks it.
std::shared_ptr<MsgPackMessage> Reply(std::initializer_list<std::pair<const char*, MsgPackValue>> fields,
                                      bool with_result = true) {
  auto reply = std::make_shared<MsgPackMessage>();
  if (with_result) reply->put("result", MsgPackValue(1));
  for (const auto& [name, value] : fields) reply->put(name, value);
  return reply;
}

// The table travels as JSON text inside one field: c names the columns and r holds the rows. Here
// it is one ranker, user 9000 at rank 1 with 700 points.
std::shared_ptr<MsgPackMessage> GoodRanking() {
  return Reply({{"ranking", MsgPackValue(std::string(
                                R"({"c":["rank","user_id","name","point"],"r":[[1,9000,"A",700]]})"))}});
}

// The match id is 9000, the same number as the user id in GoodRanking, so a log list must name
// 9000 in both columns to fit this ranker. The types are registered on each call, so repeated
// registration has to be harmless.
std::shared_ptr<MsgPackMessage> GoodBestMatch() {
  ChallengeBestMatchManager::RegisterTypes();
  auto best = std::make_shared<ChallengeModeBestMatch>();
  best->best_match_id = 9000;
  return Reply({{"best_match", MsgPackValue::Record(best)}});
}

TEST_F(GameServerSourceTest, MalformedRepliesLeaveTheRankerOutOrItsLogMissingWithoutThrowing) {
  struct Case {
    const char* what;
    int32_t operation;
    std::shared_ptr<MsgPackMessage> reply;
    size_t entries;
    // False in each row below: where the ranker stays in, the entry still has no log path.
    bool log_file;
  };
  // Text, but an array that is never closed, so it fails as JSON and not as a wrong field type.
  const std::string not_a_table = "[1,2";
  const Case cases[] = {
      {"no ranking table", MessageID::RankingPoint, Reply({}), 0, false},
      {"ranking not text", MessageID::RankingPoint, Reply({{"ranking", MsgPackValue(5)}}), 0, false},
      {"ranking cut", MessageID::RankingPoint, Reply({{"ranking", MsgPackValue(not_a_table)}}), 0, false},
      {"ranking without result", MessageID::RankingPoint, Reply({{"ranking", MsgPackValue(std::string("{}"))}}, false),
       0, false},
      {"no reply at all", MessageID::RankingPoint, nullptr, 0, false},
      {"best match missing", MessageID::ChallengeMode_BestMatch, Reply({}), 0, false},
      {"best match mistyped", MessageID::ChallengeMode_BestMatch, Reply({{"best_match", MsgPackValue(9)}}), 0, false},
      {"log list missing", MessageID::MatchLog_Query3_byMatchID, Reply({}), 1, false},
      {"log list mistyped", MessageID::MatchLog_Query3_byMatchID, Reply({{"log_list", MsgPackValue(3)}}), 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stub stub;
    stub.replies[MessageID::RankingPoint] = GoodRanking();
    stub.replies[MessageID::ChallengeMode_BestMatch] = GoodBestMatch();
    // Written last so that it replaces the good reply for this one operation. A bad log list
    // therefore still has a good ranking and best match before it and leaves one entry, while a
    // bad ranking or best match leaves none.
    stub.replies[c.operation] = c.reply;
    const std::vector<AuditEntry> entries =
        GameServerSource::Entries([&](std::shared_ptr<MsgPackMessage> r) { return stub(r); }, Options());
    // An assertion leaves the whole test, so the first wrong count ends the remaining cases too.
    ASSERT_EQ(entries.size(), c.entries);
    if (!entries.empty()) {
      EXPECT_EQ(entries[0].log_file.empty(), !c.log_file);
    }
  }
}

TEST_F(GameServerSourceTest, ReplayDataThatDoesNotReadLeavesTheLogFileMissingSoTheReplayErrs) {
  // The row names user 9000 and match 9000, the pair that the good ranking and best match lead to.
  // The match id is text here while the user id is a number.
  const std::string log_list =
      R"({"c":["match_id","user_id","match_type","client_code_version","refdata_revision"],"r":[["9000",9000,1,0,0]]})";
  // Three ways to fail: no replay field, a number in place of the text, and a proper table whose
  // replay cell does not read as a log.
  for (auto replay : {Reply({}), Reply({{"replay_data", MsgPackValue(7)}}),
                      Reply({{"replay_data", MsgPackValue(std::string(
                                                 R"({"c":["user_id","match_id","replay_data"],"r":[[9000,"9000","kw=="]]})"))}})}) {
    Stub stub;
    stub.replies[MessageID::RankingPoint] = GoodRanking();
    stub.replies[MessageID::ChallengeMode_BestMatch] = GoodBestMatch();
    stub.replies[MessageID::MatchLog_Query3_byMatchID] = Reply({{"log_list", MsgPackValue(log_list)}});
    stub.replies[MessageID::MatchLog_QueryReplay] = replay;
    GameServerSource::Options o = Options();
    // The list row carries version 0 and revision 0. Accepting every log lets the run go on to ask
    // for the replay data whatever the usual check would say of those zeros.
    o.can_replay = [](const UserMatchLog4&) { return true; };
    const std::vector<AuditEntry> entries =
        GameServerSource::Entries([&](std::shared_ptr<MsgPackMessage> r) { return stub(r); }, o);
    ASSERT_EQ(entries.size(), 1u);
    // The path is set although nothing was written, unlike with a missing log list, where it stays
    // empty.
    ASSERT_FALSE(entries[0].log_file.empty());
    EXPECT_FALSE(fs::exists(entries[0].log_file));
  }
}

TEST_F(GameServerSourceTest, AServerThatAnswersNoMessageIsAFailedReply) {
  testing_support::LoopbackGameServer plain;  // answers every id with a refusal
  const GameServerSource::Exchange http = GameServerSource::HttpExchange(plain.BaseUrl() + "/nowhere", "");
  const std::shared_ptr<MsgPackMessage> reply = http(MsgPackMessage::createReq(MessageID::RankingPoint));
  // A refusal comes back as a message marked failed, not as null, so a caller has to handle both
  // forms. Entries turns it into an empty list.
  ASSERT_NE(reply, nullptr);
  EXPECT_TRUE(reply->failed());
  EXPECT_TRUE(GameServerSource::Entries(http, Options()).empty());
}

// The program against the sample server: the list file of the server and
// season holds the audited rankers.
TEST_F(GameServerSourceTest, ReplayAuditAuditsTheGameServersRanking) {
  SampleGameServer server(PROJECT_DATA_DIR);
  server.answers().SetChallengeSamples(true);
  server.Start();
  const fs::path ca = dir_ / "ca.pem";
  server.WriteAuthorityPem(ca.string());
  // The program gets the bare base URL, while the test above appends /game itself. Standard output
  // is redirected before standard error is joined to it, so both end up in out.txt.
  const std::string command = std::string(REPLAY_AUDIT_PROGRAM) + " --game-server " + server.BaseUrl() +
                              " --hero 1008 --ca-file " + ca.string() + " --drop " + (dir_ / "drop").string() +
                              " --data " + PROJECT_DATA_DIR + " --server-name sample --season 2026,3 --jobs 2 > " +
                              (dir_ / "out.txt").string() + " 2>&1";
  // Blocks until the program ends, which is why the server can be stopped on the next line and not
  // earlier.
  const int status = std::system(command.c_str());
  server.Stop();
  std::ifstream out(dir_ / "out.txt");
  std::stringstream text;
  text << out.rdbuf();
  // The eight split into six checked, one errored and one in neither count.
  EXPECT_NE(text.str().find("8 rankers"), std::string::npos) << text.str();
  // The replay that did not read is errored; the log that cannot replay
  // here is neither checked nor errored; the others replay in the workers.
  EXPECT_NE(text.str().find(", 6 checked, 0 flagged, 1 errored"), std::string::npos) << text.str();
  // Only asks that the command ended by exiting; the exit code is not compared.
  EXPECT_TRUE(WIFEXITED(status)) << text.str();
  // The name joins the server name and both season numbers given on the command line: sample, 2026
  // and 3.
  const fs::path list = dir_ / "drop" / "sample_y_2026,s_3.xml";
  ASSERT_TRUE(fs::exists(list)) << text.str();
  std::ifstream xml(list);
  std::stringstream rows;
  rows << xml.rdbuf();
  EXPECT_NE(rows.str().find("Challenger 1"), std::string::npos);
  // The closing bracket belongs to the end tag and keeps a longer name, such as one ending in 40,
  // from matching.
  EXPECT_EQ(rows.str().find("Challenger 4<"), std::string::npos) << "the shared best match is audited once";
}

}  // namespace
