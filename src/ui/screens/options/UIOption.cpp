/*
 * Runs the options screen from opening to closing. Show fills the controls from preferences,
 * sound, server configuration and user data before the screen becomes active; the handlers then
 * change single settings, and OnClose writes back what is still held in fields and sliders. Volume
 * changes pass through OnValueChanged or StepVolume into UpdateSetting, which hands them to the
 * sound and stores them. Show also registers the screen for touches, and since Hide does not undo
 * that, every way out has to remove it.
 */
#include "ui/screens/options/UIOption.h"

#include <algorithm>
#include <string>

#include "engine/app/DeviceState.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "net/client/HttpClient.h"
#include "net/http/ServerConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "social/signin/SocialControl.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/text/QText.h"
#include "ui/framework/text/QTextMeshPro.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/options/OptionHooks.h"
#include "ui/screens/options/UISelectLanguage.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"

namespace {

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// The chosen one of a row of tabs at full opacity, the others at half.
void Highlight(const std::vector<engine::CanvasGroup*>& tabs, int chosen) {
  // Null entries are skipped but keep their position, so indexes still match the tabs. A choice
  // outside the row leaves every tab at half.
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i] != nullptr) tabs[i]->set_alpha(static_cast<int>(i) == chosen ? 1.0f : 0.5f);
  }
}

int32_t PlayerId() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& data = UserDataManager::instance().game_data();
  return data != nullptr ? data->user_id : 0;
}

}  // namespace

void UIOption::InitSingleton() {
  UISingleton<UIOption>::InitSingleton();
  // The static makes the registration happen once, even if InitSingleton runs for another
  // instance.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIOption, uint32_t>("OnTouchEvent", &UIOption::OnTouchEvent);
    return true;
  }();
  (void)registered;
  // The screen starts inactive, which Show relies on while it fills the sliders.
  gameObject()->SetActive(false);
  account_str_ids = account_str_ids_aos;
  SetActive(btn_coupon, false);
  SetActive(tr_change_cc, true);
  const auto& regional = OptionHooks::Get().regional_edition;
  // An unset hook counts as not regional, so the device-link entry stays visible.
  SetActive(tr_linkdevice, !(regional && regional()));
}

void UIOption::Show() {
  if (background != nullptr) background->SnapScreen();
  SetText(txt_playerID, std::to_string(PlayerId()));
  SetText(txt_gameVersion, engine::DeviceState::version());
  // Filled while the screen is still inactive: the change listener stores
  // nothing for values that only mirror the sound's.
  if (SoundControl* sound = SoundControl::instance()) {
    if (slider_bgm != nullptr) slider_bgm->set_normalizedValue(sound->bgmVolume());
    if (slider_sfx != nullptr) slider_sfx->set_normalizedValue(sound->GetMaxSfxVolume());
  }
  // Without a stored value the alarm is on. The setter only updates field and look, so opening the
  // screen neither stores nor reports anything for it.
  set_bTurnOnAlam(LocalPref::getInt(Const::PrefID_Alarm, 1) == 1);
  _matchVibrate = LocalPref::getInt(Const::PrefID_Match_Vibrate, 1) == 1;
  SetText(text_btn_language, StringManager::cur_language_name());
  RefreshRenameState();
  // One server switch governs three things: the withdrawal button, the logout button and, together
  // with is_gm, the operator object.
  const bool withdrawal = ServerConfig::current().can_withdraw;
  SetActive(btn_withdraw, withdrawal);
  SetActive(btn_logout, withdrawal);
  // The operator object only for operators; the server's switch as well.
  SetActive(debug_root, withdrawal && UserDataManager::is_instance_created() && UserDataManager::instance().is_gm());
  StoreLanguage();
  // Checked before updateAccount, so that the row is drawn from the state after this call.
  if (SocialControl* social = SocialControl::instance()) social->checkPrimaryLoginStatus();
  updateAccount();
  OptionHooks::Run(OptionHooks::Get().refresh_option_badge);
  HideTips();
  setBatteryTab(LocalPref::getInt(Const::PrefID_BatteryOption, 2));
  // Goes through the button's handler to set the field and the highlight together; storing waits
  // for OnClose.
  OnBtnVibrate(LocalPref::getInt(Const::PrefID_Match_Vibrate, 1));
  RefreshTargetAd();
  // A country check left open by an earlier showing must not block the button now.
  _cc_change_check_call = false;
  RefreshCC();
  // The order matters: first whether the e-mail block shows, then its contents, then the layout
  // rebuild that depends on both.
  CheckEmailInputTime();
  RefreshEmailEnrollmentRoot();
  // The account block may have moved in or out of the list just now.
  if (tr_scroll_contents != nullptr) {
    if (auto* rect = tr_scroll_contents->GetComponent<engine::RectTransform>()) {
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
  }
  UITouchManager::instance().AddObject(UITouchManager::touch_down, gameObject());
  UISingleton<UIOption>::Show();
  Sound(Const::UISound_Deck);
  if (scroll_rect != nullptr) scroll_rect->set_verticalNormalizedPosition(1.0f);
  OptionHooks::Run(OptionHooks::Get().check_bind_result);
}

void UIOption::Hide() {
  // Hide can be called before the singletons are set up; the badge hook is left out then.
  if (UISingletonBase::singletons_initialized) OptionHooks::Run(OptionHooks::Get().refresh_option_badge);
  UISingleton<UIOption>::Hide();
}

void UIOption::OnClose() {
  Sound(Const::UISound_Default_Touch03);
  if (slider_bgm != nullptr) LocalPref::setFloat(Const::PrefID_Sound_BgmVolume, slider_bgm->normalizedValue());
  if (slider_sfx != nullptr) LocalPref::setFloat(Const::PrefID_Sound_EffectVolume, slider_sfx->normalizedValue());
  // The mute flags are cleared on each close, whatever the sliders say; silence chosen here is
  // kept as a volume of 0.
  LocalPref::setInt(Const::PrefID_Sound_BgmMute, 0);
  LocalPref::setInt(Const::PrefID_Sound_EffectMute, 0);
  StoreLanguage();
  LocalPref::setInt(Const::PrefID_Alarm, _turnOnAlam ? 1 : 0);
  // OnBtnVibrate changes only the field, so this is where the player's choice is stored.
  LocalPref::setInt(Const::PrefID_Match_Vibrate, _matchVibrate ? 1 : 0);
  OptionHooks::Run(OptionHooks::Get().lock_option_badge);
  UITouchManager::instance().RemoveObject(UITouchManager::touch_down, gameObject());
  Hide();
}

void UIOption::HideNLockAni() {
  // This way out does not pass through OnClose, so it has to remove the touch listener itself.
  UITouchManager::instance().RemoveObject(UITouchManager::touch_down, gameObject());
  UISingleton<UIOption>::HideNLockAni();
}

void UIOption::OnValueChanged() {
  // Keeps the values that Show writes into the sliders from being stored as if the player had
  // moved them.
  if (gameObject()->activeInHierarchy()) UpdateSetting();
}

// Takes the sliders as the source: their normalised values go to the sound at once and then into
// the preferences, so the volumes are kept even if OnClose is never reached.
void UIOption::UpdateSetting() {
  SoundControl* sound = SoundControl::instance();
  if (sound != nullptr && slider_bgm != nullptr) sound->SetMaxBGMVolume(slider_bgm->normalizedValue());
  if (sound != nullptr && slider_sfx != nullptr) sound->SetMaxSfxVolume(slider_sfx->normalizedValue());
  RefreshRenameState();
  if (slider_bgm != nullptr) LocalPref::setFloat(Const::PrefID_Sound_BgmVolume, slider_bgm->normalizedValue());
  if (slider_sfx != nullptr) LocalPref::setFloat(Const::PrefID_Sound_EffectVolume, slider_sfx->normalizedValue());
  StoreLanguage();
}

void UIOption::StepVolume(engine::Slider* slider, float step) {
  if (slider == nullptr) return;
  // Steps are fractions of the slider's range and stop at its ends. With a range of 0 to 20, half
  // way plus 0.1 gives 0.6 and the value 12; 0.95 plus 0.1 is held at 1 and gives 20.
  const float n = std::clamp(slider->normalizedValue() + step, 0.0f, 1.0f);
  // Set without notifying, so the change listener does not run as well; UpdateSetting is called
  // once, directly below.
  slider->SetValueWithoutNotify(slider->minValue() + (slider->maxValue() - slider->minValue()) * n);
  UpdateSetting();
  Sound(Const::UISound_Default_Touch01);
}

// Sets field, label and frame but stores nothing. Show and OnSelectLanguageComplete use it just to
// redraw, and OnBtnTurnAlram does the storing.
void UIOption::set_bTurnOnAlam(bool on) {
  _turnOnAlam = on;
  SetText(txt_btnAlamTitle, StringManager::FindUIString(on ? "UI_OPTIOM_ON" : "UI_OPTIOM_OFF"));
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (image_btnAlarm == nullptr || icons == nullptr) return;
  const auto frame = icons->GetBtnFrame(on ? 0 : 8);
  image_btnAlarm->set_sprite(frame != nullptr ? frame->name : std::string());
}

void UIOption::OnBtnTurnAlram() {
  Sound(Const::UISound_Default_Touch01);
  set_bTurnOnAlam(!_turnOnAlam);
  // Both preferences follow the new state and are written before ChangeAgreement, which is given
  // no value.
  LocalPref::setInt(Const::PrefID_Firebase_Subscribe_CreateRoom, _turnOnAlam ? 1 : 0);
  engine::Log("turnOnAlarm : {}", _turnOnAlam);
  LocalPref::setInt(Const::PrefID_Alarm, _turnOnAlam ? 1 : 0);
  HttpClient::instance().ChangeAgreement();
}

void UIOption::OnBtnVibrate(int btn_state) {
  Sound(Const::UISound_Default_Touch01);
  _matchVibrate = btn_state != 0;
  Highlight(cg_vibrate_btns, _matchVibrate ? 1 : 0);
}

void UIOption::SelectBattery(int option) {
  // Stored before the hook runs, because apply_frame_rate is not handed the option.
  LocalPref::setInt(Const::PrefID_BatteryOption, option);
  setBatteryTab(option);
  OptionHooks::Run(OptionHooks::Get().apply_frame_rate);
}

void UIOption::setBatteryTab(int option) { Highlight(cg_battery_tabs, option); }

void UIOption::ToggleTip(engine::GameObject* tip, engine::GameObject* other) {
  // Spares the tip from the next touch event: that one finds the flag false, leaves the tip open
  // and sets the flag; the one after it hides the tips.
  _pick_check = false;
  SetActive(other, false);
  // The same button opens and closes its tip, while the other tip is closed in either case, so at
  // most one is open.
  if (tip != nullptr) tip->SetActive(!tip->activeSelf());
}

void UIOption::HideTips() {
  SetActive(battery_tip, false);
  SetActive(vibrate_tip, false);
}

void UIOption::OnTouchEvent(uint32_t type) {
  if (type != 1) return;
  if (_pick_check) HideTips();
  // Set on every handled touch, so tips close at the next one unless ToggleTip clears the flag in
  // between.
  _pick_check = true;
}

void UIOption::OnBtnLanguage() {
  Sound(Const::UISound_Default_Touch01);
  if (UISelectLanguage* list = UISelectLanguage::instance()) list->Show();
}

void UIOption::OnSelectLanguageComplete(int new_lang) {
  // Has to come first: the name, the stored value, the texts below and the reported LCID are all
  // read from the new language.
  StringManager::set_cur_language_type(new_lang);
  SetText(text_btn_language, StringManager::cur_language_name());
  StoreLanguage();
  // Every localised text reloads itself: the language applies without a restart.
  ++QText::RefString_Revision;
  ++QTextMeshPro::RefString_Revision;
  // The alarm label and the account texts were looked up and set by code, so they are looked up
  // again here.
  set_bTurnOnAlam(_turnOnAlam);
  updateAccount();
  OptionHooks::Run(OptionHooks::Get().reset_battle_page);
  // The reply is ignored; the language chosen on the client stands whatever the server answers.
  HttpClient::instance().LCIDChanged(StringManager::cur_lcid(), [](const auto&) {});
}

void UIOption::StoreLanguage() const {
  LocalPref::setInt(Const::PrefID_Language, static_cast<int32_t>(StringManager::cur_language_type()));
}
