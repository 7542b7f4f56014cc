/*
 * Follows purchases through IAP_PurchaseManager, from the shop's request through the store's
 * delivery and the server's reply to the confirmation that closes the transaction. The fake store
 * keeps unconfirmed transactions pending, even after a manager is destroyed, which lets a test
 * play a second run of the game. Server replies are held back in shop_ and given by hand, so the
 * state between delivery and reply can be checked. The purchase preference links runs: it holds
 * the row being bought and returns to 0 on confirmation.
 */
#include "app/platform/IAP_PurchaseManager.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "app/platform/PlatformFixture.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "refdata/shop/RefPurchaseInfo.h"

namespace {

using platform::Store;
using platform::StoreProduct;

// One purchase sent to the game server. Keeping on_reply lets a test choose when, in which order
// and with what result the server answers.
struct ShopCall {
  std::string product_id;
  std::string receipt;
  int slot;
  std::function<void(bool)> on_reply;
};

class IAP_PurchaseManagerTest : public platform_test::PlatformFixture {
 protected:
  // Four google rows and one apple row are set up, but the catalogue sells three products: emote_1
  // has a row and no store entry. Type 99 on odd_1 is a product type without a display name.
  IAP_PurchaseManagerTest() {
    AddRow(11, "google", "gem_1", 1, 0);
    AddRow(12, "google", "monthly_1", 7, 0);
    AddRow(13, "apple", "gem_1_ios", 1, 0);
    AddRow(14, "google", "odd_1", 99, 0);
    AddRow(15, "google", "emote_1", 16, 0);
    AddUIString("POPUP_REPAY_DESC", "repay {0}.");
    AddUIString("SHOP_CASHSHOP_TAB_RUBY", "Rubies");
    AddUIString("SHOP_MONTH_VIP1", "Monthly");
    AddUIString("SKIN_EMOTICON_TITLE", "Emotes");
    Store::SetInitFailure(std::nullopt);
    Store::SetCatalogue({Product("gem_1", "$1.99", "1.99"), Product("monthly_1", "$5.00", "5"),
                         Product("odd_1", "$3.00", "3")});
    PlatformUi& ui = PlatformUi::current();
    ui.send_shop_purchase = [this](const std::string& platform, const std::string& product, const std::string& receipt,
                                   int slot, std::function<void(bool)> on_reply) {
      EXPECT_EQ(platform, "google");
      shop_.push_back({product, receipt, slot, std::move(on_reply)});
    };
    ui.reset_data_load = [this] { ui_.push_back("reset shop"); };
    ui.multipack_cancel_purchase = [this] { ui_.push_back("multipack cancel"); };
    ui.monthly_enable = [this] { ui_.push_back("monthly enable"); };
  }

  static void AddRow(int32_t id, const char* platform, const char* key, int32_t type, int32_t ref_id) {
    auto row = std::make_shared<RefPurchaseInfo>();
    row->id = id;
    row->platform = platform;
    row->purchase_key = key;
    row->product_type = type;
    row->product_ref_id = ref_id;
    // Rows are filed under the type's name and then by id, so adding an id again replaces the row.
    RefDataManager::ref_datas()[std::string(RefPurchaseInfo::Type().name)][id] = row;
  }
  static StoreProduct Product(const char* id, const char* price_text, const char* price) {
    StoreProduct product;
    product.storeId = id;
    // The shown price text and the plain decimal price are separate values; price labels use the
    // first, revenue reports the second.
    product.metadata = {price_text, price, "USD", std::string("Title of ") + id, "desc"};
    return product;
  }

  // The drain delivers the store's initialisation answer, and with it any purchase still pending
  // from an earlier manager.
  IAP_PurchaseManager* Started() {
    IAP_PurchaseManager* manager = IAP_PurchaseManager::InitSingleton(*engine_.CreateGameObject("iap"));
    manager->InitPurchaseInfo();
    Drain();
    return manager;
  }
  // What a shop screen does on code 0.
  uint8_t Buy(IAP_PurchaseManager& manager, const char* key, int slot, int32_t row) {
    // The preference is written on code 0 alone, so a refused request cannot overwrite the row of
    // the purchase under way.
    uint8_t code = manager.PurchaseItemReq(key, slot);
    if (code == 0) LocalPref::setInt(Const::PrefID_PurchaseItem, row);
    return code;
  }
  static void Deliver(const char* key, const char* transaction) {
    // The orderId and SIG- texts double as markers that a test can look for in the log.
    Store::DeliverPurchase(key, transaction, std::string("{\"orderId\":\"") + transaction + "\"}", "SIG-" + std::string(transaction));
  }

  std::vector<ShopCall> shop_;
};

TEST_F(IAP_PurchaseManagerTest, RequestCodesAndLock) {
  IAP_PurchaseManager* manager = IAP_PurchaseManager::InitSingleton(*engine_.CreateGameObject("iap"));
  EXPECT_EQ(manager->PurchaseItemReq("gem_1", 3), 2);  // before the store answered
  EXPECT_EQ(lock_depth_, 0);
  manager->InitPurchaseInfo();
  Drain();
  EXPECT_EQ(ui_, std::vector<std::string>{"reset shop"});
  EXPECT_EQ(Buy(*manager, "gem_1", 3, 11), 0);
  EXPECT_EQ(lock_depth_, 1);
  // Code 1 means another purchase is still open. The refusal must leave the first one's slot 3 and
  // row 11 untouched, as the next checks show.
  EXPECT_EQ(Buy(*manager, "monthly_1", 5, 12), 1);
  EXPECT_EQ(manager->selected_item(), 3);
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, 0), 11);
  EXPECT_EQ(Store::calls(), (std::vector<std::string>{"init 4", "purchase gem_1"}));
}

TEST_F(IAP_PurchaseManagerTest, OnlyGoogleRowsRegisterAndOnlyOnce) {
  IAP_PurchaseManager* manager = Started();
  LocalPref::setInt(Const::PrefID_PurchaseItem, 12);
  manager->InitPurchaseInfo();
  Drain();
  // Four products are registered, for rows 11, 12, 14 and 15; the apple row 13 is left out. The
  // second InitPurchaseInfo adds no further init call.
  EXPECT_EQ(Store::calls(), std::vector<std::string>{"init 4"});
}

TEST_F(IAP_PurchaseManagerTest, InitialisationFailuresLogTheirReasonAndRefuseEverything) {
  struct Case {
    platform::InitializationFailureReason reason;
    engine::LogLevel level;
    const char* line;
  };
  for (const Case& c : {Case{platform::InitializationFailureReason::PurchasingUnavailable, engine::LogLevel::kInfo,
                             "Billing disabled!"},
                        Case{platform::InitializationFailureReason::NoProductsAvailable, engine::LogLevel::kInfo,
                             "No products available for purchase!"},
                        Case{platform::InitializationFailureReason::AppNotKnown, engine::LogLevel::kError,
                             "Is your App correctly uploaded on the relevant publisher console?"}}) {
    SCOPED_TRACE(c.line);
    Store::SetInitFailure(c.reason);
    engine::LogCapture log;
    IAP_PurchaseManager* manager = Started();
    EXPECT_TRUE(log.Contains(c.level, c.line));
    // A store that failed to start refuses with the same code 2 as one that has not answered yet.
    EXPECT_EQ(manager->PurchaseItemReq("gem_1", 1), 2);
    EXPECT_EQ(manager->GetLocalizedPriceString("gem_1"), "-null-");
    engine_.Destroy(manager->gameObject());
    engine_.Tick(0.016);
  }
}

TEST_F(IAP_PurchaseManagerTest, PriceTexts) {
  // Known to the store but not for sale, which must read the same as a key the store has never
  // heard of.
  StoreProduct unavailable = Product("monthly_1", "$5.00", "5");
  unavailable.availableToPurchase = false;
  Store::SetCatalogue({Product("gem_1", "$1.99", "1.99"), unavailable});
  IAP_PurchaseManager* manager = Started();
  EXPECT_EQ(manager->GetLocalizedPriceString("gem_1"), "$1.99");
  EXPECT_EQ(manager->GetLocalizedPriceString("monthly_1"), "-null-");
  EXPECT_EQ(manager->GetLocalizedPriceString("not_sold"), "-null-");
}

TEST_F(IAP_PurchaseManagerTest, AGrantedPurchaseIsConfirmedReportedAndClearsThePreference) {
  // The purchase event expected below is reported to Facebook for a logged-in player.
  platform::Facebook::SetLoggedIn(true);
  engine::LogCapture log;
  IAP_PurchaseManager* manager = Started();
  ASSERT_EQ(Buy(*manager, "gem_1", 3, 11), 0);
  Deliver("gem_1", "T1");
  Drain();
  ASSERT_EQ(shop_.size(), 1u);
  EXPECT_EQ(shop_[0].slot, 3);
  // Delivery by the store does not finish the purchase; it stays in progress until the server
  // replies.
  EXPECT_TRUE(manager->IsProgressPurchase());
  shop_[0].on_reply(true);
  EXPECT_FALSE(manager->IsProgressPurchase());
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, -1), 0);
  EXPECT_TRUE(Store::pendingTransactions().empty());
  ASSERT_EQ(platform::Offerwall::calls().size(), 1u);
  // The price in millionths is worked in decimal: 1.99 is exactly 1,990,000.
  EXPECT_NE(platform::Offerwall::calls()[0].find("\"price_amount_micros\":1990000"), std::string::npos);
  // The offerwall report carries the formatted price next to the amount in millionths.
  EXPECT_NE(platform::Offerwall::calls()[0].find("\"productId\":\"gem_1\",\"type\":\"inapp\",\"price\":\"$1.99\""),
            std::string::npos);
  // Revenue takes the plain decimal 1.99 and the currency code, not the "$1.99" shown to the
  // player.
  EXPECT_EQ(platform::Attribution::calls(), std::vector<std::string>{"revenue TESTREV 1.99 USD"});
  EXPECT_EQ(platform::Facebook::calls(), std::vector<std::string>{"purchase 1.99 USD Ordovane_Purchase=Title of gem_1"});
  EXPECT_TRUE(popups_.empty());  // no repay popup: the purchase was started in this run
  for (const auto& line : log.lines()) {
    // Receipts prove a payment, so neither the signature nor the payload may turn up in the log at
    // any level.
    EXPECT_EQ(line.text.find("SIG-"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("orderId"), std::string::npos) << line.text;
  }
}

TEST_F(IAP_PurchaseManagerTest, AServerFailureBlocksTheRunAndTheStoreOffersItAgainNextRun) {
  IAP_PurchaseManager* manager = Started();
  ASSERT_EQ(Buy(*manager, "gem_1", 3, 11), 0);
  Deliver("gem_1", "T1");
  Drain();
  shop_[0].on_reply(false);
  EXPECT_EQ(popups_, std::vector<std::string>{"ERROR_PURCHASE_CANNOT_COMPLETE_ALL_STEP_TITLE/"
                                              "ERROR_PURCHASE_CANNOT_COMPLETE_ALL_STEP_DESC/"
                                              "ERROR_PURCHASE_CANNOT_COMPLETE_ALL_STEP_BUTTON"});
  EXPECT_EQ(lock_depth_, 0);
  // The lock is gone, but the unfinished purchase still blocks requests, including those for other
  // products.
  EXPECT_EQ(manager->PurchaseItemReq("monthly_1", 1), 1);
  // Leaving the transaction unconfirmed is what makes the store offer it again; confirming it here
  // would lose a paid purchase.
  EXPECT_EQ(Store::pendingTransactions(), std::vector<std::string>{"T1"});
  EXPECT_TRUE(platform::Attribution::calls().empty());

  // The next run: the open purchase comes again, without a slot, and the
  // repay popup names the row the preference holds.
  engine_.Destroy(manager->gameObject());
  engine_.Tick(0.016);
  // Cleared before Started, because the open purchase is delivered during its drain.
  shop_.clear();
  manager = Started();
  ASSERT_EQ(shop_.size(), 1u);
  // The slot was held in the destroyed manager's memory, so the redelivered purchase goes out with
  // -1.
  EXPECT_EQ(shop_[0].slot, -1);
  // A purchase the store brings back does not count as one the player has started, so it does not
  // mark the manager as busy.
  EXPECT_FALSE(manager->IsProgressPurchase());
  shop_[0].on_reply(true);
  // The preference still holds row 11, whose product type 1 is named Rubies.
  EXPECT_EQ(popups_.back(), "POPUP_REPAY_TITLE/repay Rubies.");
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, -1), 0);
}

TEST_F(IAP_PurchaseManagerTest, TwoOpenAtStartUpAreEachClosedByTheirOwnReply) {
  // Two purchases an earlier run left open: the store hands both over at once.
  {
    IAP_PurchaseManager* first = Started();
    Store::DeliverPurchase("gem_1", "TA", "{}", "sa");
    Store::DeliverPurchase("monthly_1", "TB", "{}", "sb");
    Drain();
    // Neither purchase was answered, so both are still pending in the store when the next manager
    // starts.
    engine_.Destroy(first->gameObject());
    engine_.Tick(0.016);
  }
  shop_.clear();
  // Row 12 is the monthly product, which is the name the popup is expected to show.
  LocalPref::setInt(Const::PrefID_PurchaseItem, 12);
  IAP_PurchaseManager* manager = Started();
  ASSERT_EQ(shop_.size(), 2u);
  EXPECT_EQ(manager->open_purchase_count(), 2u);
  // The replies come in the other order: each closes its own transaction.
  shop_[1].on_reply(true);
  // Closing TB must leave TA pending, so a reply has to be tied to its own transaction and not to
  // the latest one delivered.
  EXPECT_EQ(Store::pendingTransactions(), std::vector<std::string>{"TA"});
  EXPECT_EQ(platform::Attribution::calls(), std::vector<std::string>{"revenue TESTREV 5 USD"});
  // Only the first confirmation of the run names the row.
  EXPECT_EQ(popups_, std::vector<std::string>{"POPUP_REPAY_TITLE/repay Monthly."});
  shop_[0].on_reply(true);
  EXPECT_TRUE(Store::pendingTransactions().empty());
  EXPECT_EQ(platform::Attribution::calls().back(), "revenue TESTREV 1.99 USD");
  // The first confirmation has already used up the preference, so the second adds no popup.
  EXPECT_EQ(popups_.size(), 1u);
}

TEST_F(IAP_PurchaseManagerTest, TheRepayPopupNamesTheRowThePreferenceHolds) {
  struct Case {
    int32_t row;
    const char* popup;
  };
  // Row 11 gives Rubies and row 15 gives Emotes. Row 14 exists but its type has no name, so the
  // placeholder is filled with nothing, and 99 matches no row, so no popup appears. The preference
  // is cleared in all four cases.
  for (const Case& c : {Case{11, "POPUP_REPAY_TITLE/repay Rubies."}, Case{15, "POPUP_REPAY_TITLE/repay Emotes."},
                        Case{14, "POPUP_REPAY_TITLE/repay ."}, Case{99, nullptr}}) {
    SCOPED_TRACE(c.row);
    popups_.clear();
    shop_.clear();
    LocalPref::setInt(Const::PrefID_PurchaseItem, c.row);
    IAP_PurchaseManager* manager = Started();
    // Delivered without a Buy beforehand, which makes it a purchase from outside this run and so
    // one that brings up the repay popup.
    Deliver("gem_1", "T1");
    Drain();
    ASSERT_EQ(shop_.size(), 1u);
    shop_[0].on_reply(true);
    EXPECT_EQ(popups_, c.popup ? std::vector<std::string>{c.popup} : std::vector<std::string>{});
    EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, -1), 0);
    engine_.Destroy(manager->gameObject());
    engine_.Tick(0.016);
  }
}

TEST_F(IAP_PurchaseManagerTest, ForceCompleteClosesWithoutReportingRevenue) {
  IAP_PurchaseManager* manager = Started();
  ASSERT_EQ(Buy(*manager, "gem_1", 3, 11), 0);
  Deliver("gem_1", "T1");
  Drain();
  // Adds the force-complete flag to the login reply, from where the client keeps it for the
  // purchase manager.
  reply_with_ = [](const MsgPackMessage&, MsgPackMessage& reply) {
    reply.put("force_complete", MsgPackValue(int32_t{1}));
  };
  HttpClient::instance().Login([](auto) {});
  ASSERT_EQ(HttpClient::instance().purchase_force_complete(), 1);
  // The server refuses, yet the flag closes the transaction anyway. No revenue is reported, since
  // the purchase was not granted.
  shop_[0].on_reply(false);
  EXPECT_TRUE(Store::pendingTransactions().empty());
  EXPECT_FALSE(manager->IsProgressPurchase());
  // The flag is used up by one purchase, so a later failure is not closed by it too.
  EXPECT_EQ(HttpClient::instance().purchase_force_complete(), 0);
  EXPECT_TRUE(platform::Attribution::calls().empty());
  EXPECT_TRUE(platform::Offerwall::calls().empty());
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, -1), 0);
}

TEST_F(IAP_PurchaseManagerTest, AReceiptThatDoesNotParseStaysOpenInTheStore) {
  IAP_PurchaseManager* manager = Started();
  ASSERT_EQ(Buy(*manager, "gem_1", 3, 11), 0);
  engine::LogCapture log;
  // The outer receipt is valid JSON, but its Payload is not, so the failure comes at the inner
  // parse.
  Store::DeliverRawReceipt("gem_1", "TX", "{\"Store\":\"GooglePlay\",\"TransactionID\":\"TX\",\"Payload\":\"not json\"}");
  Drain();
  EXPECT_TRUE(shop_.empty());
  // The player can buy again after the bad receipt: the purchase is no longer in progress and the
  // lock is released, while the transaction stays pending.
  EXPECT_FALSE(manager->IsProgressPurchase());
  EXPECT_EQ(lock_depth_, 0);
  EXPECT_EQ(Store::pendingTransactions(), std::vector<std::string>{"TX"});
  ASSERT_EQ(log.texts(engine::LogLevel::kError).size(), 1u);
  // The error line must not quote the payload it failed to read.
  EXPECT_EQ(log.texts(engine::LogLevel::kError)[0].find("not json"), std::string::npos);
}

TEST_F(IAP_PurchaseManagerTest, StoreFailuresFreeTheScreensThatStartedThem) {
  IAP_PurchaseManager* manager = Started();
  for (const char* key : {"gem_1", "monthly_1"}) {
    ui_.clear();
    ASSERT_EQ(Buy(*manager, key, 1, 11), 0);
    Store::FailPurchase(key, platform::PurchaseFailureReason::UserCancelled);
    Drain();
    // Both screens are told whichever product failed, so the same four entries appear for gem_1
    // and monthly_1.
    EXPECT_EQ(ui_, (std::vector<std::string>{"lock", "unlock", "multipack cancel", "monthly enable"}));
    EXPECT_FALSE(manager->IsProgressPurchase());
    // The preference stays until the next confirmation.
    EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, 0), 11);
  }
}

}  // namespace
