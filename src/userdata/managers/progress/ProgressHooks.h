#pragma once
// What the match information collector and its mission checks need from
// the layers above the player data: the three mission requests of the game
// server, the current match, and the screens that show the banners. Each is
// installed at start-up; without one the requests are not sent, there is
// no match (my team 0, the opponent 1) and no screen is shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

class MsgPackMessage;
class RefHonorStoryMission;
struct UserHonorPlayerIconMission;

class HonorMissionServer {
 public:
  using Reply = std::function<void(const MsgPackMessage& reply)>;
  virtual ~HonorMissionServer() = default;
  // "dynm_params": mission constant name's hash -> count.
  virtual void Honor_Icon_MissionUpdate(std::shared_ptr<MsgPackMessage> dynm_params, Reply done) = 0;
  virtual void Honor_Icon_MissionComplete(const std::vector<int32_t>& list_mission_ref_id, Reply done) = 0;
  virtual void Honor_Story_MissionUpdate(int32_t hero_ref_id, int32_t mission_no, int32_t add_count, Reply done) = 0;
};

// The match as the collector reads it (unset: no match).
struct CollectorMatchView {
  std::function<bool()> has_match;
  std::function<int32_t()> my_team_type;
  std::function<bool(int32_t team_type)> is_my_team;
  std::function<int32_t()> match_type;
  std::function<int32_t()> map_id;
};

class ProgressScreens {
 public:
  virtual ~ProgressScreens() = default;
  static ProgressScreens& current() { return installed_ != nullptr ? *installed_ : none(); }
  static void Install(ProgressScreens* screens) { installed_ = screens; }

  // Starts a routine on the application's root; false without one.
  virtual bool StartRootRoutine(engine::Routine routine) {
    (void)routine;
    return false;
  }
  // The card-pack opening, rank-up or a season-end screen is shown: the
  // icon-mission banners wait behind it.
  virtual bool BannerBlockingScreenShown() const { return false; }
  virtual bool LobbyShown() const { return false; }
  virtual void SpawnNotiBanner(const std::shared_ptr<UserHonorPlayerIconMission>& mission, float delay) {
    (void)mission, (void)delay;
  }
  virtual void SpawnNotiBanner(const RefHonorStoryMission* mission, float delay) { (void)mission, (void)delay; }
  virtual void SetNextUnlockTime(float seconds) { (void)seconds; }
  // The achievement screen's player-icon tab mark and its completion check.
  virtual void SetupPlayerIconNoti(bool on) { (void)on; }
  virtual void CheckComplete(bool show_noti, int32_t wait_noti_count, int32_t trophy_type) {
    (void)show_noti, (void)wait_noti_count, (void)trophy_type;
  }
  // The story screen's notice marks.
  virtual void StoryCheckNoti() {}

 private:
  static ProgressScreens& none() {
    static ProgressScreens s;
    return s;
  }
  static inline ProgressScreens* installed_ = nullptr;
};
