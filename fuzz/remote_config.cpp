// Feeds arbitrary text to the readers of the remote configuration and of the
// server-status file. A broken text may only throw what the parsers throw
// (and then change nothing); a text that is taken must leave every reader of
// the custom section answering without throwing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "app/config/AppConfig.h"
#include "app/config/CDNConfig.h"
#include "engine/log/Log.h"
#include "net/client/ServerStatus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  AppConfig::Reset();
  CDNConfig::SetBuiltInBases("https://a.cdn", "https://b.cdn");
  bool taken = true;
  try {
    AppConfig::ParseConfig(text);
  } catch (const std::exception&) {
    taken = false;
  }
  if (!taken && (AppConfig::need_update || !AppConfig::server_list.empty() || AppConfig::custom_config)) std::abort();
  for (const char* cc : {"KR", "US", ""}) (void)AppConfig::getCountryOption(cc, "can_buy_ruby", true);
  (void)AppConfig::app_transfer_status();
  (void)AppConfig::app_transfer_date();
  (void)AppConfig::feature_best_replay();
  (void)AppConfig::feature_team3v3_rematch();
  (void)AppConfig::event_xmas_period();
  (void)AppConfig::event_xmas_enabled();
  (void)AppConfig::isUpdated("newcard");
  (void)AppConfig::getIOSUpdateGuideURL();
  for (bool primary : {true, false}) {
    std::string base = CDNConfig::getBaseURL(primary);
    if (!CDNConfig::IsAcceptableBase(base)) std::abort();
  }

  ServerStatus::current() = ServerStatus{};
  ServerStatus::current().server_id = "before";
  try {
    AppConfig::ParseServerStatus(text);
  } catch (const std::exception&) {
    if (ServerStatus::current().server_id != "before") std::abort();
  }
  try {
    (void)AppConfig::parseMaintenanceMessageContents(text);
  } catch (const std::exception&) {
  }
  return 0;
}
