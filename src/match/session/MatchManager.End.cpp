// How a match ends: the time notices, sudden death and its 10-frame rounds,
// the end request with scores and results, the server's two answers and
// its cancellations, and the hand-off to the result screens.
//
// The client only proposes the result; the server's answers are binding.
// Answers are outside data: a missing key or a value of the wrong kind is
// logged and applies nothing.

#include <chrono>
#include <cmath>
#include <string>

#include "actors/BaseActor.h"
#include "actors/buildings/TownHall.h"
#include "engine/log/Log.h"
#include "field/desync/SyncDebugger.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogService.h"
#include "match/session/MatchManager.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/MatchPresentation.h"
#include "match/services/MatchProgression.h"
#include "match/services/MatchQuestEvents.h"
#include "match/services/MatchResultScreens.h"
#include "match/territory/MatchScoreCaculator.h"
#include "match/server/MatchServerLink.h"
#include "match/stats/MatchStatistics.h"
#include "match/services/MatchTutorialScreen.h"
#include "match/session/TimeScaleControl.h"
#include "match/modes/single/SingleModeStage.h"
#include "net/http/ServerConfig.h"
#include "net/tcp/TcpMapPacketUtil.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/match/RefMatchConfig.h"
#include "userdata/match/MatchEndSecondAckMember.h"

namespace {

namespace MatchType = GameConst::MatchType;
namespace EndReason = GameConst::MatchEndReason;

// The packet code of the end request; SendMatchLog uses 15 and 16 for the first and second
// answers.
constexpr int32_t kMatchEndReq = 14;
// The tutorial step an aborted tutorial match starts again from.
constexpr int32_t kTutorialRematchStep = 3;

using TcpMapPacketUtil::ReadInt;

// Meant for teams 0 and 1; any value other than 0 gives 0.
int32_t OtherTeam(int32_t team_type) { return team_type == 0 ? 1 : 0; }

// A missing hall counts as standing, so a null on one side cannot end the match.
bool IsDead(const BaseActor* hall) { return hall != nullptr && hall->is_dead(); }

}  // namespace

// ---- time and notices ----

int32_t MatchManager::match_remain_time() const {
  // Rounds up, so a part of a second still counts as a whole one: 59.2 seconds left reads as 60,
  // and 0 is shown only once no frame is left.
  return static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(_match_remain_frame)));
}

// At most one notice per step, the first that matches.
void MatchManager::processMatchTimeNotices() {
  // Sudden death refills the same frame counter, so without this return the refilled clock could
  // set off the notices of normal time again.
  if (_sudden_death_mode) return;
  MatchPresentation& ui = MatchPresentation::current();
  // The two boost notices need no flag because they test for one exact frame. They also go first:
  // if a boost frame falls on the 60-second mark, the 60-second notice waits for the next step,
  // its flag being still unset.
  if (_match_remain_frame == _config_boost_time) {
    ui.Noti(0, -1, "NOTI_MANA1_TITLE", {});
    ui.PlayUISound(Const::UISound_Ingame_System_BoostVolume);
  } else if (_match_remain_frame == _config_boost_time2) {
    ui.Noti(0, -1, "NOTI_MANA2_TITLE", {});
    ui.PlayUISound(Const::UISound_Ingame_System_BoostVolume);
  } else if (match_remain_time() <= 60 && !_remain_time_inform_60) {
    // The condition stays true for the rest of the match, so the flag is what limits the notice to
    // one showing. Until it is set, it also holds back the 30-second branch below.
    _remain_time_inform_60 = true;
    ui.Noti(1, 2, "NOTI_LAST1_TITLE", "");
    ui.PlayUISound(Const::UISound_Ingame_System_Count1M);
  } else if (match_remain_time() <= 30 && !_remain_time_inform_30) {
    _remain_time_inform_30 = true;
    ui.Noti(1, 2, "NOTI_LAST2_TITLE", "");
  }
}

// A fallen hall is looked at before the clock, so a hall destroyed on the last frame decides the
// match instead of starting sudden death.
void MatchManager::checkMatchEnd() {
  if (_is_town_hall_destroied) {
    processTownHallDestroied();
  } else if (_start_game && _match_remain_frame == 0) {
    // The clock reaches 0 in two different situations: at the end of normal time, which opens
    // sudden death, and at the end of a sudden death round, which tests the halls.
    if (_sudden_death_mode) {
      EndSuddenDeathMode();
    } else {
      StartSuddenDeathMode();
    }
  }
}

// ---- sudden death ----

void MatchManager::StartSuddenDeathMode() {
  // From here on the next zero of the clock leads to EndSuddenDeathMode, and the time notices stay
  // silent.
  _sudden_death_mode = true;
  _match_remain_frame = _config_sudden_death_time;
  for (MatchBrain* brain : _brains) {
    // The cast gives null for a brain without a hall or with an actor of another type there, and
    // such a brain is passed over.
    if (auto* hall = dynamic_cast<TownHall*>(brain->town_hall_actor())) hall->StartSuddenDeathMode();
  }
  MatchPresentation::current().ShowSuddenDeath();
  engine::Log("start sudden death mode");
  MatchPlayerData::current().AddInfo_SuddenDeathMode();
}

// A team can have several brains; the one with role type 0 holds its main hall. The result is null
// when the team has no such brain or that brain has no hall.
BaseActor* MatchManager::getTeamMainTownHall(int32_t team_type) const {
  for (MatchBrain* brain : _brains) {
    if (brain->team_type() == team_type && brain->user_data().role_type == 0) return brain->town_hall_actor();
  }
  return nullptr;
}

// Sudden death ran out: a fallen main hall ends the match, otherwise the
// same test runs again in 10 frames. A team without a hall stands.
void MatchManager::EndSuddenDeathMode() {
  if (IsDead(getTeamMainTownHall(0)) || IsDead(getTeamMainTownHall(1))) {
    processTownHallDestroied();
  } else {
    // The refilled clock is what repeats the test: checkMatchEnd comes back here when these 10
    // frames are used up.
    _match_remain_frame = 10;
  }
}

// Judges by the halls of the own player and the opponent. With neither dead nothing is sent; with
// one dead, that hall's team loses.
void MatchManager::processTownHallDestroied() {
  BaseActor* mine = _player != nullptr ? _player->town_hall_actor() : nullptr;
  BaseActor* theirs = _opponent != nullptr ? _opponent->town_hall_actor() : nullptr;
  const bool mine_dead = IsDead(mine);
  const bool theirs_dead = IsDead(theirs);
  // Must come before the single tests: if both halls fall in the same step, testing the own hall
  // first would turn a draw into a loss.
  if (mine_dead && theirs_dead) {
    EndGame_Draw();
  } else if (mine_dead) {
    EndGame_TownHallDestroyed(mine);
  } else if (theirs_dead) {
    EndGame_TownHallDestroyed(theirs);
  }
}

// ---- the end request ----

void MatchManager::EndGame_Draw() {
  // sendMatchEndReq clears this flag, so whichever end comes first is the only one sent; a later
  // draw, hall loss or surrender returns here or at the same test in its own method.
  if (!_start_game) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Ingame_System_End);
  // A winner of -1 means no team won, and makeMatchResult then marks each member with a draw.
  sendMatchEndReq(EndReason::Timeout, -1, true);
}

void MatchManager::EndGame_TownHallDestroyed(BaseActor* town_hall) {
  if (!_start_game) return;
  // The hall names the losing team, and the winner is derived from it: a fallen hall of team 1
  // gives lost = 1 and a win for team 0.
  const int32_t lost = town_hall != nullptr ? town_hall->team_type() : 0;
  sendMatchEndReq(EndReason::TownHallDestroyed, OtherTeam(lost), true);
}

// The team of the member who gives up loses, whichever side it is on: a surrender by a member of
// team 0 reports team 1 as the winner. No best players are sent for such an end.
void MatchManager::EndGame_Surrender(int32_t member_id) {
  if (!_start_game) return;
  _surrender_member_id = member_id;
  const MatchBrain* brain = getBrain(member_id);
  sendMatchEndReq(EndReason::Surrender, OtherTeam(brain != nullptr ? brain->team_type() : 0), false);
}

// Ends nothing by itself: the wish is passed to the own player's brain, and without a player
// nothing happens.
void MatchManager::AbandonMatch() {
  if (_player != nullptr) _player->TrySurrenderMatch();
}

// The single way out for draw, hall loss and surrender. It closes the match first, then gathers
// scores, results and statistics into one packet, and finally waits for the server's answers. The
// match is only torn down in ShowResult, after the second answer.
void MatchManager::sendMatchEndReq(int32_t end_reason, int32_t win_team_type, bool with_mvp) {
  _start_game = false;
  _is_match_over = true;
  // SendMatchLog later takes the match's length from this value, so it has to be written while
  // _frame still holds the final frame.
  if (MatchLog* log = MatchLogService::current().match_log()) log->elapsed_frame = _frame;
  engine::Log("elapsed_frame : {}", _frame);
  FlushOfflineSyncReq();
  FlushSummeryData();

  TcpMapPacket packet(kMatchEndReq);
  packet.put("frame", _frame);
  packet.put("member_id", _player != nullptr ? _player->member_id() : 0);
  packet.put("end_reason", end_reason);
  packet.put("tier2_upgrade_time", _matchInfo.tier2_upgrade_frame);
  packet.put("tier3_upgrade_time", _matchInfo.tier3_upgrade_frame);
  packet.put("kill_hero", _matchInfo.kill_hero);
  packet.put("kill_mine", _matchInfo.kill_mine);
  const std::array<int32_t, 2> scores = MatchScoreCaculator::CalcScores();
  // One score for each brain, in the order of _brains, each being its team's total. With team
  // scores of 3 and 1 and brains of teams 0, 0, 1, 1 the list is 3, 3, 1, 1. A team number other
  // than 0 or 1 gets 0 instead of reading outside the array.
  std::vector<int32_t> member_scores;
  member_scores.reserve(_brains.size());
  for (const MatchBrain* brain : _brains) {
    const int32_t team = brain->team_type();
    member_scores.push_back(team == 0 || team == 1 ? scores[static_cast<size_t>(team)] : 0);
  }
  packet.put("member_scores", member_scores);
  packet.put("result_members", makeMatchResult(win_team_type));
  if (with_mvp && _match_type == MatchType::team_3v3) putTeamBestPlayers(packet);
  setupStatisticForMatchEndReq(packet);

  // Raised before the request goes out: an answer handled within MatchEndReq itself would clear
  // the flag, and raising it afterwards would leave it standing.
  _is_wait_match_end_ack = true;
  // Returns to normal speed in case the match ended while time was slowed or sped up.
  TimeScaleControl::setScale(0, 1.0f);
  MatchServerLink::current().MatchEndReq(packet);
}

// Gives one entry per brain, keyed by client id, not member id. With winner 0, brains of team 0
// get a win and the others a loss.
std::vector<MatchResultMember> MatchManager::makeMatchResult(int32_t win_team_type) const {
  std::vector<MatchResultMember> out;
  out.reserve(_brains.size());
  for (const MatchBrain* brain : _brains) {
    int32_t result = GameConst::MatchResultType::draw;
    if (win_team_type != -1) {
      result = brain->team_type() == win_team_type ? GameConst::MatchResultType::win : GameConst::MatchResultType::lose;
    }
    out.push_back({brain->client_id(), result});
  }
  return out;
}

// Adds the best player of each team. The keys carry the team's number, not its side, so a player
// of team 1 writes "team_1_mvp_member_id" first and "team_0_mvp_member_id" second.
void MatchManager::putTeamBestPlayers(TcpMapPacket& packet) {
  if (_player == nullptr) return;
  const int32_t my_team = _player->team_type();
  for (const int32_t team : {my_team, OtherTeam(my_team)}) {
    std::vector<MatchBrain*> members;
    for (MatchBrain* brain : _brains) {
      if (brain->team_type() == team) members.push_back(brain);
    }
    // A team without brains has no best player to dereference below, so its keys are left out of
    // the packet.
    if (members.empty()) continue;
    auto [mvp_type, best] = MatchStatistics::getTeamBestPlayer(members);
    const std::string prefix = "team_" + std::to_string(best->team_type());
    packet.put(prefix + "_mvp_member_id", best->member_id());
    packet.put(prefix + "_mvp_type", mvp_type);
    if (team == my_team) {
      engine::Log("best player!! my_team {0} - name : {1}, mvp_type : {2}", team, best->user_data().name, mvp_type);
    } else {
      engine::Log("best player!! opponent_team {0} - name : {1}, mvp_type : {2}", team, best->user_data().name,
                  mvp_type);
    }
  }
}

void MatchManager::setupStatisticForMatchEndReq(TcpMapPacket& packet) {
  packet.put("fps_min", _fps_min);
  packet.put("fps_avg", _fps_avg);
  packet.put("fps_max", _fps_max);
}

// ---- the server's answers ----

void MatchManager::ProcessPacket_MatchEndFirstAck(const TcpMapPacket& packet) {
  // Everything is checked before anything is stored: an answer that fails one of the tests leaves
  // _match_end_ack_first as it was.
  const std::optional<int32_t> end_reason = ReadInt(packet, "end_reason", "match end first ack");
  if (!end_reason) return;
  if (!packet.contains("result_members")) {
    engine::LogError("match end first ack without \"result_members\" : ignored");
    return;
  }
  // The decoded list is thrown away; decoding it here only makes a malformed one fail before the
  // packet is kept and read again for the result.
  try {
    (void)packet.get<std::vector<MatchResultMember>>("result_members");
  } catch (const std::exception& e) {
    engine::LogError("match end first ack has bad \"result_members\" : {} : ignored", e.what());
    return;
  }
  _match_end_ack_first = packet;
  // The screens are given the stored copy, which outlives this call, unlike the packet parameter.
  MatchResultScreens::current().ApplyEndResult(*_match_end_ack_first, is_replay());
  const int32_t client = _player != nullptr ? _player->client_id() : 0;
  const int32_t result = TcpMapPacketUtil::MatchEndFirstAck_getResult(packet, client);
  // A result of 1 is reported as a win; a draw, a loss or an absent entry all count as not won.
  MatchPlayerData::current().AddInfo_BattleResult(*end_reason, result == 1);
}

namespace {

// The entry at `index` of "array_member", or none when the list is missing,
// unreadable, too short or holds nothing there.
std::shared_ptr<MatchEndSecondAckMember> SecondAckEntry(const TcpMapPacket& packet, int32_t index) {
  // A negative index arrives when there is no own player, whose member id then reads as -1.
  if (index < 0 || !packet.contains("array_member")) return nullptr;
  try {
    const MsgPackValue& v = packet.value(Util::MakeHashCode("array_member"));
    const MsgPackArray* list = v.AsArray();
    if (list == nullptr || static_cast<size_t>(index) >= list->items.size()) return nullptr;
    return list->items[static_cast<size_t>(index)].AsRecord<MatchEndSecondAckMember>();
  } catch (const std::exception& e) {
    engine::LogError("match end second ack has bad \"array_member\" : {}", e.what());
    return nullptr;
  }
}

// The member's point; -1 when the server sent none.
int32_t Point(const MatchEndSecondAckMember& m) {
  // The caller uses -1 to tell "no point sent" from a real one, so a point of 0 still counts as
  // sent. A value that is not a 32-bit integer reads as -1 too.
  auto it = m.match_result.find("point");
  if (it == m.match_result.end()) return -1;
  const int32_t* i = it->second.Get<int32_t>();
  return i != nullptr ? *i : -1;
}

// The server's card-pack buffs come as a table text under this key; none
// when it is absent, empty or not a text.
const MsgPackValue* CardPackBuffData(const MatchEndSecondAckMember& m) {
  // The returned pointer leads into the entry's own map, so it may be used only while the entry is
  // alive and its map unchanged.
  auto it = m.match_result.find("client_buff_card_pack");
  if (it == m.match_result.end()) return nullptr;
  const std::string* text = it->second.Get<std::string>();
  return text != nullptr && !text->empty() ? &it->second : nullptr;
}

}  // namespace

void MatchManager::ProcessPacket_MatchEndSecondAck(const TcpMapPacket& packet) {
  // An answer without a readable result is not recorded, so a proper one that follows is still
  // handled.
  const std::optional<int32_t> result = ReadInt(packet, "result", "match end second ack");
  if (!result) return;
  // The server's verdict is handled once: a repeat (a resend, a duplicate
  // on reconnection) would grant the rewards, quests and result screens
  // again, or abort a match already shown as ended.
  if (_match_end_ack_second) {
    engine::LogError("match end second ack again : ignored");
    return;
  }
  const bool challenge = _match_type == MatchType::challenge;
  // Without a player the lookup gets -1 and finds nothing, so outside challenge mode a successful
  // answer ends as an aborted match.
  const int32_t member_id = _player != nullptr ? _player->member_id() : -1;
  // Looked up before anything changes: an answer without the entry counts
  // as a failed one.
  std::shared_ptr<MatchEndSecondAckMember> entry;
  std::shared_ptr<MatchEndSecondAckMember> own_entry;
  if (*result == 1) {
    // In challenge mode the shared outcome is read from entry 0 and the player's own values from
    // the member's entry. In the other modes both names point to the same object.
    entry = SecondAckEntry(packet, challenge ? 0 : member_id);
    own_entry = challenge ? SecondAckEntry(packet, member_id) : entry;
    if (entry == nullptr) engine::LogError("match end second ack has no member entry {}", challenge ? 0 : member_id);
  }

  engine::Log("match_end_ack !!");
  _is_wait_match_end_ack = false;
  // Recorded for a failed answer as well, so after an abort a repeated answer is turned away by
  // the test above.
  _match_end_ack_second = packet;
  MatchPlayerData& data = MatchPlayerData::current();
  MatchResultScreens& screens = MatchResultScreens::current();
  // The gauge and the unpack key have to be read before the sync below can change them: the
  // screens need the earlier gauge, and the key is compared again near the end.
  screens.set_prev_key_gauge(data.match_reward_RemainChargeTimeRatio());
  const int64_t unpack_key = data.unpack_key();

  // Leaves before the entry's buffs, sync data or quests are touched. The popup gets the raw
  // result, which is 1 when the server reported success but the entry was missing.
  if (*result != 1 || entry == nullptr) {
    TimeScaleControl::setScale(0, 1.0f);
    AbortMatch("ERROR_MATCH_CANCELLED_MATCH_END_TIMEOUT", *result);
    return;
  }
  if (const MsgPackValue* buff = CardPackBuffData(*entry)) {
    // The new table goes in first, because the refresh rebuilds the card-pack buffs from it.
    data.BuffManager_Update(*buff);
    MatchProgression::current().RefreshBuff_CardPack();
  }
  // The score row the answer brings must land in a cleared score info.
  if (challenge) data.ClearChallengeScoreInfo(screens.challenge_season_highest_score());
  if (challenge) {
    // Challenge mode raises the revision only along with sync data. The other modes raise it
    // whenever a point was sent, and sync only if the entry also holds an exchange result.
    if (entry->sync_data) {
      data.SyncData(*entry->sync_data);
      data.IncrementGameDataRevision();
    }
  } else if (Point(*entry) != -1) {
    if (entry->exchange_result && entry->sync_data) data.SyncData(*entry->sync_data);
    data.IncrementGameDataRevision();
  }
  if (_match_type == MatchType::ranked) {
    screens.set_prev_max_league_point(data.total_season_max_point());
    MatchProgression::current().InitCanGetReactivationMilestone();
  }
  // Outside challenge mode this is the entry whose sync tree may just have gone to SyncData. The
  // player data recognises a tree it has already applied by its address, so the same object has to
  // be passed here, not a copy. In challenge mode the own entry can be missing, and the step is
  // then left out.
  if (own_entry != nullptr) data.ApplyMatchEndAckMember(*own_entry);
  data.UpdateLeagueID();
  // The quest events point to the stored answers, which is why both are kept before this switch.
  // Match types not listed, challenge among them, add no quest event here.
  switch (_match_type) {
    case MatchType::ranked:
    case MatchType::casual:
    case MatchType::tutorial:
    case MatchType::team_3v3:
      AddPerformQuest_MatchEndAck();
      break;
    case MatchType::training:
      AddPerformQuest_MatchEndAck_Training();
      break;
    case MatchType::single_mode:
      AddPerformQuest_MatchEndAck_SingleMode();
      break;
    default:
      break;
  }
  // A key that differs from the one read at the start means the sync brought another one; the
  // screens then take a full gauge as the earlier state instead of the ratio read above.
  if (data.unpack_key() != unpack_key) screens.set_prev_key_gauge(1.0f);
  // Tears the match down, so it comes after the quest events and the player data updates.
  ShowResult(packet);
  data.CheckConfirmHonorIcon();
  data.CheckConfirmStoryReward();
  screens.CheckUpdateUserShop();
}

void MatchManager::ProcessPacket_MatchCancelled(const TcpMapPacket& packet) {
  // A cancellation is not stored as an answer; it only closes the match through the popup. Reasons
  // that are not listed leave time scale and match state untouched.
  const std::optional<int32_t> reason = ReadInt(packet, "end_reason", "match cancelled");
  if (!reason) return;
  std::string_view text;
  switch (*reason) {
    case EndReason::wait_ready_timeout:
      text = "ERROR_MATCH_CANCELLED_READY_TIMEOUT";
      break;
    case EndReason::wait_match_end_timeout:
    case EndReason::singleplay_running_timeout:
    case EndReason::challengemode_running_timeout:
      text = "ERROR_MATCH_CANCELLED_MATCH_END_TIMEOUT";
      break;
    default:
      return;  // the match start's, or not ours
  }
  TimeScaleControl::setScale(0, 1.0f);
  AbortMatch(text, *reason);
}

// ---- the hand-off ----

void MatchManager::ShowResult(const TcpMapPacket& ack) {
  // The cleanup also builds the log record, so that record is finished before the result screens
  // start.
  CleanUpMatch();
  MatchResultScreens::current().StartShow(ack);
}

void MatchManager::CleanUpMatch() {
  // The members' play previews (local view objects) go with the match.
  for (MatchBrain* brain : {_player, _opponent}) {
    if (brain != nullptr) brain->DiscardWaitSpawnList(-1);
  }
  _match_fog->cleanUp();
  // The single-mode stage belongs to this match: the next match sets its own.
  SingleModeStage::Set(nullptr);
  // Set again although sendMatchEndReq has done so already, because the server's answer can also
  // arrive in a match that sent no request.
  _start_game = false;
  _is_match_over = true;
  const ServerConfig& config = ServerConfig::current();
  // Tells whether the server found that the clients' results differ. It stays false without a
  // first answer or with an unreadable reason.
  bool mismatch = false;
  if (_match_end_ack_first && _match_end_ack_first->contains("end_reason")) {
    try {
      mismatch = _match_end_ack_first->get<int32_t>("end_reason") == EndReason::ResultMisatch;
    } catch (const std::exception&) {
      mismatch = false;
    }
  }
  // Two switches lead to true here: the general one in any match, the mismatch one only when the
  // server reported differing results. With the debugger off it is false whatever the switches
  // say.
  finishSyncDebugger(SyncDebugger::IsEnabled() &&
                     (config.enable_sync_debug || (config.enable_sync_debug_for_network_mismatch && mismatch)));
  SendMatchLog();
}

// The log record of the finished match; nothing is sent.
void MatchManager::SendMatchLog() {
  MatchLogService& service = MatchLogService::current();
  std::shared_ptr<MatchLog> log = service.match_log_shared();
  // The shared log is preferred and the plain pointer is the fallback. A log known only by the
  // plain pointer still gets its results and gives the times, but the replay data further down
  // needs the shared one.
  MatchLog* live = log != nullptr ? log.get() : service.match_log();
  if (live != nullptr) {
    // An answer that did not arrive is replaced by an empty packet with its code, so setResults
    // always receives two packets.
    live->setResults(_match_end_ack_first ? *_match_end_ack_first : TcpMapPacket(15),
                     _match_end_ack_second ? *_match_end_ack_second : TcpMapPacket(16));
  }
  UserMatchLog4 entry;
  // The player-data clock (UTC): the record's date, never read by the simulation.
  entry.event_time = Util::UtcNow();
  entry.match_id = _match_id;
  entry.match_type = _match_type;
  entry.map_id = _training_field;
  entry.refdata_revision = static_cast<int32_t>(RefMatchConfig::GetValue("match.replay_revision"));
  entry.client_code_version = MatchServerLink::current().client_code_version();
  entry.member_id = _player != nullptr ? _player->member_id() : 0;
  const int32_t client = _player != nullptr ? _player->client_id() : 0;
  // Without a first answer the result reads as for an absent entry.
  entry.result = _match_end_ack_first ? TcpMapPacketUtil::MatchEndFirstAck_getResult(*_match_end_ack_first, client)
                                      : -2;
  if (live != nullptr) {
    // The log's own tick length gives the seconds, and the cast drops the fraction: 905 frames of
    // 0.1 seconds are 90.5 and become 90. Without a log the frame counter of the session is used.
    entry.elapsed_sec = static_cast<int32_t>(live->tick_interval * static_cast<float>(live->elapsed_frame));
    entry.elapsed_frame = live->elapsed_frame;
  } else {
    entry.elapsed_frame = _frame;
    entry.elapsed_sec = static_cast<int32_t>(FrameTime::FrameToTime(_frame));
  }
  entry.user_id = client;
  // Fills at most six member slots, numbered from 0 in the order of _brains; further brains are
  // left out.
  for (size_t i = 0; i < _brains.size() && i < 6; ++i) {
    entry.setMember(static_cast<int32_t>(i), _brains[i]->makeMatchLogTemp().dump());
  }
  if (log != nullptr) entry.replay_data = UserMatchLogReplay::Create(client, _match_id, log);
  // The finished record is only kept here, replacing the one before it.
  _user_match_log_temp = std::move(entry);
}

// The event holds pointers to the log and the stored answers, not copies, so these must stay in
// place while it is in use. An answer that has not come is passed as null, and the type keeps its
// default.
void MatchManager::AddPerformQuest_MatchEndAck() {
  PerformQuestEvent e;
  e.match_log = MatchLogService::current().match_log();
  e.first_ack = _match_end_ack_first ? &*_match_end_ack_first : nullptr;
  e.second_ack = _match_end_ack_second ? &*_match_end_ack_second : nullptr;
  PerformQuest_AddEvent(e);
}

void MatchManager::AddPerformQuest_MatchEndAck_Training() {
  PerformQuestEvent e;
  // Same contents as the ordinary match end; the type alone marks it as a training match.
  e.type = PerformQuestEvent::MatchEnd_Training;
  e.match_log = MatchLogService::current().match_log();
  e.first_ack = _match_end_ack_first ? &*_match_end_ack_first : nullptr;
  e.second_ack = _match_end_ack_second ? &*_match_end_ack_second : nullptr;
  PerformQuest_AddEvent(e);
}

void MatchManager::AddPerformQuest_MatchEndAck_SingleMode() {
  PerformQuestEvent e;
  // Here too only the type sets the event apart, this time for the single mode.
  e.type = PerformQuestEvent::MatchEnd_SingleMode;
  e.match_log = MatchLogService::current().match_log();
  e.first_ack = _match_end_ack_first ? &*_match_end_ack_first : nullptr;
  e.second_ack = _match_end_ack_second ? &*_match_end_ack_second : nullptr;
  PerformQuest_AddEvent(e);
}

bool MatchManager::can_perform_quest() const { return MatchQuestEvents::CanPerformQuest(_match_type); }

void MatchManager::PerformQuest_AddEvent(const PerformQuestEvent& e) { MatchProgression::current().PerformQuest_AddEvent(e); }

// ---- abort ----

void MatchManager::AbortMatch(std::string_view text, std::optional<int32_t> arg) {
  MatchPresentation::current().HideRadialBlur();
  // The session may be gone when the player confirms.
  MatchPresentation::current().ShowAbortPopup("BATTLE_NET_ERROR_TITLE", text, arg, [] {
    if (MatchManager* m = MatchManager::instance()) m->OnAbortConfirmed();
  });
  // With the flag down the EndGame methods return at once, so no end request follows an abort.
  _start_game = false;
  _is_match_over = true;
}

void MatchManager::OnAbortConfirmed() {
  // Unlike the regular cleanup this looks at the general switch alone, not at the one for
  // mismatches.
  finishSyncDebugger(SyncDebugger::IsEnabled() && ServerConfig::current().enable_sync_debug);
  MatchTutorialScreen& tutorial = MatchTutorialScreen::current();
  if (tutorial.HasStepsLeft()) {
    // The step is set before the rematch is started, so the new match begins from it and not from
    // where the aborted one stopped.
    tutorial.SetStep(kTutorialRematchStep);
    MatchPresentation::current().StartTutorialRematch();
  } else {
    MatchPresentation::current().GoBackCastleAfterAbort();
  }
}
