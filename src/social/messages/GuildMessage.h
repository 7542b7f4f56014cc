#pragma once
// The messages of the guild chat and the card-support list, one class per
// kind (`GameConst::Guild::ChatType`), each made from one chat row, banner
// row or open card-support request.
//
// A class read from the rows' JSON lists the fields read by name (its one
// field list); the rest it sets itself. Texts (`msg`, names, addresses) are
// other players' words: kept as they came, shown, never interpreted.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/RecordType.h"
#include "foundation/util/Util.h"
#include "userdata/battlelog/UserMatchLog4.h"

struct GuildMember;
struct GuildCardSupportRequest;
class GuildDataManager;

// Gives a JSON-read class its record type from its field list.
#define GUILD_MESSAGE_RECORD(Class)                                                  \
  static constexpr std::string_view msgpack_name = #Class;                           \
  static const RecordType& Type() {                                                  \
    static const RecordType type = RecordTypeFromMsgPackFields<Class>(msgpack_name); \
    return type;                                                                     \
  }

// The sender of a message, or the subject of a notice.
struct GuildMessageUserInfo {
  int32_t user_id = 0;
  std::string user_name;
  int32_t user_icon = 0;
  int32_t user_grade = 0;
  int32_t user_league = 1;

  static GuildMessageUserInfo From(const GuildMember& member);
  static void MsgPackFields(auto& f) {
    f("user_id", &GuildMessageUserInfo::user_id);
    f("user_name", &GuildMessageUserInfo::user_name);
    f("user_icon", &GuildMessageUserInfo::user_icon);
    f("user_grade", &GuildMessageUserInfo::user_grade);
    f("user_league", &GuildMessageUserInfo::user_league);
  }
  GUILD_MESSAGE_RECORD(GuildMessageUserInfo)
};

// A plain chat line, and the base of every kind.
class GuildMessage {
 public:
  virtual ~GuildMessage() = default;

  // True for a message the chat must not show (a newer protocol, a match
  // log that cannot be used, a room that cannot be joined).
  virtual bool message_delete() const { return false; }
  void Update(int32_t protocol_date_value, Util::DateTime event_time_value, int32_t slot_id) {
    protocol_date = protocol_date_value;
    event_time = event_time_value;
    ori_slot_id = slot_id;
  }
  // The message's age.
  Util::Ticks make_time() const { return Util::UtcNow() - event_time; }
  // Turns the message into the error message (a row that cannot be read).
  void MakeError();

  GuildMessageUserInfo ack_user;
  std::string msg;
  int32_t chat_type = 0;
  int32_t banner_id = 0;
  Util::DateTime event_time{};
  int32_t ori_slot_id = 0;
  int32_t protocol_date = 0;
  bool new_message = false;
  bool show_message = true;

  static void MsgPackFields(auto& f) { f("msg", &GuildMessage::msg); }
  GUILD_MESSAGE_RECORD(GuildMessage)
};

class GuildMessageEmoticon : public GuildMessage {
 public:
  int32_t emoticon_id = 0;

  static void MsgPackFields(auto& f) {
    GuildMessage::MsgPackFields(f);
    f("emoticon_id", &GuildMessageEmoticon::emoticon_id);
  }
  GUILD_MESSAGE_RECORD(GuildMessageEmoticon)
};

// Joins, leaves, promotions, demotions and bans; kind -1 for a notice of
// another type.
class GuildMessageBasicNotify : public GuildMessage {
 public:
  std::optional<GuildMessageUserInfo> obj_user;
};

// A member's open card-support request (support list).
class GuildMessageSupprot : public GuildMessage {
 public:
  void Setup(const GuildCardSupportRequest& request, const GuildMember& requester, const GuildDataManager& guild);
  void UpdateValue(const GuildCardSupportRequest& request);

  int32_t request_sequence = 0;
  int32_t request_card_ref_id = 0;
  int32_t request_card_amount = 0;
  int32_t response_card_amount = 0;
  int32_t prev_response_card_amount = 0;
  int32_t prev_my_response_card_amount = 0;
};

// A player asks to join (3), or the refused answer to that (202).
class GuildMessageJoinRequest : public GuildMessage {
 public:
  int32_t slot_id = 0;
  int32_t request_type = 0;
  bool accept = true;
  std::string ack_user_name;

  static void MsgPackFields(auto& f) {
    f("slot_id", &GuildMessageJoinRequest::slot_id);
    f("request_type", &GuildMessageJoinRequest::request_type);
    f("accept", &GuildMessageJoinRequest::accept);
    f("ack_user_name", &GuildMessageJoinRequest::ack_user_name);
  }
  GUILD_MESSAGE_RECORD(GuildMessageJoinRequest)
};

// Newer protocol, or a match log without owner or first member.
bool MatchLogMessageDeleted(int32_t protocol_date, const std::shared_ptr<UserMatchLog4>& log);

class GuildMessageGuildshipMatch : public GuildMessage {
 public:
  bool message_delete() const override { return MatchLogMessageDeleted(protocol_date, user_match_log); }

  int32_t user_hero = 0;
  int32_t user_hero_edge = 0;
  int32_t user_hero_skin = 0;
  int32_t status = 0;
  int32_t match_type = 0;
  int32_t map_id = 0;
  std::string join_user_name;
  int32_t join_user_icon = -1;
  int32_t join_user_hero = -1;
  int32_t join_user_hero_skin = -1;
  std::shared_ptr<UserMatchLog4> user_match_log;

  static void MsgPackFields(auto& f) {
    using Self = GuildMessageGuildshipMatch;
    f("user_hero", &Self::user_hero);
    f("user_hero_edge", &Self::user_hero_edge);
    f("user_hero_skin", &Self::user_hero_skin);
    f("status", &Self::status);
    f("match_type", &Self::match_type);
    f("map_id", &Self::map_id);
    f("join_user_name", &Self::join_user_name);
    f("join_user_icon", &Self::join_user_icon);
    f("join_user_hero", &Self::join_user_hero);
    f("join_user_hero_skin", &Self::join_user_hero_skin);
  }
  GUILD_MESSAGE_RECORD(GuildMessageGuildshipMatch)
};

class GuildMessageReplay : public GuildMessage {
 public:
  bool message_delete() const override { return MatchLogMessageDeleted(protocol_date, user_match_log); }

  std::shared_ptr<UserMatchLog4> user_match_log;
  int32_t cp = 0;
  int32_t ranking = 0;

  static void MsgPackFields(auto& f) {
    f("cp", &GuildMessageReplay::cp);
    f("ranking", &GuildMessageReplay::ranking);
  }
  GUILD_MESSAGE_RECORD(GuildMessageReplay)
};

// One seat of a 3v3 waiting room; `id` 0 is an empty seat.
struct GuildMessage_WaitingRoomMemberInfo {
  int32_t id = 0;
  int32_t slot_id = 0;
  std::string name;
  int32_t grade = 0;
  int32_t role = 0;
  int32_t hero_ref_id = 0;
  int32_t hero_edge_id = 0;
  int32_t hero_skin_id = 0;
  int32_t player_icon_ref_id = 0;

  static void MsgPackFields(auto& f) {
    using Self = GuildMessage_WaitingRoomMemberInfo;
    f("id", &Self::id);
    f("slot_id", &Self::slot_id);
    f("name", &Self::name);
    f("grade", &Self::grade);
    f("role", &Self::role);
    f("hero_ref_id", &Self::hero_ref_id);
    f("hero_edge_id", &Self::hero_edge_id);
    f("hero_skin_id", &Self::hero_skin_id);
    f("player_icon_ref_id", &Self::player_icon_ref_id);
  }
  GUILD_MESSAGE_RECORD(GuildMessage_WaitingRoomMemberInfo)
};

// A 3v3 waiting room. Its address is only held here: whoever connects
// checks it first.
class GuildMessageWaitingRoom : public GuildMessage {
 public:
  // Closed (status 0), another code version or reference revision, a newer
  // protocol, or not a team 3v3 room.
  bool message_delete() const override;
  // `id` as a 64-bit integer; -1 when it is not one.
  int64_t match_id() const;
  bool is_full_room() const;

  std::string id;
  int32_t match_type = 0;
  std::string server_addr;
  int32_t server_port = 0;
  int32_t client_code_version = 0;
  int32_t refdata_revision = 0;
  int32_t status = 0;
  std::vector<GuildMessage_WaitingRoomMemberInfo> list_match_member;

  static void MsgPackFields(auto& f) {
    using Self = GuildMessageWaitingRoom;
    f("id", &Self::id);
    f("match_type", &Self::match_type);
    f("server_addr", &Self::server_addr);
    f("server_port", &Self::server_port);
    f("client_code_version", &Self::client_code_version);
    f("refdata_revision", &Self::refdata_revision);
    f("status", &Self::status);
  }
  GUILD_MESSAGE_RECORD(GuildMessageWaitingRoom)
};

// Never made by the client.
class GuildMessageNotify : public GuildMessage {};

#undef GUILD_MESSAGE_RECORD
