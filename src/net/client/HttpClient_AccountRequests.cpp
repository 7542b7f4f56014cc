// Requests of the account, device and settings, matches and rooms, match
// logs, replays, profiles and rankings, the challenge and single-player
// modes and the client logs. Keys go in the order the server reads them,
// which is not always the order of the arguments.
#include "engine/Log.h"
#include "net/MessageID.h"
#include "net/NetConst.h"
#include "net/client/HttpClient.h"
#include "userdata/DirtyRecords.h"

void HttpClient::ChangeHero(UserGameData& game_data) {
  auto request = createReq(MessageID::ChangeHero);
  request->put("hero", MsgPackValue(game_data.hero));
  // The record outlives the call: it is the player data's own.
  Call(std::move(request), [&game_data](std::shared_ptr<MsgPackMessage> reply) {
    if (ResultCode(*reply) == NetConst::Result_OK) {
      game_data.clearDirty();
    } else {
      engine::LogError("ChangeHero fail");
    }
  });
}

void HttpClient::RankingPoint(int32_t start, int32_t stop, int32_t type, int32_t ref_id, Callback callback) {
  engine::Log("req RankingPoint start[{0}] stop[{1}] type[{2}] ref_id[{3}]", start, stop, type, ref_id);
  auto request = createReq(MessageID::RankingPoint);
  request->put("start", start);
  request->put("stop", stop);
  request->put("type", type);
  request->put("ref_id", ref_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Match_Ping(const std::string& ping_url, int32_t type, int64_t time, Callback callback) {
  (void)type;
  auto request = MsgPackMessage::createReq(MessageID::Match_Ping);
  request->put("value", time);
  Post(ping_url, std::move(request), true, std::move(callback));
}

void HttpClient::RequestCreateRoom(int32_t match_type, int32_t client_code_version, Callback callback) {
  auto request = createReq(MessageID::Match_WaitingRoomCreateByGuild);
  request->put("match_type", match_type);
  request->put("client_code_version", client_code_version);
  Post(server_url_, std::move(request), true, std::move(callback));
}

void HttpClient::Friend_InviteFriendshipMatch(int32_t map_id, int32_t friend_user_id,
                                              const std::string& friend_firebase_token, int32_t select_hero,
                                              const std::string& request_msg, const std::string& noti_title,
                                              const std::string& noti_message, const std::string& noti_sound,
                                              const std::string& noti_icon, const std::string& noti_data,
                                              int32_t client_code_version, Callback callback) {
  auto request = createReq(MessageID::Friend_InviteFriendshipMatch);
  request->put("client_name", MsgPackValue(host().player_name()));
  request->put("friend_user_id", friend_user_id);
  request->put("friend_firebase_token", friend_firebase_token);
  request->put("select_hero", select_hero);
  request->put("request_msg", request_msg);
  request->put("noti_title", noti_title);
  request->put("noti_message", noti_message);
  request->put("noti_sound", noti_sound);
  request->put("noti_icon", noti_icon);
  request->put("noti_data", noti_data);
  request->put("client_code_version", client_code_version);
  request->put("map_id", map_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::RenameUser(const std::string& name, Callback callback) {
  auto request = createReq(MessageID::RenameUser);
  request->put("name", name);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Withdraw(Callback callback) {
  auto request = createReq(MessageID::Withdraw);
  Call(std::move(request), std::move(callback));
}

void HttpClient::UseCoupon(const std::string& code, Callback callback) {
  auto request = createReq(MessageID::UseCoupon);
  request->put("value", code);
  Call(std::move(request), std::move(callback));
}

void HttpClient::CheckSession(Callback callback) {
  auto request = createReq(MessageID::CheckSession);
  Call(std::move(request), std::move(callback));
}

void HttpClient::LCIDChanged(int32_t lcid, Callback callback) {
  auto request = createReq(MessageID::LCID_Changed);
  request->put("lcid", lcid);
  Call(std::move(request), std::move(callback));
}

void HttpClient::QueryExcludedCardList(Callback callback) {
  auto request = createReq(MessageID::QueryExcludedCardList);
  Call(std::move(request), std::move(callback));
}

void HttpClient::CountryCodeChange(const std::string& cc, Callback callback) {
  auto request = createReq(MessageID::CountryCodeChange);
  request->put("cc", cc);
  Call(std::move(request), std::move(callback));
}

void HttpClient::CountryCodeChangeCheck(Callback callback) {
  auto request = createReq(MessageID::CountryCodeChangeCheck);
  Call(std::move(request), std::move(callback));
}

void HttpClient::GetRemainScheduleTime(int32_t content_type, Callback callback) {
  auto request = createReq(MessageID::Schedule_GetRemainTime);
  request->put("content_type", content_type);
  Call(std::move(request), std::move(callback));
}

void HttpClient::SaveTutorialStepSequence(int32_t step_seq, Callback callback) {
  auto request = createReq(MessageID::TutorialStepSequence_Save);
  request->put("seq", step_seq);
  Call(std::move(request), std::move(callback));
}

void HttpClient::RefreshTimeBasedContent(uint32_t content_bitmask, Callback callback) {
  auto request = createReq(MessageID::TimeBasedContent_Refresh);
  request->put("value", content_bitmask);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Firebase_Send(const std::string& to, const std::string& title, const std::string& message, const std::string& sound, const std::string& icon, const std::string& data, Callback callback) {
  auto request = createReq(MessageID::Firebase_Send);
  request->put("to", to);
  request->put("title", title);
  request->put("message", message);
  request->put("sound", sound);
  request->put("icon", icon);
  request->put("data", data);
  Call(std::move(request), std::move(callback));
}

void HttpClient::RegisterFirebaseToken(const std::string& token, Callback callback) {
  auto request = createReq(MessageID::Firebase_RegisterToken);
  request->put("firebase_token", token);
  Call(std::move(request), std::move(callback));
}

void HttpClient::LinkDevice_GenerateCode(Callback callback) {
  auto request = createReq(MessageID::LinkDevice_GenerateCode);
  Call(std::move(request), std::move(callback));
}

void HttpClient::LinkDevice_FindCode(const std::string& link_code, Callback callback) {
  auto request = createReq(MessageID::LinkDevice_FindCode);
  request->put("link_code", link_code);
  Call(std::move(request), std::move(callback));
}

void HttpClient::LinkDevice_Link(const std::string& link_code, Callback callback) {
  auto request = createReq(MessageID::LinkDevice_Link);
  request->put("link_code", link_code);
  Call(std::move(request), std::move(callback));
}

void HttpClient::UserLastLoginTimeByPID(int32_t pid_type, const std::string& pid, Callback callback) {
  auto request = createReq(MessageID::UserLastLoginTimeByPID);
  request->put("pid_type", pid_type);
  request->put("pid", pid);
  Call(std::move(request), std::move(callback));
}

void HttpClient::UserLastLoginTimeByUserID(int32_t user_id, Callback callback) {
  auto request = createReq(MessageID::USerLastLoginTimeByUserID);
  request->put("user_id", user_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Register_NaverPLUG(Callback callback) {
  auto request = createReq(MessageID::NaverPLUG_Register);
  Call(std::move(request), std::move(callback));
}

void HttpClient::RegistEmail(int32_t email_type, const std::string& email_address, Callback callback) {
  auto request = createReq(MessageID::RegistEmail);
  request->put("email_type", email_type);
  request->put("email_address", email_address);
  Call(std::move(request), std::move(callback));
}

void HttpClient::GetMatchReward(int32_t slot_id, Callback callback) {
  auto request = createReq(MessageID::Match_Reward_Get);
  request->put("slot_id", slot_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::RequestMatch(int32_t match_type, std::shared_ptr<MsgPackMessage> dynm_params, int32_t client_code_version, Callback callback) {
  auto request = createReq(MessageID::Match_Request);
  request->put("match_type", match_type);
  request->put("dynm_params", std::move(dynm_params));
  request->put("client_code_version", client_code_version);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Friend_QueryFriendshipMatch(Callback callback) {
  auto request = createReq(MessageID::Friend_QueryFriendshipMatch);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Friend_DenyFriendshipMatch(int64_t match_id, int32_t server_id, Callback callback) {
  auto request = createReq(MessageID::Friend_DenyFriendshipMatch);
  request->put("match_id", match_id);
  request->put("server_id", server_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Friend_CancelFriendshipMatch(int32_t server_id, int64_t match_id, Callback callback) {
  auto request = createReq(MessageID::Friend_CancelFriendshipMatch);
  request->put("server_id", server_id);
  request->put("match_id", match_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::PrivateMatch_CreateRoom(int32_t match_type, int32_t map_id, int32_t client_code_version, Callback callback) {
  auto request = createReq(MessageID::PrivateMatch_CreateRoom);
  request->put("match_type", match_type);
  request->put("map_id", map_id);
  request->put("client_code_version", client_code_version);
  Call(std::move(request), std::move(callback));
}

void HttpClient::PrivateMatch_JoinRoom(const std::string& match_code, int32_t client_code_version, Callback callback) {
  auto request = createReq(MessageID::PrivateMatch_JoinRoom);
  request->put("match_code", match_code);
  request->put("client_code_version", client_code_version);
  Call(std::move(request), std::move(callback));
}

void HttpClient::PrivateMatch_CancelRoom(int32_t server_id, int64_t match_id, Callback callback) {
  auto request = createReq(MessageID::PrivateMatch_CancelRoom);
  request->put("server_id", server_id);
  request->put("match_id", match_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::QueryMatchLog(int32_t user_id, Util::DateTime begin_time, int32_t limit, Callback callback) {
  auto request = createReq(MessageID::MatchLog_Query3);
  request->put("user_id", user_id);
  request->put("begin_time", begin_time);
  request->put("limit", limit);
  Call(std::move(request), std::move(callback));
}

void HttpClient::QueryMatchLogReplay(int32_t user_id, int64_t match_id, int32_t request_method, Callback callback) {
  auto request = createReq(MessageID::MatchLog_QueryReplay);
  request->put("user_id", user_id);
  request->put("match_id", match_id);
  request->put("request_method", request_method);
  Call(std::move(request), std::move(callback));
}

void HttpClient::QueryMatchLogDebug(int32_t user_id, Util::DateTime begin_time, int64_t match_id, int32_t limit, Callback callback) {
  auto request = createReq(MessageID::MatchLog_QueryDebug);
  request->put("user_id", user_id);
  request->put("begin_time", begin_time);
  request->put("limit", limit);
  request->put("match_id", match_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::QueryMatchLogByMatchID(int32_t user_id, int64_t match_id, Callback callback) {
  auto request = createReq(MessageID::MatchLog_Query3_byMatchID);
  request->put("user_id", user_id);
  request->put("match_id", match_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::ProfileView(int32_t user_id, Callback callback) {
  auto request = createReq(MessageID::Profile_View);
  request->put("user_id", user_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Profile_inner_ChallengeModeRecord(int32_t user_id, Callback callback) {
  auto request = createReq(MessageID::Profile_inner_ChallengeModeRecord);
  request->put("user_id", user_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Profile_inner_PrevSeasonRecord(int32_t user_id, Callback callback) {
  auto request = createReq(MessageID::Profile_inner_PrevSeasonRecord);
  request->put("user_id", user_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Profile_inner_IconList(int32_t user_id, Callback callback) {
  auto request = createReq(MessageID::Profile_inner_IconList);
  request->put("user_id", user_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::TrophyRank(Callback callback) {
  auto request = createReq(MessageID::Trophy_Rank);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Searchable_Replay_Search(const ReplaySearchConditions& search_conditions, Callback callback) {
  auto request = createReq(MessageID::Searchable_Replay_Search);
  request->put("search_conditions", MsgPackValue::Record(std::make_shared<ReplaySearchConditions>(search_conditions)));
  Call(std::move(request), std::move(callback));
}

void HttpClient::Searchable_Replay_Recomm(const ReplaySearchConditions& search_conditions, Callback callback) {
  auto request = createReq(MessageID::Searchable_Replay_Recomm);
  request->put("search_conditions", MsgPackValue::Record(std::make_shared<ReplaySearchConditions>(search_conditions)));
  Call(std::move(request), std::move(callback));
}

void HttpClient::SeasonHonorRank_GetOverview(Callback callback) {
  auto request = createReq(MessageID::SeasonHonorRank_GetOverview);
  request->put("type", MsgPackValue(int32_t{1}));
  Call(std::move(request), std::move(callback));
}

void HttpClient::SeasonHonorRank_GetDetail(const SeasonSequence& season_seq, Callback callback) {
  auto request = createReq(MessageID::SeasonHonorRank_GetDetail);
  request->put("season_seq", MsgPackValue::Record(std::make_shared<SeasonSequence>(season_seq)));
  Call(std::move(request), std::move(callback));
}

void HttpClient::ChallengeMode_Begin(Callback callback) {
  auto request = createReq(MessageID::ChallengeMode_Begin);
  Call(std::move(request), std::move(callback));
}

void HttpClient::ChallengeMode_Selection(int32_t ref_id, Callback callback) {
  auto request = createReq(MessageID::ChallengeMode_Selection);
  request->put("ref_id", ref_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::ChallengeMode_ScoreList(Callback callback) {
  auto request = createReq(MessageID::ChallengeMode_ScoreList);
  Call(std::move(request), std::move(callback));
}

void HttpClient::ChallengeMode_BestMatch(int32_t user_id, int32_t hero_ref_id, Callback callback) {
  auto request = createReq(MessageID::ChallengeMode_BestMatch);
  request->put("user_id", user_id);
  request->put("ref_id", hero_ref_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::ChallengeMode_GetSeasonAccPlayTimeReward(int32_t season_acc_play_time, Callback callback) {
  auto request = createReq(MessageID::ChallengeMode_GetSeasonAccPlayTimeReward);
  request->put("season_acc_play_time", season_acc_play_time);
  Call(std::move(request), std::move(callback));
}

void HttpClient::SingleModeAccReward(int32_t acc_point, Callback callback) {
  auto request = createReq(MessageID::SingleModeAccReward);
  request->put("acc_point", acc_point);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Client_Log(int32_t param_type, int32_t param1, int32_t param2, int32_t param3, int64_t long_param1, int64_t long_param2, const std::string& str_param, Callback callback) {
  auto request = createReq(MessageID::Client_Log);
  request->put("param_type", param_type);
  request->put("param1", param1);
  request->put("param2", param2);
  request->put("param3", param3);
  request->put("long_param1", long_param1);
  request->put("long_param2", long_param2);
  request->put("str_param", str_param);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Client_Log_Statistics(int32_t event_type, int32_t param_type, int32_t ref_type, int32_t ref_id, int64_t numeric_param1, int64_t numeric_param2, int64_t numeric_param3, int64_t numeric_param4, const std::string& string_param1, Callback callback) {
  auto request = createReq(MessageID::Client_Log_Statistics);
  request->put("event_type", event_type);
  request->put("param_type", param_type);
  request->put("ref_type", ref_type);
  request->put("ref_id", ref_id);
  request->put("numeric_param1", numeric_param1);
  request->put("numeric_param2", numeric_param2);
  request->put("numeric_param3", numeric_param3);
  request->put("numeric_param4", numeric_param4);
  request->put("string_param1", string_param1);
  Call(std::move(request), std::move(callback));
}
