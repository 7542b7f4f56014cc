#pragma once
// The application's root component: the engine's root (timed actions, the
// host of routines that outlive their screens) plus what the interface
// shares: the font tables of the text widgets and the grey-scale material.
//
// When the application has set `boot` before the root is created, the root
// also starts the client: it creates the long-lived services in a fixed
// order across frames, waits for the system strings, registers the screens,
// shows the logo and hands over to the start-up sequence; `MoveToStartup`
// is the way back to it. Without `boot` (tools, tests of single screens) it
// only holds.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainControlHooks.h"
#include "foundation/util/Util.h"
#include "engine/scene/Routine.h"
#include "engine/scene/MainControl.h"
#include "engine/ui/text/Font.h"

namespace engine {
class Engine;
class Material;
}
class MsgPackMessage;
struct UserGameData;

class MainControl : public engine::MainControl {
 public:
  // What the start-up needs from the application besides the engine's
  // folders: where the package's files are, and the hooks.
  struct Boot {
    // Where the shipped bundles and the bundle catalogue are.
    std::string package_data_path = "data";
    MainControlHooks hooks;
  };
  static inline std::shared_ptr<Boot> boot;

  // The platform's verdict on a server certificate.
  enum class SslPolicyErrors { None = 0, RemoteCertificateNotAvailable = 1, RemoteCertificateNameMismatch = 2, RemoteCertificateChainErrors = 4 };

  // Devices below this much memory (MB) are low devices; at most the
  // second figure, half-size atlases are used.
  static constexpr int kLowDeviceMemoryMB = 2049;
  static constexpr int kHalfSizeAtlasMemoryMB = 3072;

  // The installed root, or nullptr when the scene has none of this kind.
  static MainControl* instance();
  // The root the client started on, from its creation to its destruction,
  // also while a battle or replay on an engine of its own installs another
  // root (or none): a lost session or a maintenance break met then still
  // opens its popup and returns the client to start-up.
  static MainControl* client_root() { return _client_root; }
  // Makes this the root every `engine::MainControl::instance()` hands out.
  void InstallAsRoot() { engine::MainControl::Install(this); }

  bool is_low_device() const { return _is_low_device; }
  // 0 services, 1 waiting for the system strings, 2 waiting for the logo,
  // 3 launched.
  int startup_state() const { return _startup_state; }
  bool popup_session_invalid() const { return _popup_session_invalid; }
  bool popup_maintenance_break() const { return _popup_maintenance_break; }

  // The boot's hooks; an empty table without a boot.
  const MainControlHooks& hooks() const;

  void InitUIs();
  void MoveToStartup();
  void ProcessClientSessionInvalid();
  void ProcessMaintenanceBreak();
  static void setupTargetFrameRate();
  // True exactly when the platform's chain and host-name checks found
  // nothing: the transports verify peers and host names always, and this is
  // the one rule they apply.
  static bool CustomServerCertificateValidationCallback(SslPolicyErrors errors) {
    return errors == SslPolicyErrors::None;
  }

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Plain interface fonts: 0 the English display face, 1 Korean, 2 the
  // common face, 3 Thai.
  std::vector<std::shared_ptr<engine::Font>> ref_font;
  // Rich-text font assets by language, with and without outline.
  std::vector<std::shared_ptr<engine::Font>> ref_tmp_font;
  std::vector<std::shared_ptr<engine::Font>> ref_tmp_font_no_outline;
  // The material that draws an image in grey (the shared one of Const).
  std::shared_ptr<engine::Material> grayscale_material;

  // ---- the game-services capture watch (MainControl.Capture.cpp) ----
  // The overlay-state listener the battle log registers with the video
  // client; it only logs.
  struct CaptureOverlayState {
    void OnCaptureOverlayStateChanged(const std::string& state_name) const;
  };
  CaptureOverlayState capture_state;
  // Starts watching the capture state twice a second, unless a watch runs.
  void CheckGoogleVideoCaptureState();
  // A battle or a replay on an engine of its own runs while the client's
  // engine waits: the running watch polls on `engine` (which also drains
  // the platform's answers) until that engine goes, then on the root again.
  void CarryCaptureWatch(engine::Engine& engine);
  void Check_n_PlayBGM();
  bool capture_watch_running() const { return static_cast<bool>(_capture_watch); }

  // ---- the local-notification schedule (MainControl.LocalPush.cpp) ----
  // Rebuilt from the player data in memory on every pause and quit.
  void RefreshAllLocalPush();
  // Seconds from now to the quiet-window time of a UTC time.
  static double GetLocalPushTimeSecond(Util::DateTime utc_time);
  void RefreshLocalPushWinnerCardpack();
  void RefreshLocalPushAccessReward();
  int RefreshLocalPushMonthlyAmount();
  void RefreshLocalPushComebackReward(const std::string& unused = {});
  void RefreshLocalPushNewComebackReward();
  void RefreshLocalPushCommonShopInfo();
  void RefreshLocalPushEventMatch();
  void RefreshLocalPushEventBuffKey();
  void RefreshLocalPushEventBuffCardPack();
  void RefreshLocalPushEndSeason();
  // Not part of the rebuild; each replaces its own reminder.
  void RefreshLocalPushFreeGacha();
  void RefreshLocalPushQuest();
  void RefreshLocalPushAchievement();

  int _local_push_id_WinnerCardpack = 1000;
  int _local_push_id_FreeGacha = 1001;
  int _local_push_id_ChargedQuest = 1002;
  int _local_push_id_AchievementReward = 1003;
  int _local_push_id_PassdManyDay = 1004;
  int _local_push_id_PassdManyDay_5 = 1005;
  int _local_push_id_PassdManyDay_10 = 1006;
  int _local_push_id_PassdManyDay_20 = 1007;
  int _local_push_id_PassdManyDay_30 = 1008;
  int _local_push_id_AccessReward = 1009;
  int _local_push_id_AccessReward_2 = 1010;
  int _local_push_id_CompleteChangeCard = 1011;
  int _local_push_id_MonthlyAmount = 1100;
  int _local_push_id_EventMatch = 1300;
  int _local_push_id_EventBuffKey = 1400;
  int _local_push_id_EventBuffCardPack_Begin = 1500;
  int _local_push_id_EventBuffCardPack_End = 1600;
  int _local_push_id_New_Comeback_Reward = 1700;

  // ---- account binding (MainControl.BindAccount.cpp) ----
  // The other game account a refused binding names. The reply is outside
  // input: members of the wrong kind read as absent.
  struct OldUserData {
    int32_t pid_type = 0;
    std::optional<std::string> pid;
    std::shared_ptr<UserGameData> game_data;
    int64_t last_login_time_tick = 0;
    int32_t gamecenter_bind = -1;
    int32_t google_bind = -1;
    int32_t facebook_bind = -1;
    std::optional<std::string> gamecenter_bind_by_user_id;
    std::optional<std::string> google_bind_by_user_id;
    std::optional<std::string> facebook_bind_by_user_id;

    static std::shared_ptr<OldUserData> create(const MsgPackMessage& ack);
    void init(const MsgPackMessage& ack);
  };
  void bindAccount(int32_t bind_hint, int32_t force_selected_user_id, std::function<void()> complete_callback);
  bool needChooseAccount() const;
  bool needChooseAccountButSilentProcess() const;
  void checkNProcessBindAccountResult();
  int32_t getCurrentPIDType() const;
  void forceBindAccount(int32_t force_bind_type, int32_t force_bind_user_id);
  const std::shared_ptr<OldUserData>& old_user_data() const { return _old_user_data; }

  // Account-binding state, reset by `MoveToStartup`.
  int _bind_hint = 0;
  bool _binding_account = false;
  bool _bind_account_has_old_data = false;
  bool _bind_account_found_by_user_id = false;
  std::shared_ptr<OldUserData> _old_user_data;

 private:
  engine::Routine _Init();
  void RunGroup0();
  void RunGroup1();
  void CreatePlatformAdapters();
  void Run(const MainControlHooks::Step& step) {
    if (step) step(*this);
  }
  void SpawnOnce(bool& flag, const char* text);

  // The hooks' versions when the application installed them, else the
  // platform's notifications, this schedule and the store adapter.
  void ClearLocalNotifications();
  void RebuildLocalNotifications();
  bool PurchaseInProgress() const;
  void OpenReloginPopup();
  void MismatchSignOut() const;
  void OnChooseAccount(int result);

  struct CaptureWatch;
  engine::Routine CaptureWatchRoutine(std::shared_ptr<CaptureWatch> watch, engine::Engine& on);
  static void AskCaptureState(const std::shared_ptr<CaptureWatch>& watch);
  std::shared_ptr<CaptureWatch> _capture_watch;

  bool _is_low_device = false;
  int _startup_state = 0;
  static inline MainControl* _client_root = nullptr;
  bool _popup_session_invalid = false;
  bool _popup_maintenance_break = false;
  std::shared_ptr<Boot> _boot;
};
