// Card packs in the assembled client on the sample server: the shop tab's
// pack tiles, a tile opening the card-pack screen, a purchase revealed
// from the sample server's two packs, and the reveal's event-shop shortcut.

#include "tools/LobbyFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MessageID.h"
#include "refdata/shop/RefCardPack.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/cardpacks/OpenCardPackEventSlot.h"
#include "ui/screens/cardpacks/UICardPack_Item.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/shop/CardPackBannerTiles.h"
#include "ui/screens/cardpacks/shop/UICashShop_CardPack_Item.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/events/shop/UIEventShop.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/shop/page/UICashShop.h"

namespace clienttest {
namespace {

class CardPackClientTest : public LobbyClientTest {
 protected:
  std::vector<UICashShop_CardPack_Item*> Tiles() const {
    std::vector<UICashShop_CardPack_Item*> shown;
    UICashShop* shop = UICashShop::instance();
    if (shop == nullptr) return shown;
    for (auto* tile : shop->gameObject()->GetComponentsInChildren<UICashShop_CardPack_Item>()) {
      if (tile->gameObject()->activeInHierarchy()) shown.push_back(tile);
    }
    return shown;
  }
};

TEST_F(CardPackClientTest, AShopTileOpensTheCardPackScreenAndItsPurchaseIsRevealed) {
  EnterLobby(10);
  UIMenu::instance()->OnBtnMenu(1);
  Frames(40);
  const std::vector<UICashShop_CardPack_Item*> tiles = Tiles();
  ASSERT_EQ(tiles.size(), 3u) << "the shop lists its card packs";
  UICashShop_CardPack_Item* tile = tiles.front();
  ASSERT_NE(tile->ref_card_pack_gacha, nullptr);
  // The packs lie below the rubies: the player scrolls down to them.
  for (int i = 0; i < 8 && Driver().Centre(*tile->gameObject()).y < 300.0f; ++i) {
    Driver().ScrollByDrag("UICashShop/Scroll", {0, 500});
  }
  for (int i = 0; i < 8 && Driver().Centre(*tile->gameObject()).y > 1600.0f; ++i) {
    Driver().ScrollByDrag("UICashShop/Scroll", {0, -500});
  }
  Frames(20);
  Driver().Screenshot("card_pack_shop_tiles");
  Driver().Tap(Driver().Centre(*tile->gameObject()));
  Frames(5);
  UIOpenCardPack* screen = UIOpenCardPack::instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->shown());
  EXPECT_EQ(screen->gacha_id, tile->ref_card_pack_gacha->id);
  EXPECT_EQ(screen->card_pack_price, tile->card_pack_price);
  EXPECT_FALSE(screen->is_button_disable) << "the sample player has reached the pack's league";
  Driver().Screenshot("card_pack_client_purchase_page");
  ASSERT_NE(screen->btn_buy, nullptr);
  Driver().Tap(Driver().Centre(*screen->btn_buy->gameObject()));
  FramesUntil([&] { return screen->ListCardPack().size() == 4; }, 600, true);
  ASSERT_EQ(screen->ListCardPack().size(), 4u) << "the sample's first page: gold and three cards";
  Frames(80);
  Driver().Tap(Driver().Centre(*screen->ListCardPack()[0]->gameObject()));
  Frames(30);
  Driver().Screenshot("card_pack_client_reveal");
  EXPECT_EQ(screen->RefOpenCount(), 3);
}

// Open-all waits while a card new to the player is presented, and goes on
// by itself once the new-card screen is closed.
TEST_F(CardPackClientTest, OpenAllWaitsForTheNewCardScreenAndGoesOnWhenItCloses) {
  EnterLobby(10);
  UIMenu::instance()->OnBtnMenu(1);
  Frames(40);
  const std::vector<UICashShop_CardPack_Item*> tiles = Tiles();
  ASSERT_FALSE(tiles.empty());
  tiles.front()->OnBtnCardPack();
  Frames(5);
  UIOpenCardPack* screen = UIOpenCardPack::instance();
  ASSERT_TRUE(screen->shown());
  screen->OnBtnOk(false);
  FramesUntil([&] { return screen->ListCardPack().size() == 4 && !UIScreenLock::IsShown(); }, 600, true);
  ASSERT_EQ(screen->ListCardPack().size(), 4u) << "gold, two owned cards and card 301, new to the player";
  ASSERT_TRUE(screen->IsNewCard(*screen->ListCardPack()[2]->card()));
  Frames(80);
  screen->OnBtnAll();
  UIUpgradeComplete& popup = *UIUpgradeComplete::instance();
  FramesUntil([&] { return popup.gameObject()->activeInHierarchy(); }, 400);
  ASSERT_TRUE(popup.gameObject()->activeInHierarchy()) << "the new card is presented";
  Frames(120);
  EXPECT_EQ(screen->RefOpenCount(), 1) << "no turn while the new card is presented";
  Driver().Screenshot("card_pack_new_card_during_open_all");
  // Its first press may only hurry the presentation; the next closes it.
  for (int i = 0; i < 20 && popup.gameObject()->activeInHierarchy(); ++i) {
    FramesUntil([&] { return popup.ok_enabled(); }, 400);
    Driver().Tap(*popup.btn_ok->gameObject());
    Frames(20);
  }
  ASSERT_FALSE(popup.gameObject()->activeInHierarchy());
  FramesUntil([&] { return screen->RefOpenCount() == 0; }, 200);
  EXPECT_EQ(screen->RefOpenCount(), 0) << "open-all goes on by itself";
  EXPECT_FALSE(UICardPack_Item::LockNewCard);
  // The host names the legendary card of the second page as it turns.
  const auto named = [] {
    for (const engine::AudioSource::Play& p : SoundControl::instance()->effect_source->plays()) {
      if (p.clip == "voice_system_host_legendary") return true;
    }
    return false;
  };
  // A tap on the screen turns to the second page; open-all turns it over.
  for (int i = 0; i < 8 && !named(); ++i) {
    if (popup.gameObject()->activeInHierarchy()) {
      if (popup.ok_enabled()) Driver().Tap(*popup.btn_ok->gameObject());
    } else if (screen->RefOpenCount() == 0) {
      screen->OnClickScreen();
    } else {
      screen->OnBtnAll();
    }
    Frames(120);
  }
  EXPECT_TRUE(named());
}

// Pressed away from the shop tab, the shortcut goes to the shop tab and,
// once it has come in, opens the event shop of the running event's coin.
TEST_F(CardPackClientTest, TheRevealsEventShortcutOpensTheEventShopOnTheShopTab) {
  EnterLobby(10);
  UIOpenCardPack* screen = UIOpenCardPack::instance();
  ASSERT_NE(screen, nullptr);
  OpenCardPackEventSlot* shortcut = screen->event_shop_shortcuts_btn;
  ASSERT_NE(shortcut, nullptr);
  shortcut->SetUp();
  ASSERT_NE(shortcut->ref_event_coin(), nullptr) << "the sample event coin runs";
  UIEventShop* shop = UIEventShop::instance();
  ASSERT_NE(shop, nullptr);
  shortcut->OnBtnEventShop();
  Frames(2);
  EXPECT_EQ(UIMenu::instance()->CurrentSelectedMenu(), 1);
  EXPECT_FALSE(shop->gameObject()->activeSelf()) << "it waits for the shop tab";
  ASSERT_GT(FramesUntil([&] { return shop->gameObject()->activeSelf(); }, 300), 0);
  EXPECT_EQ(shop->ref_event_coin(), shortcut->ref_event_coin());
  Frames(30);
  EXPECT_FALSE(UIScreenLock::IsShown());
  Driver().Screenshot("card_pack_event_shortcut_shop");
}

}  // namespace
}  // namespace clienttest
