// A warm idle frame of the interface allocates nothing: the popup root, a
// crowd of localized texts, the sound player, the back-button manager and
// the pointer path all sit still without touching the heap.

#include <gtest/gtest.h>

#include <functional>


#include "../../bench/CountingAllocator.h"
#include "app/platform/FirebaseControl.h"
#include "app/MainControl.h"
#include "app/platform/PermissionGranter.h"
#include "app/platform/AdManager.h"
#include "app/platform/Cafe_PlugManager.h"
#include "app/platform/IAP_PurchaseManager.h"
#include "app/platform/PlatformSettings.h"
#include "app/platform/PlatformUi.h"
#include "app/platform/TapjoyManager.h"
#include "foundation/util/Util.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformEvents.h"
#include "ui/screens/practice/training/TrainingSamples.h"
#include "ui/screens/practice/training/UIBotTrainingMatch.h"
#include "ui/screens/practice/training/UIBotTrainingMatch_Member.h"
#include "ui/framework/PlatformUiInstall.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/text/QText.h"
#include "ui/framework/widgets/input/ScreenKeyboardManager.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefRows.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/preview/PreviewSamples.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/anchor/FlowText.h"
#include "ui/framework/widgets/anchor/TargetAnchor.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "engine/rendering/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/effects/ParticleColorChange.h"
#include "ui/framework/effects/Shake.h"
#include "ui/framework/widgets/count/IntFloatCounter.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/boards/UIUnlockBoardTower.h"
#include "ui/battle/carddeck/UICardDeck_Item_Selected.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/prompts/PromptFixture.h"
#include "ui/screens/lobby/LobbySamples.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/battle/BattlePageSamples.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/startup/StartupSamples.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "ui/screens/startup/UIStartup.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/screens/shop/ShopFixture.h"
#include "engine/scene/GameObjectCache.h"
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/packages/UICashshop_MultiPackageSlot.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"
#include "app/headless/HeadlessViews.h"
#include "ui/battle/overlays/UIActorPreview.h"
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/collection/CollectionScreenFixture.h"
#include "ui/screens/collection/cards/CardViewsFixture.h"
#include "ui/screens/collection/heroes/UISelectHero.h"
#include "ui/screens/collection/heroes/UIChangeHero_Item.h"
#include "ui/screens/collection/heroes/UIChangeHero.h"
#include "ui/screens/collection/heroes/HeroSamples.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/support/UIGuild_Support_CardRow.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "social/messages/GuildMessage.h"
#include "net/http/ProtocolDate.h"
#include "ui/screens/stats/ranking/RankingSamples.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/stats/ranking/UIRankingPage_LeagueInfo.h"
#include "ui/screens/stats/ranking/UIRankingPage_MyLeague.h"
#include "ui/screens/stats/ranking/UIRankingPage_RankUser.h"
#include "ui/screens/collection/SkinTabsFixture.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Slot.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select_Item.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/screens/stats/SeasonFixture.h"
#include "social/profiles/Profile.h"
#include "refdata/RefTablesFixture.h"
#include "ui/framework/widgets/reward/RewardSamples.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/cardpacks/CardPackSamples.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/reward/UIWinnerCardpack.h"
#include "ui/screens/cardpacks/reward/WinnerPackSamples.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"
#include "userdata/RewardRecords.h"
#include "ui/screens/history/HistoryFixture.h"
#include "app/headless/HeadlessReplay.h"
#include "engine/log/Log.h"
#include "engine/ui/widgets/Button.h"
#include "match/session/TimeScaleControl.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/screens/quests/QuestScreensFixture.h"
#include "refdata/events/RefEventCoin.h"
#include "ui/screens/events/LuckySpinFixture.h"
#include "ui/screens/events/plate/UIEventPlate.h"
#include "ui/screens/events/shop/UIEventShop.h"
#include "ui/screens/quests/bubbles/CastleQuestRow.h"

namespace uitest {
namespace {

TEST_F(PopupTest, AnIdleFrameAllocatesNothing) {
  engine::GameObject* s = engine.CreateGameObject("Sound");
  auto* sound = s->AddComponent<SoundControl>();
  sound->bgm_source = engine.CreateGameObject("bgm", s)->AddComponent<engine::AudioSource>();
  sound->effect_source = engine.CreateGameObject("fx", s)->AddComponent<engine::AudioSource>();
  sound->InitSingleton();
  engine::GameObject* texts = engine.CreateGameObject("texts", ui_root);
  const int32_t ok = Util::MakeHashCode("POPUP_COMMON_BUTTON_OK");
  for (int i = 0; i < 5000; ++i) {
    auto* text = engine.CreateGameObject("t", texts)->AddComponent<QText>();
    text->str_type = QText::kUIStringType;
    text->str_id = ok;
  }
  Open(UIPopupRoot::BuiltInType::YesNo);
  Settle();  // the popup is open and the texts have loaded

  g_allocations = 0;
  g_counting = true;
  engine.Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);

  // The counter sees a frame that does allocate: a tap on the popup.
  engine.input().BeginTouch(1, Centre(*OpenPopups()[0]->button_list[0]->gameObject()));
  g_counting = true;
  engine.Tick(0.02);
  g_counting = false;
  EXPECT_GT(g_allocations.load(), 0);
}

// The start-up screen sits still (a settled gauge), and a frame of its
// gauge gliding writes its percentage into the room the text has.
TEST_F(PopupTest, AnIdleFrameOfTheStartupScreenAllocatesNothing) {
  StartupSamples::Screens screens = StartupSamples::BuildStartupScreens(*ui_root);
  screens.startup->InitSingleton();
  UIStartup& startup = *screens.startup;
  startup.Show();
  startup.loading_root->SetActive(true);
  startup.press_any_key->gameObject()->SetActive(true);
  startup.SetText("STARTUP_LOADING_LOGIN");
  startup.SetGauge(0.4f, false);
  Settle();
  ASSERT_EQ(startup._cur_gauge, 0.4f);

  g_allocations = 0;
  g_counting = true;
  engine.Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);

  startup.SetGauge(0.9f, false);
  engine.Tick(0.02);
  g_allocations = 0;
  g_counting = true;
  engine.Tick(0.02);
  g_counting = false;
  EXPECT_GT(startup._cur_gauge, 0.4f);
  EXPECT_EQ(g_allocations.load(), 0);
}

// The lobby shown with its menu, account bar and side menu, its tab
// companions and the battle page's panels sits still; a pass of its content
// checks with nothing due sends nothing and allocates nothing either.
TEST_F(PopupTest, AnIdleLobbyFrameAndAPassWithNothingDueAllocateNothing) {
  LobbySamples::Screens lobby = LobbySamples::BuildLobbyScreens(*ui_root);
  UIMainBattle* battle = BattlePageSamples::Build(*lobby.page_root);
  UISingletonBase::InitSingletons(*lobby.main->gameObject());
  UserDataManager& data = UserDataManager::instance();
  for (auto kind : {UserDataManager::kLeague, UserDataManager::kChallenge, UserDataManager::kShop, UserDataManager::kSkin}) {
    data.SetRemainTick(kind, 86400000);
    data.NextSeasonTimeRenew(kind);
  }
  data.SetMatchScheduleRemainTick(86400000);
  data.RenewMatchSchedule();
  lobby.main->InitUserData();
  lobby.menu->InitUserData();
  lobby.main->Show();
  battle->InitUserData();
  battle->Show();
  lobby.account->InitUserData();
  lobby.account->Show();
  // No server here: the polls stay off, the pass is run by hand.
  lobby.main->_next_update_one_second = 0.0f;
  lobby.main->_next_update_private_notify = 0.0f;
  lobby.main->_next_update_private_support = 0.0f;
  Settle();
  ASSERT_TRUE(lobby.menu->gameObject()->activeInHierarchy());
  ASSERT_TRUE(battle->mainbattle_battlebutton->gameObject()->activeInHierarchy());
  ASSERT_TRUE(lobby.account->gameObject()->activeInHierarchy());

  g_allocations = 0;
  g_counting = true;
  engine.Tick(0.02);
  lobby.main->CheckTimeBasedContent();
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_EQ(lobby.main->_send_mask, 0u);
  UserDataManager::DestroyInstance();
}

// Widgets on the move: a marquee scrolling with its copy, a badge following
// it through its window and a panel on its way open, on an overlay canvas.
struct MovingWidgets {
  FlowText* flow = nullptr;
  UIArcodianEffect* panel = nullptr;
};
MovingWidgets AddMovingWidgets(engine::Engine& scene, engine::GameObject* ui_root) {
  ui_root->AddComponent<engine::Canvas>();  // an overlay, as every interface is on
  auto rect = [&](const char* name, engine::GameObject* parent, Vector2f size) {
    auto* r = scene.CreateGameObject(name, parent)->AddComponent<engine::RectTransform>();
    r->SetSize(size);
    return r;
  };
  engine::RectTransform* window = rect("Window", ui_root, {200, 40});
  window->gameObject()->AddComponent<engine::RectMask2D>();
  engine::RectTransform* name = rect("Name", window->gameObject(), {300, 40});
  auto* flow = name->gameObject()->AddComponent<FlowText>();
  flow->tr_mask = window;
  flow->target_text = name->gameObject()->AddComponent<engine::Text>();
  flow->target_text->set_text("A rather long name");
  flow->second_text = rect("Copy", window->gameObject(), {10, 40})->gameObject()->AddComponent<engine::Text>();
  flow->speed = 50;
  auto* badge = rect("Badge", ui_root, {20, 20})->gameObject()->AddComponent<TargetAnchor>();
  badge->tr_target = name;
  engine::GameObject* p = scene.CreateGameObject("Panel", ui_root);
  p->AddComponent<engine::RectTransform>();
  p->AddComponent<engine::LayoutElement>();
  p->AddComponent<engine::CanvasGroup>();
  auto* panel = p->AddComponent<UIArcodianEffect>();
  panel->or_height = 1e6f;
  panel->Expand(true);
  return {flow, panel};
}

TEST_F(PopupTest, MovingWidgetsAllocateNothing) {
  const auto [flow, panel] = AddMovingWidgets(engine, ui_root);
  Frames(10);
  ASSERT_TRUE(flow->scrolling());
  ASSERT_FALSE(panel->IsCompleteExpand());

  g_allocations = 0;
  g_counting = true;
  engine.Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

// A count whose value moves while it runs (a replay panel's mana) is
// started again every few frames: once warm, that allocates nothing.
TEST_F(PopupTest, ARunningCountStartedAgainAllocatesNothing) {
  engine::GameObject* c = engine.CreateGameObject("Mana", ui_root);
  c->AddComponent<engine::Text>();
  auto* count = c->AddComponent<NumberCount>();
  count->StartCount(0, int64_t{5}, "{0}", "N0", nullptr);
  engine.Tick(0.02);
  g_allocations = 0;
  g_counting = true;
  for (int i = 6; i < 30; ++i) {
    count->StartCount(i - 1, int64_t{i}, "{0}", "N0", nullptr);
    engine.Tick(0.02);
  }
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

// The result screen at its busiest: a panel opening, a marquee, counters
// running (whole numbers, ranks and a fixed-point count), fifty icons in
// flight, the camera shaking and an aura fading in.
TEST_F(PopupTest, BusyEffectFramesAllocateNothing) {
  const auto [flow, panel] = AddMovingWidgets(engine, ui_root);
  std::vector<NumberCount*> counts;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* c = engine.CreateGameObject("Count", ui_root);
    c->AddComponent<engine::RectTransform>();
    c->AddComponent<engine::Text>();
    auto* count = c->AddComponent<NumberCount>();
    count->duration = 100;
    count->add_tweenkle_animation = i == 0;
    counts.push_back(count);
  }
  counts[0]->StartCount(0, int64_t{1500}, "{0}", "N0", [] {});
  counts[1]->StartCount(0, int64_t{16777217}, "Gold {0}", "N0", [] {});
  counts[2]->StartRankCount(1, 1234, 30, "{0}", "N0", [] {});
  // Texts longer than a string holds without the heap.
  engine::GameObject* mana = engine.CreateGameObject("Mana", ui_root);
  auto* mana_count = mana->AddComponent<IntFloatCounter>();
  mana_count->Layer1 = engine.CreateGameObject("Whole", mana)->AddComponent<engine::Text>();
  mana_count->Layer2 = engine.CreateGameObject("Decimals", mana)->AddComponent<engine::Text>();
  mana_count->preFix = "Mana per second x";
  mana_count->postFix = "<size=19>%</size>";
  mana_count->countDuration = 100;
  mana_count->StartCount(IntFloat(1234.5), [] {});

  engine::GameObject* icon = engine.CreateGameObject("Gold", ui_root);
  icon->AddComponent<engine::RectTransform>()->SetSize({80, 80});
  engine::GameObject* dest = engine.CreateGameObject("Counter", ui_root);
  dest->AddComponent<engine::RectTransform>()->SetSize({40, 40});
  dest->transform().SetLocalPosition({500, 900, 0});
  UIMoveToObj::MovetoParam param;
  param.obj_base = icon->AddComponent<engine::Image>();
  param.dest_tr = &dest->transform();
  param.speed = 0.01f;  // still on the way when counted
  for (int i = 0; i < 50; ++i) {
    UIMoveToObj* flight = param.CreateMoveFader();
    ASSERT_NE(flight, nullptr);
    flight->StartMove();
  }

  engine::GameObject* cam = engine.CreateGameObject("MainCamera");
  cam->AddComponent<engine::Camera>()->set_main(true);
  auto* shake = cam->AddComponent<Shake>();
  shake->StartShakeTime(1000, false);

  engine::GameObject* aura = engine.CreateGameObject("Aura");
  aura->AddComponent<engine::ParticleSystem>();
  auto* fade = aura->AddComponent<ParticleColorChange>();
  fade->start_color_duration = 1000;
  fade->Show_N_Change(true);

  Frames(10);
  ASSERT_TRUE(flow->scrolling());
  ASSERT_FALSE(panel->IsCompleteExpand());
  ASSERT_NE(engine::Tweens::instance().activeCount(), 0);

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 5; ++i) engine.Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_NE(counts[1]->GetComponent<engine::Text>()->text(), "");
  EXPECT_TRUE(mana_count->enabled());
  EXPECT_NE(mana_count->value().value, 0);
  EXPECT_EQ(shake->shake_state(), Shake::Shake_State::Start);
}

// Every platform adapter on the root, the platform events drained each
// frame: with nothing arriving, a warm frame touches no heap.
TEST_F(PopupTest, AnIdleFrameWithEveryPlatformAdapterAllocatesNothing) {
  InstallPlatformUi();
  engine::GameObject* services = engine.CreateGameObject("services");
  services->AddComponent<platform::PlatformEventPump>();
  FirebaseControl::InitSingleton(*services)->InitializeFirebase();
  AdManager::InitSingleton(*services)->Init();
  TapjoyManager::InitSingleton(*services)->TapjoyConnect();
  IAP_PurchaseManager::InitSingleton(*services)->InitPurchaseInfo();
  Cafe_PlugManager::InitSingleton(*engine.CreateGameObject("cafe", services))->InitCafe_Plug();
  RTS::Android::PermissionGranter::checkPermission("android.permission.CAMERA", [](bool) {});
  auto* root = engine.CreateGameObject("MainControl")->AddComponent<MainControl>();
  // A watch that never sees the overlay ends at its limit.
  PlatformSettings::current().capture_watch_limit_seconds = 5.0f;
  root->CheckGoogleVideoCaptureState();
  Settle();  // connect, store and permission answers, the capture watch's end
  for (int i = 0; i < 700; ++i) engine.Tick(0.02);
  ASSERT_FALSE(root->capture_watch_running());

  g_allocations = 0;
  g_counting = true;
  engine.Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);

  // The counter sees a frame that has an answer to hand over.
  platform::AndroidBridge::Answer("TRUE");
  g_counting = true;
  engine.Tick(0.02);
  g_counting = false;
  EXPECT_GT(g_allocations.load(), 0);
  RTS::Android::PermissionGranter::Reset();
  PlatformUi::current() = PlatformUi{};
  PlatformSettings::current() = PlatformSettings{};
}

// The shared widgets at rest, and a long list gliding through its rows.
TEST_F(PopupTest, SharedWidgetsAtRestAndAGlidingListAllocateNothing) {
  WidgetSamples::BuildToggleGroup(ui_root, "Modes", {0, 600}, {"Solo", "Duo"});
  WidgetSamples::BuildSlider(ui_root, "Volume", {0, 450}, 480);
  WidgetSamples::BuildDropdown(ui_root, "Difficulty", {0, 300}, {"Easy", "Hard"});
  WidgetSamples::BuildGrid(ui_root, "Grid", {0, -600}, {560, 300}, 8, {100, 100});
  engine::LoopScrollRect* list = WidgetSamples::BuildList(ui_root, "List", {0, 0}, {600, 500}, 200, 100);
  Frames(10);
  list->set_velocity({0, 6000});
  Frames(2);  // the rows' texts take their room

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 10; ++i) engine.Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_GT(list->firstRow(), 5) << "it glided through rows";
}

// Twenty notices playing, the touch dispatcher listening and the on-screen
// keyboard open.
TEST_F(PromptTest, IdleFramesWithNoticesTouchesAndTheKeyboardAllocateNothing) {
  for (int i = 0; i < 20; ++i) inform->Single(UIInform::Type_Info, "Notice " + std::to_string(i));
  engine::GameObject* listener = engine.CreateGameObject("Tooltip");
  UITouchManager::instance().AddObject(7, listener);
  engine::GameObject* panel = engine.CreateGameObject("Panel", ui_root);
  auto* rect = panel->AddComponent<engine::RectTransform>();
  ScreenKeyboardManager::instance().Show([](const std::string&) {}, "typed so far", rect, 10,
                                         engine::TouchScreenKeyboardType::Default, false, false, false, false, "");
  Frames(5);  // warm: the panel is lifted, the notices play
  ASSERT_EQ(Notices().size(), 20u);

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 10; ++i) engine.Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_EQ(Notices().size(), 20u);  // still playing
}

// The battle screen, with the match held still (time scale 0, so only the
// screen's own frames run): idle, and with a building held over the field.
class BattleFrameAllocationTest : public battle_test::BattleFixture {};

TEST_F(BattleFrameAllocationTest, IdleAndHeldDragFramesAllocateNothing) {
  match->engine().time().setTimeScale(0.0f);
  engine::Input& input = match->engine().input();
  auto count = [&](int frames, const std::function<void(int)>& each) {
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) {
      each(i);
      match->engine().Tick(0.02);
    }
    g_counting = false;
    return g_allocations.load();
  };
  // The fog is built on a worker and its mesh is rebuilt on the frame after
  // the build is collected; a larger fog than any before grows the mesh's
  // lists, so the frame that takes the last build is warm-up, not counted.
  auto settle_views = [&] {
    if (match->views() != nullptr) match->views()->WaitIdle();
    match->engine().Tick(0.02);
  };
  for (int i = 0; i < 200; ++i) match->engine().Tick(0.02);  // the hand's slots shown
  settle_views();
  EXPECT_EQ(count(1000, [](int) {}), 0);

  SelectCard(2);
  const Vector2f at = CellOnScreen({12, 6});
  input.BeginTouch(1, at);
  for (int i = 0; i < 20; ++i) {
    input.MoveTouch(1, at + Vector2f{static_cast<float>(i % 3), 0});
    ui->Step();
  }
  ASSERT_TRUE(screen.battle->actor_preview->is_visible());
  settle_views();
  EXPECT_EQ(count(1000, [&](int i) { input.MoveTouch(1, at + Vector2f{static_cast<float>(i % 3), 0}); }), 0);
  input.EndTouch(1);
}

TEST_F(BattleFrameAllocationTest, IdleFramesWithTheUnlockBoardOpenAllocateNothing) {
  match->engine().time().setTimeScale(0.0f);
  for (int i = 0; i < 200; ++i) match->engine().Tick(0.02);
  if (match->views() != nullptr) match->views()->WaitIdle();
  ui->Tap(*screen.hand->items[3]->gameObject());
  ASSERT_TRUE(screen.unlock_board->shown());
  UIUnlockBoard::CardItem* card = screen.unlock_board->FindItemSlot(101);
  ASSERT_NE(card, nullptr);
  ui->Tap(*card->root);
  for (int i = 0; i < 20; ++i) match->engine().Tick(0.02);
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 1000; ++i) match->engine().Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

TEST_F(BattleFrameAllocationTest, IdleFramesWithTheTowerBoardOpenAllocateNothing) {
  match->engine().time().setTimeScale(0.0f);
  for (int i = 0; i < 200; ++i) match->engine().Tick(0.02);
  if (match->views() != nullptr) match->views()->WaitIdle();
  screen.tower_board->Show(6);
  ASSERT_TRUE(screen.tower_board->shown());
  // The first frame after the first show builds the list once more.
  match->engine().Tick(0.02);
  UIUnlockBoardTower::CardItem* building = screen.tower_board->FindItemSlot(10);
  ASSERT_NE(building, nullptr);
  ui->Tap(*building->root);
  ASSERT_EQ(screen.tower_board->cur_selected(), building);
  for (int i = 0; i < 20; ++i) match->engine().Tick(0.02);
  ASSERT_EQ(screen.tower_board->cur_selected(), building);
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 1000; ++i) match->engine().Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

// A selected card held up in its copy, and a slot held with its tooltip up.
TEST_F(BattleFrameAllocationTest, IdleFramesWithASelectedCopyAndATooltipAllocateNothing) {
  BattleHand::Install(screen.hand);
  match->engine().time().setTimeScale(0.0f);
  for (int i = 0; i < 200; ++i) match->engine().Tick(0.02);
  if (match->views() != nullptr) match->views()->WaitIdle();
  ui->Tap(*screen.hand->items[0]->gameObject());
  ASSERT_NE(screen.hand->shown_copy(), nullptr);
  engine::Input& input = match->engine().input();
  input.SetMousePresent(true);
  input.MoveMouse(ui->Centre(*screen.hand->items[1]->gameObject()));
  input.PressMouseButton(0);
  for (int i = 0; i < 20; ++i) match->engine().Tick(0.02);
  ASSERT_TRUE(screen.hand->tooltip->gameObject()->activeSelf());
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 1000; ++i) match->engine().Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  input.ReleaseMouseButton(0);
}

// The research screen open on a learned skill, with its tooltip up, sits
// still without touching the heap.
using ResearchIdle = collectionscreen::CollectionScreenTest;
TEST_F(ResearchIdle, IdleFramesOfTheResearchScreenAllocateNothing) {
  Learned("[1,1,2]");
  ASSERT_TRUE(CollectionInstall::OpenResearch());
  ui.Tap("UserSkillTree/Panel/Info/InfoButton");
  Settle();
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 100; ++i) engine.Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

// The wardrobe sits still on each tab: the hero tab with its preview
// walking and attacking (warmed through a whole round of its steps), the
// castle tab with a cell unfolded, the emoticon tab.
using WardrobeIdle = collectionscreen::SkinTabsTest;
TEST_F(WardrobeIdle, IdleFramesOfTheWardrobeAllocateNothingOnAnyTab) {
  Open(UIWardrobe::kHeroTab);
  for (UIHeroSkin_Select_Item* item : built.heroes->shown_skin_items()) {
    if (item->skin_info()->skin_id() == 100001) item->OnBtnClick();
  }
  ASSERT_NE(built.heroes->hero_skin(), nullptr);
  const int round = static_cast<int>((built.heroes->next_ingame_root_delay_time + 3 * built.heroes->next_ani_delay_time) / 0.02f);
  auto idle = [this](int frames) {
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) engine.Tick(0.02);
    g_counting = false;
    return g_allocations.load();
  };
  for (int i = 0; i < round; ++i) engine.Tick(0.02);
  EXPECT_EQ(idle(round), 0) << "hero tab";
  built.wardrobe->OnTap(UIWardrobe::kCastleTab);
  Settle();
  built.castle->OnBtnSlotClick(built.castle->lsr->cells()[1]->GetComponent<UICastleSkin_Slot>());
  Settle();
  EXPECT_EQ(idle(200), 0) << "castle tab";
  built.wardrobe->OnTap(UIWardrobe::kEmoticonTab);
  Settle();
  EXPECT_EQ(idle(200), 0) << "emoticon tab";
}

// The card-support answers with the sample guild's requests and the request
// screen with a card chosen sit still without touching the heap.
class SocialIdle : public socialscreen::SocialScreenTest {
 protected:
  void Counted(int frames) {
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) engine.Tick(0.02);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
  }
};
TEST_F(SocialIdle, IdleFramesOfTheSupportScreensAllocateNothing) {
  using socialscreen::json;
  reftest::LoadTables({{"RefActor", socialscreen::ReadData("/refdata/RefActor.json")},
                       {"RefGuildCardSupportRarity", socialscreen::ReadData("/refdata/RefGuildCardSupportRarity.json")},
                       {"RefGuildCardSupportLeague", socialscreen::ReadData("/refdata/RefGuildCardSupportLeague.json")}});
  const json all = json::parse(socialscreen::ReadData("/sample_server/guilds.json"));
  json guild;
  for (const json& g : all["guilds"]) {
    if (g[""]["r"][0][0] == 301) guild = g;
  }
  guild["/member"][""]["r"].push_back({9, 7001, "Sample Player", 1, 4, 3, 320, ""});
  Sync(json{{"/user", {{"/guild", {{"", {{"c", {"guild_id"}}, {"r", {{301}}}}}}}}}, {"/guild", guild}});
  GuildDataManager_Client::instance().UpdateMyGuildInfo();
  GuildMessageManager_Client::instance().SetGuildMessage();
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  screens.guild_page->OnBtnSupport();
  Settle();
  ASSERT_FALSE(screens.support_response->list_message().empty());
  Counted(100);
  ui.Tap("SupportResponse/Panel/Request");
  if (!screens.support_request->list_item_card().empty()) {
    ui.Tap(*screens.support_request->list_item_card()[0]->gameObject());
  }
  Settle();
  Counted(100);
}


// The training screen on a league of three maps, the player owning one
// hero: at rest, then with a hero chosen on each side.
TEST_F(SocialIdle, IdleFramesOfTheTrainingScreenAllocateNothing) {
  reftest::LoadTables({{"RefActor", socialscreen::ReadData("/refdata/RefActor.json")},
                       {"RefLeague", socialscreen::ReadData("/refdata/RefLeague.json")},
                       {"RefLeagueMap", R"({"c":["league_id","map_id"],"r":[[3,1],[3,2],[3,300]]})"},
                       {"RefMatchMap", socialscreen::ReadData("/refdata/RefMatchMap.json")},
                       {"RefBot", socialscreen::ReadData("/refdata/RefBot.json")}});
  UserDataManager::instance().league()->cur_league_ref_id = 3;
  UIBotTrainingMatch* training = TrainingSamples::BuildTrainingScreen(*ui_root);
  training->InitSingleton();
  training->InitUserData();
  training->Show();
  for (int i = 0; i < 30; ++i) engine.Tick(0.02);
  ASSERT_EQ(training->GetSelectMapList().size(), 4u);
  Counted(100);
  ASSERT_GE(training->opponent->hero_items().size(), 2u);
  training->opponent->OnClickHeroItem(training->opponent->hero_items()[1]);
  training->OnBtnSelectMapRight();
  for (int i = 0; i < 10; ++i) engine.Tick(0.02);
  Counted(100);
}

// The guild chat with a guild-ship invitation and a shared result, the
// guild-ship confirm over it, and the ranking screen with its own league's
// first page, its league information and its hall of fame sit still without touching the heap.
TEST_F(SocialIdle, IdleFramesOfTheChatCellsTheConfirmAndTheRankingAllocateNothing) {
  using socialscreen::json;
  reftest::LoadTables({{"RefActor", socialscreen::ReadData("/refdata/RefActor.json")},
                       {"RefCommonConfig", socialscreen::ReadData("/refdata/RefCommonConfig.json")}});
  ProtocolDate::Init();  // banners of a newer protocol than the client's are dropped
  const json all = json::parse(socialscreen::ReadData("/sample_server/guilds.json"));
  json guild;
  for (const json& g : all["guilds"]) {
    if (g[""]["r"][0][0] == 301) guild = g;
  }
  guild["/member"][""]["r"].push_back({9, 7001, "Sample Player", 1, 4, 3, 320, ""});
  Sync(json{{"/user", {{"/guild", {{"", {{"c", {"guild_id"}}, {"r", {{301}}}}}}}}}, {"/guild", guild}});
  GuildDataManager_Client::instance().UpdateMyGuildInfo();
  screens.social->InitUserData();
  const json user = {{"user_id", 9101}, {"user_name", "Ann"}, {"user_grade", 4}, {"user_icon", 1}, {"user_league", 5}};
  const json invitation = {{"user_hero", 1000}, {"user_hero_edge", 2}, {"user_hero_skin", 0}, {"status", 1},
                           {"match_type", 10}, {"map_id", 1}, {"join_user_name", ""}, {"join_user_icon", -1},
                           {"join_user_hero", -1}, {"join_user_hero_skin", -1}};
  const json ann = {{"user_id", 9101}, {"user_name", "Ann"}, {"team_type", 0}, {"hero", 1000}, {"point", 900}};
  const json bo = {{"user_id", 9102}, {"user_name", "Bo"}, {"team_type", 1}, {"hero", 1000}, {"point", 800}};
  const json replay = {{"user_id", 9101}, {"match_id", "55001"}, {"match_type", 1},
                       {"member_0", ann.dump()}, {"member_1", bo.dump()}};
  const json share = {{"cp", 900}, {"ranking", 0}, {"replay", replay}};
  json rows = json::array();
  int slot = 0;
  for (const auto& [type, lv2] : {std::pair<int, json>{4, invitation}, std::pair<int, json>{5, share}}) {
    ++slot;
    const json data = {{"data_lv1", {{"common_user_info", user}, {"msg", ""}, {"data_lv2", lv2}}}};
    rows.push_back({slot, 1'690'000'000'000 + slot * 1000, 20191216, 60 + slot, type, 1, 9101, data.dump()});
  }
  Sync(json{{"/guild", {{"/banner", {{"", {{"c", {"slot_id", "event_time", "protocol_date", "banner_id", "banner_type",
                                                  "banner_status", "owner_user_id", "data"}},
                                            {"r", rows}}}}}}}});
  GuildMessageManager_Client::instance().SetGuildMessage();
  ASSERT_TRUE(SocialInstall::OpenSocialPage());
  Settle();
  ASSERT_EQ(screens.guild_page->ListMessage_Key().size(), 2u);
  Counted(100);
  const auto* message = GuildMessageManager_Client::instance().dic_guild_message().Find(
      screens.guild_page->ListMessage_Key()[0]);
  auto match = message != nullptr ? std::dynamic_pointer_cast<GuildMessageGuildshipMatch>(*message) : nullptr;
  if (match == nullptr) {
    message = GuildMessageManager_Client::instance().dic_guild_message().Find(screens.guild_page->ListMessage_Key()[1]);
    match = std::dynamic_pointer_cast<GuildMessageGuildshipMatch>(*message);
  }
  ASSERT_NE(match, nullptr);
  screens.guildship_confirm->Show(match);
  Settle();
  Counted(100);
  screens.guildship_confirm->OnBtnClose();

  const RankingSamples::Screens ranking = RankingSamples::BuildRankingScreens(*ui_root);
  ranking.ranking->InitSingleton();
  ranking.ranking->Show();
  Settle();
  ASSERT_EQ(ranking.my_league->rankers().size(), 20u);
  Counted(100);
  // The league information list runs its touch test every frame.
  ranking.ranking->OnTab(UIRanking::page_index_league_info);
  Settle();
  ASSERT_FALSE(ranking.league_info->items().empty());
  Counted(100);
  ranking.ranking->OnTab(UIRanking::page_index_user_hof);
  Settle();
  Counted(100);
}

// The card collection with a card's panel open, then the card detail over
// it on a hero in its skin holder, sit still without touching the heap.
using CardViewsIdle = collectionscreen::CardViewsTest;
TEST_F(CardViewsIdle, IdleFramesOfTheCollectionAndTheCardDetailAllocateNothing) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  ui.Tap(*deck.row_list()[0]->slots()[0]->gameObject());
  Settle();
  for (int shown = 0; shown < 2; ++shown) {
    SCOPED_TRACE(shown == 0 ? "collection" : "detail");
    if (shown == 1) {
      Detail().Show(Card(1008), UICardInfo::ShowType::Upgrade);
      Settle();
    }
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 100; ++i) engine.Tick(0.02);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
  }
}

// A long list of card faces (120, every kind of card the player has or
// lacks) in a clipping window, and a hero's skin holder cut by a rectangle,
// sit still without touching the heap.
TEST_F(CardViewsIdle, IdleFramesWith120CardFacesAndAMaskedSkinHolderAllocateNothing) {
  engine::GameObject* window = engine.CreateGameObject("Faces", ui_root);
  window->AddComponent<engine::RectTransform>()->SetSize({600, 800});
  window->AddComponent<engine::RectMask2D>();
  std::vector<int32_t> ids;
  RefRows::ForEach<RefActor>([&ids](const RefActor& row) {
    if (row.id > 0) ids.push_back(row.id);
  });
  ASSERT_FALSE(ids.empty());
  for (int i = 0; i < 120; ++i) {
    engine::GameObject* o = engine.CreateGameObject("Card", window);
    o->AddComponent<engine::RectTransform>()->SetSize({120, 160});
    auto* face = o->AddComponent<UICard>();
    face->icon = engine.CreateGameObject("Icon", o)->AddComponent<engine::Image>();
    face->rarity_frame = engine.CreateGameObject("Frame", o)->AddComponent<engine::Image>();
    face->txt_name = engine.CreateGameObject("Name", o)->AddComponent<engine::Text>();
    face->txt_level = engine.CreateGameObject("Level", o)->AddComponent<engine::Text>();
    const int32_t id = ids[static_cast<size_t>(i) % ids.size()];
    if (auto card = Card(id)) {
      face->Setup(card, false);
    } else {
      face->Setup(*RefRows::Probe<RefActor>(id), false);
    }
  }
  engine::GameObject* holder = engine.CreateGameObject("Hero", ui_root);
  holder->AddComponent<engine::RectTransform>()->SetSize({300, 400});
  auto* pivot = holder->AddComponent<HeroSkin_Pivot>();
  engine::GameObject* cut = engine.CreateGameObject("Cut", ui_root);
  pivot->rt_mask = cut->AddComponent<engine::RectTransform>();
  pivot->rt_mask->SetSize({200, 200});
  PreviewSamples::InstallSampleSkinModels();
  EXPECT_TRUE(pivot->Setup(1008, 0, HeroSkin_Pivot::kUITypeBasic));
  pivot->SetupMask();
  Settle();
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 100; ++i) engine.Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

// 200 actors of the player with their bars (every other one damaged, its
// gauge and ticks shown), the match held still: 1000 frames allocate
// nothing.
TEST_F(BattleFrameAllocationTest, IdleFramesWith200ActorBarsAllocateNothing) {
  MatchCard& goblin = player().MakeExtraCard(100, 1);
  for (int i = 0; i < 200; ++i) {
    const IntVector2 cell{2 + (i % 20), 2 + (i / 20)};
    player().SpawnCard(goblin, grid().MakeCellPos(cell) + grid().half_size());
  }
  for (int i = 0; i < 20; ++i) match->Step();
  int goblins = 0;
  for (BaseActor* a : Field::instance()->GetActorList(player().team_type())) {
    if (a == nullptr || a->ref_id() != 100) continue;
    if ((goblins++ & 1) == 0) a->AddDamage(nullptr, IntFloat(3), 0, false);
  }
  ASSERT_GE(screen.actor_status->item_dic_status().size(), 200u);
  match->engine().time().setTimeScale(0.0f);
  for (int i = 0; i < 30; ++i) match->engine().Tick(0.02);
  if (match->views() != nullptr) match->views()->WaitIdle();
  match->engine().Tick(0.02);
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 1000; ++i) match->engine().Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

// The hero change screen, once its icons popped in, a choice cross-faded
// and its portrait stands, and the 3v3 hero chooser over it, sit still
// without touching the heap.
TEST_F(WardrobeIdle, IdleFramesOfTheHeroChangeScreenAndTheChooserAllocateNothing) {
  Open(UIWardrobe::kHeroTab);
  built.wardrobe->OnBtnClose();
  UIChangeHero* screen = HeroSamples::BuildChangeHero(*ui_root);
  screen->InitSingleton();
  screen->InitUserData();
  UISelectHero* chooser = HeroSamples::BuildSelectHero(*ui_root);
  chooser->InitSingleton();
  screen->Show();
  Settle();
  for (UIChangeHero_Item* item : screen->list_hero_item()) {
    if (item->ref_id() == 1000) ui.Tap(*item->gameObject());
  }
  for (int i = 0; i < 50; ++i) engine.Tick(0.02);
  const auto idle = [this] {
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 100; ++i) engine.Tick(0.02);
    g_counting = false;
    return g_allocations.load();
  };
  EXPECT_EQ(idle(), 0) << "hero change screen";
  chooser->Show();
  chooser->OnBtnRight();
  Settle();
  EXPECT_EQ(idle(), 0) << "hero chooser";
}

}  // namespace
}  // namespace uitest

namespace shoptest {
namespace {

// The shop page sits still, past its show animations, with its rows, the
// season entry and the lucky spin's wait counting down in hours and
// minutes: the once-a-second refresh redraws a time only when what it
// shows changes, so idle seconds touch no heap; a minute turning does.
using ShopIdle = ShopTest;
TEST_F(ShopIdle, IdleFramesOfTheShopPageAllocateNothingWhileItsTimesCountDown) {
  int64_t season = 7230;
  int32_t spin = 7230;
  ShopHooks& hooks = ShopHooks::Get();
  hooks.show_season_package = [] { return true; };
  hooks.season_remain_seconds = [&season] { return season; };
  hooks.lucky_spin_state = [&spin] { return ShopHooks::LuckySpinState{false, true, spin}; };
  OpenShop();
  for (int i = 0; i < 200; ++i) engine.Tick(0.02);  // the show animations are over
  const auto idle = [&](int seconds) {
    g_counted_thread = std::this_thread::get_id();  // not the loopback server's threads
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < seconds * 50; ++i) {
      if (i % 50 == 0) --season, --spin;  // every refresh has a new time
      engine.Tick(0.02);
    }
    g_counting = false;
    g_counted_thread = std::thread::id{};
    return g_allocations.load();
  };
  EXPECT_EQ(idle(3), 0) << "2 h 0 min all along";
  EXPECT_EQ(shop->txt_roullet_remain_time->text(), StringManager::MakeTimeSpanString(7227));
  season = 7141;  // the next second shows 1 h 59 min
  spin = 7141;
  EXPECT_GT(idle(1), 0) << "a changed time is formatted";
  EXPECT_EQ(shop->txt_roullet_remain_time->text(), StringManager::MakeTimeSpanString(7140));
  EXPECT_EQ(shop->txt_season_package_remain_time->text(),
            StringManager::FindUIString("BATTLE_REPLAY_REMAIN_TIME") + " " + StringManager::MakeTimeSpanString(7140));
}


// Twenty armed package offers (league slots counting down, rotating
// offers in rows) sit still: each looks once a second, redraws a time only
// when what it shows changes, and none has the shop rebuilt.
TEST_F(ShopIdle, IdleFramesOfTwentyArmedPackageOffersAllocateNothing) {
  reftest::LoadTables({{"RefLeague", ReadData("/refdata/RefLeague.json")}});
  OpenShop();
  for (int i = 0; i < 200; ++i) engine.Tick(0.02);  // the show animations are over
  std::vector<UICashShop_SpecialPackageSlot*> slots;
  std::vector<UICashshop_MultiPackageSlot*> rows;
  for (int i = 0; i < 10; ++i) {
    UserLeaguePackage package;
    package.league_ref_id = 4;
    package.remain_end_tick = 2 * 86'400'000LL;
    package.UpdateRenewTime();
    auto* slot = GameObjectCache::Make(*shop->special_package_slot_source, shop->contents_root_package, 1);
    slot->Setup(package);
    slots.push_back(slot);
    UserCircularShop offer;
    offer.circular_id = 7;
    offer.remain_exhibition_tick = 2 * 86'400'000LL;
    offer.item_info = {std::make_shared<CommonShopItemInfo>(), std::make_shared<CommonShopItemInfo>()};
    offer.UpdateRenewTime();
    auto* row = GameObjectCache::Make(*shop->multi_package_slot_source, shop->contents_root_package, 1);
    row->Setup(offer);
    rows.push_back(row);
  }
  for (int i = 0; i < 60; ++i) engine.Tick(0.02);
  std::vector<int> before;
  for (auto* s : slots) before.push_back(s->sell_end_checks());
  for (auto* r : rows) before.push_back(r->sell_end_checks());
  g_counted_thread = std::this_thread::get_id();
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 3 * 50; ++i) engine.Tick(0.02);
  g_counting = false;
  g_counted_thread = std::thread::id{};
  EXPECT_EQ(g_allocations.load(), 0);
  for (size_t i = 0; i < slots.size(); ++i) {
    EXPECT_TRUE(slots[i]->gameObject()->activeSelf());
    EXPECT_NEAR(slots[i]->sell_end_checks() - before[i], 3, 1);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_NEAR(rows[i]->sell_end_checks() - before[slots.size() + i], 3, 1);
    EXPECT_EQ(rows[i]->shop_rebuilds(), 0);
  }
}

}  // namespace
}  // namespace shoptest

namespace seasonidle {
namespace {

// The league season-end presentation after its opening, the challenge one
// and a season record of two seasons sit still without touching the heap.
class SeasonIdle : public socialscreen::SeasonTest {
 protected:
  void Counted(int frames) {
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) engine.Tick(0.02);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
  }
};

TEST_F(SeasonIdle, IdleFramesOfTheSeasonEndPresentationsAndTheRecordAllocateNothing) {
  using socialscreen::json;
  const json challenge = {{"challenge.hero", {{"actor", 1008}, {"edge", 1}}}, {"challenge.time", 754},
                          {"common.rank", 7}, {"challenge.deckList", {0, 100, 101}}};
  Snapshots(json::array({SnapshotRow(2, 1, LeagueSnapshot(6, 900, -1)), SnapshotRow(2, 2, challenge.dump())}));
  BestPoints(950);
  League().cur_point = 600;
  End().Show();
  Opened();
  ASSERT_TRUE(End().gameObject()->activeSelf());
  Settle();
  Counted(100);
  Challenge().Show();
  End().OnBtnScreen();
  ui.StepUntil([&] { return End().cur_step() == 3; }, 200);
  End().OnBtnScreen();
  ui.StepUntil([&] { return Challenge().gameObject()->activeSelf(); }, 200);
  Settle();
  Settle();
  Counted(100);
  Challenge().OnBtnScreen();

  auto profile = std::make_shared<Profile>();
  profile->is_update_prevseason = true;
  for (int32_t seq : {1, 2}) {
    auto game = std::make_shared<UserSeasonRecordGame>();
    game->season_year = 2026;
    game->season_seq = seq;
    game->play_cnt = 3;
    game->last_league_ref_id = 5;
    profile->list_user_season_record_game.push_back(game);
    auto card = std::make_shared<UserSeasonRecordCard>();
    card->season_year = 2026;
    card->season_seq = seq;
    card->card_ref_id = 100;
    profile->list_user_season_record_card.push_back(card);
  }
  season_.record_base->Show(profile);
  Settle();
  Counted(100);
}

}  // namespace
}  // namespace seasonidle

namespace uitest {
namespace {

// The card-pack reveal laid face down and waiting for its touches, and the
// reward fly-in at rest, sit still without touching the heap; the items go
// back to their pool when the screen closes.
TEST_F(PopupTest, AnIdleCardPackRevealAllocatesNothingAndItsItemsGoBackToThePool) {
  reftest::LoadTables({{"RefActor", ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefActor.json")}});
  UIOpenCardPack* screen = CardPackSamples::BuildOpenCardPack(*ui_root);
  screen->InitSingleton();
  UIRewardRoot* fly_in = RewardSamples::BuildRewardRoot(*ui_root);
  fly_in->InitSingleton();
  auto reward = std::make_shared<RewardDataSetForClient>();
  reward->reward_gold = 30;
  auto card = std::make_shared<RewardCardItemInfo>();
  card->ref_id = 100;
  card->actual_count = 2;
  reward->array_reward_card_item = {card, card};
  screen->StartReveal(reward, false);
  for (int i = 0; i < 200 && screen->ListCardPack().size() < 3; ++i) engine.Tick(0.02);
  ASSERT_EQ(screen->ListCardPack().size(), 3u);
  Frames(100);
  g_allocations = 0;
  g_counting = true;
  engine.Tick(0.02);
  engine.Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  // Every item turned and counted, then the screen closes: the pool has them all.
  screen->OnBtnAll();
  for (int i = 0; i < 300 && screen->RefOpenCount() > 0; ++i) engine.Tick(0.02);
  Frames(100);
  // The items and the effects behind them, all made by now.
  const size_t clones = GameObjectCache::CloneCount();
  const size_t made = screen->ListCardPack().size();
  screen->Hide();
  Frames(2);
  EXPECT_EQ(made, 3u);
  EXPECT_TRUE(screen->ListCardPack().empty());
  screen->StartReveal(reward, false);
  for (int i = 0; i < 200 && screen->ListCardPack().size() < 3; ++i) engine.Tick(0.02);
  screen->OnBtnAll();
  for (int i = 0; i < 300 && screen->RefOpenCount() > 0; ++i) engine.Tick(0.02);
  Frames(100);
  EXPECT_EQ(GameObjectCache::CloneCount(), clones) << "the second reveal reuses the first one's items and effects";
}

// The winner card-pack screen with its key row and the pack tooltip over a
// slot sit still without touching the heap.
TEST_F(PopupTest, AnIdleWinnerCardPackScreenAllocatesNothing) {
  UIWinnerCardpack* screen = WinnerPackSamples::Build(*ui_root);
  screen->InitSingleton();
  UICardPackInfo* info = CardPackSamples::BuildCardPackInfo(*ui_root);
  info->InitSingleton();
  screen->Show();
  info->SnapTooltip(&screen->reward_slot[0]->transform());
  info->gameObject()->SetActive(true);
  Frames(30);
  g_allocations = 0;
  g_counting = true;
  engine.Tick(0.02);
  engine.Tick(0.02);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
}  // namespace uitest

// The battle log with its rows and the statistics of a duel over it sit
// still without touching the heap.
class HistoryIdle : public historytest::HistoryTest {
 protected:
  void Counted(int frames) {
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) engine.Tick(0.02);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
  }
};
TEST_F(HistoryIdle, IdleFramesOfTheBattleLogAndTheStatisticsAllocateNothing) {
  Open();
  ASSERT_FALSE(Log().list_match_log().empty());
  ui.Step(5);
  Counted(100);
  std::shared_ptr<UserMatchLog4> record = Loaded(9001);
  Stats().Show();
  Stats().BuildMatchedStatistics(record);
  ui.Step(5);
  ASSERT_FALSE(Stats().unit_items().empty());
  Counted(100);
}

namespace replaytest {
namespace {

// A replay under its screen, paused once it runs and then held still (time
// scale 0, as the battle screen's idle test holds the match): the panels,
// their slot widgets and the controls look every frame and find nothing new.
class ReplayIdle : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleViews::InstallForHeadlessRuns();
    MatchPresentation::Install(&presentation_);
  }
  void TearDown() override {
    replay_.reset();
    BattleHand::Install(nullptr);
    MatchPresentation::Install(nullptr);
    TimeScaleControl::reset();
  }
  UIReplay& Open(const std::string& file) {
    std::string error;
    std::shared_ptr<MatchLog> log = MatchLogFile::Load(std::string(TEST_DATA_DIR) + "/match_log/" + file, error);
    EXPECT_NE(log, nullptr) << error;
    HeadlessReplayOptions o;
    o.data_folder = PROJECT_DATA_DIR;
    replay_ = std::make_unique<HeadlessReplay>(o, log);
    replay_->engine().screen() = engine::Screen{1080, 1920};
    EXPECT_TRUE(BattleView::Attach(replay_->engine(), *Field::instance()));
    return *BattleScreen::Build(replay_->engine(), *Field::instance()).replay;
  }
  // Paused at `frame` (past the ready wait).
  long IdleAllocations(UIReplay& r, int32_t frame) {
    for (int i = 0; i < 40000 && !replay_->finished() && replay_->frame() < frame; ++i) replay_->Step();
    r.btn_pause->Click();
    EXPECT_TRUE(replay_->replay().is_paused());
    for (int i = 0; i < 200; ++i) replay_->engine().Tick(0.02);  // warm: every refresh ran once
    // Held still, as the battle screen's idle frames are: only the screen's
    // own per-frame work runs (its panels, widgets and controls).
    replay_->engine().time().setTimeScale(0.0f);
    // A fog build still on its worker is collected (and its mesh grown) on
    // a later frame: give it the time to land before counting.
    for (int i = 0; i < 100; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      replay_->engine().Tick(0.02);
    }
    return Count();
  }
  // The main thread's: the views' workers build on threads of their own.
  long Count() {
    g_counted_thread = std::this_thread::get_id();
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 500; ++i) replay_->engine().Tick(0.02);
    g_counting = false;
    g_counted_thread = std::thread::id{};
    return g_allocations.load();
  }

  UIMatchPresentation presentation_;
  std::unique_ptr<HeadlessReplay> replay_;
  engine::LogCapture quiet_;
};

TEST_F(ReplayIdle, PausedReplayFramesAllocateNothingWithTwoOrSixPanels) {
  // In sudden death, the halls' health shown.
  EXPECT_EQ(IdleAllocations(Open("sudden_death_1v1.log"), 2450), 0) << "two panels";
  EXPECT_TRUE(replay_->replay().sudden_death_mode());
  replay_.reset();
  EXPECT_EQ(IdleAllocations(Open("team_3v3.log"), 100), 0) << "six panels";
}

}  // namespace
}  // namespace replaytest

namespace questtest {
namespace {

// The daily quest popup, the quest detail and the attendance board sit
// still, their countdowns redrawn only when what they show changes; thirty
// bubbles over walking castle units follow them without touching the heap.
class QuestIdle : public QuestScreenTest {
 protected:
  long Counted(int frames, const std::function<void(int)>& each = {}) {
    g_counted_thread = std::this_thread::get_id();  // not the loopback server's threads
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) {
      if (each) each(i);
      engine.Tick(0.02);
    }
    g_counting = false;
    g_counted_thread = std::thread::id{};
    return g_allocations.load();
  }
};

TEST_F(QuestIdle, IdleFramesOfTheDailyPopupTheDetailAndTheBoardAllocateNothing) {
  // 2 h 0 min to the renewal all along: the text is not rewritten.
  Now() = screens.daily->castle_quest_reset_time() - std::chrono::hours(2) - std::chrono::seconds(50);
  screens.daily->Show();
  Frames(100);
  EXPECT_EQ(Counted(150), 0) << "daily popup";
  screens.daily->Hide();
  screens.detail->Show(Quest(2));
  Frames(100);
  EXPECT_EQ(Counted(150), 0) << "quest detail";
  screens.detail->Hide();
  Frames(50);
  Sync({{"/user", {{"/attendance", {{"", {{"c", {"attend_id", "attend_step", "status", "next_attend_remain_tick"}}, {"r", {{1, 1, 0, 7200000}}}}},
                                    {"/slot", {{"", {{"c", {"slot_id", "attend_id", "attend_step", "reward_type", "reward_amount", "reward_status"}},
                                                     {"r", {{1, 1, 1, 10, 50, 1}, {2, 1, 2, 30, 5, 0}}}}}}}}}}}});
  screens.attendance->InitUserData();
  screens.attendance->Show();
  Frames(100);
  EXPECT_EQ(Counted(150), 0) << "attendance board";
}

TEST_F(QuestIdle, ThirtyBubblesOverWalkingUnitsAllocateNothingPerFrame) {
  std::vector<engine::GameObject*> units;
  for (int i = 0; i < 15; ++i) {
    units.push_back(WidgetSamples::Panel("Unit" + std::to_string(i), ui_root, {-400.0f + 50.0f * static_cast<float>(i), 0}, {40, 40},
                                         {0.3f, 0.5f, 0.8f, 1})->gameObject());
    screens.bubbles->Add(101, units.back());
  }
  Frames(5);
  size_t bubbles = 0;
  for (const auto& [actor, row] : screens.bubbles->dic_row()) bubbles += row->list_quest().size();
  ASSERT_EQ(bubbles, 30u);
  EXPECT_EQ(Counted(100, [&](int frame) {
              for (engine::GameObject* unit : units) unit->transform().SetLocalPosition({static_cast<float>(frame), 10.0f, 0.0f});
            }),
            0);
}

}  // namespace
}  // namespace questtest

namespace spintest {
namespace {

// The lucky spin waiting out its cooldown redraws its time once a second;
// the arrow turning and the event shop sitting still allocate nothing.
class SpinIdle : public LuckySpinTest {
 protected:
  long Counted(int frames, const std::function<void(int)>& each = {}) {
    g_counted_thread = std::this_thread::get_id();  // not the loopback server's threads
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) {
      if (each) each(i);
      engine.Tick(0.02);
    }
    g_counting = false;
    g_counted_thread = std::thread::id{};
    return g_allocations.load();
  }
};

TEST_F(SpinIdle, CooldownWheelTurningAndEventShopAllocateNothingPerFrame) {
  // Used up for the day, 10 h to go: 40 frames inside one second.
  SetCounts(1, 10, 3, 2, 36000LL * 1000 + 500);
  spin().Show();
  Frames(60);
  EXPECT_EQ(Counted(20), 0) << "cooldown";
  // The arrow turning before stop is pressed.
  SetCounts(0, 0, 0, 1);
  spin().Setup();
  ui.Tap(*spin().btn_turn[1]->gameObject());
  ASSERT_TRUE(RunUntil([&] { return spin().wheel().turn_arrow; }));
  Frames(20);
  EXPECT_EQ(Counted(100), 0) << "wheel turning";
  ui.Tap(*spin().btn_stop->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !spin().view_product(); }));
  spin().OnbtnClose();
  Frames(60);
  reftest::LoadFresh({UiStrings(), {"RefEventCoin", ReadData("/refdata/RefEventCoin.json")},
                      {"RefEventCoinShopProduct", ReadData("/refdata/RefEventCoinShopProduct.json")}});
  screens.event_shop->InitSingleton();
  screens.event_shop->Show(RefRows::Probe<RefEventCoin>(1));
  Frames(60);
  EXPECT_EQ(Counted(150), 0) << "event shop";
}

// The treasure board between its once-a-second refreshes.
TEST_F(SpinIdle, TreasureBoardAllocatesNothingBetweenItsRefreshes) {
  UIEventPlate& board = *screens.event_plate;
  board.InitSingleton();
  board.InitUserData();
  board.Show();
  Frames(60);
  ASSERT_TRUE(board.gameObject()->activeSelf());
  // Just past a refresh: 30 frames inside the next second.
  ASSERT_TRUE(RunUntil([&] { return board.next_update_time() - engine.time().time() > 0.9f; }));
  EXPECT_EQ(Counted(30), 0) << "treasure board";
}

}  // namespace
}  // namespace spintest

// The milestone road at rest, and each frame of the marker's walk.
#include "ui/screens/milestone/MilestoneRoadFixture.h"

namespace milestonetest {
namespace {

class MilestoneIdle : public MilestoneRoadTest {
 protected:
  long Counted(int frames) {
    g_counted_thread = std::this_thread::get_id();
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) engine.Tick(0.02);
    g_counting = false;
    g_counted_thread = std::thread::id{};
    return g_allocations.load();
  }
};

TEST_F(MilestoneIdle, IdleFramesOfTheRoadAndFramesOfTheWalkAllocateNothing) {
  League(210, 210, 210);
  road->InitMainBattle();
  Draw();
  Frames(50);
  EXPECT_EQ(Counted(100), 0) << "the road at rest";
  // Between the nodes of 200 and 300: a walk that lights no node.
  Sync(LeagueTree(290, 290, 290));
  road->UpdateMainBattle();
  MilestonePage* page = nullptr;
  RunUntil([&] { return (page = road->produce_target_page) != nullptr && page->walking(); }, std::chrono::seconds(5));
  ASSERT_NE(page, nullptr);
  // Past the 2 s wait and the first frames that warm the counting label:
  // the marker moves every frame.
  Seconds(2.2f);
  const float before = page->rt_user_position->anchoredPosition().y;
  EXPECT_EQ(Counted(10), 0) << "walking";
  EXPECT_GT(page->rt_user_position->anchoredPosition().y, before);
}

}  // namespace
}  // namespace milestonetest

// ---- the shop's popups ----
#include "ui/screens/shop/ShopPopupsFixture.h"
#include "ui/screens/shop/notice/ShopNoticeSamples.h"
#include "ui/screens/shop/notice/UIShopNotice.h"
#include "ui/screens/shop/popups/UICashShop_Vip_Banner.h"

namespace shoptest {
namespace {

// The notice carousel with three pages, the crown list and two monthly VIP
// banners in their running view sit still. The banners' time shows
// seconds, so it is written (and formatted) once a second: only the frames
// that write it may allocate, every other frame touches no heap.
class PopupsIdle : public ShopPopupsTest {
 protected:
  // Allocations of one frame.
  long Frame() {
    g_counted_thread = std::this_thread::get_id();  // not the loopback server's threads
    g_allocations = 0;
    g_counting = true;
    engine.Tick(0.02);
    g_counting = false;
    g_counted_thread = std::thread::id{};
    return g_allocations.load();
  }
};

TEST_F(PopupsIdle, IdleFramesOfTheCarouselTheCrownListAndTwoVipBannersAllocateNothing) {
  // Every offer ends days away: their times show days and hours and stay
  // still; only the banners' time shows seconds.
  constexpr int64_t kTwoDays = 2LL * 86400 * 1000 + 3600 * 1000;
  reftest::LoadTables(
      {{"RefClientConfig", json{{"c", {"name", "id", "n_value", "s_value"}},
                                {"r", {{"show_condition_shop_login_popup", Util::MakeHashCode("show_condition_shop_login_popup"), 1.0, ""}}}}
                               .dump()},
       {"RefLeaguePackage", R"({"c":["league_ref_id","discount_rate","str_param1","period_min","purchase_limit","cooltime_min"],"r":[
        [3,"","",60,1,60],[4,"","",60,1,60]]})"},
       {"RefShop", json{{"c", {"id", "parent_id", "name", "type", "ref_id", "amount", "price_type", "price", "icon", "str_param1",
                               "str_param2", "param1", "param2"}},
                        {"r", {{1, 0, "vip", 20, 0, 1, 30, 0, "", "", "+10", 0, 2}, {2, 1, "now", 30, 0, 300, 0, 0, "", "", "", 0, 0},
                               {3, 1, "daily", 110, 5, 1, 0, 0, "", "", "", 0, 0}, {4, 1, "gold", 140, 1, 1, 0, 0, "", "", "", 0, 0},
                               {220, 0, "beginner", 8, 0, 1, 0, 0, "", "", "", 0, 0}}}}
                   .dump()}});
  Sync("/user/league/package",
       {"league_ref_id", "purchase_count", "remain_first_begin_tick", "remain_begin_tick", "remain_end_tick", "remain_cool_tick"},
       {{3, 0, 0, 0, kTwoDays, 0}, {4, 0, 0, 0, kTwoDays, 0}});
  Sync("/user/purchase/beginner_package", {"status", "step_sequence", "package_end_remain_tick"}, {{1, 1, kTwoDays}});
  Sync("/user/shop/crownpackage", {"status", "step_seq", "package_end_remain_tick", "package_product_ref_id"},
       {{1, 1, 2LL * 86400 * 1000 + 3600 * 1000, json::array({3110, 3120, 3130})}});  // shown in days and hours
  Sync("/user/attendance", {"attend_id", "attend_step", "attend_cnt", "status", "seed", "max_step", "next_attend_remain_tick", "is_updated"},
       {{5, 3, 0, 0, 0, 30, 3600 * 1000, false}});
  Sync("/user/buff", {"slot_id", "buff_id", "expire_remain_time_tick"}, {{1, 1, 20LL * 24 * 3600 * 1000}});
  UserDataManager::instance().league()->total_season_max_league_ref_id = 10;
  ShopHooks::Get().lobby_shown = [](std::string_view screen) { return screen == "UIMain"; };
  ShopHooks::Get().store_price = [](const std::string& key) { return "$" + key; };

  OpenShop();
  ASSERT_FALSE(shop->list_vip_banner().empty());
  std::vector<UICashShop_Vip_Banner*> banners{shop->list_vip_banner().front()};
  banners.push_back(GameObjectCache::Make(*shop->vip_banner_source, shop->contents_root_package, 1));
  for (UICashShop_Vip_Banner* banner : banners) {
    banner->gameObject()->SetActive(true);
    banner->Setup(*banners.front()->ref_purchase_info());
    // Bought: the activation plays, then the running view counts down.
    banner->RefreshState();
    banner->BuyProductMonthly();
    banner->OnAnimationProcess(2);
    banner->OnAnimationProcess(0);
    ASSERT_EQ(banner->package_state(), 3);
  }
  for (int i = 0; i < 200; ++i) engine.Tick(0.02);  // the show animations are over
  const auto writes = [&banners] {
    int n = 0;
    for (const UICashShop_Vip_Banner* banner : banners) n += banner->time_writes;
    return n;
  };
  // Frames over three seconds that allocated without a banner writing its time.
  const auto idle = [&] {
    int allocating_frames = 0;
    for (int i = 0; i < 150; ++i) {
      // The banners count down on the wall clock: the frames take real time.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      const int seen = writes();
      const long allocated = Frame();
      if (writes() != seen) continue;  // a second turned: the time was formatted
      allocating_frames += allocated != 0 ? 1 : 0;
    }
    return allocating_frames;
  };
  const int before = writes();
  EXPECT_EQ(idle(), 0) << "the page with two banners: frames that write nothing allocate nothing";
  EXPECT_GE(writes() - before, 2 * 2) << "each banner's time is refreshed every second";
  EXPECT_LE(writes() - before, 2 * 4) << "once a second, not per frame";
  // The crown list over the page, and the carousel over both.
  list->InitUserData();
  list->Show(UIPackageList::ShowType::Crown_Package);
  UIShopNotice* notice = ShopNoticeSamples::BuildShopNotice(*ui_root);
  notice->InitSingleton();
  notice->InitUserData();
  // The login notice put off until tomorrow: the carousel's turn at login.
  LocalPref::setDateTime(Const::PrefID_LoginNotiLook, UIShopNotice::NextLocalMidnight(Util::UtcNow()));
  notice->Check_N_Show(true, false);
  RunUntil([&] { return notice->gameObject()->activeSelf(); }, std::chrono::seconds(5));
  ASSERT_TRUE(notice->gameObject()->activeSelf());
  ASSERT_EQ(notice->page_count(), 3) << "with the sample player's scheduled group in its multi-product slot";
  ASSERT_TRUE(list->gameObject()->activeSelf());

  for (int i = 0; i < 200; ++i) engine.Tick(0.02);
  EXPECT_EQ(idle(), 0) << "the crown list and the carousel";
}

}  // namespace
}  // namespace shoptest

// ---- the practice list and its star gauge ----
#include "ui/screens/practice/PracticeSamples.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/practice/UIPracticeModeReward_Item.h"
#include "ui/screens/social/SocialScreenFixture.h"

namespace practicetest {
namespace {

class PracticeIdle : public socialscreen::SocialScreenTest {
 protected:
  long Counted(int frames) {
    g_counted_thread = std::this_thread::get_id();  // not the loopback server's threads
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) engine.Tick(0.02);
    g_counting = false;
    g_counted_thread = std::thread::id{};
    return g_allocations.load();
  }
};

TEST_F(PracticeIdle, IdleFramesOfThePracticeListWithItsFilledGaugeAllocateNothing) {
  using socialscreen::ReadData;
  reftest::LoadTables({{"RefSingleModeStageInfo", ReadData("/refdata/RefSingleModeStageInfo.json")},
                       {"RefSingleModeRewards", ReadData("/refdata/RefSingleModeRewards.json")},
                       {"RefSingleModeConfig", ReadData("/refdata/RefSingleModeConfig.json")}});
  UIPracticeModeReward_Item::reward_min_index = UIPracticeModeReward_Item::kNoMinimum;
  answers->SetPracticeSamples(true);
  Login();
  UIPracticeModeInfo* screen = PracticeSamples::BuildPracticeScreen(*ui_root);
  screen->InitSingleton();
  screen->InitUserData();
  screen->Show();
  for (int i = 0; i < 200; ++i) engine.Tick(0.02);  // past the gauge's fill
  ASSERT_EQ(screen->reward_items().size(), 3u);
  EXPECT_EQ(Counted(100), 0) << "the list, the gauge at 7 of 20 and its claimable reward";
  ModeScreens::Install(nullptr);
}

}  // namespace
}  // namespace practicetest
