#pragma once
// The challenge run of the sample player, when switched on: the mode row (2
// free entries), the seven draft slots (the season hero 1008 alone in slot
// 0; a legendary card offered in slot 2, a hero card in slot 4), the best
// league raised to the one challenge mode needs, the score list (the season
// hero's best 754 tenths, another hero's) and the season hero's ranking of
// 45 with the player 12th. `ChallengeMode_Begin` starts a run,
// `ChallengeMode_Selection` stores a pick of the current slot's offers and
// completes the deck at the seventh; a reached play-time mark is claimed
// once. Called under the answers' lock.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleChallenge {
 public:
  static constexpr int32_t kSeasonHero = 1008;
  static constexpr int32_t kOtherHero = 1002;
  static constexpr int32_t kBestTime = 754;
  static constexpr int32_t kRankers = 45;
  static constexpr int32_t kOwnRank = 12;
  static constexpr int32_t kFreeEntries = 2;
  static constexpr int32_t kBestLeague = 3;
  static constexpr int kSlots = 7;
  // What a reached play-time mark pays (the sample table's mark at 754).
  static constexpr int32_t kPlayTimeRewardGold = 200;

  SampleChallenge();

  // Adds the run's rows to the login reply.
  void AddToLogin(nlohmann::ordered_json& login) const;
  // The reply to a challenge call or a challenge ranking; none for any other.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);

  // The offers of a slot, the first lowest.
  static const std::vector<int32_t>& Offers(int slot);
  static int64_t Packed(const std::vector<int32_t>& ids);
  static nlohmann::ordered_json Rankers(int32_t hero);
  // The best challenge match of a season-hero ranker (user 9000 + i): the
  // first nine have one, kFirstAuditMatch + i (the fourth ranker sharing
  // the third's), the others none (0). Their logs are the stored sample
  // log, but for kUnreadableAuditReplay, whose replay does not read, and
  // kOldAuditMatch, recorded with an older revision.
  static constexpr int64_t kFirstAuditMatch = 9101;
  static constexpr int64_t kUnreadableAuditReplay = 9108;
  static constexpr int64_t kOldAuditMatch = 9109;
  static int64_t BestMatchOf(int32_t user_id);
  // The deck of a ranker's best match: the season hero, then one card of
  // each slot's offers.
  static std::vector<int32_t> DeckOf(int32_t user_id);
  void SetAuditLog(int32_t replay_revision, std::vector<uint8_t> bytes);

 private:
  nlohmann::ordered_json ModeTable() const;
  nlohmann::ordered_json SlotTable(int only_slot) const;
  nlohmann::ordered_json Sync(int only_slot) const;

  int32_t mode_status_ = 0;
  int32_t slot_progress_ = 0;
  int32_t free_ticket_ = kFreeEntries;
  std::array<int32_t, kSlots> picks_{};
  std::shared_ptr<MsgPackMessage> PlayTimeRewardAnswer(const MsgPackMessage& request);
  std::vector<int32_t> claimed_play_times_;
  std::shared_ptr<MsgPackMessage> AuditLogAnswer(int32_t message_id, const MsgPackMessage& request) const;
  int32_t audit_revision_ = 0;
  std::vector<uint8_t> audit_log_;
};
