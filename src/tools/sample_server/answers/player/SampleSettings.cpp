/*
 * Keeps a player's settings: e-mail addresses by type, the country with its waiting time, used
 * coupons, the account-link reward and the current link code. Requests enter through Answer, which
 * hands each to one method; that method refuses bad input before it changes anything, then replies
 * with the tables that changed. Rewards go to the mailbox, not straight into the wallet. The same
 * table builders serve the replies and AddToLogin, so a later login shows what the calls changed.
 */
#include "tools/sample_server/answers/player/SampleSettings.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>
#include <stdexcept>
#include <string>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/answers/RequestText.h"
#include "tools/sample_server/answers/social/SampleMail.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;

std::string Text(const MsgPackMessage& request, std::string_view key) { return sample_answers::RequestText(request, key); }

}  // namespace

bool SampleSettings::LooksLikeAddress(std::string_view address) {
  // The length limit covers the whole text, including a name in front of angle brackets.
  if (address.empty() || address.size() > kMaxAddressBytes) return false;
  // A name before the address in angle brackets ("Name <me@mail.com>").
  if (const size_t open = address.find('<'); open != std::string_view::npos && address.back() == '>') {
    address = address.substr(open + 1, address.size() - open - 2);
  }
  const size_t at = address.find('@');
  if (at == 0 || at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) return false;
  for (const char c : address) {
    // The cast keeps bytes above 0x7f, as in UTF-8 text, from counting as negative and being
    // refused as control characters.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  const std::string_view domain = address.substr(at + 1);
  const size_t dot = domain.find('.');
  // The dot is tested first, so back() is not called on an empty domain, as in "me@".
  return dot != std::string_view::npos && dot > 0 && domain.back() != '.';
}

json SampleSettings::EmailTable(json rows) const {
  return {{"c", {"email_type", "email_address"}}, {"r", std::move(rows)}};
}

std::shared_ptr<MsgPackMessage> SampleSettings::Answer(int32_t message_id, const MsgPackMessage& request) {
  if (message_id == MessageID::RegistEmail) return RegisterEmail(request);
  if (message_id == MessageID::UseCoupon) return UseCoupon(request);
  if (message_id == MessageID::Brenlow_Account_Link_Reward) return LinkReward();
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  if (message_id == MessageID::CountryCodeChange) return ChangeCountry(request, now);
  // A wait that has passed is reported as 0, not as a negative number.
  if (message_id == MessageID::CountryCodeChangeCheck) {
    // The wait as decimal text, as the options read it.
    return ReplyJson::Pack(json{{"remain_tick", std::to_string(std::max<int64_t>(0, next_cc_change_ms_ - now))}});
  }
  return nullptr;
}

json SampleSettings::SystemTable() const {
  return {{"c", {"primary_gs", "next_cc_change_time"}}, {"r", json::array({json::array({"", next_cc_change_ms_})})}};
}

json SampleSettings::FlagTable() const {
  return {{"c", {"brenlow_acacount_link_reward"}}, {"r", json::array({json::array({link_reward_given_})})}};
}

// Given once per player. The reply carries just the flag; the rubies arrive by mail.
std::shared_ptr<MsgPackMessage> SampleSettings::LinkReward() {
  if (link_reward_given_) return ReplyJson::Refusal(NetConst::ErrorCode::ALREADY_COMPLETED, "the reward was given");
  link_reward_given_ = true;
  constexpr int32_t kRubies = 30;
  mail_.AddReward(kRubies, kLinkRewardRubies, kLinkRewardMail);
  json reply;
  reply["sync_data"]["/user"]["/flag"][""] = FlagTable();
  return ReplyJson::Pack(reply);
}

// A country is two capital letters (the country list's codes).
std::shared_ptr<MsgPackMessage> SampleSettings::ChangeCountry(const MsgPackMessage& request, int64_t now_ms) {
  const std::string cc = Text(request, "cc");
  if (cc.size() != 2 || !std::isupper(static_cast<unsigned char>(cc[0])) || !std::isupper(static_cast<unsigned char>(cc[1]))) {
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "not a country code");
  }
  if (now_ms < next_cc_change_ms_) {
    // The refusal's text is the remaining wait in milliseconds: with the next change at 5000 and
    // the time at 3000 it reads "2000".
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, std::to_string(next_cc_change_ms_ - now_ms));
  }
  json& columns = game_.at("c");
  // A game table without the country column gets it now, with an empty cell in each row so that
  // rows and columns stay the same length. This must come before the column lookup below.
  if (std::find(columns.begin(), columns.end(), "user_cc") == columns.end()) {
    columns.push_back("user_cc");
    for (json& row : game_.at("r")) row.push_back("");
  }
  game_.at("r").at(0).at(SampleTables::Col(game_, "user_cc")) = cc;
  next_cc_change_ms_ = now_ms + kCountryWaitMs;
  json reply;
  reply["sync_data"]["/user"]["/game"][""] = game_;
  reply["sync_data"]["/user"]["/system"][""] = SystemTable();
  return ReplyJson::Pack(reply);
}

// A known code is checked for its running period before earlier use, so a used coupon that has
// ended answers "unavailable period". A code that matches no coupon falls through to "not exists".
std::shared_ptr<MsgPackMessage> SampleSettings::UseCoupon(const MsgPackMessage& request) {
  const std::string code = Text(request, "value");
  for (const Coupon& coupon : kCoupons) {
    if (code != coupon.code) continue;
    if (!coupon.running) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, "unavailable period");
    for (const json& used : coupons_used_) {
      if (used == code) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, "used coupon");
    }
    // The code is noted as used along with the reward, which is what refuses it the next time.
    coupons_used_.push_back(code);
    mail_.AddReward(coupon.reward_type, coupon.amount);
    // The client reads the mailbox for the reward.
    return ReplyJson::Pack(json{{"sync_data", json::object()}});
  }
  return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "not exists");
}

// Holds one address per type: a second address of the same type replaces the first, and a new type
// is added. The reply has only the row just set, while the login sends them all.
std::shared_ptr<MsgPackMessage> SampleSettings::RegisterEmail(const MsgPackMessage& request) {
  const int64_t type = request.getLong("email_type");
  const std::string address = Text(request, "email_address");
  if (!LooksLikeAddress(address)) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "not an e-mail address");
  json row = json::array({type, address});
  bool replaced = false;
  for (json& held : emails_) {
    if (held.at(0) == type) {
      held = row;
      replaced = true;
    }
  }
  if (!replaced) emails_.push_back(row);
  json reply;
  reply["sync_data"]["/user"]["/email"][""] = EmailTable(json::array({row}));
  return ReplyJson::Pack(reply);
}

// Adds a table only when there is something to tell, so a player who changed nothing gets the
// login without these nodes.
void SampleSettings::AddToLogin(json& user) const {
  if (!emails_.empty()) user["/email"][""] = EmailTable(emails_);
  if (next_cc_change_ms_ > 0) user["/system"][""] = SystemTable();
  if (link_reward_given_) user["/flag"][""] = FlagTable();
}

// Reads and checks everything into locals before the first member is set, so a malformed state
// throws with the old settings intact. "emails" must be present; the other keys fall back to
// defaults when absent, though a value of the wrong type still throws.
void SampleSettings::Restore(const json& state) {
  const json table = EmailTable(state.at("emails"));
  SampleTables::Checked(table, "e-mail addresses");
  for (const json& row : table.at("r")) {
    // Kept addresses pass the same check as newly registered ones, so tightening LooksLikeAddress
    // would also make stored states with older addresses fail.
    if (!row.at(0).is_number_integer() || !row.at(1).is_string() || !LooksLikeAddress(row.at(1).get<std::string>())) {
      throw std::runtime_error("sample server: a kept e-mail address is malformed");
    }
  }
  const json& used = state.value("coupons_used", json::array());
  if (!used.is_array()) throw std::runtime_error("sample server: the used coupons are not a list");
  for (const json& code : used) {
    if (!code.is_string()) throw std::runtime_error("sample server: a used coupon is not a code");
  }
  const std::string link = state.value("link_code", std::string());
  const int64_t expires = state.value("link_expires_ms", int64_t{0});
  const int64_t last_login = state.value("last_login_s", int64_t{0});
  const int64_t next_cc_change = state.value("next_cc_change_ms", int64_t{0});
  const json& given = state.value("link_reward_given", json(false));
  if (!given.is_boolean()) throw std::runtime_error("sample server: the account-link reward flag is not a flag");
  emails_ = table.at("r");
  coupons_used_ = used;
  link_code_ = link;
  link_expires_ms_ = expires;
  last_login_s_ = last_login;
  next_cc_change_ms_ = next_cc_change;
  link_reward_given_ = given.get<bool>();
}

// Makes a new eight-character code and stores it with its end time. A player has one code at a
// time, so issuing another ends the earlier one at once.
std::string SampleSettings::IssueLink(int64_t now_ms) {
  // Letters and digits a person reads back without doubt (no 0/O, 1/I).
  static constexpr std::string_view kSymbols = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  static std::random_device random;
  // The distribution includes both ends, hence the minus one: 32 symbols give indexes 0 to 31.
  std::uniform_int_distribution<size_t> pick(0, kSymbols.size() - 1);
  std::string code;
  for (int i = 0; i < 8; ++i) code += kSymbols[pick(random)];
  link_code_ = code;
  link_expires_ms_ = now_ms + kLinkValidMs;
  return code;
}

// Only looks; the code stays usable until it expires or is replaced. At the very millisecond of
// link_expires_ms_ it already counts as expired.
SampleSettings::Link SampleSettings::LinkOf(const std::string& code, int64_t now_ms) const {
  // The test for an empty code is needed because link_code_ is itself empty after restoring a
  // state without a link, and the two would match.
  if (code.empty() || code != link_code_) return Link::kNone;
  return now_ms < link_expires_ms_ ? Link::kValid : Link::kExpired;
}
