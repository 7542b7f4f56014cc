/*
 * Answers spins and event-coin purchases by changing tables held in memory and sending the changed
 * tables back under "/user"; other calls are offered to the treasure board. A table keeps its
 * column names in "c" and its rows as arrays in "r", so cells are found through Col. Gold is
 * written to the game table held by reference, which must outlive this object. A null answer means
 * the call was not taken here.
 */
#include "tools/sample_server/answers/shop/SampleRoulette.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"
#include "tools/sample_server/answers/shop/SampleTreasure.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::Whole;
using SampleTables::Read;

constexpr int kDailySpins = 10;
constexpr int kFreeSpins = 1;
constexpr int kBonusInterval = 5;
constexpr int64_t kBonusGold = 300;
constexpr int32_t kRefused = 8;
// The slots a spin wins in turn, with the gold each pays.
constexpr std::array<std::pair<int32_t, int64_t>, 4> kRound{{{11, 150}, {13, 0}, {17, 300}, {15, 0}}};

}  // namespace

SampleRoulette::SampleRoulette(const std::filesystem::path& data_folder, nlohmann::ordered_json& game_table)
    : tables_(Read(data_folder / "sample_server" / "roulette.json")),
      event_tables_(Read(data_folder / "sample_server" / "event_shop.json")),
      products_(Read(data_folder / "refdata" / "RefEventCoinShopProduct.json")),
      game_(game_table),
      treasure_(std::make_unique<SampleTreasure>(data_folder, game_table)) {}

// Defined here because unique_ptr needs the complete SampleTreasure to delete it, and the header
// only declares that class.
SampleRoulette::~SampleRoulette() = default;

// A path already in the login is replaced by the node held here; where both tables have a path,
// the event table's node stays.
void SampleRoulette::AddToLogin(nlohmann::ordered_json& login) const {
  for (const auto& [path, node] : tables_.items()) login["sync_data"]["/user"][path] = node;
  for (const auto& [path, node] : event_tables_.items()) login["sync_data"]["/user"][path] = node;
  treasure_->AddToLogin(login);
}

std::shared_ptr<MsgPackMessage> SampleRoulette::BuyEventProduct(const MsgPackMessage& request) {
  constexpr int32_t kEventCoinShop = 4;
  if (request.getLong("product_type") != kEventCoinShop) return nullptr;
  const int64_t id = request.getLong("shop_item_id");
  const json* product = nullptr;
  for (const json& row : products_.at("r")) {
    if (row.at(Col(products_, "id")).get<int64_t>() == id) product = &row;
  }
  if (product == nullptr) return ReplyJson::Refusal(kRefused, "unknown product");
  json& coins = event_tables_["/event"]["/coin"][""];
  json& coin = coins.at("r").at(0);
  const size_t count_col = Col(coins, "count");
  const int64_t price = product->at(Col(products_, "payment_amount")).get<int64_t>();
  // The price is checked before anything changes, so a refusal leaves coins and gold as they were.
  // With 240 coins and a price of 50, 190 stay.
  if (coin[count_col].get<int64_t>() < price) return ReplyJson::Refusal(kRefused, "not enough event coins");
  coin[count_col] = coin[count_col].get<int64_t>() - price;
  json user = {{"/event", {{"/coin", {{"", coins}}}}}};
  if (product->at(Col(products_, "reward_type")).get<int>() == 10) {
    json& game = game_.at("r").at(0);
    const size_t gold_col = Col(game_, "gold");
    // Gold is stored as decimal text, so it is read as a number, added to and written back as
    // text.
    game[gold_col] = std::to_string(Whole(game[gold_col]) + product->at(Col(products_, "reward_value")).get<int64_t>());
    user["/game"] = {{"", game_}};
  }
  return ReplyJson::Pack(json{{"sync_data", {{"/user", user}}}});
}

std::shared_ptr<MsgPackMessage> SampleRoulette::Answer(int32_t message_id, const MsgPackMessage& request) {
  if (message_id == MessageID::Shop_Buy) return BuyEventProduct(request);
  if (std::shared_ptr<MsgPackMessage> board = treasure_->Answer(message_id, request)) return board;
  if (message_id != MessageID::RouletteConsume) return nullptr;
  // These are references into tables_, so the counts carry over to the next spin.
  json& table = tables_["/roulette"][""];
  json& row = table.at("r").at(0);
  const size_t free_col = Col(table, "daily_free_roulette_count");
  const size_t daily_col = Col(table, "daily_roulette_count");
  const size_t times_col = Col(table, "times_roulette_count");
  const size_t bonus_col = Col(table, "bonus_roulette_count");
  const size_t seq_col = Col(table, "bonus_roulette_sequence");
  // A free spin counts toward the day's limit as well as its own, so both limits must hold, and
  // both are tested before any count moves.
  if (row[daily_col].get<int>() >= kDailySpins) return ReplyJson::Refusal(kRefused, "no spins left today");
  const MsgPackValue* flag = request.get("free_roulette_consume");
  // A flag that is missing or no bool makes the spin count as not free.
  const bool* free_flag = flag != nullptr ? flag->Get<bool>() : nullptr;
  const bool free = free_flag != nullptr && *free_flag;
  if (free && row[free_col].get<int>() >= kFreeSpins) return ReplyJson::Refusal(kRefused, "no free spin left");
  if (free) row[free_col] = row[free_col].get<int>() + 1;
  row[daily_col] = row[daily_col].get<int>() + 1;
  row[times_col] = row[times_col].get<int>() + 1;
  // spins_ starts at 0, so the slots come as 11, 13, 17, 15 and then 11 again.
  const auto [slot, gold] = kRound[static_cast<size_t>(spins_++) % kRound.size()];
  int bonus_seq = 0;
  int64_t paid = gold;
  int count = row[bonus_col].get<int>() + 1;
  // The fifth spin on an empty gauge wins slot 11 if it is also the fifth of the round: 150 + 300
  // = 450 gold. The reply's bonus number runs 1 to 3 while the row stores 0 to 2: a stored 2 is
  // sent as 3 and stored as 0.
  if (count >= kBonusInterval) {
    bonus_seq = row[seq_col].get<int>() + 1;
    row[seq_col] = bonus_seq % 3;
    count = 0;
    paid += kBonusGold;
  }
  row[bonus_col] = count;
  json reply = {{"reward_slot_id", slot}};
  if (bonus_seq > 0) reply["reward_bonus_seq"] = bonus_seq;
  // Copied only now, after all counters are written, so the client gets the row as it stands after
  // the spin.
  json user = {{"/roulette", {{"", table}}}};
  if (paid > 0) {
    json& game = game_.at("r").at(0);
    const size_t gold_col = Col(game_, "gold");
    game[gold_col] = std::to_string(Whole(game[gold_col]) + paid);
    user["/game"] = {{"", game_}};
  }
  reply["sync_data"] = {{"/user", user}};
  return ReplyJson::Pack(reply);
}
