// The root started as the program starts it: every service is there, the
// game-server client's refusals reach the player as a notice or an update
// prompt, a partial buy's reply reaches the player data, banners, skin
// icons, quest rewards and the event reminders read the real services.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/BattleServices.h"
#include "ai/data/AIDataFileManager.h"
#include "app/CaptureViews.h"
#include "app/platform/FirebaseControl.h"
#include "app/LobbyState.h"
#include "app/LocaleManager.h"
#include "app/ResourceCleaner.h"
#include "app/assembly/AssemblyFixture.h"
#include "app/assembly/ClientProgression.h"
#include "app/bundles/AssetBundleManager.h"
#include "app/platform/AdManager.h"
#include "app/platform/IAP_PurchaseManager.h"
#include "app/platform/PlatformUi.h"
#include "engine/log/Log.h"
#include "engine/ui/text/Text.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "match/session/MatchManager.h"
#include "match/services/MatchPresentation.h"
#include "match/online/MatchReconnecter.h"
#include "match/online/MatchStarter.h"
#include "net/http/MessageID.h"
#include "net/client/RegionLatencyChecker.h"
#include "net/client/TcpClient.h"
#include "platform/LocalNotifications.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/quests/RefQuest.h"
#include "ui/framework/UIMatchServices.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/back/BackButtonManager.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/sound/SoundControl.h"
#include "social/guild/GuildDataManager_Client.h"
#include "ui/framework/widgets/QWebImageCache.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/LocalPref.h"
#include "ui/battle/BattleHudHooks.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/collection/heroes/UIChangeHero.h"
#include "userdata/account/UserGameData.h"
#include "userdata/quests/UserQuest.h"

namespace assembly_test {
namespace {

// The name of the sprite shown for `name`, so a family stand-by does not
// pass for the icon itself.
std::string SpriteName(std::string_view name) {
  auto sprite = IconData::GetSprite(name);
  return sprite != nullptr ? sprite->name : "<none>";
}

TEST_F(AssemblyTest, TheRootStartedWithNoHookFilledHoldsEveryService) {
  StartRoot();
  const PlatformUi& ui = PlatformUi::current();
  const MainControlHooks& h = root->hooks();
  const struct {
    const char* service;
    bool present;
  } services[] = {
      {"device preferences", LocalPref::has_instance()},
      {"player data", UserDataManager::is_instance_created()},
      {"sound", SoundControl::instance() != nullptr && SoundControl::instance()->bgm_source != nullptr},
      {"match-server client", TcpClient::instance() != nullptr},
      {"game-server client", HttpClient::instance_if_any() != nullptr},
      {"job service", AsyncJobManager::instance() != nullptr},
      {"match starter", MatchStarter::instance() != nullptr},
      {"match reconnecter", MatchReconnecter::instance() != nullptr},
      {"match manager", MatchManager::instance() != nullptr},
      {"guild data", GuildDataManager_Client::has_instance()},
      {"web image cache", QWebImageCache::instance() != nullptr},
      {"back-button manager", BackButtonManager::instance() != nullptr},
      {"AI data files", AIDataFileManager::instance() != nullptr && !AIDataFileManager::decode_key.empty()},
      {"push", FirebaseControl::instance() != nullptr},
      {"locale", LocaleManager::instance() != nullptr},
      {"asset bundles", AssetBundleManager::instance() != nullptr},
      {"region latency checker", RegionLatencyChecker::instance() != nullptr},
      {"resource cleaner", ResourceCleaner::instance() != nullptr},
      {"store and video adapters", IAP_PurchaseManager::instance() != nullptr && AdManager::instance() != nullptr},
      {"screens registered", UISingletonBase::singletons_initialized && UIPopupRoot::instance() != nullptr &&
                                 UIInform::instance() != nullptr && UIScreenLock::instance() != nullptr},
      {"replace-quest popup", UIPopupRoot::instance() != nullptr && UIPopupRoot::instance()->popup_replace_quest},
      {"icon look-up", SpriteName("icon_card_archer") == "icon_card_archer"},
      {"fixed icon lists", Others_IconsData_Manager::instance() != nullptr},
      {"skin and event-ticket reward icons",
       Others_IconsData_Manager::hooks().skin_info && Others_IconsData_Manager::hooks().event_ticket_icon},
      {"platform interface", ui.show_lock && ui.hide_lock && ui.ok_popup && ui.set_mute_bgm && ui.show_consent_popup &&
                                 ui.send_quest_replace},
      {"capture views' music", static_cast<bool>(CaptureViews::current().check_n_play_bgm)},
      {"battle sounds", dynamic_cast<UIBattleServices*>(&BattleServices::instance()) != nullptr},
      {"match presentation", dynamic_cast<UIMatchPresentation*>(&MatchPresentation::current()) != nullptr},
      {"skins and research", dynamic_cast<ClientProgression*>(&PlayerProgression::current()) != nullptr},
      {"server texts and update prompts", h.show_error_notice && h.show_update_popup},
      {"root popups", h.spawn_ok_popup && h.hide_screen_lock && h.hide_radial_blur},
  };
  for (const auto& s : services) EXPECT_TRUE(s.present) << "missing: " << s.service;
}

// Every icon the shipped reference rows name is a sprite of its own: cards,
// skins, profiles, shop goods, leagues and maps show no stand-by.
// The scene builds the lock and its spinner before every screen; shown, they
// must stand over all of them, or a request in flight lets the screens' taps
// through and its spinner is drawn unseen beneath them.
TEST_F(AssemblyTest, TheRequestLockAndItsSpinnerStandOverEveryScreenWhenShown) {
  StartRoot();
  engine::GameObject& ui_root = *assembly->scene().ui_root;
  PlatformUi::current().show_lock();
  ASSERT_NE(UIScreenLock::instance(), nullptr);
  ASSERT_NE(UINetworkLoading::instance(), nullptr);
  const int lock = UIScreenLock::instance()->transform().GetSiblingIndex();
  const int spinner = UINetworkLoading::instance()->transform().GetSiblingIndex();
  EXPECT_EQ(spinner, ui_root.childCount() - 1);
  EXPECT_EQ(lock, ui_root.childCount() - 2);
  PlatformUi::current().hide_lock();
  // A popup opened after the lock keeps the lock over it while it is up.
  PlatformUi::current().show_lock();
  UIPopupRoot::instance()->SpawnPopup(UIPopupRoot::BuiltInType::Ok, "t", "d", nullptr, nullptr);
  EXPECT_GT(UIScreenLock::instance()->transform().GetSiblingIndex(),
            UIPopupRoot::instance()->transform().GetSiblingIndex());
  PlatformUi::current().hide_lock();
}

TEST_F(AssemblyTest, EveryIconTheShippedTablesNameIsItsOwnSprite) {
  StartRoot();
  const struct {
    const char* table;
    const char* column;
  } columns[] = {{"RefActor", "icon"},        {"RefActor", "image"},       {"RefActor", "skill_icon"},
                 {"RefChallengeActor", "icon"}, {"RefSkin", "param3"},     {"RefHonorPlayerIcon", "icon"},
                 {"RefCardPack", "icon"},     {"RefShop", "icon"},         {"RefItem", "icon"},
                 {"RefLeague", "icon"},       {"RefMatchMap", "icon"},     {"RefScheduledPackageProduct", "icon"},
                 {"RefVIPPackagePiece", "icon_image"}, {"RefGMAccount", "grade_icon"}};
  engine::LogCapture log;
  int checked = 0;
  for (const auto& c : columns) {
    const auto table = nlohmann::json::parse(ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/" + c.table + ".json"));
    const auto& names = table.at("c");
    size_t at = 0;
    while (at < names.size() && names[at].get<std::string>() != c.column) ++at;
    ASSERT_LT(at, names.size()) << c.table << "." << c.column;
    for (const auto& row : table.at("r")) {
      const std::string icon = row.at(at).is_string() ? row.at(at).get<std::string>() : std::string();
      if (icon.empty()) continue;
      EXPECT_EQ(SpriteName(icon), icon) << c.table << "." << c.column;
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
  EXPECT_TRUE(log.texts(engine::LogLevel::kError).empty());
}

// Code 200 carries a text key of the server's; 1000 to 1099 ask for a newer
// client, every time; the codes beside that range ask for nothing.
TEST_F(AssemblyTest, TheServersTextShowsAsANoticeAndProtocolDatesOpenTheUpdatePrompt) {
  StartRoot();
  UseUIStrings({{"ERROR_SERVER_SAYS_NO", "The server says no"}, {"REQUEST_UPDATE_SERVER_TITLE_1000", "Update"}});
  auto refuse = [&](int32_t code, const char* text) {
    server.SetReply(MessageID::Shop_Buy_Count, MsgPackMessage::createFail(code, std::string(text)));
    bool answered = false;
    HttpClient::instance().ShopBuyCount(1, 2, 3, [&](std::shared_ptr<MsgPackMessage>) { answered = true; });
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    Frames(2);
  };
  refuse(NetConst::ErrorCode::OUTPUT_UI_STRING, "ERROR_SERVER_SAYS_NO");
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0]->text->text(), "The server says no");

  const struct {
    int32_t code;
    bool prompt;
  } cases[] = {{999, false}, {1000, true}, {1099, true}, {1100, false}, {1000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const size_t before = OpenPopups().size();
    refuse(c.code, "");
    EXPECT_EQ(OpenPopups().size(), before + (c.prompt ? 1 : 0));
  }
  EXPECT_EQ(OpenPopups().front()->text_title->text(), "Update");
}

TEST_F(AssemblyTest, APartialBuysReplyChangesTheGoldAndTheCard) {
  StartRoot();
  Login(R"({"/game":{"":{"c":["gold"],"r":[["100"]]}},"/card":{"":{"c":["ref_id","count"],"r":[[2001,1]]}}})");
  server.SetReply(MessageID::Shop_Buy_Count,
                  SyncReply(1, R"({"/game":{"":{"c":["gold"],"r":[["40"]]}},)"
                               R"("/card":{"":{"c":["ref_id","count"],"r":[[2001,6]]}}})"));
  UIPopupRoot::instance()->BuyPartialItem(4, 2001, 5);
  UserDataManager& data = UserDataManager::instance();
  ASSERT_TRUE(RunUntil([&] { return data.game_data() != nullptr && data.game_data()->gold == 40; }));
  ASSERT_NE(data.FindCard(2001), nullptr);
  EXPECT_EQ(data.FindCard(2001)->count, 6);
}

// Without the price calculator a gold shortage would read as free: nothing
// opens, and one line says why.
TEST_F(AssemblyTest, APartialBuyWithoutThePriceCalculatorOpensNothing) {
  StartRoot();
  UIPopupRoot::hooks().ruby_price_of_gold = nullptr;  // the assembly installs one
  engine::LogCapture log;
  bool confirmed = false;
  EXPECT_EQ(UIPopupRoot::instance()->SpawnPopupPartialBuy(10, 500, [&] { confirmed = true; }, nullptr), nullptr);
  Frames(30);
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(log.texts(engine::LogLevel::kWarning).size(), 1u);
}

// Banners under the popup root that show something.
std::vector<UINotiBanner*> ShownBanners() {
  std::vector<UINotiBanner*> shown;
  UIPopupRoot* popups = UIPopupRoot::instance();
  for (int i = 0; i < popups->gameObject()->childCount(); ++i) {
    auto* banner = popups->gameObject()->GetChild(i)->GetComponent<UINotiBanner>();
    if (banner != nullptr && banner->gameObject()->activeSelf() && !banner->kind().empty()) shown.push_back(banner);
  }
  return shown;
}

// The completion notice asks for a mission's banner only while the mission
// still wants one; asked again after the first request, it shows no second.
TEST_F(AssemblyTest, TheHonourBannerClearsItsFlagAndShowsOnce) {
  StartRoot();
  UIPopupRoot* popups = UIPopupRoot::instance();
  popups->banner_source->show_time = 30.0f;
  auto mission = std::make_shared<UserHonorPlayerIconMission>();
  auto announce = [&] {
    if (mission->show_banner) popups->SpawnNotiBanner(mission, 0.5f);
  };
  ASSERT_TRUE(mission->show_banner);
  announce();
  EXPECT_FALSE(mission->show_banner);  // at the request: the player data no longer asks for it
  Frames(10);
  announce();  // before the first has shown
  Frames(60);
  announce();  // after
  Frames(60);
  EXPECT_EQ(ShownBanners().size(), 1u);
}

// A fresh login replaces every record while a banner waits: the banner
// keeps the record it was asked for alive and shows it.
TEST_F(AssemblyTest, ABannerKeepsItsRecordWhenASyncReplacesItDuringTheDelay) {
  StartRoot();
  UIPopupRoot* popups = UIPopupRoot::instance();
  popups->banner_source->show_time = 30.0f;
  const std::string quests = R"({"/quest":{"":{"c":["slot_id","ref_id","state"],"r":[[1,101,0]]}}})";
  Login(quests);
  std::shared_ptr<UserQuest> quest = UserDataManager::instance().FindQuest(1);
  ASSERT_NE(quest, nullptr);
  const UserQuest* asked = quest.get();
  std::weak_ptr<UserQuest> held = quest;
  popups->SpawnNotiBanner(quest, 0.5f);
  quest.reset();
  Login(quests);
  ASSERT_NE(UserDataManager::instance().FindQuest(1).get(), asked);  // replaced
  EXPECT_FALSE(held.expired());
  Frames(60);
  ASSERT_EQ(ShownBanners().size(), 1u);
  EXPECT_EQ(ShownBanners()[0]->subject(), asked);
  EXPECT_EQ(ShownBanners()[0]->kind(), "quest");
}

TEST_F(AssemblyTest, AHeroCardShowsTheEquippedSkinsIcon) {
  StartRoot();
  reftest::LoadTables({{"RefActor", ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefActor.json")},
                       {"RefSkin", ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefSkin.json")}});
  Login(R"({"/card":{"":{"c":["ref_id","count"],"r":[[1000,1],[1002,1]]}}})");
  UserDataManager& data = UserDataManager::instance();
  auto icon = [&](int32_t hero) { return data.FindCard(hero)->icon_sprite(); };
  ASSERT_NE(icon(1000), nullptr);
  EXPECT_EQ(icon(1000)->name, "icon_hero_dereze");
  // The winter skin equipped on the first hero; the other keeps its own.
  data.SyncData(logintest::PackNode(nlohmann::ordered_json::parse(
                    R"({"/user":{"/skin":{"/skin_slot":{"":{"c":["slot_id","skin_id","target_actor"],"r":[[1,2,1000]]}}}}})"))
                    .get());
  ASSERT_NE(icon(1000), nullptr);
  EXPECT_EQ(icon(1000)->name, "icon_hero_dereze_winter");
  EXPECT_EQ(data.FindCard(1000)->icon_sprite_original()->name, "icon_hero_dereze");
  EXPECT_EQ(icon(1002)->name, "icon_hero_zoro");
}

TEST_F(AssemblyTest, QuestRewardsGrowWithTheQuestRewardResearch) {
  StartRoot();
  reftest::LoadTables({{"RefQuestGroup", R"({"c":["id"],"r":[[1]]})"},
                       {"RefQuest", R"({"c":["id","group_id","goal","reward_value"],"r":[[101,1,5,10]]})"},
                       {"RefSkillLevel", R"({"c":["id","level","value"],"r":[[7,1,0.1],[7,2,0.25]]})"}});
  Login(R"({"/quest":{"":{"c":["slot_id","ref_id","state"],"r":[[1,101,0]]}}})");
  ASSERT_EQ(UserDataManager::instance().quest_list().size(), 1u);
  auto reward = [] { return UserDataManager::instance().quest_list().front()->view_reward_amount(); };
  EXPECT_EQ(reward(), 10);  // unresearched
  UserDataManager::instance().SyncData(
      logintest::PackNode(nlohmann::ordered_json::parse(
                              R"({"/user":{"/skill":{"":{"c":["slot_id","ref_id","level"],"r":[[1,7,2]]}}}})"))
          .get());
  EXPECT_EQ(reward(), 12);  // 10 x 1.25
}

// The server-wide key and card-pack events of the login are reminded when
// the application goes to the background, once the lobby has started.
TEST_F(AssemblyTest, EventRemindersAreScheduledOnceStartUpHasFinished) {
  StartRoot();
  constexpr int kLeadHours = 4;
  reftest::LoadTables({{"RefCommonConfig", R"({"c":["name","id","value"],"r":[["push_cardpack_double_event_end_time_before",)" +
                                               std::to_string(Util::MakeHashCode("push_cardpack_double_event_end_time_before")) +
                                               "," + std::to_string(kLeadHours) + "]]}"}});
  platform::LocalNotifications::Reset();
  LocalPref::setInt(Const::PrefID_Alarm, 1);
  Login("{}");
  UserData::BuffManager& buffs = UserDataManager::instance().buff_manager();
  auto key = std::make_shared<ClientBuffUnpackKey>();
  key->id = 1;
  key->schedule_begin_time_ticks = {-60000, 7200000};
  key->schedule_end_time_ticks = {60000, 9000000};
  auto pack = std::make_shared<ClientBuffCardPack>();
  pack->id = 2;
  pack->schedule_begin_time_ticks = {3600000};
  pack->schedule_end_time_ticks = {86400000};
  // Ends in 3 h, sooner than the 4 h lead: no end reminder.
  auto short_pack = std::make_shared<ClientBuffCardPack>();
  short_pack->id = 3;
  short_pack->schedule_begin_time_ticks = {-60000};
  short_pack->schedule_end_time_ticks = {10800000};
  buffs.Update(std::vector<std::shared_ptr<ClientBuffUnpackKey>>{key});
  buffs.Update(std::vector<std::shared_ptr<ClientBuffCardPack>>{pack, short_pack});

  root->OnApplicationPause(true);  // the lobby has not started: nothing
  EXPECT_TRUE(platform::LocalNotifications::fake().pending.empty());
  LobbyState::is_finish_startup = true;
  root->OnApplicationPause(true);
  LobbyState::is_finish_startup = false;
  const auto& pending = platform::LocalNotifications::fake().pending;
  ASSERT_EQ(pending.count(1400), 1u);
  EXPECT_EQ(pending.count(1401), 0u);  // the window already begun is not reminded
  EXPECT_NEAR(pending.at(1400).delay_ms, 7200000, 2000);
  ASSERT_EQ(pending.count(1500), 1u);
  EXPECT_NEAR(pending.at(1500).delay_ms, 3600000, 2000);
  // One end reminder, at the end less the configured lead (only the clock's
  // seconds may differ); none for the pack that ends within the lead.
  std::vector<int64_t> end_reminders;
  for (const auto& [id, push] : pending) {
    if (id >= 1600 && id < 1700) end_reminders.push_back(push.delay_ms);
  }
  ASSERT_EQ(end_reminders.size(), 1u);
  EXPECT_NEAR(end_reminders[0], 86400000 - kLeadHours * 3600000, 2000);
  platform::LocalNotifications::Reset();
}

// The battle HUD asks the tutorial through the assembly, never directly.
TEST_F(AssemblyTest, TheBattleHudAsksWhetherTheTutorialHasStepsLeft) {
  ASSERT_TRUE(BattleHudHooks::tutorial_remains);
  EXPECT_FALSE(BattleHudHooks::TutorialRemains());
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 1; });
  EXPECT_TRUE(BattleHudHooks::TutorialRemains());
  ClientAssembly::Uninstall();
  EXPECT_FALSE(BattleHudHooks::tutorial_remains);
  assembly = &ClientAssembly::Install(engine, PROJECT_DATA_DIR);
}

// The match's end answer has the shop re-read its level and discounts
// through the shop's own entry.
TEST_F(AssemblyTest, TheMatchsEndHasTheShopReReadItsDiscounts) {
  int reads = 0;
  LobbyHooks::SetAction("UIShopLevel.CheckUpdateUserShop", [&reads] { ++reads; });
  ASSERT_TRUE(UIMatchOver::hooks().check_update_user_shop);
  UIMatchOver::hooks().check_update_user_shop();
  EXPECT_EQ(reads, 1);
}

// The hero voices are silent on the tutorial's first stage only: a finished
// or absent tutorial has no stage, whatever the stage query answers.
TEST_F(AssemblyTest, TheHeroVoicesCountOnlyARunningTutorialsFirstStageAsStageZero) {
  struct Case {
    int remains;     // -1: the query is not installed
    int stage;       // -1: the query is not installed
    int32_t expected;
  };
  const Case cases[] = {
      {-1, -1, -1}, {0, 0, -1}, {0, 3, -1}, {1, 0, 0}, {1, 4, 4}, {1, -1, -1},
  };
  ASSERT_TRUE(UIChangeHero::hooks().tutorial_stage_index);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.remains << " " << c.stage);
    LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", c.remains < 0 ? LobbyHooks::Query() : [c] { return c.remains; });
    LobbyHooks::SetQuery("UITutorial_TEST.StageIndex", c.stage < 0 ? LobbyHooks::Query() : [c] { return c.stage; });
    EXPECT_EQ(UIChangeHero::hooks().tutorial_stage_index(), c.expected);
  }
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", {});
  LobbyHooks::SetQuery("UITutorial_TEST.StageIndex", {});
}

// A refused receipt hands input back to the first open of the detail popup,
// the monthly VIP popup (its buttons and its effect) and the package list.
TEST_F(AssemblyTest, ARefusedReceiptGivesTheWayBackToTheFirstOpenSource) {
  ASSERT_TRUE(ShopHooks::Get().purchase_source_restore);
  struct Case {
    bool detail, monthly, list;
    std::vector<std::string> runs;
  };
  const Case cases[] = {
      {true, true, true, {"UIPackageDetail.EnableButtons"}},
      {false, true, true, {"UIMonthlyAmount.BtnEnable", "UIMonthlyAmount.EffectOn"}},
      {false, false, true, {"UIPackageList.Close"}},
      {false, false, false, {}},
  };
  std::vector<std::string> runs;
  for (const char* name : {"UIPackageDetail.EnableButtons", "UIMonthlyAmount.BtnEnable", "UIMonthlyAmount.EffectOn",
                           "UIPackageList.Close"}) {
    LobbyHooks::SetAction(name, [&runs, name] { runs.emplace_back(name); });
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.detail << c.monthly << c.list);
    runs.clear();
    LobbyHooks::SetQuery("UIPackageDetail.Shown", [c] { return c.detail ? 1 : 0; });
    LobbyHooks::SetQuery("UIMonthlyAmount.Shown", [c] { return c.monthly ? 1 : 0; });
    LobbyHooks::SetQuery("UIPackageList.Shown", [c] { return c.list ? 1 : 0; });
    ShopHooks::Get().purchase_source_restore();
    EXPECT_EQ(runs, c.runs);
  }
  for (const char* name : {"UIPackageDetail.EnableButtons", "UIMonthlyAmount.BtnEnable", "UIMonthlyAmount.EffectOn",
                           "UIPackageList.Close"}) {
    LobbyHooks::SetAction(name, {});
  }
  for (const char* name : {"UIPackageDetail.Shown", "UIMonthlyAmount.Shown", "UIPackageList.Shown"}) {
    LobbyHooks::SetQuery(name, {});
  }
}

// The season entry counts down the shop season's own clock.
TEST_F(AssemblyTest, TheShopSeasonEntryCountsDownTheShopSeason) {
  ASSERT_TRUE(ShopHooks::Get().season_remain_seconds);
  UserDataManager& data = UserDataManager::instance();
  data.SetRemainTick(UserDataManager::kShop, 3'600'000);
  data.NextSeasonTimeRenew(UserDataManager::kShop);
  const int64_t left = ShopHooks::Get().season_remain_seconds();
  EXPECT_GE(left, 3598);
  EXPECT_LE(left, 3600);
}

}  // namespace
}  // namespace assembly_test
