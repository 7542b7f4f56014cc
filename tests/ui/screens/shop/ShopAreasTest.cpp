// The shop page's areas beside the packages and rows: the show animations,
// the lucky-spin entry, the event and card-pack widgets, the monthly VIP
// banners, the season entry, placing the column at a package, the
// developer's auto-open, the castle backdrop, and the presentations of
// monthly, detail-popup and refused purchases.

#include "ui/screens/shop/ShopFixture.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Selectable.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefShop.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/areas/ShopAreaWidgets.h"
#include "ui/screens/shop/page/areas/UIGoblin_Shop_Portrait.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorRarity.h"
#include "foundation/util/NumberFormat.h"
#include "userdata/RewardRecords.h"
#include "userdata/account/UserGameData.h"
#include "userdata/shop/PremiumShopData.h"

namespace shoptest {
namespace {

bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }
bool Shown(const engine::Component* c) { return c != nullptr && Shown(c->gameObject()); }
bool Shown(const engine::Transform* t) { return t != nullptr && Shown(t->gameObject()); }

class ShopAreasTest : public ShopTest {
 protected:
  static void Sync(const json& tree) { UserDataManager::instance().SyncData(logintest::PackNode(tree).get()); }
  static void Wallet(int64_t rubies) {
    Sync({{"/user", {{"/game", {{"", {{"c", {"user_id", "cash_system", "cash_bought"}}, {"r", {{7001, rubies, 0}}}}}}}}}});
  }
  static void LeaguePackages(const json& rows) {
    Sync({{"/user", {{"/league", {{"/package", {{"", {{"c", {"league_ref_id", "purchase_count", "remain_first_begin_tick",
                                                              "remain_begin_tick", "remain_end_tick", "remain_cool_tick"}},
                                                      {"r", rows}}}}}}}}}});
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) engine.Tick(0.02);
  }
};

// Panels in the column slide in 0.1 s apart from 0.4 s; the scene's loop
// stops after about two rounds and each slot's after about one; a later
// show keeps the slots still; hiding unlocks what a sub-screen locked.
TEST_F(ShopAreasTest, ShowAnimationsStaggerStopAfterTheirRoundsAndLaterShowsKeepSlotsStill) {
  LeaguePackages(json::array({{4, 0, -1000, -1000, 86'400'000, 0}}));
  std::vector<ShowAnimation*> panels;
  for (engine::Transform* tr : {shop->tr_skin_banner, shop->tr_crown_root, shop->tr_season_package_root}) {
    panels.push_back(tr->gameObject()->AddComponent<ShowAnimation>());
  }
  OpenShop();
  std::vector<float> delays;
  for (ShowAnimation* panel : shop->contents_root_package->gameObject()->GetComponentsInChildren<ShowAnimation>(true)) {
    delays.push_back(panel->startDelay);
  }
  ASSERT_EQ(delays.size(), 3u);
  EXPECT_FLOAT_EQ(delays[0], 0.4f);
  EXPECT_FLOAT_EQ(delays[1], 0.5f);
  EXPECT_FLOAT_EQ(delays[2], 0.6f);
  ASSERT_EQ(shop->list_special_package().size(), 1u);
  engine::Animator* slot = shop->list_special_package()[0]->gameObject()->GetComponent<engine::Animator>();
  engine::Animator* scene = shop->array_stop_animator[0];
  ASSERT_EQ(shop->list_stop_animator().size(), 1u) << "the slot's; the crown and season entries are hidden";
  EXPECT_TRUE(slot->enabled());
  Seconds(1.1f);
  EXPECT_FALSE(slot->enabled()) << "one round";
  EXPECT_TRUE(scene->enabled());
  Seconds(1.0f);
  EXPECT_FALSE(scene->enabled()) << "two rounds";

  shop->Hide();
  Frames(2);
  shop->LockShowAni(true);
  EXPECT_TRUE(panels[0]->lock_appear);
  shop->Show();
  Frames(1);
  engine::Animator* again = shop->list_special_package()[0]->gameObject()->GetComponent<engine::Animator>();
  EXPECT_FALSE(again->enabled()) << "a later show keeps the slots still";
  shop->HideNLockAni();
  for (ShowAnimation* panel : panels) EXPECT_FALSE(panel->lock_appear);
}

TEST_F(ShopAreasTest, TheLuckySpinEntryShowsAFreeSpinAWaitOrTheAdvert) {
  struct Case {
    ShopHooks::LuckySpinState state;
    bool first, second, ad, notice, noti, remain;
    std::string second_text;
  };
  const Case cases[] = {
      {{true, false, 0}, false, true, false, true, true, false, Ui("SHOP_WHEEL_TITLE")},
      {{false, true, 3725}, false, true, false, false, false, true, StringManager::MakeTimeSpanString(3725)},
      {{false, false, 0}, true, false, true, false, false, false, ""},
  };
  int opened = 0, pushed = 0;
  ShopHooks::Get().lucky_spin_show = [&opened] { ++opened; };
  ShopHooks::Get().lucky_spin_push_turn_on = [&pushed] { ++pushed; };
  shop->PushTurnOn();  // the page is not up: the lucky spin is pushed aside instead
  EXPECT_EQ(pushed, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second_text);
    ShopHooks::Get().lucky_spin_state = [&c] { return c.state; };
    shop->Setup();
    EXPECT_EQ(Shown(shop->txt_lucky_spin[0]), c.first);
    EXPECT_EQ(Shown(shop->txt_lucky_spin[1]), c.second);
    if (c.second) {
      EXPECT_EQ(shop->txt_lucky_spin[1]->text(), c.second_text);
    }
    EXPECT_EQ(Shown(shop->tr_ad_icon), c.ad);
    EXPECT_EQ(Shown(shop->tr_lucky_notice), c.notice);
    EXPECT_EQ(Shown(shop->tr_roullet_effect), c.noti);
    EXPECT_EQ(Shown(shop->tr_roullet_noti), c.noti);
    EXPECT_EQ(Shown(shop->txt_roullet_remain_time), c.remain);
  }
  OpenShop();
  shop->SetScroll(0.0f);  // the entry stands at the page's foot
  Frames(2);
  ui.Tap(*shop->tr_roullet->transform().GetChild(0)->gameObject());
  EXPECT_EQ(opened, 1);
  // The advert mark outside the regional edition, the interval in it.
  EXPECT_TRUE(Shown(shop->tr_roullet_cm));
  EXPECT_FALSE(Shown(shop->tr_roullet_interval));
  ShopHooks::Get().regional_edition = [] { return true; };
  shop->InitSingleton();
  EXPECT_FALSE(Shown(shop->tr_roullet_cm));
  EXPECT_TRUE(Shown(shop->tr_roullet_interval));
}

// Every set-up refreshes the event and card-pack widgets; a login clears
// the banner's flag; a slot's change leaves a ghost in its place; the page
// blocker comes down after 2 s even when the page hides meanwhile.
TEST_F(ShopAreasTest, TheEventAndCardPackAreasFollowTheSetUpAndTheChangeOfASlot) {
  shop->Setup();
  shop->Setup();
  EXPECT_EQ(shop->event_shop_slot->setups, 2);
  EXPECT_EQ(shop->event_shop_slot2->plate_setups, 2);
  EXPECT_TRUE(shop->cardpack_banner->init_data);
  shop->InitUserData();
  EXPECT_FALSE(shop->cardpack_banner->init_data);
  shop->RefreshAllCardPackInfo();
  shop->CheckNShowChangeEffect();
  for (const UICashShop_PackageSlot* slot : shop->package_slot) {
    EXPECT_EQ(slot->refreshes, 1);
    EXPECT_EQ(slot->change_effects, 1);
  }
  UICashShop_PackageSlot& second = *shop->package_slot[1];
  const int place = second.transform().GetSiblingIndex();
  shop->CreateGhostSlot(second);
  ASSERT_NE(second.ghost(), nullptr);
  EXPECT_TRUE(second.ghost()->gameObject()->activeSelf());
  EXPECT_EQ(second.ghost()->parent(), second.transform().parent());
  EXPECT_EQ(second.ghost()->GetSiblingIndex(), place);

  OpenShop();
  shop->SetDontTouch();
  EXPECT_TRUE(shop->tr_dont_touch->activeSelf());
  shop->Hide();
  Seconds(2.1f);
  EXPECT_FALSE(shop->tr_dont_touch->activeSelf());
}

// One banner per google monthly VIP product, in table order after the
// season entry; a second set-up reuses them.
TEST_F(ShopAreasTest, MonthlyVipBannersFollowTheSeasonEntryAndAreReused) {
  reftest::LoadTables({{"RefPurchaseInfo", R"({"c":["id","platform","purchase_key","product_type","product_ref_id"],"r":[
      [1,"google","sample.ruby.small",1,101],[9,"google","vip.one",20,1],[10,"apple","vip.apple",20,1],[11,"google","vip.two",20,2]]})"}});
  OpenShop();
  const std::vector<UICashShop_Vip_Banner*> first = shop->list_vip_banner();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->purchase_info()->purchase_key, "vip.one");
  EXPECT_EQ(first[1]->purchase_info()->purchase_key, "vip.two");
  EXPECT_NE(first[1]->txt_title, shop->vip_banner_source->txt_title) << "a copy writes its own title";
  const std::string name = StringManager::GetPacakgeName(2);
  EXPECT_EQ(first[1]->txt_title->text(), name.empty() ? Ui("SHOP_MONTH_VIP1") : name) << "never the store key";
  const int season = shop->tr_season_package_root->GetSiblingIndex();
  EXPECT_EQ(first[0]->transform().GetSiblingIndex(), season + 1);
  EXPECT_EQ(first[1]->transform().GetSiblingIndex(), season + 2);
  shop->Setup();
  EXPECT_EQ(shop->list_vip_banner(), first);
  shop->MonthlyRefreshState();
  EXPECT_EQ(first[1]->state_refreshes, 1);
}

// Shown while the package list offers a season package, with the time to
// the season's change; gone at the refresh where 1 s or less is left.
TEST_F(ShopAreasTest, TheSeasonEntryShowsItsTimeAndGoesWhenTheSeasonTurns) {
  int64_t remain = 7200;
  ShopHooks::Get().show_season_package = [] { return true; };
  ShopHooks::Get().season_remain_seconds = [&remain] { return remain; };
  OpenShop();
  ASSERT_TRUE(Shown(shop->tr_season_package_root));
  EXPECT_EQ(shop->txt_season_package_remain_time->text(),
            Ui("BATTLE_REPLAY_REMAIN_TIME") + " " + StringManager::MakeTimeSpanString(7200));
  EXPECT_EQ(shop->txt_season_package_remain_time->text().find('{'), std::string::npos) << "a label, no slot left open";
  remain = 1;
  Seconds(1.1f);
  EXPECT_FALSE(Shown(shop->tr_season_package_root));
  ShopHooks::Get().show_season_package = nullptr;
  shop->SetupSeasonPackage();
  EXPECT_FALSE(Shown(shop->tr_season_package_root));
}

// The column moves up by the title and every active slot above the one
// asked for (each with a 5-pixel gap); without the rows built, or without
// a slot of that key, or with nothing above it, the page goes to its top.
TEST_F(ShopAreasTest, SetRootPositionMovesTheColumnUpByWhatStandsAboveTheSlot) {
  LeaguePackages(json::array({{4, 0, -1000, -1000, 86'400'000, 0}, {5, 0, -1000, -1000, 86'400'000, 0}}));
  const Vector3f laid_out = shop->contents_root_package->localPosition();
  shop->SetRootPosition(4);
  EXPECT_EQ(shop->contents_root_package->localPosition().y, laid_out.y) << "rows not built: left where it is";
  OpenShop();
  const auto& slots = shop->list_special_package();
  ASSERT_EQ(slots.size(), 2u);
  for (UICashShop_SpecialPackageSlot* slot : slots) slot->gameObject()->SetActive(true);
  const float title = shop->rt_title->gameObject()->GetComponent<engine::RectTransform>()->size().y;
  const float height = slots[0]->gameObject()->GetComponent<engine::RectTransform>()->size().y;
  struct Case {
    int key;
    bool title_shown;
    float y;  // 0: left in place, the page scrolled to its top
  };
  const Case cases[] = {
      {slots[1]->package_key(), true, title + height + 5},
      {slots[0]->package_key(), true, title},
      {slots[0]->package_key(), false, 0},  // nothing above
      {987654, true, 0},                  // no such slot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    shop->contents_root_package->SetLocalPosition(laid_out);
    shop->scroll->set_verticalNormalizedPosition(0.3f);
    shop->rt_title->gameObject()->SetActive(c.title_shown);
    shop->SetRootPosition(c.key);
    EXPECT_FLOAT_EQ(shop->contents_root_package->localPosition().y, c.y == 0 ? laid_out.y : c.y);
    if (c.y == 0) {
      EXPECT_FLOAT_EQ(shop->scroll->verticalNormalizedPosition(), 1.0f);
    }
  }
}

// Packs are bought and opened while the rubies pay for one more at the
// player's league; then, or without a price row, the button comes back.
TEST_F(ShopAreasTest, TheDeveloperAutoOpenBuysWhileTheRubiesLastThenGivesTheButtonBack) {
  const int32_t league = UserDataManager::instance().league()->cur_league_ref_id;
  reftest::LoadTables({{"RefCardPackGachaPaymentLeague",
                        R"({"c":["gacha_ref_id","league_ref_id","payment_type","payment_ref_id","payment_value"],"r":[[5,)" +
                            std::to_string(league) + ",30,0,100]]}"}});
  Wallet(250);
  int bought = 0, taps = 0, pages = 0;
  ShopHooks& hooks = ShopHooks::Get();
  hooks.card_pack_buy = [&] {
    ++bought;
    pages = 3;
    Wallet(250 - 100 * bought);
  };
  hooks.card_pack_busy = [&pages] { return pages > 0; };
  hooks.card_pack_tap = [&] {
    ++taps;
    --pages;
  };
  OpenShop();
  shop->btn_test_open->SetActive(true);
  auto* button = shop->btn_test_open->GetComponent<engine::Selectable>();
  ui.Tap(*shop->btn_test_open);
  EXPECT_FALSE(button->interactable());
  Seconds(12.0f);
  EXPECT_EQ(bought, 2) << "250 rubies pay for two packs of 100";
  EXPECT_EQ(taps, 6);
  EXPECT_TRUE(button->interactable());

  reftest::LoadTables({{"RefCardPackGachaPaymentLeague",
                        R"({"c":["gacha_ref_id","league_ref_id","payment_type","payment_ref_id","payment_value"],"r":[]})"}});
  Wallet(100000);
  shop->OnBtnOpenAuto();
  Seconds(2.0f);
  EXPECT_EQ(bought, 2) << "no price row: nothing bought";
  EXPECT_TRUE(button->interactable());

  // Hidden while it runs: it stops, and the button takes taps once shown again.
  reftest::LoadTables({{"RefCardPackGachaPaymentLeague",
                        R"({"c":["gacha_ref_id","league_ref_id","payment_type","payment_ref_id","payment_value"],"r":[[5,)" +
                            std::to_string(league) + ",30,0,100]]}"}});
  hooks.card_pack_buy = [&] { ++bought; };
  shop->OnBtnOpenAuto();
  Seconds(0.5f);
  shop->btn_test_open->SetActive(false);
  Seconds(6.0f);
  EXPECT_EQ(bought, 2) << "hidden before its first buy";
  shop->btn_test_open->SetActive(true);
  EXPECT_TRUE(button->interactable());
}

// A monthly VIP purchase claims its reward only when the player confirms;
// a scheduled package not sold for cash hands its effect to the detail
// popup (one sold for cash keeps it on its slot); a refused receipt gives
// the player's way back to the popup or list it came from.
TEST_F(ShopAreasTest, MonthlyDetailAndRefusedPurchasesPresentThroughTheirOwnPopups) {
  int effect_off = 0, claimed = 0, detail = 0, restored = 0;
  ShopHooks& hooks = ShopHooks::Get();
  hooks.monthly_effect_off = [&effect_off] { ++effect_off; };
  hooks.monthly_get_reward = [&claimed](std::shared_ptr<RewardDataSetForClient>) { ++claimed; };
  hooks.package_detail_obtain = [&detail](UIPopup* popup, std::shared_ptr<RewardDataSetForClient>) {
    detail += popup != nullptr ? 1 : 0;
  };
  hooks.purchase_source_restore = [&restored] { ++restored; };
  OpenShop();
  auto* item = WidgetSamples::Rect("Carrier", ui_root, {0, 0}, {10, 10})->AddComponent<UICashShop_Item>();
  RefShop row;
  row.id = 1;
  row.ref_id = 1;
  const auto purchase = [&](int type, int price_type, const std::string& key) {
    row.price_type = price_type;
    item->Setup(&row, type);
    const size_t sent = Sent(MessageID::Shop_Purchase);
    shop->SendShop_Purchase("google", key, "{}", UICashShop::RegisterCarrier(item), {});
    Await(MessageID::Shop_Purchase, sent + 1, std::chrono::milliseconds(3000));
  };
  game.SetReply(MessageID::Shop_Purchase, Reply({{"sync_data", json::object()}}));

  purchase(20, 1, "sample.vip");
  EXPECT_EQ(effect_off, 1);
  EXPECT_EQ(PopupText(), StringManager::Format(Ui("SHOP_PACKAGE_BUY_CONFIRM"), {Ui("SHOP_MONTH_VIP1")}));
  EXPECT_EQ(claimed, 0) << "not before the player confirms";
  Confirm();
  EXPECT_EQ(claimed, 1);

  purchase(3, 2, "sample.scheduled.spring");
  EXPECT_EQ(detail, 1);
  Confirm();
  purchase(3, 1, "sample.scheduled.spring");
  EXPECT_EQ(detail, 1) << "sold for cash: the slot's own effect";
  while (!OpenPopups().empty()) Confirm();

  game.SetReply(MessageID::Shop_Purchase, ReplyJson::Refusal(7, "ledger busy"));
  purchase(20, 1, "sample.vip");
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(claimed, 1);
  EXPECT_FALSE(UIScreenLock::IsShown());
}

// The page's top with a monthly VIP banner under the season entry, and its
// foot with the lucky spin waiting, the event slots and the card packs.
TEST_F(ShopAreasTest, ThePageWithItsVipBannerSeasonEntryAndLuckySpinWait) {
  ShopHooks& hooks = ShopHooks::Get();
  hooks.show_season_package = [] { return true; };
  hooks.season_remain_seconds = [] { return int64_t{90000}; };
  hooks.lucky_spin_state = [] { return ShopHooks::LuckySpinState{false, true, 3725}; };
  OpenShop();
  Frames(60);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("shop_page_vip_banner_and_season")));
  shop->SetScroll(0.0f);
  Frames(5);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("shop_page_lucky_spin_waiting")));
}

TEST_F(ShopAreasTest, ThePageShowsAndTakesAwayTheBlurredCastle) {
  std::vector<std::string> runs;
  LobbyHooks::SetAction("Castle.ShowBlurredBG", [&runs] { runs.push_back("show"); });
  LobbyHooks::SetAction("Castle.HideBlurredBG", [&runs] { runs.push_back("hide"); });
  OpenShop();
  shop->Hide();
  EXPECT_EQ(runs, (std::vector<std::string>{"show", "hide"}));
  LobbyHooks::Clear();
}

TEST_F(ShopAreasTest, TheDailyCardAreaHidesItsPortraitsWithoutSlotsAndRatesItsBadgeByPayment) {
  // The portraits set up, in order, with their slot's rarity (0: none).
  std::vector<int32_t> setups;
  ShopHooks::Get().daily_portrait_setup = [&setups](engine::Component&, std::shared_ptr<const UserShopDailyCardSlot> slot,
                                                    std::function<void(engine::Component&)>) {
    setups.push_back(slot != nullptr ? slot->rarity : 0);
  };
  for (engine::Component*& portrait : shop->arr_special_offers_card) {
    if (portrait == nullptr) portrait = shop;  // a stand-in component: the hook only counts
  }
  ASSERT_EQ(shop->arr_special_offers_card.size(), 3u) << "the page carries its portraits";
  OpenShop();  // the sample player's offers: rarities 3, 1, 2
  EXPECT_TRUE(shop->rt_goblinshop_btn->activeSelf());
  EXPECT_EQ(setups, (std::vector<int32_t>{1, 2, 3})) << "lowest rarity first";
  // Two offers for three portraits: the last one is set up empty.
  const auto slots = [](const json& rows) {
    UserDataManager::instance().daily_card_shop_manager().Reset();
    Sync({{"/user", {{"/shop", {{"/dailycard", {{"", {{"c", {"remain_next_event_tick"}}, {"r", {{3600000}}}}},
                                                {"/slot", {{"", {{"c", {"slot_id", "rarity", "card_ref_id", "amount", "sold_out"}},
                                                                 {"r", rows}}}}}}}}}}}});
  };
  slots({{1, 2, 104, 4, false}, {2, 1, 100, 10, false}});
  setups.clear();
  shop->SetupGoblinShopPortrait();
  EXPECT_EQ(setups, (std::vector<int32_t>{1, 2, 0}));
  slots(json::array());
  setups.clear();
  shop->SetupGoblinShopPortrait();
  EXPECT_FALSE(shop->rt_goblinshop_btn->activeSelf()) << "no daily slot: no portraits";
  EXPECT_TRUE(setups.empty());
  EXPECT_NE(shop->txt_special_offers_remain_time->text(), "") << "the renewal time is still written";
  struct Case {
    int32_t payment, special, always;
    float rate;
  };
  for (const Case c : {Case{10, 1000, 100, 50.0f}, Case{30, 80, 100, 20.0f}, Case{0, 80, 100, 50.0f}}) {
    EXPECT_FLOAT_EQ(UICashShop::DailySaleRate(c.payment, c.special, c.always), c.rate) << c.payment;
  }
}

// The shop's own portrait of a daily offer: count, price at the daily-card
// discount, and the greyed sold-out look; an unknown card leaves it as it was.
TEST_F(ShopAreasTest, ADailyPortraitShowsItsOfferAndGreysWhenSoldOut) {
  reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")},
                       {"RefActorRarity", ReadData("/refdata/RefActorRarity.json")}});
  engine::GameObject* o = WidgetSamples::Rect("Portrait", ui_root, {0, 0}, {200, 260});
  auto* portrait = o->AddComponent<UIGoblin_Shop_Portrait>();
  portrait->img_card = WidgetSamples::Panel("Card", o, {0, 40}, {120, 120}, {0.5f, 0.5f, 0.6f, 1});
  portrait->img_payment = WidgetSamples::Panel("Payment", o, {-60, -100}, {30, 30}, {1, 0.3f, 0.4f, 1});
  portrait->txt_name = WidgetSamples::Label("Name", o, {0, -40}, {200, 30}, 20, "");
  portrait->txt_buy_count = WidgetSamples::Label("Count", o, {0, -70}, {200, 30}, 20, "");
  portrait->txt_price = WidgetSamples::Label("Price", o, {20, -100}, {140, 30}, 20, "");
  portrait->txt_soldout = WidgetSamples::Label("SoldOut", o, {0, 0}, {200, 40}, 24, "");
  UserShopDailyCardSlot slot;
  slot.rarity = 1;
  slot.card_ref_id = 100;
  slot.amount = 10;
  const RefActorRarity* rarity = RefRows::Probe<RefActorRarity>(1);
  ASSERT_NE(rarity, nullptr);
  ASSERT_NE(RefRows::Probe<RefActor>(100), nullptr);
  const UIShopLevel* level = UIShopLevel::instance();
  const float rate = level != nullptr ? level->GetDiscountRate(3, rarity->special_sale_payment_type) : 1.0f;
  portrait->Setup(slot);
  EXPECT_EQ(portrait->txt_buy_count->text(), "x10");
  EXPECT_EQ(portrait->txt_price->text(),
            NumberFormat::Format(std::ceil(static_cast<double>(rate) * 10 * rarity->special_sale_payment_amount), "N0"));
  EXPECT_FALSE(portrait->txt_soldout->gameObject()->activeSelf());
  EXPECT_FALSE(PackageLook::IsGrey(portrait->img_card));
  slot.sold_out = true;
  portrait->Setup(slot);
  EXPECT_TRUE(PackageLook::IsGrey(portrait->img_card));
  EXPECT_TRUE(portrait->txt_soldout->gameObject()->activeSelf());
  EXPECT_EQ(portrait->txt_soldout->text(), StringManager::FindUIString("GOBLINSHOP_SOLDOUT"));
  EXPECT_FALSE(portrait->img_payment->gameObject()->activeSelf());
  slot.card_ref_id = 999999;
  portrait->txt_buy_count->set_text("kept");
  portrait->Setup(slot);
  EXPECT_EQ(portrait->txt_buy_count->text(), "kept");
}

}  // namespace
}  // namespace shoptest
