// The research screen against the sample server in process: the grid and
// the selected skill's panel by state, the value texts, upgrades and resets
// with their replies, and the tooltips.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/CollectionScreenFixture.h"
#include "ui/screens/collection/research/ResearchValues.h"
#include "ui/screens/collection/research/UIUserSkillTree_Item.h"
#include "userdata/managers/skills/SkillData.h"

namespace collectionscreen {
namespace {

using Item = UIUserSkillTree_Item;

// The cases share this set of helpers over the research screen that CollectionScreenTest provides
// as screens.research. Data such as Learned, standing or wallet is set first and the screen opened
// afterwards; a case that changes data while the screen is open has to refresh, select or reopen
// before it checks.
class ResearchTreeTest : public CollectionScreenTest {
 protected:
  // The screen object is reused, not built anew, so a reference taken from the first Open still
  // serves after OnBtnClose and another Open.
  UIUserSkillTree& Open() {
    EXPECT_TRUE(CollectionInstall::OpenResearch());
    Settle();
    return *screens.research;
  }
  // Items without skill data are passed over. An unknown id records a failure and hands back the
  // first item, so the caller still gets a valid reference and the case runs on; that fallback
  // needs a list that is not empty.
  Item& ItemOf(int32_t skill_id) {
    for (Item* item : screens.research->items()) {
      if (item->skill_data() != nullptr && item->skill_data()->skill_id == skill_id) return *item;
    }
    ADD_FAILURE() << "no item of skill " << skill_id;
    return *screens.research->items().front();
  }
  // Selecting goes through a real tap on the item, so the item's own press handling is covered,
  // and Settle lets the panel be redrawn before it is read.
  void Select(int32_t skill_id) {
    ui.Tap(*ItemOf(skill_id).gameObject());
    Settle();
  }
  std::string Text(engine::Text* text) const { return text != nullptr ? text->text() : "<none>"; }
  std::vector<UIPopup*> Popups() const { return OpenPopups(); }
};

TEST_F(ResearchTreeTest, TheGridListsTheSkillsWithALevelOneRowAndOpensOnTheFirst) {
  UIUserSkillTree& tree = Open();
  // This has to be an ASSERT: the lines below call front(), which is undefined on an empty list.
  ASSERT_EQ(tree.items().size(), 11u);  // skill 4 has no level 1
  EXPECT_EQ(tree.current_item(), tree.items().front());
  EXPECT_EQ(tree.current_item()->skill_data()->skill_id, 1);
  EXPECT_EQ(Text(tree.txt_skill_point), "x100");
  EXPECT_EQ(Text(tree.txt_reset_payment_amount), "3,000");
}

TEST_F(ResearchTreeTest, ASkillLockedByBestPointsShowsTheLockPanel) {
  UIUserSkillTree& tree = Open();
  Item& locked = ItemOf(12);
  EXPECT_TRUE(locked.Shown(Item::research_noti_index_lock));
  EXPECT_FALSE(locked.txt_skill_level->gameObject()->activeSelf());
  // The grid marks the lock in three ways at once: the lock notice, no level text and a grey
  // ribbon.
  EXPECT_TRUE(CollectionLook::IsGrey(locked.img_ribbon));
  Select(12);
  EXPECT_TRUE(tree.tr_lock_loot->activeSelf());
  EXPECT_FALSE(tree.tr_info_root->activeSelf());
  EXPECT_EQ(Text(tree.txt_lock_desc), "Unlocks at 5000 points");
  // Reached once, short now: the information shows with its need in red.
  standing.cur_point = 10;
  // Selecting redraws the panel from the changed standing. Skill 3 needs 50 points and the player
  // now has 10, but the best points reached still unlock it, so it shows its information instead
  // of the lock panel.
  Select(3);
  EXPECT_TRUE(tree.tr_info_root->activeSelf());
  EXPECT_EQ(Text(tree.txt_need_point), "50");
  EXPECT_EQ(tree.txt_need_point->color(), tree.clr_lock_league_point);
  EXPECT_FALSE(tree.btn_upgrade->interactable());
  standing.cur_point = 500;
  // Reached at last: the next opening marks it as newly unlocked, once.
  standing.best_point = 5000;
  // The new mark is worked out on opening, so the screen is closed and opened again: the second
  // opening shows it and the third no longer does.
  tree.OnBtnClose();
  Open();
  EXPECT_TRUE(ItemOf(12).Shown(Item::research_noti_index_ex));
  EXPECT_FALSE(ItemOf(12).Shown(Item::research_noti_index_lock));
  tree.OnBtnClose();
  Open();
  EXPECT_FALSE(ItemOf(12).Shown(Item::research_noti_index_ex));
}

// Learned at level 3 (200 points) with 150: level 2 is in force.
TEST_F(ResearchTreeTest, ASkillInPenaltyShowsTheValuesOfTheLevelInForce) {
  // The second number of a row is the skill and the third its level, so this is skill 1 at level
  // 3.
  Learned("[1,1,3]");
  standing.cur_point = 150;
  UIUserSkillTree& tree = Open();
  EXPECT_TRUE(ItemOf(1).Shown(Item::research_noti_index_down));
  EXPECT_TRUE(tree.tr_effect_penalty->activeSelf());
  // Skill 1's rates run 1.25, 1.5 and 2. With 150 points level 2's 1.5 counts, and the 2 of level
  // 3, already learned, stands as the next value until 200 points are reached again.
  EXPECT_EQ(Text(tree.txt_current_skill_value), "1.5");
  EXPECT_EQ(Text(tree.txt_next_skill_value), "2");
  EXPECT_EQ(Text(tree.txt_btn_title_upgrade), "Points short");
  EXPECT_EQ(Text(tree.txt_need_point_title), "Restores at");
  EXPECT_EQ(Text(tree.txt_need_point), "200");
  EXPECT_EQ(tree.txt_need_point->color(), tree.clr_lock_league_point);
  EXPECT_FALSE(tree.tr_btn_point->activeSelf());
  EXPECT_FALSE(tree.tr_maintain_point_root->activeSelf());
  EXPECT_FALSE(tree.btn_upgrade->interactable());
  EXPECT_EQ(tree.last_trigger(UIUserSkillTree::kAniBtnUpgrade), "empty");
  // Back above 200 points: the last level, complete.
  standing.cur_point = 250;
  // Changing standing alone does not redraw the panel; RefreshSkillInfo reads it again. 250 points
  // are above the 200 level 3 needs, so the penalty goes and no next level is left to show.
  tree.RefreshSkillInfo();
  EXPECT_FALSE(tree.tr_effect_penalty->activeSelf());
  EXPECT_EQ(Text(tree.txt_btn_title_upgrade), "Complete");
  EXPECT_EQ(Text(tree.txt_need_point_title), "Kept with");
  EXPECT_FALSE(tree.tr_next_root->activeSelf());
}

TEST_F(ResearchTreeTest, RatesShowAsFewDecimalsAsTheyNeed) {
  struct Case {
    float rate;
    const char* text;
  };
  // Rates such as 1.05, 0.95 and 1.1 have no exact float form (1.05f is about 1.04999995), so the
  // text must be rounded before its trailing zeros are cut. Whole rates lose the decimal point
  // too.
  for (const Case& c : {Case{1.25f, "1.25"}, Case{1.5f, "1.5"}, Case{2.0f, "2"}, Case{1.05f, "1.05"}, Case{0.95f, "0.95"},
                        Case{1.1f, "1.1"}, Case{3.0f, "3"}}) {
    EXPECT_EQ(ResearchValues::FormatRate(c.rate), c.text) << c.rate;
  }
}

TEST_F(ResearchTreeTest, ValuesByKindOfSkill) {
  // Only skill 3 is learned, at level 1, which leaves skills 11, 5 and 1 to show their unlearned
  // texts.
  Learned("[1,3,1]");
  UIUserSkillTree& tree = Open();
  // The discount not learned: the list price now, the percent next.
  Select(11);
  EXPECT_EQ(Text(tree.txt_current_skill_value), "List price");
  EXPECT_FALSE(tree.txt_current_value_sub->gameObject()->activeSelf());
  EXPECT_EQ(Text(tree.txt_next_skill_value), "5");
  EXPECT_EQ(Text(tree.txt_next_value_sub), "% off");
  // The key refill adds its minutes to the configured 120.
  Select(3);
  // Level 1 adds 5 minutes: 120 + 5 = 125.
  EXPECT_EQ(Text(tree.txt_current_skill_value), "125");
  EXPECT_EQ(Text(tree.txt_current_value_sub), "min");
  // A rate skill not learned: the default text, then the next level's rate.
  Select(5);
  EXPECT_EQ(Text(tree.txt_current_skill_value), "Base");
  EXPECT_EQ(Text(tree.txt_next_skill_value), "1.1");
  EXPECT_EQ(Text(tree.txt_next_value_sub), "times");
  EXPECT_FALSE(tree.tr_btn_detail->activeSelf());
  Select(1);
  EXPECT_TRUE(tree.tr_btn_detail->activeSelf());
  // Skill 1 is not learned here, so the next value is level 1's 1.25.
  EXPECT_EQ(Text(tree.txt_next_skill_value), "1.25");
}

TEST_F(ResearchTreeTest, TheResetIsGreyWhileNothingIsLearned) {
  UIUserSkillTree& tree = Open();
  EXPECT_FALSE(tree.reset_enabled());
  EXPECT_TRUE(CollectionLook::IsGrey(tree.icon_reset_payment));
  tree.OnBtnClose();
  // The skills change while the screen is closed; the next Open has to pick them up.
  Learned("[1,5,1]");
  Open();
  EXPECT_TRUE(tree.reset_enabled());
  EXPECT_FALSE(CollectionLook::IsGrey(tree.icon_reset_payment));
}

TEST_F(ResearchTreeTest, AnUpgradeSendsTheSkillAndRebuildsFromTheReply) {
  Learned("[1,1,1]");
  UIUserSkillTree& tree = Open();
  EXPECT_TRUE(ItemOf(1).Shown(Item::research_noti_index_up));
  EXPECT_EQ(tree.last_trigger(UIUserSkillTree::kAniBtnUpgrade), "possible_upgrade");
  // The reply is set before the tap, because the request is answered while the screen settles. It
  // carries the skill list with level 2, and the new level shown below comes from that list.
  AnswerWithSkills(MessageID::Upgrade_Skill, "[1,1,2]");
  ui.Tap("UserSkillTree/Panel/Info/Upgrade");
  Settle();
  const auto sent = Sent(MessageID::Upgrade_Skill);
  // Stops the case if nothing was sent, since the next line indexes the first request.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("id"), 1);
  // The grid item writes the maximum in a smaller size through rich text tags, while the panel
  // below shows plain "2/3".
  EXPECT_EQ(Text(ItemOf(1).txt_skill_level), "2<size=12>/3</size>");
  EXPECT_EQ(Text(tree.txt_current_skill_level), "2/3");
  EXPECT_EQ(tree.last_sound(), Const::UISounc_Research_Done);
  EXPECT_TRUE(tree.tr_effect_outline->activeSelf());
  // The screen lock that covers a request must be gone once its reply is handled, or the player
  // could touch nothing more.
  EXPECT_FALSE(UIScreenLock::instance()->gameObject()->activeSelf());

  // The last level plays the master sound and shows the master look.
  AnswerWithSkills(MessageID::Upgrade_Skill, "[1,1,3]");
  // Skill 1 is still selected after the rebuild, so the same button now buys level 3 without
  // another Select.
  ui.Tap("UserSkillTree/Panel/Info/Upgrade");
  Settle();
  EXPECT_EQ(tree.last_sound(), Const::UISounc_Research_Master);
  EXPECT_TRUE(ItemOf(1).tr_effect_master->activeSelf());
  EXPECT_TRUE(ItemOf(1).tr_effect_select[Item::effect_master]->activeSelf());
  EXPECT_EQ(Text(tree.txt_btn_title_upgrade), "Complete");
}

TEST_F(ResearchTreeTest, ARefusedOrUnaffordableUpgradeChangesNothing) {
  Learned("[1,1,1]");
  UIUserSkillTree& tree = Open();
  Refuse(MessageID::Upgrade_Skill);
  ui.Tap("UserSkillTree/Panel/Info/Upgrade");
  Settle();
  // The request did go out; it is the server that refuses. The level, the lock and the outline
  // effect are then checked to be as they were before the tap.
  EXPECT_EQ(Sent(MessageID::Upgrade_Skill).size(), 1u);
  EXPECT_EQ(Text(tree.txt_current_skill_level), "1/3");
  EXPECT_FALSE(UIScreenLock::instance()->gameObject()->activeSelf());
  EXPECT_FALSE(tree.tr_effect_outline->activeSelf());
  // Short of skill points the button is off, and the call asks nothing.
  standing.skill_point = 1;
  tree.RefreshSkillInfo();
  EXPECT_FALSE(tree.btn_upgrade->interactable());
  // Called directly, because a button that is off would swallow a tap. The count of one below is
  // still the refused request from before.
  tree.OnBtnUpgrade();
  Settle();
  EXPECT_EQ(Sent(MessageID::Upgrade_Skill).size(), 1u);
  EXPECT_FALSE(UIScreenLock::instance()->gameObject()->activeSelf());
}

TEST_F(ResearchTreeTest, AResetShortOfGoldOffersTheGoldAndSendsNothing) {
  Learned("[1,1,2]");
  // 500 gold against the reset price of 3,000.
  wallet.gold = 500;
  UIUserSkillTree& tree = Open();
  ui.Tap("UserSkillTree/Panel/Reset");
  Settle();
  ASSERT_EQ(Popups().size(), 1u);
  ui.Tap(*Popups()[0]->button_list[1]->gameObject());  // confirm the payment
  Settle();
  EXPECT_TRUE(Sent(MessageID::Reset_Skill).empty());
  // Still one popup, but another one: the confirmed question has closed and the offer has taken
  // its place.
  ASSERT_EQ(Popups().size(), 1u);  // the missing gold offered
  EXPECT_EQ(Text(tree.txt_current_skill_level), "2/3");
  EXPECT_FALSE(UIScreenLock::instance()->gameObject()->activeSelf());
}

TEST_F(ResearchTreeTest, AResetRebuildsTheTreeFromTheReply) {
  Learned("[1,1,2]");
  UIUserSkillTree& tree = Open();
  // The reply to a reset holds a single row of zeros, which names none of the listed skills, so
  // skill 1 falls back to 0/3.
  AnswerWithSkills(MessageID::Reset_Skill, "[1,0,0]");
  ui.Tap("UserSkillTree/Panel/Reset");
  Settle();
  ui.Tap(*Popups()[0]->button_list[1]->gameObject());
  Settle();
  EXPECT_EQ(Sent(MessageID::Reset_Skill).size(), 1u);
  EXPECT_EQ(Text(tree.txt_current_skill_level), "0/3");
  EXPECT_FALSE(tree.reset_enabled());
  EXPECT_EQ(tree.last_sound(), Const::UISounc_TeamMatch_Ready_Calcle);
}

TEST_F(ResearchTreeTest, ATooltipClosesAtTheSecondTouch) {
  UIUserSkillTree& tree = Open();
  ui.Tap("UserSkillTree/Panel/Info/InfoButton");
  ASSERT_TRUE(tree.tr_tooltip->activeSelf());
  EXPECT_EQ(Text(tree.txt_tooltip), "League points unlock research");
  ui.Tap("UserSkillTree/Panel/Caption");
  EXPECT_FALSE(tree.tr_tooltip->activeSelf());
  // Pressing its button again closes it as well.
  ui.Tap("UserSkillTree/Panel/Info/InfoButton");
  ASSERT_TRUE(tree.tr_tooltip->activeSelf());
  // The tap is a touch while the tooltip is open and also a press of the button that opens it; it
  // must end closed and not open again.
  ui.Tap("UserSkillTree/Panel/Info/InfoButton");
  EXPECT_FALSE(tree.tr_tooltip->activeSelf());
}

TEST_F(ResearchTreeTest, PictureOfTheTreeWithASkillSelected) {
  Learned("[1,1,1],[2,2,1]");
  UIUserSkillTree& tree = Open();
  Select(3);
  // Skill 3 is not among the learned ones, so it shows the bare 120 minutes now and 125 next.
  EXPECT_EQ(Text(tree.txt_current_skill_value), "120");
  EXPECT_EQ(Text(tree.txt_next_skill_value), "125");
  // The arrow and the live button are asserted first, so a picture is taken only of the state it
  // is meant to show.
  ASSERT_TRUE(tree.icon_arrow->gameObject()->activeSelf());
  ASSERT_TRUE(tree.btn_upgrade->interactable());
  const std::filesystem::path file = ui.Screenshot("research_tree_selected");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

}  // namespace
}  // namespace collectionscreen
