/*
 * Test rows are built in two layers. The free functions make the JSON text of a row's data column,
 * and ChatRow, BannerRow and RequestRow put that text or plain numbers into arrays whose order
 * must match the column names in Chat, Banners and Requests. Those three write into the player's
 * store, Pass lets the message manager build its lists from it, and At, Count and Support read the
 * result. A test therefore calls InGuild, stores rows, passes, and then checks.
 */
#pragma once
// The player in guild 77 with members 42 (the player), 5, 6 and 7, and the
// chat, banner and card-support rows the message list is made from, written
// as the server writes them.

#include <optional>
#include <string>

#include "refdata/constants/ConstKeys.h"
#include "social/SocialFixture.h"
#include "social/SocialTime.h"
#include "userdata/LocalPref.h"

namespace socialtest {

// Without a name one is made from the id: User(5) is called "user5", which tests compare with.
inline json User(int32_t id, const std::string& name = "") {
  return json{{"user_id", id}, {"user_name", name.empty() ? "user" + std::to_string(id) : name}};
}

// The data column holds JSON as text, so the tree is dumped here and parsed again by the code
// under test.
inline std::string ChatLine(int32_t user, const std::string& msg) {
  return json{{"type", "chat"}, {"data_lv1", {{"type", "normal"}, {"common_user_info", User(user)}, {"msg", msg}}}}
      .dump();
}

// A notice whose type is in "data_lv2" ("quit_member", "promote"...).
inline std::string Notice(const std::string& type, int32_t user, std::optional<int32_t> other = std::nullopt) {
  json lv2{{"type", type}};
  // Without a second user the key is absent altogether, not null.
  if (other) lv2["common_user_info"] = User(*other);
  json lv1{{"type", "member"}, {"common_user_info", User(user)}, {"data_lv2", lv2}};
  return json{{"type", "notify"}, {"data_lv1", lv1}}.dump();
}

inline std::string JoinNotice(int32_t user) {
  return json{{"type", "notify"}, {"data_lv1", {{"type", "join_guild"}, {"common_user_info", User(user)}}}}.dump();
}

inline std::string BannerData(int32_t owner, json lv2, const std::string& msg = "") {
  return json{{"data_lv1", {{"common_user_info", User(owner)}, {"msg", msg}, {"data_lv2", std::move(lv2)}}}}.dump();
}

// A shared match log; "match_id" travels as text.
inline json Replay(json match_id, int32_t user_id = 5) {
  // match_id is taken as json so that a test can send a number where text is expected; a user_id
  // of 0 makes a log without an owner.
  return json{{"user_id", user_id}, {"match_id", std::move(match_id)}, {"match_type", 1},
              {"member_0", {{"user_id", user_id}, {"user_name", "Ann"}}}};
}

// Row times: minutes before the held clock's start.
inline constexpr int64_t T(int minutes_ago) { return kStartMs - minutes_ago * int64_t{60'000}; }

// At looks messages up by this key, so a test names a message by its row's time: T(30) is
// 1,800,000 ms before kStartMs.
inline int64_t Key(int64_t ms) { return SocialTime::MessageKey(Util::DateTimeFromUnixTimestamp(ms)); }

class GuildRowsFixture : public SocialFixture {
 protected:
  static constexpr int32_t kProtocol = 20191216;

  // The fixture does not call this itself; a derived test does, before it stores rows. Login comes
  // first, then one sync brings both the guild and the user's link to it, guild_id 77.
  void InGuild() {
    Login();
    json guild;
    guild[""] = Table({"guild_id", "name"}, json::array({{77, "Owls"}}));
    guild["/member"][""] = Table({"slot_id", "user_id", "name", "grade"},
                                 json::array({{1, 42, "me", 2}, {2, 5, "Ann", 1}, {3, 6, "Bo", 4}, {4, 7, "Cy", 4}}));
    Sync(json{{"/guild", guild}, {"/user", {{"/guild", {{"", Table({"guild_id"}, json::array({{77}}))}}}}}});
  }

  // Rows into the player's store, as a poll's reply brings them.
  static void Rows(const char* child, json table) {
    // The child is relative to "/guild", so "/chat" lands in "/guild/chat".
    Mine().Update("/guild", *Tree(json{{child, {{"", std::move(table)}}}}));
  }
  static void Chat(json rows) { Rows("/chat", Table({"slot_id", "event_time", "protocol_date", "data"}, rows)); }
  static void Banners(json rows) {
    // Values are matched to these names by position, so a change here must be made in BannerRow
    // too.
    Rows("/banner", Table({"slot_id", "event_time", "protocol_date", "banner_id", "banner_type", "banner_status",
                           "owner_user_id", "data"},
                          rows));
  }
  static void Requests(json rows) {
    // Requests lie one level deeper than Rows builds, hence a tree of their own.
    Mine().Update("/guild", *Tree(json{{"/cardsupport", {{"/request", {{"", Table({"slot_id", "user_id",
        "event_time", "request_sequence", "request_card_ref_id", "request_card_amount", "response_card_amount"},
        rows)}}}}}}));
  }
  static json ChatRow(int32_t slot, int64_t ms, const std::string& data) { return {slot, ms, kProtocol, data}; }
  static json BannerRow(int32_t slot, int64_t ms, int32_t banner_id, int32_t type, int32_t status, int32_t owner,
                        const std::string& data, int32_t protocol = kProtocol) {
    return {slot, ms, protocol, banner_id, type, status, owner, data};
  }
  static json RequestRow(int32_t slot, int32_t user, int64_t ms, int32_t sequence, int32_t amount, int32_t given) {
    return {slot, user, ms, sequence, 1001, amount, given};
  }
  static void SeenAt(int64_t ms) {
    LocalPref::setDateTimePrivate(Const::PrefID_GuildLastChatTime, Util::DateTimeFromUnixTimestamp(ms));
  }
  static void SupportSeenAt(int64_t ms) {
    LocalPref::setDateTimePrivate(Const::PrefID_GuildLastChatTime_Support, Util::DateTimeFromUnixTimestamp(ms));
  }

  static void Pass() { Messages().SetGuildMessage(); }
  static std::shared_ptr<GuildMessage> At(int64_t ms) {
    // Find gives null when nothing is held under the key, and At passes that on as an empty
    // pointer.
    const auto* message = Messages().dic_guild_message().Find(Key(ms));
    return message != nullptr ? *message : nullptr;
  }
  // Messages of a kind in the chat list.
  static int Count(int32_t chat_type) {
    // Error messages are held in this list too, so Count(-1) finds them.
    int n = 0;
    Messages().dic_guild_message().ForEach([&](int64_t, const std::shared_ptr<GuildMessage>& m) {
      n += m->chat_type == chat_type ? 1 : 0;
    });
    return n;
  }
  static int Support() { return Messages().dic_guild_message_support().Count(); }
};

}  // namespace socialtest
