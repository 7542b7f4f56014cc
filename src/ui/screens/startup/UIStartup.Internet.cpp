// The internet check: the device's own reachability, no request.
#include "net/NetworkReachability.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/startup/UIStartup.h"

// The result starts as false and turns true only on the last line, so leaving after the popup
// counts as a failed check.
engine::Routine UIStartup::checkInternet(SubStepResult& result) {
  result.setResult(false);
  if (InternetReachability::current() == NetworkReachability::NotReachable) {
    { auto awaited = FailurePopup(StringManager::FindSystemUIString("INFO_INTERNET_CONNECTION_ERROR")); co_await std::move(awaited); }
    co_return;
  }
  result.setResult(true);
}
