#include "tools/client/ClientReplay.h"

#include <string>

#include "app/headless/HeadlessReplay.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"
#include "match/services/MatchResultScreens.h"
#include "match/session/MatchManager.h"
#include "replay/MatchLogFile.h"
#include "ui/screens/match/result/UIMatchOver.h"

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
  client_root_ = engine::MainControl::find();
  engine::MainControl::Install(nullptr);
  client_cache_ = GameObjectCache::IsValid() ? &GameObjectCache::instance() : nullptr;
  GameObjectCache::Install(nullptr);
  client_results_ = UIMatchOver::instance();
  MatchResultScreens::Install(nullptr);
  HeadlessReplayOptions options;
  options.data_folder = data_folder;
  try {
    replay_ = std::make_unique<HeadlessReplay>(options, std::move(log));
  } catch (...) {
    Restore();
    throw;
  }
}

ClientReplay::~ClientReplay() {
  replay_.reset();
  Restore();
}

void ClientReplay::Restore() {
  engine::MainControl::Install(client_root_);
  GameObjectCache::Install(client_cache_);
  MatchResultScreens::Install(client_results_);
  MatchManager::InitSingleton();
}
