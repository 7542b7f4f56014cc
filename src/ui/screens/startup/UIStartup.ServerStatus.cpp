// The chosen server's status from the CDN; a server under maintenance shows
// the maintenance popup and restarts the chain half a second later.
#include <memory>

#include "app/config/AppConfig.h"
#include "net/client/ServerStatus.h"
#include "net/http/ServerConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/startup/UIStartup.h"

engine::Routine UIStartup::checkServerStatus(SubStepResult& result) {
  result.setResult(false);
  const std::string server_id = ServerConfig::current().server_id;
  if (server_id.empty()) {
    ServerStatus::current() = ServerStatus{};
    ServerStatus::current().status = ServerStatus::kOpen;
    result.setResult(true);
    co_return;
  }
  auto answer = std::make_shared<int>(-1);
  AppConfig::LoadServerStatus(server_id, [answer](bool loaded) { *answer = loaded ? 1 : 0; });
  engine::WaitWhile pending([answer] { return *answer < 0; });
  co_await pending;
  if (*answer == 0) {
    { auto awaited = FailurePopup(StringManager::FindSystemUIString("STARTUP_FAIL_LOAD_SERVER_STATUS")); co_await std::move(awaited); }
    co_return;
  }
  if (ServerStatus::current().status == ServerStatus::kOpen) {
    result.setResult(true);
    co_return;
  }
  co_await _ShowMaintenancePopup();
  co_await engine::WaitForSeconds(0.5f);
}
