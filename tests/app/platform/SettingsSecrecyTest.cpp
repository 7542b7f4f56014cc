// The keys and tokens of the outside services live in the build's settings
// file: no source file holds one, and no flow writes one to the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/platform/FirebaseControl.h"
#include "app/LobbyState.h"
#include "app/MainControl.h"
#include "app/RootHttpHost.h"
#include "app/platform/AdManager.h"
#include "app/platform/Cafe_PlugManager.h"
#include "app/platform/IAP_PurchaseManager.h"
#include "app/platform/PlatformFixture.h"
#include "app/platform/TapjoyManager.h"
#include "engine/log/Log.h"
#include "net/http/MessageID.h"
#include "refdata/shop/RefPurchaseInfo.h"

namespace {

const std::string kSettings = std::string(PROJECT_DATA_DIR) + "/settings/platform.json";

std::vector<std::string> SecretValues(const PlatformSettings& s) {
  std::vector<std::string> values = {s.offerwall_sdk_key, s.community_client_id, s.community_client_secret,
                                     s.ad_game_id, s.revenue_event_token};
  values.insert(values.end(), s.battle_count_tokens.begin(), s.battle_count_tokens.end());
  std::erase_if(values, [](const std::string& v) { return v.empty(); });
  return values;
}

class SettingsSecrecyTest : public platform_test::PlatformFixture {};

TEST_F(SettingsSecrecyTest, NoSourceFileHoldsAKeyOrToken) {
  PlatformSettings settings;
  std::ifstream file(kSettings);
  std::stringstream text;
  text << file.rdbuf();
  ASSERT_TRUE(PlatformSettings::Parse(text.str(), settings));
  const std::vector<std::string> secrets = SecretValues(settings);
  ASSERT_EQ(secrets.size(), 9u);  // the build has no default advertising game id
  const std::filesystem::path src = std::filesystem::path(PROJECT_DATA_DIR).parent_path() / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream source(entry.path());
    std::stringstream content;
    content << source.rdbuf();
    for (const std::string& secret : secrets) {
      EXPECT_EQ(content.str().find(secret), std::string::npos) << entry.path();
    }
  }
}

TEST_F(SettingsSecrecyTest, NoFlowLogsAKeyOrToken) {
  ASSERT_TRUE(PlatformSettings::Load(kSettings));
  PlatformSettings::current().ad_game_id = "AD-GAME-ID-SETTING";
  engine::LogCapture log;
  SetGameData(9, 2);
  engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
  engine::GameObject* root = engine_.CreateGameObject("root");
  auto* ads = AdManager::InitSingleton(*root);
  auto* offerwall = TapjoyManager::InitSingleton(*root);
  auto* store = IAP_PurchaseManager::InitSingleton(*root);
  auto* cafe = Cafe_PlugManager::InitSingleton(*engine_.CreateGameObject("cafe"));
  auto row = std::make_shared<RefPurchaseInfo>();
  row->id = 1;
  row->platform = "google";
  row->purchase_key = "gem_1";
  RefDataManager::ref_datas()[std::string(RefPurchaseInfo::Type().name)][1] = row;
  platform::StoreProduct product;
  product.storeId = "gem_1";
  product.metadata = {"$1.99", "1.99", "USD", "Gems", ""};
  platform::Store::SetCatalogue({product});
  platform::Store::SetInitFailure(std::nullopt);
  PlatformUi::current().send_shop_purchase = [](const std::string&, const std::string&, const std::string&, int,
                                                std::function<void(bool)> on_reply) { on_reply(true); };

  ads->Init();
  offerwall->TapjoyConnect();
  cafe->InitCafe_Plug();
  store->InitPurchaseInfo();
  Drain();
  store->PurchaseItemReq("gem_1", 0);
  platform::Store::DeliverPurchase("gem_1", "T1", "{}", "sig");
  Drain();
  for (int i = 0; i < 6; ++i) {
    offerwall->CountingPlayBattle_StartBtn();
    offerwall->CountingPlayBattle();
  }
  ads->ShowContentForVideoReward(AdManager::VideoRewardType::WinnerCardPack, nullptr);
  Drain();
  // The push token arrives before the login, travels with it and is
  // registered again once it changes.
  RootHttpHost host;
  HttpClient::SetHost(&host);
  FirebaseControl* push = FirebaseControl::InitSingleton(*root);
  push->InitializeFirebase();
  platform::PushService::DeliverToken("PUSH-TOKEN-1");
  Drain();
  HttpClient::instance().Login([](auto) {});
  platform::PushService::DeliverToken("PUSH-TOKEN-2");
  Drain();

  // The pause's reminders and the capture watch.
  auto* main = engine_.CreateGameObject("MainControl")->AddComponent<MainControl>();
  LobbyState::is_finish_startup = true;
  main->OnApplicationPause(true);
  LobbyState::is_finish_startup = false;
  main->CheckGoogleVideoCaptureState();
  Drain();
  HttpClient::SetHost(nullptr);

  const std::vector<int32_t> sent = SentIds();
  EXPECT_NE(std::find(sent.begin(), sent.end(), MessageID::Firebase_RegisterToken), sent.end());

  ASSERT_EQ(platform::Attribution::calls().size(), 6u);  // the revenue and five battles did go out
  std::vector<std::string> secrets = SecretValues(PlatformSettings::current());
  secrets.insert(secrets.end(), {"PUSH-TOKEN-1", "PUSH-TOKEN-2"});
  for (const std::string& secret : secrets) {
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }
}

}  // namespace
