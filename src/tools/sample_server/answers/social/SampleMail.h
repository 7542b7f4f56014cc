#pragma once
// The sample player's mailbox and the mail calls the sample server answers:
// the query (a level-up reward, the second mail of a coupon series, a guild
// invitation and an operator's notice without reward), deleting and
// claiming a mail (it leaves the mailbox) and help requests (accepted).
// Answering a guild invitation takes its mail out too (SampleAnswers).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleMail {
 public:
  SampleMail();
  // The reply to a mail call; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);
  // The guild the invitation in `slot` invites to; none for any other mail.
  std::optional<int64_t> InvitationGuild(int64_t slot) const;
  // Takes the mail in `slot` out of the mailbox as deleted (1) or received
  // (2): the mail table syncing its leaving; none when there is no such mail.
  std::optional<nlohmann::ordered_json> Take(int64_t slot, int32_t state);
  // A reward of `reward_type` (10 gold, 30 rubies), into a new slot, as a
  // mail of `mail_type` (a coupon's by default).
  static constexpr int32_t kCouponMail = 4;
  void AddReward(int32_t reward_type, int64_t amount, int32_t mail_type = kCouponMail);
  // One day's step of an attendance board: its reward into a new slot, as
  // a mail of `mail_type` whose body names the step, the board's last step
  // and the step's reward row.
  struct BoardDay {
    int32_t mail_type = 0;
    int32_t attend_id = 0;
    int32_t step = 0;
    int32_t max_step = 0;
    int32_t reward_type = 0;
    int32_t reward_id = 0;
    int64_t reward_amount = 0;
  };
  void AddBoardDay(const BoardDay& day);
  // A guild's invitation sent by player `from`, into a new slot; none while
  // one of that guild waits in the mailbox.
  void AddInvitation(int64_t guild_id, int64_t from);
  // The mailbox as a stored state, and back; a malformed state throws and
  // changes nothing.
  nlohmann::ordered_json State() const;
  void Restore(const nlohmann::ordered_json& state);

 private:
  nlohmann::ordered_json Mailbox() const;
  int64_t NextSlot() const;
  std::shared_ptr<MsgPackMessage> Leave(const MsgPackMessage& request, int32_t state);

  nlohmann::ordered_json rows_;
  std::map<int64_t, int64_t> invitations_;  // mail slot -> guild id
};
