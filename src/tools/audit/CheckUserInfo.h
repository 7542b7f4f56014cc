#pragma once
// One row of the replay audit's checked-ranker list, kept per game server
// and challenge season: who was checked, which best match was replayed, and
// whether the replay fell short of the recorded end. The fields' order is
// their order in the list file.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"

struct CheckUserInfo {
  std::string user_name;
  int32_t rank = 0;
  int32_t user_id = 0;
  int64_t match_id = 0;
  bool check = false;
  bool hack_data = false;
  // Minutes and seconds, two digits each ("01:15"); empty until the match
  // log is loaded.
  std::string battle_time;

  static const RecordType& Type();

  void Setup(int32_t ranker_rank, const std::string& ranker_name, int32_t ranker_user_id, int64_t best_match_id);
  void SetTime(int32_t seconds);
  bool SameReplay(int32_t other_user_id, int64_t other_match_id) const {
    return user_id == other_user_id && match_id == other_match_id;
  }
};
