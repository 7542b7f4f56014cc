// The reference data of the chosen server; on success the interface
// language falls back to English unless the tables support it.
#include <memory>

#include "net/http/ServerConfig.h"
#include "refdata/RefDataManager.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/startup/UIStartup.h"

engine::Routine UIStartup::loadRefData(SubStepResult& result) {
  result.setResult(false);
  auto loaded = std::make_shared<bool>(false);
  engine::Routine load =
      RefDataManager::UnpackRefDataFromURL(ServerConfig::current().server_url + "/refdata", [loaded](bool ok) {
        *loaded = ok;
        if (ok) StringManager::validateCurrentLanguageType();
      });
  co_await std::move(load);
  if (!*loaded) {
    { auto awaited = FailurePopup(StringManager::FindSystemUIString("STARTUP_FAIL_REFDATA")); co_await std::move(awaited); }
    co_return;
  }
  result.setResult(true);
}
