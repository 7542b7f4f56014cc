/*
 * Reads the reward of each card rarity once, at construction, and settles donations against that
 * table. Pay first takes the copy from the donor's cards and writes the card's row into the reply,
 * and only then pays what the rarity earns.
 */
#include "tools/sample_server/answers/guild/SampleDonationRewards.h"

#include "tools/sample_server/answers/player/SampleCards.h"
#include "tools/sample_server/answers/player/SampleRewards.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::Whole;

}  // namespace

SampleDonationRewards::SampleDonationRewards(const std::filesystem::path& data_folder) {
  const json table = SampleTables::Read(data_folder / "refdata" / "RefGuildCardSupportRarity.json");
  // The columns are found by name, so their order in the file does not matter.
  const size_t rarity = Col(table, "card_rarity"), type = Col(table, "reward_type"), amount = Col(table, "reward_amount");
  for (const json& row : table.at("r")) {
    by_rarity_[static_cast<int32_t>(Whole(row.at(rarity)))] =
        Reward{static_cast<int32_t>(Whole(row.at(type))), Whole(row.at(amount))};
  }
}

std::optional<std::string> SampleDonationRewards::Pay(int32_t card, SampleCards& cards, json& reply) const {
  std::optional<json> row = cards.TakeCopy(card);
  if (!row) return "no copy of the card to give";
  reply["sync_data"]["/user"]["/card"][""] = SampleTables::OneRow(cards.card_table(), *row);
  const auto reward = by_rarity_.find(cards.RarityOf(card));
  // The copy is given and its row written by now, so a rarity without a positive reward still ends
  // as a success.
  if (reward == by_rarity_.end() || reward->second.amount <= 0) return std::nullopt;
  const auto [type, amount] = reward->second;
  SampleRewards::Pay(cards.game_table(), type, amount, reply);
  if (type == SampleRewards::kGold || type == SampleRewards::kRubies) {
    const json set = {{"c", {type == SampleRewards::kGold ? "reward_gold" : "reward_cash"}}, {"r", {{amount}}}};
    reply["common_output"] = {{"c", {"reward_data_set"}}, {"r", {{set}}}};
  }
  return std::nullopt;
}
