// The operations reply callbacks call after particular requests, the
// match-end member, and the lookups over the managers' records.

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "refdata/quests/RefQuest.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/PlayerProgression.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"
#include "userdata/UserDataManager.h"

namespace {

// Gives the reply's sync node, or null when the reply has none.
const ::SyncData* ReplySync(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get(NetConst::Message_SyncData);
  return value != nullptr ? AsSyncNode(*value) : nullptr;
}

// An int32 or int64 widened; none for another kind.
std::optional<int64_t> Long(const MsgPackValue& value) {
  // Numbers arrive in either width, so both are tried. A string or a bool matches neither and
  // gives no value, which callers can tell from a real 0.
  if (const int32_t* v = value.Get<int32_t>()) return *v;
  if (const int64_t* v = value.Get<int64_t>()) return *v;
  return std::nullopt;
}

}  // namespace

void UserDataManager::ApplyReplySync(const MsgPackMessage& reply) { SyncData(ReplySync(reply)); }

void UserDataManager::PostProcess_QueryFriendshipMatch(const MsgPackMessage& reply) { ApplyReplySync(reply); }

// Takes the match row from its own column rather than from the sync data. A row that cannot be
// read is logged and the held match stays as it was.
void UserDataManager::PostProcess_InviteFriendshipMatch(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get("friendship_match");
  std::shared_ptr<UserFriendshipMatch> row;
  if (value != nullptr) {
    try {
      row = value->AsRecord<UserFriendshipMatch>();
    } catch (const std::exception& e) {
      engine::LogError("friendship_match not read : {0}", e.what());
      return;
    }
  }
  if (friendship_match_ && row) {
    // Copies into the held object instead of swapping the pointer, so others who hold the match
    // see the new values. With a match held and no row in the reply, neither branch runs and the
    // match is kept.
    friendship_match_->CopyFrom(*row);
  } else if (!friendship_match_) {
    friendship_match_ = row;
  }
}

void UserDataManager::PostProcess_Trophy_Reward(const MsgPackMessage& reply) {
  if (reply.succeeded()) ApplyReplySync(reply);
}

void UserDataManager::UpdateUserAdGacha(const MsgPackMessage& reply) { ApplyReplySync(reply); }

void UserDataManager::PostProcess_Quest_Start(const MsgPackMessage& reply) {
  if (reply.failed()) {
    engine::Log("start failed : {0}", reply.error_code());
    return;
  }
  ApplyReplySync(reply);
}

void UserDataManager::PostProcess_Quest_Update(const MsgPackMessage& reply) {
  // Reads nothing from the reply; it only renews the quest manager's revision when the request
  // succeeded.
  if (reply.succeeded()) quest_manager_.UpdateRevision();
}

// Finishes the quest of one slot in a fixed order: the slot's own columns are written first, then
// the sync data is applied over them, then the tutorial is told. A slot without a quest stops
// everything, the reply's sync data included.
void UserDataManager::PostProcess_Quest_Complete(const MsgPackMessage& reply) {
  if (reply.failed()) return;
  auto quest = FindQuest(static_cast<int32_t>(reply.getLong("slot_id")));
  if (!quest) {
    engine::LogWarning("quest complete for a slot without a quest : {0}", reply.getLong("slot_id"));
    return;
  }
  // Taken before the record is changed, because the sync data applied below may put another quest
  // in the slot, while the tutorial event must name the one just completed.
  const RefQuest* completed = quest->ref_data();
  quest->progress = static_cast<int32_t>(reply.getLong("progress"));
  quest->state = 0;
  quest->renew_count = static_cast<int32_t>(reply.getLong("renew_count"));
  quest->renew_remain_tick = reply.getLong("renew_remain_tick");
  // Comes after renew_remain_tick is set, as the renewal time is worked out anew from the reply's
  // values.
  quest->UpdateRenewTime();
  // Remembers the league at the moment of completion, or 0 when the player has no league row.
  quest->league_growth_ref_id = league() ? league()->cur_league_id() : 0;
  quest->UpdateRevision();
  ApplyReplySync(reply);
  if (reply.contains("tutorial_quest_complete")) {
    if (tutorial_) {
      tutorial_->quest_complete = static_cast<int32_t>(reply.getLong("tutorial_quest_complete"));
      tutorial_->UpdateRevision();
    } else {
      engine::LogWarning("tutorial_quest_complete without a tutorial row");
    }
    // Sent even if the tutorial row is missing, but not if the completed quest had no reference
    // row.
    if (completed != nullptr) PlayerProgression::current().AddTutorialQuestEvent(*completed);
  }
  quest_manager_.UpdateRevision();
}

void UserDataManager::PostProcess_Quest_RenewNow(const MsgPackMessage& reply) {
  if (reply.failed()) {
    engine::LogError("{0}", reply.error_message().value_or(""));
    return;
  }
  ApplyReplySync(reply);
}

void UserDataManager::PostProcess_Shop_Buy(const MsgPackMessage& reply) {
  if (reply.succeeded()) ApplyReplySync(reply);
}

void UserDataManager::PostProcess_Upgrade_Card(const MsgPackMessage& reply) {
  if (reply.succeeded()) ApplyReplySync(reply);
}

// ---- the match end ----

MatchEndResults UserDataManager::ApplyMatchEndAckMember(const MatchEndSecondAckMember& member, bool apply_sync) {
  MatchEndResults out;
  if (member.sync_data) {
    // The flag governs only this member's sync data. A "sync_data" key inside match_result is
    // applied by ApplyMatchResult whatever the flag says.
    if (apply_sync) SyncData(&*member.sync_data);
  } else {
    engine::LogWarning("sync_data is null!!");
  }
  // Leaves the results at their defaults when there is nothing to read; sync data from above has
  // been applied by then.
  if (member.match_result.empty()) {
    engine::LogWarning("match_result is null!!");
    return out;
  }
  for (const auto& [key, value] : member.match_result) ApplyMatchResult(key, value, out);
  return out;
}

// Handles one key of the match result. Some keys fill the results for the caller, others change
// the player's state directly. A value of the wrong kind is skipped without a log line, so the
// field keeps its earlier value.
void UserDataManager::ApplyMatchResult(const std::string& key, const MsgPackValue& value, MatchEndResults& out) {
  const int32_t* number = value.Get<int32_t>();
  // Reads the team from the character after "team_": for "team_1_mvp_type" key[5] is '1', which
  // gives 1. The exact key tests below let only 0 and 1 reach the arrays, so the -1 is never used
  // as an index.
  auto team_of = [&](const char* prefix) { return key.rfind(prefix, 0) == 0 ? key[5] - '0' : -1; };
  if (key == "team_0_mvp_type" || key == "team_1_mvp_type") {
    if (number != nullptr) out.mvp_type[static_cast<size_t>(team_of("team_"))] = *number;
  } else if (key == "team_0_mvp_member_id" || key == "team_1_mvp_member_id") {
    if (number != nullptr) out.mvp_member_id[static_cast<size_t>(team_of("team_"))] = *number;
  } else if (key == "rematch_code") {
    if (const std::string* text = value.Get<std::string>()) out.rematch_code = *text;
  } else if (key == "rematch_end_time_tick") {
    // Unlike the int32 fields, a time of another kind overwrites the result with -1, which marks
    // it as not given.
    out.rematch_end_time_tick = Long(value).value_or(-1);
  } else if (key == "rematch_remain_time_tick") {
    out.rematch_remain_time_tick = Long(value).value_or(-1);
  } else if (key == "updated_challenge_mode_rank") {
    if (number != nullptr) challenge_mode_data_manager_.match_end_score_info.SetRankInfo(*number);
  } else if (key == "is_season_changed") {
    if (const bool* flag = value.Get<bool>()) SetChangeSeason(kChallenge, *flag);
  } else if (key == "sync_data") {
    // Sync data can also come nested among the results; a value that is not a sync node is passed
    // over.
    if (const ::SyncData* node = AsSyncNode(value)) SyncData(node);
  } else if (key != "penalty_guard_cp" && key != "mvp_bonus_gold") {
    // The two keys named in the test are expected but not used here, so they are kept out of the
    // log.
    engine::Log("unknown match_result key[{0}]", key);
  }
}

// ---- lookups ----

std::shared_ptr<UserQuest> UserDataManager::FindQuest(int32_t slot_id) const {
  auto it = quest_manager_.dic_quest().find(slot_id);
  return it != quest_manager_.dic_quest().end() ? it->second : nullptr;
}

// Walks all slots, since the map is keyed by slot and not by quest. The first match wins; null
// means no slot holds the quest.
std::shared_ptr<UserQuest> UserDataManager::FindQuestByRefID(int32_t ref_id) const {
  for (const auto& [slot, quest] : quest_manager_.dic_quest()) {
    if (quest->ref_id == ref_id) return quest;
  }
  return nullptr;
}

// Appends to out without clearing it, so a caller can gather several client ids in one list. Only
// quests in progress or complete count, and one without a reference row is left out.
void UserDataManager::FindQuestByClientID(int32_t client_id, std::vector<std::shared_ptr<UserQuest>>& out) const {
  for (const auto& [slot, quest] : quest_manager_.dic_quest()) {
    if (!quest->is_proceeding() && !quest->is_complete()) continue;
    const RefQuest* row = quest->ref_data();
    if (row != nullptr && row->client_id == client_id) out.push_back(quest);
  }
}

// Looks at the quest each slot offers next, not the one it holds. Together with FindQuestByRefID
// it tells whether a quest is already taken anywhere.
std::shared_ptr<UserQuest> UserDataManager::FindQuestByRefID_in_Next(int32_t ref_id) const {
  for (const auto& [slot, quest] : quest_manager_.dic_quest()) {
    if (quest->next_ref_quest() != nullptr && quest->next_ref_quest()->id == ref_id) return quest;
  }
  return nullptr;
}

int32_t UserDataManager::GetCardPackRefId(int32_t gacha_ref_id) const {
  const auto& gacha = card_pack_manager_.dic_gacha();
  auto it = gacha.find(gacha_ref_id);
  if (it == gacha.end()) {
    engine::LogWarning("can't find gacha!! - {0}", gacha_ref_id);
    // 0 stands for "no pack", so callers must check for it before looking the pack up.
    return 0;
  }
  return it->second->card_pack_ref_id;
}

// True when there are at least three slots and every one holds a reward. Reward ids 7, 0 and 9
// give false because the second slot is free; an empty map gives false through the size test.
bool UserDataManager::IsMaxRewardSlot() const {
  const auto& slots = match_reward_manager_.reward_slot();
  if (slots.size() < 3) return false;
  for (const auto& [id, slot] : slots) {
    if (!slot || slot->reward_ref_id == 0) return false;
  }
  return true;
}

// Gives the test id for type 1 or 2, and 0 for another type or when no active row fits. The loop
// does not stop at a match, so with several fitting rows the last one in the map's order decides.
int32_t UserDataManager::Get_AB_ID(int32_t ab_type) const {
  if (ab_type != 1 && ab_type != 2) return 0;
  int32_t found = 0;
  for (const auto& [slot, row] : ab_manager_.dic_ab_test()) {
    if (row->status != 0 && row->ab_type == ab_type && row->ab_id != 0) found = row->ab_id;
  }
  return found;
}
