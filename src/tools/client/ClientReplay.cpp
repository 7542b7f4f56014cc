#include "tools/client/ClientReplay.h"

#include <string>

#include "app/MainControl.h"
#include "app/headless/HeadlessReplay.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"
#include "match/services/MatchResultScreens.h"
#include "match/session/MatchManager.h"
#include "replay/MatchLogFile.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/result/UIMatchOver_Replay.h"

ClientReplay::ClientReplay(const std::filesystem::path& data_folder, const std::filesystem::path& log_file) {
  std::string error;
  std::shared_ptr<MatchLog> log = MatchLogFile::Load(log_file, error);
  if (log == nullptr) throw HeadlessMatchError(log_file.string() + ": " + error);
  Start(data_folder, std::move(log));
}

ClientReplay::ClientReplay(const std::filesystem::path& data_folder, std::shared_ptr<MatchLog> log) {
  if (log == nullptr) throw HeadlessMatchError("no match log");
  Start(data_folder, std::move(log));
}

void ClientReplay::Start(const std::filesystem::path& data_folder, std::shared_ptr<MatchLog> log) {
  if (MatchManager* session = MatchManager::instance()) session->DestroySingleton();
  // The result's short screen before its replay has done its part once the
  // replay is prepared. Left up while the lobby's engine waits, it would
  // hold the replay screen's close (which waits while it shows) and open
  // the replay's intro in the lobby after the replay.
  if (UIMatchOver_Replay* before = UIMatchOver_Replay::instance(); before != nullptr && before->gameObject()->activeSelf()) {
    before->StopAllCoroutines();
    before->gameObject()->SetActive(false);
  }
  client_root_ = engine::MainControl::find();
  client_inform_ = UIInform::instance();
  client_popups_ = UIPopupRoot::instance();
  client_events_ = engine::EventSystem::current();
  engine::MainControl::Install(nullptr);
  client_cache_ = GameObjectCache::IsValid() ? &GameObjectCache::instance() : nullptr;
  GameObjectCache::Install(nullptr);
  client_results_ = UIMatchOver::instance();
  MatchResultScreens::Install(nullptr);
  HeadlessReplayOptions options;
  options.data_folder = data_folder;
  // The lobby's screens hold rows of the tables the client loaded.
  options.use_loaded_tables = true;
  try {
    replay_ = std::make_unique<HeadlessReplay>(options, std::move(log));
    // The replay screen's buttons take their clicks through the replay
    // engine's own event system.
    engine::EventSystem::Ensure();
    // The client's engine waits under the replay: the replay's carries the
    // root's capture watch.
    if (MainControl* root = MainControl::client_root()) root->CarryCaptureWatch(replay_->engine());
  } catch (...) {
    Restore();
    throw;
  }
}

void ClientReplay::ShowRefusal(const std::string& reason) {
  UIInform* inform = UIInform::instance();
  if (inform == nullptr) return;
  std::string why = reason;
  constexpr std::string_view kPrefix = "replay refused : ";
  if (why.starts_with(kPrefix)) why.erase(0, kPrefix.size());
  const bool other_tables = why.starts_with("reference data revision");
  const std::string text = other_tables ? StringManager::FindUIString("MAIL_TAB_RECORD_REPLAY_TOO_OLD")
                                        : StringManager::FormatUIString("REPLAY_REFUSED", {why});
  inform->Single(UIInform::Type_Warn, text);
}

void ClientReplay::ShowStoredRefusal(const std::string& reason) {
  UIInform* inform = UIInform::instance();
  if (inform == nullptr) return;
  if (reason.find("reference data revision") != std::string::npos) {
    ShowRefusal(reason);
    return;
  }
  inform->Single(UIInform::Type_Warn, StringManager::FindUIString("ERROR_LOAD_REPLAY"));
}

void ClientReplay::BackToLobby() {
  // The castle comes back as the lobby's page has it: in the open on the
  // castle page, under its blurred snapshot on any other, as a page change
  // leaves it.
  const UIMenuPage* page = UIMenuPage::instance();
  if (page == nullptr || page->GetCurPage() == UIMenuPage::kCastle) {
    LobbyHooks::Run("Castle.Show");
  } else {
    LobbyHooks::Run("Castle.ShowBlurredBG");
  }
  if (UIMain* lobby = UIMain::instance()) lobby->Show();
}

ClientReplay::~ClientReplay() {
  replay_.reset();
  Restore();
}

void ClientReplay::Restore() {
  engine::MainControl::Install(client_root_);
  GameObjectCache::Install(client_cache_);
  MatchResultScreens::Install(client_results_);
  // The battle screen's popup root and notice layer went with its engine.
  if (client_popups_ != nullptr) UIPopupRoot::Reinstate(client_popups_);
  if (client_inform_ != nullptr) UIInform::Reinstate(client_inform_);
  MatchManager::InitSingleton();
  // The replay's event system went with its engine: the client's takes the
  // taps again.
  if (client_events_ != nullptr && engine::EventSystem::current() == nullptr) client_events_->Awake();
}
