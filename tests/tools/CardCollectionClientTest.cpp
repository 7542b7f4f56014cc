// The card collection as game_client reaches it: the side menu's cards
// button on the castle page, a card's fold-out panel, its level-up in the
// card detail answered by the sample server, and the way back.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_Desc.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "engine/animation/Animator.h"
#include "engine/NameHash.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/collection/crafting/SelectCardBuy_MakingButton.h"
#include "ui/screens/collection/crafting/UISelectCardBuy.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/collection/stats/UICardStat.h"
#include "ui/screens/collection/stats/UICardStatSlot.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace clienttest {
namespace {

// Walks one level-up end to end through taps, apart from the tab, which is switched by a direct
// OnTab call. Each screen change is waited for with a frame budget, because the next tap needs its
// target in place.
TEST_F(LobbyClientTest, TheCardsButtonOpensTheCollectionWhereACardLevelsUp) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/LeftBar/Cards/Body/Button");
  FramesUntil([&] { return Showing("card_collection"); }, 50);
  Frames(40);
  UIDeck& deck = *UIDeck::instance();
  deck.OnTab(UIDeck::kFilterTier1);
  Frames(10);
  // Looked up only after the tab switch and its ten frames, so the tier's rows are laid out. The
  // 80 gold noted here is the same amount the gold check after the level-up subtracts.
  UIDeck_SlotRow_Item* slot = deck.FindSlotItem(102);  // 4 of 4 copies, 80 gold
  ASSERT_NE(slot, nullptr);
  Driver().Tap(*slot->gameObject());
  Frames(40);
  // The fold-out panel is what the tap on the slot produces; this stops the test before the
  // upgrade tap would dereference a null panel.
  ASSERT_NE(deck.Current_desc(), nullptr);
  Driver().Screenshot("client_card_collection");
  Driver().Tap(*deck.Current_desc()->btn_upgrade->gameObject());
  FramesUntil([&] { return Showing("card_detail"); }, 50);
  Frames(20);
  Driver().Screenshot("client_card_detail");
  // The level-up preview's gains keep their green colour tag for the drawer.
  int green_gains = 0;
  // The search runs on the label's raw text, markup included, so the tag must match exactly, alpha
  // digits and the plus sign too. One matching row is enough, since not every stat has to grow
  // with a level.
  for (const UICardStatSlot* row : UICardInfo::instance()->stat_upgrade->stat_list()) {
    if (row->stat_value->text().find("<color=#53E859FF>+") != std::string::npos) ++green_gains;
  }
  EXPECT_GT(green_gains, 0) << "the next level's gains in the gain colour";
  // Copied into a local before the tap, so the later check compares a difference: a player holding
  // 1000 gold must end with 920.
  const int64_t gold = UserDataManager::instance().game_data()->gold;
  Driver().Tap(*UICardInfo::instance()->btn_upgrade->gameObject());
  FramesUntil([&] { return Showing("upgrade_result"); }, 200);
  EXPECT_FALSE(Showing("card_detail"));
  // An absolute level, so it holds only while the sample player's card 102 starts at level 1.
  EXPECT_EQ(UserDataManager::instance().FindCard(102)->level, 2);
  EXPECT_EQ(UserDataManager::instance().game_data()->gold, gold - 80);
  // The result screen shows before its OK button accepts a press, so the tap waits for the button
  // and not just for the screen.
  FramesUntil([&] { return UIUpgradeComplete::instance()->ok_enabled(); }, 400);
  Driver().Screenshot("client_card_levelup");
  Driver().Tap(*UIUpgradeComplete::instance()->btn_ok->gameObject());
  FramesUntil([&] { return Showing("card_collection"); }, 100);
  Driver().Tap("UIDeck/Panel/Close");
  FramesUntil([&] { return !Showing("card_collection"); }, 100);
  EXPECT_TRUE(Showing("lobby"));
}

// The collection's tooltip by its button; a card not found yet offers its
// craft in its panel, which opens the buying and crafting popup; a row's
// counts turn "not enough" below a cut-line.
TEST_F(LobbyClientTest, TheCollectionsTooltipAndACardsCraftOpenByTaps) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/LeftBar/Cards/Body/Button");
  FramesUntil([&] { return Showing("card_collection"); }, 50);
  Frames(40);
  UIDeck& deck = *UIDeck::instance();
  ASSERT_NE(deck.tr_tooltip, nullptr);
  // Hidden is checked with activeSelf, the tooltip's own switch; shown is checked below with
  // activeInHierarchy, which also needs every parent active.
  EXPECT_FALSE(deck.tr_tooltip->activeSelf());
  Driver().Tap("UIDeck/Panel/TooltipButton");
  Frames(2);
  EXPECT_TRUE(deck.tr_tooltip->activeInHierarchy());
  // A later sibling draws over an earlier one. The comparison means something only while the
  // tooltip and the scroll view share a parent.
  EXPECT_GT(deck.tr_tooltip->GetSiblingIndex(), deck.scroll_view->gameObject()->GetSiblingIndex())
      << "drawn over the card rows it lies across";
  Driver().Screenshot("client_card_collection_tooltip");
  Driver().Tap("UIDeck/Panel/TooltipButton");
  Frames(2);
  EXPECT_FALSE(deck.tr_tooltip->activeSelf());

  // Tier 3 is reached as an offset from tier 1, which relies on the tier filters being consecutive
  // values.
  deck.OnTab(UIDeck::kFilterTier1 + 2);
  Frames(10);
  UIDeck_SlotRow_Item* missing = deck.FindSlotItem(301);  // tier 3, not found yet
  ASSERT_NE(missing, nullptr);
  Driver().Tap(*missing->gameObject());
  Frames(40);
  const UIDeck_Desc* desc = deck.Current_desc();
  ASSERT_NE(desc, nullptr);
  ASSERT_NE(desc->btn_craft, nullptr);
  EXPECT_TRUE(desc->btn_craft->gameObject()->activeInHierarchy()) << "a card not found yet is crafted";
  // The hidden upgrade button is what sets a missing card apart: the panel of the owned card 102
  // offers a craft button as well, which the next test taps.
  EXPECT_FALSE(desc->btn_upgrade->gameObject()->activeInHierarchy());
  Driver().Screenshot("client_card_collection_craft");
  Driver().Tap(*desc->btn_craft->gameObject());
  FramesUntil([] { return LobbyHooks::Shown("UISelectCardBuy"); }, 50);
  EXPECT_TRUE(LobbyHooks::Shown("UISelectCardBuy"));
  // Closed through the hook, with frames to settle, so the popup is gone before the deck is used
  // again.
  LobbyHooks::Close("UISelectCardBuy");
  Frames(20);

  // The counts of a row: short of 5 copies, "not enough"; the others "enough".
  deck.OnTab(UIDeck::kFilterTier1);
  Frames(10);
  UIDeck_SlotRow_Item* archer = deck.FindSlotItem(102);
  ASSERT_NE(archer, nullptr);
  // The row component sits on the slot's parent object, so the row is reached from one of its
  // items.
  auto* row = archer->transform().parent()->gameObject()->GetComponent<UIDeck_SlotRow>();
  ASSERT_NE(row, nullptr);
  // The cut-line is strict. With 4 copies, a line of 5 leaves the card short and sets
  // "not_enough", while a line of 4 is met and sets "enough". No frames run between a call and its
  // check, so the trigger is read before an animator update could consume it.
  row->SetNotEnoughCard(archer->card_item()->count + 1);
  auto* count = archer->txt_count->gameObject()->GetComponent<engine::Animator>();
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(count->IsTriggerSet(engine::NameHash("not_enough")));
  row->SetNotEnoughCard(archer->card_item()->count);
  EXPECT_TRUE(count->IsTriggerSet(engine::NameHash("enough")));
}

// A card crafted from essence and one scrapped into it, answered by the
// sample server: each step sounds its clip.
TEST_F(LobbyClientTest, ACraftAndAScrapSoundTheirClips) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kCastle]->gameObject()));
  Frames(20);
  Driver().Tap("UISideMenu/LeftBar/Cards/Body/Button");
  FramesUntil([&] { return Showing("card_collection"); }, 50);
  Frames(40);
  UIDeck& deck = *UIDeck::instance();
  deck.OnTab(UIDeck::kFilterTier1);
  Frames(10);
  UIDeck_SlotRow_Item* archer = deck.FindSlotItem(102);  // common: no confirmation
  ASSERT_NE(archer, nullptr);
  Driver().Tap(*archer->gameObject());
  Frames(40);
  ASSERT_NE(deck.Current_desc(), nullptr);
  Driver().Tap(*deck.Current_desc()->btn_craft->gameObject());
  FramesUntil([] { return LobbyHooks::Shown("UISelectCardBuy"); }, 50);
  UISelectCardBuy& popup = *UISelectCardBuy::instance();
  const SoundControl& sound = *SoundControl::instance();
  // Matches by exact clip name anywhere in the effect source's list of plays, so neither order nor
  // repeats matter.
  const auto played = [&sound](const std::string& clip) {
    for (const engine::AudioSource::Play& p : sound.effect_source->plays()) {
      if (p.clip == clip) return true;
    }
    return false;
  };
  // Both steps run in the same open popup, craft first, and each must finish before the next
  // button is looked for.
  for (const int32_t kind : {SelectCardBuy_MakingButton::craft, SelectCardBuy_MakingButton::scrap}) {
    SelectCardBuy_MakingButton* button = nullptr;
    for (SelectCardBuy_MakingButton* b : popup.making_btns) {
      // Keeps the first active button of the wanted kind. The null test comes before the member
      // reads because the list may hold empty entries.
      if (button == nullptr && b != nullptr && b->making_type == kind && b->button_active()) button = b;
    }
    ASSERT_NE(button, nullptr) << "the sample player has essence and copies of the card: " << kind;
    Driver().Tap(*button->gameObject());
    Frames(10);
    // The ten frames above let the tap take effect, so this wait does not end on the state from
    // before it. Both conditions must hold in the same frame; the check below then reports which
    // kind got stuck.
    FramesUntil([&] { return popup.move_end() && !popup.overlap_prevention(); }, 900);
    EXPECT_TRUE(popup.move_end()) << kind;
  }
  // Checked once after both steps, so a missing clip is named by itself but not tied to the craft
  // or the scrap.
  for (const char* clip : {"powder_use", "card_make", "card_make_complete", "card_decomp", "powder_charge"}) {
    EXPECT_TRUE(played(clip)) << clip;
  }
}

}  // namespace
}  // namespace clienttest
