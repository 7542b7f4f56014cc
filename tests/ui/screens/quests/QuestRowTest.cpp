// The compact quest row on the sample player's slots: the running,
// complete and waiting looks, the rewards by kind, the waiting time
// refreshed once a second, a redraw when the quest data changes, and the
// warning of a quest that cannot be replaced.

#include <filesystem>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/screens/lobby/battletab/UIQuestInfo_Item.h"
#include "ui/screens/quests/QuestScreensFixture.h"

namespace questtest {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

class QuestRowTest : public QuestScreenTest {
 protected:
  void SetUp() override {
    QuestScreenTest::SetUp();
    engine::GameObject* o = Rect("QuestRow", ui_root, {0, -300}, {420, 140});
    row = o->AddComponent<UIQuestInfo_Item>();
    for (size_t i = 0; i < row->tr_state.size(); ++i) row->tr_state[i] = Rect("State" + std::to_string(i), o, {0, 0}, {420, 140});
    row->tr_icon[0] = Rect("HeroIcon", o, {-160, 0}, {90, 90});
    row->tr_icon[1] = Rect("UnitIcon", o, {-160, 0}, {90, 90});
    row->img_unit_icon = Panel("Unit", row->tr_icon[1], {0, 0}, {80, 80}, {1, 1, 1, 1});
    row->img_soldier_icon = Panel("Soldier", row->tr_icon[0], {0, 0}, {80, 80}, {1, 1, 1, 1});
    engine::GameObject* active = row->tr_state[0];
    row->txt_name = Label("Name", active, {20, 40}, {300, 36}, 22, "");
    row->txt_goal = Label("Goal", active, {20, 0}, {300, 30}, 18, "");
    row->txt_progress = Label("Count", active, {20, -40}, {300, 30}, 18, "");
    row->img_gauge = Panel("Gauge", active, {20, -40}, {300, 20}, {0.3f, 0.7f, 0.3f, 1});
    row->img_reward = Panel("Reward", active, {170, 0}, {50, 50}, {1, 1, 1, 1});
    row->img_cardpack_reward = Panel("Pack", active, {170, 0}, {50, 50}, {1, 1, 1, 1});
    row->txt_reward_count = Label("RewardCount", active, {170, -40}, {80, 30}, 18, "");
    row->tr_complete = Rect("CompleteFrame", active, {0, 0}, {420, 140});
    row->txt_renew_time = Label("Renew", row->tr_state[1], {0, 0}, {300, 40}, 22, "");
  }
  static void Slot(std::vector<json> rows) {
    Sync({{"/user", {{"/quest", {{"", {{"c", QuestSlots()["c"]}, {"r", rows}}}}}}}});
  }
  static bool Active(engine::GameObject* o) { return o != nullptr && o->activeSelf(); }
  UIQuestInfo_Item* row = nullptr;
};

TEST_F(QuestRowTest, RunningCompleteAndWaitingQuestsShowTheirGroups) {
  // Slot 1 running (1 of 3), slot 2 complete, slot 3 a tutorial quest waiting.
  Slot({{7001, 1, 101, 1, 1, 0, 0, 0, 1, 1, 0, 0}, {7001, 2, 201, 1, 1, 0, 0, 0, 2, 1, 0, 0},
        {7001, 3, 401, 0, 1, 0, 0, 0, 0, 1, 0, 36000000}});
  row->Setup(Quest(1));
  EXPECT_TRUE(Active(row->tr_state[0]));
  EXPECT_FALSE(Active(row->tr_state[1]));
  EXPECT_EQ(row->txt_progress->text(), "1/3");
  EXPECT_NEAR(row->img_gauge->fillAmount(), 1.0f / 3.0f, 1e-4f);
  EXPECT_FALSE(Active(row->tr_complete));
  EXPECT_TRUE(Active(row->tr_icon[1])) << "quest 101 is about a unit";
  row->Setup(Quest(2));
  EXPECT_TRUE(Active(row->tr_complete));
  EXPECT_EQ(row->txt_reward_count->text(), "x10");
  Frames(2);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("quest_row_complete")));
  row->Setup(Quest(3));
  EXPECT_FALSE(Active(row->tr_state[0]));
  EXPECT_FALSE(Active(row->tr_state[1]));
  EXPECT_TRUE(Active(row->tr_state[2])) << "a tutorial quest waits in its own group";
}

TEST_F(QuestRowTest, AWaitingQuestsTimeRefreshesOnceASecondAndAQuestChangeRedraws) {
  Slot({{7001, 1, 101, 0, 1, 0, 0, 0, 0, 1, 0, 36000000}});
  row->Setup(Quest(1));
  ASSERT_TRUE(Active(row->tr_state[1]));
  const std::string first = row->txt_renew_time->text();
  EXPECT_FALSE(first.empty());
  Now() += std::chrono::minutes(5);
  Frames(2);
  EXPECT_EQ(row->txt_renew_time->text(), first) << "not yet a second later";
  Seconds(1.1f);
  EXPECT_NE(row->txt_renew_time->text(), first);
  // The server starts the quest: the row redraws by itself.
  Slot({{7001, 1, 102, 1, 1, 0, 0, 0, 2, 1, 0, 0}});
  Frames(2);
  EXPECT_TRUE(Active(row->tr_state[0]));
  EXPECT_EQ(row->txt_progress->text(), "2/3");
  EXPECT_EQ(row->drawn_revision(), Quest(1)->revision());
}

// The quest's own counter moves without the store's: a progress counted on
// the client, and a new quest the start pass puts in the slot before the
// server answers.
TEST_F(QuestRowTest, TheRowRedrawsOnTheQuestsOwnChanges) {
  Slot({{7001, 1, 101, 1, 1, 0, 0, 0, 1, 1, 0, 0}});
  row->Setup(Quest(1));
  ASSERT_EQ(row->txt_progress->text(), "1/3");
  const int32_t store = UserDataManager::instance().quest_revision();
  Quest(1)->SetProgress(2);
  Frames(1);
  EXPECT_EQ(row->txt_progress->text(), "2/3");
  const std::string reward = row->txt_reward_count->text();
  Quest(1)->ref_id = 102;  // 250 gold instead of 135
  Quest(1)->UpdateRevision();
  Frames(1);
  EXPECT_NE(row->txt_reward_count->text(), reward);
  EXPECT_EQ(UserDataManager::instance().quest_revision(), store) << "the store's counter never moved";
}

TEST_F(QuestRowTest, ARowIgnoresAnEmptySlotAndWarnsForAQuestThatCannotBeReplaced) {
  Slot({{7001, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}, {7001, 2, 201, 1, 1, 0, 0, 0, 0, 1, 0, 0}});
  row->Setup(Quest(1));
  EXPECT_EQ(row->quest(), nullptr);
  row->Setup(Quest(2));
  row->OnBtnRenewNow();
  Frames(2);
  ASSERT_NE(UIInform::instance(), nullptr);
  EXPECT_NE(UIInform::instance()->Find("이 퀘스트는 교체할 수 없습니다."), nullptr);
}

}  // namespace
}  // namespace questtest
