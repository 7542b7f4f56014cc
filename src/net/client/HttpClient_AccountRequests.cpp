// Requests of the account, device and settings, matches and rooms, match
// logs, replays, profiles and rankings, the challenge and single-player
// modes and the client logs. Keys go in the order the server reads them,
// which is not always the order of the arguments.
#include "engine/log/Log.h"
#include "net/http/MessageID.h"
#include "net/constants/NetConst.h"
#include "net/client/HttpClient.h"
#include "userdata/sync/DirtyRecords.h"

// The dirty mark is cleared in the reply callback and not at the moment of sending, so a request
// that fails, or whose callback never runs, leaves the record marked as unsent. There is no
// callback argument: a caller cannot learn the outcome except through that mark and the log.
void HttpClient::ChangeHero(UserGameData& game_data) {
  // The record outlives the call: it is the player data's own.
  Call(Request(MessageID::ChangeHero, "hero", game_data.hero), [&game_data](std::shared_ptr<MsgPackMessage> reply) {
    // ResultCode gives 72 for a reply without "result", so such a reply is compared like one
    // carrying that code.
    if (ResultCode(*reply) == NetConst::Result_OK) {
      game_data.clearDirty();
    } else {
      // Nothing is undone here: the record keeps both its hero and its mark.
      engine::LogError("ChangeHero fail");
    }
  });
}

// A plain request with the time-out and the triage of Call. RankingPoint(1, 50, 2, 7) puts start
// 1, stop 50, type 2 and ref_id 7, in that order, behind the common head.
void HttpClient::RankingPoint(int32_t start, int32_t stop, int32_t type, int32_t ref_id, Callback callback) {
  engine::Log("req RankingPoint start[{0}] stop[{1}] type[{2}] ref_id[{3}]", start, stop, type, ref_id);
  // Request takes names and values in turn: PutFields puts one pair and calls itself with the rest
  // until nothing is left. A name without a value does not compile, but two swapped values of the
  // same type do, so check each pair when adding a field.
  Call(Request(MessageID::RankingPoint, "start", start, "stop", stop, "type", type, "ref_id", ref_id),
       std::move(callback));
}

// Measures against the address the caller passes and not server_url_, so the chosen game server
// plays no part here.
void HttpClient::Match_Ping(const std::string& ping_url, int32_t type, int64_t time, Callback callback) {
  (void)type;
  // This is the static createReq of MsgPackMessage, not the client's own member of the same name.
  // Using the member, or Request, would add the session and the other head fields to a message
  // that goes to another address.
  auto request = MsgPackMessage::createReq(MessageID::Match_Ping);
  // The caller's time is the only field put here, and it stays 64 bits wide.
  request->put("value", time);
  // Post is called directly, with the time-out on. Since ProcessAck is not in between, the
  // callback has to check the result code itself, failures included.
  Post(ping_url, std::move(request), true, std::move(callback));
}

// Unlike Match_Ping this request carries the common head, because it is built by Request; only the
// way out differs from the other room requests. A lost session or maintenance therefore arrives at
// the callback as a plain code and opens no popup from here.
void HttpClient::RequestCreateRoom(int32_t match_type, int32_t client_code_version, Callback callback) {
  // server_url_ is empty until prepareServerUrl has chosen it, so that step has to come first.
  Post(server_url_,
       Request(MessageID::Match_WaitingRoomCreateByGuild, "match_type", match_type, "client_code_version",
               client_code_version),
       true, std::move(callback));
}

// The inviting player's name is not an argument: it is read from the host at the time of the call.
// With the do-nothing host it is an empty string, and the key is sent all the same.
void HttpClient::Friend_InviteFriendshipMatch(int32_t map_id, int32_t friend_user_id,
                                              const std::string& friend_firebase_token, int32_t select_hero,
                                              const std::string& request_msg, const std::string& noti_title,
                                              const std::string& noti_message, const std::string& noti_sound,
                                              const std::string& noti_icon, const std::string& noti_data,
                                              int32_t client_code_version, Callback callback) {
  // The order of the pairs is the order of the keys in the message, so map_id must stay at the end
  // although it is the first argument.
  Call(Request(MessageID::Friend_InviteFriendshipMatch, "client_name", host().player_name(), "friend_user_id",
               friend_user_id, "friend_firebase_token", friend_firebase_token, "select_hero", select_hero,
               "request_msg", request_msg, "noti_title", noti_title, "noti_message", noti_message, "noti_sound",
               noti_sound, "noti_icon", noti_icon, "noti_data", noti_data, "client_code_version", client_code_version,
               "map_id", map_id),
       std::move(callback));
}

void HttpClient::RenameUser(const std::string& name, Callback callback) {
  Call(Request(MessageID::RenameUser, "name", name), std::move(callback));
}

// Sends at once and names no account in its fields; the ids in the common head are all that tells
// the server who withdraws. Asking the player for confirmation is up to the caller.
void HttpClient::Withdraw(Callback callback) { Call(Request(MessageID::Withdraw), std::move(callback)); }

void HttpClient::UseCoupon(const std::string& code, Callback callback) {
  // The coupon text travels under "value", not under the argument's name.
  Call(Request(MessageID::UseCoupon, "value", code), std::move(callback));
}

// Has no fields of its own: the session to be checked is the one createReq writes into the head.
void HttpClient::CheckSession(Callback callback) { Call(Request(MessageID::CheckSession), std::move(callback)); }

void HttpClient::LCIDChanged(int32_t lcid, Callback callback) {
  // Only informs the server. The client keeps no copy, and the lcid of the host is neither read
  // nor changed here.
  Call(Request(MessageID::LCID_Changed, "lcid", lcid), std::move(callback));
}

void HttpClient::QueryExcludedCardList(Callback callback) {
  Call(Request(MessageID::QueryExcludedCardList), std::move(callback));
}

void HttpClient::CountryCodeChange(const std::string& cc, Callback callback) {
  Call(Request(MessageID::CountryCodeChange, "cc", cc), std::move(callback));
}

void HttpClient::CountryCodeChangeCheck(Callback callback) {
  Call(Request(MessageID::CountryCodeChangeCheck), std::move(callback));
}

void HttpClient::GetRemainScheduleTime(int32_t content_type, Callback callback) {
  Call(Request(MessageID::Schedule_GetRemainTime, "content_type", content_type), std::move(callback));
}

void HttpClient::SaveTutorialStepSequence(int32_t step_seq, Callback callback) {
  // The step travels under "seq".
  Call(Request(MessageID::TutorialStepSequence_Save, "seq", step_seq), std::move(callback));
}

void HttpClient::RefreshTimeBasedContent(uint32_t content_bitmask, Callback callback) {
  // The mask stays unsigned all the way: with only bit 31 set it is sent as 2147483648, where a
  // signed 32-bit value would turn negative. Keep the argument a uint32_t for that reason.
  Call(Request(MessageID::TimeBasedContent_Refresh, "value", content_bitmask), std::move(callback));
}

void HttpClient::Firebase_Send(const std::string& to, const std::string& title, const std::string& message,
                               const std::string& sound, const std::string& icon, const std::string& data,
                               Callback callback) {
  // The push is not sent from the device: its texts go to the game server like the fields of other
  // requests, with the same head and triage.
  Call(Request(MessageID::Firebase_Send, "to", to, "title", title, "message", message, "sound", sound, "icon", icon,
               "data", data),
       std::move(callback));
}

void HttpClient::RegisterFirebaseToken(const std::string& token, Callback callback) {
  // The token comes from the caller; the host's push_token is not consulted here.
  Call(Request(MessageID::Firebase_RegisterToken, "firebase_token", token), std::move(callback));
}

void HttpClient::LinkDevice_GenerateCode(Callback callback) {
  Call(Request(MessageID::LinkDevice_GenerateCode), std::move(callback));
}

void HttpClient::LinkDevice_FindCode(const std::string& link_code, Callback callback) {
  Call(Request(MessageID::LinkDevice_FindCode, "link_code", link_code), std::move(callback));
}

// Sends the same single key as LinkDevice_FindCode; the message id alone separates looking a code
// up from linking with it.
void HttpClient::LinkDevice_Link(const std::string& link_code, Callback callback) {
  Call(Request(MessageID::LinkDevice_Link, "link_code", link_code), std::move(callback));
}

void HttpClient::UserLastLoginTimeByPID(int32_t pid_type, const std::string& pid, Callback callback) {
  Call(Request(MessageID::UserLastLoginTimeByPID, "pid_type", pid_type, "pid", pid), std::move(callback));
}

void HttpClient::UserLastLoginTimeByUserID(int32_t user_id, Callback callback) {
  Call(Request(MessageID::USerLastLoginTimeByUserID, "user_id", user_id), std::move(callback));
}

void HttpClient::Register_NaverPLUG(Callback callback) {
  Call(Request(MessageID::NaverPLUG_Register), std::move(callback));
}

void HttpClient::RegistEmail(int32_t email_type, const std::string& email_address, Callback callback) {
  // The address is passed on as given, without a check of its form or of being empty.
  Call(Request(MessageID::RegistEmail, "email_type", email_type, "email_address", email_address), std::move(callback));
}

void HttpClient::GetMatchReward(int32_t slot_id, Callback callback) {
  Call(Request(MessageID::Match_Reward_Get, "slot_id", slot_id), std::move(callback));
}

void HttpClient::RequestMatch(int32_t match_type, std::shared_ptr<MsgPackMessage> dynm_params,
                              int32_t client_code_version, Callback callback) {
  // The parameters stay a message of their own under one key instead of being merged into the
  // outer fields, so their names cannot clash with the head. The move gives up this function's
  // reference; the message itself is not copied at this point.
  Call(Request(MessageID::Match_Request, "match_type", match_type, "dynm_params", std::move(dynm_params),
               "client_code_version", client_code_version),
       std::move(callback));
}

void HttpClient::Friend_QueryFriendshipMatch(Callback callback) {
  Call(Request(MessageID::Friend_QueryFriendshipMatch), std::move(callback));
}

// Takes match_id before server_id, the reverse of Friend_CancelFriendshipMatch and
// PrivateMatch_CancelRoom. Swapped arguments still compile, as integers convert silently: a match
// id of 9000000001 passed as the server id would be cut to 410065409.
void HttpClient::Friend_DenyFriendshipMatch(int64_t match_id, int32_t server_id, Callback callback) {
  Call(Request(MessageID::Friend_DenyFriendshipMatch, "match_id", match_id, "server_id", server_id),
       std::move(callback));
}

// Here the 32-bit server_id comes first and the 64-bit match_id second, in the arguments as well
// as in the message.
void HttpClient::Friend_CancelFriendshipMatch(int32_t server_id, int64_t match_id, Callback callback) {
  Call(Request(MessageID::Friend_CancelFriendshipMatch, "server_id", server_id, "match_id", match_id),
       std::move(callback));
}

void HttpClient::PrivateMatch_CreateRoom(int32_t match_type, int32_t map_id, int32_t client_code_version,
                                         Callback callback) {
  Call(Request(MessageID::PrivateMatch_CreateRoom, "match_type", match_type, "map_id", map_id, "client_code_version",
               client_code_version),
       std::move(callback));
}

// Joining needs only the code, while PrivateMatch_CancelRoom names the room by server_id and
// match_id.
void HttpClient::PrivateMatch_JoinRoom(const std::string& match_code, int32_t client_code_version, Callback callback) {
  Call(Request(MessageID::PrivateMatch_JoinRoom, "match_code", match_code, "client_code_version", client_code_version),
       std::move(callback));
}

void HttpClient::PrivateMatch_CancelRoom(int32_t server_id, int64_t match_id, Callback callback) {
  Call(Request(MessageID::PrivateMatch_CancelRoom, "server_id", server_id, "match_id", match_id), std::move(callback));
}

void HttpClient::QueryMatchLog(int32_t user_id, Util::DateTime begin_time, int32_t limit, Callback callback) {
  // begin_time leaves as Unix milliseconds, so a moment one day after the epoch is sent as
  // 86400000.
  Call(Request(MessageID::MatchLog_Query3, "user_id", user_id, "begin_time", begin_time, "limit", limit),
       std::move(callback));
}

void HttpClient::QueryMatchLogReplay(int32_t user_id, int64_t match_id, int32_t request_method, Callback callback) {
  Call(Request(MessageID::MatchLog_QueryReplay, "user_id", user_id, "match_id", match_id, "request_method",
               request_method),
       std::move(callback));
}

void HttpClient::QueryMatchLogDebug(int32_t user_id, Util::DateTime begin_time, int64_t match_id, int32_t limit,
                                    Callback callback) {
  // The last two keys are swapped against the arguments: QueryMatchLogDebug(5, t, 42, 20) puts
  // user_id 5, begin_time t, limit 20 and then match_id 42.
  Call(Request(MessageID::MatchLog_QueryDebug, "user_id", user_id, "begin_time", begin_time, "limit", limit, "match_id",
               match_id),
       std::move(callback));
}

void HttpClient::QueryMatchLogByMatchID(int32_t user_id, int64_t match_id, Callback callback) {
  Call(Request(MessageID::MatchLog_Query3_byMatchID, "user_id", user_id, "match_id", match_id), std::move(callback));
}

// user_id names the player whose profile is wanted and need not be the sender, whose own ids are
// in the head. The Profile_inner requests below work the same way.
void HttpClient::ProfileView(int32_t user_id, Callback callback) {
  Call(Request(MessageID::Profile_View, "user_id", user_id), std::move(callback));
}

void HttpClient::Profile_inner_ChallengeModeRecord(int32_t user_id, Callback callback) {
  Call(Request(MessageID::Profile_inner_ChallengeModeRecord, "user_id", user_id), std::move(callback));
}

void HttpClient::Profile_inner_PrevSeasonRecord(int32_t user_id, Callback callback) {
  Call(Request(MessageID::Profile_inner_PrevSeasonRecord, "user_id", user_id), std::move(callback));
}

void HttpClient::Profile_inner_IconList(int32_t user_id, Callback callback) {
  Call(Request(MessageID::Profile_inner_IconList, "user_id", user_id), std::move(callback));
}

void HttpClient::TrophyRank(Callback callback) { Call(Request(MessageID::Trophy_Rank), std::move(callback)); }

void HttpClient::Searchable_Replay_Search(const ReplaySearchConditions& search_conditions, Callback callback) {
  // The conditions are copied into a record of their own, which the request then shares. The
  // caller's object may thus change or go away as soon as this returns, even though the HTTP work
  // and the reply come later.
  Call(Request(MessageID::Searchable_Replay_Search, "search_conditions",
               MsgPackValue::Record(std::make_shared<ReplaySearchConditions>(search_conditions))),
       std::move(callback));
}

void HttpClient::Searchable_Replay_Recomm(const ReplaySearchConditions& search_conditions, Callback callback) {
  // Same key and same copy as in Searchable_Replay_Search; only the message id tells the two
  // apart.
  Call(Request(MessageID::Searchable_Replay_Recomm, "search_conditions",
               MsgPackValue::Record(std::make_shared<ReplaySearchConditions>(search_conditions))),
       std::move(callback));
}

void HttpClient::SeasonHonorRank_GetOverview(Callback callback) {
  // The type is fixed at 1, so callers have no say in it.
  Call(Request(MessageID::SeasonHonorRank_GetOverview, "type", int32_t{1}), std::move(callback));
}

void HttpClient::SeasonHonorRank_GetDetail(const SeasonSequence& season_seq, Callback callback) {
  // The sequence arrives by reference and is copied for the same reason as the search conditions:
  // the request may outlive the caller's object.
  Call(Request(MessageID::SeasonHonorRank_GetDetail, "season_seq",
               MsgPackValue::Record(std::make_shared<SeasonSequence>(season_seq))),
       std::move(callback));
}

void HttpClient::ChallengeMode_Begin(Callback callback) {
  Call(Request(MessageID::ChallengeMode_Begin), std::move(callback));
}

void HttpClient::ChallengeMode_Selection(int32_t ref_id, Callback callback) {
  Call(Request(MessageID::ChallengeMode_Selection, "ref_id", ref_id), std::move(callback));
}

void HttpClient::ChallengeMode_ScoreList(Callback callback) {
  Call(Request(MessageID::ChallengeMode_ScoreList), std::move(callback));
}

void HttpClient::ChallengeMode_BestMatch(int32_t user_id, int32_t hero_ref_id, Callback callback) {
  // The hero goes under "ref_id", the key ChallengeMode_Selection also uses, and not under
  // "hero_ref_id".
  Call(Request(MessageID::ChallengeMode_BestMatch, "user_id", user_id, "ref_id", hero_ref_id), std::move(callback));
}

void HttpClient::ChallengeMode_GetSeasonAccPlayTimeReward(int32_t season_acc_play_time, Callback callback) {
  // The play time is the caller's figure; it is neither computed nor limited here.
  Call(Request(MessageID::ChallengeMode_GetSeasonAccPlayTimeReward, "season_acc_play_time", season_acc_play_time),
       std::move(callback));
}

void HttpClient::SingleModeAccReward(int32_t acc_point, Callback callback) {
  Call(Request(MessageID::SingleModeAccReward, "acc_point", acc_point), std::move(callback));
}

void HttpClient::Client_Log(int32_t param_type, int32_t param1, int32_t param2, int32_t param3, int64_t long_param1,
                            int64_t long_param2, const std::string& str_param, Callback callback) {
  // Every slot is put whether it is used or not: a log that needs only param1 still sends zeros
  // and an empty str_param if the caller passes those. The three params are 32 bits wide, so
  // larger numbers belong in the two long ones.
  Call(Request(MessageID::Client_Log, "param_type", param_type, "param1", param1, "param2", param2, "param3", param3,
               "long_param1", long_param1, "long_param2", long_param2, "str_param", str_param),
       std::move(callback));
}

void HttpClient::Client_Log_Statistics(int32_t event_type, int32_t param_type, int32_t ref_type, int32_t ref_id,
                                       int64_t numeric_param1, int64_t numeric_param2, int64_t numeric_param3,
                                       int64_t numeric_param4, const std::string& string_param1, Callback callback) {
  // As in Client_Log, unused slots travel too. The four numeric values share one type and stand
  // side by side, so a mix-up between them compiles and shows only in the statistics.
  Call(Request(MessageID::Client_Log_Statistics, "event_type", event_type, "param_type", param_type, "ref_type",
               ref_type, "ref_id", ref_id, "numeric_param1", numeric_param1, "numeric_param2", numeric_param2,
               "numeric_param3", numeric_param3, "numeric_param4", numeric_param4, "string_param1", string_param1),
       std::move(callback));
}
