// The card-pack level popup: one row per level of the match card-pack skill
// down to level 0, the row in force framed, the packs' totals scaled by each
// level's rate, and the pack tooltip.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "refdata/shop/RefCardPack.h"
#include "ui/screens/collection/CollectionScreenFixture.h"

namespace collectionscreen {
namespace {

// Drives the level popup through the fixture's shared screens, skills and standing, then reads the
// result back from the list cells on screen. Skills and points are set before Open, which shows
// the popup and lets it settle so that the cells are filled. Rows are looked up by their level
// text rather than by position, and the frame, totals and pack buttons are checked on the rows
// found.
class CardPackLevelsTest : public CollectionScreenTest {
 protected:
  UIMatchCardPackInfo& Open() {
    screens.card_pack_levels->Show();
    Settle();
    return *screens.card_pack_levels;
  }
  // The shown cells by their level text, top first.
  std::vector<UIMatchCardPackInfo_LevelItem*> Rows() const {
    std::vector<UIMatchCardPackInfo_LevelItem*> rows;
    for (engine::GameObject* cell : screens.card_pack_levels->lvsr_root->cells()) {
      // Inactive cells stay in the list's cell collection, so they are skipped; otherwise stale
      // rows would be counted.
      if (cell->activeSelf()) rows.push_back(cell->GetComponent<UIMatchCardPackInfo_LevelItem>());
    }
    return rows;
  }
  UIMatchCardPackInfo_LevelItem* RowOf(int level) const {
    for (auto* row : Rows()) {
      if (row->txt_level_info->text() == std::to_string(level)) return row;
    }
    // A null result means no shown row has that level, so callers assert on it before
    // dereferencing.
    return nullptr;
  }
  std::vector<std::string> Framed() const {
    std::vector<std::string> framed;
    for (auto* row : Rows()) {
      if (row->tr_select_frame->activeSelf()) framed.push_back(row->txt_level_info->text());
    }
    return framed;
  }
  static std::vector<std::string> Totals(const UIMatchCardPackInfo_LevelItem& row) {
    std::vector<std::string> totals;
    for (auto* item : row.pack_items()) {
      // Hidden pack items are left out, so the length of the result is also the number of packs
      // shown.
      if (item->gameObject()->activeSelf()) totals.push_back(item->txt_total_count->text());
    }
    return totals;
  }
};

TEST_F(CardPackLevelsTest, ThreeLevelsGiveFourRowsWithTheLevelInForceFramed) {
  Learned("[1,1,1]");
  UIMatchCardPackInfo& popup = Open();
  std::vector<int> levels;
  for (const RefSkillLevel* row : popup.list_card_pack_skill()) levels.push_back(row->level);
  // Highest level first, and level 0 closes the list although it is below the first learnable
  // level.
  EXPECT_EQ(levels, (std::vector<int>{3, 2, 1, 0}));
  std::vector<int32_t> packs;
  for (const RefCardPack* pack : popup.list_card_pack()) packs.push_back(pack->id);
  EXPECT_EQ(packs, (std::vector<int32_t>{21, 22, 23}));  // the research reward packs by id
  EXPECT_EQ(Framed(), (std::vector<std::string>{"1"}));
  ASSERT_NE(RowOf(1), nullptr);
  EXPECT_EQ(RowOf(1)->txt_need_point->text(), "0");
  const std::filesystem::path file = ui.Screenshot("card_pack_levels");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

// Rates 1 (level 0), 1.25, 1.5 and 2; a pack without a result row keeps
// its label as it was.
TEST_F(CardPackLevelsTest, TotalsAreScaledByEachLevelsRate) {
  Open();
  // Fractions are cut off, not rounded: 15 * 1.25 = 18.75 gives x18, and 31 * 1.5 = 46.5 gives
  // x46. The third pack is the one without a result row, hence the empty text at each level.
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {0, {"x15", "x31", ""}}, {1, {"x18", "x38", ""}}, {2, {"x22", "x46", ""}}, {3, {"x30", "x62", ""}}};
  for (const auto& [level, totals] : cases) {
    ASSERT_NE(RowOf(level), nullptr) << level;
    EXPECT_EQ(Totals(*RowOf(level)), totals) << "level " << level;
  }
}

TEST_F(CardPackLevelsTest, InPenaltyTheLevelInForceIsFramedAndAnUpgradeFramesTheNewLevel) {
  // The third number is the learned level of the card-pack skill. Here it is 3, yet with 150
  // points the level in force is 2, so the frame must follow the latter.
  Learned("[1,1,3]");
  standing.cur_point = 150;
  Open();
  EXPECT_EQ(screens.card_pack_levels->current_level(), 2);
  EXPECT_EQ(Framed(), (std::vector<std::string>{"2"}));
  screens.card_pack_levels->OnBtnClose();
  standing.cur_point = 500;
  Learned("[1,1,1]");
  screens.card_pack_levels->ResetSkillData();  // the data changed behind the screens' back
  UIUserSkillTree& tree = *screens.research;
  CollectionInstall::OpenResearch();
  Open();
  EXPECT_EQ(Framed(), (std::vector<std::string>{"1"}));
  screens.card_pack_levels->OnBtnClose();
  // The reply has to be in place before the upgrade button sends its request.
  AnswerWithSkills(MessageID::Upgrade_Skill, "[1,1,2]");
  tree.OnBtnUpgrade();
  Settle();
  // No ResetSkillData this time: the upgrade itself must bring the popup to level 2.
  Open();
  EXPECT_EQ(Framed(), (std::vector<std::string>{"2"}));
}

TEST_F(CardPackLevelsTest, APackPressOpensItsContentsAtThatLevelAndASecondPressClosesThem) {
  Learned("[1,1,1]");
  Open();
  UIMatchCardPackInfo_LevelItem* row = RowOf(3);
  ASSERT_NE(row, nullptr);
  UIMatchCardPackInfo_PackItem* pack = row->pack_items()[1];
  ui.Tap(*pack->gameObject());
  UICardPackInfo& tooltip = *card_pack_tooltip;
  ASSERT_TRUE(tooltip.gameObject()->activeSelf());
  EXPECT_EQ(tooltip.packID, 22);
  // The level comes from the pressed row, 3, not from the level in force, which is 1.
  EXPECT_EQ(tooltip.level(), 3);
  EXPECT_EQ(tooltip.leagueRefID, 0);
  ui.Tap(*pack->gameObject());
  EXPECT_FALSE(tooltip.gameObject()->activeSelf());
}

TEST_F(CardPackLevelsTest, WithoutTheSkillNothingOpens) {
  reftest::LoadFresh({SkillRows()});
  // The skill manager is initialised after the tables are replaced, and the popup after the
  // manager, so that Show works from the new rows.
  SkillManager_Client::instance().Init();
  screens.card_pack_levels->InitUserData();
  screens.card_pack_levels->Show();
  EXPECT_FALSE(screens.card_pack_levels->gameObject()->activeSelf());
}

}  // namespace
}  // namespace collectionscreen
