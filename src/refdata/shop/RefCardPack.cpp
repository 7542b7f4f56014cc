/*
 * Describes the rows for card packs and their purchase offers, and derives a pack's rarity from
 * its icon. Each Type function builds its description on the first call and returns the same
 * object from then on. The keys differ by row: most use one id field, while the league prices
 * combine two.
 */
#include "refdata/shop/RefCardPack.h"

#include <array>
#include <string_view>
#include <utility>

int32_t RefCardPack::GetRandomCardRarityKey() const {
  static constexpr std::array<std::pair<std::string_view, int32_t>, 5> kIcons = {{
      {"icon_shop_normalcard", 1},
      {"icon_shop_rarecard", 2},
      {"icon_shop_uniquecard", 3},
      {"icon_shop_legendcard", 4},
      {"icon_shop_herocard", 5},
  }};
  // The whole icon name must match, case included: "icon_shop_rarecard" gives 2, while an empty or
  // longer name falls through to 0.
  for (const auto& [name, rarity] : kIcons) {
    if (icon == name) return rarity;
  }
  return 0;
}

const RecordType& RefCardPack::Type() {
  using Self = RefCardPack;
  static const RecordType type = RecordType::Of<Self>("RefCardPack", {
      RECORD_FIELD(id), RECORD_FIELD(pack_type), RECORD_FIELD(drop_type),
      RECORD_FIELD(drop_count), RECORD_FIELD(icon), RECORD_FIELD(effect_string),
  });
  return type;
}

// The key is card_pack_ref_id alone; league_ref_id is not part of it, so rows differing just in
// league would share a key.
const RecordType& RefCardPackVirtual::Type() {
  using Self = RefCardPackVirtual;
  static const RecordType type = RecordType::Of<Self>("RefCardPackVirtual", {
      RECORD_FIELD(card_pack_ref_id),
      RECORD_FIELD(original_card_pack_ref_id),
      RECORD_FIELD(league_ref_id),
  });
  return type;
}

const RecordType& RefCardPackGacha::Type() {
  using Self = RefCardPackGacha;
  static const RecordType type = RecordType::Of<Self>("RefCardPackGacha", {
      RECORD_FIELD(id), RECORD_FIELD(image), RECORD_FIELD(view_seq),
      RECORD_FIELD(payment_method), RECORD_FIELD(card_pack_ref_id), RECORD_FIELD(need_league_ref_id),
      RECORD_FIELD(need_castle_level), RECORD_FIELD(bundle_size), RECORD_FIELD(bundle_bonus),
  });
  return type;
}

const RecordType& RefCardPackGachaConfig::Type() {
  using Self = RefCardPackGachaConfig;
  static const RecordType type = RecordType::Of<Self>("RefCardPackGachaConfig", {
      RECORD_FIELD(id),
      RECORD_FIELD(value),
  });
  return type;
}

// The key joins offer and league: offer 2 in league 15 gives 15 + 2 * 1000 = 2015. League ids must
// stay below 1000, or they run into the next offer's keys.
const RecordType& RefCardPackGachaPaymentLeague::Type() {
  using Self = RefCardPackGachaPaymentLeague;
  static const RecordType type = RecordType::Of<Self>("RefCardPackGachaPaymentLeague", {
      RECORD_FIELD(gacha_ref_id), RECORD_FIELD(league_ref_id), RECORD_FIELD(payment_type),
      RECORD_FIELD(payment_ref_id), RECORD_FIELD(payment_value),
  });
  return type;
}
