// Requests of guilds (membership, settings, information, search, chat,
// card support, shared replays and guild match rooms), friends, mail and
// notices. Chat requests start with the chat position pair: the newest
// chat slot and event time the client holds.
#include "net/MessageID.h"
#include "net/client/HttpClient.h"

void HttpClient::Guild_Create_CheckName(const std::string& name, Callback callback) {
  auto request = createReq(MessageID::Guild_Create_CheckName);
  request->put("name", name);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Create_Establish(int32_t icon, int32_t background, const std::string& slogan, const std::string& description, int32_t recruitment_type, int32_t min_cp, const std::string& cc, Callback callback) {
  auto request = createReq(MessageID::Guild_Create_Establish);
  request->put("icon", icon);
  request->put("background", background);
  request->put("slogan", slogan);
  request->put("description", description);
  request->put("recruitment_type", recruitment_type);
  request->put("min_cp", min_cp);
  request->put("cc", cc);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Set_Desc_N_Setting(int32_t icon, int32_t background, const std::string& slogan, const std::string& description, int32_t recruitment_type, int32_t min_cp, const std::string& cc, Callback callback) {
  auto request = createReq(MessageID::Guild_Set_Desc_N_Setting);
  request->put("icon", icon);
  request->put("background", background);
  request->put("slogan", slogan);
  request->put("description", description);
  request->put("recruitment_type", recruitment_type);
  request->put("min_cp", min_cp);
  request->put("cc", cc);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Leave_Quit(Callback callback) {
  auto request = createReq(MessageID::Guild_Leave_Quit);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Leave_Ban(int32_t target_user_id, Callback callback) {
  auto request = createReq(MessageID::Guild_Leave_Ban);
  request->put("target_user_id", target_user_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Member_UpdateRole(int32_t target_user_id, bool is_promote, Callback callback) {
  auto request = createReq(MessageID::Guild_Member_UpdateRole);
  request->put("target_user_id", target_user_id);
  request->put("data", is_promote);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Join_Req(int32_t guild_id, Callback callback) {
  auto request = createReq(MessageID::Guild_Join_Req);
  request->put("guild_id", guild_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Join_Req_Cancle(int32_t guild_id, Callback callback) {
  auto request = createReq(MessageID::Guild_Join_Req_Cancle);
  request->put("guild_id", guild_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Join_Ack(int32_t target_user_id, int32_t slot_id, bool accept, Callback callback) {
  auto request = createReq(MessageID::Guild_Join_Ack);
  request->put("target_user_id", target_user_id);
  request->put("slot_id", slot_id);
  request->put("accept", accept);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Invite_Req(int32_t target_user_id, Callback callback) {
  auto request = createReq(MessageID::Guild_Invite_Req);
  request->put("target_user_id", target_user_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Invite_Ack(int32_t invite_mail_slot_id, bool accept, Callback callback) {
  auto request = createReq(MessageID::Guild_Invite_Ack);
  request->put("slot_id", invite_mail_slot_id);
  request->put("accept", accept);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Info_Base(const std::vector<std::string>& array_full_path, Callback callback) {
  auto request = createReq(MessageID::Guild_Info_Base);
  request->put("key", array_full_path);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Info_Profile(int32_t guild_id, Callback callback) {
  auto request = createReq(MessageID::Guild_Info_Profile);
  request->put("guild_id", guild_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Search(const std::string& search_string, int32_t min_member_count, int32_t max_member_count, int32_t min_cp, const std::string& cc, bool is_able_to_join, Callback callback) {
  auto request = createReq(MessageID::Guild_Search);
  request->put("search_string", search_string);
  request->put("min_member_count", min_member_count);
  request->put("max_member_count", max_member_count);
  request->put("min_cp", min_cp);
  request->put("cc", cc);
  request->put("is_able_to_join", is_able_to_join);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Info_Statistics(int32_t guild_id, Callback callback) {
  auto request = createReq(MessageID::Guild_Info_Statistics);
  request->put("guild_id", guild_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Info_Ranking(int32_t start, int32_t stop, int32_t type, int32_t ref_id, Callback callback) {
  auto request = createReq(MessageID::Guild_Info_Ranking);
  request->put("start", start);
  request->put("stop", stop);
  request->put("type", type);
  request->put("ref_id", ref_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Chat_Recv(int32_t latest_slot_id, Util::DateTime latest_event_time, Callback callback) {
  auto request = createReq(MessageID::Guild_Chat_Recv);
  request->put("slot_id", latest_slot_id);
  request->put("req_time", latest_event_time);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Chat_Send(int32_t latest_slot_id, Util::DateTime latest_event_time, const std::string& message, Callback callback) {
  auto request = createReq(MessageID::Guild_Chat_Send);
  request->put("slot_id", latest_slot_id);
  request->put("req_time", latest_event_time);
  request->put("data", message);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Chat_Send_Emoticon(int32_t latest_slot_id, Util::DateTime latest_event_time, int32_t emoticon_id, Callback callback) {
  auto request = createReq(MessageID::Guild_Chat_Send_Emoticon);
  request->put("slot_id", latest_slot_id);
  request->put("req_time", latest_event_time);
  request->put("data", MsgPackValue(std::string()));
  request->put("emoticon_id", emoticon_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_CardSupport_Request(int32_t latest_slot_id, Util::DateTime latest_event_time, const std::string& message, int32_t card_ref_id, Callback callback) {
  auto request = createReq(MessageID::Guild_CardSupport_Request);
  request->put("slot_id", latest_slot_id);
  request->put("req_time", latest_event_time);
  request->put("data", message);
  request->put("ref_id", card_ref_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_CardSupport_Response(int32_t latest_slot_id, Util::DateTime latest_event_time, int32_t card_ref_id, int32_t request_user_id, int32_t request_sequnece, Callback callback) {
  auto request = createReq(MessageID::Guild_CardSupport_Response);
  request->put("slot_id", latest_slot_id);
  request->put("req_time", latest_event_time);
  request->put("ref_id", card_ref_id);
  request->put("target_user_id", request_user_id);
  request->put("seq", request_sequnece);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Replay_Share(int32_t latest_slot_id, Util::DateTime latest_event_time, const std::string& message, int32_t target_user_id, int64_t match_id, Callback callback) {
  auto request = createReq(MessageID::Guild_Replay_Share);
  request->put("slot_id", latest_slot_id);
  request->put("req_time", latest_event_time);
  request->put("data", message);
  request->put("target_user_id", target_user_id);
  request->put("match_id", match_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::GuildshipMatch_CreateRoom(int32_t latest_slot_id, Util::DateTime latest_event_time, const std::string& message, int32_t match_type, int32_t map_id, int32_t hero_id, int32_t client_code_version, Callback callback) {
  auto request = createReq(MessageID::Guild_Guildship_CreateRoom);
  request->put("slot_id", latest_slot_id);
  request->put("req_time", latest_event_time);
  request->put("data", message);
  request->put("match_type", match_type);
  request->put("map_id", map_id);
  request->put("hero_id", hero_id);
  request->put("client_code_version", client_code_version);
  Call(std::move(request), std::move(callback));
}

void HttpClient::GuildshipMatch_JoinRoom(const std::string& match_code, int32_t client_code_version, Callback callback) {
  auto request = createReq(MessageID::Guild_Guildship_JoinRoom);
  request->put("match_code", match_code);
  request->put("client_code_version", client_code_version);
  Call(std::move(request), std::move(callback));
}

void HttpClient::GuildshipMatch_CancelRoom(int32_t latest_slot_id, Util::DateTime latest_event_time, Callback callback) {
  auto request = createReq(MessageID::Guild_Guildship_CancelRoom);
  request->put("slot_id", latest_slot_id);
  request->put("req_time", latest_event_time);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Guild_Chat_PrevRecv(Util::DateTime chat_time, Util::DateTime banner_time, Callback callback) {
  auto request = createReq(MessageID::Guild_Chat_PrevRecv);
  request->put("chat_time", chat_time);
  request->put("banner_time", banner_time);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Friend_QueryShard(const std::vector<std::string>& friends, Callback callback) {
  auto request = createReq(MessageID::Friend_QueryShard);
  request->put("friends", friends);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Friend_Query(const std::string& region_name, int32_t shard_id, const std::vector<int32_t>& friends, Callback callback) {
  auto request = createReq(MessageID::Friend_Query);
  request->put("region", region_name);
  request->put("shard_id", shard_id);
  request->put("friends", friends);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Notice_Query(int32_t type, int64_t time_filter, Callback callback) {
  auto request = createReq(MessageID::Notice_Query);
  request->put("type", type);
  request->put("time_filter", time_filter);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Mail_Query(Callback callback) {
  auto request = createReq(MessageID::Mail_Query);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Mail_Delete(int32_t slot_id, Callback callback) {
  auto request = createReq(MessageID::Mail_Delete);
  request->put("slot_id", slot_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Mail_Claim(int32_t slot_id, Callback callback) {
  auto request = createReq(MessageID::Mail_Claim);
  request->put("slot_id", slot_id);
  Call(std::move(request), std::move(callback));
}

void HttpClient::Mail_HelpRequest(int32_t category, const std::string& Message, Callback callback) {
  auto request = createReq(MessageID::Mail_HelpRequest);
  request->put("category", category);
  request->put("message", Message);
  Call(std::move(request), std::move(callback));
}
