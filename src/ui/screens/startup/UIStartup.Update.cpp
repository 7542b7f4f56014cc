// The forced-update check: an outdated client shows the update popup on
// every pass and never gets further.
#include "app/config/AppConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/startup/UIStartup.h"

engine::Routine UIStartup::checkNeedUpdate(SubStepResult& result) {
  result.setResult(false);
  if (!AppConfig::need_update) {
    result.setResult(true);
    co_return;
  }
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) {
    { auto awaited = FailurePopup(StringManager::FindSystemUIString("STARTUP_FAIL_NEED_UPDATE")); co_await std::move(awaited); }
    co_return;
  }
  // The addresses come from the configuration: they open only through the
  // one opener with its rule; an empty or refused one opens nothing (logged).
  auto awaited = popups->SpawnPopupCoroutine(
      UIPopupRoot::BuiltInType::NeedUpdate, StringManager::FindSystemUIString("STARTUP_FAIL_TITLE"),
      StringManager::FindSystemUIString("STARTUP_FAIL_NEED_UPDATE"),
      [](UIPopup&) { UIPopupRoot::OpenOutsideURL(AppConfig::market_url.value_or("")); },
      [](UIPopup&) { UIPopupRoot::OpenOutsideURL(AppConfig::getIOSUpdateGuideURL()); });
    co_await std::move(awaited);
}
