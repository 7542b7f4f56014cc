#pragma once
// The honor system's server state ("/user/honor"): the edge level earned
// with each hero, the owned player icons, the icon missions with the
// client's notice flags, and each hero's current story mission.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "userdata/sync/UserDataBase.h"

class RefHonorPlayerIconMission;
class RefHonorStoryMission;
class SyncData;

struct UserHonorHeroEdge : SyncRecord<UserHonorHeroEdge, MultiRowDataBase> {
  int32_t hero_ref_id = 0;
  int32_t level = 0;
  int32_t prev_level = 0;
  static constexpr std::string_view msgpack_name = "UserHonorHeroEdge";
  static void MsgPackFields(auto& f) {
    f("hero_ref_id", &UserHonorHeroEdge::hero_ref_id);
    f("level", &UserHonorHeroEdge::level);
    f("prev_level", &UserHonorHeroEdge::prev_level);
  }
  int32_t GetSlotId() const override { return hero_ref_id; }
};
MULTI_ROW_RECORD_EXTERN(UserHonorHeroEdge);

struct UserHonorPlayerIcon : SyncRecord<UserHonorPlayerIcon, MultiRowDataBase> {
  int32_t player_icon_ref_id = 0;
  static constexpr std::string_view msgpack_name = "UserHonorPlayerIcon";
  static void MsgPackFields(auto& f) { f("player_icon_ref_id", &UserHonorPlayerIcon::player_icon_ref_id); }
  int32_t GetSlotId() const override { return player_icon_ref_id; }
};
MULTI_ROW_RECORD_EXTERN(UserHonorPlayerIcon);

struct UserHonorPlayerIconMission : SyncRecord<UserHonorPlayerIconMission, MultiRowDataBase> {
  int32_t mission_id = 0;
  int32_t count = 0;
  bool complete = false;
  // Achieved and not yet taken; the achievements screen clears it.
  bool complete_noti = false;
  // The banner is still to be shown. Listed, so every table that carries the
  // mission re-arms it.
  bool show_banner = true;
  static constexpr std::string_view msgpack_name = "UserHonorPlayerIconMission";
  static void MsgPackFields(auto& f) {
    f("mission_id", &UserHonorPlayerIconMission::mission_id);
    f("count", &UserHonorPlayerIconMission::count);
    f("complete", &UserHonorPlayerIconMission::complete);
    f("complete_noti", &UserHonorPlayerIconMission::complete_noti);
    f("show_banner", &UserHonorPlayerIconMission::show_banner);
  }
  int32_t GetSlotId() const override { return mission_id; }
  // Null for mission 0 or without its row.
  const RefHonorPlayerIconMission* ref_data() const;
  // Reached its target and not taken; false without the reference row.
  bool IsNotAcquired() const;
  // Sets (never clears) the notice when achieved and `check_complete` is false.
  void CheckNotiState(bool check_complete);
};
MULTI_ROW_RECORD_EXTERN(UserHonorPlayerIconMission);

struct UserHonorStoryMission : SyncRecord<UserHonorStoryMission, MultiRowDataBase> {
  int32_t hero_ref_id = 0;
  int32_t mission_no = 0;
  int32_t count = 0;
  static constexpr std::string_view msgpack_name = "UserHonorStoryMission";
  static void MsgPackFields(auto& f) {
    f("hero_ref_id", &UserHonorStoryMission::hero_ref_id);
    f("mission_no", &UserHonorStoryMission::mission_no);
    f("count", &UserHonorStoryMission::count);
  }
  int32_t GetSlotId() const override { return hero_ref_id; }
  // The story row of (mission_no, hero), looked up again once the record
  // changed; null without one.
  const RefHonorStoryMission* ref_data();

 private:
  const RefHonorStoryMission* ref_data_ = nullptr;
  int32_t pre_revision_ = 0;
};
MULTI_ROW_RECORD_EXTERN(UserHonorStoryMission);

class HonorSystemManager {
 public:
  template <class T>
  using Map = tsl::ordered_map<int32_t, std::shared_ptr<T>>;

  void Reset();
  // Each applied table raises its own counter; the walk raises none.
  void Update(const std::string& base_path, const SyncData& node);

  const Map<UserHonorHeroEdge>& HeroEdgeMap() const { return hero_edge_map_; }
  const Map<UserHonorPlayerIcon>& PlayerIconMap() const { return player_icon_map_; }
  const Map<UserHonorPlayerIconMission>& PlayerIconMissionMap() const { return player_icon_mission_map_; }
  const Map<UserHonorStoryMission>& StoryMissionMap() const { return story_mission_map_; }
  int32_t revision_hero_edge() const { return revision_hero_edge_; }
  int32_t revision_player_icon() const { return revision_player_icon_; }
  int32_t revision_player_icon_mission() const { return revision_player_icon_mission_; }
  int32_t revision_story_mission() const { return revision_story_mission_; }

  // Hero 0 is looked up under -1.
  std::shared_ptr<UserHonorHeroEdge> GetHeroEdge(int32_t hero_ref_id) const;
  int32_t GetHeroEdgeId(int32_t hero_ref_id) const;
  bool CheckPlayerIconPossession(int32_t icon_ref_id) const { return player_icon_map_.contains(icon_ref_id); }
  std::shared_ptr<UserHonorStoryMission> GetCurrentHeroMission(int32_t hero_ref_id) const;

  // Direct forms: update the held row of the same slot or add it; the
  // table's counter + 1 per row.
  void UpdateHeroEdge(const std::shared_ptr<UserHonorHeroEdge>& row);
  void UpdatePlayerIcon(const std::shared_ptr<UserHonorPlayerIcon>& row);
  void UpdateStoryMission(const std::shared_ptr<UserHonorStoryMission>& row);
  // A held mission first checks the new row's notice against its own
  // `complete`, then takes the new row.
  void UpdatePlayerIconMission(const std::shared_ptr<UserHonorPlayerIconMission>& row);

  // The honor-mission constant's name for ids 1 to 34; none otherwise.
  static std::optional<std::string> getMissionKeyFromMissionID(int32_t mission_id);

 private:
  Map<UserHonorHeroEdge> hero_edge_map_;
  Map<UserHonorPlayerIcon> player_icon_map_;
  Map<UserHonorPlayerIconMission> player_icon_mission_map_;
  Map<UserHonorStoryMission> story_mission_map_;
  int32_t revision_hero_edge_ = 0;
  int32_t revision_player_icon_ = 0;
  int32_t revision_player_icon_mission_ = 0;
  int32_t revision_story_mission_ = 0;
};
