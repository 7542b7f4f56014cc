// The progress banner: one view and effect per kind, its own leaving after
// the show time and its removal after the leaving animation, the story
// count it lowers, the waiting quest banner and the sounds.

#include "engine/audio/AudioClip.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/prompts/PromptFixture.h"
#include "userdata/quests/UserQuest.h"

namespace uitest {
namespace {

// Fixture for a banner's whole life, from its appearance to its removal. It uses short times so
// that each stage falls at a predictable moment on the manual clock, and the tests find banners by
// scanning the popup root's children.
class NotiBanner : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    // Mission() looks its rows up in this table, so it has to be loaded before a test asks for
    // one.
    reftest::LoadTables({{"RefHonorStoryMission", ReadFile(std::string(PROJECT_DATA_DIR) +
                                                           "/refdata/RefHonorStoryMission.json")}});
    // The two banner clips join those of the base fixture before InitSingleton runs again, so the
    // list is complete at that call.
    sound->ui_sounds.push_back(std::make_shared<engine::AudioClip>("effect_deck", 0.1f));
    sound->ui_sounds.push_back(std::make_shared<engine::AudioClip>("effect_default_alert_complete", 0.1f));
    sound->InitSingleton();
    // The template is changed before anything is spawned. Its 2 s show time and 0.5 s animation
    // are what the times in the tests are worked out from.
    popups->banner_source->show_time = 2.0f;
    popups->banner_source->gameObject()->GetComponentInChildren<ShowAnimation>(true)->duration = 0.5f;
  }
  // The template hangs under the same root as its copies, so it is left out by address. Inactive
  // copies, such as those waiting for reuse, are not counted either.
  std::vector<UINotiBanner*> Shown() const {
    std::vector<UINotiBanner*> shown;
    for (int i = 0; i < popups->gameObject()->childCount(); ++i) {
      engine::GameObject* child = popups->gameObject()->GetChild(i);
      auto* banner = child->GetComponent<UINotiBanner>();
      if (banner != nullptr && banner != popups->banner_source && child->activeSelf()) shown.push_back(banner);
    }
    return shown;
  }
  static const RefHonorStoryMission* Mission(int32_t no) {
    return RefDataManager::GetRefData<RefHonorStoryMission>(RefHonorStoryMission::MakeKey(no, 1000));
  }
  static std::shared_ptr<UserQuest> Quest(int32_t progress) {
    auto quest = std::make_shared<UserQuest>();
    quest->slot_id = 1;
    quest->progress = progress;
    return quest;
  }
  // Takes an absolute engine time, not a duration, and does nothing when that time has passed. The
  // margin keeps rounding from adding a frame.
  void RunTo(float at) {
    while (engine.time().time() + 1e-4f < at) engine.Tick(0.02);
  }
  // When the banners' count changes, by engine time.
  std::vector<std::pair<float, size_t>> Watch(float until) {
    // Looks once after each frame, so a banner leaving and another appearing within the same frame
    // would cancel out and go unrecorded.
    std::vector<std::pair<float, size_t>> changes;
    size_t last = Shown().size();
    while (engine.time().time() + 1e-4f < until) {
      engine.Tick(0.02);
      if (Shown().size() != last) changes.emplace_back(engine.time().time(), last = Shown().size());
    }
    return changes;
  }
};

TEST_F(NotiBanner, LeavesAfterItsShowTimeAndGoesAfterItsAnimation) {
  popups->SpawnNotiBanner(std::shared_ptr<const UserQuest>(Quest(0)), 0.0f);
  engine.Tick(0.02);
  ASSERT_EQ(Shown().size(), 1u);
  UINotiBanner* banner = Shown()[0];
  // Taken after the frame that brought the banner up, so the times below count from its appearance
  // and not from the request.
  const float shown_at = engine.time().time();
  EXPECT_EQ(banner->kind(), "quest");
  EXPECT_EQ(banner->shown_view(), banner->ui_quest_item);
  EXPECT_EQ(banner->shown_effect(), banner->eff_show);
  EXPECT_FALSE(banner->ui_hero_story_item->activeSelf());
  RunTo(shown_at + 1.98f);
  // Stays zero until the banner starts to leave, which makes it a marker for that moment.
  EXPECT_EQ(banner->destroy_time, 0.0f);
  RunTo(shown_at + 2.02f);
  EXPECT_NEAR(banner->destroy_time, shown_at + 3.5f, 0.03f);  // leaving: 0.5 s animation + 1 s
  // The removal falls at 2 + 0.5 + 1 = 3.5 s; the checks sit 0.04 s, two frames, to either side of
  // it.
  RunTo(shown_at + 3.46f);
  EXPECT_EQ(Shown().size(), 1u);
  RunTo(shown_at + 3.54f);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(NotiBanner, WithoutAShowAnimationItIsStillRemoved) {
  popups->SpawnNotiBanner(std::string("coin"), 5, 0.0f);  // coin banners switch the animation off
  engine.Tick(0.02);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->sprite(), "coin");
  // Without the animation's 0.5 s the life is 2 + 1 = 3 s, so 3.1 s is just past it.
  RunTo(engine.time().time() + 3.1f);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(NotiBanner, ThreeStoriesComeTwoSecondsApartAndTheCountReturns) {
  for (int32_t no : {1, 2, 3}) popups->SpawnNotiBanner(Mission(no), 0.0f);
  // The count rises when a banner is asked for, before any of them is on screen.
  EXPECT_EQ(popups->story_noti_count(), 3);
  engine.Tick(0.02);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->shown_effect(), Shown()[0]->tr_eff_story);
  // The first banner is already up when Watch starts, so its appearance is entered by hand.
  std::vector<std::pair<float, size_t>> changes = {{engine.time().time(), 1}};
  for (auto change : Watch(8.0f)) changes.push_back(change);
  std::vector<float> appear;
  size_t before = 0;
  // Only rises are appearances. With a life of 3.5 s, the count goes 1, 2 at 2 s, 1 at 3.5 s, then
  // 2 again at 4 s, and that last rise is the third banner.
  for (auto [at, count] : changes) {
    if (count > before) appear.push_back(at);
    before = count;
  }
  ASSERT_EQ(appear.size(), 3u);
  EXPECT_NEAR(appear[1] - appear[0], 2.0f, 0.05f);
  EXPECT_NEAR(appear[2] - appear[0], 4.0f, 0.05f);
  RunTo(12.0f);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(popups->story_noti_count(), 0);
}

TEST_F(NotiBanner, AReusedStoryBannerDoesNotLowerTheCountAsAQuest) {
  popups->SpawnNotiBanner(Mission(1), 0.0f);
  engine.Tick(0.02);
  ASSERT_EQ(Shown().size(), 1u);
  // Kept only to compare addresses later, once the banner has left and its copy can be reused.
  const UINotiBanner* story = Shown()[0];
  RunTo(4.0f);
  ASSERT_TRUE(Shown().empty());
  // The long delay keeps this mission in the count, at 1, for the rest of the test while the quest
  // banner comes and goes.
  popups->SpawnNotiBanner(Mission(2), 10.0f);  // counted, waiting
  popups->SpawnNotiBanner(std::shared_ptr<const UserQuest>(Quest(0)), 0.0f);
  RunTo(4.1f);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], story);  // the pooled copy again
  EXPECT_FALSE(Shown()[0]->_story_noty);
  // The quest banner appears just after 4 s and is gone by about 7.5 s. Had it kept the story mark
  // of its earlier use, its leaving would have taken the waiting mission's count to 0.
  RunTo(8.0f);
  EXPECT_EQ(popups->story_noti_count(), 1);
}

TEST_F(NotiBanner, AWaitingQuestBannerLeavesOnlyWhenReserved) {
  auto quest = Quest(0);
  // The banner gets a bare pointer here, so the local quest has to stay alive to the end of the
  // test.
  UINotiBanner* banner = popups->SpawnNotiBanner_Waiting(quest.get());
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->shown_effect(), nullptr);
  // Five times the show time: a waiting banner does not leave by the clock.
  RunTo(10.0f);
  EXPECT_EQ(Shown().size(), 1u);
  banner->SetReserveHide(0.0f);
  engine.Tick(0.02);
  EXPECT_GT(banner->destroy_time, 0.0f);  // leaving from the next frame
  // Leaving starts at about 10.02 s and takes 0.5 + 1 s, so the banner is gone by about 11.52 s.
  RunTo(11.6f);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(NotiBanner, AnIncompleteQuestPlaysOnlyTheDeckSound) {
  // A progress of 0 leaves the quest incomplete, so the completion clip has to stay silent.
  popups->SpawnNotiBanner(std::shared_ptr<const UserQuest>(Quest(0)), 0.0f);
  engine.Tick(0.02);
  EXPECT_EQ(Plays("effect_deck"), 1);
  EXPECT_EQ(Plays("effect_default_alert_complete"), 0);
}

TEST_F(NotiBanner, PictureOfAStoryBanner) {
  popups->SpawnNotiBanner(Mission(2), 0.0f);
  // After the 0.5 s animation and well before the 2 s show time ends, so the picture catches the
  // banner at rest.
  RunTo(0.6f);  // shown, its appearance over
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(Shown()[0]->tr_eff_story->activeSelf());
  screen_test::ScreenDriver ui(engine);
  ui.Screenshot("banner_hero_story");
}

}  // namespace
}  // namespace uitest
