#pragma once
// The sample player's cards as the level-up call changes them: the cards
// and the wallet start as the login reply (data/sample_server/login.json)
// gives them, and each level-up that the copies and the gold cover (by the
// level-up table, data/refdata/RefActorUpgrade.json) raises the card one
// level, spends them, adds the castle experience (raising the castle level
// by data/refdata/RefCastleLevel.json) and syncs the card and the game row.
// A card the player lacks, at its last level, or short of copies or gold is
// refused and nothing changes.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleCards {
 public:
  static constexpr int32_t kRefused = 3;

  // `data_folder`: the folder holding sample_server/ and refdata/.
  explicit SampleCards(const std::filesystem::path& data_folder);
  // The reply to a card call; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);
  // The player's game row (the wallet), which the shop's grants change too.
  nlohmann::ordered_json& game_table() { return game_; }
  const nlohmann::ordered_json& card_table() const { return cards_; }
  // `count` copies of card `ref_id` given to the player (a guild mate's
  // support): the card's row after, a new card's at level 1.
  nlohmann::ordered_json AddCopies(int32_t ref_id, int64_t count);
  // One copy of card `ref_id` taken from the player's (a donation to a
  // guild mate): the card's row after; none when the player holds no copy.
  std::optional<nlohmann::ordered_json> TakeCopy(int32_t ref_id);
  // The card's rarity by its reference row; 0 for a card of none.
  int32_t RarityOf(int32_t ref_id) const;
  // The cards, the game row and the essence as a stored state, and back;
  // a malformed state throws and changes nothing.
  nlohmann::ordered_json State() const;
  void Restore(const nlohmann::ordered_json& state);

 private:
  struct Upgrade {
    int64_t card_cost = 0;
    int64_t gold_cost = 0;
    int64_t castle_exp = 0;
  };
  std::shared_ptr<MsgPackMessage> LevelUp(const MsgPackMessage& request);
  // Crafting (essence into copies) and scrapping (copies into essence) by
  // the rarity's making counts (SampleCrafting.cpp); refused when the
  // essence or the copies fall short.
  void LoadMaking(const std::filesystem::path& data_folder, const nlohmann::ordered_json& user);
  std::shared_ptr<MsgPackMessage> Making(const MsgPackMessage& request, bool craft);
  nlohmann::ordered_json essence_;                     // the login's essence table
  std::map<int32_t, std::pair<int64_t, int64_t>> making_;  // rarity -> (essence per crafted, per scrapped copy)

  nlohmann::ordered_json cards_;  // the login's card table
  nlohmann::ordered_json game_;   // the login's game table
  std::map<int32_t, int32_t> rarity_;
  std::map<std::pair<int32_t, int32_t>, Upgrade> upgrades_;  // (rarity, level)
  std::map<int32_t, int64_t> castle_levels_;                 // level -> experience
};
