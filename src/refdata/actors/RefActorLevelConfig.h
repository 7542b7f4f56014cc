#pragma once
// Named card-level settings (keyed by the 31-hash of the name) and the card
// level scales built from them: each rarity counts its card levels from 1,
// while base powers are found by the growth level shared by all rarities.

#include <array>
#include <cstdint>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefActorLevelConfig : public RefDataItem {
 public:
  int32_t id = 0;
  float value1 = 0.0f;
  float value2 = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
  // Rebuilds the level scales; a missing start or maximum level setting
  // fails the load.
  void PostLink_Static() override;

  static int32_t GetCardGrowthLevel(int32_t rarity, int32_t level);
  static int32_t GetCardLevelFromGrowthLevel(int32_t rarity, int32_t level);
  static int32_t GetCardLevelFromGrowthLevel_CardBuy(int32_t rarity, int32_t level);
  static bool IsMaxLevel(int32_t rarity, int32_t level);

  // Indexed by rarity 0..5; rarity 0 starts at 1.
  static inline std::array<int32_t, 6> Card_Start_Level{};
  static inline int32_t Card_Max_Level = 0;
  static inline int32_t daily_pack_avaiable_castle_level_offset = 0;

 private:
  static int32_t StartLevel(int32_t rarity);
};
