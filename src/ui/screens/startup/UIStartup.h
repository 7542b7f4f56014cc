#pragma once
// The start-up screen and the driver of everything between the first frame
// and the lobby: one routine runs a fixed chain of steps (internet,
// configuration, forced update, server choice and status, reference data,
// game-server address, consent, platform sign-in, login, then the post-login
// phase with the downloads and preloading) and starts the whole chain again
// after any failure, whose step has shown its own popup. The screen owns
// the loading gauge and status line, the splash logo, the consent panels,
// the download bar and the two popups that interrupt a login.
//
// Each step is a routine in a file of its own (UIStartup.<Step>.cpp). Screens
// not built yet are reached through `hooks()`; each does nothing until set.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/bundles/AssetBundleManager.h"
#include "engine/scene/Routine.h"
#include "foundation/util/Util.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class MsgPackMessage;
class PopupAnimation;
class QBigText;
class UIStartup_DateItem;

class UIStartup : public UISingleton<UIStartup>, public AssetBundleManager::LoadAssetBundleListener {
 public:
  // The shared success flag of one run of the chain.
  class SubStepResult {
   public:
    void reset() { _success = false; }
    void setResult(bool success) { _success = success; }
    bool failed() const { return !_success; }

   private:
    bool _success = false;
  };

  // What the login reply said; made fresh at every (re)start of the chain.
  struct LoginOutcome {
    std::shared_ptr<MsgPackMessage> login_ack;
    bool login_result = false;
    bool is_maintenance = false;
    bool is_blacklist = false;
    bool is_gs_url_different = false;
    bool is_new_user_blocked_by_country_code = false;
    bool wait_login = false;
    // Why a reply that said success could not be taken (an id no player's).
    std::string refusal;
  };

  // Made when the post-login phase begins.
  struct PostLoginRecord {
    bool wait_notice = false;
    bool check_result = false;
    int download_count = 0;
    int total_size = 0;
  };

  // Screens and services of later work the chain calls forward into.
  struct Hooks {
    // The lobby: its start-up (may throw) and its show.
    std::function<void()> main_startup;
    std::function<void()> main_show;
    // The bottom menu's tab state, and hiding the menu and the account bar.
    std::function<void(int tab)> menu_select_tab;
    std::function<void()> hide_menu;
    std::function<void()> hide_account_bar;
    // The tutorial director has steps left.
    std::function<bool()> tutorial_remains;
    // The notices (answers through the callback; unset: at once).
    std::function<void(std::function<void(bool)>)> get_notices;
    // Platform sign-ins: primary (unset: refused at once), the Facebook
    // session and its refresh, and the signed-in ids.
    std::function<void(std::function<void(bool)>)> login_primary;
    std::function<bool()> facebook_logged_in;
    std::function<void(std::function<void()>)> login_facebook;
    std::function<std::string()> primary_user_id;
    std::function<std::string()> facebook_user_id;
    // The castle diorama: made active before the lobby; the parent of the
    // warm-up actors (unset: the warm-up makes its own).
    std::function<void()> activate_castle;
    std::function<engine::Transform*()> castle_root;
    // A status bar over a warm-up actor, handed back with the actor.
    std::function<engine::GameObject*(engine::GameObject& actor)> create_status_bar;
    // The regional-edition interface is active.
    std::function<bool()> ui_brenlow;
  };
  static Hooks& hooks() {
    static Hooks h;
    return h;
  }

  // Where a consent text cannot be fetched from.
  static constexpr std::string_view kTextFetchError = "error occured..";
  static constexpr float kGaugeSmoothTime = 0.15f;
  static constexpr float kGaugeSnap = 0.005f;

  // ---- set on the scene object (15.101) ----
  engine::GameObject* loading_root = nullptr;
  engine::Text* loading_percent = nullptr;
  engine::Image* loading_gauge = nullptr;
  engine::Text* press_any_key = nullptr;
  engine::Image* icon_logo = nullptr;
  engine::GameObject* ui_logo = nullptr;
  engine::CanvasGroup* canvas_group_logo = nullptr;
  engine::GameObject* tr_ci_zelt = nullptr;
  engine::GameObject* tr_effect_ready = nullptr;

  // ---- the consent panels (15.103) ----
  engine::GameObject* tr_new_agreement = nullptr;
  engine::GameObject* tr_new_agreement_base = nullptr;
  engine::GameObject* tr_new_agreement_complete = nullptr;
  engine::Text* text_new_agreement_result = nullptr;
  std::array<engine::GameObject*, 5> icon_check_new{};
  std::array<QBigText*, 4> text_guide_desc{};
  std::array<engine::GameObject*, 2> tr_item{};
  engine::GameObject* tr_app_transfer_guide = nullptr;
  engine::Text* text_noti = nullptr;
  engine::GameObject* icon_check_guide = nullptr;
  engine::GameObject* tr_gdpr_agreement = nullptr;
  QBigText* txt_gdpr_guide = nullptr;
  engine::GameObject* icon_gdpr_check = nullptr;
  engine::GameObject* icon_gdpr_age16 = nullptr;
  engine::GameObject* tr_item_age16 = nullptr;
  engine::GameObject* tr_item_age_desc1 = nullptr;
  engine::GameObject* tr_item_age_desc2 = nullptr;
  engine::Text* txt_year = nullptr;
  engine::Text* txt_month = nullptr;
  engine::GameObject* tr_drop_down_root = nullptr;
  engine::GameObject* tr_drop_down = nullptr;
  UIStartup_DateItem* date_item_source = nullptr;
  PopupAnimation* date_popup_animation = nullptr;
  engine::Button* btn_gdpr_confirm = nullptr;

  // ---- the download bar (15.104) ----
  engine::GameObject* downloading_root = nullptr;
  engine::Text* downloading_percent = nullptr;
  engine::Image* downloading_gauge = nullptr;
  engine::Text* downloading_text = nullptr;

  // ---- state ----
  bool wait_touch = false;
  bool _post_process_result = false;
  int _error_step = -1;
  float _target_gauge = 0.0f;
  float _cur_gauge = 0.0f;
  float _gauge_velocity = 0.0f;

  int _gdpr_birth_year = 0;
  int _gdpr_birth_month = 0;
  std::vector<UIStartup_DateItem*> _date_list;
  bool _agree_complete = false;
  bool new_agree_complete_zelt = false;
  bool _gdpr_agree_complete = false;
  bool _app_transfer_guide = false;
  bool _app_transfer_re_agreement = false;

  // ---- screen life (UIStartup.cpp) ----
  void InitSingleton() override;
  void Update() override;
  void ShowLogo();
  void OnCompleteLogoFadeOut();
  void Launch();
  void SetText(std::string_view key);
  void SetGauge(float r, bool update_now);
  void ProcessorCallback_Progress(float p) { _target_gauge = p; }
  void OnBackButton() {}
  // The logo is still up (the root waits for it before the launch).
  bool logo_active() const;

  // ---- the chain (UIStartup.Process.cpp) ----
  const std::shared_ptr<LoginOutcome>& login_outcome() const { return _login; }
  // Runs of the chain begun since the launch (1 on the first pass).
  int pass_count() const { return _pass_count; }

  // ---- steps: each takes the run's result (15.102 to 15.104) ----
  engine::Routine checkInternet(SubStepResult& result);
  engine::Routine loadAppConfig(SubStepResult& result);
  engine::Routine checkNeedUpdate(SubStepResult& result);
  engine::Routine selectServer(SubStepResult& result);
  engine::Routine checkServerStatus(SubStepResult& result);
  engine::Routine loadRefData(SubStepResult& result);
  engine::Routine prepareServerUrl(SubStepResult& result);
  engine::Routine checkLicense(SubStepResult& result);
  engine::Routine _LoginSocialBlock(SubStepResult& result);

  // ---- login interrupts (UIStartup.Interrupts.cpp) ----
  engine::Routine _ShowMaintenancePopup();
  engine::Routine _ShowBlackList(std::shared_ptr<MsgPackMessage> login_ack);
  // The waiting text of the maintenance popup for the whole minutes left.
  static std::string MaintenanceWaitText(int minutes_left);

  // ---- consent (UIStartup.License.cpp, .Terms.cpp, .AppTransfer.cpp, .GDPR.cpp) ----
  static bool CheckAgreement();
  static bool CheckNewAgreementZELT();
  bool CheckGDPR_Agreement();
  static bool CheckAppTransferGuide();
  void OnBtnPrivacyPolicy();
  void OnBtnMobilePolicy();
  void OnBtnPrivacyPolicyDetail();
  void OnBtnMobilePolicyDetail();
  void OnBtnNewPrivacyPolicy_ZELT(int index);
  void OnBtnNewPrivacyPolicyDetail_ZELT(int index);
  void OnBtnNewPrivacyPolicyConfirm();
  void CompleteAllAgreement();
  void SetAgreeComplete();
  void OnBtnAppTransferDetail();
  void OnBtnAppTransferConfirm();
  void OnBtnCheckAppTransferGuide();
  void ShowGDPR_Agreement(bool show_age16, const std::string& text);
  void OnBtnGDPR_Agreement();
  void OnBtnGDPR_IUnderAge16();
  void OnBtnYear();
  void OnBtnMonth();
  void OnBtnDateItem(int value, uint8_t input_type);
  void OnHideDatePopup();
  void RemoveDateItem();
  void OnBtnGDPR_Confirm();
  // The two web pages of the basic terms (settings of the build).
  static inline std::string privacy_policy_page = "https://www.ordovane.net/policy/privacy";
  static inline std::string terms_of_service_page = "https://www.ordovane.net/policy/terms";

  // ---- login and after (UIStartup.Login.cpp, .PostLogin.cpp, ...) ----
  void OnLoginReply(std::shared_ptr<MsgPackMessage> reply);
  engine::Routine PostProcessLoginSuccess();
  void Check_n_Play_WelcomeVoice();
  // The greeting's sound after being away from `last` until `now`.
  static int32_t GreetingFor(Util::DateTime last, Util::DateTime now);
  engine::Routine _BindAccount();
  void EnterToMain();
  engine::Routine _TutorialBattleStart(std::function<void()> completion);
  // The tutorial is at its start (step sequence 0, 1 or 2).
  static bool AtTutorialStart();

  void onLoadAssetBundles_Progress(float progress) override;
  void onLoadAssetBundles_Fail(int step) override;
  void onLoadAssetBundles_Complete() override;
  void onLoadAssetBundles_DownloadStart(const std::string& name) override;
  void onLoadAssetBundles_DownloadProgress(float progress) override;
  void onLoadAssetBundles_DownloadComplete() override;

 private:
  engine::Routine _ShowLogo();
  engine::Routine HideLogoLater();
  engine::Routine _ProcessStartup();
  // One pass of the chain; true when the chain ends for good.
  engine::Routine RunPass(bool& finished);
  engine::Routine LoginAndTriage(bool& finished);
  engine::Routine FailurePopup(std::string text);
  void TransformGauge(float delta);
  void ShowPercent(engine::Text* text, float shown, bool truncate);

  // Consent steps and their readers.
  engine::Routine KoreanTerms(SubStepResult& result);
  engine::Routine KoreanTermsAfterTransfer(SubStepResult& result);
  engine::Routine GdprScreen(SubStepResult& result);
  engine::Routine ReadTexts(std::vector<std::string> addresses, std::vector<std::string>* texts);
  void ReadLicenseReply(const MsgPackMessage& reply);
  engine::Routine _ShowTerms_Agree_Message(bool agree);
  engine::Routine LaterAgreeComplete();
  void RefreshGdprConfirm();
  void ShowDatePicker(float x, int first, int last, uint8_t input_type);
  void SetMark(int index, bool on);
  bool Mark(int index) const;

  // Post-login pieces.
  engine::Routine ConfirmDownloads(const PostLoginRecord& record);
  engine::Routine PostLoginFailure(int number);
  engine::Routine RunProcessors();
  void ShowPreTransferNotice();
  // A UI string formatted with the year, month and day of the date.
  static std::string TransferDateText(std::string_view key, Util::DateTime date);
  void LobbyCompletion();

  std::shared_ptr<LoginOutcome> _login;
  engine::RoutineHandle _process;
  int _pass_count = 0;
  // The percentage shown, kept to skip redrawing an unchanged one.
  int _shown_percent = -1;
};
