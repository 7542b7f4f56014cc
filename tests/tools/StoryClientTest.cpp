// The hero story tab of the achievements screen on the sample server's
// stories: the world map with its clear counts, a hero's chapters and
// missions, the run's notices as story progress arrives, the interview and
// region pages and the trophy tooltip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/answers/quests/SampleStory.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/modes/story/StoryLook.h"
#include "ui/screens/modes/story/UIStory.h"
#include "ui/screens/modes/story/UIStoryPage.h"
#include "ui/screens/modes/story/UIStory_Desc.h"
#include "ui/screens/modes/story/UIStory_Desc_Item.h"
#include "ui/screens/modes/story/UIStory_HeroIcon.h"
#include "ui/screens/modes/story/UIStory_Slot.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;
constexpr int32_t kHero = SampleStory::kCurrentHero;
constexpr int32_t kClearedHero = SampleStory::kClearedHero;

class StoryClientTest : public LobbyClientTest {
 protected:
  // In the lobby with the sample stories, on the achievements screen's story tab.
  void EnterStory() {
    server->answers().SetStorySamples(true);
    EnterLobby(10);
    achievements = UIAchievement::instance();
    ASSERT_NE(achievements, nullptr);
    achievements->Show();
    Frames(5);
    OpenTab();
  }
  void OpenTab() {
    story = UIStory::instance();
    ASSERT_NE(story, nullptr);
    Driver().Tap(Driver().Centre(*achievements->tab_labels[UIAchievement::kStory]->gameObject()));
    FramesUntil([&] { return story->gameObject()->activeInHierarchy(); }, 50);
    Frames(3);
  }
  // The hero's record as a story progress reply would bring it.
  static void SyncRecord(const json& row) {
    const json records = {{"", {{"c", {"hero_ref_id", "mission_no", "count"}}, {"r", {row}}}}};
    LobbyReply::ApplySyncData(*ReplyJson::Pack({{"sync_data", {{"/user", {{"/honor", {{"/story", {{"/mission", records}}}}}}}}}}),
                              "test");
  }
  static void Advance(int32_t hero, int32_t mission_no) {
    SyncRecord({hero, mission_no, 0});
    UIStory::instance()->CheckNoti();
  }
  UIStory_HeroIcon* Icon(int32_t hero) const {
    for (UIStory_HeroIcon* icon : story->list_hero_icon()) {
      if (icon->ref_id == hero && icon->gameObject()->activeSelf()) return icon;
    }
    return nullptr;
  }
  void OpenHero(int32_t hero) {
    UIStory_HeroIcon* icon = Icon(hero);
    ASSERT_NE(icon, nullptr) << hero;
    Driver().Tap(Driver().Centre(*icon->gameObject()));
    Frames(3);
    ASSERT_EQ(story->current_hero_id(), hero);
  }
  UIStory_Slot* Slot(size_t n) const { return story->list_story_slot().at(n); }
  UIStory_Desc* Desc(size_t n) const { return story->list_story_desc().at(n); }
  static std::string Text(const engine::Text* text) { return text != nullptr ? text->text() : std::string(); }
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  static bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }
  bool StoryMark() const { return Shown(achievements->tr_tap_noti[UIAchievement::kStory]); }
  const UIStory::UIMapStoryButton& Region(int32_t hero) const {
    for (const auto& b : story->array_btn_map_sotry) {
      if (b.ref_id == hero) return b;
    }
    throw std::runtime_error("no region button");
  }

  UIAchievement* achievements = nullptr;
  UIStory* story = nullptr;
};

TEST_F(StoryClientTest, TheTabOpensOnTheWorldMapWithClearCountsAndNoNoticeAfterLogin) {
  EnterStory();
  EXPECT_EQ(story->current_page(), UIStory::kWorldMapPage);
  EXPECT_TRUE(Shown(story->tr_page_root[0]));
  EXPECT_FALSE(Shown(story->tr_page_root[1]));
  ASSERT_FALSE(story->list_actor_id().empty());
  EXPECT_EQ(story->list_actor_id().front(), 0) << "the world map leads the strip";
  // The owned heroes come before the others, in colour and tappable.
  ASSERT_NE(Icon(kHero), nullptr);
  ASSERT_NE(Icon(kClearedHero), nullptr);
  EXPECT_TRUE(Icon(kHero)->button->enabled());
  EXPECT_TRUE(Icon(kClearedHero)->button->enabled());
  const auto& ids = story->list_actor_id();
  const auto at = [&](int32_t id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  EXPECT_LT(at(kHero), at(1003));
  EXPECT_LT(at(kClearedHero), at(1003));
  UIStory_HeroIcon* unowned = Icon(1003);
  ASSERT_NE(unowned, nullptr);
  EXPECT_FALSE(unowned->button->enabled()) << "an unowned hero is grey and cannot be chosen";
  // After login nothing counts as news, whatever the records say.
  EXPECT_FALSE(story->active_clear_noti());
  EXPECT_EQ(story->noti_count(), 0);
  EXPECT_FALSE(StoryMark());
  // 1008 cleared one of six; 1000 all six (green); 7 of the 12 rows overall.
  EXPECT_EQ(Text(Region(kHero).txt_clear_count), "1/6");
  EXPECT_EQ(Text(Region(kClearedHero).txt_clear_count), "<color=#00B050>6/6</color>");
  EXPECT_EQ(Text(story->txt_all_clear_count), "7/12");
  Driver().Screenshot("story_world_map");
}

TEST_F(StoryClientTest, AHeroPageShowsItsChaptersAndAnUnfoldedChaptersMissions) {
  EnterStory();
  OpenHero(kHero);
  EXPECT_EQ(story->current_page(), UIStory::kHeroPage);
  EXPECT_TRUE(Shown(story->tr_page_root[1]));
  // Chapter 1 holds mission 2 (one done); chapter 2 is not reached yet.
  EXPECT_EQ(Text(Slot(0)->txt_clear_count), "1/3");
  EXPECT_FALSE(Slot(0)->grey());
  EXPECT_TRUE(Shown(Slot(0)->txt_mission_title));
  EXPECT_FALSE(Shown(Slot(0)->btn_view_story));
  EXPECT_EQ(Text(Slot(0)->txt_chapter_name), "Chapter.1");
  EXPECT_EQ(Text(Slot(1)->txt_clear_count), "0/3");
  EXPECT_TRUE(Slot(1)->grey());
  EXPECT_FALSE(Shown(Slot(1)->txt_mission_title)) << "a chapter not reached shows no title";
  EXPECT_FALSE(Shown(Slot(1)->btn_view_story));
  EXPECT_FLOAT_EQ(Slot(1)->rt_mission_title->sizeDelta().x, UIStory_Slot::kTitleWidth);

  Driver().Tap(Driver().Centre(*Slot(0)->btn_desc_open->gameObject()));
  Frames(40);
  EXPECT_EQ(story->current_select_slot(), Slot(0));
  EXPECT_TRUE(Shown(Desc(0)));
  const auto& items = Desc(0)->list_desc_item();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->current_state(), UIStory_Desc_Item::State::CLEAR);
  EXPECT_TRUE(Shown(items[0]->txt_complete));
  EXPECT_FLOAT_EQ(items[0]->img_guage->fillAmount(), 1.0f);
  EXPECT_EQ(items[1]->current_state(), UIStory_Desc_Item::State::PROCEEDING);
  EXPECT_EQ(Text(items[1]->txt_mission_desc), "?") << "a hidden condition";
  EXPECT_EQ(Text(items[1]->txt_clear_count), "3/10");
  EXPECT_FLOAT_EQ(items[1]->img_guage->fillAmount(), 0.3f);
  EXPECT_EQ(Text(items[1]->txt_chapter_number), "1-2");
  EXPECT_EQ(items[2]->current_state(), UIStory_Desc_Item::State::LOCK);
  EXPECT_EQ(Text(items[2]->txt_clear_count), "-/-");
  EXPECT_FALSE(Shown(items[2]->txt_mission_desc));
  EXPECT_TRUE(StoryLook::IsGrey(items[2]->img_base));
  EXPECT_FALSE(StoryLook::IsGrey(items[1]->img_base));
  Driver().Screenshot("story_hero_page_chapter_open");

  // Tapping the unfolded chapter folds it; another unfolds instead.
  Driver().Tap(Driver().Centre(*Slot(0)->btn_desc_open->gameObject()));
  Frames(40);
  EXPECT_EQ(story->current_select_slot(), nullptr);
  // Every show starts on the world map again.
  story->OnBtnClose();
  OpenTab();
  EXPECT_EQ(story->current_page(), UIStory::kWorldMapPage);
  EXPECT_TRUE(Shown(story->tr_page_root[0]));
}

// The chapter counts across the record's mission numbers of hero 1000,
// whose first chapter starts with a mission of no count and whose second
// is story-only.
TEST_F(StoryClientTest, ChapterCountsFollowTheCurrentMission) {
  EnterStory();
  struct Case {
    int32_t mission_no;
    std::string first, second;
    bool second_grey, second_interview;
  };
  const std::vector<Case> cases = {
      {1, "3/3", "0/3", true, false},  // no count needed: cleared from the start
      {4, "3/3", "3/3", false, true},  // story-only and current: cleared
      {7, "3/3", "3/3", false, true},
  };
  for (const Case& c : cases) {
    SyncRecord({kClearedHero, c.mission_no, 0});
    story->OnBtnClose();
    OpenTab();
    OpenHero(kClearedHero);
    EXPECT_EQ(Text(Slot(0)->txt_clear_count), c.first) << c.mission_no;
    EXPECT_TRUE(Shown(Slot(0)->btn_view_story)) << c.mission_no;
    EXPECT_FLOAT_EQ(Slot(0)->rt_mission_title->sizeDelta().x, UIStory_Slot::kTitleWidthWithInterview);
    EXPECT_EQ(Text(Slot(1)->txt_clear_count), c.second) << c.mission_no;
    EXPECT_EQ(Slot(1)->grey(), c.second_grey) << c.mission_no;
    EXPECT_EQ(Shown(Slot(1)->btn_view_story), c.second_interview) << c.mission_no;
    EXPECT_FALSE(Slot(1)->btn_desc_open->interactable()) << "a story-only chapter has no mission list";
  }
}

TEST_F(StoryClientTest, AnAdvanceNoticesTheClearedMissionUntilItsChapterIsUnfolded) {
  EnterStory();
  Advance(kHero, 3);
  EXPECT_TRUE(story->active_clear_noti());
  EXPECT_EQ(story->noti_count(), 1);
  EXPECT_EQ(story->HeroNotiActiveCount(kHero, 1), 1);
  ASSERT_NE(story->GetNoti(kHero, 1), nullptr);
  EXPECT_TRUE(story->GetNoti(kHero, 1)->CheckNoti(2)) << "the mission just cleared";
  EXPECT_FALSE(story->GetNoti(kHero, 1)->CheckNoti(3));
  EXPECT_TRUE(StoryMark()) << "the story tab's mark lights";
  EXPECT_EQ(LobbyHooks::Ask("UIStory.active_clear_noti"), 1);
  // A hero two missions further on between checks: only the first one counts.
  Advance(kHero, 5);
  EXPECT_EQ(story->noti_count(), 2) << "mission 3 only, not 4";
  EXPECT_TRUE(story->GetNoti(kHero, 1)->CheckNoti(3));
  EXPECT_EQ(story->HeroNotiActiveCount(kHero, 2), 0);

  story->OnBtnClose();
  OpenTab();
  EXPECT_EQ(Icon(kHero)->story_noti_count(), 2) << "the icon's badge at the next show";
  EXPECT_TRUE(Shown(Icon(kHero)->tr_story_noti));
  EXPECT_FALSE(Shown(Icon(0)->tr_story_noti));
  OpenHero(kHero);
  EXPECT_TRUE(Shown(Slot(0)->tr_noti));
  EXPECT_FALSE(Shown(Slot(1)->tr_noti));
  Driver().Tap(Driver().Centre(*Slot(0)->btn_desc_open->gameObject()));
  Frames(5);
  EXPECT_FALSE(Shown(Slot(0)->tr_noti)) << "seen once unfolded";
  EXPECT_EQ(story->noti_count(), 0);
  EXPECT_FALSE(story->active_clear_noti());
  EXPECT_FALSE(StoryMark()) << "the story tab's mark goes off with the last notice";
  EXPECT_FALSE(Shown(Icon(kHero)->tr_story_noti));
}

// Icons are reused from show to show; a badge is set from the hero's own
// count each time, never lowered from what the icon showed before.
TEST_F(StoryClientTest, AnIconShowsOnlyItsHerosNoticesNotOnesLeftFromTheLastShow) {
  EnterStory();
  Advance(kHero, 3);
  Advance(kHero, 5);
  story->OnBtnClose();
  OpenTab();
  ASSERT_EQ(Icon(kHero)->story_noti_count(), 2);
  // A new login clears the run's notices; the icons stay.
  story->OnBtnClose();
  story->InitUserData();
  OpenTab();
  EXPECT_EQ(Icon(kHero)->story_noti_count(), 0);
  EXPECT_FALSE(Shown(Icon(kHero)->tr_story_noti));
}

TEST_F(StoryClientTest, ClearingAChaptersLastMissionUnlocksTheNextChapterOnTheNextVisit) {
  EnterStory();
  Advance(kHero, 3);
  Advance(kHero, 4);
  ASSERT_NE(story->GetNoti(kHero, 2), nullptr);
  EXPECT_TRUE(story->GetNoti(kHero, 2)->product) << "chapter 2's unlock waits";
  story->OnBtnClose();
  OpenTab();
  OpenHero(kHero);
  EXPECT_EQ(story->product_slot(), Slot(1));
  EXPECT_TRUE(Slot(1)->grey()) << "grey until its unlock has played";
  EXPECT_TRUE(Shown(Slot(1)->tr_effect));
  Driver().Screenshot("story_chapter_unlock");
  FramesUntil([&] { return story->product_slot() == nullptr; }, 100);
  EXPECT_FALSE(Slot(1)->grey());
  EXPECT_FALSE(story->GetNoti(kHero, 2)->product);
}

TEST_F(StoryClientTest, AStoryOnlyMissionAndUnknownHeroesNeverNotice) {
  EnterStory();
  SyncRecord({kClearedHero, 4, 0});
  story->InitUserData();
  Advance(kClearedHero, 5);
  EXPECT_EQ(story->noti_count(), 0) << "mission 4 is story-only";
  // A record of a hero with no story rows changes nothing.
  Advance(1003, 2);
  EXPECT_EQ(story->noti_count(), 0);
  EXPECT_FALSE(story->active_clear_noti());
}

// Story records come in sync data: a row with fields left out keeps the
// values held, one with fields of the wrong kind reads them as 0.
TEST_F(StoryClientTest, StoryRecordsWithMissingOrMistypedFieldsStillShowTheChapters) {
  EnterStory();
  SyncRecord(json{{"hero_ref_id", kHero}});
  story->OnBtnClose();
  OpenTab();
  OpenHero(kHero);
  EXPECT_EQ(Text(Slot(0)->txt_clear_count), "1/3") << "mission 2 still";
  SyncRecord({kHero, "two", "x"});
  story->CheckNoti();
  EXPECT_EQ(story->noti_count(), 0) << "no advance read from a bad row";
  story->OnBtnClose();
  OpenTab();
  OpenHero(kHero);
  EXPECT_TRUE(Shown(Slot(0)));
  EXPECT_FALSE(Text(Slot(0)->txt_clear_count).empty());
  EXPECT_TRUE(Shown(Slot(1)));
}

TEST_F(StoryClientTest, TheInterviewAndRegionPagesOpenOverTheAchievementsScreen) {
  EnterStory();
  OpenHero(kClearedHero);
  UIStoryPage* page = UIStoryPage::instance();
  ASSERT_NE(page, nullptr);
  Driver().Tap(Driver().Centre(*Slot(0)->btn_view_story->gameObject()));
  FramesUntil([&] { return page->gameObject()->activeSelf() && page->btn_font->interactable(); }, 100);
  EXPECT_EQ(page->story_type, UIStoryPage::STORYTYPE::HERO);
  EXPECT_EQ(Text(page->txt_title), StringManager::GetName(kClearedHero));
  EXPECT_EQ(Text(page->txt_sub_title), StringManager::GetStoryMissionTitle(10001));
  EXPECT_FALSE(achievements->gameObject()->activeSelf()) << "pushed under the page";
  Driver().Screenshot("story_interview_page");
  page->OnBtnClose();
  Frames(5);
  EXPECT_TRUE(achievements->gameObject()->activeSelf());
  EXPECT_TRUE(story->gameObject()->activeInHierarchy()) << "back on the story tab";

  // Region 1005 shares 1000's texts; the page keeps its own id.
  story->OnBtnMapStory(1005);
  EXPECT_EQ(page->story_type, UIStoryPage::STORYTYPE::MAP);
  EXPECT_EQ(Text(page->txt_title), StringManager::GetRegionStoryTitle(1000));
  EXPECT_FALSE(Text(page->txt_title).empty());
  page->OnBtnClose();
  Frames(5);
  // The opening turns its portrait through the heroes, then leaves its kind on close.
  page->arr_story_opening_hero_order = {kHero, kClearedHero};
  story->OnBtnMapStory(1);
  EXPECT_EQ(page->story_type, UIStoryPage::STORYTYPE::OPENING);
  FramesUntil([&] { return page->current_opening_order_index() == 0; }, 100);
  EXPECT_EQ(page->current_opening_order_index(), 0);
  page->OnBtnClose();
  EXPECT_EQ(page->story_type, UIStoryPage::STORYTYPE::CHALLENGE);
}

TEST_F(StoryClientTest, TheTrophyTooltipClosesAtTheNextTouchNotTheOneThatOpenedIt) {
  EnterStory();
  story->OnDownTooltip();
  EXPECT_TRUE(Shown(story->tr_tooltip));
  EXPECT_EQ(Text(story->txt_tootip), StringManager::FindUIString("TROPHY_ICON_DESC"));
  story->OnTouchEvent(UIStory::kTouchDown);
  EXPECT_TRUE(Shown(story->tr_tooltip)) << "the opening touch";
  story->OnTouchEvent(4);
  EXPECT_TRUE(Shown(story->tr_tooltip)) << "another kind of event is only logged";
  story->OnTouchEvent(UIStory::kTouchDown);
  EXPECT_FALSE(Shown(story->tr_tooltip));
}

// The sample server's progress answer: the count grows, the mission moves on
// at its target, and a report on another mission is refused.
TEST(SampleStoryTest, AProgressReportAdvancesTheCurrentMissionAtItsTarget) {
  MsgPackMessage::RegisterTypes();
  SampleStory sample;
  const auto report = [&](int32_t hero, int32_t no, int32_t add) {
    MsgPackMessage request;
    request.put("hero_ref_id", MsgPackValue(hero));
    request.put("mission_no", MsgPackValue(no));
    request.put("add_count", MsgPackValue(add));
    return sample.Answer(MessageID::Honor_Story_MissionUpdate, request);
  };
  EXPECT_TRUE(report(kHero, 2, 3)->succeeded());
  EXPECT_TRUE(report(kHero, 2, 4)->succeeded()) << "3 + 3 + 4 reaches 10";
  EXPECT_TRUE(report(kHero, 3, 1)->succeeded()) << "now on mission 3";
  EXPECT_FALSE(report(kHero, 2, 1)->succeeded());
  EXPECT_FALSE(report(4242, 1, 1)->succeeded());
  EXPECT_EQ(sample.Answer(MessageID::Login, MsgPackMessage()), nullptr);
}

}  // namespace
}  // namespace clienttest
