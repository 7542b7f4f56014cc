/*
 * Builds the table of hooks the root runs through and returns it by value. The start-up entries
 * keep plain pointers to the scene's interface root and sound control, so those two objects must
 * outlive the table, while the ClientScene itself and the path string need not. The remaining
 * entries find their screens when called and do nothing, or return false, if one is missing.
 */
#include "app/assembly/RootHooks.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "ai/data/AIDataFileManager.h"
#include "app/MainControl.h"
#include "app/assembly/ClientScene.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/Camera.h"
#include "match/online/MatchReconnecter.h"
#include "match/online/MatchStarter.h"
#include "net/http/MsgPackMessage.h"
#include "net/client/RegionLatencyChecker.h"
#include "net/client/TcpClient.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/back/BackButtonManager.h"
#include "ui/framework/effects/RadialBlur.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/QWebImageCache.h"
#include "social/SocialData.h"
#include "ui/screens/social/SocialInstall.h"
#include "social/notices/RealTimeNotice_Client.h"
#include "userdata/UserDataManager.h"

namespace {

// Falls back to the working directory when no engine is current.
std::string TemporaryCachePath() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->paths().temporaryCachePath().string() : std::string(".");
}

template <class Screen>
void HideScreen() {
  if (Screen* screen = Screen::instance()) screen->Hide();
}

// The blur is a component on the main camera's object, so with no camera, or a camera without it,
// there is nothing to hide.
void HideRadialBlur() {
  engine::Camera* camera = engine::Camera::main();
  RadialBlur* blur = camera != nullptr ? camera->gameObject()->GetComponent<RadialBlur>() : nullptr;
  if (blur != nullptr) blur->HideRadialBlur();
}

// The AI data files' settings ship beside the bundles; a package without
// them decodes no data file.
void LoadAIDataSettings(const std::string& package_data_path) {
  const std::filesystem::path settings = std::filesystem::path(package_data_path) / "ai_data_settings.json";
  // The error_code overload keeps exists from throwing: a failed query returns false, and the
  // settings are skipped as if the file were absent.
  if (std::error_code e; std::filesystem::exists(settings, e)) AIDataFileManager::LoadSettings(settings);
}

// Returns true only if a popup was really created. Without a popup root, or when the spawn gives
// null, the caller gets false and confirm is not kept.
bool OkPopup(const std::string& title, const std::string& text, std::function<void()> confirm) {
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return false;
  UIPopupRoot::Callback answer;
  // The wrapper drops the popup argument, which confirm does not take. An empty confirm leaves the
  // answer empty too, because wrapping it would throw std::bad_function_call when the popup is
  // answered.
  if (confirm) answer = [confirm = std::move(confirm)](UIPopup&) { confirm(); };
  // The same callback goes into both answer slots, so confirm runs for either of them.
  return popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, title, text, answer, answer) != nullptr;
}

void FillStartup(MainControlHooks& h, const ClientScene& scene, const std::string& package_data_path) {
  engine::GameObject* ui_root = scene.ui_root;
  SoundControl* sound = scene.sound_control;
  // The root object is dereferenced when the hook runs, so the scene must have supplied it;
  // init_uis relies on the same pointer.
  h.startup_singletons = [ui_root](MainControl&) { UISingletonBase::startupSingletons(*ui_root); };
  h.init_user_data = [](MainControl&) { UserDataManager::instance().Init(); };
  // Called without a null test: the scene must carry a sound control.
  h.init_sound = [sound](MainControl&) { sound->InitSingleton(); };
  h.init_tcp_client = [](MainControl&) { TcpClient::InitSingleton(); };
  h.init_match_starter = [](MainControl&) { MatchStarter::InitSingleton(); };
  h.init_match_reconnecter = [](MainControl&) { MatchReconnecter::InitSingleton(); };
  h.init_social_control = [](MainControl& root) {
    SocialData::Install(root.gameObject());
    SocialInstall::RegisterLogin();
    // UIInform is looked up for each notice, so a notice that arrives before that screen exists is
    // dropped.
    RealTimeNotice_Client::SetShowLine([](int32_t type, const std::string& text) {
      if (UIInform* inform = UIInform::instance()) inform->Notice(type, text);
    });
  };
  // The cache path is read when the hook runs, not when the table is built, so the engine has to
  // be current only by then.
  h.init_web_image_cache = [](MainControl&) { QWebImageCache::InitSingleton(TemporaryCachePath()); };
  h.init_back_button_manager = [](MainControl& root) { BackButtonManager::InitSingleton(*root.gameObject()); };
  // The path is captured by value because the hook can run after the caller's string is gone.
  h.init_ai_data_file_manager = [package_data_path](MainControl&) { LoadAIDataSettings(package_data_path); };
  h.init_region_latency_checker = [](MainControl& root) { RegionLatencyChecker::InitSingleton(*root.gameObject()); };
  h.init_uis = [ui_root](MainControl&) { UISingletonBase::InitSingletons(*ui_root); };
}

void FillReturnAndPopups(MainControlHooks& h) {
  h.hide_screen_lock = [](MainControl&) {
    HideScreen<UIScreenLock>();
    HideScreen<UINetworkLoading>();
  };
  h.hide_radial_blur = [](MainControl&) { HideRadialBlur(); };
  h.spawn_ok_popup = &OkPopup;
  h.show_error_notice = [](const MsgPackMessage& reply) {
    // The hook only borrows the reply, while SingleErrorMsg takes a shared pointer, so it gets a
    // copy of its own that can outlive this call.
    if (UIInform* inform = UIInform::instance()) inform->SingleErrorMsg(std::make_shared<MsgPackMessage>(reply));
  };
  h.show_update_popup = [](int32_t code) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) {
      popups->SpanwPopupInduceUpdates(code, UIPopupRoot::InduceUpdatesType::NetCall);
    }
  };
}

}  // namespace

MainControlHooks MakeRootHooks(const ClientScene& scene, const std::string& package_data_path) {
  MainControlHooks h;
  FillStartup(h, scene, package_data_path);
  FillReturnAndPopups(h);
  return h;
}
