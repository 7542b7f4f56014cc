// The options' targeted-advertising consent, shown under GDPR rules to a
// player not marked under sixteen (or past their sixteenth birthday); each
// change asks first and is reported to the game server.

#include "app/config/AppConfig.h"
#include "app/platform/AdManager.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "net/client/HttpClient.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/framework/consent/UIPopupGDPR_TargetAD.h"
#include "ui/framework/consent/UIPopupGDPR_Warn.h"
#include "ui/screens/options/UIOption.h"
#include "userdata/LocalPref.h"

namespace {

// Compared with AppConfig::privacy_policy_type; OnBtnPrivacyPolicy tests for the same value when
// it picks its page.
constexpr int kGdprRules = 2;

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

int TargetingAd() { return LocalPref::getInt(Const::PrefID_GDPR_TargetingAD, 0); }

// ChangeAgreement is given no value here, so the preference is written before the call.
void StoreTargetingAd(int value) {
  LocalPref::setInt(Const::PrefID_GDPR_TargetingAD, value);
  HttpClient::instance().ChangeAgreement();
}

}  // namespace

void UIOption::RefreshTargetAd() {
  if (AppConfig::privacy_policy_type != kGdprRules) {
    SetActive(tr_target_ad, false);
    SetActive(btn_privacy_notice, false);
    return;
  }
  // A preference that was never stored reads as 0 and counts as not marked, so the row shows. With
  // a stored 1 it shows only once checkUnderSixteenBirthdayPast returns true.
  const bool under_sixteen = LocalPref::getInt(Const::PrefID_GDPR_PrivacyPolicy_UnderSixteen, 0) == 1;
  const bool shown = !under_sixteen || AdManager::checkUnderSixteenBirthdayPast();
  SetActive(tr_target_ad, shown);
  if (shown) setTargetingAdTab(TargetingAd());
}

// The stored value is also the tab index: 0 for refused, 1 for allowed. The chosen tab is opaque
// and the others are at half.
void UIOption::setTargetingAdTab(int value) {
  for (size_t i = 0; i < cg_target_ad_tabs.size(); ++i) {
    if (cg_target_ad_tabs[i] != nullptr) cg_target_ad_tabs[i]->set_alpha(static_cast<int>(i) == value ? 1.0f : 0.5f);
  }
}

void UIOption::OnBtnGDPR_Allow() {
  // Consent already given: no question and no report to the server.
  if (TargetingAd() == 1) return;
  UIPopupGDPR_TargetAD* popup = UIPopupGDPR_TargetAD::instance();
  if (popup == nullptr) return;
  // Tab and preference change only in the first callback. The second does nothing, so the old
  // choice stays.
  popup->Show(
      UIPopupGDPR_TargetAD::Type::ViewAd,
      [this] {
        setTargetingAdTab(1);
        StoreTargetingAd(1);
      },
      [] {});
}

void UIOption::OnBTnGDPR_Dont_Allow() {
  if (TargetingAd() == 0) return;
  UIPopupGDPR_TargetAD* popup = UIPopupGDPR_TargetAD::instance();
  if (popup == nullptr) return;
  // The callbacks are the other way round from OnBtnGDPR_Allow: here the first keeps the ads and
  // the second withdraws the consent, with a further notice if UIPopupGDPR_Warn exists.
  popup->Show(
      UIPopupGDPR_TargetAD::Type::Option, [] { engine::Log("targeted ads kept"); },
      [this] {
        if (UIPopupGDPR_Warn* warn = UIPopupGDPR_Warn::instance()) warn->Show(UIPopupGDPR_Warn::Type::Option);
        setTargetingAdTab(0);
        StoreTargetingAd(0);
      });
}
