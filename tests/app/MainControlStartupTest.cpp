// The root's start-up across frames, its return to start-up, its popups and
// its life-cycle reactions, on the assembled services with each step
// recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/platform/FirebaseControl.h"
#include "app/LocaleManager.h"
#include "app/MainControl.h"
#include "app/assembly/ClientAssembly.h"
#include "app/ResourceCleaner.h"
#include "app/platform/AdManager.h"
#include "app/platform/Cafe_PlugManager.h"
#include "app/platform/IAP_PurchaseManager.h"
#include "app/platform/TapjoyManager.h"
#include "app/bundles/AssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/app/DeviceState.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/MessageID.h"
#include "net/constants/NetConst.h"
#include "net/client/HttpClient.h"
#include "platform/Offerwall.h"
#include "platform/PlatformEvents.h"
#include "platform/SignIn.h"
#include "refdata/constants/ConstKeys.h"
#include "userdata/LocalPref.h"

namespace {

// Runs a real MainControl on the installed services, with the hooks wrapped so that each start-up
// step leaves a "name@frame" entry in calls_. Tests steer it through the plain fields below, which
// the hooks read at the time they are called, so a field can be changed in the middle of a test.
class MainControlStartupTest : public ::testing::Test {
 protected:
  // Options() assigns root_ while engine_ is being built. This works only because root_ is
  // declared before engine_ and is therefore already constructed.
  MainControlStartupTest() : engine_(Options()) {}

  engine::EngineOptions Options() {
    // The process id keeps test processes that run side by side out of each other's directories,
    // and the removal clears what an earlier process with the same id left there.
    root_ = std::filesystem::temp_directory_path() / ("root-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    engine::EngineOptions options;
    options.persistent_root = root_ / "persistent";
    options.cache_root = root_ / "cache";
    return options;
  }

  // The root as the program assembles it, each step recorded on its way
  // to the real service; the logo, the popups and the store are the test's.
  void SetUp() override {
    engine::DeviceState::Reset();
    ClientAssembly& assembly = ClientAssembly::Install(engine_, (root_ / "package").string());
    MainControlHooks& h = assembly.hooks();
    // The launch is recorded only: the start-up chain is the start-up
    // screen's tests' (it would fetch the remote configuration).
    h.launch = nullptr;
    // Each hook is moved into its own wrapper and then replaced by it, so the recording comes
    // first and the real step follows. The launch was emptied before this loop, so its wrapper
    // holds no real step and only records; emptying it afterwards would lose the recording as
    // well.
    for (auto [step, name] : std::initializer_list<std::pair<MainControlHooks::Step*, const char*>>{
             {&h.startup_singletons, "startup_singletons"}, {&h.init_user_data, "user_data"},
             {&h.init_sound, "sound"}, {&h.init_tcp_client, "tcp"}, {&h.init_match_starter, "starter"},
             {&h.init_match_reconnecter, "reconnecter"}, {&h.init_social_control, "social"},
             {&h.init_web_image_cache, "web_images"}, {&h.init_back_button_manager, "back_button"},
             {&h.init_ai_data_file_manager, "ai_data"}, {&h.init_push, "push"},
             {&h.init_region_latency_checker, "latency"},
             {&h.init_uis, "uis"}, {&h.show_logo, "logo"}, {&h.launch, "launch"},
             {&h.hide_screen_lock, "hide_lock"}, {&h.hide_main, "hide_main"}}) {
      *step = [this, name, real = std::move(*step)](MainControl& root) {
        // frame_ is read when the step runs, not when it is wrapped: a step run in the fourth tick
        // is stored as, say, "sound@4".
        calls_.push_back(std::string(name) + "@" + std::to_string(frame_));
        if (real) real(root);
      };
    }
    // Counts down once per poll: with logo_frames_ at 3 it answers true three times and then
    // false. The first comparison stops the counter from going below zero.
    h.logo_active = [this] { return logo_frames_ > 0 && logo_frames_-- > 0; };
    h.spawn_ok_popup = [this](const std::string&, const std::string& text, std::function<void()> confirm) {
      // The text and the confirm callback are stored even when popup_opens_ is false, so popups_
      // counts the attempts to open a popup and not the popups that opened.
      popups_.push_back(text);
      confirms_.push_back(std::move(confirm));
      return popup_opens_;
    };
    h.is_progress_purchase = [this] { return purchasing_; };
    // Every request is answered within the call itself, with reply_result_ as its result, so a
    // test sets that field before it sends.
    HttpClient::SetTransport([this](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                    HttpClient::Callback on_reply) {
      sent_.push_back(static_cast<int32_t>(request->getLong(NetConst::Message_ID)));
      auto reply = std::make_shared<MsgPackMessage>();
      reply->put(NetConst::Message_Result, MsgPackValue(reply_result_));
      on_reply(reply);
    });
  }
  void TearDown() override {
    // The transport captures this fixture, so it must be gone before the fixture is.
    HttpClient::SetTransport(nullptr);
    ClientAssembly::Uninstall();
  }

  MainControl* Create() {
    MainControl* root = engine_.CreateGameObject("MainControl")->AddComponent<MainControl>();
    return root;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Counted up before the tick, so steps of the first tick carry frame 1 and anything run
      // before a tick carries 0.
      ++frame_;
      engine_.Tick(1.0 / 60.0);
    }
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const std::string& call : calls_) names.push_back(call.substr(0, call.find('@')));
    return names;
  }
  int FrameOf(const std::string& name) const {
    for (const std::string& call : calls_)
      if (call.rfind(name + "@", 0) == 0) return std::stoi(call.substr(call.find('@') + 1));
    return -1;
  }

  std::filesystem::path root_;
  engine::Engine engine_;
  engine::LogCapture log_;
  int frame_ = 0;
  int logo_frames_ = 0;
  bool purchasing_ = false;
  bool popup_opens_ = true;
  int32_t reply_result_ = 1;
  std::vector<std::string> calls_;
  std::vector<std::string> popups_;
  std::vector<std::function<void()>> confirms_;
  std::vector<int32_t> sent_;
};

TEST_F(MainControlStartupTest, StepsRunInOrderAndLaunchAfterTheLogo) {
  logo_frames_ = 3;
  MainControl* root = Create();
  // The instance is expected as soon as the component is added, before any frame has run.
  EXPECT_EQ(MainControl::instance(), root);
  Frames(20);
  EXPECT_EQ(Names(), (std::vector<std::string>{"startup_singletons", "user_data", "sound", "tcp", "starter", "reconnecter",
                                               "social", "web_images", "back_button", "ai_data", "push", "latency",
                                               "uis", "logo", "launch"}));
  // Group 0 in one frame; group 1 after the strings; the launch after the logo.
  EXPECT_EQ(FrameOf("user_data"), FrameOf("web_images"));
  EXPECT_LE(FrameOf("web_images"), FrameOf("back_button"));
  EXPECT_EQ(FrameOf("back_button"), FrameOf("logo"));
  // Three polls answer that the logo is still showing, so at least three frames must lie between
  // showing it and launching.
  EXPECT_GE(FrameOf("launch") - FrameOf("logo"), 3);
  EXPECT_EQ(root->startup_state(), 3);
  EXPECT_TRUE(LocalPref::has_instance());
  EXPECT_NE(AsyncJobManager::instance(), nullptr);
  EXPECT_NE(HttpClient::instance_if_any(), nullptr);
  ASSERT_NE(AssetBundleManager::instance(), nullptr);
  EXPECT_NE(LocaleManager::instance(), nullptr);
  ASSERT_NE(ResourceCleaner::instance(), nullptr);
  EXPECT_EQ(ResourceCleaner::instance()->gameObject(), root->gameObject());
  bool tls_logged = false;
  for (const std::string& line : log_.texts(engine::LogLevel::kInfo)) tls_logged = tls_logged || line.rfind("TLS:", 0) == 0;
  EXPECT_TRUE(tls_logged);
  // A return to start-up launches again on the same services.
  HttpClient* client = HttpClient::instance_if_any();
  root->MoveToStartup();
  // No tick runs between the call and this check, so the second launch has to happen inside
  // MoveToStartup. Exactly one entry for the current frame also shows that the first launch
  // belongs to an earlier one.
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "launch@" + std::to_string(frame_)), 1);
  EXPECT_EQ(HttpClient::instance_if_any(), client);
}

// Every platform adapter lives on the root. On the services' own defaults
// the store stays off, no video or offerwall content waits, no push token
// is known, no one is signed in and, off a Korean device, the community
// widget is left out.
TEST_F(MainControlStartupTest, TheRootCreatesEveryPlatformAdapterOnTheServicesSafeDefaults) {
  // This drops the recorder together with the real step it wraps, and has to happen before the
  // root is created and runs its steps.
  MainControl::boot->hooks.init_push = nullptr;
  MainControl* root = Create();
  Frames(20);
  const engine::GameObject* object = root->gameObject();
  ASSERT_NE(FirebaseControl::instance(), nullptr);
  ASSERT_NE(IAP_PurchaseManager::instance(), nullptr);
  ASSERT_NE(AdManager::instance(), nullptr);
  ASSERT_NE(TapjoyManager::instance(), nullptr);
  ASSERT_NE(Cafe_PlugManager::instance(), nullptr);
  for (const engine::Component* adapter :
       std::initializer_list<const engine::Component*>{FirebaseControl::instance(), IAP_PurchaseManager::instance(),
                                                        AdManager::instance(), TapjoyManager::instance(),
                                                        Cafe_PlugManager::instance()}) {
    EXPECT_EQ(adapter->gameObject(), object);
  }

  EXPECT_FALSE(FirebaseControl::instance()->firebase_token().has_value());
  EXPECT_FALSE(platform::SignIn::facebookSignedIn() || platform::SignIn::primaryActive());
  EXPECT_EQ(Cafe_PlugManager::instance()->glink(), nullptr);
  IAP_PurchaseManager* store = IAP_PurchaseManager::instance();
  store->InitPurchaseInfo();
  AdManager::instance()->Init();
  Frames(3);
  EXPECT_EQ(store->PurchaseItemReq("gem_1", 0), 2);
  EXPECT_TRUE(AdManager::instance()->ready_ads().empty());
  EXPECT_FALSE(platform::Offerwall::IsContentAvailable(platform::Offerwall::CreatePlacement("video_unit")));

  // A return to start-up keeps them.
  root->MoveToStartup();
  EXPECT_EQ(IAP_PurchaseManager::instance(), store);
  platform::PlatformEvents::Clear();
}

TEST_F(MainControlStartupTest, WithoutABootTheRootOnlyHolds) {
  // The boot is taken away before the root exists, so the root finds no hooks to run and its
  // start-up state stays at 0.
  MainControl::boot.reset();
  MainControl* root = Create();
  Frames(3);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(root->startup_state(), 0);
  EXPECT_EQ(AssetBundleManager::instance(), nullptr);
}

TEST_F(MainControlStartupTest, MemoryThresholds) {
  struct Case {
    int megabytes;
    bool low;
    bool half_atlas;
  };
  // Both limits are inclusive and sit at 2048 and 3072: a device with 2049 is no longer low but
  // still gets the half-size atlas, and one with 3073 gets neither.
  for (Case c : {Case{2048, true, true}, Case{2049, false, true}, Case{3072, false, true}, Case{3073, false, false}}) {
    SCOPED_TRACE(c.megabytes);
    // Set before the root is created, because the start-up derives both answers from it; each case
    // therefore needs a root of its own.
    engine::DeviceState::SetSystemMemorySize(c.megabytes);
    MainControl* root = Create();
    Frames(5);
    EXPECT_EQ(root->is_low_device(), c.low);
    ASSERT_NE(AssetBundleManager::instance(), nullptr);
    EXPECT_EQ(AssetBundleManager::instance()->isUseHalSizeAtlas(), c.half_atlas);
    // Switched off so that the root of this case does not keep running beside the next one.
    root->gameObject()->SetActive(false);
  }
}

TEST_F(MainControlStartupTest, BatteryOptionSetsTheFrameRate) {
  Create();
  // The start-up has to create LocalPref before the loop below can write the option.
  Frames(5);
  struct Case {
    std::optional<int> option;
    int rate;
    int vsync;
  };
  // Options 0 and 1 lower the rate and turn vertical sync off. An unknown value such as 7 and a
  // missing one both fall back to the full rate, the same as 2.
  for (Case c : {Case{0, 15, 0}, Case{1, 30, 0}, Case{2, 60, 1}, Case{7, 60, 1}, Case{std::nullopt, 60, 1}}) {
    if (c.option) {
      LocalPref::setInt(Const::PrefID_BatteryOption, *c.option);
    } else {
      LocalPref::remove(Const::PrefID_BatteryOption);
    }
    MainControl::setupTargetFrameRate();
    EXPECT_EQ(engine::DeviceState::targetFrameRate(), c.rate);
    EXPECT_EQ(engine::DeviceState::vSyncCount(), c.vsync);
  }
}

TEST_F(MainControlStartupTest, OnePopupPerKindUntilConfirmed) {
  MainControl* root = Create();
  Frames(5);
  root->ProcessClientSessionInvalid();
  root->ProcessClientSessionInvalid();
  root->ProcessMaintenanceBreak();
  root->ProcessMaintenanceBreak();
  // Four calls give two popups, because each kind has a flag of its own that holds back only its
  // own repeats.
  EXPECT_EQ(popups_.size(), 2u);
  EXPECT_TRUE(root->popup_session_invalid());
  // Emptied so that the check below sees only what the confirmation itself runs.
  calls_.clear();
  confirms_[0]();
  EXPECT_FALSE(root->popup_session_invalid());
  EXPECT_TRUE(root->popup_maintenance_break());
  // Confirming goes back to start-up without repeating the initialisation steps: the lock and the
  // main screen are hidden first, then the launch follows.
  EXPECT_EQ(Names(), (std::vector<std::string>{"hide_lock", "hide_main", "launch"}));
  root->ProcessClientSessionInvalid();
  EXPECT_EQ(popups_.size(), 3u);
}

// A popup that could not open is never confirmed: neither the root's flag
// nor the client's may stay up, or every later such reply would be dropped.
TEST_F(MainControlStartupTest, AReplysPopupThatDidNotOpenLeavesNoFlagUp) {
  MainControl* root = Create();
  Frames(5);
  using Code = NetConst::ErrorCode;
  for (int32_t code : {Code::CLIENT_SESSION_INVALID, Code::MAINTENANCE_BREAK}) {
    SCOPED_TRACE(code);
    popups_.clear();
    reply_result_ = code;
    popup_opens_ = false;
    HttpClient::instance().CheckSession(nullptr);
    Frames(1);
    HttpClient::instance().CheckSession(nullptr);
    Frames(1);
    // Both attempts failed to open, so the first must not hold back the second.
    EXPECT_EQ(popups_.size(), 2u);  // each reply asked again
    EXPECT_FALSE(root->popup_session_invalid() || root->popup_maintenance_break());
    popup_opens_ = true;
    HttpClient::instance().CheckSession(nullptr);
    Frames(1);
    HttpClient::instance().CheckSession(nullptr);
    Frames(1);
    // Two failed attempts plus one that opened make three; the fourth reply adds nothing while the
    // flag of the open popup is up.
    EXPECT_EQ(popups_.size(), 3u);  // the open one holds the next back
    // The last stored callback belongs to the popup that opened. Confirming it lowers the flags
    // before the next code starts.
    confirms_.back()();
  }
}

TEST_F(MainControlStartupTest, ResumeChecksTheSessionOnlyOnlineAndNotPurchasing) {
  MainControl* root = Create();
  Frames(5);
  root->OnApplicationPause(false);
  EXPECT_TRUE(sent_.empty());  // offline
  HttpClient::instance().Login(nullptr);
  ASSERT_TRUE(HttpClient::instance().is_online());
  // The login went through the same transport and was recorded, so it is dropped before the
  // resumes are counted.
  sent_.clear();
  purchasing_ = true;
  root->OnApplicationPause(false);
  EXPECT_TRUE(sent_.empty());
  purchasing_ = false;
  // The client is online and no purchase is running here, so the pause itself is the only thing
  // left that can hold the check back.
  root->OnApplicationPause(true);
  EXPECT_TRUE(sent_.empty());
  root->OnApplicationPause(false);
  EXPECT_EQ(sent_, std::vector<int32_t>{MessageID::CheckSession});
  // The return to start-up leaves the client offline.
  root->MoveToStartup();
  EXPECT_FALSE(HttpClient::instance().is_online());
}

// The callback is static and needs no root, so this test does without the fixture.
TEST(CertificateValidation, OnlyNoPolicyErrorPasses) {
  using E = MainControl::SslPolicyErrors;
  EXPECT_TRUE(MainControl::CustomServerCertificateValidationCallback(E::None));
  for (E e : {E::RemoteCertificateNotAvailable, E::RemoteCertificateNameMismatch, E::RemoteCertificateChainErrors})
    EXPECT_FALSE(MainControl::CustomServerCertificateValidationCallback(e));
}

}  // namespace
