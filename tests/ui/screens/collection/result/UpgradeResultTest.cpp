// The level-up result popup after a level-up through the game server: the
// card as it was, the gauge draining, the rows counting, then OK back to
// the collection when the card cannot be levelled up again.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MessageID.h"
#include "ui/screens/collection/cards/CardViewsFixture.h"
#include "ui/screens/collection/result/UIResultSlot.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"

namespace collectionscreen {
namespace {

class UpgradeResultTest : public CardViewsTest {
 protected:
  void SetUp() override {
    CardViewsTest::SetUp();
    screens.upgrade_result->InitSingleton();  // takes the level-ups over
  }
  UIUpgradeComplete& Popup() { return *screens.upgrade_result; }
};

TEST_F(UpgradeResultTest, TheCardAsItWasDrainsCountsUpAndOkReturnsToTheCollection) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  UIDeck_SlotRow_Item* slot = deck.FindSlotItem(102);
  ASSERT_NE(slot, nullptr);
  ui.Tap(*slot->gameObject());
  Settle();
  ui.Tap(*deck.Current_desc()->btn_upgrade->gameObject());
  Settle();
  ui.Tap(*Detail().btn_upgrade->gameObject());
  Frames(3);
  ASSERT_TRUE(Popup().gameObject()->activeSelf());
  EXPECT_FALSE(Detail().gameObject()->activeSelf());
  EXPECT_FALSE(Popup().ok_enabled());
  EXPECT_EQ(Popup().txt_card_exp->text(), "4/4");  // the copies before the level-up
  Frames(12);                                       // part of the drain
  const std::filesystem::path file = ui.Screenshot("card_levelup_mid_drain");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  EXPECT_LT(Popup().img_gauge->fillAmount(), 1.0f);
  Frames(200);
  EXPECT_TRUE(Popup().ok_enabled());
  EXPECT_EQ(Popup().arr_card_result[0]->txt_value->text(), std::to_string(static_cast<int>(
                                                                UIUpgradeComplete::GetUpgradeInfo(*Card(102)).pre_hp)));
  EXPECT_EQ(Popup().txt_level->text(), Card(102)->str_growth_level());
  ui.Tap(*Popup().btn_ok->gameObject());
  Settle();
  // 0 copies left: no second level-up; the collection comes back.
  EXPECT_FALSE(Popup().gameObject()->activeSelf());
  EXPECT_FALSE(Detail().gameObject()->activeSelf());
  EXPECT_TRUE(deck.gameObject()->activeSelf());
}

TEST_F(UpgradeResultTest, OkReopensTheLevelUpWhileTheCardCanGoOn) {
  // The server leaves 16 copies: enough for the next level's 6.
  answers->SetOverride(MessageID::Upgrade_Card, [](const MsgPackMessage&) {
    return logintest::Pack(json{{"sync_data", json::parse(R"({"/user": {"/card": {"": {"c": ["user_id","ref_id","level","count","card_state","book_mark"], "r": [[7001,102,2,16,0,false]]}}}})")}});
  });
  Detail().Show(Card(102), UICardInfo::ShowType::Upgrade);
  Settle();
  ui.Tap(*Detail().btn_upgrade->gameObject());
  Frames(200);
  ASSERT_TRUE(Popup().ok_enabled());
  Popup().OnBtnOk();
  EXPECT_TRUE(Detail().gameObject()->activeSelf());
  EXPECT_TRUE(Detail().sub_ui[1]->activeSelf());
  EXPECT_EQ(Detail().GetSelectedCardItem()->level, 2);
}

}  // namespace
}  // namespace collectionscreen
