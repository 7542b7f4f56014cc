/*
 * Turns a purchase reply into a plain struct that can be queried without the message. Read settles
 * the outcome first, and only a succeeded reply has its sync tree, reward row and holdings read.
 * The holdings come out of the sync tree, so they stay unset when that tree is missing. Changed
 * then compares them with earlier totals.
 */
#include "userdata/shop/ShopPurchaseReply.h"

#include <exception>
#include <vector>

#include "engine/log/Log.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/RewardRecords.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/sync/SyncData.h"

namespace {

// Each part is read on its own: one unreadable part leaves the others.
std::shared_ptr<SyncData> ReadSync(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get(NetConst::Message_SyncData);
  if (value == nullptr) return nullptr;
  try {
    return value->AsRecord<SyncData>();
  } catch (const std::exception& e) {
    engine::LogError("purchase reply : sync_data unreadable : {0}", e.what());
    return nullptr;
  }
}

std::shared_ptr<ExchangeResult> ReadReward(const MsgPackMessage& reply) {
  try {
    return ClientSyncData::GetSyncDataSingle<ExchangeResult>(NetConst::Message_CommonOutput, reply);
  } catch (const std::exception& e) {
    engine::LogError("purchase reply : common_output unreadable : {0}", e.what());
    return nullptr;
  }
}

void ReadHoldings(const SyncData& sync, ShopPurchaseReply& out) {
  try {
    if (std::shared_ptr<UserGameData> game = sync.GetDataSingle<UserGameData>()) out.cash = game->Cash();
  } catch (const std::exception& e) {
    engine::LogError("purchase reply : game row unreadable : {0}", e.what());
  }
  // A separate try block, so a game row that throws does not cost the card total.
  try {
    if (auto cards = sync.GetDataArray<CardItem>(); cards && !cards->empty()) {
      int64_t total = 0;
      for (const auto& card : *cards) total += card != nullptr ? card->count : 0;
      // Set only after the whole loop, and not for an empty table: an absent total is left out of
      // Changed, while a 0 would differ from an earlier 5.
      out.card_total = total;
    }
  } catch (const std::exception& e) {
    engine::LogError("purchase reply : card rows unreadable : {0}", e.what());
  }
}

}  // namespace

ShopPurchaseReply ShopPurchaseReply::Read(const std::shared_ptr<MsgPackMessage>& reply) {
  ShopPurchaseReply out;
  if (reply == nullptr) {
    out.error_message = "no reply";
    return out;
  }
  try {
    out.succeeded = reply->succeeded();
    out.error_message = reply->error_message().value_or(std::string());
  } catch (const std::exception& e) {
    // succeeded may already be true when error_message() throws, so it is taken back and the
    // payload below is not read.
    out.succeeded = false;
    out.error_message = e.what();
  }
  if (!out.succeeded) return out;
  out.sync = ReadSync(*reply);
  out.reward = ReadReward(*reply);
  if (out.sync != nullptr) ReadHoldings(*out.sync, out);
  return out;
}

// Absent values never count as a change: with cash 100 before and after, a card total of 7 against
// 5 gives true, and no card total gives false.
bool ShopPurchaseReply::Changed(int64_t cash_before, int64_t card_total_before) const {
  const bool cash_changed = cash.has_value() && *cash != cash_before;
  if (card_total.has_value()) return cash_changed || *card_total != card_total_before;
  return cash_changed;
}

std::optional<int64_t> ReadCheckResult(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get("check_result");
  if (value == nullptr) return std::nullopt;
  // Each integer kind is tried in turn and widened to 64 bits, so an unsigned 3000000000 stays
  // positive.
  if (const auto* small = value->Get<int32_t>()) return *small;
  if (const auto* big = value->Get<int64_t>()) return *big;
  if (const auto* unsigned_value = value->Get<uint32_t>()) return *unsigned_value;
  return std::nullopt;
}
