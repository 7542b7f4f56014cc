// The shop page of a veteran (the sample server's --shop-offers: best league
// 7) as the client assembles it: the skin banner opens the wardrobe on its
// emoticons, the package heading says the packages are all there is yet, the
// monthly VIP banner shows and opens its popup; a default player sees none of
// the banners. The package detail's toast stands above the popup.

#include <string>

#include "tools/LobbyFixture.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/popups/UICashShopMultipackBuy.h"
#include "ui/screens/shop/popups/UICashShop_Vip_Banner.h"
#include "ui/screens/shop/popups/UIMonthlyAmount.h"
#include "ui/screens/shop/popups/UIPackageList.h"
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
#include "ui/framework/popup/PartLink.h"
#include "net/http/MessageID.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PremiumShopData.h"
#include <vector>

namespace clienttest {
namespace {

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// Where an object stands in the interface's drawing order: the scene's
// pre-order, later drawn over earlier.
int DrawIndex(engine::Engine& engine, const engine::GameObject& target) {
  int index = 0;
  int found = -1;
  std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& o) {
    if (&o == &target) found = index;
    ++index;
    for (int i = 0; i < o.childCount(); ++i) walk(*o.GetChild(i));
  };
  for (int i = 0; i < engine.rootCount(); ++i) walk(*engine.GetRoot(i));
  return found;
}

// The toast showing `text`, if one does.
const engine::GameObject* Toast(const std::string& text) {
  const UIInform* inform = UIInform::instance();
  if (inform == nullptr) return nullptr;
  for (const engine::Text* t : inform->gameObject()->GetComponentsInChildren<engine::Text>(false)) {
    if (t->text() == text) return t->gameObject();
  }
  return nullptr;
}

class ShopOffersClientTest : public LobbyClientTest {
 protected:
  void OpenShop(bool veteran) {
    SampleShowcase showcase;
    showcase.shop_offers = veteran;
    server->answers().SetShowcase(showcase);
    EnterLobby(20);
    player.reset();
    Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[UIMenuPage::kShop]->gameObject()));
    FramesUntil([] { return Shown(UICashShop::instance()); }, 100);
    ASSERT_TRUE(Shown(UICashShop::instance()));
    Frames(40);
  }
};

TEST_F(ShopOffersClientTest, ADefaultPlayerSeesNeitherTheSkinBannerNorTheVipBanner) {
  OpenShop(false);
  const UICashShop& shop = *UICashShop::instance();
  EXPECT_FALSE(shop.tr_skin_banner->gameObject()->activeSelf());
  for (const UICashShop_Vip_Banner* banner : shop.list_vip_banner()) EXPECT_FALSE(Shown(banner));
}

TEST_F(ShopOffersClientTest, TheSkinBannerOpensTheWardrobesEmoticonsAndThePackageHeadingSaysNotYet) {
  OpenShop(true);
  UICashShop& shop = *UICashShop::instance();
  ASSERT_TRUE(shop.tr_skin_banner->gameObject()->activeInHierarchy()) << "from best league 3";
  Driver().Screenshot("client_shop_veteran");
  Driver().Tap(*shop.rt_title->gameObject());
  Frames(2);
  EXPECT_NE(Toast(StringManager::FindUIString("SHOP_CASHSHOP_TO_READY")), nullptr);

  Driver().Tap(*shop.tr_skin_banner->gameObject());
  FramesUntil([] { return Shown(UIWardrobe::instance()); }, 100);
  ASSERT_TRUE(Shown(UIWardrobe::instance()));
  EXPECT_EQ(UIWardrobe::instance()->current_index(), UIWardrobe::kEmoticonTab);
  Frames(20);
  Driver().Screenshot("client_shop_banner_wardrobe");
}

TEST_F(ShopOffersClientTest, TheVipBannerShowsOverThePassLeagueAndOpensItsPopup) {
  OpenShop(true);
  const UICashShop& shop = *UICashShop::instance();
  ASSERT_FALSE(shop.list_vip_banner().empty());
  UICashShop_Vip_Banner* banner = shop.list_vip_banner()[0];
  ASSERT_TRUE(Shown(banner));
  Driver().Tap(*banner->gameObject());
  FramesUntil([] { return Shown(UIMonthlyAmount::instance()); }, 100);
  ASSERT_TRUE(Shown(UIMonthlyAmount::instance()));
  Frames(20);
  Driver().Screenshot("client_shop_vip_popup");
}

// The crown entry opens the package list on the crown's steps: the first,
// free, is claimed by its button (the server's free crown claim), and the
// list moves on to the paid second step.
TEST_F(ShopOffersClientTest, TheCrownEntryOpensItsStepsAndTheFreeStepIsClaimed) {
  OpenShop(true);
  UICashShop& shop = *UICashShop::instance();
  ASSERT_TRUE(shop.tr_crown_root->gameObject()->activeInHierarchy()) << "from the crown's league, on sale";
  engine::GameObject* open = PartLink::FindByName(*shop.tr_crown_root->gameObject(), "Open");
  ASSERT_NE(open, nullptr);
  Driver().Tap(*open);
  FramesUntil([] { return Shown(UIPackageList::instance()); }, 100);
  ASSERT_TRUE(Shown(UIPackageList::instance()));
  Frames(40);
  const auto& steps = UIPackageList::instance()->items(UIPackageList::ShowType::Crown_Package);
  std::vector<UICashShop_SpecialPackageSlot*> shown;
  for (UICashShop_Item* item : steps) {
    if (auto* slot = dynamic_cast<UICashShop_SpecialPackageSlot*>(item); slot != nullptr && Shown(slot)) shown.push_back(slot);
  }
  ASSERT_EQ(shown.size(), 2u) << "the free step and the paid one";
  Driver().Screenshot("client_crown_steps");
  Driver().Tap(*shown[0]->btn_buy->gameObject());
  FramesUntil([&] { return Requests(MessageID::CrownPackageFree) > 0 && TopPopup() != nullptr; }, 200);
  ASSERT_EQ(Requests(MessageID::CrownPackageFree), 1);
  EXPECT_EQ(LastRequest(MessageID::CrownPackageFree)->getLong("product_id"), SampleShowcase::kCrownSteps[0]);
  const auto& crown = UserDataManager::instance().premium_shop_manager().CrownPackage();
  ASSERT_NE(crown, nullptr);
  EXPECT_EQ(crown->step_seq, 2) << "the paid step is on sale now";
  EXPECT_GT(DrawIndex(session->engine(), *TopPopup()->gameObject()), DrawIndex(session->engine(), *UIPackageList::instance()->gameObject()))
      << "the claim's notice is drawn over the list";
  Frames(20);
  Driver().Screenshot("client_crown_claimed");
}

// The store cannot start (no platform store in tests): the popup's warning
// is drawn over the popup and its blurred backdrop; the package's bonus
// badge reads "+30%", and a package without a limit has no purchases-left line.
TEST_F(ShopOffersClientTest, ThePackageDetailsToastStandsAboveThePopup) {
  OpenShop(false);
  const RefScheduledPackage* summer = RefRows::Probe<RefScheduledPackage>(3);
  ASSERT_NE(summer, nullptr);
  ASSERT_EQ(summer->purchase_limit, 0);
  ShopHooks::Get().start_store_purchase = [](const std::string&, int) { return 2; };
  UICashShopMultipackBuy& popup = *UICashShopMultipackBuy::instance();
  popup.Show(*summer);
  Frames(40);  // its opening ends: it takes taps
  ASSERT_TRUE(Shown(&popup));
  ASSERT_NE(popup.sale_badge, nullptr);
  EXPECT_EQ(popup.sale_badge->txt_bonus[0]->text(), "+30%");
  EXPECT_FALSE(popup.txt_sell_info_desc->gameObject()->activeSelf()) << "no limit, no purchases-left line";

  Driver().Tap(*popup.btn_buy->gameObject());
  const std::string warning = StringManager::FindUIString("SHOP_PURCHASE_NOT_STARTED");
  FramesUntil([&] { return Toast(warning) != nullptr; }, 300);
  ASSERT_NE(Toast(warning), nullptr);
  const engine::GameObject* toast = Toast(warning);
  EXPECT_GT(DrawIndex(session->engine(), *toast), DrawIndex(session->engine(), *popup.gameObject()))
      << "drawn after the popup, its backdrop among it";
  Frames(5);
  Driver().Screenshot("client_package_detail_toast");
}

}  // namespace
}  // namespace clienttest
