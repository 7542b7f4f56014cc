/*
 * Takes a request for a rewarded video through the consent rules, the Wi-Fi rule and the check for
 * a ready placement, then shows the video or falls back to the offerwall. The pending reward is
 * kept in _reward_type from the moment the request is accepted until the video is completed or
 * skipped; the service's callbacks read it to know which screen's hook to call. The screen lock
 * and the muted music span the same time, so each way out has to undo both.
 */
#include "app/platform/AdManager.h"

#include <algorithm>
#include <chrono>

#include "app/LogConst.h"
#include "app/config/AppConfig.h"
#include "app/platform/Call.h"
#include "app/platform/PlatformSettings.h"
#include "app/platform/PlatformUi.h"
#include "app/platform/TapjoyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/app/DeviceState.h"
#include "net/client/HttpClient.h"
#include "platform/Offerwall.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/strings/StringManager.h"
#include "userdata/LocalPref.h"

namespace {

using Type = AdManager::VideoRewardType;

// The two services take the answer in different forms, and the offerwall is told that GDPR applies
// whichever answer was given.
void SetConsent(bool consent) {
  platform::VideoAds::SetMetaData("gdpr", "consent", consent ? "true" : "false");
  platform::Offerwall::SetUserConsent(consent ? "1" : "0");
  platform::Offerwall::SubjectToGDPR(true);
}

void ChangeAgreement() {
  if (HttpClient* client = HttpClient::instance_if_any()) client->ChangeAgreement();
}

// The setting is a float cut to an integer, so 1.0 turns the rule on. No connection at all counts
// as off Wi-Fi too.
bool OnlyOnWifiAndOffWifi() {
  return static_cast<int>(RefClientConfig::GetFloat("play_ad_only_wifi")) == 1 &&
         engine::DeviceState::internetReachability() != engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// Works on the calendar date and adds the time of day back: 10 March 2010 15:30 plus 16 years is
// 10 March 2026 15:30. Adding a fixed number of days would drift with the leap years.
Util::DateTime PlusYears(Util::DateTime date, int years) {
  using namespace std::chrono;
  auto day = floor<days>(date);
  year_month_day ymd{day};
  year_month_day later = ymd + std::chrono::years(years);
  // 29 February of a year that has none is the last day of February.
  if (!later.ok()) later = later.year() / later.month() / last;
  return sys_days(later) + (date - day);
}

}  // namespace

AdManager* AdManager::InitSingleton(engine::GameObject& target) {
  AdManager* manager = target.AddComponent<AdManager>();
  _instance = manager;
  return manager;
}

void AdManager::OnDestroy() {
  platform::VideoAds::RemoveListener(this);
  if (_instance == this) _instance = nullptr;
}

// The winner's card pack has no placement of its own and shares the default one with None.
std::string AdManager::PlacementOf(Type type) {
  switch (type) {
    case Type::QuestDoubleClaim: return "rewardedVideo_Quest";
    case Type::QuestReplace: return "rewardedVideo_Quest_Replace";
    case Type::LuckySpin: return "rewardedVideo_LuckySpin";
    default: return "rewardedVideo";
  }
}

// The name reported when no video is ready. It differs from the placement for the card pack, so
// that log can tell it from the default.
std::string AdManager::getAdsID(Type type) {
  switch (type) {
    case Type::WinnerCardPack: return "WinnerCardPack";
    case Type::QuestDoubleClaim: return "rewardedVideo_Quest";
    case Type::QuestReplace: return "rewardedVideo_Quest_Replace";
    case Type::LuckySpin: return "rewardedVideo_LuckySpin";
    default: return "none";
  }
}

void AdManager::Init() {
  // The game id is a setting: which source it came from is logged, never the id.
  std::string game_id = PlatformSettings::current().ad_game_id;
  if (!AppConfig::plexo_ad_game_id.empty()) {
    game_id = AppConfig::plexo_ad_game_id;
    engine::Log("ad game id from the remote configuration");
  }
  if (platform::VideoAds::isInitialized()) {
    engine::LogError("advertisement already initialized : {0}", platform::VideoAds::version());
  }
  platform::VideoAds::AddListener(this);
  platform::VideoAds::Initialize(game_id);
  // Consent is passed on at start only if the stored policy flag is set; until then the service is
  // told nothing, rather than a refusal nobody gave.
  if (LocalPref::getBool(Const::PrefID_GDPR_PrivacyPolicy, false)) {
    platform::VideoAds::SetMetaData("gdpr", "consent",
                                    LocalPref::getInt(Const::PrefID_GDPR_TargetingAD, 0) == 1 ? "true" : "false");
  }
}

// Without a stored birthday the default is now, and now plus 16 years lies ahead, so the answer is
// false and a player flagged as under sixteen stays so.
bool AdManager::checkUnderSixteenBirthdayPast() {
  Util::DateTime now = Util::UtcNow();
  Util::DateTime birthday = LocalPref::getDateTime(Const::PrefID_GDPR_PrivacyPolicy_BirthDay, now);
  return PlusYears(birthday, 16) <= now;
}

// Only privacy policy type 2 has consent rules. Under it the order matters: age is settled first,
// so a minor never reaches the targeting question, then a stored consent, then the count of views
// since a refusal.
void AdManager::ShowContentForVideoReward(Type reward_type, std::function<void()> view_cancel_callback) {
  if (AppConfig::privacy_policy_type != 2) {
    ProcessContentForVideoReward(reward_type, std::move(view_cancel_callback));
    return;
  }
  // The stored flag lapses by itself once the birthday is sixteen years past.
  bool under_sixteen = LocalPref::getInt(Const::PrefID_GDPR_PrivacyPolicy_UnderSixteen, 0) == 1 &&
                       !checkUnderSixteenBirthdayPast();
  if (under_sixteen) {
    if (AppConfig::undersixteen_ad_config != 0) {
      CallHook(PlatformUi::current().show_consent_warn, 1);
      CallHook(view_cancel_callback);
      return;
    }
    ProcessContentForVideoReward(reward_type, std::move(view_cancel_callback));
    return;
  }
  if (LocalPref::getInt(Const::PrefID_GDPR_TargetingAD, 0) == 1) {
    ProcessContentForVideoReward(reward_type, std::move(view_cancel_callback));
    return;
  }
  int count = LocalPref::getInt(Const::PrefID_GDPR_RandomAddViewCount, -1);
  // -1 means the question was never answered. With a limit of 3, a refusal leaves the count at 1,
  // two more views raise it to 3, and the next request asks again. A limit of 0 never asks again.
  if (count != -1 && (AppConfig::random_ad_rerequest_count == 0 || count < AppConfig::random_ad_rerequest_count)) {
    ProcessContentForVideoReward(reward_type, std::move(view_cancel_callback));
    LocalPref::setInt(Const::PrefID_GDPR_RandomAddViewCount, count + 1);
    return;
  }
  AskTargetingConsent(reward_type, std::move(view_cancel_callback));
}

void AdManager::AskTargetingConsent(Type reward_type, std::function<void()> cancel) {
  const PlatformUi& ui = PlatformUi::current();
  if (!ui.show_consent_popup) {
    // Without the popup nobody can answer; the request ends as a refusal.
    CallHook(cancel);
    return;
  }
  // The popup may be answered long after this call, so both answers hold copies of the reward and
  // the callback and look the manager up anew, doing nothing if it is gone.
  auto yes = [reward_type, cancel] {
    AdManager* self = instance();
    if (self == nullptr) return;
    LocalPref::setInt(Const::PrefID_GDPR_RandomAddViewCount, 0);
    // Services and server hear of a consent only when it changes the stored setting.
    if (LocalPref::getInt(Const::PrefID_GDPR_TargetingAD, 0) != 1) {
      LocalPref::setInt(Const::PrefID_GDPR_TargetingAD, 1);
      SetConsent(true);
      ChangeAgreement();
    }
    self->ProcessContentForVideoReward(reward_type, cancel);
  };
  auto no = [reward_type, cancel] {
    AdManager* self = instance();
    if (self == nullptr) return;
    if (LocalPref::getInt(Const::PrefID_GDPR_TargetingAD, 0) == 1) {
      LocalPref::setInt(Const::PrefID_GDPR_TargetingAD, 0);
      ChangeAgreement();
    }
    // Unlike a consent, a refusal is passed to the services even when the setting was already off,
    // as it is on a first refusal.
    SetConsent(false);
    // With this setting at 0 a refusal means no video at all, and the count stays untouched, so
    // the next request can ask again.
    if (AppConfig::targeting_ad_config == 0) {
      CallHook(PlatformUi::current().show_consent_warn, 2);
      CallHook(cancel);
      return;
    }
    LocalPref::setInt(Const::PrefID_GDPR_RandomAddViewCount, 0);
    self->ProcessContentForVideoReward(reward_type, cancel);
    // The view just requested counts as the first since the refusal.
    LocalPref::setInt(Const::PrefID_GDPR_RandomAddViewCount, 1);
  };
  ui.show_consent_popup(1, yes, no);
}

void AdManager::ProcessContentForVideoReward(Type reward_type, std::function<void()> view_cancel_callback) {
  const PlatformUi& ui = PlatformUi::current();
  // Checked before the lock, the mute and _reward_type are set, so a refusal here has nothing to
  // undo.
  if (OnlyOnWifiAndOffWifi()) {
    PlatformUi::Action confirm;
    if (reward_type == Type::QuestDoubleClaim) confirm = ui.quest_enable_reward_buttons;
    CallHook(ui.ok_popup, StringManager::FindUIString("POPUP_COMMON_TITLE"),
             StringManager::FindUIString("ERROR_SERVER_AD_ONLY_WIFI"), confirm);
    // The caller's button stays off unless it hears of the refusal.
    CallHook(view_cancel_callback);
    return;
  }
  CallHook(ui.show_lock);
  // Must be set before the video or the offerwall starts, as the log calls and the finish
  // callbacks read it.
  _reward_type = reward_type;
  CallHook(ui.set_mute_bgm, true);
  std::string placement = PlacementOf(_reward_type);
  if (std::find(_list_ready_ad.begin(), _list_ready_ad.end(), placement) != _list_ready_ad.end()) {
    platform::VideoAds::Show(placement);
    return;
  }
  ClientLog(LogConst::ClientLog::AdvertisementState::not_ready, 0, 0, getAdsID(reward_type));
  OfferwallFallback();
}

// While the offerwall takes over, the lock, the mute and _reward_type all stay as they are; the
// request is still open.
void AdManager::OfferwallFallback() {
  if (TapjoyManager* offerwall = TapjoyManager::instance()) {
    offerwall->ShowTapjoyAds();
    return;
  }
  // No offerwall in this run: the request ends without reward.
  ProcessVideoSkiped();
}

void AdManager::ProcessVideoCompleted() {
  const PlatformUi& ui = PlatformUi::current();
  // The video's lock goes before the reward is claimed: a claim that sends
  // a request (the lucky spin) shows its own lock, which must stay up.
  CallHook(ui.hide_lock);
  switch (_reward_type) {
    case Type::WinnerCardPack: CallHook(ui.winner_cardpack_send_reduce_key); break;
    case Type::QuestDoubleClaim: CallHook(ui.quest_send_complete_double); break;
    case Type::QuestReplace: CallHook(ui.send_quest_replace); break;
    case Type::LuckySpin: CallHook(ui.lucky_spin_succeeded); break;
    // A finish with no request pending claims nothing, but still releases the lock and the sound.
    case Type::None: break;
  }
  _reward_type = Type::None;
  CallHook(ui.set_mute_bgm, false);
}

// Also ends a request that neither the video nor the offerwall could serve. The caller's cancel
// callback is not run here; only the lucky spin has a hook for this.
void AdManager::ProcessVideoSkiped() {
  engine::LogWarning("Video was skipped - Do NOT reward the player");
  const PlatformUi& ui = PlatformUi::current();
  CallHook(ui.hide_lock);
  if (_reward_type == Type::LuckySpin) CallHook(ui.lucky_spin_btn_off);
  _reward_type = Type::None;
  CallHook(ui.set_mute_bgm, false);
}

void AdManager::AddReadyAd(const std::string& id) {
  // A placement can be announced more than once; the list holds it once.
  if (std::find(_list_ready_ad.begin(), _list_ready_ad.end(), id) == _list_ready_ad.end()) _list_ready_ad.push_back(id);
}

void AdManager::ClientLog(int32_t param3, int64_t lparam1, int64_t lparam2, const std::string& str_param) const {
  HttpClient* client = HttpClient::instance_if_any();
  // Without a client the report is dropped, and the reply is ignored, so logging never holds up a
  // video.
  if (client == nullptr) return;
  client->Client_Log(LogConst::ParamType::etc, LogConst::ClientLog::Param1::view_advertisement,
                     static_cast<int32_t>(_reward_type), param3, lparam1, lparam2, str_param, [](auto) {});
}

void AdManager::OnAdsReady(const std::string& placement_id) { AddReadyAd(placement_id); }

void AdManager::OnAdsDidStart(const std::string&) {
  ClientLog(LogConst::ClientLog::AdvertisementState::view_start, 0, 0, "");
}

void AdManager::OnAdsDidFinish(const std::string& placement_id, platform::ShowResult result) {
  switch (result) {
    case platform::ShowResult::Finished:
      // Logged before the outcome is processed, which resets _reward_type to None; the other way
      // round the report would lose its reward type.
      ClientLog(LogConst::ClientLog::AdvertisementState::succeeded, 0, 0, placement_id);
      ProcessVideoCompleted();
      break;
    case platform::ShowResult::Skipped:
      ClientLog(LogConst::ClientLog::AdvertisementState::skipped, 0, 0, placement_id);
      ProcessVideoSkiped();
      break;
    case platform::ShowResult::Failed:
      engine::LogError("Video failed to show");
      ClientLog(LogConst::ClientLog::AdvertisementState::failed, 0, 0, placement_id);
      OfferwallFallback();
      break;
  }
}

void AdManager::OnAdsDidError(const std::string& message) {
  // The service can report errors when no video was asked for; without this check they would open
  // the offerwall unprompted.
  if (_reward_type == Type::None) return;
  ClientLog(LogConst::ClientLog::AdvertisementState::diderror, 0, 0, message);
  OfferwallFallback();
}

AdManager::~AdManager() {
  platform::VideoAds::RemoveListener(this);
  // The slot is cleared only if it is still this manager's, so a newer one set by InitSingleton
  // survives the old one's end.
  if (_instance == this) _instance = nullptr;
}
