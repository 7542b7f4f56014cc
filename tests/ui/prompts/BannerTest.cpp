// Banners wait for the unlock time and the upgrade screen and stagger the
// hero-story ones; floating labels are one per text until a match starts.

#include "refdata/honor/RefHonorStoryMission.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/banner/UITargetState.h"
#include "ui/prompts/PromptFixture.h"
#include "userdata/quests/UserQuest.h"

namespace uitest {
namespace {

// Fixture for when banners and labels are let onto the screen. The show time is made long so that
// a banner, once up, stays up, and a rising number of banners can be read as a sequence of
// appearances.
class BannerTest : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    reftest::LoadTables({{"RefHonorStoryMission", ReadFile(std::string(PROJECT_DATA_DIR) +
                                                           "/refdata/RefHonorStoryMission.json")}});
    popups->banner_source->show_time = 30.0f;  // they outlive each test's window
  }
  void TearDown() override {
    // The hooks are shared by all tests, and one set here captures a local by reference, so they
    // are cleared before the next test can call them.
    UIPopupRoot::hooks() = {};
    PromptTest::TearDown();
  }
  // Active banners that have been given a kind, in child order; the tests take the last one as the
  // newest.
  std::vector<UINotiBanner*> Banners() const {
    std::vector<UINotiBanner*> shown;
    for (int i = 0; i < popups->gameObject()->childCount(); ++i) {
      engine::GameObject* child = popups->gameObject()->GetChild(i);
      auto* banner = child->GetComponent<UINotiBanner>();
      if (banner != nullptr && child->activeSelf() && !banner->kind().empty()) shown.push_back(banner);
    }
    return shown;
  }
  static const RefHonorStoryMission* Mission(int32_t no) {
    return RefDataManager::GetRefData<RefHonorStoryMission>(RefHonorStoryMission::MakeKey(no, 1000));
  }
  // Runs the clock until `at` seconds of game time.
  void RunTo(float at) {
    while (engine.time().time() + 1e-4f < at) engine.Tick(0.02);
  }
};

TEST_F(BannerTest, StoryBannersAskedTogetherComeTwoSecondsApartAfterTheUnlockTime) {
  popups->SetNextUnlockTime(1.0f);
  const float start = engine.time().time();
  // All three are asked for in the same moment with no delay of their own, so any spacing comes
  // from the popup root.
  for (int no : {1, 2, 3}) popups->SpawnNotiBanner(Mission(no), 0.0f);
  EXPECT_EQ(popups->story_noti_count(), 3);
  // The first waits for the unlock time at 1 s, and each later one comes 2 s after the one before:
  // 1, 3 and 5 s.
  const float expected[] = {1.0f, 3.0f, 5.0f};
  const int place[] = {1, 2, 1};  // mission 3 opens chapter 2
  for (int shown = 0; shown < 3; ++shown) {
    // Looking 0.1 s before and after each expected time pins the appearance to a window of 0.2 s.
    RunTo(start + expected[shown] - 0.1f);
    EXPECT_EQ(Banners().size(), static_cast<size_t>(shown)) << "before " << expected[shown];
    RunTo(start + expected[shown] + 0.1f);
    ASSERT_EQ(Banners().size(), static_cast<size_t>(shown + 1)) << "after " << expected[shown];
    EXPECT_EQ(Banners().back()->kind(), "hero_story");
    EXPECT_EQ(Banners().back()->value(), place[shown]);  // the mission's place in its chapter
  }
  // With a 30 s show time none would leave by itself here. Each Hide takes one story off the
  // count. The list is built once before the loop, so hiding does not disturb it.
  for (UINotiBanner* b : Banners()) b->Hide();
  EXPECT_EQ(popups->story_noti_count(), 0);
}

TEST_F(BannerTest, AStoryBannerWaitsForTheUpgradeScreenToClose) {
  bool upgrade_open = true;
  // The hook reads the local flag on each call, so changing the flag below is enough to close the
  // screen.
  UIPopupRoot::hooks().upgrade_complete_active = [&upgrade_open] { return upgrade_open; };
  const float start = engine.time().time();
  popups->SpawnNotiBanner(Mission(2), 0.5f);
  RunTo(start + 3.0f);
  EXPECT_TRUE(Banners().empty());
  upgrade_open = false;
  // The 0.5 s delay counts from the closing at 3 s, not from the request: nothing at 3.4 s, the
  // banner at 3.6 s.
  RunTo(start + 3.4f);
  EXPECT_TRUE(Banners().empty());
  RunTo(start + 3.6f);
  ASSERT_EQ(Banners().size(), 1u);
  EXPECT_EQ(Banners()[0]->value(), 2);
}

// The story table reloaded while a banner waits: the banner shows the row
// found again under the same key, and none once the row has gone.
TEST_F(BannerTest, AStoryBannerFindsItsRowAgainAfterAReloadDuringTheWait) {
  const std::string table = ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefHonorStoryMission.json");
  const float start = engine.time().time();
  popups->SpawnNotiBanner(Mission(2), 0.5f);
  reftest::LoadTables({{"RefHonorStoryMission", table}});
  RunTo(start + 0.6f);
  ASSERT_EQ(Banners().size(), 1u);
  // Mission(2) is looked up afresh here, so equality means the banner holds the row of the
  // reloaded table and not the one it was asked with.
  EXPECT_EQ(Banners()[0]->subject(), Mission(2));
  EXPECT_EQ(Banners()[0]->value(), 2);
  Banners()[0]->Hide();

  popups->SpawnNotiBanner(Mission(2), 0.5f);
  // The same columns with no rows, so the key finds nothing when the wait ends.
  reftest::LoadTables({{"RefHonorStoryMission", R"({"c":["ref_id","no","hero_ref_id","chapter"],"r":[]})"}});
  RunTo(start + 2.0f);
  EXPECT_TRUE(Banners().empty());
  // A banner that is dropped still has to give its count back, though it was never shown.
  EXPECT_EQ(popups->story_noti_count(), 0);
}

TEST_F(BannerTest, AStoryMissionMissingFromItsChapterComesAfterItsRows) {
  // Built by hand and not in the table: it names a real hero and chapter but a number that none of
  // their rows is expected to have.
  RefHonorStoryMission stray;
  stray.hero_ref_id = 1000;
  stray.chapter = 1;
  stray.no = 999;
  // Counted from the table itself, so the test holds whatever the chapter's length; two rows would
  // put the stray mission at 3.
  int rows = 0;
  for (const auto& [key, row] : *RefDataManager::GetRefDataDic<RefHonorStoryMission>()) {
    const auto* m = dynamic_cast<const RefHonorStoryMission*>(row.get());
    rows += m->hero_ref_id == 1000 && m->chapter == 1 ? 1 : 0;
  }
  EXPECT_EQ(UIPopupRoot::StoryMissionSequence(stray), rows + 1);
}

TEST_F(BannerTest, QuestBannersCountAndANullQuestChangesNothing) {
  popups->SpawnNotiBanner(std::shared_ptr<const UserQuest>(), 0.0f);
  // A null quest is turned away at the request, before it is counted or put to wait.
  EXPECT_EQ(popups->quest_noti_count(), 0);
  Frames(2);
  EXPECT_TRUE(Banners().empty());
  auto quest = std::make_shared<const UserQuest>();
  popups->SpawnNotiBanner(quest, 0.5f);
  EXPECT_EQ(popups->quest_noti_count(), 1);
  // The delay is 0.5 s, so the banner is absent after 0.4 s and present after 0.6 s.
  Seconds(0.4);
  EXPECT_TRUE(Banners().empty());
  Seconds(0.2);
  ASSERT_EQ(Banners().size(), 1u);
  EXPECT_EQ(Banners()[0]->subject(), quest.get());
  auto* animation = Banners()[0]->gameObject()->GetComponentInChildren<ShowAnimation>(true);
  // Quest banners keep their animation running, unlike kinds that switch it off.
  EXPECT_TRUE(animation->enabled());
}

TEST_F(BannerTest, LabelsAreOnePerTextUntilTheNextMatchStart) {
  // Labels are told apart by their description, the second argument. The second "Stunned" takes
  // over the first label and changes its title to Red, while "Frozen" gets its own although it
  // shares the title Blue.
  popups->SpawnTargetState("Blue", "Stunned", {10, 20}, 1);
  popups->SpawnTargetState("Red", "Stunned", {30, 40}, 2);
  popups->SpawnTargetState("Blue", "Frozen", {50, 60}, 1);
  Frames(1);
  UITargetState* stunned = popups->FindTargetState("Stunned");
  ASSERT_NE(stunned, nullptr);
  EXPECT_NE(popups->FindTargetState("Frozen"), stunned);
  EXPECT_EQ(stunned->title(), "Red");
  EXPECT_EQ(stunned->show_count(), 2);
  popups->PrepareBattle();
  EXPECT_EQ(popups->FindTargetState("Stunned"), nullptr);
  // The old pointer is still read after the reset: the label is switched off and no longer found,
  // but its object remains.
  EXPECT_FALSE(stunned->gameObject()->activeSelf());
}

TEST_F(BannerTest, TheRecordingOptionShowsNoLabel) {
  UIPopupRoot::hooks().recording_match_all = [] { return true; };
  popups->SpawnTargetState("Blue", "Stunned", {0, 0}, 1);
  // Two frames, so that a label appearing late would be caught too.
  Frames(2);
  EXPECT_EQ(popups->FindTargetState("Stunned"), nullptr);
}

}  // namespace
}  // namespace uitest
