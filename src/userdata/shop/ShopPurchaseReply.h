#pragma once
// The game server's answer to a store receipt (and its pre-check), read
// once, before anything is applied. Everything in it is outside input: a
// missing or mistyped part reads as absent, never as a grant. A reply
// counts as succeeded only when its "result" is 1.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class MsgPackMessage;
class SyncData;
struct ExchangeResult;

struct ShopPurchaseReply {
  bool succeeded = false;
  std::string error_message;
  // The reply's sync tree; null when absent or not a tree.
  std::shared_ptr<SyncData> sync;
  // The single "common_output" row; null when absent, unreadable or not
  // exactly one row.
  std::shared_ptr<ExchangeResult> reward;
  // The synced game row's cash (system + bought); none without a readable row.
  std::optional<int64_t> cash;
  // The sum of the synced cards' counts; none without card rows.
  std::optional<int64_t> card_total;

  static ShopPurchaseReply Read(const std::shared_ptr<MsgPackMessage>& reply);
  // Whether the purchase changed what the player holds: the cash moved, or
  // the synced cards' total differs from the total before.
  bool Changed(int64_t cash_before, int64_t card_total_before) const;
};

// The pre-purchase check's "check_result": a whole number, else none.
std::optional<int64_t> ReadCheckResult(const MsgPackMessage& reply);
