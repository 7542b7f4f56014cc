/*
 * Keeps a mailbox as a JSON table and changes it as mails arrive and leave. New mails are appended
 * under the number NextSlot gives; Take removes a row and returns it as a one-row table, which
 * Leave wraps for the delete and claim replies. A second map remembers which slots were guild
 * invitations and outlives the mails themselves, so both the row and the map entry have to exist
 * for an invitation to count. The class takes no lock of its own.
 */
#include "tools/sample_server/answers/social/SampleMail.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/Base64.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "social/mail/UserMail.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;

// A payload as the server packs it: a message of hashed keys, in base64.
std::string Payload(const std::vector<std::pair<std::string, MsgPackValue>>& entries) {
  MsgPackMessage message;
  for (const auto& [key, value] : entries) message.put(key, value);
  return EncodeBase64(message.Write());
}

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Shared by the first invitation's map entry, its mail body and the default in Restore, which have
// to name the same guild.
constexpr int32_t kInvitingGuild = 302;

// The rows are plain arrays in this order, so a new column has to be added to each row built
// below. The code also relies on positions: row[0] is the slot and row[2] the state.
json Columns() {
  return {"slot_id", "type", "state", "reward_type", "reward_id", "reward_amount", "idx_cur", "idx_total",
          "received_time", "expired_time", "header", "body"};
}

}  // namespace

SampleMail::SampleMail() {
  constexpr int32_t kInvitationSlot = 13;
  invitations_[kInvitationSlot] = kInvitingGuild;
  // The attendance mails' bodies carry their reward rows as records.
  UserMail::RegisterTypes();
  // The times are milliseconds relative to the start, so the mails are fresh on each run: slot 12
  // arrived 5 hours ago and expires in 48.
  const int64_t now = NowMs();
  const int64_t hour = 3'600'000;
  rows_ = json::array({
      {11, 5, 0, 30, 0, 20, 0, 0, now - 2 * hour, now + 144 * hour, "", Payload({{"level", MsgPackValue(12)}})},
      {12, 4, 0, 10, 0, 500, 2, 3, now - 5 * hour, now + 48 * hour, "", ""},
      {13, 40, 0, 0, 0, 0, 0, 0, now - 26 * hour, now + 120 * hour, "",
       Payload({{"guild_id", MsgPackValue(kInvitingGuild)}, {"client_id", MsgPackValue(9201)}})},
      {14, 2, 0, 0, 0, 0, 0, 0, now - 50 * hour, now + 300 * hour,
       Payload({{"title", MsgPackValue(std::string("MAIL_SAMPLE_NOTICE_TITLE"))}}),
       Payload({{"text", MsgPackValue(std::string("Thanks for playing <b>every</b> day!"))}})},
  });
}

json SampleMail::Mailbox() const {
  return {{"sync_data", {{"/user", {{"/mail", {{"", {{"c", Columns()}, {"r", rows_}}}}}}}}}};
}

json SampleMail::State() const {
  json invitations = json::object();
  for (const auto& [slot, guild] : invitations_) invitations[std::to_string(slot)] = guild;
  return {{"rows", rows_}, {"invitations", invitations}};
}

void SampleMail::Restore(const json& state) {
  // The state holds bare rows; the columns are put back so that the table can be checked like any
  // other.
  const json table = {{"c", Columns()}, {"r", state.at("rows")}};
  SampleTables::Checked(table, "mailbox");
  for (const json& row : table.at("r")) {
    if (!row[0].is_number_integer()) throw std::runtime_error("sample server: a mail's slot is not a number");
  }
  // A state without "invitations" gets the entry the constructor makes. It has no effect if mail
  // 13 has left the rows, since InvitationGuild looks for the row too.
  std::map<int64_t, int64_t> invitations = {{13, kInvitingGuild}};
  if (state.contains("invitations")) {
    invitations.clear();
    for (const auto& [slot, guild] : state.at("invitations").items()) invitations[std::stoll(slot)] = guild.get<int64_t>();
  }
  // The members are replaced last, after the steps that can throw on bad input, such as stoll on a
  // key that is no number.
  rows_ = table.at("r");
  invitations_ = std::move(invitations);
}

int64_t SampleMail::NextSlot() const {
  // One above the highest number in use, but at least 100: with slots 11 to 14 the next is 100,
  // then 101. The map is searched too, because an entry stays after its mail is taken; a reward
  // put into that slot would otherwise pass for an invitation.
  int64_t slot = 100;
  for (const json& row : rows_) slot = std::max(slot, row[0].get<int64_t>() + 1);
  for (const auto& [held, guild] : invitations_) slot = std::max(slot, held + 1);
  return slot;
}

void SampleMail::AddReward(int32_t reward_type, int64_t amount, int32_t mail_type) {
  constexpr int64_t kDay = 86'400'000;
  const int64_t now = NowMs();
  // The 1, 1 are idx_cur and idx_total, a series of a single mail. It expires after 30 days.
  rows_.push_back({NextSlot(), mail_type, 0, reward_type, 0, amount, 1, 1, now, now + 30 * kDay, "", ""});
}

void SampleMail::AddBoardDay(const BoardDay& day) {
  constexpr int64_t kDay = 86'400'000;
  constexpr int64_t kKeptDays = 7;
  const int64_t now = NowMs();
  // The reward is told twice: in the row's own columns and as a record inside the packed body.
  // Packing the record relies on the types the constructor registered.
  auto reward = std::make_shared<MailAttendanceReward>();
  reward->id = day.attend_id;
  reward->step = day.step;
  reward->need_cnt = day.step;
  reward->reward_type = day.reward_type;
  reward->reward_id = day.reward_id;
  reward->reward_amount = static_cast<int32_t>(day.reward_amount);
  rows_.push_back({NextSlot(), day.mail_type, 0, day.reward_type, day.reward_id, day.reward_amount, 0, 0, now,
                   now + kKeptDays * kDay, "",
                   Payload({{"today_step", MsgPackValue(day.step)},
                            {"max_step", MsgPackValue(day.max_step)},
                            {"today_reward", MsgPackValue::Record(reward)}})});
}

void SampleMail::AddInvitation(int64_t guild_id, int64_t from) {
  // One invitation of a guild waits at a time: invitations sent again and
  // again fill no one's mailbox.
  for (const auto& [held, guild] : invitations_) {
    // The map entry alone does not block a guild: once its mail is taken, InvitationGuild returns
    // none and the guild can invite again.
    if (guild == guild_id && InvitationGuild(held)) return;
  }
  // Taken before the row is added, so that the row and the map entry share one number.
  const int64_t slot = NextSlot();
  constexpr int64_t kDay = 86'400'000;
  const int64_t now = NowMs();
  rows_.push_back({slot, 40, 0, 0, 0, 0, 0, 0, now, now + 7 * kDay, "",
                   Payload({{"guild_id", MsgPackValue(static_cast<int32_t>(guild_id))},
                            {"client_id", MsgPackValue(static_cast<int32_t>(from))}})});
  invitations_[slot] = guild_id;
}

std::optional<int64_t> SampleMail::InvitationGuild(int64_t slot) const {
  auto invitation = invitations_.find(slot);
  if (invitation == invitations_.end()) return std::nullopt;
  for (const json& row : rows_) {
    if (row[0] == slot) return invitation->second;
  }
  return std::nullopt;
}

std::optional<json> SampleMail::Take(int64_t slot, int32_t state) {
  for (auto it = rows_.begin(); it != rows_.end(); ++it) {
    if ((*it)[0] != slot) continue;
    // Copied before the erase, which destroys the element. The new state exists only in the
    // returned copy, and the loop has to end here because the iterator is no longer valid.
    json row = *it;
    row[2] = state;
    rows_.erase(it);
    return json{{"c", Columns()}, {"r", json::array({row})}};
  }
  return std::nullopt;
}

// Deleting and claiming differ only in the state number sent back; no reward is paid in this
// class. A second call for the same slot finds no row and is refused.
std::shared_ptr<MsgPackMessage> SampleMail::Leave(const MsgPackMessage& request, int32_t state) {
  std::optional<json> gone = Take(request.getLong("slot_id"), state);
  if (!gone) return ReplyJson::Refusal(18, "no such mail");
  return ReplyJson::Pack({{"sync_data", {{"/user", {{"/mail", {{"", *gone}}}}}}}});
}

std::shared_ptr<MsgPackMessage> SampleMail::Answer(int32_t message_id, const MsgPackMessage& request) {
  switch (message_id) {
    case MessageID::Mail_Query:
      return ReplyJson::Pack(Mailbox());
    case MessageID::Mail_Delete:
      return Leave(request, 1);
    case MessageID::Mail_Claim:
      return Leave(request, 2);
    case MessageID::Mail_HelpRequest:
      return ReplyJson::Pack(json{{"sync_data", json::object()}});
    default:
      return nullptr;
  }
}
