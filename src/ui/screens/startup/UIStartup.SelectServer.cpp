// The server choice: the list only when there are two servers or more.
#include "app/bundles/CustomEventReporter.h"
#include "app/config/AppConfig.h"
#include "engine/log/Log.h"
#include "net/client/HttpClient.h"
#include "net/http/ServerConfig.h"
#include "ui/screens/startup/UISelectServer.h"
#include "ui/screens/startup/UIStartup.h"

engine::Routine UIStartup::selectServer(SubStepResult& result) {
  result.setResult(false);
  if (AppConfig::server_list.size() > 1 && UISelectServer::instance() != nullptr) {
    { auto awaited = UISelectServer::instance()->SelectServer(); co_await std::move(awaited); }
  } else if (!AppConfig::server_list.empty()) {
    ServerConfig::current() = AppConfig::server_list.front();
  } else {
    // The configuration is expected to name a server; without one the
    // server stays as it was and the status step counts it open.
    engine::LogError("startup : the configuration lists no server");
  }
  const std::string& id = ServerConfig::current().server_id;
  HttpClient::host().SetCrashMetadata("ordovane_server_id", id);
  CustomEventReporter::server_id = id;
  result.setResult(true);
}
