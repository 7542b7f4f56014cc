#pragma once
// The cash shop page on the sample popup root with the screen lock, the
// spinner and the notices; the sample player logged in; the store fake
// with the sample's ruby products; every shop call going over HTTP to the
// loopback game server, answered by the sample server's shop with its
// receipt ledger (a test may answer a call itself). The page's hooks
// record the menu moves and the account bar's count-ups.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/assembly/shop/ShopLobbyLink.h"
#include "app/platform/IAP_PurchaseManager.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/ServerConfig.h"
#include "net_client/ClientFixture.h"
#include "platform/PlatformEvents.h"
#include "platform/SampleStorefront.h"
#include "platform/Store.h"
#include "platform/StoreSignature.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "support/LoopbackGameServer.h"
#include "support/ScreenDriver.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/player/SamplePlayer.h"
#include "ui/framework/PlatformUiInstall.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "userdata/LoginReplyFixture.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/ShopSamples.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"

namespace shoptest {

using json = nlohmann::ordered_json;

inline std::string ReadData(const std::string& path) { return uitest::ReadFile(std::string(PROJECT_DATA_DIR) + path); }

// The interface strings with the sample server's own rows added.
inline RefDataTableText UiStrings() {
  json table = json::parse(ReadData("/refdata/RefUIString.json"));
  const json sample = json::parse(ReadData("/sample_server/refdata_rows.json"))["RefUIString"];
  for (const auto& [code, text] : sample.items()) {
    json row = {Util::MakeHashCode(code), "sample", text, text};
    for (size_t i = row.size(); i < table["c"].size(); ++i) row.push_back("");
    table["r"].push_back(row);
  }
  return {"RefUIString", table.dump()};
}

inline platform::StoreProduct Product(const std::string& id, const std::string& price) {
  platform::StoreProduct p;
  p.storeId = id;
  p.metadata.localizedPriceString = "$" + price;
  p.metadata.localizedPrice = price;
  p.metadata.isoCurrencyCode = "USD";
  return p;
}

// A reply of the fields given, as the server writes it (result 1 unless given).
inline std::shared_ptr<MsgPackMessage> Reply(const json& fields) { return ReplyJson::Pack(fields); }

class ShopTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    AsyncJobManager::InitSingleton();
    quiet_ = std::make_unique<engine::LogCapture>();
    LoadTables();
    PopupSamples::BuildScreenLock(*ui_root)->GetComponent<UIScreenLock>()->InitSingleton();
    ui.Get("NetworkLoading").GetComponent<UINetworkLoading>()->InitSingleton();
    NoticeSamples::BuildNoticeLayer(*ui_root)->InitSingleton();
    page_root = WidgetSamples::Rect("Pages", ui_root, {0, 0}, {1080, 1700});
    page_root->transform().SetSiblingIndex(0);  // below the popups and notices, as the lobby's pages are
    shop = ShopSamples::Build(*page_root);
    shop->InitSingleton();
    LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
    platform::PlatformEvents::Clear();
    engine.CreateGameObject("PlatformEvents")->AddComponent<platform::PlatformEventPump>();
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    answers->SetStoreKey(store_key.public_pem);
    Login();
    for (int64_t id : {MessageID::CheckSession, MessageID::Shop_Buy, MessageID::Shop_Purchase,
                       MessageID::Shop_CheckPrePurchase, MessageID::LeaguePackage_Activate}) {
      game.SetAnswer(id, [this](const MsgPackMessage& request) { return answers->Call(request); });
    }
    ServerConfig::current() = ServerConfig{};
    ServerConfig::current().server_url = game.BaseUrl();
    HttpClient::SetHost(&host);
    HttpClient::instance().prepareServerUrl(nullptr);
    InstallPlatformUi();
    ShopLobbyLink::Install();
    ShopHooks& hooks = ShopHooks::Get();
    hooks.menu_move = [this](int page) { menu_moves.push_back(page); };
    hooks.account_count_up = [this](int32_t type, int32_t steps) { count_ups.push_back({type, steps}); };
    host_object = engine.CreateGameObject("LobbyHost");
    hooks.routine_host = [this]() -> engine::Component* { return host_object->AddComponent<testing_support_host>(); };
    StartStore();
  }
  void TearDown() override {
    RunUntil([&] { return game.answered() == static_cast<int>(game.requests().size()); });
    ShopLobbyLink::Uninstall();
    platform::Store::Reset();
    platform::PlatformEvents::Clear();
    HttpClient::SetHost(nullptr);
    ServerConfig::current() = ServerConfig{};
    UserDataManager::DestroyInstance();
    quiet_.reset();
    AsyncJobManager::DestroySingleton();
    uitest::PopupTest::TearDown();
  }

  struct testing_support_host : engine::Component {};

  void LoadTables() {
    reftest::LoadFresh({UiStrings(), {"RefShop", ReadData("/refdata/RefShop.json")},
                        {"RefPurchaseInfo", ReadData("/refdata/RefPurchaseInfo.json")},
                        {"RefString", ReadData("/refdata/RefString.json")},
                        {"RefShopConfig", ReadData("/refdata/RefShopConfig.json")},
                        {"RefLeaguePackage", ReadData("/refdata/RefLeaguePackage.json")}});
  }
  void Login() {
    auto request = std::make_shared<MsgPackMessage>();
    request->put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    UserDataManager::instance().SetUserData(*MsgPackMessage::Read(bytes));
  }
  // The store adapter of one run: a fresh one, initialised a frame later,
  // which takes over the purchases the store kept open.
  void StartStore() {
    platform::Store::SetInitFailure(std::nullopt);  // the host's store is disabled by default
    platform::Store::SetCatalogue({Product("sample.ruby.small", "0.99"), Product("sample.ruby.medium", "4.99"),
                                   Product("sample.ruby.large", "9.99"), Product("sample.league.iron", "2.99"), Product("sample.emoticon.9", "0.99"),
                                   Product("sample.vip", "6.99"), Product("sample.scheduled.summer", "0.99")});
    engine::GameObject* o = engine.CreateGameObject("IAP");
    store = IAP_PurchaseManager::InitSingleton(*o);
    store->InitPurchaseInfo();
    platform::PlatformEvents::Drain();
    Frames(3);
    EXPECT_TRUE(store->initialised());
  }
  // The sample store in place of the fake's catalogue: the sample's ruby
  // products, its dialog answering `pay()`, receipts signed with the
  // fixture's key for the sample player, open purchases kept in
  // `open_file` (none: in memory); the next adapter's run takes it up.
  void InstallStorefront(std::function<bool()> pay, const std::filesystem::path& open_file = {}) {
    platform::SampleStorefrontSetup setup;
    setup.signing_key_pem = store_key.private_pem;
    setup.catalogue = [] { return std::vector<platform::StoreProduct>{Product("sample.ruby.small", "0.99")}; };
    setup.account = [] { return std::to_string(SamplePlayer::kSeedUserId); };
    setup.confirm = [pay](const platform::StoreProduct&, std::function<void(bool)> answer) { answer(pay()); };
    setup.open_file = open_file;
    platform::SampleStorefront::Install(std::move(setup));
  }
  // The run ends without its destroy callbacks (the engine torn down): the
  // adapter and its callbacks go; the store keeps what was not confirmed.
  void EndRun() {
    engine::GameObject::Destroy(store->gameObject());
    Frames(1);
    store = nullptr;
  }

  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Tick(0.02);
      platform::PlatformEvents::Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Frames until every request sent so far has its answer delivered.
  void Answered() {
    RunUntil([&] { return game.answered() == static_cast<int>(game.requests().size()) && NoJobRunning(); });
    RunUntil([] { return false; }, std::chrono::milliseconds(250));
  }
  // Frames until the n-th request of an id has been answered and handled.
  void Await(int64_t id, size_t n, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // The answer still crosses the loopback to the client's job after the
    // server has sent it: a busy machine can take longer than any fixed wait.
    RunUntil([&] { return Sent(id) >= n && game.answered() == static_cast<int>(game.requests().size()) && NoJobRunning(); },
             limit);
    RunUntil([] { return false; }, std::chrono::milliseconds(250));
  }
  static bool NoJobRunning() {
    const AsyncJobManager* jobs = AsyncJobManager::instance();
    return jobs == nullptr || jobs->pendingWork() == 0;
  }
  size_t Sent(int64_t id) const {
    size_t n = 0;
    for (const auto& r : game.requests()) n += r->getLong(NetConst::Message_ID) == id ? 1 : 0;
    return n;
  }
  std::shared_ptr<MsgPackMessage> Last(int64_t id) const {
    std::shared_ptr<MsgPackMessage> last;
    for (const auto& r : game.requests()) {
      if (r->getLong(NetConst::Message_ID) == id) last = r;
    }
    return last;
  }
  static std::string Str(const MsgPackMessage& m, const char* key) {
    const MsgPackValue* v = m.get(key);
    const std::string* s = v != nullptr ? v->Get<std::string>() : nullptr;
    return s != nullptr ? *s : std::string();
  }
  void OpenShop() {
    shop->Show();
    Frames(3);
  }
  std::string PopupText() const {
    const auto open = OpenPopups();
    return open.empty() || open.back()->text_desc == nullptr ? std::string() : open.back()->text_desc->text();
  }
  // Answers the newest popup: the confirm of an Ok, the Yes of a YesNo.
  void Confirm() {
    const auto open = OpenPopups();
    ASSERT_FALSE(open.empty());
    Frames(40);  // the popup's opening plays before it takes taps
    UIPopup* p = open.back();
    ui.Tap(*p->button_list[p->button_list.size() > 1 && p->button_list[1]->gameObject()->activeSelf() ? 1 : 0]->gameObject());
    Frames(40);  // and its closing, which holds the touches meanwhile
  }
  // Taps a row's buy button and answers the question and the server's checks.
  void TapBuy(UICashShop_Item& row) {
    engine::GameObject* button = row.btn_buy != nullptr ? row.btn_buy->gameObject() : nullptr;
    ASSERT_NE(button, nullptr);
    ui.Tap(*button);
    Frames(2);
  }
  void Buy(UICashShop_Item& row) {
    engine::GameObject* button = nullptr;
    for (int i = 0; i < row.gameObject()->childCount(); ++i) {
      if (row.gameObject()->GetChild(i)->name() == "Buy") button = row.gameObject()->GetChild(i);
    }
    ASSERT_NE(button, nullptr);
    const size_t checks = Sent(MessageID::CheckSession);
    ui.Tap(*button);
    Await(MessageID::CheckSession, checks + 1, std::chrono::seconds(5));
  }
  int64_t Rubies() const {
    const auto& game_data = UserDataManager::instance().game_data();
    return game_data != nullptr ? game_data->Cash() : -1;
  }
  // The store delivers a purchase of the sample player's with a receipt
  // signed by the store's key.
  void DeliverSigned(const std::string& key, const std::string& transaction) {
    platform::Store::DeliverRawReceipt(
        key, transaction,
        platform::SampleStorefront::Receipt(store_key.private_pem,
                                            {key, transaction, std::to_string(SamplePlayer::kSeedUserId), 0}));
  }
  void Deliver(const std::string& key, const std::string& transaction) {
    DeliverSigned(key, transaction);
    platform::PlatformEvents::Drain();
    const size_t receipts = Sent(MessageID::Shop_Purchase);
    Await(MessageID::Shop_Purchase, receipts + 1, std::chrono::milliseconds(3000));
  }
  static std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }

  platform::StoreKeyPair store_key = platform::StoreSignature::MakeKey();
  screen_test::ScreenDriver ui{engine};
  engine::GameObject* page_root = nullptr;
  engine::GameObject* host_object = nullptr;
  UICashShop* shop = nullptr;
  IAP_PurchaseManager* store = nullptr;
  std::unique_ptr<SampleAnswers> answers;
  testing_support::LoopbackGameServer game;
  net_client_test::RecordingHost host;
  std::vector<int> menu_moves;
  std::vector<std::pair<int32_t, int32_t>> count_ups;

 private:
  std::unique_ptr<engine::LogCapture> quiet_;
};

}  // namespace shoptest
