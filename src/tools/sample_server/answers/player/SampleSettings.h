#pragma once
// The player's own settings the server keeps: the e-mail addresses the
// player registers, one of each kind. An address is taken when it has the
// shape of one (a local part, an "@" and a domain with a dot, no spaces,
// at most 254 bytes; a name may stand before it in angle brackets); anything else is refused INVALID_PARAM, as the
// client's e-mail screen expects. The login brings the addresses kept.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class MsgPackMessage;
class SampleMail;

class SampleSettings {
 public:
  static constexpr size_t kMaxAddressBytes = 254;
  struct Coupon {
    const char* code;
    int32_t reward_type;  // 10 gold, 30 rubies
    int64_t amount;
    bool running;
  };
  static constexpr Coupon kCoupons[] = {
      {"SAMPLE-GOLD", 10, 500, true}, {"SAMPLE-RUBY", 30, 20, true}, {"SAMPLE-LAUNCH", 10, 1000, false}};

  static constexpr int64_t kLinkValidMs = 10 * 60'000;
  enum class Link { kNone, kExpired, kValid };

  static constexpr int64_t kCountryWaitMs = 30LL * 24 * 3'600'000;
  // The account-link reward, once an account: rubies by a mail of the
  // account-link kind; the flag row tells the client it was given.
  static constexpr int32_t kLinkRewardMail = 50;
  static constexpr int64_t kLinkRewardRubies = 50;

  // `game_table`: the player's game row, where the country is kept.
  SampleSettings(SampleMail& mail, nlohmann::ordered_json& game_table) : mail_(mail), game_(game_table) {}
  // A new link code, replacing the account's earlier one.
  std::string IssueLink(int64_t now_ms);
  int64_t link_expires_ms() const { return link_expires_ms_; }
  // What `code` is to this account at `now_ms`.
  Link LinkOf(const std::string& code, int64_t now_ms) const;
  void SpendLink() { link_code_.clear(); }
  // The last login, in Unix seconds (0: none yet).
  int64_t last_login_s() const { return last_login_s_; }
  void set_last_login_s(int64_t at) { last_login_s_ = at; }

  // The reply to a settings call; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);
  void AddToLogin(nlohmann::ordered_json& user) const;
  // The settings as a stored state, and back; a malformed state throws and
  // changes nothing.
  nlohmann::ordered_json State() const {
    return {{"emails", emails_}, {"coupons_used", coupons_used_}, {"link_code", link_code_},
            {"link_expires_ms", link_expires_ms_}, {"last_login_s", last_login_s_},
            {"next_cc_change_ms", next_cc_change_ms_}, {"link_reward_given", link_reward_given_}};
  }
  void Restore(const nlohmann::ordered_json& state);

  static bool LooksLikeAddress(std::string_view address);

 private:
  nlohmann::ordered_json EmailTable(nlohmann::ordered_json rows) const;
  std::shared_ptr<MsgPackMessage> RegisterEmail(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> UseCoupon(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> ChangeCountry(const MsgPackMessage& request, int64_t now_ms);
  nlohmann::ordered_json SystemTable() const;
  nlohmann::ordered_json FlagTable() const;
  std::shared_ptr<MsgPackMessage> LinkReward();

  SampleMail& mail_;
  nlohmann::ordered_json& game_;
  int64_t next_cc_change_ms_ = 0;
  nlohmann::ordered_json emails_ = nlohmann::ordered_json::array();  // [email_type, email_address]
  nlohmann::ordered_json coupons_used_ = nlohmann::ordered_json::array();  // codes
  std::string link_code_;
  int64_t link_expires_ms_ = 0;
  int64_t last_login_s_ = 0;
  bool link_reward_given_ = false;
};
