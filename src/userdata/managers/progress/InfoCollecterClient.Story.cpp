// The hero story missions: the progress each one gets from the facts of a
// match or from an event outside it, its update request, and the banner,
// re-check and icon-mission completion each reply brings.

#include <algorithm>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "refdata/RefRows.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/managers/progress/InfoCollecterClient.h"
#include "userdata/managers/progress/ProgressReplies.h"
#include "userdata/sync/SyncData.h"
#include "userdata/UserDataManager.h"

namespace {

constexpr int32_t kRanked = 1;
constexpr int32_t kChallenge = 8;
constexpr int32_t kBannerSuppressed = 2;
constexpr int32_t kTrophyTypeStory = 9;
constexpr float kBannerSpacing = 2.0f;

// Names the types still judged when the match was not ranked and the lobby is not shown. `Init`
// sets the match type to 0, so re-checks outside the lobby are held to this list too.
bool LookedAtOutsideRanked(int32_t type) {
  static constexpr std::array<int32_t, 6> kTypes = {2, 3, 4, 6, 8, 24};
  return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

// Friendship and the other casual kinds count as the friendship match.
int32_t PlayedKind(int32_t match_type) {
  return match_type == 6 || match_type == 7 || match_type == 10 || match_type == 11 ? 5 : match_type;
}

int32_t CurrentLeagueId() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& league = UserDataManager::instance().league();
  return league ? league->cur_league_id() : 0;
}

// The lookup's return value and the flag it fills must both be true.
bool SingleStageCleared(int32_t league, int32_t stage, int32_t level) {
  if (!UserDataManager::is_instance_created()) return false;
  bool clear = false;
  return UserDataManager::instance().single_mode_data_manager().GetSinlgeModeState(league, stage, level, clear) && clear;
}

}  // namespace

// Shared by the replies to one check: `update_count` spaces their banners, `depth` tells how many
// re-checks led here.
struct InfoCollecterClient::StoryCheck {
  int32_t update_count = 0;
  int32_t depth = 0;
};

// Returns the amount to add, not a new total. `story_type` and the params describe an event
// outside a match and matter only to the types that compare them. Must run before `Init`, which
// wipes the facts and sets the hero ids to 0, so that `hero_ok` fails for a mission with a nonzero
// hero id.
int32_t InfoCollecterClient::StoryProgress(const RefHonorStoryMission& m, int32_t story_type, int32_t param1,
                                           int32_t param2) const {
  // Clamped because the team comes from a callback and indexes arrays of two.
  const auto my = static_cast<size_t>(std::clamp(MyTeam(), 0, 1));
  const auto opp = static_cast<size_t>(std::clamp(OpponentTeam(), 0, 1));
  const HeroActionInfo& mine = _hero_action_info[my];
  const HeroActionInfo& theirs = _hero_action_info[opp];
  const bool hero_ok = hero_ref_id[my] == m.hero_ref_id;
  auto opponent = [&](int32_t x) { return x == 0 || hero_ref_id[opp] == x; };
  // Condition 0 accepts either result, 1 a win, 2 a loss; other values match nothing.
  auto result = [&](int32_t x) { return x == 0 || (x == 1 && _is_win) || (x == 2 && !_is_win); };
  auto one = [](bool b) { return b ? 1 : 0; };
  auto deployed = [&](int32_t card) {
    int32_t sum = 0;
    for (const auto& slot : _list_player) sum += card == 0 || slot.ref_id == card ? slot.deploy_count : 0;
    return sum;
  };
  auto listed = [](const std::vector<BattleDeckSlotInfo>& list, int32_t card) {
    return std::any_of(list.begin(), list.end(), [card](const BattleDeckSlotInfo& s) { return s.ref_id == card; });
  };
  switch (m.type) {
    case 1: case 24: return 1;
    // -1 asks for a fall: the stored league id is now below the one `Init` recorded, such as 4
    // after 5. Other values are the lowest id that counts.
    case 2: return m.cond1 == -1 ? one(CurrentLeagueId() < _cur_league_id) : one(CurrentLeagueId() >= m.cond1);
    case 3:
      // With `cond2` at 0 every map counts; otherwise the map may match `cond2` or `cond3`. Match
      // type 7 passes for `cond1` 5, as `PlayedKind` folds it.
      return one(hero_ok && m.cond1 == PlayedKind(_match_type) &&
                 (m.cond2 == 0 || m.cond2 == _map_id || m.cond3 == _map_id));
    case 4: return one(SingleStageCleared(m.cond1, m.cond2, m.cond3));
    case 5: return one(hero_ok && _match_type == kChallenge);
    case 6: return story_type == 6 ? param1 : 0;
    case 7: return story_type == 7 && (m.cond1 == 0 || m.cond1 == param1) ? param2 : 0;
    case 8: return one(story_type == 8);
    case 9: return story_type == 9 ? param1 : 0;
    case 10: {
      // Condition 9 asks for silence: it reads the total through index 0 and passes when that is
      // 0. For other ids one use is enough, and three uses still give 1.
      const int32_t n = _use_emotion_info[my].GetCount(m.cond1 == 9 ? 0 : m.cond1);
      return one(hero_ok && result(m.cond2) && opponent(m.cond3) &&
                 ((n == 0 && m.cond1 == 9) || (n >= 1 && m.cond1 != 9)));
    }
    case 11: return one(hero_ok && listed(_list_player, m.cond1));
    case 12:
      if (!hero_ok) return 0;
      return m.cond1 == 1 ? mine.deploy_cnt : (m.cond1 == 2 ? one(mine.deploy_cnt == 0) : 0);
    case 13: return hero_ok ? mine.return_cnt : 0;
    case 14:
      if (!hero_ok) return 0;
      // 0 counts skill uses; another value counts hits on that target, so one use listing it twice
      // gives 2.
      return m.cond1 == 0 ? mine.use_skill_cnt : mine.used_skill_target.Get(m.cond1);
    case 15: return hero_ok && opponent(m.cond1) ? mine.attack_hero_cnt : 0;
    case 16: return hero_ok ? mine.attack_cnt : 0;
    case 17: {
      if (!hero_ok || !opponent(m.cond1)) return 0;
      // `cond2` picks any result (1), a win (2) or a loss (3). `cond3` narrows it: a win by
      // surrender (1) or without sudden death (2), a loss by a destroyed town hall (3).
      if (m.cond2 == 1) return 1;
      if (m.cond2 == 2) {
        if (!_is_win) return 0;
        return m.cond3 == 1 ? one(_end_reason == kEndReasonSurrender) : (m.cond3 == 2 ? one(!_sudden_death_mode) : 1);
      }
      if (m.cond2 == 3) return one(!_is_win && (m.cond3 != 3 || _end_reason == kEndReasonTownHallDestroyed));
      return 0;
    }
    case 18: return hero_ok && opponent(m.cond2) && result(m.cond3) ? _use_emotion_info[opp].GetCount(m.cond1) : 0;
    case 19: return one(hero_ok && opponent(m.cond2) && listed(_list_opponent, m.cond1) && result(m.cond3));
    case 20: return hero_ok && opponent(m.cond1) ? theirs.deploy_cnt : 0;
    case 21: return hero_ok && opponent(m.cond1) ? theirs.return_cnt : 0;
    case 22: return hero_ok && opponent(m.cond1) ? theirs.use_skill_cnt : 0;
    case 23: return hero_ok && opponent(m.cond1) ? theirs.attack_hero_cnt : 0;
    case 25: return one(_sudden_death_mode && result(m.cond1));
    case 26: return one(story_type == 26 && m.cond1 == param1);
    case 27: return one(story_type == 27 && m.cond1 == param1);
    case 28: return hero_ok ? _build_mine_count : 0;
    case 29: return one(story_type == 29);
    case 30: {
      // `cond2` chooses between kills credited to the hero and all reported kills; a `cond1` of 0
      // sums over the unit ids.
      const FlatIntMap* kills = m.cond2 == 0 ? &mine.killed_units : (m.cond2 == 1 ? &_killed_units : nullptr);
      if (kills == nullptr) return 0;
      return m.cond1 != 0 ? kills->Get(m.cond1) : kills->Sum();
    }
    case 31: return hero_ok ? deployed(m.cond1) : 0;
    case 32: return story_type == 32 && (m.cond1 == 0 || m.cond1 == param1) ? param2 : 0;
    default: return 0;
  }
}

bool InfoCollecterClient::CheckConfirmStoryReward(int32_t story_type, int32_t param1, int32_t param2) {
  return CheckStory(story_type, param1, param2, 0);
}

// Walks the missions, resets the facts, then sends. Other code that needs the facts of the match
// must read them before this call.
bool InfoCollecterClient::CheckStory(int32_t story_type, int32_t param1, int32_t param2, int32_t depth) {
  // Plain copies, so a reply needs no pointer into the mission map, which may have changed by
  // then. `before` is the count when the check ran.
  struct Send {
    int32_t hero, no, progress, key, before;
  };
  std::vector<Send> sends;
  if (UserDataManager::is_instance_created()) {
    const bool lobby = ProgressScreens::current().LobbyShown();
    for (const auto& [hero, row] : UserDataManager::instance().honor_system_manager().StoryMissionMap()) {
      const RefHonorStoryMission* ref = row != nullptr ? row->ref_data() : nullptr;
      if (ref == nullptr) continue;
      if (_match_type != kRanked && !LookedAtOutsideRanked(ref->type) && !lobby) continue;
      // At its target the mission waits for its completion at the next lobby
      // start: sending more would only feed the reply chain.
      if (row->count >= ref->target_count) continue;
      const int32_t p = StoryProgress(*ref, story_type, param1, param2);
      if (p < 1) continue;
      engine::Log("++ Honor_Story_MissionUpdate : Hero-{0} seq-{1} count-{2}", ref->hero_ref_id, ref->no, p);
      sends.push_back(Send{ref->hero_ref_id, ref->no, p, ref->GetKey(), row->count});
    }
  }
  // Resets even when nothing is to be sent, so a second check cannot report the same match again.
  Init();
  // Sent after the walk: a reply applies sync data to the map walked above.
  auto check = std::make_shared<StoryCheck>(StoryCheck{0, depth});
  for (const Send& s : sends) {
    if (server_ == nullptr) break;
    // The callback holds `this`, so the collector must still exist when the reply comes.
    server_->Honor_Story_MissionUpdate(s.hero, s.no, s.progress, [this, check, s](const MsgPackMessage& reply) {
      const RefHonorStoryMission* mission = RefRows::Probe<RefHonorStoryMission>(s.key);
      // Without its reference row the reply is dropped whole: no sync data, no re-check.
      if (mission != nullptr) OnStoryReply(reply, check, *mission, s.before, s.progress);
    });
  }
  return true;
}

void InfoCollecterClient::OnStoryReply(const MsgPackMessage& reply, const std::shared_ptr<StoryCheck>& check,
                                       const RefHonorStoryMission& mission, int32_t count_before, int32_t progress) {
  // A failed update applies no sync data and starts no re-check, which ends this branch of the
  // chain.
  if (!ProgressReplies::Succeeded(reply)) {
    engine::LogError("Ack Error!! Honor_Story_MissionUpdate : {0}", ProgressReplies::ErrorText(reply));
    Init();
    return;
  }
  ProgressScreens& screens = ProgressScreens::current();
  // Judged from the count before sending: 8 plus a progress of 3 passes a target of 10.
  if (progress + count_before >= mission.target_count && mission.sub_step_display_known != kBannerSuppressed) {
    // The banners of one check get 0, 2, 4 and so on, in the order of the replies; a re-check
    // starts at 0 again.
    screens.SpawnNotiBanner(&mission, kBannerSpacing * static_cast<float>(check->update_count));
    ++check->update_count;
  }
  // Must precede the re-check, which compares stored counts with targets and would otherwise send
  // again for a mission this reply has filled.
  ProgressReplies::ApplySync(reply);
  screens.StoryCheckNoti();
  Init();
  // A type 24 mission gives 1 at every check, so one with a high target would keep the chain
  // going. Depths run from 0 to 8; a reply at depth 8 starts no further check.
  if (check->depth + 1 > kMaxStoryRechecks) {
    engine::LogWarning("story mission re-checks stopped after {0}", kMaxStoryRechecks);
  } else {
    // With no event and the facts reset, this serves types such as 1, 2, 4 and 24, which need
    // neither.
    CheckStory(0, 0, 0, check->depth + 1);
  }
  const SyncData* node = ProgressReplies::SyncNode(reply);
  auto icon_rows = node != nullptr ? node->GetDataArray<UserHonorPlayerIconMission>() : std::nullopt;
  if (icon_rows && !icon_rows->empty()) {
    SendCompleteMission(*icon_rows);
  } else {
    screens.CheckComplete(true, check->update_count, kTrophyTypeStory);
  }
}

// Takes up the missions `CheckStory` skips, those already at their target. They are gathered first
// because replies change the map, and the shared pointers keep the rows alive meanwhile.
void InfoCollecterClient::CheckStroyComplete() {
  std::vector<std::shared_ptr<UserHonorStoryMission>> done;
  if (UserDataManager::is_instance_created()) {
    for (const auto& [hero, row] : UserDataManager::instance().honor_system_manager().StoryMissionMap()) {
      const RefHonorStoryMission* ref = row != nullptr ? row->ref_data() : nullptr;
      if (ref != nullptr && row->count >= ref->target_count) done.push_back(row);
    }
  }
  auto check = std::make_shared<StoryCheck>();
  for (const auto& row : done) {
    const RefHonorStoryMission* ref = row->ref_data();
    engine::Log("complete mission! hero : {0}, mission_no : {1}, count : {2}/{3}", row->hero_ref_id, row->mission_no,
                row->count, ref->target_count);
    if (server_ == nullptr) continue;
    const int32_t key = ref->GetKey();
    // The count is already full, so the 1 is not needed to reach the target; the request itself
    // matters.
    server_->Honor_Story_MissionUpdate(row->hero_ref_id, row->mission_no, 1, [check, key](const MsgPackMessage& reply) {
      if (!ProgressReplies::Succeeded(reply)) {
        engine::LogError("story failed code : {0}, msg : {1}", reply.contains("result") ? reply.getLong("result") : 0,
                         ProgressReplies::ErrorText(reply));
        return;
      }
      const RefHonorStoryMission* mission = RefRows::Probe<RefHonorStoryMission>(key);
      // Only the banner depends on the reference row; the sync data is applied either way.
      if (mission != nullptr) {
        ProgressScreens::current().SpawnNotiBanner(mission, kBannerSpacing * static_cast<float>(check->update_count));
        ++check->update_count;
      }
      ProgressReplies::ApplySync(reply);
    });
  }
  ProgressScreens::current().StoryCheckNoti();
}
