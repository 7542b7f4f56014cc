// The shop notice over the sample server: which offers make pages in login
// mode and in which order, the price wait, dots and arrows, shop mode's
// one offer at a time, beginner-only checks, the suppression until
// tomorrow, and a newer check replacing one still waiting.

#include "ui/screens/shop/ShopPopupsFixture.h"

#include <array>
#include <ctime>

#include "engine/ui/RectTransform.h"

#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/shop/level/ShopLevelSamples.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/notice/PagedScroller.h"
#include "ui/screens/shop/notice/ShopNoticeSamples.h"
#include "ui/screens/shop/notice/UIShopNotice.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/UICashshop_MultiPackageSlot.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "userdata/cards/CardItem.h"

namespace shoptest {
namespace {

class ShopNoticeTest : public ShopPopupsTest {
 protected:
  void SetUp() override {
    ShopPopupsTest::SetUp();
    reftest::LoadTables({{"RefClientConfig", json{{"c", {"name", "id", "n_value", "s_value"}},
                                                  {"r", {{"show_condition_shop_login_popup",
                                                          Util::MakeHashCode("show_condition_shop_login_popup"), 1.0, ""}}}}
                                                 .dump()}});
    notice = ShopNoticeSamples::BuildShopNotice(*ui_root);
    notice->InitSingleton();
    notice->InitUserData();
    ShopHooks& hooks = ShopHooks::Get();
    hooks.lobby_shown = [this](std::string_view screen) { return screen == "UIMain" || busy == screen; };
    hooks.store_price = [this](const std::string& key) { return prices ? "$" + key : std::string("-null-"); };
    SuppressLoginNotice();
    // The sample player's scheduled group out: each test places the offers it is about.
    UserDataManager::instance().package_data_manager().Reset();
  }
  // The login notice, put off until tomorrow, leaves the login carousel its turn.
  static void SuppressLoginNotice() {
    LocalPref::setDateTime(Const::PrefID_LoginNotiLook, UIShopNotice::NextLocalMidnight(Util::UtcNow()));
  }
  void Beginner(int status) {
    Sync("/user/purchase/beginner_package", {"status", "step_sequence", "package_end_remain_tick"}, {{status, 1, 3600000}});
  }
  void Leagues() {
    // A league offer shows only with its package row.
    reftest::LoadTables({{"RefLeaguePackage", R"({"c":["league_ref_id","discount_rate","str_param1","period_min","purchase_limit","cooltime_min"],"r":[
        [3,"","",60,1,60],[4,"","",60,1,60]]})"},
                         {"RefLeague", ReadData("/refdata/RefLeague.json")},
                         {"RefLeaguePackageProduct", ReadData("/refdata/RefLeaguePackageProduct.json")}});  // league 4: three products
    Sync("/user/league/package",
         {"league_ref_id", "purchase_count", "remain_first_begin_tick", "remain_begin_tick", "remain_end_tick",
          "remain_cool_tick"},
         {{3, 0, 0, 0, 3600000, 0}, {4, 0, 0, 0, 3600000, 0}});
  }
  std::vector<int32_t> ShownKeys() const {
    std::vector<std::pair<int, int32_t>> at;
    for (const UICashShop_SpecialPackageSlot* slot : notice->slots()) {
      if (slot->gameObject()->activeSelf()) at.push_back({slot->transform().GetSiblingIndex(), slot->package_key()});
    }
    for (const UICashshop_MultiPackageSlot* slot : notice->multi_slots()) {
      if (slot->gameObject()->activeSelf()) at.push_back({slot->transform().GetSiblingIndex(), slot->package_key()});
    }
    std::sort(at.begin(), at.end());
    std::vector<int32_t> keys;
    for (const auto& [i, key] : at) keys.push_back(key);
    return keys;
  }
  // The shown slots, in page order.
  std::vector<const engine::GameObject*> ShownPages() const {
    std::vector<const engine::GameObject*> pages;
    const engine::GameObject* row = notice->tr_content_root->gameObject();
    for (int i = 0; i < row->childCount(); ++i) {
      if (row->GetChild(i)->activeSelf()) pages.push_back(row->GetChild(i));
    }
    return pages;
  }
  // The left and right edges of an object's rectangle in the world.
  static std::pair<float, float> Span(const engine::GameObject& o) {
    const std::array<Vector3f, 4> c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x)};
  }
  bool Wait(std::chrono::milliseconds limit) {
    return RunUntil([&] { return notice->gameObject()->activeSelf(); }, limit);
  }

  UIShopNotice* notice = nullptr;
  std::string busy;
  bool prices = true;
};

TEST_F(ShopNoticeTest, AtLoginTheBeginnerComesFirstThenTheLastLeagueAndTheOtherIsRecorded) {
  reftest::LoadTables({{"RefShop", json{{"c", {"id", "parent_id", "name", "type", "ref_id", "amount", "price_type", "price",
                                               "icon", "str_param1", "str_param2", "param1", "param2"}},
                                        {"r", {{220, 0, "beginner", 8, 0, 1, 0, 0, "", "", "", 0, 0}}}}
                                           .dump()}});
  Beginner(1);
  Leagues();
  // A scheduled group of two packages on sale: the third page.
  reftest::LoadTables({{"RefScheduledPackageGroup", ReadData("/refdata/RefScheduledPackageGroup.json")}});
  Sync("/user/shop/scheduledpackage/group", {"package_group_ref_id", "purchase_count", "remain_begin_tick", "remain_end_tick"},
       {{1, 0, 0, 7200 * 1000}});
  OpenShop();
  notice->Check_N_Show(true, false);
  ASSERT_TRUE(Wait(std::chrono::seconds(5)));
  const std::vector<int32_t> keys = ShownKeys();
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[1], 4) << "the map's last league entry";
  EXPECT_NE(std::find(notice->confirm_product_id().begin(), notice->confirm_product_id().end(), 3),
            notice->confirm_product_id().end());
  EXPECT_NE(std::find(notice->confirm_product_id().begin(), notice->confirm_product_id().end(), 1),
            notice->confirm_product_id().end())
      << "the scheduled group is recorded";
  // The group of two packages is a multi-product slot with a cell each.
  ASSERT_EQ(notice->multi_slots().size(), 1u);
  EXPECT_EQ(notice->multi_slots()[0]->ProductCells().size(), 2u);
  // Single-product slots show no plus signs in the carousel.
  size_t pluses = 0;
  for (const UICashShop_SpecialPackageSlot* slot : notice->slots()) {
    for (const engine::Transform* item : slot->list_prduct_item()) {
      if (item->gameObject()->GetComponent<UICashShop_SpecialProduct>() != nullptr) continue;
      ++pluses;
      EXPECT_FALSE(item->gameObject()->activeSelf()) << "a plus sign shown in " << slot->gameObject()->name();
    }
  }
  EXPECT_GT(pluses, 0u) << "the offers have plus signs to hide";
  EXPECT_EQ(notice->points().size(), 3u);
  EXPECT_TRUE(ui.IsActive("UIShopNotice/Panel/Arrows"));
  EXPECT_TRUE(ui.IsActive("UIShopNotice/Panel/CheckRoot"));
  EXPECT_TRUE(notice->points()[0]->selected());
  // Each turn brings one page whole into the viewport and the others wholly out of it.
  for (int page = 0; page < 3; ++page) {
    if (page > 0) ui.Tap("UIShopNotice/Panel/Arrows/Right");
    Frames(2);
    EXPECT_TRUE(notice->points()[page]->selected());
    const auto [left, right] = Span(ui.Get("UIShopNotice/Panel/Viewport"));
    const std::vector<const engine::GameObject*> pages = ShownPages();
    ASSERT_EQ(pages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const auto [a, b] = Span(*pages[i]);
      if (i == page) {
        EXPECT_TRUE(a >= left - 0.5f && b <= right + 0.5f) << "page " << page << " cut: " << a << ".." << b;
      } else {
        EXPECT_TRUE(b <= left + 0.5f || a >= right - 0.5f) << "page " << i << " in sight on page " << page;
      }
    }
    if (page == 2) ui.Screenshot("shop_notice_login_pages");
  }
}

TEST_F(ShopNoticeTest, ABeginnerWithoutItsShopRowIsSkippedAndOnePageHasNoArrows) {
  Beginner(1);  // no type-8 row in the sample table
  Leagues();
  notice->Check_N_Show(true, false);
  ASSERT_TRUE(Wait(std::chrono::seconds(5)));
  EXPECT_EQ(ShownKeys(), (std::vector<int32_t>{4}));
  EXPECT_EQ(notice->points().size(), 1u);
  EXPECT_FALSE(ui.IsActive("UIShopNotice/Panel/Arrows"));
}

TEST_F(ShopNoticeTest, WithoutAStorePriceTheLoginPopupStaysClosed) {
  Leagues();
  prices = false;
  notice->Check_N_Show(true, false);
  EXPECT_FALSE(Wait(std::chrono::seconds(3)));
  EXPECT_FALSE(notice->gameObject()->activeSelf());
}

TEST_F(ShopNoticeTest, ShopModeShowsOneOfferAtATimeThenCloses) {
  Leagues();
  notice->Check_N_Show(false, false);
  ASSERT_TRUE(Wait(std::chrono::seconds(3)));
  EXPECT_EQ(ShownKeys(), (std::vector<int32_t>{3}));
  notice->OnBtnClose();
  notice->Check_N_Show(false, false);
  ASSERT_TRUE(Wait(std::chrono::seconds(3)));
  EXPECT_EQ(ShownKeys(), (std::vector<int32_t>{4}));
  notice->OnBtnClose();
  notice->Check_N_Show(false, false);
  EXPECT_FALSE(Wait(std::chrono::seconds(1)));
  // The beginner-only check ignores the other offers.
  notice->InitUserData();
  notice->Check_N_Show(false, true);
  EXPECT_FALSE(Wait(std::chrono::seconds(1)));
}

TEST_F(ShopNoticeTest, ItWaitsForOtherPresentationsAndTheLatestCheckReplacesAWaitingOne) {
  Leagues();
  busy = "UIRankUp";
  notice->Check_N_Show(false, false);
  notice->Check_N_Show(false, false);  // the second finds the next league
  EXPECT_FALSE(Wait(std::chrono::seconds(1)));
  busy.clear();
  ASSERT_TRUE(Wait(std::chrono::seconds(3)));
  EXPECT_EQ(ShownKeys(), (std::vector<int32_t>{4}));
}

// A later check that stops early still replaces the one waiting: nothing
// opens when the presentation in front ends.
TEST_F(ShopNoticeTest, ACheckThatFindsNothingCancelsTheOneStillWaiting) {
  Leagues();
  busy = "UIRankUp";
  notice->Check_N_Show(false, false);  // finds a league offer, waits behind the rank-up
  notice->Check_N_Show(false, true);   // beginner only: none, closes
  busy.clear();
  EXPECT_FALSE(Wait(std::chrono::seconds(2)));
}

// The login notice goes first: while it may still show today, the login
// carousel stays closed.
TEST_F(ShopNoticeTest, TheLoginNoticeStillToShowKeepsTheLoginCarouselClosed) {
  Leagues();
  LocalPref::setDateTime(Const::PrefID_LoginNotiLook, Util::UtcNow() - std::chrono::hours(48));
  notice->Check_N_Show(true, false);
  EXPECT_FALSE(Wait(std::chrono::seconds(2)));
  SuppressLoginNotice();
  notice->Check_N_Show(true, false);
  EXPECT_TRUE(Wait(std::chrono::seconds(5)));
}

TEST_F(ShopNoticeTest, TheCheckAtOneMinuteToMidnightKeepsItClosedUntilMidnight) {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 4;
  local.tm_mday = 10;
  local.tm_hour = 23;
  local.tm_min = 59;
  local.tm_isdst = -1;
  const Util::DateTime at = std::chrono::time_point_cast<Util::Ticks>(std::chrono::system_clock::from_time_t(std::mktime(&local)));
  EXPECT_EQ(UIShopNotice::NextLocalMidnight(at) - at, std::chrono::minutes(1));
  EXPECT_TRUE(notice->CheckShow()) << "nothing stored";
  Leagues();
  notice->Check_N_Show(true, false);
  ASSERT_TRUE(Wait(std::chrono::seconds(5)));
  notice->OnBtnNoLook();
  notice->OnBtnClose();
  EXPECT_FALSE(notice->CheckShow());
  notice->Check_N_Show(true, false);
  EXPECT_FALSE(Wait(std::chrono::seconds(2)));
}

// A swipe past a fifth of a page turns the carousel and its dots, a
// shorter one springs back; the strip under it announces the cards newly
// on discount once, with the rate and time left, and leads to the shop.
TEST_F(ShopNoticeTest, ASwipeTurnsThePagesAndTheStripAnnouncesTheNewCardsOnce) {
  reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")}});
  UIShopLevel* level = ShopLevelSamples::BuildShopLevel(*ui_root);
  level->InitSingleton();
  level->InitUserData();  // the sample's discounts: two cards end last
  reftest::LoadTables({{"RefShop", json{{"c", {"id", "parent_id", "name", "type", "ref_id", "amount", "price_type", "price",
                                               "icon", "str_param1", "str_param2", "param1", "param2"}},
                                        {"r", {{220, 0, "beginner", 8, 0, 1, 0, 0, "", "", "", 0, 0}}}}
                                           .dump()}});
  Beginner(1);
  Leagues();
  notice->Check_N_Show(true, false);
  ASSERT_TRUE(Wait(std::chrono::seconds(5)));
  Frames(3);
  ASSERT_EQ(notice->points().size(), 2u);
  const std::string viewport = "UIShopNotice/Panel/Viewport";
  ui.DragBy(viewport, {-100, 0});
  EXPECT_EQ(notice->scrollsnap_item->current_page(), 0) << "too short a swipe springs back";
  ui.DragBy(viewport, {-400, 0});
  EXPECT_EQ(notice->scrollsnap_item->current_page(), 1);
  EXPECT_TRUE(notice->points()[1]->selected());
  ui.DragBy(viewport, {-400, 0});
  EXPECT_EQ(notice->scrollsnap_item->current_page(), 1) << "no page past the last";
  ui.DragBy(viewport, {400, 0});
  EXPECT_EQ(notice->scrollsnap_item->current_page(), 0);
  EXPECT_TRUE(notice->points()[0]->selected());

  ASSERT_TRUE(notice->tr_new_card_root->activeSelf());
  std::vector<int> ids;
  for (const UICard* card : notice->list_new_card()) ids.push_back(card->card()->ref_id);
  EXPECT_EQ(ids, (std::vector<int>{31, 302}));
  EXPECT_EQ(notice->txt_discount_rate->text(), "20");
  EXPECT_EQ(notice->txt_new_card_remain_time->text().rfind(StringManager::FindUIString("BATTLE_REPLAY_REMAIN_TIME") + " ", 0), 0u);
  ui.Screenshot("shop_notice_new_card_strip");
  ui.Tap("UIShopNotice/Panel/NewCards/Go");
  Frames(2);
  EXPECT_FALSE(notice->gameObject()->activeSelf());
  EXPECT_EQ(menu_moves, (std::vector<int>{1}));
  // The next check announces no card twice.
  notice->Check_N_Show(true, false);
  ASSERT_TRUE(Wait(std::chrono::seconds(5)));
  EXPECT_TRUE(notice->list_new_card().empty());
  EXPECT_FALSE(notice->tr_new_card_root->activeSelf());
}

}  // namespace
}  // namespace shoptest
