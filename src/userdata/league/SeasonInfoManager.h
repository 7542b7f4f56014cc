#pragma once
// The current season of each kind as the login reply lists it
// ("season_seq"): its identity and the milliseconds it has left.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/league/SeasonSequence.h"
#include "userdata/sync/SharedRecord.h"
#include "userdata/sync/UserDataBase.h"

class SyncData;

struct SeasonInfoForClient : TableRow<SeasonInfoForClient> {
  std::shared_ptr<SeasonSequence> season_seq;
  int64_t remain_tick = 0;

  static constexpr std::string_view msgpack_name = "SeasonInfoForClient";
  static void MsgPackFields(auto& f) {
    f("season_seq", &SeasonInfoForClient::season_seq);
    f("remain_tick", &SeasonInfoForClient::remain_tick);
  }
};

// One season's end for one player; `slot_id` = slot number + type x 100.
struct UserSeasonProfile : SyncRecord<UserSeasonProfile, MultiRowDataBase> {
  int32_t user_id = 0;
  int32_t slot_id = 0;
  // 1 league, 2 challenge mode.
  int32_t type = 0;
  int32_t year = 0;
  int32_t seq = 0;
  std::string snapshot;

  static constexpr std::string_view msgpack_name = "UserSeasonProfile";
  static void MsgPackFields(auto& f) {
    f("user_id", &UserSeasonProfile::user_id);
    f("slot_id", &UserSeasonProfile::slot_id);
    f("type", &UserSeasonProfile::type);
    f("year", &UserSeasonProfile::year);
    f("seq", &UserSeasonProfile::seq);
    f("snapshot", &UserSeasonProfile::snapshot);
  }
  int32_t GetSlotId() const override { return slot_id; }
};

class SeasonInfoManager {
 public:
  using ProfileMap = tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, std::shared_ptr<UserSeasonProfile>>>;

  void Reset() {
    season_info_map_.clear();
    profiles_.clear();
  }
  // "/user/season/profile": rows by player, then by slot; never removed.
  void Update(const std::string& base_path, const SyncData& node);
  const ProfileMap& dic_season_profile() const { return profiles_; }
  int32_t revision() const { return revision_; }
  // A kind already held takes the new values in place; rows without a
  // season identity are left out.
  void Update(const std::vector<std::shared_ptr<SeasonInfoForClient>>& rows);
  // The info of a season type (SeasonSequence::type), or null.
  std::shared_ptr<SeasonInfoForClient> get(int32_t season_type) const;

 private:
  void UpdateUserSeasonProfile(const nlohmann::json& table);

  tsl::ordered_map<int32_t, std::shared_ptr<SeasonInfoForClient>> season_info_map_;
  ProfileMap profiles_;
  int32_t revision_ = 0;
};
