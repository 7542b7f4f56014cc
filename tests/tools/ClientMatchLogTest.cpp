// The client keeps the matches it plays: the match's log replays it frame
// for frame, the battle log lists it, and the two sides' records are kept
// for the result's comparison rows.
#include <memory>
#include <optional>
#include <string>

#include "app/headless/HeadlessMatch.h"
#include "engine/scene/GameObject.h"
#include "net/client/HttpClient.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "tools/client/ClientMatchLog.h"
#include "tools/client/ClientReplayCheck.h"
#include "ui/screens/history/UIBattleLog.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace clienttest {
namespace {

class ClientMatchLogTest : public LobbyClientTest {
 protected:
  // The training match against the computer, played headless to its end.
  struct Battle {
    KeptMatch kept;
  };
  Battle Play(ClientReplayCheck& check) {
    Battle battle;
    ClientMatch match(PROJECT_DATA_DIR, ClientMatch::Request{});
    HeadlessMatch& m = match.match();
    m.Run([&check](HeadlessMatch& played) { check.Frame(played.match()); });
    battle.kept = match.Kept();
    return battle;
  }
};

TEST_F(ClientMatchLogTest, APlayedMatchReplaysFrameForFrameAndTheBattleLogListsIt) {
  EnterLobby(10);
  ClientReplayCheck check;
  Battle battle = Play(check);
  ASSERT_NE(battle.kept.entry, nullptr);
  ASSERT_NE(battle.kept.entry->getMatchLog(), nullptr) << "the match kept its log";
  std::string report;
  EXPECT_TRUE(check.Check(PROJECT_DATA_DIR, battle.kept.entry->getMatchLog(), report)) << report;

  // The same match played again (the same seed) is listed as a match of its own.
  const int32_t account = HttpClient::instance().ClientID();
  UserMatchLog4 again = *battle.kept.entry;
  ClientMatchLog::KeepInBattleLog(*battle.kept.entry, account);
  ClientMatchLog::KeepInBattleLog(again, account);
  EXPECT_NE(again.match_id, battle.kept.entry->match_id);
  EXPECT_EQ(battle.kept.entry->user_id, account);
  EXPECT_NE(battle.kept.entry->getMemberByUserID(account), nullptr) << "the player's row is filed under the account";

  LobbyHooks::Show("UIBattleLog");
  UIBattleLog* log = UIBattleLog::instance();
  ASSERT_NE(log, nullptr);
  const auto listed = [&](int64_t id) {
    for (const auto& entry : log->list_match_log()) {
      if (entry != nullptr && entry->match_id == id && entry->getMatchLog() != nullptr) return true;
    }
    return false;
  };
  FramesUntil([&] { return listed(battle.kept.entry->match_id) && listed(again.match_id); }, 900, true);
  Frames(30);
  Driver().Screenshot("client_match_log_battle_log");
}

TEST_F(ClientMatchLogTest, BothSidesRecordsAreKeptForTheComparison) {
  EnterLobby(10);
  ClientReplayCheck check;
  Battle battle = Play(check);
  ASSERT_NE(battle.kept.entry, nullptr);
  ASSERT_GE(battle.kept.comparison.values.size(), 3u);
  EXPECT_GT(battle.kept.comparison.values[0].first, 0) << "the player gained mana";
  EXPECT_GT(battle.kept.comparison.values[0].second, 0) << "so did the computer";
}

}  // namespace
}  // namespace clienttest
