#pragma once
// The current season of each kind as the login reply lists it
// ("season_seq"): its identity and the milliseconds it has left.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/SeasonSequence.h"
#include "userdata/SharedRecord.h"

struct SeasonInfoForClient : TableRow<SeasonInfoForClient> {
  std::shared_ptr<SeasonSequence> season_seq;
  int64_t remain_tick = 0;

  static constexpr std::string_view msgpack_name = "SeasonInfoForClient";
  static void MsgPackFields(auto& f) {
    f("season_seq", &SeasonInfoForClient::season_seq);
    f("remain_tick", &SeasonInfoForClient::remain_tick);
  }
};

class SeasonInfoManager {
 public:
  void Reset() { season_info_map_.clear(); }
  // A kind already held takes the new values in place; rows without a
  // season identity are left out.
  void Update(const std::vector<std::shared_ptr<SeasonInfoForClient>>& rows);
  // The info of a season type (SeasonSequence::type), or null.
  std::shared_ptr<SeasonInfoForClient> get(int32_t season_type) const;

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<SeasonInfoForClient>> season_info_map_;
};
