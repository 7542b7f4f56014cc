// The consent step: the server says which country the player is in and
// which privacy rules apply; the panel those rules ask for is shown until
// the player has agreed. The answers reach the server only inside the login.
#include <memory>

#include "app/LocaleManager.h"
#include "app/bundles/CustomEventReporter.h"
#include "app/config/AppConfig.h"
#include "net/client/HttpClient.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/screens/startup/StartupReply.h"
#include "ui/screens/startup/UIStartup.h"
#include "userdata/LocalPref.h"

namespace {

// Runs the consent part of a start-up pass. checkLicense sends the request and polls a shared
// answer while the callback lets ReadLicenseReply fill AppConfig. The policy type found there then
// picks the panel, which gets the same result object, so RunPass goes on to the sign-in only once
// that result is true. The two agreement checks read saved preferences and are used by the Korean
// terms.
constexpr int kKoreanTerms = 1;
constexpr int kGdpr = 2;

}  // namespace

void UIStartup::ReadLicenseReply(const MsgPackMessage& reply) {
  using StartupReply::Int;
  const MsgPackValue* cc_value = reply.get("cc");
  // A missing cc and one that is not text both end as nullopt, which differs from a text that is
  // present but empty.
  const std::string* cc_text = cc_value != nullptr ? cc_value->Get<std::string>() : nullptr;
  if (cc_text == nullptr) StartupReply::LogDefault("cc", cc_value);
  std::optional<std::string> cc = cc_text != nullptr ? std::optional<std::string>(*cc_text) : std::nullopt;
  AppConfig::privacy_policy_type = Int(reply, "privacy_policy_type");
  AppConfig::privacy_policy_revision = Int(reply, "privacy_policy_revision");
  AppConfig::check_undersixteen = Int(reply, "check_undersixteen");
  AppConfig::undersixteen_ad_config = Int(reply, "undersixteen_ad_config");
  AppConfig::targeting_ad_config = Int(reply, "targeting_ad_config");
  AppConfig::random_ad_rerequest_count = Int(reply, "random_ad_rerequest_count");
  if (LocaleManager* locale = LocaleManager::instance()) locale->setupCountryCodeFromServer(cc);
  // Read after setupCountryCodeFromServer, so the locale manager has already seen the server's
  // answer. Without a manager the server's own text is reported.
  const std::string reported = LocaleManager::instance() != nullptr ? LocaleManager::instance()->system_cc()
                                                                     : cc.value_or("");
  HttpClient::host().SetCrashMetadata("ordovane_cc", reported);
  CustomEventReporter::country_code = reported;
}

engine::Routine UIStartup::checkLicense(SubStepResult& result) {
  // False from the start, so the early return after a failed request needs no further step to end
  // the pass.
  result.setResult(false);
  // 0 waiting, 1 answered, 2 failed; shared with the callback.
  auto answer = std::make_shared<int>(0);
  HttpClient::instance().CheckLicense([this, answer](std::shared_ptr<MsgPackMessage> reply) {
    if (!ReplyText::Succeeded(reply)) {
      *answer = 2;
      return;
    }
    // AppConfig must be filled before the answer turns 1, because the waiting routine reads the
    // policy type as soon as it sees that value.
    ReadLicenseReply(*reply);
    *answer = 1;
  });
  while (*answer == 0) co_await engine::WaitForSeconds(0.1f);
  if (*answer == 2) {
    { auto awaited = FailurePopup(StringManager::FindSystemUIString("STARTUP_FAIL_LOAD_CONFIG")); co_await std::move(awaited); }
    co_return;
  }
  if (AppConfig::privacy_policy_type == kKoreanTerms) {
    { auto awaited = KoreanTerms(result); co_await std::move(awaited); }
  } else if (AppConfig::privacy_policy_type == kGdpr) {
    { auto awaited = GdprScreen(result); co_await std::move(awaited); }
  } else {
    // Any type other than 1 or 2 asks the player nothing and passes at once.
    result.setResult(true);
  }
}

bool UIStartup::CheckAgreement() {
  // Any interface language but Korean counts as agreed, whatever is saved. In Korean both consents
  // are needed: privacy true with mobile false gives false.
  if (StringManager::cur_language_type() != StringManager::KO) return true;
  return LocalPref::getBool(Const::PrefID_PrivacyPolicy, false) && LocalPref::getBool(Const::PrefID_MobilePolicy, false);
}

bool UIStartup::CheckNewAgreementZELT() {
  if (StringManager::cur_language_type() != StringManager::KO) return true;
  // These keys are separate from the basic ones, so consent to the basic terms does not count
  // here.
  return LocalPref::getBool(Const::PrefID_NewPrivacyPolicy_ZELT, false) &&
         LocalPref::getBool(Const::PrefID_NewMobilePolicy_ZELT, false);
}
