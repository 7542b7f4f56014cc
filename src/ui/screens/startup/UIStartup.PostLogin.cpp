// After a successful login: notices, the asset-bundle check with the
// download question, the bundle load, the actor preloading and the tutorial
// warm-up, each failure with its popup and a restart of the chain; then the
// lobby.
#include <memory>

#include <fmt/format.h>

#include "app/MainControl.h"
#include "app/bundles/AssetBundleManager.h"
#include "app/platform/IAP_PurchaseManager.h"
#include "engine/scene/GameObject.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/startup/UIStartup.h"
#include "ui/screens/startup/processors/StartupProcessor_PrecacheActor.h"
#include "ui/screens/startup/processors/StartupProcessor_TutorialWarmUp.h"

namespace {

// Takes a logged-in player through notices, bundles and processors to the lobby.
// PostProcessLoginSuccess runs the stages in order, and callbacks write into a shared record or
// flag that it waits on. The member _post_process_result carries the verdict: it is cleared before
// a stage that reports through it, and LoginAndTriage reads it at the end to decide whether the
// chain is finished. A stage that fails shows its popup and returns with the flag false, which
// leads to a new pass.
constexpr int kProcessorFailure = 100;

// Texts are made outside the routines: a braced list inside one trips the
// compiler's coroutine lowering.
std::string FailureText(int number) {
  return StringManager::Format(StringManager::FindSystemUIString("STARTUP_FAIL_LOAD_ASSETBUNDLE"),
                               {std::to_string(number)});
}

std::string DownloadText(int megabytes) {
  // Formatted in two steps: 35 first becomes "35mb", and that text then fills the placeholder of
  // the popup message.
  return StringManager::FormatUIString("POPUP_DOWNLOAD_INFO",
                                       {StringManager::Format("{0}mb", {std::to_string(megabytes)})});
}

}  // namespace

// The number is the bundle manager's step in _error_step, or 100 for a processor. It returns once
// the popup is done, so the caller's return starts the next pass at the player's pace.
engine::Routine UIStartup::PostLoginFailure(int number) { { auto awaited = FailurePopup(FailureText(number)); co_await std::move(awaited); } }

// The question comes back as often as the player declines it.
engine::Routine UIStartup::ConfirmDownloads(const PostLoginRecord& record) {
  const std::string text = DownloadText(record.total_size);
  // Shared with the popup's callbacks. It stays false until the confirm callback runs, so a popup
  // that ends without an answer is shown again.
  auto confirmed = std::make_shared<bool>(false);
  while (!*confirmed) {
    UIPopupRoot* popups = UIPopupRoot::instance();
    // Without a popup root nobody can be asked, so the caller goes on to load the bundles as if
    // confirmed.
    if (popups == nullptr) co_return;
    auto awaited = popups->SpawnPopupCoroutine(UIPopupRoot::BuiltInType::ConfirmDownload,
                                         StringManager::FindUIString("POPUP_DOWNLOAD_TITLE"),
                                         text,
                                         [confirmed](UIPopup&) { *confirmed = true; },
                                         [confirmed](UIPopup&) { *confirmed = false; });
    co_await std::move(awaited);
  }
}

engine::Routine UIStartup::RunProcessors() {
  auto ok = std::make_shared<bool>(false);
  auto progress = [this](float p) { ProcessorCallback_Progress(p); };
  // The verdict is stored twice: ok steers this routine, and the member tells
  // PostProcessLoginSuccess how the processors ended.
  auto result = [this, ok](bool success) {
    *ok = success;
    _post_process_result = success;
  };
  // The gauge ranges join up: bundles take 0.5 to 0.6, this processor 0.6 to 0.9 and the warm-up
  // 0.9 to 1.0. The local pointer keeps the processor alive while its routine is awaited.
  std::unique_ptr<StartupProcessor> precache = StartupProcessor_PrecacheActor::create(0.6f, 0.9f, progress, result);
  { auto awaited = precache->process(); co_await std::move(awaited); }
  if (!*ok) {
    { auto awaited = PostLoginFailure(kProcessorFailure); co_await std::move(awaited); }
    co_return;
  }
  *ok = false;
  std::unique_ptr<StartupProcessor> warm_up = StartupProcessor_TutorialWarmUp::create(0.9f, 1.0f, progress, result);
  { auto awaited = warm_up->process(); co_await std::move(awaited); }
  if (!*ok) { auto awaited = PostLoginFailure(kProcessorFailure); co_await std::move(awaited); }
}

engine::Routine UIStartup::PostProcessLoginSuccess() {
  auto record = std::make_shared<PostLoginRecord>();
  if (IAP_PurchaseManager* store = IAP_PurchaseManager::instance()) store->InitPurchaseInfo();
  _post_process_result = false;
  SetText("STARTUP_LOADING_ASSETBUNDLE");

  // Set before the hook is called, since a hook that answers at once would otherwise have its
  // false overwritten and the wait below would never end. The hook's bool is ignored, so failed
  // notices do not stop the start-up.
  record->wait_notice = true;
  if (hooks().get_notices) {
    hooks().get_notices([record](bool) { record->wait_notice = false; });
  } else {
    record->wait_notice = false;
  }
  while (record->wait_notice) co_await engine::NextFrame{};

  AssetBundleManager* bundles = AssetBundleManager::instance();
  // Without a bundle manager the check counts as passed. With one it starts false, and only the
  // callback can turn it true.
  record->check_result = bundles == nullptr;
  if (bundles != nullptr) {
    auto awaited = bundles->checkRemoteAssetBundles([record](bool ok, int count, int megabytes) {
      record->check_result = ok;
      record->download_count = count;
      record->total_size = megabytes;
    });
    co_await std::move(awaited);
  }
  if (!record->check_result) {
    { auto awaited = PostLoginFailure(_error_step); co_await std::move(awaited); }
    co_return;
  }
  if (record->download_count > 0) { auto awaited = ConfirmDownloads(*record); co_await std::move(awaited); }
  if (bundles != nullptr) {
    // The load passes only if the flag is true when it ends.
    _post_process_result = false;
    { auto awaited = bundles->loadAssetBundles(0.5f, 0.6f, this); co_await std::move(awaited); }
    if (!_post_process_result) {
      { auto awaited = PostLoginFailure(_error_step); co_await std::move(awaited); }
      co_return;
    }
  }
  // A successful bundle load has left the flag true, so it is cleared again before the processors
  // report.
  _post_process_result = false;
  co_await RunProcessors();
  // No popup here, as RunProcessors has already shown its own.
  if (!_post_process_result) co_return;

  // This sets only the target. The loop below waits until the displayed value has caught up.
  SetGauge(1.0f, false);
  Check_n_Play_WelcomeVoice();
  while (_cur_gauge < 1.0f) co_await engine::NextFrame{};
  if (AtTutorialStart()) {
    if (loading_root != nullptr) loading_root->SetActive(false);
    if (tr_effect_ready != nullptr) tr_effect_ready->SetActive(true);
    if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_hero_selection, 1);
  }
  wait_touch = true;
  _post_process_result = true;
  if (!CheckAppTransferGuide()) {
    // Cleared before the notice is shown, so that an earlier true cannot end the wait below at
    // once.
    _app_transfer_guide = false;
    ShowPreTransferNotice();
    while (!_app_transfer_guide) co_await engine::NextFrame{};
  }
  // Started but not awaited, so entering the lobby does not wait for the account binding.
  if (MainControl* root = MainControl::instance()) root->StartCoroutine(_BindAccount());
  EnterToMain();
}
