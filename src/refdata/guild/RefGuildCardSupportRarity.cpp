/*
 * Describes the support row of a card rarity, tells whether it is open on a weekday and reads its
 * statistics point. The check for today hands the current time to the general one, so both follow
 * one weekday rule.
 */
#include "refdata/guild/RefGuildCardSupportRarity.h"

#include <chrono>

#include "refdata/RefRows.h"

const RecordType& RefGuildCardSupportRarity::Type() {
  using Self = RefGuildCardSupportRarity;
  static const RecordType type = RecordType::Of<Self>("RefGuildCardSupportRarity", {
      RECORD_FIELD(card_rarity),
      RECORD_FIELD(reward_type),
      RECORD_FIELD(reward_ref_id),
      RECORD_FIELD(reward_amount),
      RECORD_FIELD(statistics_type),
      RECORD_FIELD(statistics_point),
      RECORD_FIELD(sunday),
      RECORD_FIELD(monday),
      RECORD_FIELD(tuesday),
      RECORD_FIELD(wednesday),
      RECORD_FIELD(thursday),
      RECORD_FIELD(friday),
      RECORD_FIELD(saturday),
  });
  return type;
}

bool RefGuildCardSupportRarity::is_available_day() const {
  return IsAvailableOn(Util::UtcNow());
}

bool RefGuildCardSupportRarity::IsAvailableOn(Util::DateTime when) const {
  // Rounding down to whole days keeps a time before 1970 on its own day instead of the next one.
  const std::chrono::weekday day{std::chrono::floor<std::chrono::days>(when)};
  // The order must start at Sunday because c_encoding counts from Sunday as 0 to Saturday as 6; a
  // Thursday gives 4 and reads flags[4].
  const bool flags[7] = {sunday, monday, tuesday, wednesday, thursday, friday, saturday};
  return flags[day.c_encoding()];
}

int32_t RefGuildCardSupportRarity::GetStaticPoint(int32_t rarity) {
  // Rows are keyed by rarity, so the rarity itself is the lookup key.
  const auto* row = RefRows::Probe<RefGuildCardSupportRarity>(rarity);
  return row == nullptr ? 100 : row->statistics_point;
}
