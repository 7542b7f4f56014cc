// The search screen's rows: a 3v3 member from the waiting room or a
// rematch list (hero and player icons with their fall-backs, a slot whose
// member left hides its row) with the row's spacing for two members, and a
// quest row's goal with digit groups and its count.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/online/TeamRoomScreens.h"
#include "refdata/RefDataManager.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/strings/StringManager.h"
#include "support/SampleMatchFixture.h"
#include "tools/LobbyFixture.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/battle/panels/UISearchOpponent_QuestItem.h"
#include "ui/screens/match/items/UISearchOpponent_UserItem.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/match/team/UIWaitingRoom_Slot.h"
#include "userdata/quests/UserQuest.h"

namespace clienttest {
namespace {

// Fills single rows of the search screen with chosen data and reads back their sprites, texts,
// visibility and spacing. The fixture enters the lobby first, which brings up the client with its
// reference data and the search screen, then puts together a member row from sample widgets. The
// member tests feed that row or the real screen's three rows, while the quest test builds a line
// of its own and borrows a reference row, changing its goal for a while.
class SearchItemsTest : public LobbyClientTest {
 protected:
  void SetUp() override {
    LobbyClientTest::SetUp();
    EnterLobby(5);
    engine::GameObject* o = WidgetSamples::Rect("Member", nullptr, {0, 0}, {280, 150});
    item = o->AddComponent<UISearchOpponent_UserItem>();
    // The row is wired by hand, with just the two icons and the name that the checks below read.
    item->img_hero_icon = WidgetSamples::Panel("Hero", o, {0, 0}, {100, 100}, {1, 1, 1, 1});
    item->img_player_icon = WidgetSamples::Panel("Icon", o, {0, 0}, {60, 60}, {1, 1, 1, 1});
    item->txt_user_name = WidgetSamples::Label("Name", o, {0, 0}, {190, 44}, 26, "");
  }
  UISearchOpponent_UserItem* item = nullptr;
};

TEST_F(SearchItemsTest, AMemberRowFallsBackToTheRandomHeroAndTheDefaultIconAndHidesALeftSlot) {
  MatchStartMember m = testing_support::Member(0, 7001, 0, 1000);
  // This icon number is there to miss: the row must show the default profile picture instead,
  // while the hero picture still follows the first card, 1000.
  m.player_icon = 987654;
  item->UpdateRematchUser(&m);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_EQ(item->txt_user_name->text(), m.user_data.name);
  EXPECT_EQ(item->img_player_icon->sprite(), "icon_profile_01");
  EXPECT_EQ(item->img_hero_icon->sprite(), UIWaitingRoom_Slot::GetHeroIcon(1000, 0));
  // Only the first card changes, because the hero picture is taken from it; the rest of the deck
  // stays valid.
  m.array_deck.front().ref_id = 999999;
  item->UpdateRematchUser(&m);
  EXPECT_EQ(item->img_hero_icon->sprite(), "icon_card_hero_random") << "a first card without its row";
  item->UpdateRematchUser(nullptr);
  EXPECT_FALSE(item->gameObject()->activeSelf());

  engine::GameObject* s = WidgetSamples::Rect("Slot", nullptr, {0, 0}, {10, 10});
  auto* slot = s->AddComponent<UIWaitingRoom_Slot>();
  TeamRoomMember left;
  // A member number of 0 marks a slot whose member has left.
  left.member_id = 0;
  slot->SetMember(left);
  slot->RefreshState();
  // The null member above has hidden the row. It is switched on again so that the next check
  // proves that the empty slot hides it.
  item->gameObject()->SetActive(true);
  item->UpdateUserInfo(slot);
  EXPECT_FALSE(item->gameObject()->activeSelf()) << "the member left";
  TeamRoomMember mate;
  mate.member_id = 7101;
  mate.member_name = "Mate";
  slot->SetMember(mate);
  slot->RefreshState();
  item->UpdateUserInfo(slot);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_EQ(item->txt_user_name->text(), "Mate");
}

TEST_F(SearchItemsTest, TwoRematchMembersSitCloserThanThree) {
  UISearchOpponent* search = UISearchOpponent::instance();
  ASSERT_EQ(search->users_item.size(), 3u);
  const MatchStartMember a = testing_support::Member(0, 7001, 0, 1000);
  const MatchStartMember b = testing_support::Member(1, 7101, 0, 1000);
  // An empty third entry makes this a list of two: the spacing drops to -135, while three members,
  // as in the next call, give 2.8.
  search->PrepareRematchMemberSlot({a, b, std::nullopt});
  EXPECT_FLOAT_EQ(search->layout_users_item->spacing, -135.0f);
  search->PrepareRematchMemberSlot({a, b, a});
  EXPECT_FLOAT_EQ(search->layout_users_item->spacing, 2.8f);
}

TEST_F(SearchItemsTest, AQuestRowGroupsTheGoalsDigitsAndCountsItsProgress) {
  // A quest whose goal text shows the goal.
  const RefDataManager::Table* quests = RefDataManager::GetRefDataDic<RefQuest>();
  ASSERT_NE(quests, nullptr);
  RefQuest* row = nullptr;
  for (const auto& [id, r] : *quests) {
    // Only a description with a {0} mark has the goal written into it, so the first quest with one
    // is taken; any other could not show the digit groups.
    if (StringManager::GetQuestDesc1(id).find("{0}") != std::string::npos) {
      row = static_cast<RefQuest*>(r.get());
      break;
    }
  }
  ASSERT_NE(row, nullptr);
  // The row belongs to the shared reference data, so its goal is kept here and put back at the end
  // of the test.
  const int32_t goal = row->goal;
  // A goal above 999 is needed for a separator to appear. With 12000 the title reads 12,000, while
  // the count keeps plain digits: 500/12000.
  row->goal = 12000;
  engine::GameObject* o = WidgetSamples::Rect("Quest", nullptr, {0, 0}, {400, 80});
  auto* line = o->AddComponent<UISearchOpponent_QuestItem>();
  line->txt_title = WidgetSamples::Label("Title", o, {0, 0}, {300, 40}, 24, "");
  line->txt_remain_count = WidgetSamples::Label("Count", o, {0, 0}, {100, 40}, 24, "");
  auto quest = std::make_shared<UserQuest>();
  quest->ref_id = row->id;
  quest->progress = 500;
  line->Setup(quest);
  EXPECT_NE(line->txt_title->text().find("12,000"), std::string::npos) << line->txt_title->text();
  EXPECT_EQ(line->txt_remain_count->text(), "500/12000");

  auto blank = std::make_shared<UserQuest>();
  // The count is emptied first, since the 500/12000 left by the real quest would hide whether the
  // blank record wrote anything.
  line->txt_remain_count->set_text("");
  line->Setup(blank);
  // The blank record has to get through the frame update as well as Setup, because both run on the
  // line.
  line->Update();
  EXPECT_EQ(line->txt_remain_count->text(), "") << "a record without its quest draws nothing";
  row->goal = goal;
}

}  // namespace
}  // namespace clienttest
