// The cash shop as the client assembles it: the lobby's shop tab shows the
// page with its ruby and gold rows from the sample data.

#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "refdata/shop/RefShop.h"

namespace clienttest {
namespace {

TEST_F(LobbyClientTest, TheShopTabShowsTheCashShopWithItsRubyAndGoldRows) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kShop]->gameObject()));
  FramesUntil([&] { return UICashShop::instance() != nullptr && UICashShop::instance()->gameObject()->activeInHierarchy(); },
              100);
  Frames(40);
  UICashShop& shop = *UICashShop::instance();
  ASSERT_TRUE(shop.gameObject()->activeInHierarchy());
  EXPECT_EQ(shop.list_cash_item_ruby().size(), 2u);
  EXPECT_EQ(shop.list_cash_item_gold().size(), 1u);
  ASSERT_NE(shop.ruby_product_source->ShopData(), nullptr);
  EXPECT_EQ(shop.ruby_product_source->ShopData()->id, 101);
  Driver().Screenshot("client_shop_page");
}

}  // namespace
}  // namespace clienttest
