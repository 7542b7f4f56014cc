// The asset-bundle loader's reports: the gauge, the outcome and the download
// bar of the bundle being downloaded.
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/screens/startup/UIStartup.h"

// Sets only the target value; the gauge on screen is not touched here.
void UIStartup::onLoadAssetBundles_Progress(float progress) { _target_gauge = progress; }

// A failure can come in the middle of a download, before any completion report hides the bar, so
// it is hidden here too.
void UIStartup::onLoadAssetBundles_Fail(int step) {
  if (downloading_root != nullptr) downloading_root->SetActive(false);
  _error_step = step;
  _post_process_result = false;
}

void UIStartup::onLoadAssetBundles_Complete() { _post_process_result = true; }

// Text and gauge restart at zero for each bundle, or the last values of the previous one would
// stay until the first progress report.
void UIStartup::onLoadAssetBundles_DownloadStart(const std::string& name) {
  if (downloading_root != nullptr) downloading_root->SetActive(true);
  if (downloading_text != nullptr) downloading_text->set_text(name);
  if (downloading_percent != nullptr) downloading_percent->set_text("0%");
  if (downloading_gauge != nullptr) downloading_gauge->set_fillAmount(0.0f);
}

void UIStartup::onLoadAssetBundles_DownloadProgress(float progress) {
  if (downloading_percent != nullptr) {
    // Cut off, not rounded: 0.999 shows 99%, so 100% appears only once the progress reaches 1.
    downloading_percent->set_text(fmt::format("{}%", static_cast<int>(std::trunc(progress * 100.0f))));
  }
  if (downloading_gauge != nullptr) downloading_gauge->set_fillAmount(progress);
}

// Hides the bar only; the outcome of the whole load is left to the complete and fail reports.
void UIStartup::onLoadAssetBundles_DownloadComplete() {
  if (downloading_root != nullptr) downloading_root->SetActive(false);
}
