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
#include "sample_server/SampleCalls.h"
#include "sample_server/SampleReplyTables.h"
#include "platform/SampleStorefront.h"
#include "platform/StoreSignature.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/player/SamplePlayer.h"
#include "tools/sample_server/store/SampleStore.h"

namespace {

using samplereply::Cell;
using samplereply::Table;
using Error = NetConst::ErrorCode;

// Acts out a server's runs over one SQLite file. Each test has a folder of its own, named by
// process id and test name, so tests running side by side never open each other's file. A restart
// is a second SampleStore opened on the same path with new answers over it: nothing but the file
// links the two runs, so whatever the second one knows was stored. Sql and Body reach that file
// through connections of their own, to change or read rows without the server's code.
class SampleStoreTest : public ::testing::Test {
 protected:
  SampleStoreTest() {
    folder = std::filesystem::temp_directory_path() / ("sample_store_" + std::to_string(getpid()) + "_" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder left by an earlier run could bring its rows into
    // this one. Removing a path that isn't there is no error. The folder is not made again here: a
    // test that writes the file before any store has opened it must create the folder first.
    std::filesystem::remove_all(folder);
    file = folder / "store.sqlite";
  }
  ~SampleStoreTest() override { std::filesystem::remove_all(folder); }

  // A server's answers over the store, as a run starts them.
  std::unique_ptr<SampleAnswers> Run(SampleStore& store) {
    auto answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    answers->SetBaseUrl("https://127.0.0.1:4443");
    answers->SetQuestSamples(true);
    // The store is handed over by pointer and stays the caller's. The tests declare the store
    // before the answers, so the answers are destroyed first and never outlive it.
    answers->AttachStore(&store);
    return answers;
  }
  template <class... Fields>
  static std::shared_ptr<MsgPackMessage> Call(SampleAnswers& answers, int32_t id, Fields... fields) {
    // The request carries neither a client id nor a session id, so it suits tests with one player
    // who logs in by no device. The test with two devices builds its requests by hand to name
    // both.
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    Put(request, fields...);
    return answers.Call(request);
  }
  static void Put(MsgPackMessage&) {}
  // Takes the fields two at a time, a name and then its value, and calls itself with the rest
  // until the overload without fields ends it. "slot_id", 1, "progress", 2 puts slot_id = 1, then
  // progress = 2. A name without a value matches neither overload and does not compile. The
  // value's C++ type decides the MsgPackValue made, which is why callers wrap their texts in
  // std::string.
  template <class V, class... Rest>
  static void Put(MsgPackMessage& request, const char* name, V value, Rest... rest) {
    request.put(std::string_view(name), MsgPackValue(value));
    Put(request, rest...);
  }
  static std::string Gold(const MsgPackMessage& reply) { return Cell(Table(reply, "/user/game"), "gold"); }
  // Runs `sql` on the store's file, outside the server.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    // sqlite3_open makes an absent file but not an absent folder. A failed ASSERT here leaves this
    // helper only: the calling test is marked failed and runs on.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  // The stored body of `account`'s `part`, read outside the server.
  std::string Body(const std::string& account, const std::string& part) {
    sqlite3* db = nullptr;
    std::string body;
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) return body;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT body FROM account_part WHERE account = ?1 AND part = ?2", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, account.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(select, 2, part.c_str(), -1, SQLITE_TRANSIENT);
    // The text belongs to the statement and goes away with sqlite3_finalize, so it is copied into
    // `body` first. An account or part with no row leaves `body` empty.
    if (sqlite3_step(select) == SQLITE_ROW) body = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    sqlite3_finalize(select);
    sqlite3_close(db);
    return body;
  }

  std::filesystem::path folder;
  std::filesystem::path file;
};

TEST_F(SampleStoreTest, ARestartKeepsGoldCardsUpgradesMailsAndTheGuild) {
  std::map<std::string, std::string> kept;
  {
    // The inner scope is the run: at its end the answers and then the store are destroyed, and the
    // next block opens the file afresh. `kept` is declared outside it to carry the first run's
    // snapshot across.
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
    // The whole snapshot is compared before any call, since a login may change state. The checks
    // after it show that the calls themselves also answer from what was restored.
    EXPECT_EQ(answers->Snapshot(), kept);
    auto login = Call(*answers, MessageID::Login);
    const auto cards = Table(*login, "/user/card");
    for (size_t row = 0; row < cards.at("r").size(); ++row) {
      if (Cell(cards, "ref_id", row) == 102) {
        EXPECT_EQ(Cell(cards, "level", row), 2);
      }
    }
    // The castle claim alone would take the seed's 2500 to 2600, as the transaction test reads it.
    // The level-up's cost comes off that, so the exact sum is left open and only a return to the
    // seed's figure fails.
    EXPECT_NE(Gold(*login), "2500") << "the level-up's cost and the castle reward stay";
    const auto mails = Table(*Call(*answers, MessageID::Mail_Query), "/user/mail");
    for (const auto& row : mails.at("r")) EXPECT_NE(row.at(0), 11) << "the claimed mail stays claimed";
    EXPECT_EQ(Table(*Call(*answers, MessageID::Guild_Chat_Recv, "slot_id", 0), "/guild/chat").at("r").size(), 6u)
        << "the player is still in guild 301: its five lines and the player's joining";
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
    // The count starts again with each pass. With fail_at 1 the first write throws and nothing has
    // been written; with fail_at 2 the first write has gone through and must be undone when the
    // second throws. The second pass is the one that shows a rollback.
    int writes = 0;
    store.SetFaultHook([&](const std::string&) {
      if (++writes == fail_at) throw std::runtime_error("killed");
    });
    auto refused = Call(*answers, MessageID::QuestDailyCastle_Reward, "slot_id", 1);
    // The hook's exception does not reach the test: the call catches it and answers DB_FAIL.
    // Memory is then compared with the seed, and a second store opened on the same file shows what
    // the disk holds.
    EXPECT_EQ(refused->error_code(), Error::DB_FAIL) << fail_at;
    EXPECT_EQ(answers->Snapshot(), seed) << fail_at;
    SampleStore reopened(file, false);
    EXPECT_EQ(Run(reopened)->Snapshot(), seed) << fail_at;
  }
  // The hook holds references to `writes` and `fail_at`, which ended with the loop, so it has to
  // be taken off before the next call writes. The same claim then succeeds, which shows that the
  // refused tries did not mark it as done.
  store.SetFaultHook(nullptr);
  auto paid = Call(*answers, MessageID::QuestDailyCastle_Reward, "slot_id", 1);
  ASSERT_TRUE(paid->succeeded());
  SampleStore reopened(file, false);
  auto restarted = Run(reopened);
  EXPECT_EQ(restarted->Snapshot(), answers->Snapshot());
  EXPECT_EQ(Gold(*Call(*restarted, MessageID::Login)), "2600");
}

// The shop's ledger is kept: a receipt the store delivers again after a
// restart is refused and grants nothing twice; a bought daily slot stays sold out; a
// quest's reported progress and a spent renewal stay.
TEST_F(SampleStoreTest, ARestartKeepsTheShopsLedgerItsDailySlotsAndTheQuestSlots) {
  const platform::StoreKeyPair key = platform::StoreSignature::MakeKey();
  const std::string receipt = platform::SampleStorefront::Receipt(
      key.private_pem, {"sample.ruby.small", "order-1", std::to_string(SamplePlayer::kSeedUserId), 0});
  // Hands the public key to whichever answers it is given, because the restart builds a new object
  // that must judge the same receipt by the same key. The receipt is signed once, outside, so both
  // deliveries carry identical text and order id.
  auto buy = [&](SampleAnswers& answers) {
    answers.SetStoreKey(key.public_pem);
    return Call(answers, MessageID::Shop_Purchase, "platform", std::string("google"), "purchase_key",
                std::string("sample.ruby.small"), "receipt", receipt);
  };
  std::map<std::string, std::string> kept;
  {
    SampleStore store(file, false);
    auto answers = Run(store);
    ASSERT_TRUE(buy(*answers)->succeeded());
    ASSERT_TRUE(Call(*answers, MessageID::Shop_DailyCard_BuySpecial, "slot_id", 2)->succeeded());
    ASSERT_TRUE(Call(*answers, MessageID::Quest_Update, "slot_id", 1, "progress", 2)->succeeded());
    ASSERT_TRUE(Call(*answers, MessageID::Quest_RenewNow, "slot_id", 3, "ref_id", 302, "seq", 12, "pay_type", 0)->succeeded());
    kept = answers->Snapshot();
  }
  SampleStore store(file, false);
  auto answers = Run(store);
  EXPECT_EQ(answers->Snapshot(), kept);
  EXPECT_EQ(buy(*answers)->error_code(), Error::ALREADY_COMPLETED);
  EXPECT_EQ(answers->Snapshot(), kept) << "the delivered-again receipt granted nothing";
  EXPECT_EQ(Call(*answers, MessageID::Shop_DailyCard_BuySpecial, "slot_id", 2)->error_code(), Error::ALREADY_COMPLETED);
  // Slot 3 and seq 12 are those of the renewal made before the restart, while ref_id is another
  // quest's, 303 in place of 302. NOT_YET therefore comes from the stored renewal and not from a
  // repeated request.
  EXPECT_EQ(Call(*answers, MessageID::Quest_RenewNow, "slot_id", 3, "ref_id", 303, "seq", 12, "pay_type", 0)->error_code(),
            Error::NOT_YET);
}

// A claimed player-icon mission and a claimed trophy tier stay claimed
// after a restart: the mission is not completed and announced once more.
TEST_F(SampleStoreTest, ARestartKeepsClaimedMissionsAndTrophyTiers) {
  const char* missions = "/user/honor/player/icon/mission";
  {
    SampleStore store(file, false);
    auto answers = Run(store);
    ASSERT_TRUE(Call(*answers, MessageID::Honor_Icon_MissionComplete, "list_mission_ref_id", samplecall::Ints({1}))->succeeded());
    ASSERT_TRUE(Call(*answers, MessageID::Trophy_Reward, "trophy_type", 1, "ref_id", 0)->succeeded());
  }
  SampleStore store(file, false);
  // The answers made here last only to the end of this statement. The reply is held by its own
  // shared pointer, so its tables can still be read below.
  auto login = Call(*Run(store), MessageID::Login);
  EXPECT_EQ(Cell(Table(*login, missions), "complete"), true);
  const auto trophies = Table(*login, "/user/trophy");
  for (size_t row = 0; row < trophies.at("r").size(); ++row) {
    if (Cell(trophies, "trophy_type", row) == 1) {
      EXPECT_EQ(Cell(trophies, "trophy_count", row), 2);
    }
  }
}

// Each device's account, with what its calls changed, comes back after a
// restart under the same id, apart from the other's.
TEST_F(SampleStoreTest, ARestartKeepsEachAccountApart) {
  auto log_in = [](SampleAnswers& answers, const std::string& uuid) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    request.put("uuid", MsgPackValue(uuid));
    return answers.Call(request);
  };
  int64_t second = 0;
  {
    SampleStore store(file, false);
    auto answers = Run(store);
    ASSERT_EQ(log_in(*answers, "device-a")->getLong("client_id"), 7001);
    const auto login = log_in(*answers, "device-b");
    second = login->getLong("client_id");
    MsgPackMessage upgrade;
    upgrade.put(NetConst::Message_ID, MsgPackValue(MessageID::Upgrade_Card));
    // The reply's ids are read as 64-bit numbers but sent as int32, the width the client's
    // requests use for them.
    upgrade.put(NetConst::Message_ClientID, MsgPackValue(static_cast<int32_t>(second)));
    upgrade.put(NetConst::Message_SessionID, MsgPackValue(static_cast<int32_t>(login->getLong("session_id"))));
    upgrade.put("card_ref_id", MsgPackValue(102));
    ASSERT_TRUE(answers->Call(upgrade)->succeeded());
  }
  SampleStore store(file, false);
  auto answers = Run(store);
  // The devices log in the other way round than before the restart. Were ids given by order of
  // login, device-b would now get 7001; it gets its own back only if the link from device to
  // account was stored.
  const auto b = log_in(*answers, "device-b");
  EXPECT_EQ(b->getLong("client_id"), second);
  const auto a = log_in(*answers, "device-a");
  EXPECT_EQ(a->getLong("client_id"), 7001);
  EXPECT_EQ(Gold(*a), "2500") << "the other account's level-up is not this one's";
  EXPECT_NE(Gold(*b), "2500");
}

// A file of the first schema kept the guilds under the sample's account;
// upgraded, the guild the player was in is still theirs.
TEST_F(SampleStoreTest, AFileOfTheFirstSchemaKeepsItsGuild) {
  {
    SampleStore store(file, false);
    ASSERT_TRUE(Call(*Run(store), MessageID::Guild_Join_Req, "guild_id", 301)->succeeded());
  }
  // As the first schema wrote it: one player's membership at the top.
  nlohmann::json guilds = nlohmann::json::parse(Body("world", "guilds"));
  // A copy and not a reference: the next line erases "players", and the member's fields are still
  // needed to be laid at the top. {"guilds": G, "players": {"7001": {"k": v}}} becomes {"guilds":
  // G, "k": v}.
  const nlohmann::json mine = guilds["players"]["7001"];
  guilds.erase("players");
  for (const auto& [key, value] : mine.items()) guilds[key] = value;
  std::string quoted;
  // Sql takes plain text and binds nothing, so each single quote is doubled to stay inside the SQL
  // literal: Bo's becomes Bo''s.
  for (char ch : guilds.dump()) quoted += ch == '\'' ? std::string("''") : std::string(1, ch);
  Sql("DELETE FROM account_part WHERE account = 'world'");
  Sql("INSERT INTO account_part (account, part, body) VALUES ('sample', 'guilds', '" + quoted + "')");
  // user_version is the number SQLite keeps in the file's header for the application's use. Set
  // back to 1, it makes the next open run the upgrade on the row just written.
  Sql("PRAGMA user_version = 1");
  SampleStore store(file, false);
  auto answers = Run(store);
  EXPECT_EQ(Table(*Call(*answers, MessageID::Guild_Chat_Recv, "slot_id", 0), "/guild/chat").at("r").size(), 6u)
      << "its five lines and the player's joining";
}

TEST_F(SampleStoreTest, AnOlderFileIsUpgradedAndANewerOneRefusedByName) {
  std::filesystem::create_directories(folder);
  // A new SQLite file has user_version 0, so this one is older than any numbered schema and holds
  // a table the store knows nothing of. Attaching answers to it afterwards shows that the upgrade
  // made the tables they need.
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
  // The cases go from text that does not parse, through wrong shapes, to values out of range. In
  // the first cards case a row of two cells stands under one column. 4294967296 is 2^32, which
  // fits 64 bits but not the 32 of pid_type; 4e109 fits no integer, and 7001.5 is not whole. With
  // user 7005 listed, a next id of 7002 would come upon a number in use.
  const Case cases[] = {
      {"cards", "not json", "part cards is not JSON"},
      {"mail", "[1, 2]", "part mail is not a JSON object"},
      {"cards", R"({"cards": {"c": ["a"], "r": [[1, 2]]}, "game": {}, "essence": {}})", "cards has a row unlike its columns"},
      {"mail", R"({"rows": [[1]]})", "mailbox has a row unlike its columns"},
      {"guilds", R"({"guilds": 7})", "the guilds are not a list"},
      {"quests", R"({"/quest": {}})", "refused"},
      {"settings", R"({"emails": [[1, "no address"]]})", "e-mail address is malformed"},
      {"trophies", R"({"missions": {"c": [], "r": []}})", "lacks its tables"},
      {"trophies", R"({"trophies": {"c": ["trophy_type", "ref_id", "count", "trophy_count"], "r": [[1, 0, 1, "two"]]},
                      "missions": {"c": ["mission_id", "complete"], "r": []}})", "trophies has a malformed row"},
      {"trophies", R"({"trophies": {"c": ["trophy_type", "ref_id", "count", "trophy_count"], "r": []},
                      "missions": {"c": ["mission_id"], "r": [[1]]}})", "lacks a column its claims read"},
      {"accounts", R"({"accounts": 3, "next_user_id": 7002})", "the accounts are not a list"},
      {"accounts", R"({"accounts": [{"user_id": 0, "uuid": "", "social_id": "", "session": 0}], "next_user_id": 7002})",
       "not a new number above 0"},
      {"accounts", R"({"accounts": [{"user_id": 7005, "uuid": "", "social_id": "", "session": 0}], "next_user_id": 7002})",
       "next account's id is taken"},
      // Numbers no integer holds: read as one they were undefined.
      {"accounts", R"({"accounts": [{"user_id": 7001, "uuid": "", "social_id": "", "session": 4e109}], "next_user_id": 7002})",
       "session is not a whole number in range"},
      {"accounts", R"({"accounts": [{"user_id": 7001.5, "uuid": "", "social_id": "", "session": 0}], "next_user_id": 7002})",
       "user_id is not a whole number in range"},
      {"accounts", R"({"accounts": [{"user_id": 7001, "uuid": "", "social_id": "", "session": 0, "pid_type": 4294967296}], "next_user_id": 7002})",
       "pid_type is not a whole number in range"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder);
    {
      // A first run writes the seed's parts. The UPDATE below changes rows and adds none, so
      // without this run there would be no stored part to spoil.
      SampleStore store(file, false);
      Run(store);
    }
    const std::string body = std::string(c.body);
    std::string quoted;
    for (char ch : body) quoted += ch == '\'' ? std::string("''") : std::string(1, ch);
    Sql(std::string("UPDATE account_part SET body = '") + quoted + "' WHERE part = '" + c.part + "'");
    SampleStore store(file, false);
    // Built bare and not by Run, so that the seed's snapshot is taken before any store is attached
    // and the refusal is thrown inside the try. After it the answers must still equal that
    // snapshot: no part may be taken in before a bad one is found.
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
