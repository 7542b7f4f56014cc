/*
 * Describes the list row's fields for the record system and fills a row in two steps: ranker and
 * match first, the battle time later.
 */
#include "tools/audit/CheckUserInfo.h"

#include "refdata/strings/StringManager.h"

const RecordType& CheckUserInfo::Type() {
  using Self = CheckUserInfo;
  // Built on the first call and shared by later ones.
  static const RecordType type = RecordType::Of<Self>("CheckUserInfo", {
      RECORD_FIELD(user_name),
      RECORD_FIELD(rank),
      RECORD_FIELD(user_id),
      RECORD_FIELD(match_id),
      RECORD_FIELD(check),
      RECORD_FIELD(hack_data),
      RECORD_FIELD(battle_time),
  });
  return type;
}

void CheckUserInfo::Setup(int32_t ranker_rank, const std::string& ranker_name, int32_t ranker_user_id,
                          int64_t best_match_id) {
  rank = ranker_rank;
  user_name = ranker_name;
  user_id = ranker_user_id;
  match_id = best_match_id;
  // A row set up again counts as unchecked; battle_time is left as it was.
  check = false;
  hack_data = false;
}

void CheckUserInfo::SetTime(int32_t seconds) {
  // Minutes are not capped: 75 seconds read "01:15", 100 minutes "100:00".
  battle_time = StringManager::MakeTimeString_MinuteSecond(seconds < 0 ? 0 : seconds);
}
