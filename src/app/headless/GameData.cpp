#include "app/headless/GameData.h"

#include <exception>

#include "actors/templates/ActorTemplateLoader.h"
#include "actors/templates/ShotSpeedCheck.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataPacker.h"

namespace {
// The folder whose tables are loaded; the tables are process-wide.
std::filesystem::path& LoadedFolder() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

bool LoadReferenceData(const std::filesystem::path& data_folder, std::string& error) {
  const std::filesystem::path tables = data_folder / "refdata";
  std::error_code ec;
  if (!std::filesystem::is_directory(tables, ec)) {
    error = "no data folder with reference tables at \"" + tables.string() + "\"";
    return false;
  }
  // Someone may have cleared the tables since (a test of the interface
  // loads its own): a revision of 0 means they are gone, so load again.
  if (LoadedFolder() == tables && RefDataManager::current_revision() != 0) return true;
  try {
    engine::LogCapture quiet;
    RefDataManager::Clear();
    RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(tables)));
  } catch (const std::exception& e) {
    error = "cannot load the reference tables of \"" + tables.string() + "\": " + e.what();
    LoadedFolder().clear();
    return false;
  }
  LoadedFolder() = tables;
  return true;
}

bool LoadActorTemplates(const std::filesystem::path& data_folder, engine::Engine& engine, std::string& error) {
  const std::filesystem::path folder = data_folder / "templates";
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    error = "no actor templates at \"" + folder.string() + "\"";
    return false;
  }
  try {
    engine::LogCapture quiet;
    ActorTemplateLoader::LoadDirectory(folder, engine.templates());
  } catch (const std::exception& e) {
    error = "cannot load the actor templates of \"" + folder.string() + "\": " + e.what();
    return false;
  }
  // A shooter whose shots never land would play a match that means nothing.
  error = FindStillShot(engine.templates());
  return error.empty();
}

std::string MissingCardTable() {
  const auto* table = RefDataManager::GetRefDataDic<RefActor>();
  return table == nullptr || table->empty() ? "the reference table RefActor is missing or empty" : std::string();
}
