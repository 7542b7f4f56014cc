/*
 * Loads the start level of each rarity and the maximum level from named settings, then converts
 * between card levels, counted from 1 within a rarity, and the growth level shared by all
 * rarities. PostLink_Static must run before the conversions, because until then the start levels
 * and the maximum are all 0.
 */
#include "refdata/actors/RefActorLevelConfig.h"

#include <string>

#include "foundation/util/Util.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefLinkError.h"
#include "refdata/RefNumbers.h"
#include "refdata/shop/RefShopConfig.h"

namespace {

// The name is hashed into the row key. A missing row throws with the name in the message, so the
// load stops instead of going on with a zero level.
float RequiredValue(const char* name) {
  int32_t key = Util::MakeHashCode(name);
  if (!RefDataManager::ContainsRefData<RefActorLevelConfig>(key)) {
    throw RefLinkError(std::string("missing card level setting : ") + name);
  }
  return RefDataManager::GetRefData<RefActorLevelConfig>(key)->value1;
}

}  // namespace

const RecordType& RefActorLevelConfig::Type() {
  using Self = RefActorLevelConfig;
  static const RecordType type = RecordType::Of<Self>("RefActorLevelConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value1),
      RECORD_FIELD(value2),
  });
  return type;
}

void RefActorLevelConfig::PostLink_Static() {
  // Filled locally and published after the last required setting has been read, so a throw leaves
  // the previous scales untouched.
  std::array<int32_t, 6> start{};
  start[0] = 1;
  static constexpr const char* kStartNames[5] = {"card_start_level_0", "card_start_level_1", "card_start_level_2",
                                                 "card_start_level_3", "card_start_level_4"};
  for (size_t rarity = 1; rarity <= 5; ++rarity) {
    start[rarity] = RefNumbers::TruncateToInt32(RequiredValue(kStartNames[rarity - 1]));
  }
  int32_t max_level = RefNumbers::TruncateToInt32(RequiredValue("card_max_level"));
  Card_Start_Level = start;
  Card_Max_Level = max_level;
  daily_pack_avaiable_castle_level_offset =
      RefShopConfig::GetIntValue(Util::MakeHashCode("daily_pack_avaiable_castle_level_offset"));
}

// Rarities come from the tables and are 1..5; anything else reads the scale
// of rarity 0 rather than memory outside the scale.
int32_t RefActorLevelConfig::StartLevel(int32_t rarity) {
  if (rarity < 0 || rarity >= static_cast<int32_t>(Card_Start_Level.size())) return Card_Start_Level[0];
  return Card_Start_Level[static_cast<size_t>(rarity)];
}

// Level arithmetic wraps like the key arithmetic it feeds (the start levels
// and the offset are table values), instead of overflowing.
int32_t RefActorLevelConfig::GetCardGrowthLevel(int32_t rarity, int32_t level) {
  // The -1 is there because both scales count from 1: with start level 3, card level 1 is growth
  // level 3 and card level 5 is 7.
  return KeyAdd(KeyAdd(level, StartLevel(rarity)), -1);
}

int32_t RefActorLevelConfig::GetCardLevelFromGrowthLevel(int32_t rarity, int32_t level) {
  // Inverse of GetCardGrowthLevel: growth 7 with start level 3 gives 7 - 3 + 1 = 5. A growth level
  // below the start gives 0 or less; nothing is clamped here.
  return KeyAdd(KeyAdd(level, KeyMul(StartLevel(rarity), -1)), 1);
}

int32_t RefActorLevelConfig::GetCardLevelFromGrowthLevel_CardBuy(int32_t rarity, int32_t level) {
  // The offset shifts the growth level before conversion: growth 7, offset 2 and start level 3
  // give 7.
  return KeyAdd(KeyAdd(KeyAdd(level, daily_pack_avaiable_castle_level_offset), KeyMul(StartLevel(rarity), -1)), 1);
}

bool RefActorLevelConfig::IsMaxLevel(int32_t rarity, int32_t level) {
  return GetCardGrowthLevel(rarity, level) >= Card_Max_Level;
}
