/*
 * Runs the shop for one player: Answer hands each message to a handler, which checks the request,
 * changes the player's state and replies with the tables that changed. The constructor reads
 * products, prices and packages from the data folder, while the player's own part can be written
 * by State and replaced by Restore. Gold and rubies sit in the game table taken from the cards,
 * which State does not write. A store purchase passes the receipt check, the ledger, Grant and the
 * shop experience, in that order.
 */
#include "tools/sample_server/answers/shop/SampleShop.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/answers/RequestText.h"
#include "tools/sample_server/answers/player/SampleCards.h"
#include "tools/sample_server/answers/shop/SampleReceiptCheck.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"
#include "foundation/msgpack/MsgPackValue.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::Whole;
using SampleTables::Read;

std::string Text(const MsgPackMessage& request, std::string_view key) { return sample_answers::RequestText(request, key); }

// The level's row; past the last level, the last.
const json& LevelRow(const json& levels, int32_t level) {
  // The list needs at least one level, as back() on an empty array is undefined.
  for (const json& row : levels) {
    if (row.at("level") == level) return row;
  }
  return levels.back();
}

}  // namespace

SampleShop::SampleShop(const std::filesystem::path& data_folder, SampleCards& cards, int64_t user_id)
    : cards_(cards), game_(cards.game_table()), user_id_(user_id), monthly_(data_folder) {
  // A game table without a wallet of rubies starts with an empty one.
  for (const char* column : {"cash_system", "cash_bought"}) {
    bool present = false;
    for (const json& name : game_.at("c")) present = present || name == column;
    if (present) continue;
    // The name and a 0 in each row are both added at the end, so cell positions still match the
    // column names.
    game_.at("c").push_back(column);
    for (json& row : game_.at("r")) row.push_back(0);
  }
  shop_level_ = Read(data_folder / "sample_server" / "shop_level.json");
  level_ = shop_level_.at("start").at("level").get<int32_t>();
  exp_ = shop_level_.at("start").at("exp").get<int32_t>();
  const json purchases = Read(data_folder / "refdata" / "RefPurchaseInfo.json");
  const size_t p_platform = Col(purchases, "platform");
  const size_t p_key = Col(purchases, "purchase_key");
  const size_t p_type = Col(purchases, "product_type");
  const size_t p_ref = Col(purchases, "product_ref_id");
  for (const json& row : purchases.at("r")) {
    // Only keys of this platform get into products_, so the pre-check, the purchase and the
    // purchase slots all know the same products.
    if (row[p_platform] != "google") continue;
    // The first row of a key decides, as the client's lookup does.
    products_.emplace(row[p_key].get<std::string>(),
                      Product{row[p_type].get<int32_t>(), row[p_ref].get<int32_t>()});
  }
  const json shop = Read(data_folder / "refdata" / "RefShop.json");
  const size_t s_id = Col(shop, "id");
  const size_t s_type = Col(shop, "type");
  const size_t s_amount = Col(shop, "amount");
  const size_t s_price = Col(shop, "price");
  const size_t s_param1 = Col(shop, "param1");
  const size_t s_price_type = Col(shop, "price_type");
  for (const json& row : shop.at("r")) {
    // The last value becomes the first purchase's factor: param1 is cut to a whole number and 1 is
    // added, so a param1 of 1 doubles the amount. Unlike the product keys above, a later row with
    // the same id replaces the earlier one.
    shop_[row[s_id].get<int32_t>()] = ShopRow{row[s_type].get<int32_t>(), Whole(row[s_amount]),
                                              row[s_price].get<double>(), static_cast<int32_t>(Whole(row[s_price_type])),
                                              static_cast<int32_t>(row[s_param1].get<double>()) + 1};
  }
  ReadCardPrices(data_folder);
  ReadPackageItems(data_folder);
  daily_ = Read(data_folder / "sample_server" / "login.json").at("sync_data").at("/user").at("/shop").at("/dailycard");
  const json leagues = Read(data_folder / "refdata" / "RefLeaguePackage.json");
  for (const json& row : leagues.at("r")) {
    constexpr int64_t kMinuteMs = 60'000;
    // The table counts in minutes and the shop in milliseconds: 30 minutes become 1,800,000.
    league_rules_[static_cast<int32_t>(Whole(row.at(Col(leagues, "league_ref_id"))))] =
        LeaguePackage{Whole(row.at(Col(leagues, "period_min"))) * kMinuteMs,
                      static_cast<int32_t>(Whole(row.at(Col(leagues, "purchase_limit")))),
                      Whole(row.at(Col(leagues, "cooltime_min"))) * kMinuteMs};
  }
  // Restore asks for these same column names, so a column added here must be added there too.
  league_packages_ = {{"c", {"league_ref_id", "purchase_count", "first_begin_ms", "begin_ms", "end_ms", "cool_ms"}},
                      {"r", json::array()}};
  // TakePurchaseSlot appends its rows by position, in this order of columns: number, key,
  // sequence, callback, received.
  purchase_slots_ = {{"c", {"slot_id", "purchase_key", "client_seq", "callback", "recv"}}, {"r", json::array()}};
}

// The key names are the ones Restore reads, so both must change together. The ledger and the used
// bonuses are sets and are stored as arrays.
json SampleShop::State() const {
  return {{"ledger", ledger_},         {"bonus_used", bonus_used_}, {"level", level_},
          {"exp", exp_},               {"crown_step", crown_step_}, {"daily_cards", daily_},
          {"league_packages", league_packages_}, {"purchase_slots", purchase_slots_},
          {"monthly", monthly_.State()}};
}

// Everything is first read into locals and checked, and the members are assigned only at the end,
// so a malformed state throws with the shop still as it was.
void SampleShop::Restore(const json& state) {
  const auto ledger = state.at("ledger").get<std::set<std::string>>();
  const auto bonus_used = state.at("bonus_used").get<std::set<int32_t>>();
  const auto level = state.at("level").get<int32_t>();
  const auto exp = state.at("exp").get<int32_t>();
  const auto crown_step = state.at("crown_step").get<int32_t>();
  const json& daily = state.at("daily_cards");
  SampleTables::Checked(daily.at(""), "daily card renewal");
  const json& slots = SampleTables::Checked(daily.at("/slot").at(""), "daily card slots");
  // The result is dropped; the call is here only to check that the column exists.
  for (const char* column : {"slot_id", "rarity", "card_ref_id", "amount", "sold_out"}) Col(slots, column);
  const json& packages = SampleTables::Checked(state.at("league_packages"), "league packages");
  for (const char* column : {"league_ref_id", "purchase_count", "first_begin_ms", "begin_ms", "end_ms", "cool_ms"}) {
    Col(packages, column);
  }
  const json& purchase_slots = SampleTables::Checked(state.at("purchase_slots"), "purchase slots");
  for (const char* column : {"slot_id", "purchase_key", "client_seq", "callback", "recv"}) Col(purchase_slots, column);
  // No upper bound is needed for the level, as LevelRow falls back to the last row.
  if (level < 1 || exp < 0) throw std::runtime_error("sample server: the shop's level or experience is below its least");
  // A state stored before the monthly packages were sold has none bought.
  SampleMonthly monthly = monthly_;
  // Restored into a copy, so an error here does not touch the running packages.
  monthly.Restore(state.contains("monthly") ? state.at("monthly") : json{{"boards", json::array()}, {"buffs", json::array()}});
  ledger_ = ledger;
  bonus_used_ = bonus_used;
  level_ = level;
  exp_ = exp;
  crown_step_ = crown_step;
  daily_ = daily;
  league_packages_ = packages;
  purchase_slots_ = purchase_slots;
  monthly_ = std::move(monthly);
}

// Null tells the caller that the shop does not take the message, either because the id is none of
// these or because the handler itself passes.
std::shared_ptr<MsgPackMessage> SampleShop::Answer(int32_t message_id, const MsgPackMessage& request) {
  switch (message_id) {
    case MessageID::Shop_CheckPrePurchase: return PreCheck(request);
    case MessageID::Shop_Purchase: return Purchase(request);
    // SampleRoulette reads the same message but takes only product_type 4, while BuyGold takes
    // only 1, so the two do not compete for a request.
    case MessageID::Shop_Buy: return BuyGold(request);
    case MessageID::CrownPackageFree: return ClaimFreeCrown(request);
    case MessageID::Shop_Buy_Count: return BuyMissingGold(request);
    case MessageID::Shop_DailyCard_BuyNormal: return BuyCardPacks(request);
    case MessageID::Shop_DailyCard_BuySpecial: return BuySpecialSlot(request);
    case MessageID::LeaguePackage_Activate: return OfferLeaguePackageAgain(request);
    case MessageID::SeasonPackageFree: return ClaimFreeSeasonPackage(request);
    case MessageID::Shop_Purchase_Recv_AcquireSlot: return TakePurchaseSlot(request);
    // One handler serves both slot messages: false stores the client's sequence number, true marks
    // the slot as received.
    case MessageID::Shop_Purchase_Recv_SetSeq: return MarkPurchaseSlot(request, false);
    case MessageID::Shop_Purchase_Recv: return MarkPurchaseSlot(request, true);
    default: return nullptr;
  }
}

// Looks the key up and changes nothing; a purchase does not depend on this call having come first.
std::shared_ptr<MsgPackMessage> SampleShop::PreCheck(const MsgPackMessage& request) const {
  if (!products_.contains(Text(request, "purchase_key"))) return ReplyJson::Refusal(kRefused, "unknown product");
  return ReplyJson::Pack(json{{"check_result", 0}});
}

// Sends the wallet and the shop level together, so call it after both have been updated.
std::shared_ptr<MsgPackMessage> SampleShop::GameSync() const {
  json reply;
  reply["sync_data"] = {{"/user", {{"/game", {{"", game_}}}, {"/shop", {{"", ShopTable()}}}}}};
  return ReplyJson::Pack(reply);
}

// Sets single nodes under "/shop" instead of replacing it, so other nodes already in the login
// stay. Bonuses, league packages and purchase slots are left out while they have no rows.
void SampleShop::AddToLogin(json& login) const {
  json& user = login["sync_data"]["/user"];
  user["/shop"][""] = ShopTable();
  user["/shop"]["/dailycard"] = daily_;
  if (!bonus_used_.empty()) user["/shop"]["/ruby"]["/bonus"][""] = RubyBonusTable();
  if (!league_packages_.at("r").empty()) user["/league"]["/package"][""] = LeaguePackageTable(SampleTables::NowMs());
  if (!purchase_slots_.at("r").empty()) user["/purchase"]["/recv"][""] = purchase_slots_;
  monthly_.AddToSync(user, SampleTables::NowMs());
}

json SampleShop::ShopTable() const {
  const json& levels = shop_level_.at("levels");
  const json& row = LevelRow(levels, level_);
  // A next_exp of 0 marks the last level. The next level is then the present one, and the next
  // rate equals the present rate.
  const int32_t next_exp = row.at("next_exp").get<int32_t>();
  const int32_t next_level = next_exp != 0 ? level_ + 1 : level_;
  const double rate = row.at("card_pack_rate").get<double>();
  const double next_rate = LevelRow(levels, next_level).at("card_pack_rate").get<double>();
  // A copy, so the rates filled in below do not alter the table read from the file.
  json discounts = shop_level_.at("discounts");
  // The shop level's own discount (id 1) takes its rates from the level.
  for (json& entry : discounts.at("r")) {
    if (entry.at(0) != 1) continue;
    // The cells are addressed by position: 4 and 5 hold the present rate, 6 and 7 the next
    // level's. A change to the discount table's column order must be followed here.
    entry[4] = rate;
    entry[5] = rate;
    entry[6] = next_rate;
    entry[7] = next_rate;
  }
  return json{{"c", {"shop_level", "shop_exp", "next_shop_level", "next_shop_exp", "list_common_discount_info"}},
              {"r", {{level_, exp_, next_level, next_exp, discounts}}}};
}

// Experience beyond a level's need is carried over, and the loop can climb several levels at once.
// With 90 held, 20 earned and 100 needed, the level rises by one and 10 remain. At the last level
// the loop stops, and experience keeps adding up.
void SampleShop::EarnShopExp() {
  exp_ += shop_level_.at("exp_per_purchase").get<int32_t>();
  for (;;) {
    const int32_t next_exp = LevelRow(shop_level_.at("levels"), level_).at("next_exp").get<int32_t>();
    if (next_exp == 0 || exp_ < next_exp) return;
    exp_ -= next_exp;
    ++level_;
  }
}

// Rubies go into the bought column, which BuyGold spends only after the free one. They are stored
// as a number, unlike gold, which is text.
void SampleShop::AddCash(int64_t rubies) {
  json& game = game_.at("r").at(0);
  const size_t bought = Col(game_, "cash_bought");
  game[bought] = Whole(game[bought]) + rubies;
}

// All refusals come before the first change, so a refused purchase leaves ledger, wallet and level
// untouched.
std::shared_ptr<MsgPackMessage> SampleShop::Purchase(const MsgPackMessage& request) {
  using Error = NetConst::ErrorCode;
  if (Text(request, "platform") != "google") return ReplyJson::Refusal(kRefused, "unknown platform");
  const std::string key = Text(request, "purchase_key");
  auto product = products_.find(key);
  if (product == products_.end()) return ReplyJson::Refusal(kRefused, "unknown product");
  // The key and the player's id are passed along so that a genuine receipt for another product or
  // another player is refused too.
  const SampleReceiptCheck receipt = SampleReceiptCheck::Check(Text(request, "receipt"), key, user_id_, store_key_);
  if (!receipt.ok()) return ReplyJson::Refusal(receipt.error, receipt.reason);
  // A transaction is granted once; sent again it is refused with nothing
  // changed (the login asks the client to close such a purchase).
  if (ledger_.contains(receipt.transaction)) return ReplyJson::Refusal(Error::ALREADY_COMPLETED, "transaction granted before");
  // Entered before the grant, so the same transaction is not granted twice even if a later step
  // throws.
  ledger_.insert(receipt.transaction);
  json reply;
  Grant(product->second, reply);
  EarnShopExp();
  // The tables are copied into the reply only after the grant and the experience, as a copy made
  // earlier would show old values.
  reply["sync_data"]["/user"]["/game"][""] = game_;
  reply["sync_data"]["/user"]["/shop"][""] = ShopTable();
  if (!bonus_used_.empty()) reply["sync_data"]["/user"]["/shop"]["/ruby"]["/bonus"][""] = RubyBonusTable();
  return ReplyJson::Pack(reply);
}

// Rows are numbered from 1 in rising product id, not in order of purchase. With 5 used, 5 has slot
// 1; once 3 is used as well, 3 has slot 1 and 5 has slot 2.
json SampleShop::RubyBonusTable() const {
  json rows = json::array();
  for (int32_t product : bonus_used_) rows.push_back({static_cast<int32_t>(rows.size()) + 1, product});
  return {{"c", {"slot_id", "product_id"}}, {"r", rows}};
}

// Takes one of three ways by product type: rubies from a shop row, a monthly package, or a
// package's item list. It changes the wallet directly and puts only cards, boards, buffs and the
// reward node in the reply; the caller adds the game table afterwards.
void SampleShop::Grant(const Product& product, json& reply) {
  constexpr int32_t kRubyProduct = 1;
  constexpr int32_t kRubies = 30, kGold = 10, kCard = 90;
  if (product.product_type == kRubyProduct) {
    auto row = shop_.find(product.product_ref_id);
    if (row == shop_.end()) return;
    // insert() reports true only for a product not yet in the set, so the factor counts once per
    // product. An amount of 100 with factor 2 gives 200 the first time and 100 later.
    const bool first = bonus_used_.insert(product.product_ref_id).second;
    AddCash(row->second.amount * (first ? row->second.bonus_factor : 1));
    return;
  }
  constexpr int32_t kMonthlyAmount = 7, kVipPackage = 20;
  if (product.product_type == kMonthlyAmount || product.product_type == kVipPackage) {
    // The time is read once, so the boards and buffs are started and reported for the same moment.
    const int64_t now = SampleTables::NowMs();
    const SampleMonthly::AtOnce at_once = monthly_.Grant(product.product_ref_id, now);
    AddCash(at_once.rubies);
    json& game = game_.at("r").at(0);
    const size_t gold = Col(game_, "gold");
    if (at_once.gold > 0) game[gold] = std::to_string(Whole(game[gold]) + at_once.gold);
    monthly_.AddToSync(reply["sync_data"]["/user"], now);
    reply["common_output"] = {{"c", {"reward_data_set"}}, {"r", {{nullptr}}}};
    return;
  }
  // The key needs the product type as well, because league and scheduled packages number their
  // rows separately.
  auto items = package_items_.find({product.product_type, product.product_ref_id});
  if (items == package_items_.end()) return;
  json cards = json::array();
  for (const PackageItem& item : items->second) {
    if (item.type == kRubies) {
      AddCash(item.amount);
    } else if (item.type == kGold) {
      json& game = game_.at("r").at(0);
      const size_t gold = Col(game_, "gold");
      game[gold] = std::to_string(Whole(game[gold]) + item.amount);
    } else if (item.type == kCard) {
      cards.push_back(cards_.AddCopies(item.ref_id, item.amount));
    }
  }
  // Only the rows for this purchase's cards are sent, under the card table's own column names, so
  // the client can read the cells by name.
  if (!cards.empty()) reply["sync_data"]["/user"]["/card"][""] = {{"c", cards_.card_table().at("c")}, {"r", cards}};
  reply["common_output"] = {{"c", {"reward_data_set"}}, {"r", {{nullptr}}}};
}

// Reads both package files into one map. They differ in the name of the column that holds the
// package id, so that name is listed beside each file. Rows of one package are collected in file
// order.
void SampleShop::ReadPackageItems(const std::filesystem::path& data_folder) {
  constexpr int32_t kLeaguePackage = 2, kScheduledPackage = 3;
  const std::pair<int32_t, std::pair<const char*, const char*>> tables[] = {
      {kLeaguePackage, {"RefLeaguePackageProduct.json", "league_ref_id"}},
      {kScheduledPackage, {"RefScheduledPackageProduct.json", "scheduled_package_ref_id"}}};
  for (const auto& [type, table] : tables) {
    const json rows = Read(data_folder / "refdata" / table.first);
    const size_t package = Col(rows, table.second);
    const size_t reward_type = Col(rows, "reward_type");
    const size_t reward_ref = Col(rows, "reward_ref_id");
    const size_t reward_value = Col(rows, "reward_value");
    for (const json& row : rows.at("r")) {
      package_items_[{type, static_cast<int32_t>(Whole(row[package]))}].push_back(
          PackageItem{static_cast<int32_t>(Whole(row[reward_type])), static_cast<int32_t>(Whole(row[reward_ref])),
                      Whole(row[reward_value])});
    }
  }
}

std::shared_ptr<MsgPackMessage> SampleShop::BuyGold(const MsgPackMessage& request) {
  // Only gold rows are sold here; the other buys keep the server's plain answer.
  const auto id = static_cast<int32_t>(request.getLong("shop_item_id"));
  auto row = shop_.find(id);
  if (request.getLong("product_type") != 1 || row == shop_.end() || row->second.type != 2) return nullptr;
  json& game = game_.at("r").at(0);
  const size_t system = Col(game_, "cash_system");
  const size_t bought = Col(game_, "cash_bought");
  const size_t gold = Col(game_, "gold");
  // The price is read as a fraction but paid in whole rubies, so anything after the point is
  // dropped.
  const auto price = static_cast<int64_t>(row->second.price);
  int64_t free_cash = Whole(game[system]);
  int64_t paid_cash = Whole(game[bought]);
  // Both kinds of rubies count together. This check also keeps the bought column from going below
  // zero in the split that follows.
  if (free_cash + paid_cash < price) return ReplyJson::Refusal(kRefused, "not enough rubies");
  // Free rubies go first.
  const int64_t from_free = std::min(free_cash, price);
  // With 30 free and 50 bought rubies and a price of 60, the free ones give 30 and the bought ones
  // 30, leaving 0 and 20.
  game[system] = free_cash - from_free;
  game[bought] = paid_cash - (price - from_free);
  game[gold] = std::to_string(Whole(game[gold]) + row->second.amount);
  // Must come before GameSync, which copies the shop level into the reply.
  EarnShopExp();
  return GameSync();
}

// Steps can be claimed only in order, one at a time. A step already claimed is refused, because
// crown_step_ has moved past it.
std::shared_ptr<MsgPackMessage> SampleShop::ClaimFreeCrown(const MsgPackMessage& request) {
  constexpr int32_t kFreeCrownStep = 4;
  const auto id = static_cast<int32_t>(request.getLong("product_id"));
  auto row = shop_.find(id);
  if (row == shop_.end() || row->second.type != kFreeCrownStep) return ReplyJson::Refusal(kRefused, "not a free crown step");
  // The step is the tens digit of the row's id, as the client reads it.
  const int32_t step = (id % 100) / 10;
  // For an id ending in 34, 34 / 10 gives step 3, which is accepted only while crown_step_ is 3
  // and then moves it to 4.
  if (step != crown_step_) return ReplyJson::Refusal(kRefused, "not the crown's current step");
  crown_step_ = step + 1;
  json reply;
  // The step sent is the new one, the next to claim, not the one just taken.
  reply["sync_data"] = {{"/user", {{"/shop", {{"/crownpackage", {{"", {{"c", {"status", "step_seq"}}, {"r", {{1, crown_step_}}}}}}}}}}}};
  reply["common_output"] = {{"c", {"reward_data_set"}}, {"r", {{nullptr}}}};
  return ReplyJson::Pack(reply);
}
