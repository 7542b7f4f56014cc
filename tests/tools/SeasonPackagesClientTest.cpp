// The shop season's package group on the sample server's --season-packages
// (best league 4), with the sample store giving its prices: at a login
// after the day's first the carousel opens once the store prices its
// offers, the Season Chest among its pages; the shop shows its season entry, which opens the package list
// with the group's slot. Without the store's prices the carousel stays shut.

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/StoreSignature.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientStore.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/shop/notice/UIShopNotice.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/popups/UIPackageList.h"

namespace clienttest {
namespace {

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

class SeasonPackagesClientTest : public LobbyClientTest {
 protected:
  // The sample store with a key made for the test, as scripts/run makes one.
  void InstallStore() {
    const platform::StoreKeyPair key = platform::StoreSignature::MakeKey();
    const std::filesystem::path file = dir_ / "store_key.pem";
    std::ofstream(file) << key.private_pem;
    server->answers().SetStoreKey(key.public_pem);
    std::string error;
    ASSERT_TRUE(ClientStore::Install(file, dir_ / "device", false, true, error)) << error;
  }
  void EnterWithSeasonPackages() {
    SampleShowcase showcase;
    showcase.season_packages = true;
    server->answers().SetShowcase(showcase);
    EnterLobby(20);
    player.reset();
  }
  // The notice's shown single-product slot selling `product`, if one is.
  static const UICashShop_SpecialPackageSlot* SlotOf(const std::vector<UICashShop_SpecialPackageSlot*>& slots,
                                                     int32_t product) {
    for (const UICashShop_SpecialPackageSlot* slot : slots) {
      if (Shown(slot) && slot->package_ref_id() == product) return slot;
    }
    return nullptr;
  }
};

// The day's first login leaves the lobby to the login notice (its check
// stands until the notices' answer); a login later that day offers the
// carousel.
TEST_F(SeasonPackagesClientTest, TheLoginCarouselOpensOnceTheStorePricesItsOffersWithTheSeasonChest) {
  InstallStore();
  if (HasFatalFailure()) return;
  EnterWithSeasonPackages();
  Frames(200);
  EXPECT_FALSE(Shown(UIShopNotice::instance())) << "the login notice's day";
  session.reset();
  EnterLobby(20);
  player.reset();
  UIShopNotice& notice = *UIShopNotice::instance();
  FramesUntil([&] { return Shown(&notice); }, 900, true);
  ASSERT_TRUE(Shown(&notice));
  EXPECT_TRUE(notice.is_login_state());
  EXPECT_NE(SlotOf(notice.slots(), SampleShowcase::kSeasonProduct), nullptr) << "the season group's page";
  EXPECT_EQ(notice.points().size(), static_cast<size_t>(notice.page_count()));
  Frames(40);
  Driver().Screenshot("client_login_carousel");
  Driver().Tap(Driver().Centre(*PartLink::FindByName(*notice.gameObject(), "Close")));
  Frames(20);
  EXPECT_FALSE(Shown(&notice));
}

TEST_F(SeasonPackagesClientTest, WithoutTheStoresPricesTheCarouselStaysShutAndTheShopsSeasonEntryListsTheGroup) {
  EnterWithSeasonPackages();
  Frames(200);
  EXPECT_FALSE(Shown(UIShopNotice::instance())) << "no price, no carousel";
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kShop]->gameObject()));
  FramesUntil([] { return Shown(UICashShop::instance()); }, 100);
  Frames(40);
  UICashShop& shop = *UICashShop::instance();
  ASSERT_TRUE(shop.tr_season_package_root->gameObject()->activeInHierarchy()) << "from the season packages' league, the crown not on sale";
  engine::GameObject* open = PartLink::FindByName(*shop.tr_season_package_root->gameObject(), "Open");
  ASSERT_NE(open, nullptr);
  Driver().Tap(*open);
  FramesUntil([] { return Shown(UIPackageList::instance()); }, 100);
  ASSERT_TRUE(Shown(UIPackageList::instance()));
  Frames(40);
  int shown = 0;
  for (UICashShop_Item* item : UIPackageList::instance()->items(UIPackageList::ShowType::Season_Package)) {
    auto* slot = dynamic_cast<UICashShop_SpecialPackageSlot*>(item);
    if (slot != nullptr && Shown(slot)) {
      ++shown;
      EXPECT_EQ(slot->package_ref_id(), SampleShowcase::kSeasonProduct);
    }
  }
  EXPECT_EQ(shown, 1) << "one group of one product";
  Driver().Screenshot("client_season_packages");
}

}  // namespace
}  // namespace clienttest
