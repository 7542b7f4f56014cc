// The lobby's start-up on the sample server completes the sample player's
// player-icon mission that stands at its target, and its banner drops in;
// the banners show the rows of the screens they announce.

#include "net/http/MessageID.h"
#include "tools/LobbyFixture.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefDataManager.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "refdata/quests/RefQuest.h"
#include "ui/screens/achievements/UIAchievement_Item.h"
#include "ui/screens/achievements/UIAchievement_Item_Icon.h"
#include "ui/screens/lobby/battletab/UIQuestInfo_Item.h"
#include "ui/screens/modes/story/UIStory_Desc_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/TrophyData.h"
#include "userdata/quests/UserQuest.h"
#include "userdata/quests/QuestManager.h"
#include "userdata/managers/progress/ProgressHooks.h"
#include "ui/screens/quests/daily/UIDailyQuest.h"
#include "ui/screens/quests/daily/UIDailyQuest_NewItem.h"

namespace clienttest {
namespace {

// Each test enters the lobby, sets a banner off (by the start-up itself, by a progress check or by
// spawning it on the popup root) and runs frames until ShownBanner finds it, then reads the row
// inside through ShownItem. ShownBanner walks the root's direct children and returns the first
// active banner that has a kind; an empty argument accepts whichever kind comes first. It returns
// null when none matches, so the tests assert on it before they reach into the banner.
UINotiBanner* ShownBanner(const std::string& kind = {}) {
  UIPopupRoot* popups = UIPopupRoot::instance();
  for (int i = 0; i < popups->gameObject()->childCount(); ++i) {
    auto* banner = popups->gameObject()->GetChild(i)->GetComponent<UINotiBanner>();
    if (banner == nullptr || !banner->gameObject()->activeSelf() || banner->kind().empty()) continue;
    if (kind.empty() || banner->kind() == kind) return banner;
  }
  return nullptr;
}
// A plain function with no argument, so that FramesUntil can take it as its condition; it is met
// by a banner of whatever kind.
bool BannerShown() { return ShownBanner() != nullptr; }

// Null when the view is missing or hidden, holds no such item, or the item found is itself hidden.
// A non-null result therefore means the row is active all the way up, not merely present.
template <class Item>
Item* ShownItem(engine::GameObject* view) {
  auto* item = view != nullptr && view->activeInHierarchy() ? view->GetComponentInChildren<Item>() : nullptr;
  return item != nullptr && item->gameObject()->activeInHierarchy() ? item : nullptr;
}
// A missing text reads as empty, so a check for words fails instead of dereferencing null.
std::string TextOf(engine::Text* t) { return t != nullptr ? t->text() : std::string(); }

TEST_F(LobbyClientTest, TheStartupCompletesTheIconMissionAtItsTargetAndItsBannerShowsOnce) {
  EnterLobby(0);
  // The claim is sent by the start-up without any tap. Its count is checked again once a banner is
  // up, which would reveal a second claim sent in the meantime.
  FramesUntil([&] { return Requests(MessageID::Honor_Icon_MissionComplete) == 1; }, 300);
  FramesUntil(BannerShown, 600);
  EXPECT_EQ(Requests(MessageID::Honor_Icon_MissionComplete), 1);
  UINotiBanner* banner = ShownBanner("honor_icon");
  ASSERT_NE(banner, nullptr);
  auto* row = ShownItem<UIAchievement_Item_Icon>(banner->ui_honor_icon_item);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(TextOf(row->txt_title).empty());
  // The next login's mission table has it complete: no second claim, no banner.
  session.reset();
  // The request count runs on across both logins, so 1 still means the first claim alone. The 300
  // frames give a repeated claim or banner time to appear before the checks.
  EnterLobby(300);
  EXPECT_EQ(Requests(MessageID::Honor_Icon_MissionComplete), 1);
  EXPECT_EQ(ShownBanner("honor_icon"), nullptr);
}

// A waiting quest banner holds the player's own quest row (so it follows its
// progress), drawn as the battle page draws it, and its info button is off.
TEST_F(LobbyClientTest, TheQuestBannerShowsTheHeldQuestsRowWithoutItsInfoButton) {
  // Switched on before the login, so that the quests are there when the lobby is entered.
  server->answers().SetQuestSamples(true);
  EnterLobby(30);
  std::shared_ptr<UserQuest> quest;
  // Without a break the last quest that fits is kept. It needs its ref_data because the goal is
  // read from there below.
  for (const auto& q : UserDataManager::instance().quest_list()) {
    if ((q->is_proceeding() || q->is_complete()) && q->ref_data() != nullptr) quest = q;
  }
  ASSERT_NE(quest, nullptr);
  ASSERT_NE(UIPopupRoot::instance()->SpawnNotiBanner_Waiting(quest.get()), nullptr);
  FramesUntil([] { return ShownBanner("quest") != nullptr; }, 60);
  UINotiBanner* banner = ShownBanner("quest");
  ASSERT_NE(banner, nullptr);
  auto* row = ShownItem<UIQuestInfo_Item>(banner->ui_quest_item);
  ASSERT_NE(row, nullptr);
  // Compares pointers: the row must hold the very quest in the player's list, as an equal copy
  // would not follow its progress.
  EXPECT_EQ(row->quest(), quest);
  // This row writes progress without spaces, "1/3" for one of three, whereas the achievement rows
  // below write "3 / 3".
  EXPECT_EQ(TextOf(row->txt_progress), std::to_string(quest->progress_display()) + "/" + std::to_string(quest->ref_data()->goal));
  EXPECT_FALSE(TextOf(row->txt_name).empty());
  EXPECT_FALSE(row->tr_state[0]->GetComponent<engine::Selectable>()->interactable());
  Frames(20);
  const std::filesystem::path file = Driver().Screenshot("client_quest_banner");
  EXPECT_TRUE(std::filesystem::exists(file));
}

// The daily castle quests' check drops in the banner of a quest once
// accomplished, and the achievements' check that of a trophy that
// reached its next tier.
TEST_F(LobbyClientTest, AnAccomplishedCastleQuestAndATrophyAtItsNextTierDropTheirBannersIn) {
  server->answers().SetQuestSamples(true);
  EnterLobby(30);
  std::shared_ptr<UserQuestDailyCastleSlot> slot;
  for (const auto& s : UserDataManager::instance().quest_manager().list_castle_slot()) {
    // The null test on slot keeps the first match; empty slots and those already accomplished are
    // passed over.
    if (slot == nullptr && s != nullptr && s->state != UIDailyQuest_NewItem::kAccomplished) slot = s;
  }
  ASSERT_NE(slot, nullptr) << "a castle quest under way";
  // Changes the player's own slot in place, since the list shares it, so the check called next
  // finds it accomplished without a server reply. The progress is filled up too, as the row prints
  // it: a goal of 3 gives "3 / 3".
  slot->state = UIDailyQuest_NewItem::kAccomplished;
  slot->p_cur = slot->p_goal;
  UIDailyQuest::instance()->CheckNShowCompleteBanner(slot->ref_id, 0.0f);
  FramesUntil([] { return ShownBanner("daily_quest") != nullptr; }, 120);
  ASSERT_NE(ShownBanner("daily_quest"), nullptr);
  auto* daily_row = ShownItem<UIAchievement_Item>(ShownBanner("daily_quest")->ui_achievement_item);
  ASSERT_NE(daily_row, nullptr);
  EXPECT_EQ(TextOf(daily_row->txt_progress), std::to_string(slot->p_goal) + " / " + std::to_string(slot->p_goal));
  // Gives the daily quest's banner some time on screen before the trophy's is set off.
  Frames(300);

  const auto& trophies = UserDataManager::instance().trophy_data_manager().TrophyMap();
  ASSERT_FALSE(trophies.empty());
  // A count this large spares the test from looking up the threshold of the trophy's next tier.
  // The map is const but its entries are pointers, so the trophy itself can be changed.
  trophies.begin()->second->count = 1'000'000;
  ProgressScreens::current().CheckComplete(true, 0, 0);
  FramesUntil([] { return ShownBanner("trophy") != nullptr; }, 120);
  ASSERT_NE(ShownBanner("trophy"), nullptr);
  EXPECT_NE(ShownItem<UIAchievement_Item>(ShownBanner("trophy")->ui_achievement_item), nullptr);
}

// The trophy, daily castle quest and hero story mission banners show their
// screens' rows; the daily quest's has nothing to claim or go to.
TEST_F(LobbyClientTest, TrophyDailyQuestAndStoryBannersShowTheirScreensRows) {
  // No settling frames, so the start-up's own icon banner may still turn up; each wait below names
  // its kind and is not met by that one.
  EnterLobby(0);
  const auto& trophies = UserDataManager::instance().trophy_data_manager().TrophyMap();
  ASSERT_FALSE(trophies.empty());
  // The kind of banner follows from the type handed over: a trophy here, then a castle slot and a
  // story mission.
  UIPopupRoot::instance()->SpawnNotiBanner(std::shared_ptr<const UserTrophy>(trophies.begin()->second), 0.0f);
  FramesUntil([] { return ShownBanner("trophy") != nullptr; }, 60);
  ASSERT_NE(ShownBanner("trophy"), nullptr);
  auto* trophy_row = ShownItem<UIAchievement_Item>(ShownBanner("trophy")->ui_achievement_item);
  ASSERT_NE(trophy_row, nullptr);
  EXPECT_FALSE(TextOf(trophy_row->txt_title).empty());

  // Built by hand and never added to the quest manager, so the row's progress can only come from
  // this object: 3 of 3 reads "3 / 3".
  auto daily = std::make_shared<UserQuestDailyCastleSlot>();
  daily->ref_id = 1;
  daily->p_cur = 3;
  daily->p_goal = 3;
  UIPopupRoot::instance()->SpawnNotiBanner(std::shared_ptr<const UserQuestDailyCastleSlot>(daily), 0.0f);
  FramesUntil([] { return ShownBanner("daily_quest") != nullptr; }, 60);
  ASSERT_NE(ShownBanner("daily_quest"), nullptr);
  auto* daily_row = ShownItem<UIAchievement_Item>(ShownBanner("daily_quest")->ui_achievement_item);
  ASSERT_NE(daily_row, nullptr);
  EXPECT_EQ(TextOf(daily_row->txt_title), "Daily quest");
  EXPECT_EQ(TextOf(daily_row->txt_progress), "3 / 3");
  EXPECT_FALSE(daily_row->btn_go->gameObject()->activeSelf());
  EXPECT_FALSE(daily_row->btn_get_reward->gameObject()->activeSelf());
  EXPECT_TRUE(daily_row->eff_daily_quest->activeSelf());
  Frames(20);
  Driver().Screenshot("client_daily_quest_banner");

  const RefDataManager::Table* missions = RefDataManager::GetRefDataDic<RefHonorStoryMission>();
  // The null test comes first because && stops there; the table must also hold a row, as begin()
  // is dereferenced next.
  ASSERT_TRUE(missions != nullptr && !missions->empty());
  // The table is not typed by mission, so its first row is cast down; a row of another type would
  // give null.
  UIPopupRoot::instance()->SpawnNotiBanner(dynamic_cast<const RefHonorStoryMission*>(missions->begin()->second.get()), 0.0f);
  // A longer wait than the others, as the daily quest's banner came in only some twenty frames
  // earlier.
  FramesUntil([] { return ShownBanner("hero_story") != nullptr; }, 200);
  ASSERT_NE(ShownBanner("hero_story"), nullptr);
  auto* mission_row = ShownItem<UIStory_Desc_Item>(ShownBanner("hero_story")->ui_hero_story_item);
  ASSERT_NE(mission_row, nullptr);
  EXPECT_FALSE(TextOf(mission_row->txt_chapter_number).empty());
  // The row shows its completed mark although the test completed no mission: only the reference
  // row was handed over.
  EXPECT_TRUE(mission_row->txt_complete->gameObject()->activeSelf());
}

}  // namespace
}  // namespace clienttest
