#pragma once
// The lobby's options screen: the player id and app version, music and
// effect volume, push notices, match vibration, the battery mode (frame
// rate) and the display language. Settings are the device's, not the
// account's; they take effect at once, volume and language are stored at
// once, the rest when the screen closes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"

class MsgPackMessage;

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Routine;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine

class QWebImage;
class RTSEventTrigger;
class UIBlurredBackground;

class UIOption : public UISingleton<UIOption> {
 public:
  static constexpr float kVolumeStep = 0.1f;
  // The help category of feedback.
  static constexpr int32_t kFeedbackCategory = 5;

  UIBlurredBackground* background = nullptr;
  engine::Slider* slider_bgm = nullptr;
  engine::Slider* slider_sfx = nullptr;
  engine::Text* text_btn_language = nullptr;
  engine::Text* txt_btnAlamTitle = nullptr;
  engine::Image* image_btnAlarm = nullptr;
  engine::Text* txt_playerID = nullptr;
  engine::Text* txt_gameVersion = nullptr;
  engine::GameObject* debug_root = nullptr;
  // The record options' row, for operators (game masters) only.
  engine::GameObject* tr_record_option = nullptr;
  engine::GameObject* btn_withdraw = nullptr;
  engine::GameObject* btn_logout = nullptr;
  std::vector<engine::CanvasGroup*> cg_battery_tabs;  // 0 low, 1 medium, 2 high
  engine::GameObject* battery_tip = nullptr;
  std::vector<engine::CanvasGroup*> cg_vibrate_btns;  // 0 off, 1 on
  engine::GameObject* vibrate_tip = nullptr;
  engine::Text* txt_cc = nullptr;
  QWebImage* icon_cc = nullptr;
  engine::GameObject* tr_change_cc = nullptr;
  engine::Button* btn_change_cc = nullptr;
  engine::Text* txt_change_cc_title = nullptr;
  // The account block (UIOption.Account.cpp).
  engine::Button* btn_rename = nullptr;
  engine::GameObject* rename_noti_root = nullptr;
  engine::Text* txt_rename_count = nullptr;
  engine::Image* image_account_connect_button = nullptr;
  engine::Image* image_account_connect_button_icon = nullptr;
  engine::Image* image_account_desc_icon = nullptr;
  engine::GameObject* tr_account_noti = nullptr;
  engine::Text* txt_account_connect_button = nullptr;
  engine::Text* txt_account_desc = nullptr;
  engine::Button* btn_connect_account = nullptr;
  engine::Text* txt_facebook_login = nullptr;
  engine::Image* image_facebook_login = nullptr;
  engine::Button* btn_facebook_login = nullptr;
  engine::GameObject* connect_account_desc_root = nullptr;
  engine::GameObject* tr_linkdevice = nullptr;
  engine::GameObject* btn_coupon = nullptr;
  // The targeted-advertising consent row (UIOption.Consent.cpp) and the
  // privacy notice, under GDPR rules only; the tabs 0 do not allow, 1 allow.
  engine::GameObject* btn_privacy_notice = nullptr;
  engine::GameObject* btn_dont_allow = nullptr;
  engine::GameObject* btn_allow = nullptr;
  engine::GameObject* tr_target_ad = nullptr;
  std::vector<engine::CanvasGroup*> cg_target_ad_tabs;
  // The e-mail block (UIOption.Email.cpp): shown while the server's e-mail
  // event runs; its buttons 0 register, 1 change, 2 the notice page.
  engine::GameObject* root_email_enrollment = nullptr;
  engine::GameObject* tr_account = nullptr;
  engine::GameObject* tr_scroll_contents = nullptr;
  // The options' list: laid out again and back at its top at each show.
  engine::ScrollRect* scroll_rect = nullptr;
  engine::GameObject* root_vertical_layout = nullptr;
  std::array<engine::GameObject*, 3> tr_email_btns{};
  engine::Text* txt_service_transfer = nullptr;
  engine::Text* txt_user_email = nullptr;

  // The account texts by index: connected, not connected, connect success
  // (unused here), connect failure.
  static const std::vector<int32_t> account_str_ids_aos;
  std::vector<int32_t> account_str_ids;
  // Bind hints: the Facebook account or the game-services one leads.
  static constexpr int32_t kBindFacebook = 2;
  static constexpr int32_t kBindPrimary = 3;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  // The lobby's page change: the touch registration goes with it.
  void HideNLockAni() override;
  void OnClose();

  void OnValueChanged();
  void OnBtnBGMPlus() { StepVolume(slider_bgm, kVolumeStep); }
  void OnBtnBGMMinus() { StepVolume(slider_bgm, -kVolumeStep); }
  void OnBtnSfxPlus() { StepVolume(slider_sfx, kVolumeStep); }
  void OnBtnSfxMinus() { StepVolume(slider_sfx, -kVolumeStep); }
  void OnBtnTurnAlram();
  void OnBtnVibrate(int btn_state);
  void OnBtnBattery_Low() { SelectBattery(0); }
  void OnBtnBattery_Medium() { SelectBattery(1); }
  void OnBtnBattery_High() { SelectBattery(2); }
  void OnBtnBattery_TipDown() { ToggleTip(battery_tip, vibrate_tip); }
  void OnBtnVibrate_TipDown() { ToggleTip(vibrate_tip, battery_tip); }
  // A touch-down anywhere closes a tooltip opened by an earlier touch.
  void OnTouchEvent(uint32_t type);
  // Country row (UIOption.Country.cpp): the country, and its change button
  // grey with a countdown until the next change is allowed.
  void Update() override;
  void RefreshCC();
  void OnBtnChangeCC();
  // The check's reply: the country list when the wait is over, the time
  // left otherwise; a failed or unreadable reply ends the check (logged).
  void OnCountryCheckReply(const std::shared_ptr<MsgPackMessage>& reply);
  bool cc_check_in_flight() const { return _cc_change_check_call; }
  void OnBtnLanguage();
  void OnSelectLanguageComplete(int new_lang);

  // Account block (UIOption.Account.cpp): the two sign-ins, rename, device
  // link, logout and withdrawal.
  void updateAccount();
  void RefreshRenameState();
  void OnBtnConnectAccount();
  void OnBtnFacebookLogin();
  void OnBtnRename();
  void OnBtnLinkDevice();
  void OnBtnLogout();
  void OnBtnWithdraw();

  // The consent row (UIOption.Consent.cpp).
  void RefreshTargetAd();
  void setTargetingAdTab(int value);
  void OnBtnGDPR_Allow();
  void OnBTnGDPR_Dont_Allow();

  // The e-mail block (UIOption.Email.cpp).
  void RefreshRoot(bool active_email);
  void CheckEmailInputTime();
  void RefreshEmailEnrollmentRoot();
  void OnBtnEmailEnrollment(int index);
  bool email_block_shown() const;

  // Links and small buttons (UIOption.Links.cpp).
  void OnBtnSurvey();
  void OnBtnHomepage();
  void OnBtnFacebookPage();
  void OnBtnAgreement();
  void OnBtnPrivacyPolicy();
  void OnBtnGDPR_Privacy_Notice();
  void OnBtnServiceCenter();
  // The screen, then the help request of the mail screen with the feedback
  // category chosen (the review popup's way to a feedback form).
  void SetFeedBackPage();
  void OnBtnReadyToDev();
  void OnBtnCoupon();
  // Opens the record options, unless they are up already.
  void OnBtnRecordOption();
  // Hands an https page to the browser; anything else opens nothing.
  static bool OpenWebPage(const std::string& url);

  bool bTurnOnAlam() const { return _turnOnAlam; }
  void set_bTurnOnAlam(bool on);
  bool matchVibrate() const { return _matchVibrate; }

 private:
  engine::Routine _FeedBackPage();
  void UpdateSetting();
  void StepVolume(engine::Slider* slider, float step);
  void SelectBattery(int option);
  void setBatteryTab(int option);
  void ToggleTip(engine::GameObject* tip, engine::GameObject* other);
  void HideTips();
  void StoreLanguage() const;
  void RefreshChangeCCState();
  void RefreshCCText(int64_t remain_seconds);
  void OnPrimarySignIn(bool succeeded);
  void OnWithdrawReply(const std::shared_ptr<MsgPackMessage>& reply);
  void LeaveForStartup();
  bool Refused() const;

  bool _turnOnAlam = true;
  bool _matchVibrate = true;
  bool _pick_check = false;
  bool _cc_change_check_call = false;
  float _next_update_time = 0;  // game seconds of the next countdown tick; 0: none
  std::shared_ptr<RTSEventTrigger> _email_trigger;
  bool _prev_email_input_state = false;
};
