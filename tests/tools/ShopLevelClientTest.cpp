// The shop level as the client assembles it: the shop page's button opens
// the popup with the sample player's level and discounts, and closing it
// brings the page back.

#include "engine/ui/text/Text.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/page/UICashShop.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, TheShopPagesButtonOpensTheShopLevelWithThePlayersDiscounts) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kShop]->gameObject()));
  FramesUntil([&] { return UICashShop::instance() != nullptr && UICashShop::instance()->gameObject()->activeInHierarchy(); },
              100);
  Frames(40);
  Driver().Tap("ShopLevelButton");
  Frames(40);
  UIShopLevel* level = UIShopLevel::instance();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->gameObject()->activeInHierarchy());
  EXPECT_EQ(level->txt_level->text(), "<size=25>Lv.</size>1");
  EXPECT_FLOAT_EQ(level->GetDiscountRate(1, 30), 0.95f);
  // The collection's special card offers ask the same discounts.
  ASSERT_TRUE(CardViewHooks::Get().shop_discount_rate);
  EXPECT_FLOAT_EQ(CardViewHooks::Get().shop_discount_rate(3, 10), 0.95f);
  EXPECT_EQ(level->benefit_lines().size(), 5u);
  Driver().Screenshot("client_shop_level_popup");
  Driver().Tap("UIShopLevel/Panel/Close");
  Frames(40);
  EXPECT_FALSE(level->gameObject()->activeInHierarchy());
  EXPECT_TRUE(UICashShop::instance()->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace clienttest
