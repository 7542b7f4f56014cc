/*
 * Each row type here pairs a field list with a row key. MsgPackFields hands a visitor the wire
 * name and member pointer of each field, so one static template describes the row to whatever
 * visitor is passed, and GetSlotId gives the id the row is filed under. Rows with a slot_id field
 * return it unchanged, while GuildStatistics computes its id from two fields. Join requests and
 * invitations share fields and key through a common template base. The extern lines pair with the
 * instantiations in the two .cpp files, so a row type has to appear in both places.
 */
#pragma once
// The keyed-table guild records, one row each, filed by slot id: members,
// join requests and invitations, statistics, the blacklist, open card-support
// requests, chat and banner rows (guild side), and the player's own join
// requests and donations (user side).
//
// Names, chat `data` and the other texts are other players' words, held as
// they came; `firebase_token` is carried for push messages and never logged.
//
// The records' type code and table merges are compiled once, in
// GuildTableRecords.cpp and GuildTableRecords.Rows.cpp.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/util/Util.h"
#include "userdata/sync/UserDataBase.h"

// Rows are keyed by slot_id, not user_id, so finding a member by user id means looking through the
// rows. GuildMessageUserInfo::From copies user_id, name, player_icon, grade and league_ref_id into
// a chat message; point and firebase_token stay behind.
struct GuildMember : SyncRecord<GuildMember, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t user_id = 0;
  std::string name;
  int32_t player_icon = 0;
  int32_t grade = 0;
  int32_t league_ref_id = 0;
  int32_t point = 0;
  std::string firebase_token;

  static constexpr std::string_view msgpack_name = "GuildMember";
  // The visitor comes by lvalue reference, so it can gather state across the calls. A member added
  // to the struct without a line here stays unknown to the visitor and keeps its default value.
  static void MsgPackFields(auto& f) {
    f("slot_id", &GuildMember::slot_id);
    f("user_id", &GuildMember::user_id);
    f("name", &GuildMember::name);
    f("player_icon", &GuildMember::player_icon);
    f("grade", &GuildMember::grade);
    f("league_ref_id", &GuildMember::league_ref_id);
    f("point", &GuildMember::point);
    f("firebase_token", &GuildMember::firebase_token);
  }
  int32_t GetSlotId() const override;
};
MULTI_ROW_RECORD_EXTERN(GuildMember);

// A join request the guild received, or an invitation it sent.
template <class Self>
struct GuildMemberLink : SyncRecord<Self, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t user_id = 0;
  Util::DateTime requested_time{};

  // The pointers are typed as members of GuildMemberLink<Self>, not of Self. They still apply to a
  // Self object, as Self derives from this base, but a visitor that deduces the class from the
  // pointer gets the base.
  static void MsgPackFields(auto& f) {
    f("slot_id", &GuildMemberLink::slot_id);
    f("user_id", &GuildMemberLink::user_id);
    f("requested_time", &GuildMemberLink::requested_time);
  }
  int32_t GetSlotId() const override;
};

// The body has to stay visible in the header: an explicit instantiation emits only the members
// whose definitions it can see, and GuildTableRecords.cpp gets this one from here.
template <class Self>
int32_t GuildMemberLink<Self>::GetSlotId() const {
  return slot_id;
}

// Self is passed on to SyncRecord, so requests and invitations have separate SyncRecord bases and
// are unrelated types despite their equal fields. Only the wire name is added here.
struct GuildMemberRequest : GuildMemberLink<GuildMemberRequest> {
  static constexpr std::string_view msgpack_name = "GuildMemberRequest";
};
// Keeps including files from instantiating the base's non-inline members themselves. The matching
// explicit instantiation in GuildTableRecords.cpp supplies GetSlotId at link time.
extern template struct GuildMemberLink<GuildMemberRequest>;
MULTI_ROW_RECORD_EXTERN(GuildMemberRequest);

struct GuildMemberInvite : GuildMemberLink<GuildMemberInvite> {
  static constexpr std::string_view msgpack_name = "GuildMemberInvite";
};
extern template struct GuildMemberLink<GuildMemberInvite>;
MULTI_ROW_RECORD_EXTERN(GuildMemberInvite);

// Has no player name; user_id is the field it has in common with GuildMember.
struct GuildMemberStatistics : SyncRecord<GuildMemberStatistics, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t user_id = 0;
  int32_t cardsupport_point = 0;

  static constexpr std::string_view msgpack_name = "GuildMemberStatistics";
  static void MsgPackFields(auto& f) {
    f("slot_id", &GuildMemberStatistics::slot_id);
    f("user_id", &GuildMemberStatistics::user_id);
    f("cardsupport_point", &GuildMemberStatistics::cardsupport_point);
  }
  int32_t GetSlotId() const override;
};
MULTI_ROW_RECORD_EXTERN(GuildMemberStatistics);

// Has no slot_id field: statistics_type and view_sequence together form the key. A row with the
// same pair but a new statistics_point therefore has the same key as the earlier one.
struct GuildStatistics : SyncRecord<GuildStatistics, MultiRowDataBase> {
  int32_t statistics_type = 0;
  int32_t statistics_point = 0;
  int32_t view_sequence = 0;

  static constexpr std::string_view msgpack_name = "GuildStatistics";
  static void MsgPackFields(auto& f) {
    f("statistics_type", &GuildStatistics::statistics_type);
    f("statistics_point", &GuildStatistics::statistics_point);
    f("view_sequence", &GuildStatistics::view_sequence);
  }
  // Type 2 with sequence 15 gives 2015. Keys are unique only while view_sequence stays within 0 to
  // 999: type 1 with sequence 1000 gives 2000, the same as type 2 with sequence 0. The product
  // must also fit an int32_t, which limits type to 2147483. Being static, it lets a caller build
  // the key without a row, and GetSlotId uses the same formula.
  static constexpr int32_t MakeKey(int32_t type, int32_t view_sequence) { return type * 1000 + view_sequence; }
  int32_t GetSlotId() const override;
};
MULTI_ROW_RECORD_EXTERN(GuildStatistics);

struct GuildBlacklist : SyncRecord<GuildBlacklist, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t user_id = 0;
  int32_t type = 0;
  Util::DateTime registered_time{};
  int32_t duration_sec = 0;

  static constexpr std::string_view msgpack_name = "GuildBlacklist";
  static void MsgPackFields(auto& f) {
    f("slot_id", &GuildBlacklist::slot_id);
    f("user_id", &GuildBlacklist::user_id);
    f("type", &GuildBlacklist::type);
    f("registered_time", &GuildBlacklist::registered_time);
    f("duration_sec", &GuildBlacklist::duration_sec);
  }
  int32_t GetSlotId() const override;
};
MULTI_ROW_RECORD_EXTERN(GuildBlacklist);

struct GuildCardSupportRequest : SyncRecord<GuildCardSupportRequest, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t user_id = 0;
  Util::DateTime event_time{};
  // Together with user_id this tells one request from another: GuildMessageSupprot::Setup passes
  // the pair to Response_Count to get the player's own donations.
  int32_t request_sequence = 0;
  int32_t request_card_ref_id = 0;
  int32_t request_card_amount = 0;
  int32_t response_card_amount = 0;
  int32_t banner_id = 0;

  static constexpr std::string_view msgpack_name = "GuildCardSupportRequest";
  static void MsgPackFields(auto& f) {
    f("slot_id", &GuildCardSupportRequest::slot_id);
    f("user_id", &GuildCardSupportRequest::user_id);
    f("event_time", &GuildCardSupportRequest::event_time);
    f("request_sequence", &GuildCardSupportRequest::request_sequence);
    f("request_card_ref_id", &GuildCardSupportRequest::request_card_ref_id);
    f("request_card_amount", &GuildCardSupportRequest::request_card_amount);
    f("response_card_amount", &GuildCardSupportRequest::response_card_amount);
    f("banner_id", &GuildCardSupportRequest::banner_id);
  }
  int32_t GetSlotId() const override;
};
MULTI_ROW_RECORD_EXTERN(GuildCardSupportRequest);

// The record treats data as one plain string and does not parse it. Unlike GuildBanner, the row
// has no user id field of its own.
struct GuildChat : SyncRecord<GuildChat, MultiRowDataBase> {
  int32_t slot_id = 0;
  Util::DateTime event_time{};
  int32_t protocol_date = 0;
  std::string data;

  static constexpr std::string_view msgpack_name = "GuildChat";
  static void MsgPackFields(auto& f) {
    f("slot_id", &GuildChat::slot_id);
    f("event_time", &GuildChat::event_time);
    f("protocol_date", &GuildChat::protocol_date);
    f("data", &GuildChat::data);
  }
  int32_t GetSlotId() const override;
};
MULTI_ROW_RECORD_EXTERN(GuildChat);

struct GuildBanner : SyncRecord<GuildBanner, MultiRowDataBase> {
  int32_t slot_id = 0;
  Util::DateTime event_time{};
  int64_t event_tick = 0;
  int32_t protocol_date = 0;
  int32_t banner_id = 0;
  int32_t banner_type = 0;
  // uint8_t is normally unsigned char, so streams and some overloads treat it as a character;
  // convert it to int before printing.
  uint8_t banner_status = 0;
  int32_t owner_user_id = 0;
  std::string data;

  static constexpr std::string_view msgpack_name = "GuildBanner";
  static void MsgPackFields(auto& f) {
    f("slot_id", &GuildBanner::slot_id);
    f("event_time", &GuildBanner::event_time);
    f("event_tick", &GuildBanner::event_tick);
    f("protocol_date", &GuildBanner::protocol_date);
    f("banner_id", &GuildBanner::banner_id);
    f("banner_type", &GuildBanner::banner_type);
    f("banner_status", &GuildBanner::banner_status);
    f("owner_user_id", &GuildBanner::owner_user_id);
    f("data", &GuildBanner::data);
  }
  int32_t GetSlotId() const override;
};
MULTI_ROW_RECORD_EXTERN(GuildBanner);

// The player's side of a join request: it names the guild asked, where GuildMemberRequest names
// the user asking.
struct UserGuildMemberRequest : SyncRecord<UserGuildMemberRequest, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t guild_id = 0;
  int32_t join_status = 0;
  Util::DateTime requested_time{};

  static constexpr std::string_view msgpack_name = "UserGuildMemberRequest";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserGuildMemberRequest::slot_id);
    f("guild_id", &UserGuildMemberRequest::guild_id);
    f("join_status", &UserGuildMemberRequest::join_status);
    f("requested_time", &UserGuildMemberRequest::requested_time);
  }
  int32_t GetSlotId() const override;
};
MULTI_ROW_RECORD_EXTERN(UserGuildMemberRequest);

// A donation is matched to its request by request_user_id and request_sequence, which correspond
// to user_id and request_sequence in GuildCardSupportRequest. The donor is not stored, since these
// rows belong to the player.
struct UserGuildCardSupportResponse : SyncRecord<UserGuildCardSupportResponse, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t request_user_id = 0;
  int32_t request_sequence = 0;
  int32_t response_card_amount = 0;

  static constexpr std::string_view msgpack_name = "UserGuildCardSupportResponse";
  static void MsgPackFields(auto& f) {
    f("slot_id", &UserGuildCardSupportResponse::slot_id);
    f("request_user_id", &UserGuildCardSupportResponse::request_user_id);
    f("request_sequence", &UserGuildCardSupportResponse::request_sequence);
    f("response_card_amount", &UserGuildCardSupportResponse::response_card_amount);
  }
  int32_t GetSlotId() const override;
};
MULTI_ROW_RECORD_EXTERN(UserGuildCardSupportResponse);
