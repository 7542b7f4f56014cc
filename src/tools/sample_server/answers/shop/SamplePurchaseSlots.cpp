// The purchase mailbox: a slot taken for a store product, numbered by the
// client, then received.
#include <algorithm>

#include <fmt/format.h>

#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/answers/shop/SampleShop.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::FindRow;
using SampleTables::OneRow;
using SampleTables::Whole;
using Error = NetConst::ErrorCode;

// At most this many slots wait unreceived, and as many received ones are
// kept: a client taking slots without end does not grow the player's
// record without end.
constexpr size_t kMaxOpenSlots = 20;

json Synced(const json& table, const json& row) {
  json reply;
  reply["sync_data"]["/user"]["/purchase"]["/recv"][""] = OneRow(table, row);
  return reply;
}

}  // namespace

std::shared_ptr<MsgPackMessage> SampleShop::TakePurchaseSlot(const MsgPackMessage& request) {
  const MsgPackValue* value = request.get("data");
  const std::string* key = value != nullptr ? value->Get<std::string>() : nullptr;
  if (key == nullptr || !products_.contains(*key)) return ReplyJson::Refusal(kRefused, "unknown product");
  json& rows = purchase_slots_.at("r");
  int64_t next = 1;
  size_t open = 0;
  for (const json& row : rows) {
    next = std::max(next, Whole(row.at(Col(purchase_slots_, "slot_id"))) + 1);
    if (!row.at(Col(purchase_slots_, "recv")).get<bool>()) ++open;
  }
  if (open >= kMaxOpenSlots) return ReplyJson::Refusal(Error::REACH_TO_LIMIT, "too many purchases wait");
  // The oldest received slots go once as many are kept.
  size_t received = rows.size() - open;
  for (size_t i = 0; i < rows.size() && received >= kMaxOpenSlots;) {
    if (rows[i].at(Col(purchase_slots_, "recv")).get<bool>()) {
      rows.erase(i);
      --received;
    } else {
      ++i;
    }
  }
  rows.push_back({next, *key, 0, false, false});
  return ReplyJson::Pack(Synced(purchase_slots_, rows.back()));
}

std::shared_ptr<MsgPackMessage> SampleShop::MarkPurchaseSlot(const MsgPackMessage& request, bool receive) {
  const int64_t slot = request.getLong("slot_id");
  json* row = FindRow(purchase_slots_, {{"slot_id", slot}});
  if (row == nullptr) return ReplyJson::Refusal(Error::INVALID_PARAM, fmt::format("no purchase slot {}", slot));
  json& received = row->at(Col(purchase_slots_, "recv"));
  if (received.get<bool>()) return ReplyJson::Refusal(Error::ALREADY_COMPLETED, "the purchase was received");
  if (receive) {
    received = true;
    row->at(Col(purchase_slots_, "callback")) = true;
  } else {
    row->at(Col(purchase_slots_, "client_seq")) = request.getLong("seq");
  }
  return ReplyJson::Pack(Synced(purchase_slots_, *row));
}
