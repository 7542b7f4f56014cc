// A real-money purchase by taps: the login check and the question, the
// server's pre-check, the store, the receipt to the server and its grant;
// the refusals on each leg; a run that ends before the answer; the
// purchases the store delivers again; replies with parts missing or mistyped;
// the sample store's dialog cancelling, and its purchase kept across a stop.

#include "ui/screens/shop/ShopFixture.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/ui/widgets/ScrollRect.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"

namespace shoptest {
namespace {

size_t Confirms(const std::string& transaction) {
  const auto& calls = platform::Store::calls();
  return static_cast<size_t>(std::count(calls.begin(), calls.end(), "confirm " + transaction));
}

// The sample player's wallet as a synced game row.
json WalletSync(int64_t bought, const json& cash_value) {
  (void)bought;
  return {{"/user", {{"/game", {{"", {{"c", {"user_id", "cash_system", "cash_bought"}},
                                      {"r", {{7001, 0, cash_value}}}}}}}}}};
}

class ShopPurchaseTest : public ShopTest {
 protected:
  UICashShop_Item& FirstRuby() { return *shop->ruby_product_source; }
  // Up to the store: the buy tapped, the question answered, the pre-check passed.
  void StartBuy(UICashShop_Item& row) {
    Buy(row);
    const size_t checks = Sent(MessageID::Shop_CheckPrePurchase);
    Confirm();
    Await(MessageID::Shop_CheckPrePurchase, checks + 1, std::chrono::milliseconds(3000));
  }
  void TearDownRun() {
    EndRun();
    engine::GameObject::Destroy(shop->gameObject());
    Frames(1);
  }
  void NewRun() {
    shop = ShopSamples::Build(*page_root);
    shop->InitSingleton();
    const size_t receipts = Sent(MessageID::Shop_Purchase);
    StartStore();
    Await(MessageID::Shop_Purchase, receipts + 1, std::chrono::milliseconds(3000));
  }
};

TEST_F(ShopPurchaseTest, ARubyBuyIsCheckedSoldAndGrantedOnceWithItsRubiesCountedUp) {
  OpenShop();
  const int64_t before = Rubies();
  Buy(FirstRuby());
  ASSERT_EQ(Sent(MessageID::CheckSession), 1u);
  EXPECT_EQ(PopupText(), StringManager::Format(Ui("SHOP_CASHSHOP_QUESTION_BUY_CASH"), {"160"}));
  Confirm();
  Await(MessageID::Shop_CheckPrePurchase, 1);
  ASSERT_NE(Last(MessageID::Shop_CheckPrePurchase), nullptr);
  EXPECT_EQ(Str(*Last(MessageID::Shop_CheckPrePurchase), "purchase_key"), "sample.ruby.small");
  EXPECT_EQ(platform::Store::calls().back(), "purchase sample.ruby.small");
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, 0), 1);
  EXPECT_TRUE(UIScreenLock::IsShown());

  Deliver("sample.ruby.small", "T1");
  const auto receipt = Last(MessageID::Shop_Purchase);
  ASSERT_NE(receipt, nullptr);
  EXPECT_EQ(Str(*receipt, "platform"), "google");
  EXPECT_EQ(Str(*receipt, "purchase_key"), "sample.ruby.small");
  EXPECT_NE(Str(*receipt, "receipt").find("T1"), std::string::npos);
  EXPECT_EQ(Confirms("T1"), 1u);
  EXPECT_TRUE(platform::Store::pendingTransactions().empty());
  EXPECT_EQ(Rubies(), before + 160);  // the first-time bonus doubles 80
  EXPECT_EQ(count_ups, (std::vector<std::pair<int32_t, int32_t>>{{30, 4}}));
  EXPECT_EQ(PopupText(), Ui("SHOP_CASHSHOP_COMPLETE_BUY_CASH"));
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, 0), 0);
  EXPECT_FALSE(UIScreenLock::IsShown());
  // The icons fly once the popup is closed: one, then pairs.
  Confirm();
  Frames(30);
  EXPECT_EQ(FirstRuby().launched_icons(), 4);
}

TEST_F(ShopPurchaseTest, ThePreCheckAndTheStoreRefuseWithTheirOwnMessages) {
  struct Case {
    const char* name;
    std::shared_ptr<MsgPackMessage> reply;
    std::string popup;
  };
  const std::vector<Case> cases = {
      {"refused", ReplyJson::Refusal(5, "sold out"), StringManager::Format(Ui("SHOP_ERROR_CANNOT_PURCHASE"), {"sold out"})},
      {"limit", Reply({{"check_result", 1}}), Ui("SHOP_BUY_LIMIT")},
      {"other value", Reply({{"check_result", 2}}), ""},
      {"as text", Reply({{"check_result", "0"}}), ""},
      {"missing", Reply(json::object()), ""},
  };
  OpenShop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.SetReply(MessageID::Shop_CheckPrePurchase, c.reply);
    platform::Store::calls().clear();
    StartBuy(FirstRuby());
    EXPECT_EQ(PopupText(), c.popup);
    EXPECT_TRUE(platform::Store::calls().empty());
    EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, 0), 0);
    if (!OpenPopups().empty()) Confirm();
  }
  // A purchase in progress: the store refuses, the preference stays unwritten.
  game.SetAnswer(MessageID::Shop_CheckPrePurchase, [this](const MsgPackMessage& r) { return answers->Call(r); });
  store->SetPurchaseFail();
  StartBuy(FirstRuby());
  EXPECT_EQ(PopupText(), Ui("SHOP_CASHSHOP_PAY_ING"));
  Confirm();
  // The store not initialised: said so, nothing written.
  EndRun();
  StartBuy(FirstRuby());
  EXPECT_EQ(PopupText(), Ui("SHOP_PURCHASE_NOT_STARTED"));
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, 0), 0);
}

// The sample store's dialog answers no: the purchase fails as cancelled,
// the person is told, nothing is sent or granted, and the next buy starts.
TEST_F(ShopPurchaseTest, APurchaseCancelledInTheStoresDialogSaysSoAndGrantsNothing) {
  bool pay = false;
  InstallStorefront([&pay] { return pay; });
  EndRun();
  StartStore();
  OpenShop();
  const int64_t before = Rubies();
  StartBuy(FirstRuby());
  platform::PlatformEvents::Drain();
  Frames(2);
  EXPECT_EQ(PopupText(), Ui("SHOP_PURCHASE_CANCELLED"));
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_EQ(Sent(MessageID::Shop_Purchase), 0u);
  Confirm();
  pay = true;
  StartBuy(FirstRuby());
  platform::PlatformEvents::Drain();
  Await(MessageID::Shop_Purchase, 1);
  EXPECT_EQ(Rubies(), before + 160);
  EXPECT_TRUE(platform::SampleStorefront::KeptOpen().empty()) << "confirmed, so no longer kept";
}

// Paid in the store, but the client stopped before the game server heard of
// it: the store keeps the purchase, and the next start hands it to the
// server, which grants it once; the start after that has nothing to hand.
TEST_F(ShopPurchaseTest, APurchasePaidBeforeTheClientStoppedIsGrantedOnceAtTheNextStart) {
  const std::filesystem::path open_file =
      std::filesystem::temp_directory_path() / ("shop_open_" + std::to_string(getpid()) + ".json");
  std::filesystem::remove(open_file);
  auto restart = [&] {
    TearDownRun();
    platform::Store::Reset();
    InstallStorefront([] { return true; }, open_file);
  };
  InstallStorefront([] { return true; }, open_file);
  // The dialog's answer held, to stop the client right after it.
  std::function<void(bool)> held;
  platform::SampleStorefrontSetup setup;
  setup.signing_key_pem = store_key.private_pem;
  setup.catalogue = [] { return std::vector<platform::StoreProduct>{Product("sample.ruby.small", "0.99")}; };
  setup.account = [] { return std::to_string(SamplePlayer::kSeedUserId); };
  setup.confirm = [&held](const platform::StoreProduct&, std::function<void(bool)> answer) { held = std::move(answer); };
  setup.open_file = open_file;
  platform::SampleStorefront::Install(std::move(setup));
  EndRun();
  StartStore();
  OpenShop();
  const int64_t before = Rubies();
  StartBuy(FirstRuby());
  ASSERT_TRUE(held);
  held(true);  // the person pays: the store completes the purchase
  platform::PlatformEvents::Clear();  // and the client stops before its delivery reaches the game
  EXPECT_EQ(Sent(MessageID::Shop_Purchase), 0u);
  ASSERT_EQ(platform::SampleStorefront::KeptOpen().size(), 1u);
  restart();
  NewRun();
  EXPECT_EQ(Sent(MessageID::Shop_Purchase), 1u);
  EXPECT_EQ(Rubies(), before + 160);
  EXPECT_TRUE(platform::SampleStorefront::KeptOpen().empty());
  restart();
  shop = ShopSamples::Build(*page_root);
  shop->InitSingleton();
  StartStore();
  Answered();
  EXPECT_EQ(Sent(MessageID::Shop_Purchase), 1u) << "nothing left to hand over";
  std::filesystem::remove(open_file);
}

TEST_F(ShopPurchaseTest, BothBansShowOnlyTheServersNotice) {
  ServerConfig::current().can_buy_ruby = false;
  ShopHooks::Get().country_can_buy_ruby = [] { return false; };
  OpenShop();
  TapBuy(FirstRuby());
  EXPECT_NE(UIInform::instance()->Find(Ui("ALARM_BATTLE_SKILL_HERO_IS_DEAD")), nullptr);
  EXPECT_EQ(UIInform::instance()->Find(Ui("ERROR_NOT_SERVICE_PAYING")), nullptr);
  EXPECT_EQ(Sent(MessageID::CheckSession), 0u);
}

TEST_F(ShopPurchaseTest, ARefusedReceiptStaysOpenRoutesToHelpAndIsGrantedWhenDeliveredAgain) {
  OpenShop();
  const int64_t before = Rubies();
  game.SetReply(MessageID::Shop_Purchase, ReplyJson::Refusal(7, "ledger busy"));
  StartBuy(FirstRuby());
  Deliver("sample.ruby.small", "T1");
  EXPECT_EQ(platform::Store::pendingTransactions(), std::vector<std::string>{"T1"});
  EXPECT_EQ(PopupText(), Ui("ERROR_PURCHASE_CANNOT_COMPLETE_ALL_STEP_DESC"));
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_EQ(Rubies(), before);
  Confirm();
  // Still in progress for this run.
  StartBuy(FirstRuby());
  EXPECT_EQ(PopupText(), Ui("SHOP_CASHSHOP_PAY_ING"));
  Confirm();
  // The next start: the store delivers it again and the server grants it.
  game.SetAnswer(MessageID::Shop_Purchase, [this](const MsgPackMessage& r) { return answers->Call(r); });
  TearDownRun();
  NewRun();
  EXPECT_TRUE(platform::Store::pendingTransactions().empty());
  EXPECT_EQ(Confirms("T1"), 1u);
  EXPECT_EQ(Rubies(), before + 160);
}

// The server granted it, but the run ended before its answer: delivered
// again, the transaction is refused as granted before, and the login's
// force-complete closes it in the store; granted once.
TEST_F(ShopPurchaseTest, ARunEndedBeforeTheAnswerIsGrantedOnceAndClosedAtTheNextStart) {
  OpenShop();
  const int64_t before = Rubies();
  StartBuy(FirstRuby());
  game.SetDelay(MessageID::Shop_Purchase, std::chrono::milliseconds(300));
  DeliverSigned("sample.ruby.small", "T9");
  platform::PlatformEvents::Drain();
  RunUntil([&] { return Sent(MessageID::Shop_Purchase) == 1; });
  TearDownRun();  // the server grants; its answer finds no one
  Answered();
  EXPECT_EQ(Rubies(), before);
  game.SetDelay(MessageID::Shop_Purchase, std::chrono::milliseconds(0));
  // The next start logs in: the server asks for refused purchases to be closed.
  game.SetAnswer(MessageID::Login, [this](const MsgPackMessage& r) { return answers->Call(r); });
  bool logged_in = false;
  HttpClient::instance().Login([&](std::shared_ptr<MsgPackMessage> reply) {
    if (reply != nullptr && reply->succeeded()) {
      UserDataManager::instance().SetUserData(*reply);
      HttpClient::instance().SetClientSession(static_cast<int32_t>(reply->getLong("client_id")),
                                              static_cast<int32_t>(reply->getLong("session_id")));
    }
    logged_in = true;
  });
  ASSERT_TRUE(RunUntil([&] { return logged_in; }));
  ASSERT_EQ(HttpClient::instance().purchase_force_complete(), 1);
  NewRun();
  EXPECT_EQ(Sent(MessageID::Shop_Purchase), 2u);
  EXPECT_TRUE(platform::Store::pendingTransactions().empty());
  EXPECT_EQ(Confirms("T9"), 1u);
  EXPECT_EQ(PopupText(), Ui("ERROR_PURCHASE_CANNOT_COMPLETE_ALL_STEP_DESC"));
  EXPECT_EQ(Rubies(), before + 160);  // the login's wallet: granted once, by the first delivery
}

TEST_F(ShopPurchaseTest, RepliesWithPartsMissingOrMistypedCompleteOnceAndGrantNothingTwice) {
  const json two_rows = {{"c", {"reward_data_set"}}, {"r", {{nullptr}, {nullptr}}}};
  struct Case {
    const char* name;
    json reply;
    int64_t rubies_after;  // -1: unchanged
  };
  const std::vector<Case> cases = {
      {"no sync_data", json::object(), -1},
      {"two common_output rows", {{"sync_data", WalletSync(0, 500)}, {"common_output", two_rows.dump()}}, 500},
      {"cash as text", {{"sync_data", WalletSync(0, "700")}}, 700},
      {"sync_data not a tree", {{"sync_data", 12}}, -1},
  };
  OpenShop();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t before = Rubies();
    const std::string transaction = "TX" + std::to_string(++n);
    game.SetReply(MessageID::Shop_Purchase, Reply(c.reply));
    count_ups.clear();
    StartBuy(FirstRuby());
    Deliver("sample.ruby.small", transaction);
    EXPECT_EQ(Confirms(transaction), 1u);
    EXPECT_TRUE(platform::Store::pendingTransactions().empty());
    EXPECT_EQ(Rubies(), c.rubies_after < 0 ? before : c.rubies_after);
    EXPECT_LE(count_ups.size(), 1u);
    EXPECT_FALSE(UIScreenLock::IsShown());
    while (!OpenPopups().empty()) Confirm();
  }
}

TEST_F(ShopPurchaseTest, ALeaguePackageDeliveredAgainGetsAPlaceholderSlotFirstThenTheScrollThenThePopup) {
  OpenShop();
  game.SetReply(MessageID::Shop_Purchase, Reply({{"sync_data", WalletSync(0, 42)}}));
  platform::Store::DeliverPurchase("sample.league.iron", "TL", R"({"orderId":"TL"})", "SIG-TL");
  // The grant is applied when the answer arrives, before any wait.
  ASSERT_TRUE(RunUntil([&] { return Rubies() == 42; }));
  EXPECT_EQ(menu_moves, std::vector<int>{1});
  ASSERT_FALSE(shop->list_special_package().empty());
  const UICashShop_SpecialPackageSlot* dummy = shop->list_special_package().back();
  EXPECT_EQ(dummy->package_ref_id(), 4);
  EXPECT_EQ(dummy->transform().GetSiblingIndex(), 0);
  shop->scroll->set_verticalNormalizedPosition(0.0f);
  EXPECT_TRUE(OpenPopups().empty());
  Frames(30);  // past 0.5 s: scrolled to the package's marker, no popup yet
  EXPECT_GT(shop->scroll->verticalNormalizedPosition(), 0.0f);
  EXPECT_TRUE(OpenPopups().empty());
  Frames(25);  // past 1 s
  EXPECT_EQ(PopupText(),
            StringManager::Format(Ui("SHOP_PACKAGE_BUY_CONFIRM"), {StringManager::GetPacakgeName(4)}));
}

TEST_F(ShopPurchaseTest, TheFirstRubyProductDeliveredAgainIsSyncedWithoutAPresentation) {
  OpenShop();
  game.SetReply(MessageID::Shop_Purchase, Reply({{"sync_data", WalletSync(0, 77)}}));
  platform::Store::DeliverPurchase("sample.ruby.small", "TR", R"({"orderId":"TR"})", "SIG-TR");
  Await(MessageID::Shop_Purchase, 1);
  Frames(60);
  EXPECT_EQ(Rubies(), 77);
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_TRUE(count_ups.empty());
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

TEST_F(ShopPurchaseTest, AnEmoticonTheWardrobeSoldCompletesThroughItsPopupWithItsProduct) {
  std::string rows = ReadData("/refdata/RefPurchaseInfo.json");
  rows.insert(rows.rfind(']'), R"(,[21, "emoticon_9", "google", "sample.emoticon.9", 16, 9, 0, 0, 0.99])");
  reftest::LoadFresh({UiStrings(), {"RefShop", ReadData("/refdata/RefShop.json")}, {"RefPurchaseInfo", rows}});
  std::vector<int32_t> completed;
  ShopHooks::Get().skin_buy_complete = [&completed](int32_t id) { completed.push_back(id); };
  EndRun();
  StartStore();  // registers the new product
  OpenShop();
  // The wardrobe's purchase carries no shop row (slot 0); nothing changes but the emoticon.
  game.SetReply(MessageID::Shop_Purchase, Reply({{"sync_data", json::object()}}));
  platform::Store::DeliverPurchase("sample.emoticon.9", "TE", R"({"orderId":"TE"})", "SIG-TE");
  Await(MessageID::Shop_Purchase, 1);
  EXPECT_EQ(Confirms("TE"), 1u);
  EXPECT_EQ(PopupText(), Ui("SKIN_EMOTICON_BOUGHT"));
  EXPECT_TRUE(completed.empty());
  Confirm();
  EXPECT_EQ(completed, std::vector<int32_t>{21});
}

}  // namespace
}  // namespace shoptest
