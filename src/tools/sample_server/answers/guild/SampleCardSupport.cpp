// The sample server's card support: the player's requests and donations in
// the guild the player is in.

#include <algorithm>
#include <utility>

#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/answers/guild/SampleGuilds.h"

namespace {

using json = nlohmann::ordered_json;

// The wait before the next request and the time to the daily reset.
constexpr int64_t kCoolDownMs = 8LL * 3'600'000;
// 5 h 20 min, or 19,200,000 ms. It is sent as this same remaining time in each reply, whatever the
// clock says.
constexpr int64_t kResetMs = 5LL * 3'600'000 + 20 * 60'000;
// Cards one request brings (the sample's league row, normal cards).
constexpr int64_t kAskedAmount = 5;
constexpr int32_t kNoticeProtocolDate = 20191216;

// Rows are plain arrays, so their values must stand in this order. SupportRequest fills them by
// position and Donate reads the slot id as element 0.
const json kRequestColumns = {"slot_id", "user_id", "event_time", "request_sequence", "request_card_ref_id",
                              "request_card_amount", "response_card_amount", "banner_id"};

// An unknown name gives the number of columns instead of throwing here; row.at() then throws for a
// row no longer than the column list.
size_t Column(const json& table, const std::string& name) {
  const json& columns = table.at("c");
  return static_cast<size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
}

// Creates the table on first use. The reference leads into the guild's own JSON, so what callers
// change in it stays with the guild.
json& Requests(json& guild) {
  json& table = guild["/cardsupport"]["/request"][""];
  if (!table.contains("c")) table = {{"c", kRequestColumns}, {"r", json::array()}};
  return table;
}

json Reply(json sync) {
  json reply;
  reply["sync_data"] = std::move(sync);
  return reply;
}

}  // namespace

// The table sits under the empty key, which leaves room for Donate to add "/response" beside it.
json SampleGuilds::UserSupport() const {
  json table = {{"c", {"request_card_ref_id", "request_card_amount", "response_card_amount",
                       "response_card_limit_ref_id", "next_request_tick", "next_reset_tick"}}};
  table["r"] = json::array({json::array({0, 0, Me().support_given_today, 1, Me().support_next_request_ms, kResetMs})});
  return {{"", table}};
}

std::shared_ptr<MsgPackMessage> SampleGuilds::SupportRequest(const MsgPackMessage& request) {
  json* guild = FindMutable(Me().guild);
  if (guild == nullptr) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  // Any wait above zero refuses. A granted request sets it to the full 28,800,000 ms further down,
  // after the guild and wait checks have passed.
  if (Me().support_next_request_ms > 0) return ReplyJson::Refusal(18, "asked already");
  json& table = Requests(*guild);
  json& rows = table.at("r");
  // The player's earlier request is replaced by the new one.
  const size_t user = Column(table, "user_id");
  rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const json& r) { return r.at(user) == player_id_; }), rows.end());
  ++support_sequence_;
  const int64_t slot = 900 + support_sequence_;
  ++chat_slot_;
  // The event time comes from the counter, not the clock: a chat_slot_ of 101 gives
  // 1,700,000,101,000, and each step adds one second. Give numbers its notices from the same
  // counter.
  json row = json::array({slot, player_id_, 1'700'000'000'000 + chat_slot_ * 1000, support_sequence_,
                          request.getLong("ref_id"), kAskedAmount, 0, 0});
  rows.push_back(row);
  Me().support_next_request_ms = kCoolDownMs;
  json sync;
  sync["/guild"]["/cardsupport"]["/request"][""] = {{"c", kRequestColumns}, {"r", json::array({row})}};
  sync["/user"]["/guild"]["/cardsupport"] = UserSupport();
  return ReplyJson::Pack(Reply(std::move(sync)));
}

// An empty payment makes Donate skip the paying step.
std::shared_ptr<MsgPackMessage> SampleGuilds::SupportResponse(const MsgPackMessage& request) { return Donate(request, {}); }

// Finds the request by user and sequence, checks that it has room, takes the payment, and only
// then counts the copy and builds the reply. Keep the changes after the payment, since a refusal
// there returns at once.
std::shared_ptr<MsgPackMessage> SampleGuilds::Donate(const MsgPackMessage& request, const DonationPayment& pay) {
  json* guild = FindMutable(Me().guild);
  if (guild == nullptr) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  json& table = Requests(*guild);
  const size_t user = Column(table, "user_id"), seq = Column(table, "request_sequence");
  const size_t asked = Column(table, "request_card_amount"), given = Column(table, "response_card_amount");
  const int64_t target = request.getLong("target_user_id"), sequence = request.getLong("seq");
  for (json& row : table.at("r")) {
    // The sequence must match too: a request replaced by a newer one of the same user is no longer
    // found and ends in the last refusal.
    if (row.at(user) != target || row.at(seq) != sequence) continue;
    // With 5 asked, a request at 4 takes one more copy and stands at 5; the next donation is
    // refused.
    if (row.at(given).get<int64_t>() >= row.at(asked).get<int64_t>()) return ReplyJson::Refusal(18, "request served");
    const auto card = row.at(Column(table, "request_card_ref_id")).get<int32_t>();
    // The donor pays first: a donor who cannot give changes nothing.
    json reply = json::object();
    if (pay) {
      if (std::optional<std::string> refused = pay(card, reply)) return ReplyJson::Refusal(18, *refused);
    }
    row.at(given) = row.at(given).get<int64_t>() + 1;
    ++Me().support_given_today;
    // A player of this server receives the copy.
    if (members_.count(target) > 0) Give(target, card, player_id_, player_name_, Now());
    // Taken by reference from the reply that pay was handed, so sync data it put there is added
    // to, not started afresh.
    json& sync = reply["sync_data"];
    sync["/guild"]["/cardsupport"]["/request"][""] = {{"c", kRequestColumns}, {"r", json::array({row})}};
    sync["/user"]["/guild"]["/cardsupport"] = UserSupport();
    json mine = {{"c", {"slot_id", "request_user_id", "request_sequence", "response_card_amount"}}};
    // Counted per request slot, apart from the day's total, which runs across all requests.
    const int64_t mine_given = ++Me().support_given_by_slot[row.at(0).get<int64_t>()];
    mine["r"] = json::array({json::array({row.at(0), target, sequence, mine_given})});
    // Must follow the UserSupport assignment, which replaces the whole "/cardsupport" node and
    // would drop these rows.
    sync["/user"]["/guild"]["/cardsupport"]["/response"][""] = mine;
    return ReplyJson::Pack(reply);
  }
  return ReplyJson::Refusal(18, "no such request");
}

// Looking up the user here creates a membership when there is none, which is why Donate checks
// members_ first. The copy is only counted under its card id until TakeGiven collects it, while
// the notice is queued separately.
void SampleGuilds::Give(int64_t user_id, int32_t card, int64_t giver_id, const std::string& giver_name, int64_t at_ms) {
  Membership& member = members_[user_id];
  ++member.received[card];
  const json data = {{"type", "guild"},
                     {"data_lv1", {{"type", "cardsupport_response"},
                                   {"response_user_id", giver_id},
                                   {"response_user_name", giver_name},
                                   {"card_ref_id", card}}}};
  // The details go in as JSON text, not as a nested object.
  member.notices.push_back(json::array({++chat_slot_, at_ms, kNoticeProtocolDate, data.dump(), false}));
}

// Hands over the waiting copies, card id to count, and leaves the member's map empty, so a second
// call does not deliver them again. Notices stay queued, and an unknown user gets an empty map
// without gaining a membership.
std::map<int32_t, int64_t> SampleGuilds::TakeGiven(int64_t user_id) {
  auto it = members_.find(user_id);
  if (it == members_.end()) return {};
  return std::exchange(it->second.received, {});
}
