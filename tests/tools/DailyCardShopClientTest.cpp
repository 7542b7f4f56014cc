// The daily card shop in the assembled client on the sample server: a
// special offer's portrait opens the buy popup, its buy is paid at the
// price the popup shows and granted as copies, and the portrait then reads
// sold out. The server keeps the wallet the client shows.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/text/Text.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/store/SampleTables.h"
#include "ui/screens/collection/crafting/UISelectCardBuy.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"

namespace clienttest {
namespace {

using Json = nlohmann::ordered_json;

class DailyCardShopClientTest : public LobbyClientTest {
 protected:
  void GiveRubies(int64_t rubies) {
    Json cards = Json::parse(server->answers().Snapshot().at("cards"));
    Json& game = cards["game"];
    game["r"][0][SampleTables::Col(game, "cash_system")] = rubies;
    server->answers().Restore({{"cards", cards.dump()}});
  }
  static int64_t Copies(int32_t card) {
    const std::shared_ptr<CardItem> item = UserDataManager::instance().FindCard(card);
    return item != nullptr ? item->count : 0;
  }
  static bool PopupShown() {
    UISelectCardBuy* popup = UISelectCardBuy::instance();
    return popup != nullptr && popup->gameObject()->activeInHierarchy();
  }
  // Taps the popup's buy button and waits out its flight.
  void Buy() {
    UISelectCardBuy& popup = *UISelectCardBuy::instance();
    Driver().Tap(Driver().Centre(*popup.tr_btn_buy.at(0)));
    FramesUntil([] { return !PopupShown(); }, 600);
    Frames(60);
  }
  // The price the popup shows, as a number.
  static int64_t ShownPrice() {
    const std::string text = UISelectCardBuy::instance()->txt_buy_price.at(0)->text();
    std::string digits;
    for (char c : text) {
      if (c >= '0' && c <= '9') digits += c;
    }
    return digits.empty() ? -1 : std::stoll(digits);
  }
};

TEST_F(DailyCardShopClientTest, ASpecialOfferIsPaidAtItsShownPriceAndItsPortraitThenSellsOut) {
  GiveRubies(100);
  EnterLobby(20);
  player.reset();  // the test taps
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kShop]->gameObject()));
  Frames(30);
  UICashShop& shop = *UICashShop::instance();
  // The portraits go by rarity: the first is slot 2's ten copies of card 100.
  ASSERT_FALSE(shop.arr_special_offers_card.empty());
  shop.OnBtnSpecial(*shop.arr_special_offers_card[0]);
  FramesUntil(PopupShown, 100);
  ASSERT_TRUE(PopupShown());
  const int64_t price = ShownPrice();
  ASSERT_GT(price, 0);
  const int64_t copies = Copies(100);
  Buy();
  EXPECT_EQ(UserDataManager::instance().game_data()->Cash(), 100 - price) << "paid what the popup showed";
  EXPECT_EQ(Copies(100), copies + 10);
  const auto slot = UserDataManager::instance().daily_card_shop_manager().ShopDailyCardSlot().at(2);
  EXPECT_TRUE(slot->sold_out);
  shop.OnBtnSpecial(*shop.arr_special_offers_card[0]);
  Frames(10);
  EXPECT_FALSE(PopupShown()) << "a sold-out portrait opens no buy";
  // The server's wallet is the client's.
  const Json game = Json::parse(server->answers().Snapshot().at("cards")).at("game");
  EXPECT_EQ(game["r"][0][SampleTables::Col(game, "cash_system")], 100 - price);
}

}  // namespace
}  // namespace clienttest
