// The daily card shop and missing gold bought for rubies, priced as the
// client shows them.
#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/answers/player/SampleCards.h"
#include "tools/sample_server/answers/shop/SampleShop.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::FindRow;
using SampleTables::OneRow;
using SampleTables::Read;
using SampleTables::Whole;
using Error = NetConst::ErrorCode;

// The payment types Spend takes and DiscountFactor has a rate column for; with a different type
// Spend refuses and the factor stays 1.
constexpr int32_t kPayGold = 10;
constexpr int32_t kPayRubies = 30;
// The shop record's discounts of the daily cards.
constexpr int32_t kDiscountDailyNormal = 2;
constexpr int32_t kDiscountDailySpecial = 3;
// Applied on top of the daily discount, and only for the card it targets while its time still
// runs.
constexpr int32_t kDiscountNewCard = 11;
// Missing gold: the product type of a partial buy and its shop row's type.
constexpr int64_t kProductPartial = 19;
// A row of this type only identifies the request in BuyMissingGold; the exchange rate is worked
// out from the kShopGold rows, not from this row's own price.
constexpr int32_t kShopPartialGold = 101;
constexpr int32_t kShopGold = 2;

}  // namespace

// Fills the two maps a purchase joins: card to rarity, then rarity to prices. Columns are found by
// name through Col, so their order in the files does not matter. A later row with the same key
// overwrites the earlier one.
void SampleShop::ReadCardPrices(const std::filesystem::path& data_folder) {
  const json actors = Read(data_folder / "refdata" / "RefActor.json");
  for (const json& row : actors.at("r")) {
    rarity_of_[static_cast<int32_t>(Whole(row.at(Col(actors, "id"))))] = static_cast<int32_t>(Whole(row.at(Col(actors, "rarity"))));
  }
  const json rarities = Read(data_folder / "refdata" / "RefActorRarity.json");
  for (const json& row : rarities.at("r")) {
    const auto cell = [&](const char* name) { return Whole(row.at(Col(rarities, name))); };
    // The braces fill CardPrice by position, so these cells must stay in the order its fields are
    // declared.
    card_prices_[static_cast<int32_t>(cell("rarity"))] =
        CardPrice{static_cast<int32_t>(cell("always_sale_payment_type")), cell("always_sale_payment_amount"),
                  cell("always_sale_pack_size"), static_cast<int32_t>(cell("special_sale_payment_type")),
                  cell("special_sale_payment_amount")};
  }
}

// A null result means the price has been taken; a refusal means the wallet is untouched. Callers
// therefore make every other check first and grant only after this returns null. Gold is written
// back as a decimal string, rubies as numbers, and Whole reads both.
std::shared_ptr<MsgPackMessage> SampleShop::Spend(int32_t type, int64_t price) {
  json& game = game_.at("r").at(0);
  if (type == kPayGold) {
    const size_t gold = Col(game_, "gold");
    if (Whole(game[gold]) < price) return ReplyJson::Refusal(Error::NOT_ENOUGH_GOLD, "not enough gold");
    game[gold] = std::to_string(Whole(game[gold]) - price);
    return nullptr;
  }
  if (type != kPayRubies) return ReplyJson::Refusal(Error::INVALID_REFERENCES, fmt::format("no payment of type {}", type));
  const size_t system = Col(game_, "cash_system");
  const size_t bought = Col(game_, "cash_bought");
  const int64_t free_cash = Whole(game[system]);
  const int64_t paid_cash = Whole(game[bought]);
  // The two ruby balances are checked as one sum, so the split below cannot push either under
  // zero. With 30 free, 100 bought and a price of 50, 30 come from the free ones and 20 from the
  // bought ones, leaving 0 and 80.
  if (free_cash + paid_cash < price) return ReplyJson::Refusal(Error::NOT_ENOUGH_CASH, "not enough rubies");
  // Free rubies go first.
  const int64_t from_free = std::min(free_cash, price);
  game[system] = free_cash - from_free;
  game[bought] = paid_cash - (price - from_free);
  return nullptr;
}

// In single precision, as the client computes the price it shows.
float SampleShop::DiscountFactor(int32_t discount_id, int32_t payment_type, int32_t target) const {
  // The record is built anew on each call, so the factor follows the shop's present level and
  // offers.
  const json record = ShopTable();
  const json& discounts = record.at("r").at(0).at(Col(record, "list_common_discount_info"));
  for (const json& entry : discounts.at("r")) {
    const auto cell = [&](const char* name) { return entry.at(Col(discounts, name)); };
    if (Whole(cell("discount_id")) != discount_id) continue;
    // A target of 0 skips this test and takes the first entry with the id. With a target, entries
    // for other cards or with no time left are passed over, and the search goes on to later
    // entries of the same id.
    if (target != 0 && (Whole(cell("discount_target")) != target || Whole(cell("discount_end_remain_tick")) <= 0)) continue;
    const char* rate = payment_type == kPayGold ? "gold_discount_rate" : payment_type == kPayRubies ? "cash_discount_rate" : nullptr;
    return rate != nullptr ? 1.0f - cell(rate).get<float>() : 1.0f;
  }
  return 1.0f;
}

std::shared_ptr<MsgPackMessage> SampleShop::BuyCardPacks(const MsgPackMessage& request) {
  const auto card = static_cast<int32_t>(request.getLong("ref_id"));
  const int64_t count = request.getLong("count");
  auto rarity = rarity_of_.find(card);
  // A card without a rarity and a rarity without prices both end up as card_prices_.end(), so the
  // one check below covers the two misses.
  auto price = rarity != rarity_of_.end() ? card_prices_.find(rarity->second) : card_prices_.end();
  if (price == card_prices_.end()) return ReplyJson::Refusal(Error::INVALID_REFERENCES, fmt::format("no card {} on sale", card));
  const CardPrice& sale = price->second;
  // The pack size must be tested before the remainder is taken, since a size of 0 would divide by
  // zero.
  if (count <= 0 || sale.pack_size <= 0 || count % sale.pack_size != 0) {
    return ReplyJson::Refusal(Error::INVALID_PARAM, fmt::format("cards are sold in packs of {}", sale.pack_size));
  }
  const float factor = DiscountFactor(kDiscountDailyNormal, sale.type) * DiscountFactor(kDiscountNewCard, sale.type, card);
  // The price is rounded up per pack and then multiplied by the packs. With factors 0.75 and 0.5
  // and packs of 10 at 5 each, a pack costs 18.75, so 19; 40 copies cost 76, where rounding the
  // total would give 75.
  const auto pack = static_cast<int64_t>(std::ceil(static_cast<double>(factor) * static_cast<double>(sale.amount * sale.pack_size)));
  if (auto refusal = Spend(sale.type, pack * (count / sale.pack_size))) return refusal;
  json reply;
  // Copied after Spend, so the reply carries the wallet as it stands after the payment.
  reply["sync_data"]["/user"]["/game"][""] = game_;
  reply["sync_data"]["/user"]["/card"][""] = OneRow(cards_.card_table(), cards_.AddCopies(card, count));
  return ReplyJson::Pack(reply);
}

std::shared_ptr<MsgPackMessage> SampleShop::BuySpecialSlot(const MsgPackMessage& request) {
  json& slots = daily_.at("/slot").at("");
  json* slot = FindRow(slots, {{"slot_id", request.getLong("slot_id")}});
  if (slot == nullptr) return ReplyJson::Refusal(Error::INVALID_PARAM, "no such daily card slot");
  // A reference into daily_, so setting it below marks the stored slot itself and the row sent
  // back shows it sold.
  json& sold_out = slot->at(Col(slots, "sold_out"));
  if (sold_out.get<bool>()) return ReplyJson::Refusal(Error::ALREADY_COMPLETED, "the slot is sold out");
  auto price = card_prices_.find(static_cast<int32_t>(Whole(slot->at(Col(slots, "rarity")))));
  if (price == card_prices_.end()) return ReplyJson::Refusal(Error::INVALID_REFERENCES, "the slot's rarity has no price");
  const CardPrice& sale = price->second;
  const int64_t amount = Whole(slot->at(Col(slots, "amount")));
  const float base = static_cast<float>(sale.special_amount) * static_cast<float>(amount);
  // The whole slot is rounded up once, in single precision, unlike the packs above. Three copies
  // at 10 with a factor of 0.75 come to 22.5, so 23.
  const float discounted = std::ceil(DiscountFactor(kDiscountDailySpecial, sale.special_type) * base);
  if (auto refusal = Spend(sale.special_type, static_cast<int64_t>(discounted))) return refusal;
  // Set only once the payment went through; a refused payment leaves the slot on sale.
  sold_out = true;
  const auto card = static_cast<int32_t>(Whole(slot->at(Col(slots, "card_ref_id"))));
  json reply;
  reply["sync_data"]["/user"]["/game"][""] = game_;
  reply["sync_data"]["/user"]["/card"][""] = OneRow(cards_.card_table(), cards_.AddCopies(card, amount));
  reply["sync_data"]["/user"]["/shop"]["/dailycard"]["/slot"][""] = OneRow(slots, *slot);
  return ReplyJson::Pack(reply);
}

// The rubies of `need` gold: at the rate of the gold rows (gold per ruby)
// between the two whose amounts hold it, the smallest's below them and the
// largest's above.
std::shared_ptr<MsgPackMessage> SampleShop::BuyMissingGold(const MsgPackMessage& request) {
  auto row = shop_.find(static_cast<int32_t>(request.getLong("shop_item_id")));
  if (request.getLong("product_type") != kProductPartial || row == shop_.end() || row->second.type != kShopPartialGold) {
    return ReplyJson::Refusal(Error::INVALID_PARAM, "not a partial buy of gold");
  }
  const int64_t need = request.getLong("product_count");
  std::vector<const ShopRow*> gold;
  for (const auto& [id, shop] : shop_) {
    if (shop.type == kShopGold && shop.amount > 0 && shop.price > 0) gold.push_back(&shop);
  }
  if (need <= 0 || gold.empty()) return ReplyJson::Refusal(Error::INVALID_PARAM, "no gold to buy");
  // The rate search below relies on ascending amounts: the first row is the smallest, the last the
  // largest, and neighbours bracket the wanted amount.
  std::stable_sort(gold.begin(), gold.end(), [](const ShopRow* a, const ShopRow* b) { return a->amount < b->amount; });
  const auto rate = [](const ShopRow& r) { return static_cast<double>(r.amount) / static_cast<double>(static_cast<float>(r.price)); };
  const double wanted = static_cast<double>(need);
  double per_ruby = rate(*gold.front());
  if (wanted > gold.back()->amount) per_ruby = rate(*gold.back());
  // Runs only when the wanted amount lies within the rows' range; outside it the end rate chosen
  // above stands.
  for (size_t i = 0; wanted >= gold.front()->amount && wanted <= gold.back()->amount && i < gold.size(); ++i) {
    per_ruby = rate(*gold[i]);
    if (wanted == gold[i]->amount || i + 1 == gold.size()) break;
    if (gold[i]->amount < wanted && wanted <= gold[i + 1]->amount) {
      // Linear between the two rates. With 1000 gold for 10 rubies (100 per ruby) and 10000 for 80
      // (125 per ruby), 5500 gold gets a rate of 112.5, and 5500 / 112.5 rounds up to 49 rubies.
      // The strict comparison above keeps the divisor over zero even when two rows have equal
      // amounts.
      per_ruby += (rate(*gold[i + 1]) - per_ruby) * (wanted - gold[i]->amount) / static_cast<double>(gold[i + 1]->amount - gold[i]->amount);
      break;
    }
  }
  if (auto refusal = Spend(kPayRubies, static_cast<int64_t>(std::ceil(wanted / per_ruby)))) return refusal;
  json& game = game_.at("r").at(0);
  const size_t gold_column = Col(game_, "gold");
  game[gold_column] = std::to_string(Whole(game[gold_column]) + need);
  return GameSync();
}
