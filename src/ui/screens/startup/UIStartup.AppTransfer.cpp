// The notice about the game's move to its regional partner: before the move
// (after login, with a do-not-show-again mark) and after it (before the new
// terms).
#include <chrono>

#include "app/config/AppConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/startup/UIStartup.h"
#include "userdata/LocalPref.h"

namespace {

// The row is found as the parent of its check mark, so moving the mark in the hierarchy changes
// what is shown and tested below.
engine::GameObject* GuideRow(engine::GameObject* mark) { return mark != nullptr ? mark->parent() : nullptr; }

}  // namespace

// The time of day is dropped and the numbers are not padded: 5 March 2024 passes "2024", "3" and
// "5", in that order.
std::string UIStartup::TransferDateText(std::string_view key, Util::DateTime date) {
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date)};
  return StringManager::FormatUIString(key, {std::to_string(static_cast<int>(day.year())),
                                             std::to_string(static_cast<unsigned>(day.month())),
                                             std::to_string(static_cast<unsigned>(day.day()))});
}

// True means there is nothing to show: the status is not 1, the language is not Korean, or the
// player has ticked the do-not-show-again mark. An absent preference counts as not ticked.
bool UIStartup::CheckAppTransferGuide() {
  if (AppConfig::app_transfer_status() != 1 || StringManager::cur_language_type() != StringManager::KO) return true;
  return LocalPref::getBool(Const::PrefID_AppTransfer_Guide, false);
}

void UIStartup::ShowPreTransferNotice() {
  if (tr_app_transfer_guide != nullptr) tr_app_transfer_guide->SetActive(true);
  if (engine::GameObject* row = GuideRow(icon_check_guide)) row->SetActive(true);
  if (text_noti != nullptr) text_noti->set_text(TransferDateText("INFO_PREPOST_SERVICE_ISSUE", AppConfig::app_transfer_date()));
}

// One button serves both notices. ShowPreTransferNotice turns the guide row on, so an active row
// selects the page for before the move; an inactive or missing one selects the page for after it.
void UIStartup::OnBtnAppTransferDetail() {
  engine::GameObject* row = GuideRow(icon_check_guide);
  const bool before_move = row != nullptr && row->activeSelf();
  UIPopupRoot::OpenOutsideURL(
      RefClientConfig::GetString(before_move ? "view_prepost_change_service" : "view_afterpost_change_service"));
}

// Raises both flags whichever notice was up, so the button need not know which one it closes.
void UIStartup::OnBtnAppTransferConfirm() {
  _app_transfer_guide = true;
  _app_transfer_re_agreement = true;
  if (tr_app_transfer_guide != nullptr) tr_app_transfer_guide->SetActive(false);
}

// The mark is switched first and its new state saved, so the preference matches what is seen. It
// is saved at the tap, without waiting for the confirm button.
void UIStartup::OnBtnCheckAppTransferGuide() {
  if (icon_check_guide == nullptr) return;
  icon_check_guide->SetActive(!icon_check_guide->activeSelf());
  LocalPref::setBool(Const::PrefID_AppTransfer_Guide, icon_check_guide->activeSelf());
}
