// The castle information: when its items are made again, the town hall's
// look and skill rows, the basic-skill mark, the training-league lock of the
// skill rows and their tooltip.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/CollectionScreenFixture.h"
#include "ui/screens/collection/stats/UICardStat.h"
#include "ui/screens/collection/castle/UICastleInfo_Item.h"
#include "ui/screens/collection/castle/UISkillStatSlot.h"

namespace collectionscreen {
namespace {

// Opens the castle screen at a chosen level and inspects the town hall item, which comes first in
// the list, and its two skill slots. What the screen shows depends on shared state: the loaded
// tables, the league, the language, the castle level and a stored preference for the basic-skill
// mark. Tests set that state first, call InitUserData where the mark or the lock depends on it,
// and only then open the screen.
class CastleInfoTest : public CollectionScreenTest {
 protected:
  UICastleInfo& Open(int level) {
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_TRUE(CollectionInstall::OpenCastleInfo(level));
    Settle();
    return *screens.castle;
  }
  UICastleInfo_Item* TownHall() const {
    return screens.castle->list_item().empty() ? nullptr
                                               : screens.castle->list_item().front()->GetComponent<UICastleInfo_Item>();
  }
  // Needs an opened screen, since the slots belong to the town hall item that opening creates.
  UISkillStatSlot& Slot(int index) const { return *TownHall()->skill_slots()[static_cast<size_t>(index)]; }
  // A preference that was never written reads as 0 and so counts as not stored.
  static bool MarkStored() { return LocalPref::getIntPrivate(Const::PrefID_BasicSkill_NewNoti, 0) == 1; }
};

TEST_F(CastleInfoTest, TheItemsAreMadeAgainOnlyForANewLevelLanguageOrLeagueGroup) {
  UICastleInfo& castle = Open(3);
  ASSERT_EQ(castle.list_item().size(), 7u);  // the town hall, then a line and an item for each of three buildings
  // This text serves as a marker: making the items again overwrites it, so finding it after
  // reopening proves that the old items were kept.
  TownHall()->txt_desc->set_text("as it was");
  castle.OnClose();
  Open(3);
  EXPECT_EQ(TownHall()->txt_desc->text(), "as it was");
  castle.OnClose();
  // The level stays at 3, so the language is the only thing that can cause the new items here.
  StringManager::set_cur_language_type(StringManager::KO);
  Open(3);
  EXPECT_NE(TownHall()->txt_desc->text(), "as it was");
  TownHall()->txt_desc->set_text("as it was");
  castle.OnClose();
  Open(4);
  EXPECT_EQ(TownHall()->txt_level->text(), "<size=14>Lv.</size>4");
  EXPECT_EQ(castle.list_item().size(), 7u);
}

TEST_F(CastleInfoTest, TheTownHallShowsTheCastleIconItsLevelAndAloneTheSkillRows) {
  UICastleInfo& castle = Open(3);
  UICastleInfo_Item* hall = TownHall();
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->icon_building->sprite(), UICastleInfo::kTownHallIcon);
  EXPECT_EQ(hall->txt_level->text(), "<size=14>Lv.</size>3");
  EXPECT_TRUE(hall->tr_skill_root->activeSelf());
  ASSERT_EQ(hall->skill_slots().size(), 2u);
  EXPECT_NE(hall->skill_slots()[0]->ref_hero_skill(), nullptr);
  // The two slots have different sources: the first holds a hero skill row, the second an actor
  // row.
  EXPECT_EQ(hall->skill_slots()[1]->ref_actor()->id, Const::ActorID_Spell_Seer);
  EXPECT_EQ(hall->stat->kind(), UICardStat::Kind::Card);
  EXPECT_EQ(hall->stat->level(), 3);
  // The shared row keeps its own icon.
  EXPECT_EQ(RefRows::Probe<RefActor>(Const::ActorID_TownHall)->icon, "icon_townhall");
  // Starts after the town hall at index 0. The separating lines carry no UICastleInfo_Item, so the
  // null check passes over them.
  for (size_t i = 1; i < castle.list_item().size(); ++i) {
    if (auto* item = castle.list_item()[i]->GetComponent<UICastleInfo_Item>()) {
      EXPECT_FALSE(item->tr_skill_root->activeSelf()) << i;
    }
  }
}

TEST_F(CastleInfoTest, TheBasicSkillMarkIsDueAtTheFirstRegularLeagueUntilTheScreenOpens) {
  League(2, 4);
  UICastleInfo& castle = *screens.castle;
  // The league must be set before this call, which works out whether the mark is due.
  castle.InitUserData();
  EXPECT_TRUE(castle.active_skill_new_noti());
  EXPECT_TRUE(CollectionInstall::SkillMarkDue());
  int refreshed = 0;
  // Installed before opening, because opening is what stores the mark and fires the refresh,
  // exactly once.
  CollectionHooks::Get().skill_mark_refresh = [&] { ++refreshed; };
  Open(3);
  EXPECT_TRUE(MarkStored());
  EXPECT_EQ(refreshed, 1);
  EXPECT_FALSE(castle.active_skill_new_noti());
  // The slot keeps its mark for this visit even though the screen's flag is already cleared, so
  // the player still sees it once.
  EXPECT_TRUE(Slot(0).tr_noti->activeSelf());  // made while it was due
  EXPECT_FALSE(CollectionInstall::SkillMarkDue());
}

TEST_F(CastleInfoTest, PastTheFirstRegularLeagueTheMarkIsNeverShownAndStored) {
  League(2, 5);
  screens.castle->InitUserData();
  EXPECT_FALSE(screens.castle->active_skill_new_noti());
  // Stored by InitUserData alone; the screen was not opened in this test.
  EXPECT_TRUE(MarkStored());
  League(2, 4);  // stored: never again on this account
  EXPECT_FALSE(CollectionInstall::SkillMarkDue());
}

TEST_F(CastleInfoTest, InTheTrainingLeagueABarredSkillIsGreyWithTheFirstRegularLeaguesName) {
  struct Case {
    int scan, group;
    bool locked;
  };
  // The lock needs both conditions, scan 0 and league group 1. The second and third cases each
  // change one of them, and either change lifts it.
  for (const Case& c : {Case{0, 1, true}, Case{1, 1, false}, Case{0, 2, false}}) {
    SCOPED_TRACE(testing::Message() << "scan " << c.scan << " group " << c.group);
    LoadTables(c.scan, 1);
    League(c.group, 1);
    // Tables and league come first, so that the screen takes up this case's values before it
    // opens.
    screens.castle->InitUserData();
    Open(3);
    UISkillStatSlot& scan = Slot(1);
    EXPECT_EQ(scan.locked(), c.locked);
    EXPECT_EQ(CollectionLook::IsGrey(scan.icon_skill), c.locked);
    EXPECT_EQ(scan.tr_lock_league_root->activeSelf(), c.locked);
    if (c.locked) {
      // The player is in league 1, but the text names league 4, the one where the skill becomes
      // usable.
      EXPECT_EQ(scan.txt_lock_league->text(),
                StringManager::FormatUIString("CARD_INFO_NOT_LOCK_DESC", {StringManager::GetLeagueName(4)}));
    }
    EXPECT_FALSE(Slot(0).locked());  // the return order is allowed there
    // Closed at the end of each round so that the next case goes through a full opening again.
    screens.castle->OnClose();
  }
}

TEST_F(CastleInfoTest, TheScanRowNamesItsPowerOrNothingWithoutAPowerRow) {
  UserDataManager::instance().game_data()->castle_level = 3;
  Open(3);
  EXPECT_EQ(Slot(1).txt_skill_desc->text(), "Reveals 8 cells");
  EXPECT_EQ(Slot(0).txt_skill_name->text(), "Return");
  screens.castle->OnClose();
  // Level 5 has no power row for the scan, so the description must be empty rather than keep the
  // level 3 text.
  UserDataManager::instance().game_data()->castle_level = 5;
  Open(5);
  EXPECT_EQ(Slot(1).txt_skill_desc->text(), "");
}

TEST_F(CastleInfoTest, ASkillButtonOpensTheTooltipThereAndTheSameButtonClosesIt) {
  UserDataManager::instance().game_data()->castle_level = 3;
  Open(3);
  UISkillInfo& tooltip = *screens.skill_tooltip;
  ui.Tap(*Slot(0).tr_btn);
  ASSERT_TRUE(tooltip.gameObject()->activeSelf());
  // The target is the pressed button itself. It tells a second press on the same button, which
  // closes the tooltip, from a press on another one, which moves it.
  EXPECT_EQ(tooltip.tr_target, Slot(0).tr_btn);
  EXPECT_EQ(tooltip.card_stat->ref_id(), Const::ActorID_TownHall);
  // The town hall's own panel uses Kind::Card for the same actor; the tooltip must ask for the
  // match skill instead.
  EXPECT_EQ(tooltip.card_stat->kind(), UICardStat::Kind::MatchSkill);
  ui.Tap(*Slot(1).tr_btn);  // moves to the other row
  ASSERT_TRUE(tooltip.gameObject()->activeSelf());
  EXPECT_EQ(tooltip.tr_target, Slot(1).tr_btn);
  EXPECT_EQ(tooltip.card_stat->ref_id(), Const::ActorID_Spell_Seer);
  const std::filesystem::path file = ui.Screenshot("castle_info_tooltip");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  ui.Tap(*Slot(1).tr_btn);
  EXPECT_FALSE(tooltip.gameObject()->activeSelf());
  // Closing also clears the target, so no button still counts as the one that is open.
  EXPECT_EQ(tooltip.tr_target, nullptr);
}

}  // namespace
}  // namespace collectionscreen
