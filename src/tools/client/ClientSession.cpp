#include "tools/client/ClientSession.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/MainControl.h"
#include "app/assembly/ClientAssembly.h"
#include "engine/app/Application.h"
#include "app/bundles/AssetBundleSource.h"
#include "app/config/CDNConfig.h"
#include "app/headless/GameData.h"
#include "app/headless/HeadlessViews.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "net/http/HttpSettings.h"
#include "refdata/strings/StringManager.h"
#include "tools/client/ceil/CeilTest.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/battle/views/BattleViews.h"
#include "ui/screens/startup/UIStartup.h"
#include "social/signin/SocialControl.h"

namespace {

// The bundle catalogue shipped with the client package.
void EnterCatalogue(const std::filesystem::path& data_folder, const std::filesystem::path& catalogue_file) {
  const std::filesystem::path file =
      catalogue_file.empty() ? data_folder / "client" / "AssetBundle" / "AssetBundleSources.json" : catalogue_file;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("no bundle catalogue at " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  try {
    engine::Resources::Add(std::string(AssetBundleSources::kResourceName),
                           std::make_shared<AssetBundleSources>(AssetBundleSources::Parse(text.str())));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

// The start-up's way into the lobby.
void InstallLobby() {
  UIStartup::Hooks& hooks = UIStartup::hooks();
  hooks.main_startup = [] {
    if (UIMain* main = UIMain::instance()) main->Startup();
  };
  hooks.main_show = [] {
    if (UIMain* main = UIMain::instance()) main->Show();
  };
  hooks.menu_select_tab = [](int tab) {
    if (UIMenu* menu = UIMenu::instance()) menu->SetSelectedBtnState(tab);
  };
  hooks.hide_menu = [] {
    if (UIMenu* menu = UIMenu::instance()) menu->Hide();
  };
  hooks.hide_account_bar = [] { LobbyHooks::Close("UIAccount"); };
  hooks.ui_brenlow = [] { return UIMain::ui_brenlow; };
  // The social network's sign-in as the platform holds it (game_client's
  // stand-in, ClientSocial.h): a session already open is refreshed with its
  // friends before the login, which names its id.
  hooks.facebook_logged_in = [] { return SocialControl::is_facebook_logged_in(); };
  hooks.login_facebook = [](std::function<void()> done) {
    if (SocialControl* social = SocialControl::instance()) {
      social->LoginFacebook(std::move(done));
    } else if (done) {
      done();
    }
  };
  hooks.facebook_user_id = [] {
    const SocialControl* social = SocialControl::instance();
    return social != nullptr ? social->facebook_user_id().value_or("") : std::string();
  };
}

// The developer's ceiling test, opened from the top bar's gold icon.
void InstallCeilTest(engine::GameObject& ui_root) {
  CeilTest* screen = CeilTestSamples::Build(ui_root);
  LobbyHooks::SetScreen(
      "CeilTest", [screen] { return screen->gameObject()->activeSelf() ? 1 : 0; }, [screen] { screen->Show(); },
      [screen] { screen->Close(); });
}

}  // namespace

ClientSession::ClientSession(const Setup& setup) : setup_(setup) {
  engine::EngineOptions options;
  options.clock = &clock_;
  options.persistent_root = setup.device_folder / "persistent";
  options.cache_root = setup.device_folder / "cache";
  engine_ = std::make_unique<engine::Engine>(options);
  StringManager::set_cur_language_type(setup.language == "ko" ? StringManager::KO : StringManager::EN);
  CDNConfig::SetBuiltInBases(setup.server + "/cdn", setup.server + "/cdn");
  HttpSettings::current().ca_file = setup.ca_file;
  // The files shipped with the client (the system strings among them) are
  // the data folder's, wherever the client was started from.
  engine::Application::SetStreamingAssetsPath(setup.data_folder.string());
  EnterCatalogue(setup.data_folder, setup.catalogue_file);
  std::string error;
  if (!LoadActorTemplates(setup.data_folder, *engine_, error)) throw std::runtime_error(error);
  ClientAssembly& assembly = ClientAssembly::Install(*engine_, setup.data_folder.string());
  InstallLobby();
  InstallCeilTest(*assembly.scene().ui_root);
  root_ = engine_->CreateGameObject("MainControl")->AddComponent<MainControl>();
  // The client's battles and replays show the player's fog and territory
  // (the mine slots a mine may go to among them), as the host's do.
  BattleViews::InstallForHeadlessRuns();
}

ClientSession::~ClientSession() {
  // Nothing may be in flight when the job service goes.
  for (int i = 0; i < 30; ++i) {
    WaitForNetwork();
    engine_->Tick(kFrameSeconds);
  }
  HeadlessViews::InstallMaker({});
  ClientAssembly::Uninstall();
  engine::Resources::Clear();
  engine_.reset();
}

void ClientSession::WaitForNetwork() const {
  AsyncJobManager* jobs = AsyncJobManager::instance();
  if (jobs == nullptr) return;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (jobs->pendingWork() > 0 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

void ClientSession::Frame(double delta) {
  if (setup_.wait_for_network) WaitForNetwork();
  engine_->Tick(delta);
  ++frame_;
}
