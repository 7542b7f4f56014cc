// The two popups that interrupt a login: the server's maintenance (also
// shown by the status step) and the account's blacklisting.
#include <chrono>
#include <cstdlib>

#include "net/client/ServerStatus.h"
#include "platform/DeviceTimeZone.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/startup/StartupReply.h"
#include "ui/screens/startup/UIStartup.h"

namespace {

// The maintenance end is subtracted from this clock's reading, so both must be local times; the
// type does not tell local from UTC.
Util::DateTime LocalNow() {
  const Util::DateTime utc = Util::UtcNow();
  return utc + platform::DeviceTimeZone::UtcOffset(utc);
}

}  // namespace

// Anything up to 5, including an end already past, reads as 5 minutes. Exactly 60 still uses the
// minutes-only text; 61 gives 1 hour 1 minute, and 125 gives 2 hours 5 minutes.
std::string UIStartup::MaintenanceWaitText(int minutes_left) {
  const int minutes = minutes_left <= 5 ? 5 : minutes_left;
  if (minutes >= 61) {
    return StringManager::Format(StringManager::FindSystemUIString("REQUEST_RECONNECT_UNDER_MAINTENANCE_OVER_60"),
                                 {std::to_string(minutes / 60), std::to_string(minutes % 60)});
  }
  return StringManager::Format(StringManager::FindSystemUIString("REQUEST_RECONNECT_UNDER_MAINTENANCE_UNDER_60"),
                               {std::to_string(minutes)});
}

engine::Routine UIStartup::_ShowMaintenancePopup() {
  const ServerStatus& status = ServerStatus::current();
  // A status without an end time reads as ending now: the shortest wait.
  const Util::DateTime end = status.maintenance_end_time.value_or(LocalNow());
  // The cast drops the seconds, so 7 min 59 s counts as 7. An end in the past gives zero or a
  // negative number, which MaintenanceWaitText raises to 5.
  const int minutes =
      static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(end - LocalNow()).count());
  const MaintenanceMessage content =
      status.current_maintenance_message_content(std::string(StringManager::cur_language_postfix()));
  const std::string text = content.msg + "\n" + MaintenanceWaitText(minutes);
  UIPopupRoot* popups = UIPopupRoot::instance();
  // Without the popup root the same text goes through FailurePopup, where the link to the
  // maintenance page is not offered.
  if (popups == nullptr) {
    { auto awaited = FailurePopup(text); co_await std::move(awaited); }
    co_return;
  }
  // The button's callback takes its own copy of the address, so it does not depend on this routine
  // still running.
  const std::string url = content.url;
  auto awaited = popups->SpawnPopupCoroutine(UIPopupRoot::BuiltInType::ServerMaintenance,
                                       StringManager::FindSystemUIString("STARTUP_FAIL_TITLE"), text, nullptr,
                                       [url](UIPopup&) { UIPopupRoot::OpenOutsideURL(url); });
    co_await std::move(awaited);
}

namespace {

// A timed blacklisting fills {0} with the time left; a permanent one shows
// the message as it stands.
std::string BlacklistText(const std::shared_ptr<MsgPackMessage>& login_ack) {
  // A missing reply gives an empty text; the popup is still shown, with its title alone.
  if (login_ack == nullptr) return {};
  const std::string message = StartupReply::Text(*login_ack, "blacklist_message");
  if (StartupReply::Int(*login_ack, "blacklist_permanent") != 0) return message;
  // The reply counts in hours and the duration in seconds: 36 hours become 129600. The product is
  // taken in 64 bits, so long terms do not overflow an int.
  const int64_t hours = StartupReply::Long(*login_ack, "blacklist_remain_hours");
  return StringManager::Format(message,
                               {StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(hours * 3600))});
}

}  // namespace

// The reply is taken by value, so the routine holds its own share of it across the waits. The text
// is built once, before the popup opens, so the time left does not count down while it is read.
engine::Routine UIStartup::_ShowBlackList(std::shared_ptr<MsgPackMessage> login_ack) {
  const std::string text = BlacklistText(login_ack);
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) {
    { auto awaited = FailurePopup(text); co_await std::move(awaited); }
    co_return;
  }
  auto awaited = popups->SpawnPopupCoroutine(UIPopupRoot::BuiltInType::Ok,
                                       StringManager::FindSystemUIString("STARTUP_FAIL_TITLE"), text, nullptr, nullptr);
    co_await std::move(awaited);
}
