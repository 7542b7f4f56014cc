/*
 * Connects the game to the offerwall service, runs its reward video and reports funnel events.
 * After TapjoyConnect, the connect event creates the placements; a video request then travels
 * through the listener events request, ready, show, complete and dismiss, and either the dismissal
 * or VideoUnavailable ends it. The screen lock, the music mute and the pending reward type are set
 * at the start and must be undone on every way out. Funnel reports use progress kept in LocalPref,
 * so tutorial steps and battle counts carry on across runs.
 */
#include "app/platform/TapjoyManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/LogConst.h"
#include "app/platform/AdManager.h"
#include "app/platform/Call.h"
#include "app/platform/PlatformSettings.h"
#include "app/platform/PlatformUi.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/app/DeviceState.h"
#include "net/client/HttpClient.h"
#include "platform/Attribution.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/strings/StringManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

// Gives a borrowed pointer, null before the user data exists. Checking is_instance_created first
// avoids asking for the manager too early.
const UserGameData* GameData() {
  if (!UserDataManager::is_instance_created()) return nullptr;
  return UserDataManager::instance().game_data().get();
}

int32_t CurrentLeagueId() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& league = UserDataManager::instance().league();
  return league ? league->cur_league_ref_id : 0;
}

TapjoyManager::TutorialPosition Tutorial() {
  return TapjoyManager::tutorial ? TapjoyManager::tutorial() : TapjoyManager::TutorialPosition{};
}

// Does nothing without an HTTP client, and the server's reply is ignored.
void TutorialClientLog(int32_t step_order, const std::string& name) {
  HttpClient* client = HttpClient::instance_if_any();
  if (client == nullptr) return;
  client->Client_Log(LogConst::ParamType::etc, LogConst::ClientLog::Param1::view_tutorial_log, step_order, 0, 0, 0,
                     name, [](auto) {});
}

}  // namespace

// The newest manager takes both the static slot and the service's listener slot.
TapjoyManager* TapjoyManager::InitSingleton(engine::GameObject& target) {
  TapjoyManager* manager = target.AddComponent<TapjoyManager>();
  _instance = manager;
  platform::Offerwall::SetListener(manager);
  return manager;
}

void TapjoyManager::OnDestroy() {
  platform::Offerwall::SetListener(nullptr);
  if (_instance == this) _instance = nullptr;
}

void TapjoyManager::TapjoyConnect() {
  if (platform::Offerwall::isConnected()) return;
  // Consent is passed on only once the privacy policy preference is set, and before Connect, so
  // that the connection starts with it. An unset targeting preference counts as "0".
  if (LocalPref::getBool(Const::PrefID_GDPR_PrivacyPolicy, false)) {
    platform::Offerwall::SetUserConsent(LocalPref::getInt(Const::PrefID_GDPR_TargetingAD, 0) == 1 ? "1" : "0");
    platform::Offerwall::SubjectToGDPR(true);
  }
  platform::Offerwall::Connect(PlatformSettings::current().offerwall_sdk_key);
}

void TapjoyManager::HandleConnectSuccess() {
  const UserGameData* data = GameData();
  platform::Offerwall::SetUserID(std::to_string(data ? data->user_id : 0));
  platform::Offerwall::SetUserLevel(data ? data->castle_level : 0);
  // The placements are made only here, so an empty _p_reward_video tells ShowTapjoyAds that no
  // connection has succeeded yet.
  _p_app_launch = platform::Offerwall::CreatePlacement("APP_LAUNCH");
  _p_reward_video = platform::Offerwall::CreatePlacement(name_reward_video);
}

bool TapjoyManager::IsRewardVideo(const platform::PlacementPtr& placement) const {
  // The null test keeps an empty placement from matching the empty slot before the connection.
  return placement != nullptr && placement == _p_reward_video;
}

void TapjoyManager::ShowTapjoyAds() {
  if (!_p_reward_video) {
    // Not connected yet: handled as a failed request, so the lock comes off.
    VideoUnavailable();
    return;
  }
  // Clears a completion left from an earlier video, which would otherwise pay for this one.
  _video_completed = false;
  platform::Offerwall::RequestContent(_p_reward_video);
}

// Shared end for a missing connection, a failed request and a request without content. It reverses
// what RequestRewardVideo set up, then closes a reward still pending in AdManager as skipped.
void TapjoyManager::VideoUnavailable() {
  const PlatformUi& ui = PlatformUi::current();
  CallHook(ui.hide_lock);
  CallHook(ui.ok_popup, StringManager::FindUIString("ERROR_AD_TITLE"), StringManager::FindUIString("ERROR_AD_DESC"),
           PlatformUi::Action{});
  _reward_type = VideoRewardType::None;
  CallHook(ui.set_mute_bgm, false);
  // The rewarded-video request that fell back here is over: a later service
  // error must not start another video for it, nor pay its reward.
  AdManager* ads = AdManager::instance();
  if (ads != nullptr && ads->reward_type() != AdManager::VideoRewardType::None) ads->ProcessVideoSkiped();
}

void TapjoyManager::HandlePlacementRequestSuccess(const platform::PlacementPtr& placement) {
  // A request can succeed and still bring no content; no video would follow, so the lock has to
  // come off here.
  if (!platform::Offerwall::IsContentAvailable(placement)) VideoUnavailable();
}

void TapjoyManager::HandlePlacementRequestFailure(const platform::PlacementPtr&, const std::string& error) {
  engine::LogWarning("offerwall request failed : {0}", error);
  VideoUnavailable();
}

void TapjoyManager::HandlePlacementContentReady(const platform::PlacementPtr& placement) {
  if (IsRewardVideo(placement)) platform::Offerwall::ShowContent(placement);
}

void TapjoyManager::HandlePlacementContentShow(const platform::PlacementPtr& placement) {
  // The lock stays on until the video is actually on screen, which blocks input while it loads.
  if (IsRewardVideo(placement)) CallHook(PlatformUi::current().hide_lock);
}

void TapjoyManager::HandleVideoComplete(const platform::PlacementPtr& placement) {
  if (IsRewardVideo(placement)) _video_completed = true;
}

void TapjoyManager::HandlePlacementContentDismiss(const platform::PlacementPtr& placement) {
  if (IsRewardVideo(placement)) {
    // Closing the video early is no reason to pay: only a reported completion is.
    if (AdManager* ads = AdManager::instance()) {
      // The completion event must arrive before the dismissal to count. Without it, a pending
      // reward is closed as skipped, and with no reward pending AdManager is left alone.
      if (_video_completed) {
        ads->ProcessVideoCompleted();
      } else if (ads->reward_type() != AdManager::VideoRewardType::None) {
        ads->ProcessVideoSkiped();
      }
    }
    _video_completed = false;
  }
  // Runs for any placement, so the music comes back whichever content was closed.
  _reward_type = VideoRewardType::None;
  CallHook(PlatformUi::current().set_mute_bgm, false);
}

void TapjoyManager::OnVideoCached(bool has_videos) { engine::Log("Cache end with videos? {0}", has_videos); }

void TapjoyManager::OnNativeExceptionReceivedFromSDK(const std::string& message) {
  engine::LogError("---- OnNativeExceptionReceivedFromSDK : {0}", message);
}

void TapjoyManager::RequestRewardVideo(VideoRewardType type) {
  const PlatformUi& ui = PlatformUi::current();
  if (static_cast<int>(RefClientConfig::GetFloat("play_ad_only_wifi")) == 1 &&
      engine::DeviceState::internetReachability() != engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
    PlatformUi::Action confirm;
    // The quest screen gets its reward buttons enabled again when the popup is confirmed; for
    // other types confirm stays empty.
    if (type == VideoRewardType::QuestDoubleClaim) confirm = ui.quest_enable_reward_buttons;
    CallHook(ui.ok_popup, StringManager::FindUIString("POPUP_COMMON_TITLE"),
             StringManager::FindUIString("ERROR_SERVER_AD_ONLY_WIFI"), confirm);
    return;
  }
  CallHook(ui.show_lock);
  // Type, lock and mute are set before ShowTapjoyAds because it can fail at once, and
  // VideoUnavailable then resets all three. Set afterwards, they would remain in force with no
  // video coming.
  _reward_type = type;
  CallHook(ui.set_mute_bgm, true);
  ShowTapjoyAds();
}

void TapjoyManager::ShowContentForWinnerCardpack() { RequestRewardVideo(VideoRewardType::WinnerCardPack); }
void TapjoyManager::ShowContentForQuestDoubleClaim() { RequestRewardVideo(VideoRewardType::QuestDoubleClaim); }
void TapjoyManager::WinnerCardpackKeyRequest() { CallHook(PlatformUi::current().winner_cardpack_send_reduce_key); }
void TapjoyManager::QuestDoubleClaimRequest() { CallHook(PlatformUi::current().quest_send_complete_double); }

// Castle level and play count events are sent on every call. Tutorial events are filtered against
// stored progress, so a repeated or earlier step is not reported again. ref_value is unused for
// tutorial events, and force_id matters only to them.
void TapjoyManager::TrackEvent(TrackType track_type, const std::string& name, int64_t ref_value, int32_t force_id) {
  switch (track_type) {
    case TrackType::CastleLevel: {
      const UserGameData* data = GameData();
      platform::Offerwall::SetUserLevel(data ? data->castle_level : 0);
      platform::Offerwall::TrackEvent("castle_level", name, ref_value);
      return;
    }
    case TrackType::PlayCount: {
      platform::Offerwall::TrackEvent("playcount", name, 0);
      // Counts 1 to 5 map to token slots 0 to 4. The button, battle start and return events pass 0
      // and so never reach the attribution service.
      if (ref_value >= 1 && ref_value <= 5) {
        platform::Attribution::TrackEvent(PlatformSettings::current().battle_count_tokens[ref_value - 1]);
      }
      return;
    }
    case TrackType::Tutorial: break;
  }
  TutorialPosition position = Tutorial();
  if (force_id != 0) {
    // Forced steps have their own stored high mark, separate from the normal position: after 3 is
    // stored, 3 and below are ignored and 4 is reported.
    if (LocalPref::getIntPrivate(Const::PrefID_Funnel_Tutorial_StepForce, -1) >= force_id) return;
    platform::Offerwall::TrackEvent("tutorial", name, 0);
    TutorialClientLog(position.step_order + 1, name);
    LocalPref::setIntPrivate(Const::PrefID_Funnel_Tutorial_StepForce, force_id);
    return;
  }
  int32_t last = LocalPref::getIntPrivate(Const::PrefID_Funnel_Tutorial_Step, -1);
  // Progress is stored as stage * 1000 + sub_step, so stage 3, sub-step 12 is 3012 and splits back
  // into 3 and 12; sub-steps must stay below 1000. With nothing stored, -1 splits into stage 0 and
  // sub-step -1, which lets position 0/0 through once.
  int32_t stage = last / 1000;
  int32_t sub_step = last % 1000;
  if (position.stage < stage || (position.stage == stage && position.sub_step <= sub_step)) return;
  platform::Offerwall::TrackEvent("tutorial", name, 0);
  TutorialClientLog(position.step_order, name);
  LocalPref::setIntPrivate(Const::PrefID_Funnel_Tutorial_Step, position.stage * 1000 + position.sub_step);
}

bool TapjoyManager::ReadyToCount() {
  if (Tutorial().has_remaining_steps) return false;
  // -1 marks a count not yet loaded; afterwards the member is used and the preference is only
  // written.
  if (_play_count_after_tutorial == -1) {
    _play_count_after_tutorial = LocalPref::getIntPrivate(Const::PrefID_PlayCountAfterTutorial, 0);
  }
  return true;
}

void TapjoyManager::CountingPlayBattle_StartBtn() {
  if (!ReadyToCount()) return;
  _count_playbattle_step = 1;
  int32_t n = _play_count_after_tutorial;
  // The battle is not counted yet, hence n + 1: with 9 stored, the name carries 10, the last
  // number reported.
  if (n <= 9) TrackEvent(TrackType::PlayCount, fmt::format("PlayBattleCount_{0}_StartBtn", n + 1), 0, 0);
}

void TapjoyManager::CountingPlayBattle_BattleStart() {
  if (!ReadyToCount()) return;
  _count_playbattle_step = 2;
  int32_t n = _play_count_after_tutorial;
  if (n <= 9) TrackEvent(TrackType::PlayCount, fmt::format("PlayBattleCount_{0}_BattleStart", n + 1), 0, 0);
}

void TapjoyManager::CountingPlayBattle() {
  if (!ReadyToCount()) return;
  _count_playbattle_step = 3;
  // The only place that raises the count. It is stored before the event is sent, and counting
  // continues past 10 although reporting stops.
  int32_t count = _play_count_after_tutorial + 1;
  _play_count_after_tutorial = count;
  LocalPref::setIntPrivate(Const::PrefID_PlayCountAfterTutorial, count);
  if (count <= 10) TrackEvent(TrackType::PlayCount, fmt::format("PlayBattleCount_{0}", count), count, 0);
}

void TapjoyManager::CountingPlayBattle_ReturnCastle() {
  if (!ReadyToCount()) return;
  // Only a return that follows a counted battle is reported, and moving to step 4 stops a second
  // report for the same one. The count already includes that battle, so n is used without adding
  // one.
  if (_count_playbattle_step != 3) return;
  _count_playbattle_step = 4;
  int32_t n = _play_count_after_tutorial;
  if (n <= 10) TrackEvent(TrackType::PlayCount, fmt::format("PlayBattleCount_{0}_ReturnCastle", n), 0, 0);
}

void TapjoyManager::CheckEnterBronze() {
  // Compares the league last given to set_CurLeague with the user data's present one, and reports
  // only the change from 1 to 2. _cur_league is not updated here, so until the caller sets it a
  // further check reports again.
  if (_cur_league != 1 || CurrentLeagueId() != 2) return;
  TrackEvent(TrackType::PlayCount, "Enter_BronzeLeague", 0, 0);
}

TapjoyManager::~TapjoyManager() {
  // Does nothing when OnDestroy has already run or a newer manager holds the slot, so that
  // manager's listener survives. The listener test has to precede clearing _instance, which it
  // depends on.
  if (_instance == this) platform::Offerwall::SetListener(nullptr);
  if (_instance == this) _instance = nullptr;
}
