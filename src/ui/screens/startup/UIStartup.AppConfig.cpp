// The remote configuration from the CDN (the fallback address tried once).
#include <memory>

#include "app/config/AppConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/startup/UIStartup.h"

engine::Routine UIStartup::loadAppConfig(SubStepResult& result) {
  result.setResult(false);
  // Shared with the callback: a stopped run must not leave it dangling.
  auto answer = std::make_shared<int>(-1);
  AppConfig::LoadConfig([answer](bool loaded) { *answer = loaded ? 1 : 0; });
  engine::WaitWhile pending([answer] { return *answer < 0; });
  co_await pending;
  if (*answer == 0) {
    { auto awaited = FailurePopup(StringManager::FindSystemUIString("STARTUP_FAIL_LOAD_CONFIG")); co_await std::move(awaited); }
    co_return;
  }
  result.setResult(true);
}
