// The cash shop as the client assembles it: the lobby's shop tab shows the
// page with its ruby and gold rows from the sample data; rubies bought
// through the sample store are granted by the sample server and counted
// on the account bar.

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
#include "ui/screens/lobby/UIAccount.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "engine/ui/text/Text.h"
#include "net/http/MessageID.h"
#include "platform/SampleStorefront.h"
#include "platform/Store.h"
#include "platform/StoreSignature.h"
#include "tools/client/ClientStore.h"
#include "userdata/UserDataManager.h"
#include <fstream>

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

// game_client's store with a key of the run: the first ruby row bought by
// taps (the question, the pre-check, the store's own answer, the receipt)
// is granted by the server, 80 rubies doubled by the first purchase, and
// the account bar counts them.
class StoreClientTest : public LobbyClientTest {
 protected:
  void TearDown() override {
    LobbyClientTest::TearDown();
    platform::SampleStorefront::Uninstall();
    platform::Store::Reset();
  }
};

TEST_F(StoreClientTest, RubiesBoughtThroughTheSampleStoreAreGrantedAndCountedOnTheAccountBar) {
  const platform::StoreKeyPair key = platform::StoreSignature::MakeKey();
  std::ofstream(dir_ / "store.pem") << key.private_pem;
  server->answers().SetStoreKey(key.public_pem);
  std::string error;
  ASSERT_TRUE(ClientStore::Install(dir_ / "store.pem", dir_ / "device", false, true, error)) << error;
  EnterLobby(20);
  player.reset();
  const int64_t before = UserDataManager::instance().game_data()->Cash();
  const std::string shown = UIAccount::instance()->cash->text();
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kShop]->gameObject()));
  FramesUntil([&] { return UICashShop::instance() != nullptr && UICashShop::instance()->gameObject()->activeInHierarchy(); },
              100);
  Frames(40);
  UICashShop_Item& row = *UICashShop::instance()->ruby_product_source;
  Driver().Screenshot("client_shop_store_before");
  Driver().Tap(*row.btn_buy->gameObject());
  FramesUntil([&] { return TopPopup() != nullptr; }, 400, true);
  ASSERT_NE(TopPopup(), nullptr) << "the question";
  Frames(40);
  Driver().Tap(Driver().Centre(*TopPopup()->button_list[1]->gameObject()));
  FramesUntil([&] { return Requests(MessageID::Shop_Purchase) == 1 && UserDataManager::instance().game_data()->Cash() != before; },
              900, true);
  EXPECT_EQ(UserDataManager::instance().game_data()->Cash(), before + 160);
  // The purchase's notice; its OK sends the rubies flying to the bar.
  FramesUntil([&] { return TopPopup() != nullptr; }, 400, true);
  ASSERT_NE(TopPopup(), nullptr);
  Frames(40);
  Driver().Tap(Driver().Centre(*TopPopup()->button_list[0]->gameObject()));
  FramesUntil([&] { return UIAccount::instance()->cash->text() != shown; }, 600, true);
  EXPECT_NE(UIAccount::instance()->cash->text(), shown) << "the bar counts the rubies in";
  Frames(120);
  Driver().Screenshot("client_shop_store_after");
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
