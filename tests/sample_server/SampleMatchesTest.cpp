// Matches the players report: each is kept in the reporting player's battle
// log with its replay, listed first and replayed after a restart; a report
// that does not hold is refused with its code; a failed save keeps nothing;
// a store of the schema before matches is upgraded to keep them.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/msgpack/MsgPackWriter.h"
#include "match/log/MatchLog.h"
#include "net/Base64.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "sample_server/SampleReplyTables.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/store/SampleStore.h"
#include "userdata/sync/BinaryData.h"

namespace {

using Error = NetConst::ErrorCode;
using json = nlohmann::json;

constexpr int32_t kSeedPlayer = 7001;
constexpr int64_t kMatch = 4'200'001;

// A finished ranked match of the seed player against another player.
std::vector<uint8_t> PackedLog(int64_t match_id, int32_t member = kSeedPlayer) {
  MatchLog log;
  log.match_id = match_id;
  log.match_type = 1;
  log.training_field = 2;
  log.ref_data_revision = 5;
  log.elapsed_frame = 1834;
  for (const auto& [id, name, team] : {std::tuple{member, "Sample Player", 0}, std::tuple{7100, "Dax", 1}}) {
    MatchLog_Player player;
    player.client_id = id;
    BattleUserData user;
    user.name = name;
    user.team_type = team;
    player.user_data = user;
    player.deck_list = std::vector<BattleCardItem>{BattleCardItem(1008, 5, 0), BattleCardItem(100, 7, 0)};
    log.members.push_back(player);
  }
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  return {reinterpret_cast<const uint8_t*>(out.data()), reinterpret_cast<const uint8_t*>(out.data()) + out.size()};
}

MsgPackMessage Report(int64_t match_id, std::vector<uint8_t> bytes, bool win = true) {
  MsgPackMessage request;
  request.put(NetConst::Message_ID, MsgPackValue(MessageID::MatchLog_Write));
  request.put("match_id", MsgPackValue(match_id));
  request.put("match_type", MsgPackValue(int32_t{1}));
  request.put("win", MsgPackValue(win));
  request.put("elapsed_time", MsgPackValue(int32_t{183}));
  auto log = std::make_shared<BinaryData>();
  log->data = std::move(bytes);
  request.put("match_log", MsgPackValue::Record(std::move(log)));
  return request;
}

MsgPackMessage Ask(int32_t id, int64_t match_id = 0) {
  MsgPackMessage request;
  request.put(NetConst::Message_ID, MsgPackValue(id));
  request.put("user_id", MsgPackValue(kSeedPlayer));
  request.put("match_id", MsgPackValue(match_id));
  return request;
}

// The battle log's rows as objects by column.
std::vector<json> LogRows(const MsgPackMessage& reply) {
  const std::string* text = reply.get("log_list") != nullptr ? reply.get("log_list")->Get<std::string>() : nullptr;
  std::vector<json> rows;
  if (text == nullptr) return rows;
  const json table = json::parse(*text);
  for (const json& r : table.at("r")) {
    json row;
    for (size_t i = 0; i < table.at("c").size(); ++i) row[table.at("c")[i].get<std::string>()] = r.at(i);
    rows.push_back(row);
  }
  return rows;
}

std::vector<uint8_t> ReplayBytes(const MsgPackMessage& reply) {
  const std::string* text = reply.get("replay_data") != nullptr ? reply.get("replay_data")->Get<std::string>() : nullptr;
  if (text == nullptr) return {};
  return DecodeBase64(json::parse(*text).at("r").at(0).at(2).get<std::string>()).value_or(std::vector<uint8_t>{});
}

class SampleMatchesTest : public ::testing::Test {
 protected:
  SampleMatchesTest() {
    folder = std::filesystem::temp_directory_path() / ("sample_matches_" + std::to_string(getpid()) + "_" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    file = folder / "store.sqlite";
  }
  ~SampleMatchesTest() override { std::filesystem::remove_all(folder); }

  std::unique_ptr<SampleAnswers> Run(SampleStore& store) {
    auto answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    answers->SetBaseUrl("https://127.0.0.1:4443");
    answers->AttachStore(&store);
    return answers;
  }
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  std::filesystem::path folder;
  std::filesystem::path file;
};

TEST_F(SampleMatchesTest, AReportedMatchIsListedFirstAndReplayedAfterARestart) {
  const std::vector<uint8_t> bytes = PackedLog(kMatch);
  {
    SampleStore store(file, false);
    auto answers = Run(store);
    auto reply = answers->Call(Report(kMatch, bytes, false));
    ASSERT_TRUE(reply->succeeded()) << reply->error_message().value_or("");
  }
  SampleStore store(file, false);
  auto answers = Run(store);
  const std::vector<json> rows = LogRows(*answers->Call(Ask(MessageID::MatchLog_Query3)));
  ASSERT_GT(rows.size(), 1u);
  const json& row = rows.front();
  EXPECT_EQ(row["match_id"], std::to_string(kMatch));
  EXPECT_EQ(row["user_id"], kSeedPlayer);
  EXPECT_EQ(row["match_type"], 1);
  EXPECT_EQ(row["map_id"], 2);
  EXPECT_EQ(row["result"], 2) << "a loss";
  EXPECT_EQ(row["elapsed_sec"], 183);
  EXPECT_EQ(row["elapsed_frame"], 1834);
  EXPECT_EQ(row["refdata_revision"], 5);
  const json them = json::parse(row["member_1"].get<std::string>());
  EXPECT_EQ(them["user_name"], "Dax");
  EXPECT_EQ(them["team_type"], 1);
  EXPECT_EQ(them["hero"], 1008);
  EXPECT_EQ(them["card_deck"].size(), 2u) << "the members' decks are kept with the match";
  EXPECT_EQ(ReplayBytes(*answers->Call(Ask(MessageID::MatchLog_QueryReplay, kMatch))), bytes);
}

TEST_F(SampleMatchesTest, ReportsThatDoNotHoldAreRefusedAndKeepNothing) {
  SampleAnswers answers(PROJECT_DATA_DIR);
  ASSERT_TRUE(answers.Call(Report(kMatch, PackedLog(kMatch)))->succeeded());
  MsgPackMessage no_log = Report(kMatch + 1, {});
  struct Case {
    const char* what;
    MsgPackMessage request;
    int32_t code;
  };
  const Case cases[] = {
      {"no log", no_log, Error::INVALID_PARAM},
      {"bytes that are no log", Report(kMatch + 1, {0x93, 0x01, 0x02}), Error::INVALID_PARAM},
      {"a log cut short", Report(kMatch + 1, [] { auto b = PackedLog(kMatch + 1); b.resize(b.size() / 2); return b; }()),
       Error::INVALID_PARAM},
      {"another match's log", Report(kMatch + 1, PackedLog(kMatch + 2)), Error::INVALID_MATCH_ID},
      {"no match id", Report(0, PackedLog(0)), Error::INVALID_MATCH_ID},
      {"a match of other players", Report(kMatch + 1, PackedLog(kMatch + 1, 7300)), Error::NOT_ROOM_MEMBER},
      {"the same match twice", Report(kMatch, PackedLog(kMatch)), Error::ALREADY_COMPLETED},
  };
  for (const Case& c : cases) {
    auto reply = answers.Call(c.request);
    EXPECT_TRUE(reply->failed() && reply->error_code() == c.code) << c.what << ": " << reply->error_code();
  }
  const std::vector<json> rows = LogRows(*answers.Call(Ask(MessageID::MatchLog_Query3)));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0]["match_id"], std::to_string(kMatch));
  EXPECT_NE(rows[1]["match_id"], std::to_string(kMatch + 1)) << "a refused report is not listed";
  EXPECT_EQ(answers.Call(Ask(MessageID::MatchLog_QueryReplay, kMatch + 1))->error_code(), Error::INVALID_MATCH_ID);
}

TEST_F(SampleMatchesTest, AFailedSaveKeepsTheMatchNeitherInMemoryNorOnTheDisk) {
  {
    SampleStore store(file, false);
    auto answers = Run(store);
    store.SetFaultHook([](const std::string& what) {
      if (what.starts_with("match ")) throw std::runtime_error("the disk is gone");
    });
    EXPECT_EQ(answers->Call(Report(kMatch, PackedLog(kMatch)))->error_code(), Error::DB_FAIL);
    EXPECT_EQ(answers->Call(Ask(MessageID::MatchLog_QueryReplay, kMatch))->error_code(), Error::INVALID_MATCH_ID);
    store.SetFaultHook(nullptr);
  }
  SampleStore store(file, false);
  auto answers = Run(store);
  EXPECT_EQ(answers->Call(Ask(MessageID::MatchLog_QueryReplay, kMatch))->error_code(), Error::INVALID_MATCH_ID);
  EXPECT_TRUE(answers->Call(Report(kMatch, PackedLog(kMatch)))->succeeded()) << "the match may be reported again";
}

TEST_F(SampleMatchesTest, TheLogKeepsThePlayersNewestMatchesAndTheirReplays) {
  {
    SampleStore store(file, false);
    auto answers = Run(store);
    for (int64_t i = 0; i <= SampleStore::kKeptMatches; ++i) {
      ASSERT_TRUE(answers->Call(Report(kMatch + i, PackedLog(kMatch + i)))->succeeded()) << i;
    }
  }
  SampleStore store(file, false);
  auto answers = Run(store);
  int reported = 0;
  for (const json& row : LogRows(*answers->Call(Ask(MessageID::MatchLog_Query3)))) {
    reported += std::stoll(row["match_id"].get<std::string>()) >= kMatch ? 1 : 0;
  }
  EXPECT_EQ(reported, SampleStore::kKeptMatches);
  EXPECT_EQ(answers->Call(Ask(MessageID::MatchLog_QueryReplay, kMatch))->error_code(), Error::INVALID_MATCH_ID)
      << "the oldest match went with its replay";
  EXPECT_FALSE(ReplayBytes(*answers->Call(Ask(MessageID::MatchLog_QueryReplay, kMatch + 1))).empty());
}

TEST_F(SampleMatchesTest, AMatchsResultIsSharedWithThePlayersGuild) {
  SampleAnswers answers(PROJECT_DATA_DIR);
  const auto share = [&](int64_t owner, int64_t match_id) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(MessageID::Guild_Replay_Share));
    request.put("slot_id", MsgPackValue(int32_t{0}));
    request.put("req_time", MsgPackValue(int64_t{0}));
    request.put("data", MsgPackValue(std::string("Look at this one")));
    request.put("target_user_id", MsgPackValue(static_cast<int32_t>(owner)));
    request.put("match_id", MsgPackValue(match_id));
    return answers.Call(request);
  };
  EXPECT_EQ(share(kSeedPlayer, 9001)->error_code(), 18) << "the player is in no guild";
  MsgPackMessage join = Ask(MessageID::Guild_Join_Req);
  join.put("guild_id", MsgPackValue(int32_t{301}));
  ASSERT_TRUE(answers.Call(join)->succeeded());
  ASSERT_TRUE(answers.Call(Report(kMatch, PackedLog(kMatch)))->succeeded());
  // The player's own reported match, a match of the sample's log, a stored
  // replay of the browser's lists; and a match no list holds.
  for (const int64_t match : {kMatch, int64_t{9001}, int64_t{3'000'004}}) {
    auto reply = share(kSeedPlayer, match);
    ASSERT_TRUE(reply->succeeded()) << match << ": " << reply->error_message().value_or("");
    const json banners = samplereply::Table(*reply, "/guild/banner");
    ASSERT_FALSE(banners.is_null()) << match;
    const json& row = banners["r"].back();
    EXPECT_EQ(samplereply::Cell(banners, "banner_type", banners["r"].size() - 1), 5) << "a shared result";
    EXPECT_EQ(samplereply::Cell(banners, "owner_user_id", banners["r"].size() - 1), kSeedPlayer);
    const json data = json::parse(row.back().get<std::string>());
    EXPECT_EQ(data["data_lv1"]["msg"], "Look at this one");
    EXPECT_EQ(data["data_lv1"]["data_lv2"]["replay"]["match_id"], std::to_string(match));
  }
  EXPECT_EQ(share(kSeedPlayer, 123)->error_code(), Error::INVALID_MATCH_ID);
}

TEST_F(SampleMatchesTest, AStoreOfTheSchemaBeforeMatchesIsUpgradedToKeepThem) {
  { SampleStore store(file, false); }
  Sql("DROP TABLE match_entry");
  Sql("DROP TABLE match_replay");
  Sql("PRAGMA user_version = 2");
  {
    SampleStore store(file, false);
    auto answers = Run(store);
    ASSERT_TRUE(answers->Call(Report(kMatch, PackedLog(kMatch)))->succeeded());
  }
  SampleStore store(file, false);
  EXPECT_EQ(store.LoadMatches().size(), 1u);
}

}  // namespace
