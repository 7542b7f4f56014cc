// The Korean terms: the basic terms of use and privacy policy, or, after the
// move to the regional partner (app-transfer status 2), the partner's new
// terms with the two push consents. Marks 0 and 1 are the required
// consents, 2 and 3 the push ones, 4 agree-to-all.
#include "app/config/AppConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/text/QBigText.h"
#include "ui/screens/startup/UIStartup.h"
#include "userdata/LocalPref.h"

namespace {

// Shows the Korean consent panel and holds the start-up until the required consents are given.
// KoreanTerms and KoreanTermsAfterTransfer fill the panel and then poll a completion flag; the
// button handlers change the marks, and the confirm handler saves them as preferences. Once both
// required marks are saved, a short message routine raises the flag, the waiting routine sets the
// result and the pass goes on. The app-transfer status chooses between the two sets of texts,
// preferences and flags, in the routines and the handlers alike.
constexpr int kTransferred = 2;

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// Keeps the order of the keys, which matters because text number i is later put into
// text_guide_desc[i].
std::vector<std::string> ConfigAddresses(std::initializer_list<const char*> keys) {
  std::vector<std::string> addresses;
  for (const char* key : keys) addresses.push_back(RefClientConfig::GetString(key));
  return addresses;
}

// Made outside the routines: a braced list inside one trips the compiler's
// coroutine lowering.
std::vector<std::string> BasicTermsAddresses() {
  return ConfigAddresses({"eula.korea.quillfen.terms.plain", "eula.korea.quillfen.privacy_policy.plain"});
}

std::vector<std::string> NewTermsAddresses() {
  return ConfigAddresses({"eula.korea.zelt.terms.plain", "eula.korea.zelt.privacy_policy.plain",
                          "eula.korea.zelt.push.plain", "eula.korea.zelt.nighttime_push.plain"});
}

}  // namespace

// The icon's visibility is itself the stored tick; there is no separate bool. The index is not
// checked here, so callers must keep it within 0 to 4.
void UIStartup::SetMark(int index, bool on) { SetShown(icon_check_new[static_cast<size_t>(index)], on); }

bool UIStartup::Mark(int index) const {
  engine::GameObject* mark = icon_check_new[static_cast<size_t>(index)];
  // A missing icon reads as not ticked.
  return mark != nullptr && mark->activeSelf();
}

engine::Routine UIStartup::KoreanTerms(SubStepResult& result) {
  if (AppConfig::app_transfer_status() == kTransferred) {
    { auto awaited = KoreanTermsAfterTransfer(result); co_await std::move(awaited); }
    co_return;
  }
  SetShown(tr_item[0], true);
  SetShown(tr_item[1], false);
  // If both consents are saved, or the language is not Korean, the panel is skipped and no texts
  // are fetched.
  _agree_complete = CheckAgreement();
  if (_agree_complete) {
    SetShown(tr_new_agreement, false);
    result.setResult(true);
    co_return;
  }
  std::vector<std::string> texts;
  { auto awaited = ReadTexts(BasicTermsAddresses(), &texts); co_await std::move(awaited); }
  for (size_t i = 0; i < texts.size(); ++i) {
    if (text_guide_desc[i] != nullptr) text_guide_desc[i]->set_text(texts[i]);
  }
  SetShown(tr_new_agreement, true);
  SetShown(tr_new_agreement_base, true);
  // Consents saved by an earlier partial confirm come back ticked.
  SetMark(0, LocalPref::getBool(Const::PrefID_PrivacyPolicy, false));
  SetMark(1, LocalPref::getBool(Const::PrefID_MobilePolicy, false));
  // Derived rather than saved: privacy on and mobile off leaves agree-to-all off.
  SetMark(4, Mark(0) && Mark(1));
  while (!_agree_complete) co_await engine::WaitForSeconds(0.1f);
  // The panel's list and result part are hidden by now; the empty panel
  // would stay over the loading screen.
  SetShown(tr_new_agreement, false);
  // Reached only after SetAgreeComplete has raised _agree_complete.
  result.setResult(true);
}

engine::Routine UIStartup::KoreanTermsAfterTransfer(SubStepResult& result) {
  new_agree_complete_zelt = CheckNewAgreementZELT();
  if (new_agree_complete_zelt) {
    SetShown(tr_new_agreement, false);
    result.setResult(true);
    co_return;
  }
  // Other languages have already returned above, so true here means that both basic consents were
  // saved. A player without them goes straight to the new terms.
  if (CheckAgreement()) {
    // Agreed before the move: the notice about it first.
    SetShown(tr_app_transfer_guide, true);
    // Hides the icon's parent, and so the whole check control, not just the tick.
    if (icon_check_guide != nullptr && icon_check_guide->parent() != nullptr) SetShown(icon_check_guide->parent(), false);
    const Util::DateTime date = AppConfig::app_transfer_date();
    if (text_noti != nullptr) text_noti->set_text(TransferDateText("INFO_AFTERPOST_SERVICE_ISSUE", date));
    while (!_app_transfer_re_agreement) co_await engine::WaitForSeconds(0.1f);
    SetShown(tr_app_transfer_guide, false);
  }
  std::vector<std::string> texts;
  { auto awaited = ReadTexts(NewTermsAddresses(), &texts); co_await std::move(awaited); }
  for (size_t i = 0; i < texts.size(); ++i) {
    if (text_guide_desc[i] != nullptr) text_guide_desc[i]->set_text(texts[i]);
  }
  SetShown(tr_item[0], true);
  SetShown(tr_item[1], true);
  SetShown(tr_new_agreement, true);
  SetShown(tr_new_agreement_base, true);
  SetMark(0, LocalPref::getBool(Const::PrefID_NewPrivacyPolicy_ZELT, false));
  SetMark(1, LocalPref::getBool(Const::PrefID_NewMobilePolicy_ZELT, false));
  SetMark(2, LocalPref::getBool(Const::PrefID_Receive_Push, false));
  SetMark(3, LocalPref::getBool(Const::PrefID_Receive_Push_Night, false));
  while (!new_agree_complete_zelt) co_await engine::WaitForSeconds(0.1f);
  // The panel needs no hiding here, because _ShowTerms_Agree_Message does that right after raising
  // the flag.
  result.setResult(true);
}

void UIStartup::OnBtnPrivacyPolicy() {
  SetMark(0, !Mark(0));
  // Recomputed after the toggle, so unticking one required consent also clears agree-to-all.
  SetMark(4, Mark(0) && Mark(1));
}

void UIStartup::OnBtnMobilePolicy() {
  SetMark(1, !Mark(1));
  SetMark(4, Mark(0) && Mark(1));
}

void UIStartup::OnBtnPrivacyPolicyDetail() { UIPopupRoot::OpenOutsideURL(privacy_policy_page); }

void UIStartup::OnBtnMobilePolicyDetail() { UIPopupRoot::OpenOutsideURL(terms_of_service_page); }

void UIStartup::OnBtnNewPrivacyPolicy_ZELT(int index) {
  if (AppConfig::privacy_policy_type != 1 || index < 0 || index > 4) return;
  if (AppConfig::app_transfer_status() == kTransferred) {
    SetMark(index, !Mark(index));
    // Mark 4 has just been toggled, so the loop copies its new state: if it was off, marks 0 to 3
    // all turn on, push consents included.
    if (index == 4) {
      for (int i = 0; i < 4; ++i) SetMark(i, Mark(4));
    }
    return;
  }
  if (index == 0) {
    OnBtnPrivacyPolicy();
  } else if (index == 1) {
    OnBtnMobilePolicy();
  } else if (index == 4) {
    // Under the basic terms agree-to-all covers marks 0 and 1 only, and indices 2 and 3 do
    // nothing.
    SetMark(4, !Mark(4));
    SetMark(0, Mark(4));
    SetMark(1, Mark(4));
  }
}

void UIStartup::OnBtnNewPrivacyPolicyDetail_ZELT(int index) {
  static constexpr const char* kKeys[] = {"privacy_policy_url_kr", "end_user_agreement_url_kr", "push_policy_url_kr",
                                          "late_push_policy_url_kr"};
  // Only the four documents have a page; index 4, agree-to-all, has none.
  if (index < 0 || index > 3) return;
  // An empty or refused address opens nothing (the opener logs it).
  UIPopupRoot::OpenOutsideURL(RefClientConfig::GetString(kKeys[index]));
}

void UIStartup::OnBtnNewPrivacyPolicyConfirm() {
  if (AppConfig::privacy_policy_type != 1) return;
  if (AppConfig::app_transfer_status() == kTransferred) {
    // The marks are saved before they are judged, so a partial choice is kept too. With 0 on and 1
    // off, true and false are stored and the error message follows.
    LocalPref::setBool(Const::PrefID_NewPrivacyPolicy_ZELT, Mark(0));
    LocalPref::setBool(Const::PrefID_NewMobilePolicy_ZELT, Mark(1));
    LocalPref::setBool(Const::PrefID_Receive_Push, Mark(2));
    LocalPref::setBool(Const::PrefID_Receive_Push_Night, Mark(3));
    // The push marks are left out of the verdict, so a player may refuse both and still pass.
    StartCoroutine(_ShowTerms_Agree_Message(Mark(0) && Mark(1)));
    return;
  }
  LocalPref::setBool(Const::PrefID_PrivacyPolicy, Mark(0));
  LocalPref::setBool(Const::PrefID_MobilePolicy, Mark(1));
  // Reads back the two values just saved. If one is false nothing more happens, and the panel
  // stays open for another try.
  if (CheckAgreement()) CompleteAllAgreement();
}

// Agreement closes the form and lets the start-up go on after one second. Otherwise the error
// shows for two seconds over the form, which stays as it was so the player can correct the marks.
engine::Routine UIStartup::_ShowTerms_Agree_Message(bool agree) {
  SetShown(tr_new_agreement_complete, true);
  if (agree) {
    SetShown(tr_new_agreement_base, false);
    if (text_new_agreement_result != nullptr) text_new_agreement_result->set_text(StringManager::FindUIString("TERMS_AGREE_ALL"));
    co_await engine::WaitForSeconds(1.0f);
    // Releases the polling loop in KoreanTermsAfterTransfer.
    new_agree_complete_zelt = true;
    SetShown(tr_new_agreement, false);
    co_return;
  }
  if (text_new_agreement_result != nullptr) text_new_agreement_result->set_text(StringManager::FindUIString("TERMS_AGREE_ERROR"));
  co_await engine::WaitForSeconds(2.0f);
  SetShown(tr_new_agreement_complete, false);
}

void UIStartup::CompleteAllAgreement() {
  SetShown(tr_new_agreement_base, false);
  SetShown(tr_new_agreement_complete, true);
  // Started as a routine of its own, because a button handler cannot wait out the two seconds.
  StartCoroutine(LaterAgreeComplete());
}

engine::Routine UIStartup::LaterAgreeComplete() {
  co_await engine::WaitForSeconds(2.0f);
  SetAgreeComplete();
}

void UIStartup::SetAgreeComplete() {
  SetShown(tr_new_agreement_complete, false);
  // Ends the wait in KoreanTerms, which then hides the outer panel and sets the result.
  _agree_complete = true;
}
