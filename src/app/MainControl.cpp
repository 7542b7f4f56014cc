#include "app/MainControl.h"

#include "ai/brain/AIBrainFactory.h"
#include "ai/data/AIDataFileManager.h"
#include "app/platform/FirebaseControl.h"
#include "app/platform/LocalPushSources.h"
#include "app/LocaleManager.h"
#include "app/ResourceCleaner.h"
#include "app/RootHttpHost.h"
#include "app/bundles/AssetBundleManager.h"
#include "app/platform/AdManager.h"
#include "app/platform/Cafe_PlugManager.h"
#include "app/platform/IAP_PurchaseManager.h"
#include "app/platform/PlatformSettings.h"
#include "app/platform/TapjoyManager.h"
#include "app/bundles/AssetBundlePaths.h"
#include "app/bundles/CustomEventReporter.h"
#include "app/config/CDNConfig.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/web/WebRequest.h"
#include "engine/app/DeviceState.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "field/desync/SyncDebugger.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "match/session/MatchManager.h"
#include "match/services/UserMatchPlayerData.h"
#include "match/services/UserMatchProgression.h"
#include "net/client/HttpClient.h"
#include "platform/LocalNotifications.h"
#include "platform/PlatformEvents.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "refdata/strings/StringManager.h"
#include "userdata/managers/progress/ProgressManagers.h"
#include "userdata/LocalPref.h"

namespace {

const MainControlHooks kNoHooks;

RootHttpHost& HttpHost() {
  static RootHttpHost host;
  return host;
}

CustomEventHttpFailureReport& FailureReport() {
  static CustomEventHttpFailureReport report;
  return report;
}

std::string EnginePath(bool persistent) {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return ".";
  const engine::Paths& paths = engine->paths();
  return (persistent ? paths.persistentDataPath() : paths.temporaryCachePath()).string();
}

}  // namespace

MainControl* MainControl::instance() { return dynamic_cast<MainControl*>(engine::MainControl::find()); }

const MainControlHooks& MainControl::hooks() const { return _boot ? _boot->hooks : kNoHooks; }

void MainControl::Awake() {
  engine::MainControl::Awake();
  _boot = boot;
  if (!_boot) return;
  engine::Log("application version : {0}", engine::DeviceState::version());
  InstallAsRoot();
  _client_root = this;
  engine::DeviceState::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  _is_low_device = engine::DeviceState::systemMemorySize() < kLowDeviceMemoryMB;
  Run(hooks().startup_singletons);
  StartCoroutine(_Init());
}

void MainControl::RunGroup0() {
  Const::Init();
  LocalPref::InitSingleton(*gameObject());
  RefDataManager::Init(EnginePath(false));
  Run(hooks().init_user_data);
  Run(hooks().init_sound);
  Run(hooks().init_tcp_client);
  // The game-server client reads the preferences; its popups and status
  // reloads come back here, its failed calls go to the analytics events.
  HttpClient::SetHost(&HttpHost());
  HttpClient::instance();
  AsyncJobManager::InitSingleton();
  HttpFailureReport::Install(&FailureReport());
  Run(hooks().init_match_starter);
  Run(hooks().init_match_reconnecter);
  // The match makes its computer players through the AI layer.
  InstallAIBrains();
  MatchManager::InitSingleton();
  // The match reads the player's league, keys and season points from the
  // store and gives it the match end's sync data.
  UserMatchPlayerData::Install();
  // Its quest events, buffs and milestones go to the progression managers,
  // which the login rebuilds.
  UserMatchProgression::Install();
  ProgressManagers::InstallLoginSteps();
  // The comeback reminders count their days from the last login.
  LocalPushSources::InstallLoginClock();
  Run(hooks().init_social_control);
  Run(hooks().init_web_image_cache);
}

void MainControl::RunGroup1() {
  Run(hooks().init_back_button_manager);
  AIDataFileManager::initSingleton();
  Run(hooks().init_ai_data_file_manager);
  // The platform services answer through events drained every frame; their
  // keys and tokens are settings of the build.
  if (gameObject()->GetComponent<platform::PlatformEventPump>() == nullptr) {
    gameObject()->AddComponent<platform::PlatformEventPump>();
  }
  PlatformSettings::Load(_boot->package_data_path + "/settings/platform.json");
  if (hooks().init_push) {
    Run(hooks().init_push);
  } else {
    FirebaseControl::InitSingleton(*gameObject());
  }
  CreatePlatformAdapters();
  LocaleManager::InitSingleton();
  CDNConfig::InstallHooks();
  AssetBundlePaths::Set(EnginePath(true), _boot->package_data_path);
  AssetBundleManager::InitSingleton();
  Run(hooks().init_region_latency_checker);
  ResourceCleaner::InitSingleton(*gameObject());
  SyncDebugger::cleanUpGarbage();
  setupTargetFrameRate();
  if (engine::DeviceState::systemMemorySize() <= kHalfSizeAtlasMemoryMB) {
    AssetBundleManager::instance()->setUseHalfSizeAtlas(true);
  }
  InitUIs();
  Run(hooks().show_logo);
}

// The store, video, offerwall and community adapters live on the root for
// the whole run. They only wait here: the store starts at the first login,
// the video and offerwall in the lobby, the community widget on a Korean
// device. The permission bridge makes itself on its first request.
void MainControl::CreatePlatformAdapters() {
  engine::GameObject& root = *gameObject();
  if (IAP_PurchaseManager::instance() == nullptr) IAP_PurchaseManager::InitSingleton(root);
  if (AdManager::instance() == nullptr) AdManager::InitSingleton(root);
  if (TapjoyManager::instance() == nullptr) TapjoyManager::InitSingleton(root);
  if (Cafe_PlugManager::instance() == nullptr) Cafe_PlugManager::InitSingleton(root);
}

engine::Routine MainControl::_Init() {
  _startup_state = 0;
  RunGroup0();
  _startup_state = 1;
  co_await StartCoroutine(StringManager::InitSystemUIString());
  RunGroup1();
  _startup_state = 2;
  while (hooks().logo_active && hooks().logo_active()) co_await engine::EndOfFrame{};
  engine::Log("TLS:{0}", engine::TlsBackendDescription());
  Run(hooks().launch);
  _startup_state = 3;
}

void MainControl::InitUIs() { Run(hooks().init_uis); }

void MainControl::setupTargetFrameRate() {
  switch (LocalPref::getInt(Const::PrefID_BatteryOption, 2)) {
    case 0:
      engine::DeviceState::SetVSyncCount(0);
      engine::DeviceState::SetTargetFrameRate(15);
      break;
    case 1:
      engine::DeviceState::SetVSyncCount(0);
      engine::DeviceState::SetTargetFrameRate(30);
      break;
    default:
      engine::DeviceState::SetVSyncCount(1);
      engine::DeviceState::SetTargetFrameRate(60);
      break;
  }
}

void MainControl::SpawnOnce(bool& flag, const char* text) {
  if (flag) return;
  flag = true;
  const bool opened =
      hooks().spawn_ok_popup &&
      hooks().spawn_ok_popup(StringManager::FindUIString("ERROR_SERVER_TITLE"), StringManager::FindUIString(text),
                             [this, &flag] {
                               flag = false;
                               if (HttpClient* client = HttpClient::instance_if_any()) client->ConfirmPopup();
                               MoveToStartup();
                             });
  if (opened) return;
  // Nothing will be confirmed: a flag left up would drop every later such
  // reply for the run. The client's own flag stays while the other kind's
  // popup is open.
  flag = false;
  HttpClient* client = HttpClient::instance_if_any();
  if (client != nullptr && !_popup_session_invalid && !_popup_maintenance_break) client->ConfirmPopup();
}

void MainControl::ProcessClientSessionInvalid() { SpawnOnce(_popup_session_invalid, "ERROR_CLIENT_SESSION_INVALID"); }

void MainControl::ProcessMaintenanceBreak() { SpawnOnce(_popup_maintenance_break, "ERROR_SERVER_MAINTENANCE_BREAK"); }

void MainControl::ClearLocalNotifications() {
  if (hooks().clear_local_notifications) {
    hooks().clear_local_notifications();
  } else {
    platform::LocalNotifications::ClearAll();
  }
}

void MainControl::RebuildLocalNotifications() {
  if (hooks().refresh_all_local_push) {
    hooks().refresh_all_local_push();
  } else {
    RefreshAllLocalPush();
  }
}

bool MainControl::PurchaseInProgress() const {
  if (hooks().is_progress_purchase) return hooks().is_progress_purchase();
  IAP_PurchaseManager* store = IAP_PurchaseManager::instance();
  return store != nullptr && store->IsProgressPurchase();
}

void MainControl::OnApplicationPause(bool paused) {
  ClearLocalNotifications();
  if (paused) {
    RebuildLocalNotifications();
    return;
  }
  bool purchasing = PurchaseInProgress();
  HttpClient* client = HttpClient::instance_if_any();
  // A lost session is told by the reply triage, which opens its popup.
  if (!purchasing && client != nullptr && client->is_online()) client->CheckSession([](auto) {});
}

void MainControl::OnApplicationQuit() {
  ClearLocalNotifications();
  RebuildLocalNotifications();
}

void MainControl::OnDestroy() {
  engine::MainControl::OnDestroy();
  if (_client_root == this) _client_root = nullptr;
  if (grayscale_material) grayscale_material->set_shader(engine::Shader::Find("RTS/Grayscale"));
}
