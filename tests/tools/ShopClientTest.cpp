// The cash shop as the client assembles it: the lobby's shop tab shows the
// page with its ruby and gold rows from the sample data.

#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "refdata/shop/RefShop.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/areas/ShopAreaWidgets.h"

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

// The lobby's buff check redraws the VIP banners in their places, its
// lucky-spin check the spin's wait, and a profile over the page locks the
// page's show animations.
TEST_F(LobbyClientTest, TheLobbysChecksReachTheShopPagesAreas) {
  EnterLobby(20);
  player.reset();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kShop]->gameObject()));
  FramesUntil([&] { return UICashShop::instance() != nullptr && UICashShop::instance()->gameObject()->activeInHierarchy(); },
              100);
  UICashShop& shop = *UICashShop::instance();
  ASSERT_FALSE(shop.list_vip_banner().empty());
  UICashShop_Vip_Banner& banner = *shop.list_vip_banner()[0];
  const int refreshes = banner.state_refreshes;
  const int place = banner.transform().GetSiblingIndex();
  LobbyHooks::Run("UICashShop.MonthlyRefreshState");
  EXPECT_EQ(banner.state_refreshes, refreshes + 1);
  ASSERT_NE(banner.txt_title, nullptr);
  const std::string title = banner.txt_title->text();
  banner.txt_title->set_text("");
  banner.transform().SetAsFirstSibling();
  LobbyHooks::Run("UICashShop.SetupMonthlyAmount");
  EXPECT_EQ(banner.txt_title->text(), title) << "redrawn";
  EXPECT_EQ(banner.transform().GetSiblingIndex(), 0) << "where it stands";
  banner.transform().SetSiblingIndex(place);

  ShopHooks::Get().lucky_spin_state = [] { return ShopHooks::LuckySpinState{false, true, 90}; };
  LobbyHooks::Run("UICashShop.SetupRoulletRemainTime");
  ASSERT_NE(shop.txt_roullet_remain_time, nullptr);
  EXPECT_TRUE(shop.txt_roullet_remain_time->gameObject()->activeSelf());
  EXPECT_EQ(shop.txt_roullet_remain_time->text(), StringManager::MakeTimeSpanString(90));

  auto* panel = shop.tr_skin_banner->gameObject()->AddComponent<ShowAnimation>();
  LobbyHooks::Run("UICashShop.LockShowAni");
  EXPECT_TRUE(panel->lock_appear);
}

}  // namespace
}  // namespace clienttest
