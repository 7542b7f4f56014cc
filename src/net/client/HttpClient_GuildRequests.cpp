// Requests of guilds (membership, settings, information, search, chat,
// card support, shared replays and guild match rooms), friends, mail and
// notices. Chat requests start with the chat position pair: the newest
// chat slot and event time the client holds.
#include "net/http/MessageID.h"
#include "net/client/HttpClient.h"

// Request takes the message id and then field names and values in turn, so a name and its value
// must stay side by side. The method returns nothing: the outcome reaches the caller through the
// callback, which is moved into Call.
void HttpClient::Guild_Create_CheckName(const std::string& name, Callback callback) {
  Call(Request(MessageID::Guild_Create_CheckName, "name", name), std::move(callback));
}

// Carries the same seven fields, in the same order, as Guild_Set_Desc_N_Setting; the message id
// alone tells the two apart. The guild name is not among them, although Guild_Create_CheckName
// sends one.
void HttpClient::Guild_Create_Establish(int32_t icon, int32_t background, const std::string& slogan,
                                        const std::string& description, int32_t recruitment_type, int32_t min_cp,
                                        const std::string& cc, Callback callback) {
  Call(Request(MessageID::Guild_Create_Establish, "icon", icon, "background", background, "slogan", slogan,
               "description", description, "recruitment_type", recruitment_type, "min_cp", min_cp, "cc", cc),
       std::move(callback));
}

// Sends the full set of settings, not just what changed. A caller editing one of them, say min_cp,
// has to pass the current values of the other six too.
void HttpClient::Guild_Set_Desc_N_Setting(int32_t icon, int32_t background, const std::string& slogan,
                                          const std::string& description, int32_t recruitment_type, int32_t min_cp,
                                          const std::string& cc, Callback callback) {
  Call(Request(MessageID::Guild_Set_Desc_N_Setting, "icon", icon, "background", background, "slogan", slogan,
               "description", description, "recruitment_type", recruitment_type, "min_cp", min_cp, "cc", cc),
       std::move(callback));
}

void HttpClient::Guild_Leave_Quit(Callback callback) {
  Call(Request(MessageID::Guild_Leave_Quit), std::move(callback));
}

void HttpClient::Guild_Leave_Ban(int32_t target_user_id, Callback callback) {
  Call(Request(MessageID::Guild_Leave_Ban, "target_user_id", target_user_id), std::move(callback));
}

// The direction travels as a bool under the general name "data", which the chat requests use for
// their text. Passing true sends "data" = true for a promotion.
void HttpClient::Guild_Member_UpdateRole(int32_t target_user_id, bool is_promote, Callback callback) {
  Call(Request(MessageID::Guild_Member_UpdateRole, "target_user_id", target_user_id, "data", is_promote),
       std::move(callback));
}

void HttpClient::Guild_Join_Req(int32_t guild_id, Callback callback) {
  Call(Request(MessageID::Guild_Join_Req, "guild_id", guild_id), std::move(callback));
}

void HttpClient::Guild_Join_Req_Cancle(int32_t guild_id, Callback callback) {
  Call(Request(MessageID::Guild_Join_Req_Cancle, "guild_id", guild_id), std::move(callback));
}

// Answers one join request, named by both the user and the slot. Accepting and refusing share this
// message and differ in the "accept" flag.
void HttpClient::Guild_Join_Ack(int32_t target_user_id, int32_t slot_id, bool accept, Callback callback) {
  Call(Request(MessageID::Guild_Join_Ack, "target_user_id", target_user_id, "slot_id", slot_id, "accept", accept),
       std::move(callback));
}

void HttpClient::Guild_Invite_Req(int32_t target_user_id, Callback callback) {
  Call(Request(MessageID::Guild_Invite_Req, "target_user_id", target_user_id), std::move(callback));
}

// The mail slot of the invitation goes out as "slot_id". Chat requests use that same field name
// for the newest chat slot, so its meaning depends on the message id.
void HttpClient::Guild_Invite_Ack(int32_t invite_mail_slot_id, bool accept, Callback callback) {
  Call(Request(MessageID::Guild_Invite_Ack, "slot_id", invite_mail_slot_id, "accept", accept), std::move(callback));
}

// The whole list goes into one field, even though the field name "key" is singular.
void HttpClient::Guild_Info_Base(const std::vector<std::string>& array_full_path, Callback callback) {
  Call(Request(MessageID::Guild_Info_Base, "key", array_full_path), std::move(callback));
}

void HttpClient::Guild_Info_Profile(int32_t guild_id, Callback callback) {
  Call(Request(MessageID::Guild_Info_Profile, "guild_id", guild_id), std::move(callback));
}

// Every filter is part of each search, so there is no leaving one out. The bounds go as given:
// nothing here orders the minimum and maximum member counts or clamps them.
void HttpClient::Guild_Search(const std::string& search_string, int32_t min_member_count, int32_t max_member_count,
                              int32_t min_cp, const std::string& cc, bool is_able_to_join, Callback callback) {
  Call(Request(MessageID::Guild_Search, "search_string", search_string, "min_member_count", min_member_count,
               "max_member_count", max_member_count, "min_cp", min_cp, "cc", cc, "is_able_to_join", is_able_to_join),
       std::move(callback));
}

void HttpClient::Guild_Info_Statistics(int32_t guild_id, Callback callback) {
  Call(Request(MessageID::Guild_Info_Statistics, "guild_id", guild_id), std::move(callback));
}

void HttpClient::Guild_Info_Ranking(int32_t start, int32_t stop, int32_t type, int32_t ref_id, Callback callback) {
  Call(Request(MessageID::Guild_Info_Ranking, "start", start, "stop", stop, "type", type, "ref_id", ref_id),
       std::move(callback));
}

// "req_time" holds the event time passed in, not the moment of the request. Filling it with the
// current time would misstate what the client already has.
void HttpClient::Guild_Chat_Recv(int32_t latest_slot_id, Util::DateTime latest_event_time, Callback callback) {
  Call(Request(MessageID::Guild_Chat_Recv, "slot_id", latest_slot_id, "req_time", latest_event_time),
       std::move(callback));
}

// Sending a message also reports the chat position, in the same two fields as Guild_Chat_Recv,
// with the text following in "data".
void HttpClient::Guild_Chat_Send(int32_t latest_slot_id, Util::DateTime latest_event_time, const std::string& message,
                                 Callback callback) {
  Call(Request(MessageID::Guild_Chat_Send, "slot_id", latest_slot_id, "req_time", latest_event_time, "data", message),
       std::move(callback));
}

// Keeps the layout of Guild_Chat_Send, with an empty text in "data", and adds the emoticon in its
// own field. The explicit std::string gives "data" the same type in both messages.
void HttpClient::Guild_Chat_Send_Emoticon(int32_t latest_slot_id, Util::DateTime latest_event_time, int32_t emoticon_id,
                                          Callback callback) {
  Call(Request(MessageID::Guild_Chat_Send_Emoticon, "slot_id", latest_slot_id, "req_time", latest_event_time, "data",
               std::string(), "emoticon_id", emoticon_id),
       std::move(callback));
}

// The card is sent as "ref_id", the name Guild_CardSupport_Response uses for it as well.
void HttpClient::Guild_CardSupport_Request(int32_t latest_slot_id, Util::DateTime latest_event_time,
                                           const std::string& message, int32_t card_ref_id, Callback callback) {
  Call(Request(MessageID::Guild_CardSupport_Request, "slot_id", latest_slot_id, "req_time", latest_event_time, "data",
               message, "ref_id", card_ref_id),
       std::move(callback));
}

// The request being answered is described by the user who made it and its sequence number, sent as
// "target_user_id" and "seq". No text goes along, unlike in the request itself.
void HttpClient::Guild_CardSupport_Response(int32_t latest_slot_id, Util::DateTime latest_event_time,
                                            int32_t card_ref_id, int32_t request_user_id, int32_t request_sequnece,
                                            Callback callback) {
  Call(Request(MessageID::Guild_CardSupport_Response, "slot_id", latest_slot_id, "req_time", latest_event_time,
               "ref_id", card_ref_id, "target_user_id", request_user_id, "seq", request_sequnece),
       std::move(callback));
}

// match_id is 64 bits wide while the user and slot ids are 32. Holding it in an int32_t on the way
// here would corrupt any id above 2,147,483,647.
void HttpClient::Guild_Replay_Share(int32_t latest_slot_id, Util::DateTime latest_event_time,
                                    const std::string& message, int32_t target_user_id, int64_t match_id,
                                    Callback callback) {
  Call(Request(MessageID::Guild_Replay_Share, "slot_id", latest_slot_id, "req_time", latest_event_time, "data", message,
               "target_user_id", target_user_id, "match_id", match_id),
       std::move(callback));
}

// Besides the match setup, the room request carries the chat position and a text, as a chat
// message does. The client code version is sent here and again in GuildshipMatch_JoinRoom.
void HttpClient::GuildshipMatch_CreateRoom(int32_t latest_slot_id, Util::DateTime latest_event_time,
                                           const std::string& message, int32_t match_type, int32_t map_id,
                                           int32_t hero_id, int32_t client_code_version, Callback callback) {
  Call(Request(MessageID::Guild_Guildship_CreateRoom, "slot_id", latest_slot_id, "req_time", latest_event_time, "data",
               message, "match_type", match_type, "map_id", map_id, "hero_id", hero_id, "client_code_version",
               client_code_version),
       std::move(callback));
}

// A room is joined by its text match code. This request has no chat position pair, in contrast to
// creating and cancelling a room.
void HttpClient::GuildshipMatch_JoinRoom(const std::string& match_code, int32_t client_code_version,
                                         Callback callback) {
  Call(Request(MessageID::Guild_Guildship_JoinRoom, "match_code", match_code, "client_code_version",
               client_code_version),
       std::move(callback));
}

// No room is named in the request: it holds just the chat position, so the caller has no way to
// choose between rooms here.
void HttpClient::GuildshipMatch_CancelRoom(int32_t latest_slot_id, Util::DateTime latest_event_time,
                                           Callback callback) {
  Call(Request(MessageID::Guild_Guildship_CancelRoom, "slot_id", latest_slot_id, "req_time", latest_event_time),
       std::move(callback));
}

// Uses two separate times and no slot id, so the usual chat position pair cannot be passed in its
// place.
void HttpClient::Guild_Chat_PrevRecv(Util::DateTime chat_time, Util::DateTime banner_time, Callback callback) {
  Call(Request(MessageID::Guild_Chat_PrevRecv, "chat_time", chat_time, "banner_time", banner_time),
       std::move(callback));
}

// Friends are given as strings here but as int32_t ids in Friend_Query, so the two lists are not
// interchangeable.
void HttpClient::Friend_QueryShard(const std::vector<std::string>& friends, Callback callback) {
  Call(Request(MessageID::Friend_QueryShard, "friends", friends), std::move(callback));
}

// One request covers one region and one shard. Friends spread over two shards therefore take two
// calls, each with its own id list.
void HttpClient::Friend_Query(const std::string& region_name, int32_t shard_id, const std::vector<int32_t>& friends,
                              Callback callback) {
  Call(Request(MessageID::Friend_Query, "region", region_name, "shard_id", shard_id, "friends", friends),
       std::move(callback));
}

// time_filter is a plain 64-bit number, not a Util::DateTime as in the chat requests, so any
// conversion is up to the caller.
void HttpClient::Notice_Query(int32_t type, int64_t time_filter, Callback callback) {
  Call(Request(MessageID::Notice_Query, "type", type, "time_filter", time_filter), std::move(callback));
}

void HttpClient::Mail_Query(Callback callback) { Call(Request(MessageID::Mail_Query), std::move(callback)); }

// Mail is addressed by its slot, here as in Mail_Claim; swapping the message ids would delete what
// should be claimed.
void HttpClient::Mail_Delete(int32_t slot_id, Callback callback) {
  Call(Request(MessageID::Mail_Delete, "slot_id", slot_id), std::move(callback));
}

void HttpClient::Mail_Claim(int32_t slot_id, Callback callback) {
  Call(Request(MessageID::Mail_Claim, "slot_id", slot_id), std::move(callback));
}

// The text goes in a field called "message", not in "data" as chat text does.
void HttpClient::Mail_HelpRequest(int32_t category, const std::string& Message, Callback callback) {
  Call(Request(MessageID::Mail_HelpRequest, "category", category, "message", Message), std::move(callback));
}
