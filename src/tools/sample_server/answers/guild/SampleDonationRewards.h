#pragma once
// What a guild donation costs the donor and pays it: the donor gives one
// copy of the asked card out of its own cards and earns the reward its
// rarity's row names (data/refdata/RefGuildCardSupportRarity.json): gold or
// rubies into the wallet, the reward set as the reply's output for the
// client's fly-in. A card of no rarity row earns nothing; a donor holding no
// copy is refused.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class SampleCards;

class SampleDonationRewards {
 public:
  // `data_folder`: the folder holding refdata/.
  explicit SampleDonationRewards(const std::filesystem::path& data_folder);
  // The donation of `card` out of `cards`, written into `reply`; the
  // refusal's text when there is no copy to give (nothing changed then).
  std::optional<std::string> Pay(int32_t card, SampleCards& cards, nlohmann::ordered_json& reply) const;

 private:
  struct Reward {
    int32_t type = 0;
    int64_t amount = 0;
  };
  std::map<int32_t, Reward> by_rarity_;
};
