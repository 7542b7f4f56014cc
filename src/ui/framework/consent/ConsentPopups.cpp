/*
 * Opens and closes the consent popups and runs the player's answer. Opening snaps the screen for
 * the background and then calls UIBase::Show. The ad popup picks its wording by Type and stores
 * two actions; its answer buttons play a sound, hide the popup and then run the matching action.
 * The warning picks a description by type and has only an OK.
 */
#include <functional>

#include "engine/log/Log.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/consent/UIPopupBrenlow_Register.h"
#include "ui/framework/consent/UIPopupGDPR_TargetAD.h"
#include "ui/framework/consent/UIPopupGDPR_Warn.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/text/QText.h"

namespace {

void TouchSound() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
}

void SetText(QText* text, const char* id) {
  if (text != nullptr) text->SetUIStringID(id);
}

// The panel's popup animation opens it as it turns active.
void Open(UIBase& popup, UIBlurredBackground* background) {
  // Snapped before the popup is shown, so that the popup is not in its own background.
  if (background != nullptr) background->SnapScreen();
  popup.UIBase::Show();
}

// Runs a copy: an action that asks this popup again replaces the stored
// one while it runs.
void RunAction(const std::function<void()>& action) {
  if (!action) return;
  std::function<void()> run = action;
  run();
}

}  // namespace

void UIPopupGDPR_TargetAD::InitSingleton() {
  UISingleton<UIPopupGDPR_TargetAD>::InitSingleton();
  Hide();
}

void UIPopupGDPR_TargetAD::Show(Type type, std::function<void()> confirm_yes, std::function<void()> confirm_no) {
  const bool option = type == Type::Option;
  _type = type;
  SetText(text_desc, option ? "AGREEMENT_GDPR_TARGETING_AD_DESC_BY_OPTION" : "AGREEMENT_GDPR_TARGETING_AD_DESC_BY_VIEWAD");
  SetText(text_confirm_yes,
          option ? "AGREEMENT_GDPR_TARGETING_AD_BTN_YES_BY_OPTION" : "AGREEMENT_GDPR_TARGETING_AD_BTN_YES_BY_VIEWAD");
  SetText(text_confirm_no,
          option ? "AGREEMENT_GDPR_TARGETING_AD_BTN_NO_BY_OPTION" : "AGREEMENT_GDPR_TARGETING_AD_BTN_NO_BY_VIEWAD");
  // Both actions are replaced on each Show, so none carries over from an earlier question. Either
  // may be empty, since RunAction checks.
  _confirm_yes = std::move(confirm_yes);
  _confirm_no = std::move(confirm_no);
  Open(*this, background);
}

void UIPopupGDPR_TargetAD::OnBtnYes() {
  TouchSound();
  engine::Log(" OnBtnYes : ---- Show Video Contents ---- ");
  // Hidden before the action runs: if the action shows this popup again, a later Hide would close
  // the new question.
  Hide();
  RunAction(_confirm_yes);
}

void UIPopupGDPR_TargetAD::OnBtnNo() {
  TouchSound();
  engine::Log(" OnBtnNo : ---- No, Thanks ---- ");
  Hide();
  RunAction(_confirm_no);
}

void UIPopupGDPR_TargetAD::OnClickClose() {
  TouchSound();
  Hide();
  // Closing counts as a no only for ViewAd; for Option neither action runs.
  if (_type == Type::ViewAd) RunAction(_confirm_no);
}

void UIPopupGDPR_TargetAD::Hide() { UIBase::Hide(); }

void UIPopupGDPR_Warn::InitSingleton() {
  UISingleton<UIPopupGDPR_Warn>::InitSingleton();
  Hide();
}

void UIPopupGDPR_Warn::Show(Type type) {
  // The type is used directly as an index, so desc_ids needs an entry at the position of each Type
  // value.
  SetText(text_desc, desc_ids[static_cast<size_t>(type)]);
  Open(*this, background);
}

void UIPopupGDPR_Warn::OnBtnOk() {
  TouchSound();
  Hide();
}

void UIPopupBrenlow_Register::Show() {
  if (background != nullptr) background->SnapScreen();
  UIBase::Show();
}
