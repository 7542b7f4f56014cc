// The sample server's store of state: a restart keeps the player's gold,
// cards, upgrades, mails and guild; a failure inside a call's transaction
// leaves the call whole or absent, on the disk and in memory; the schema's
// version upgrades an older file and refuses a newer one by name; stored
// rows that are malformed are refused with a clear error.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "net/http/MessageID.h"
#include "sample_server/SampleReplyTables.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/store/SampleStore.h"

namespace {

using samplereply::Cell;
using samplereply::Table;
using Error = NetConst::ErrorCode;

class SampleStoreTest : public ::testing::Test {
 protected:
  SampleStoreTest() {
    folder = std::filesystem::temp_directory_path() / ("sample_store_" + std::to_string(getpid()) + "_" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    file = folder / "store.sqlite";
  }
  ~SampleStoreTest() override { std::filesystem::remove_all(folder); }

  // A server's answers over the store, as a run starts them.
  std::unique_ptr<SampleAnswers> Run(SampleStore& store) {
    auto answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    answers->SetBaseUrl("https://127.0.0.1:4443");
    answers->SetQuestSamples(true);
    answers->AttachStore(&store);
    return answers;
  }
  template <class... Fields>
  static std::shared_ptr<MsgPackMessage> Call(SampleAnswers& answers, int32_t id, Fields... fields) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    Put(request, fields...);
    return answers.Call(request);
  }
  static void Put(MsgPackMessage&) {}
  template <class V, class... Rest>
  static void Put(MsgPackMessage& request, const char* name, V value, Rest... rest) {
    request.put(std::string_view(name), MsgPackValue(value));
    Put(request, rest...);
  }
  static std::string Gold(const MsgPackMessage& reply) { return Cell(Table(reply, "/user/game"), "gold"); }
  // Runs `sql` on the store's file, outside the server.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  std::filesystem::path folder;
  std::filesystem::path file;
};

TEST_F(SampleStoreTest, ARestartKeepsGoldCardsUpgradesMailsAndTheGuild) {
  std::map<std::string, std::string> kept;
  {
    SampleStore store(file, false);
    auto answers = Run(store);
    auto upgrade = Call(*answers, MessageID::Upgrade_Card, "card_ref_id", 102);
    ASSERT_TRUE(upgrade->succeeded()) << upgrade->error_message().value_or("");
    ASSERT_TRUE(Call(*answers, MessageID::Mail_Claim, "slot_id", 11)->succeeded());
    ASSERT_TRUE(Call(*answers, MessageID::Guild_Join_Req, "guild_id", 301)->succeeded());
    ASSERT_TRUE(Call(*answers, MessageID::QuestDailyCastle_Reward, "slot_id", 1)->succeeded());
    kept = answers->Snapshot();
  }
  {
    SampleStore store(file, false);
    auto answers = Run(store);
    EXPECT_EQ(answers->Snapshot(), kept);
    auto login = Call(*answers, MessageID::Login);
    const auto cards = Table(*login, "/user/card");
    for (size_t row = 0; row < cards.at("r").size(); ++row) {
      if (Cell(cards, "ref_id", row) == 102) {
        EXPECT_EQ(Cell(cards, "level", row), 2);
      }
    }
    EXPECT_NE(Gold(*login), "2500") << "the level-up's cost and the castle reward stay";
    const auto mails = Table(*Call(*answers, MessageID::Mail_Query), "/user/mail");
    for (const auto& row : mails.at("r")) EXPECT_NE(row.at(0), 11) << "the claimed mail stays claimed";
    EXPECT_EQ(Table(*Call(*answers, MessageID::Guild_Chat_Recv, "slot_id", 0), "/guild/chat").at("r").size(), 5u)
        << "the player is still in guild 301";
    EXPECT_EQ(Call(*answers, MessageID::QuestDailyCastle_Reward, "slot_id", 1)->error_code(), Error::ALREADY_COMPLETED);
  }
  // --reset starts over from the seed: the claim pays again.
  SampleStore reset(file, true);
  EXPECT_TRUE(Call(*Run(reset), MessageID::QuestDailyCastle_Reward, "slot_id", 1)->succeeded());
}

TEST_F(SampleStoreTest, AFailureInsideTheTransactionLeavesTheClaimWholeOrAbsent) {
  SampleStore store(file, false);
  auto answers = Run(store);
  const auto seed = answers->Snapshot();
  // The castle claim writes two parts (the wallet and the quests): a crash
  // after either write loses both, on the disk and in memory.
  for (int fail_at = 1; fail_at <= 2; ++fail_at) {
    int writes = 0;
    store.SetFaultHook([&](const std::string&) {
      if (++writes == fail_at) throw std::runtime_error("killed");
    });
    auto refused = Call(*answers, MessageID::QuestDailyCastle_Reward, "slot_id", 1);
    EXPECT_EQ(refused->error_code(), Error::DB_FAIL) << fail_at;
    EXPECT_EQ(answers->Snapshot(), seed) << fail_at;
    SampleStore reopened(file, false);
    EXPECT_EQ(Run(reopened)->Snapshot(), seed) << fail_at;
  }
  store.SetFaultHook(nullptr);
  auto paid = Call(*answers, MessageID::QuestDailyCastle_Reward, "slot_id", 1);
  ASSERT_TRUE(paid->succeeded());
  SampleStore reopened(file, false);
  auto restarted = Run(reopened);
  EXPECT_EQ(restarted->Snapshot(), answers->Snapshot());
  EXPECT_EQ(Gold(*Call(*restarted, MessageID::Login)), "2600");
}

TEST_F(SampleStoreTest, AnOlderFileIsUpgradedAndANewerOneRefusedByName) {
  std::filesystem::create_directories(folder);
  Sql("CREATE TABLE notes (text TEXT)");
  {
    SampleStore upgraded(file, false);
    EXPECT_NO_THROW(Run(upgraded));
  }
  Sql("PRAGMA user_version = " + std::to_string(SampleStore::kSchemaVersion + 1));
  try {
    SampleStore newer(file, false);
    FAIL() << "a newer file was opened";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("newer"), std::string::npos) << e.what();
  }
}

TEST_F(SampleStoreTest, MalformedStoredRowsAreRefusedWithAClearErrorAndChangeNothing) {
  struct Case {
    const char* part;
    const char* body;
    const char* error;
  };
  const Case cases[] = {
      {"cards", "not json", "part cards is not JSON"},
      {"mail", "[1, 2]", "part mail is not a JSON object"},
      {"cards", R"({"cards": {"c": ["a"], "r": [[1, 2]]}, "game": {}, "essence": {}})", "cards has a row unlike its columns"},
      {"mail", R"({"rows": [[1]]})", "mailbox has a row unlike its columns"},
      {"guilds", R"({"guilds": 7})", "the guilds are not a list"},
      {"quests", R"({"/quest": {}})", "refused"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder);
    {
      SampleStore store(file, false);
      Run(store);
    }
    const std::string body = std::string(c.body);
    std::string quoted;
    for (char ch : body) quoted += ch == '\'' ? std::string("''") : std::string(1, ch);
    Sql(std::string("UPDATE account_part SET body = '") + quoted + "' WHERE part = '" + c.part + "'");
    SampleStore store(file, false);
    auto answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    const auto seed = answers->Snapshot();
    try {
      answers->AttachStore(&store);
      ADD_FAILURE() << c.part << " " << c.body << " was taken";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_EQ(answers->Snapshot(), seed) << c.body;
  }
}

}  // namespace
