// What the client's battle tells and shows the player of the match, as
// game_client assembles it: the notice of the opponent gone and back.

#include <gtest/gtest.h>

#include "app/headless/HeadlessMatch.h"
#include "match/brain/MatchBrain.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "net/wire/LockstepMessages.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/notice/UIInform_Item.h"

namespace clienttest {
namespace {

// The notice with this text on the battle's own notice layer, or none.
const UIInform_Item* Shown(const engine::Engine& battle, const std::string& text) {
  const UIInform* inform = UIInform::instance();
  if (inform == nullptr || &inform->engine() != &battle) return nullptr;
  const UIInform_Item* item = inform->Find(text);
  return item != nullptr && item->gameObject()->activeInHierarchy() ? item : nullptr;
}

class BattleMessagesClientTest : public LobbyClientTest {
 protected:
  // The client's own battle against the computer, started.
  std::unique_ptr<ClientMatch> StartBattle() {
    ClientMatch::Request request;
    request.started_match_type = 1;
    request.person_plays = true;
    auto match = std::make_unique<ClientMatch>(PROJECT_DATA_DIR, request);
    EXPECT_TRUE(match->BuildScreen());
    screen_test::ScreenDriver ui(match->match().engine(), HeadlessMatch::kStepSeconds);
    ui.StepUntil([] { return MatchManager::instance()->start_game(); }, 300);
    return match;
  }
};

// The match server's member status reaches the battle: the opponent's link
// dropping shows a warning, its return an information line. A team
// member's notice names the member.
TEST_F(BattleMessagesClientTest, TheBattleTellsOfTheOpponentGoneAndBack) {
  EnterLobby(10);
  auto match = StartBattle();
  engine::Engine& e = match->match().engine();
  screen_test::ScreenDriver ui(e, HeadlessMatch::kStepSeconds);
  MatchManager& m = *MatchManager::instance();
  const int32_t opponent = m.opponent()->member_id();
  const std::string gone = StringManager::FindUIString("BATTLE_NET_ERROR_OPPONENT_DISCONNECTED");
  const std::string back = StringManager::FindUIString("BATTLE_NET_OPPONENT_RECONNECTED");
  ASSERT_NE(back, "BATTLE_NET_OPPONENT_RECONNECTED") << "the sample's strings hold the line";
  const auto status = [&](bool online) {
    MatchStatus packet;
    packet.member_status_list = {{opponent, 40, online}};
    m.ProcessPacket_MatchStatus(packet);
    ui.Step(3);
  };

  // The computer's side starts offline: the server's word of it online is
  // a return, then its drop a departure.
  status(true);
  ASSERT_NE(Shown(e, back), nullptr);
  ui.Step(10);
  ui.Screenshot("battle_opponent_reconnected", 1.0f);
  status(false);
  const UIInform_Item* warning = Shown(e, gone);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->text->text(), gone);
  ui.Step(10);
  ui.Screenshot("battle_opponent_disconnected", 1.0f);

  MatchPresentation::current().Noti(1, -1, "BATTLE_NET_ERROR_SOMEONE_DISCONNECTED", "Mate 2");
  EXPECT_NE(Shown(e, StringManager::FormatUIString("BATTLE_NET_ERROR_SOMEONE_DISCONNECTED", {"Mate 2"})), nullptr);
}

}  // namespace
}  // namespace clienttest
