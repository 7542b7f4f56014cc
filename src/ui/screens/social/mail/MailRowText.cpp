/*
 * Turns a mail into the header and description of its row. MailRowText::Of switches on the mail's
 * numeric type and joins fixed string keys with values read from the mail's body; the attendance
 * and monthly pass types go through helpers that also cope with a missing reward. A result can
 * hold text, an empty string, which blanks the line, or no value, which leaves the line alone.
 */
#include "ui/screens/social/mail/MailRowText.h"

#include <chrono>

#include "engine/log/Log.h"
#include "refdata/RefRows.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/strings/StringManager.h"
#include "social/mail/UserMail.h"
#include "userdata/UserDataManager.h"

namespace {

// Looks up a key's text as it stands; UiFormat also fills its numbered places, so the order of the
// arguments must match the string table's {0}, {1} and so on.
std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }
std::string UiFormat(std::string_view key, const std::vector<std::string>& args) {
  return StringManager::Format(StringManager::FindUIString(key), args);
}

// The key's text with the month and day the mail arrived.
std::string MonthDay(std::string_view key, const UserMail& mail) {
  // Cuts the arrival time to whole days with no time zone conversion, so the date turns at the
  // clock's midnight and not at the player's. The numbers are not padded: 5 March gives "3" and
  // "5".
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(mail.received_time)};
  return UiFormat(key, {std::to_string(static_cast<unsigned>(date.month())), std::to_string(static_cast<unsigned>(date.day()))});
}

// Reads the value as a 32-bit integer before printing it, so it suits numeric body keys and not
// texts.
std::string Body(const UserMail& mail, std::string_view key) { return std::to_string(mail.getBodyValue<int32_t>(key)); }

// An attendance reward as its line names it: cards and packs by name,
// anything else by amount and name.
std::string RewardText(const MailAttendanceReward& reward) {
  // The name is needed in both cases. An amount of 300 and a name N give "300 N", while types 90,
  // 91 and 94 give N and drop the amount.
  const std::string name = StringManager::GetRewardString(reward.reward_type, reward.reward_id);
  if (reward.reward_type == 90 || reward.reward_type == 91 || reward.reward_type == 94) return name;
  return std::to_string(reward.reward_amount) + " " + name;
}

// Without today's reward the dated title is still returned and the description is blank;
// AttendanceEvent and MonthlyPass blank both lines in that case.
MailRowText Returner(const UserMail& mail) {
  auto today = mail.getBodyValue<std::shared_ptr<MailAttendanceReward>>("today_reward");
  if (today == nullptr) {
    engine::LogError("today_reward == null");
    return {MonthDay("MAIL_LOGIN_RETURNER_TITLE", mail), std::string()};
  }
  return {MonthDay("MAIL_LOGIN_RETURNER_TITLE", mail), UiFormat("MAIL_LOGIN_RETURNER_DESC", {RewardText(*today)})};
}

MailRowText AttendanceEvent(const UserMail& mail) {
  auto today = mail.getBodyValue<std::shared_ptr<MailAttendanceReward>>("today_reward");
  if (today == nullptr) return {std::string(), std::string()};
  auto next = mail.getBodyValue<std::shared_ptr<MailAttendanceReward>>("next_reward");
  // The description takes today's step, the next step, today's reward and the next reward. On the
  // last day there may be no next reward; 0 and an empty string then fill its places so the other
  // arguments keep their positions.
  return {MonthDay("MAIL_LOGIN_EVENT_TITLE_1", mail),
          UiFormat("MAIL_LOGIN_EVENT_DESC_1", {std::to_string(today->step), std::to_string(next ? next->step : 0),
                                               RewardText(*today), next ? RewardText(*next) : std::string()})};
}

// The last step of a monthly pass's board: the body's, else the player's
// board of today's reward, else the board's reference row.
int32_t MonthlyLastStep(const UserMail& mail, const MailAttendanceReward& today) {
  // A max_step of 0 in the body counts as not given and moves on to the player's board.
  if (const int32_t body = mail.getBodyValue<int32_t>("max_step"); body != 0) return body;
  if (UserDataManager::is_instance_created()) {
    const auto& boards = UserDataManager::instance().attendance_manager().dic_attendance();
    if (auto it = boards.find(today.id); it != boards.end() && it->second != nullptr) return it->second->max_step;
  }
  const RefAttendance* row = RefRows::Probe<RefAttendance>(today.reward_id);
  // With no source at all the answer is 0, so MonthlyPass does not mark a step of 1 or more as the
  // last.
  return row != nullptr ? row->max_step : 0;
}

MailRowText MonthlyPass(const UserMail& mail) {
  auto today = mail.getBodyValue<std::shared_ptr<MailAttendanceReward>>("today_reward");
  if (today == nullptr) return {std::string(), std::string()};
  const int32_t step = mail.getBodyValue<int32_t>("today_step");
  const int32_t last = MonthlyLastStep(mail, *today);
  // Step 30 of 30 passes "30", "30" and the last-day text to the title; step 12 passes "12", "30"
  // and an empty string, which keeps the argument's place filled.
  const bool is_last = step == last;
  return {UiFormat("MAIL_SHOP_MONTH_TITLE", {std::to_string(step), std::to_string(last), is_last ? Ui("MAIL_LAST") : ""}),
          UiFormat("MAIL_SHOP_MONTH_DESC", {std::to_string(step), std::to_string(today->reward_amount),
                                            is_last ? Ui("MAIL_SHOP_MONTH_LAST") : "", Ui("MAIL_SHOP_MONTH_THANKS")})};
}

MailRowText Titled(std::string_view header, std::string_view description) { return {Ui(header), Ui(description)}; }

}  // namespace

// A series at 2 of 3 gives "(2/3)". A total below 2 gives an empty string, so callers can append
// the result without a check.
std::string MailRowText::Series(const UserMail& mail) {
  if (mail.idx_total < 2) return std::string();
  return StringManager::Format("({0}/{1})", {std::to_string(mail.idx_cur), std::to_string(mail.idx_total)});
}

MailRowText MailRowText::Of(const UserMail& mail) {
  switch (mail.type) {
    case 1:
    case 2: {
      // The title in the header data is a string key to look up, while the body text is used as it
      // came. Header, title and text may each be absent, which blanks that line. The key is
      // reached through `header`, so `header` must stay in scope until the lookup is done.
      auto header = mail.header_data();
      const MsgPackValue* title = header != nullptr ? header->get("title") : nullptr;
      const std::string* key = title != nullptr ? title->Get<std::string>() : nullptr;
      const std::string* body = mail.body_text();
      return {key != nullptr ? Ui(*key) : std::string(), body != nullptr ? *body : std::string()};
    }
    case 3: return Titled("LEAGUE_END_TITLE", "MAIL_BODY_LEAGUE_SEASON_PRIZE");
    case 4: return {Ui("MAIL_COUPON_TITLE") + Series(mail), Ui("MAIL_COUPON_DESC")};
    case 5: return {Ui("MAIL_LEVELUP_REWARD_TITLE"), UiFormat("MAIL_LEVELUP_REWARD_DESC", {Body(mail, "level")})};
    case 6:
      // The body carries a league's reference id, not its name, so it is resolved before it goes
      // into the text.
      return {Ui("MAIL_PROMOTE_REWARD_TITLE"),
              UiFormat("MAIL_PROMOTE_REWARD_DESC", {StringManager::GetLeagueName(mail.getBodyValue<int32_t>("league_ref_id"))})};
    case 7: return Titled("MAIL_TITLE_GIFT_1", "MAIL_JOIN_CAFE_REWARD_DESC");
    case 10: return {MonthDay("MAIL_LOGIN_CHAIN_TITLE", mail), Ui("MAIL_LOGIN_CHAIN_DESC")};
    case 11: return {MonthDay("MAIL_LOGIN_ROOKIE_TITLE", mail), Ui("MAIL_LOGIN_ROOKIE_DESC_1")};
    case 12: return Returner(mail);
    case 13: return AttendanceEvent(mail);
    case 15: return MonthlyPass(mail);
    case 16: return Titled("MAIL_LOGIN_RETURNER2_TITLE", "MAIL_LOGIN_RETURNER2_DESC");
    case 30:
      return {UiFormat("MAIL_SHOP_COMBO_TITLE", {Body(mail, "item_idx"), Body(mail, "item_max_idx")}), Ui("MAIL_SHOP_COMBO_DESC")};
    case 31:
      return {UiFormat("MAIL_SHOP_BONUS_TITLE", {Body(mail, "point"), Body(mail, "item_idx"), Body(mail, "item_max_idx")}),
              Ui("MAIL_SHOP_BONUS_DESC")};
    // The guild types return no value here, not an empty string, so the row keeps its description
    // line until the guild's data provides the text.
    case 40: return {Ui("MAIL_GUILD_INVITE_TITLE"), std::nullopt};
    case 41: return {Ui("MAIL_GUILD_BANISH_TITLE"), std::nullopt};
    case 42: return {Ui("MAIL_GUILD_REFUSE_TITLE"), std::nullopt};
    case 50: return {Ui("MAIL_REWARD_BIND_ACCOUNT_TITLE") + Series(mail), Ui("MAIL_REWARD_BIND_ACCOUNT_DESC")};
    case 51: return {Ui("MAIL_REWARD_CBT_TITLE") + Series(mail), Ui("MAIL_REWARD_CBT_DESC")};
    case 52: return {Ui("MAIL_REWARD_CBT_RANKING_TITLE") + Series(mail), Ui("MAIL_REWARD_CBT_RANKING_DESC")};
    case 53: return {Ui("MAIL_REWARD_GLOBAL_TRANSFER_TITLE") + Series(mail), Ui("MAIL_REWARD_GLOBAL_TRANSFER_DESC")};
    case 54: return {Ui("MAIL_REWARD_GLOBAL_TRANSFER_PU_TITLE") + Series(mail), Ui("MAIL_REWARD_GLOBAL_TRANSFER_PU_DESC")};
    // A type without a case, such as 14, is logged and returns two empty optionals, so neither
    // line is changed. A new mail type needs its own case above.
    default:
      engine::LogError("_user_mail.type : {0}", mail.type);
      return {};
  }
}
