// The lobby's offer panel: the offers take turns every 8 s, a sold-out or
// ended offer drops out at the next turn, the rotating shop's offers are
// keyed apart from the packages and only those still on sale are added.

#include <nlohmann/json.hpp>

#include "engine/ui/text/Text.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "userdata/shop/PackageDataManager.h"
#include "tools/LobbyFixture.h"
#include "ui/screens/lobby/items/UIMenu_Item_Panel.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace clienttest {
namespace {

Util::DateTime g_now;
Util::DateTime FrozenNow() { return g_now; }

class LobbyItemPanelTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(10);
    g_now = Util::UtcNow();
    Util::SetUtcClock(&FrozenNow);
    engine::GameObject* o = session->engine().CreateGameObject("ItemPanel");
    panel = o->AddComponent<UIMenu_Item_Panel>();
  }
  static std::shared_ptr<UserCircularShop> Offer(int id, int64_t seconds_left, int bought = 0, int max = 3) {
    auto row = std::make_shared<UserCircularShop>();
    row->circular_id = id;
    row->purchase_count = bought;
    row->max_purchase_count = max;
    row->remain_exhibition_tick = seconds_left * 1000;
    row->UpdateRenewTime();
    return row;
  }
  // Game time and the clock move on together.
  void Wait(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f) + 1;
    for (int i = 0; i < frames; ++i) {
      g_now += std::chrono::duration_cast<Util::Ticks>(std::chrono::duration<double>(ClientSession::kFrameSeconds));
      Frame();
      panel->UpdatePanelTime();
    }
  }
  int Shown() const { return panel->current_info() != nullptr ? panel->current_info()->panel_key() : -1; }

  UIMenu_Item_Panel* panel = nullptr;
};

TEST_F(LobbyItemPanelTest, OffersTakeTurnsEveryEightSecondsAndASoldOutOneDropsOut) {
  Enter();
  auto a = Offer(1, 3600);
  auto b = Offer(2, 3600);
  panel->AddPanel(nullptr, nullptr, a);
  panel->AddPanel(nullptr, nullptr, b);
  panel->UpdatePanelTime();
  EXPECT_EQ(Shown(), 101);
  Wait(7.5f);
  EXPECT_EQ(Shown(), 101);
  Wait(1.0f);
  EXPECT_EQ(Shown(), 202);
  Wait(8.0f);
  EXPECT_EQ(Shown(), 101);
  b->purchase_count = 3;
  Wait(8.0f);
  EXPECT_EQ(Shown(), 101) << "B sold out: A again";
  EXPECT_EQ(panel->count(), 1u);
}

TEST_F(LobbyItemPanelTest, TheRotatingShopAddsOnlyOffersStillOnSaleOnceEach) {
  Enter();
  auto& shop = const_cast<SlotMap<UserCircularShop>&>(UserDataManager::instance().premium_shop_manager().CircularShop());
  shop.clear();
  shop.emplace(3, Offer(3, 1));
  shop.emplace(4, Offer(4, 0));
  shop.emplace(5, Offer(5, 3600, 3, 3));
  panel->AddCircularShop();
  panel->AddCircularShop();
  ASSERT_EQ(panel->count(), 1u) << "0 s left and sold out are not added, 3 once";
  panel->UpdatePanelTime();
  EXPECT_EQ(Shown(), 303);
  Wait(9.0f);
  EXPECT_EQ(panel->count(), 0u) << "its second ran out";
  EXPECT_EQ(panel->current_info(), nullptr);
  panel->CheckShow();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  panel->AddPanel(nullptr, nullptr, nullptr);
  EXPECT_EQ(panel->count(), 0u);
  shop.clear();
}

// The battle page owns the panel: a league package that arrives in the sync
// data and the rotating shop's offer show on the page, take turns and, once
// both are sold out, the panel hides.
TEST_F(LobbyItemPanelTest, TheBattlePageGathersTheOffersOnSaleAndHidesThePanelWithoutOne) {
  EnterLobby(10);
  UIMainBattle* page = UIMainBattle::instance();
  ASSERT_NE(page, nullptr);
  panel = page->item_panel;
  ASSERT_NE(panel, nullptr);
  Frame();
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "no offer on sale";

  using json = nlohmann::ordered_json;
  // League row 4 of the sample tables may be bought once.
  const json table = {{"", {{"c", {"league_ref_id", "purchase_count", "remain_begin_tick", "remain_end_tick"}},
                            {"r", {{4, 0, 0, 3 * 3600 * 1000}}}}}};
  LobbyReply::ApplySyncData(*ReplyJson::Pack({{"sync_data", {{"/user", {{"/league", {{"/package", table}}}}}}}}),
                            "test");
  auto& shop = const_cast<SlotMap<UserCircularShop>&>(UserDataManager::instance().premium_shop_manager().CircularShop());
  shop.clear();
  auto offer = Offer(3, 3600);
  shop.emplace(3, offer);
  page->Show();
  Frame();
  ASSERT_EQ(panel->count(), 2u);
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(Shown(), 4) << "the first offer first, though the panel turned while it had none";
  EXPECT_FALSE(panel->txt_package_end_time->text().empty());
  Driver().Screenshot("lobby_battle_page_offer_panel");
  Frames(8 * 60 + 2);
  EXPECT_EQ(Shown(), 303);

  UserDataManager::instance().package_data_manager().PackageMap().at(4)->purchase_count = 1;
  offer->purchase_count = offer->max_purchase_count;
  Frames(8 * 60 + 2);
  EXPECT_EQ(panel->count(), 0u);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  shop.clear();
}

}  // namespace
}  // namespace clienttest
