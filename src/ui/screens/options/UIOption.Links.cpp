// The options' links and small buttons: web pages from the client
// configuration (the Korean member of a key pair while the language is
// Korean), the service centre, the coupon popup. Addresses come from
// outside, so only https pages are handed to the browser; any other or an
// empty address opens nothing and is logged.

#include <string>
#include <string_view>

#include "app/config/AppConfig.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/Routine.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/options/OptionHooks.h"
#include "ui/screens/options/UIInputCoupon.h"
#include "ui/screens/options/UIOption.h"

namespace {

void Touch() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
}

std::string Pair(std::string_view key) {
  const bool korean = StringManager::cur_language_type() == StringManager::KO;
  return RefClientConfig::GetString(korean ? std::string(key) + "_kr" : std::string(key));
}

}  // namespace

bool UIOption::OpenWebPage(const std::string& url) {
  if (url.rfind("https://", 0) != 0 || url.size() == std::string_view("https://").size()) {
    engine::LogWarning("option link not opened: \"{0}\"", url);
    return false;
  }
  engine::Application::OpenURL(url);
  return true;
}

void UIOption::OnBtnSurvey() {
  Touch();
  OpenWebPage(RefClientConfig::GetString("survey_url"));
}

void UIOption::OnBtnHomepage() {
  Touch();
  OpenWebPage(Pair("official_site_url"));
}

void UIOption::OnBtnFacebookPage() {
  Touch();
  if (Refused()) return;
  OpenWebPage(Pair("facebook_fan_page_url"));
}

void UIOption::OnBtnAgreement() {
  Touch();
  OpenWebPage(Pair("end_user_agreement_url"));
}

void UIOption::OnBtnPrivacyPolicy() {
  Touch();
  OpenWebPage(AppConfig::privacy_policy_type == 2 ? StringManager::FindUIString("GDPR_PRIVACY_POLICY_COUNTRY")
                                                  : Pair("privacy_policy_url"));
}

void UIOption::OnBtnGDPR_Privacy_Notice() { OpenWebPage(StringManager::FindUIString("GDPR_PRIVACY_NOTICE_COUNTRY")); }

void UIOption::OnBtnServiceCenter() {
  if (Refused()) return;
  OptionHooks::Run(OptionHooks::Get().open_mail_help);
}

void UIOption::SetFeedBackPage() {
  Show();
  StartCoroutine(_FeedBackPage());
}

// The category list of the help page is built when the page shows, so the
// feedback category is chosen a frame later.
engine::Routine UIOption::_FeedBackPage() {
  OnBtnServiceCenter();
  OptionHooks::Run(OptionHooks::Get().mail_request_help_tab);
  co_await engine::EndOfFrame();
  if (const auto& choose = OptionHooks::Get().choose_help_category) {
    choose(kFeedbackCategory, RefClientConfig::GetString("help_category." + std::to_string(kFeedbackCategory)));
  }
}

void UIOption::OnBtnReadyToDev() {
  Touch();
  if (UIInform* inform = UIInform::instance()) {
    inform->Single(UIInform::Type_Warn, StringManager::FindUIString("ALARM_MAIN_NOT_YET"));
  }
}

void UIOption::OnBtnRecordOption() { OptionHooks::Run(OptionHooks::Get().open_record_option); }

void UIOption::OnBtnCoupon() {
  if (Refused()) return;
  if (UIInputCoupon* coupon = UIInputCoupon::instance()) coupon->Show(StringManager::FindUIString("POPUP_COUPON_CONTEXT"));
}
