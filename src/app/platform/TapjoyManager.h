#pragma once
// The adapter to the offerwall service: it connects with the player's
// consent, identity and castle level, keeps the service's reward-video
// placement (the rewarded-video adapter's fallback) and reports the game's
// funnel: tutorial steps, the first battles after the tutorial, castle
// levels and the entry into the second league. The first five counted
// battles also go to the attribution service, tutorial steps also to the
// game server.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/Offerwall.h"

namespace engine {
class GameObject;
}

class TapjoyManager : public engine::Component, public platform::OfferwallListener {
 public:
  enum class VideoRewardType { None = 0, WinnerCardPack = 1, QuestDoubleClaim = 2 };
  enum class TrackType { Tutorial = 0, PlayCount = 1, CastleLevel = 2 };
  static constexpr const char* name_reward_video = "Fyber Video";

  // What the tutorial tells (its screen installs it); none: no tutorial
  // steps remain.
  struct TutorialPosition {
    bool has_remaining_steps = false;
    int32_t stage = 0;
    int32_t sub_step = 0;
    int32_t step_order = 0;
  };
  static inline std::function<TutorialPosition()> tutorial;

  static TapjoyManager* InitSingleton(engine::GameObject& target);
  static TapjoyManager* instance() { return _instance; }

  void TapjoyConnect();
  void ShowTapjoyAds();
  void ShowContentForWinnerCardpack();
  void ShowContentForQuestDoubleClaim();
  void WinnerCardpackKeyRequest();
  void QuestDoubleClaimRequest();
  void TrackEvent(TrackType track_type, const std::string& name, int64_t ref_value, int32_t force_id);
  void CountingPlayBattle_StartBtn();
  void CountingPlayBattle_BattleStart();
  void CountingPlayBattle();
  void CountingPlayBattle_ReturnCastle();
  void CheckEnterBronze();
  void set_CurLeague(int32_t league) { _cur_league = league; }
  int32_t CurLeague() const { return _cur_league; }
  VideoRewardType reward_type() const { return _reward_type; }
  const platform::PlacementPtr& p_app_launch() const { return _p_app_launch; }
  const platform::PlacementPtr& p_reward_video() const { return _p_reward_video; }

  // ---- the service's events ----
  void HandleConnectSuccess() override;
  void HandlePlacementRequestSuccess(const platform::PlacementPtr& placement) override;
  void HandlePlacementRequestFailure(const platform::PlacementPtr& placement, const std::string& error) override;
  void HandlePlacementContentReady(const platform::PlacementPtr& placement) override;
  void HandlePlacementContentShow(const platform::PlacementPtr& placement) override;
  void HandlePlacementContentDismiss(const platform::PlacementPtr& placement) override;
  void HandleVideoComplete(const platform::PlacementPtr& placement) override;
  void OnVideoCached(bool has_videos);
  void OnNativeExceptionReceivedFromSDK(const std::string& message);

  // The engine may drop a component without its destroy callback (at its
  // own end): the static slots let go of it either way.
  ~TapjoyManager() override;
  void OnDestroy() override;

 private:
  bool IsRewardVideo(const platform::PlacementPtr& placement) const;
  // No video to show: lock off, the popup, no reward pending.
  void VideoUnavailable();
  void RequestRewardVideo(VideoRewardType type);
  // False while tutorial steps remain; reads the stored count once a run.
  bool ReadyToCount();

  static inline TapjoyManager* _instance = nullptr;
  int32_t _play_count_after_tutorial = -1;
  int32_t _cur_league = -1;
  int32_t _count_playbattle_step = 0;
  VideoRewardType _reward_type = VideoRewardType::None;
  platform::PlacementPtr _p_app_launch;
  platform::PlacementPtr _p_reward_video;
  // The reward video of the pending request reported completion.
  bool _video_completed = false;
};
