// The game server's address: the configured one, or the primary server an
// earlier login named. Never fails.
#include <memory>

#include "net/client/HttpClient.h"
#include "ui/screens/startup/UIStartup.h"

engine::Routine UIStartup::prepareServerUrl(SubStepResult& result) {
  result.setResult(false);
  auto ready = std::make_shared<bool>(false);
  HttpClient::instance().prepareServerUrl([ready] { *ready = true; });
  while (!*ready) co_await engine::WaitForSeconds(0.1f);
  HttpClient::host().SetCrashMetadata("ordovane_server_url", HttpClient::instance().current_server_url());
  result.setResult(true);
}
