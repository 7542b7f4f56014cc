// The remote configuration from the CDN (the fallback address tried once).
// A configuration naming a game server or CDN base without https is
// refused before anything is sent there: the login would carry the device's
// identifiers in clear text.
#include <memory>
#include <string>

#include "app/config/AppConfig.h"
#include "app/config/ConfigUrls.h"
#include "engine/log/Log.h"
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
  if (const std::string key = FirstPlainConfigUrlKey(); !key.empty()) {
    engine::LogError("startup : the configuration's {0} is not an https address, refused", key);
    std::string text = StringManager::FindSystemUIString("STARTUP_FAIL_LOAD_CONFIG");
    text += "\n" + key + " is not an https address";
    { auto awaited = FailurePopup(std::move(text)); co_await std::move(awaited); }
    co_return;
  }
  result.setResult(true);
}
