/*
 * Routes challenge-mode sync tables by path into the rows the manager holds, lets single rows be
 * put in directly, and unpacks the actors offered in a draft step. Sync walks are handed
 * revision_, and the direct updates raise it themselves.
 */
#include "userdata/modes/ChallengeModeData.h"

#include "userdata/sync/RowMaps.h"
#include "userdata/sync/SyncHandler.h"

SYNC_RECORD_INSTANTIATE(UserChallengeMode);
MULTI_ROW_RECORD_INSTANTIATE(UserChallengeModeSlot);
MULTI_ROW_RECORD_INSTANTIATE(UserChallengeModeAccTimeReward);
SYNC_RECORD_INSTANTIATE(UserChallengeModeScore);
SYNC_RECORD_INSTANTIATE(UserChallengeModeRecord);

namespace {
constexpr int kGivenActorPositions = 5;
// Five positions of 11 bits take 55 bits of the 64-bit value, and each id can be at most 2047.
constexpr int kGivenActorBits = 11;
}  // namespace

void ChallengeModeDataManager::Reset() {
  // The score of the last match is left alone here on purpose of its longer life across logins.
  acc_time_reward_map_.clear();
  slot_map_.clear();
  challenge_mode_data_.reset();
  revision_ = 0;
}

void ChallengeModeDataManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown challenge sync_data element!! : ",
                                        "can't find challenge sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path == "/user/challengemode") {
          SyncDataUser_SingleRowFromTable(challenge_mode_data_, table);
        } else if (path == "/user/challengemode/score") {
          SyncDataUser_SingleRowFromTable(match_end_score_info.score_info, table);
        } else if (path == "/user/challengemode/slot") {
          MultiRowDataBase::UpdateDictionary(slot_map_, table);
        } else if (path == "/user/challengemode/acc/time/reward") {
          MultiRowDataBase::UpdateDictionary(acc_time_reward_map_, table);
        } else {
          // Tells the walk that the path is not one of the four handled here.
          return false;
        }
        return true;
      },
      revision_);
}

std::optional<std::vector<int32_t>> ChallengeModeDataManager::getGivenActorList(int32_t slot_id) const {
  auto it = slot_map_.find(slot_id);
  if (it == slot_map_.end()) return std::nullopt;
  // Unsigned, so the right shifts below bring in zeros and never copies of a sign bit.
  auto packed = static_cast<uint64_t>(it->second->given_actors_id);
  std::vector<int32_t> actors;
  for (int i = 0; i < kGivenActorPositions; ++i) {
    // The mask is 2047. A packed 14341, which is 5 + 7 * 2048, gives 5 in the first round and 7 in
    // the second.
    auto id = static_cast<int32_t>(packed & ((1u << kGivenActorBits) - 1));
    // Zero marks an empty position and is skipped, so positions 5, 0, 9 give {5, 9} and a list
    // index need not equal the position.
    if (id != 0) actors.push_back(id);
    packed >>= kGivenActorBits;
  }
  return actors;
}

std::optional<std::vector<int32_t>> ChallengeModeDataManager::getCurrentGivenActorList() const {
  if (!challenge_mode_data_) return std::nullopt;
  return getGivenActorList(challenge_mode_data_->slot_progress);
}

void ChallengeModeDataManager::UpdateCallengeModeSlot(const std::shared_ptr<UserChallengeModeSlot>& row) {
  UpdateOrAddRow(slot_map_, row);
  ++revision_;
}

void ChallengeModeDataManager::UpdateChallengeMode(const std::shared_ptr<UserChallengeMode>& row) {
  if (challenge_mode_data_) {
    // An existing row is changed in place, so holders of its pointer see the new values. Otherwise
    // the caller's own object is taken over and shared. The row must not be null.
    challenge_mode_data_->Update(static_cast<const UserDataBase&>(*row));
  } else {
    challenge_mode_data_ = row;
  }
  ++revision_;
}
