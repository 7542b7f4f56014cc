// The battle's quest panel in the client, on the sample server's quests:
// its rows are the search screen's quest rows (the description filled in,
// the count against the goal), and a row follows its quest as the record
// changes. The quest button presses only where quests count.

#include <memory>
#include <string>

#include "app/headless/HeadlessMatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "match/session/MatchManager.h"
#include "refdata/quests/RefQuest.h"
#include "support/ScreenDriver.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "ui/battle/panels/UIQuestMiniInfo.h"
#include "ui/battle/panels/UISearchOpponent_QuestItem.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "userdata/UserDataManager.h"
#include "userdata/quests/UserQuest.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, TheQuestButtonOpensTheQuestsInProgressAndARowFollowsItsQuest) {
  server->answers().SetQuestSamples(true);
  EnterLobby(10);
  ClientMatch match(PROJECT_DATA_DIR, ClientMatch::Request{});
  ASSERT_TRUE(match.BuildScreen());
  HeadlessMatch& m = match.match();
  screen_test::ScreenDriver battle(m.engine(), HeadlessMatch::kStepSeconds);
  battle.StepUntil([] { return MatchManager::instance()->start_game(); }, 300);
  battle.Step(30);
  UIMatchStatus* status = match.screen().status;
  ASSERT_NE(status, nullptr);
  ASSERT_TRUE(status->btn_quest->activeInHierarchy()) << "the sample player has a quest in progress";
  // The client's battle against the computer is a training match, where
  // quests do not count: the button shows them but takes no press.
  battle.Tap(*status->btn_quest);
  battle.Step(3);
  EXPECT_FALSE(status->quest_mini_info->gameObject()->activeInHierarchy());
  status->OnClickQuest();
  battle.Step(3);
  UIQuestMiniInfo* panel = status->quest_mini_info;
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  std::vector<UISearchOpponent_QuestItem*> rows;
  for (UISearchOpponent_QuestItem* row : panel->root_QuestList->GetComponentsInChildren<UISearchOpponent_QuestItem>()) {
    rows.push_back(row);
  }
  ASSERT_EQ(rows.size(), static_cast<size_t>(panel->GetQuestCount()));
  ASSERT_FALSE(rows.empty());
  UISearchOpponent_QuestItem& row = *rows.front();
  const UserQuest* quest = row.quest();
  ASSERT_NE(quest, nullptr);
  const RefQuest* goal = quest->ref_data();
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(row.txt_title->text().find("{0}"), std::string::npos) << "the description filled in";
  EXPECT_FALSE(row.txt_title->text().empty());
  EXPECT_EQ(row.txt_remain_count->text(), std::to_string(quest->progress_display()) + "/" + std::to_string(goal->goal));
  battle.Step(30);
  battle.Screenshot("client_battle_quest_panel");

  // The quest moves on under the open panel: its row redraws.
  const std::string before = row.txt_remain_count->text();
  for (const std::shared_ptr<UserQuest>& q : UserDataManager::instance().quest_list()) {
    if (q.get() == quest) {
      q->progress = goal->goal - 1;
      q->UpdateRevision();
    }
  }
  battle.Step(1);
  EXPECT_EQ(row.txt_remain_count->text(), std::to_string(quest->progress_display()) + "/" + std::to_string(goal->goal));
  EXPECT_NE(row.txt_remain_count->text(), before);
}

}  // namespace
}  // namespace clienttest
