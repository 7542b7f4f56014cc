/*
 * Finds what a card pack holds, either in the loaded table or among the rows of an A/B group. A
 * caller with just a pack id first gets a key from getResultKey_from_RefID, then passes it to
 * GetCardPackResult. The first step reads an index that PostLink_Static fills, so it finds nothing
 * before that has run.
 */
#include "refdata/shop/RefCardPackResult.h"

#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"

const RecordType& RefCardPackResult::Type() {
  using Self = RefCardPackResult;
  static const RecordType type = RecordType::Of<Self>("RefCardPackResult", {
      RECORD_FIELD(card_pack_ref_id), RECORD_FIELD(league_ref_id), RECORD_FIELD(gold_min),
      RECORD_FIELD(gold_max),         RECORD_FIELD(normal_count),  RECORD_FIELD(rare_count),
      RECORD_FIELD(unique_count),     RECORD_FIELD(legend_count),  RECORD_FIELD(hero_count),
  });
  return type;
}

void RefCardPackResult::PostLink_Static() {
  // The emplace below never overwrites, so keys left from an earlier load would win over the new
  // rows without this.
  _dic_result_key.clear();
  RefRows::ForEach<RefCardPackResult>([](const RefCardPackResult& row) {
    // With rows for pack 12 in leagues 3 and 5, in that order, the index keeps 1203 and ignores
    // 1205.
    _dic_result_key.emplace(row.card_pack_ref_id, row.GetKey());  // the first row of a pack stays
  });
}

int32_t RefCardPackResult::getResultKey_from_RefID(int32_t cardpack_id) {
  auto it = _dic_result_key.find(cardpack_id);
  return it == _dic_result_key.end() ? -1 : it->second;
}

const RefCardPackResult* RefCardPackResult::GetCardPackResult(int32_t ab_id, int32_t result_key) {
  if (ab_id == -1) return RefDataManager::GetRefData<RefCardPackResult>(result_key);
  // Looking up with find leaves the map unchanged; operator[] would add an empty group for an
  // unknown id.
  auto group = _dic_ab_result.find(ab_id);
  if (group == _dic_ab_result.end()) return nullptr;
  auto it = group->second.find(result_key);
  // The map keeps ownership, so the pointer is good only until SetupABData next clears the groups.
  return it == group->second.end() ? nullptr : it->second.get();
}

// Unlike RefCardPackResult, these rows are keyed by the pack alone, with no league in the key.
const RecordType& RefCardPackResult2::Type() {
  using Self = RefCardPackResult2;
  static const RecordType type = RecordType::Of<Self>("RefCardPackResult2", {
      RECORD_FIELD(card_pack_ref_id), RECORD_FIELD(gold_min),         RECORD_FIELD(gold_max),
      RECORD_FIELD(normal_count_min), RECORD_FIELD(normal_count_max), RECORD_FIELD(rare_count_min),
      RECORD_FIELD(rare_count_max),   RECORD_FIELD(unique_count_min), RECORD_FIELD(unique_count_max),
      RECORD_FIELD(legend_count_min), RECORD_FIELD(legend_count_max), RECORD_FIELD(hero_count_min),
      RECORD_FIELD(hero_count_max),   RECORD_FIELD(param1),           RECORD_FIELD(param2),
      RECORD_FIELD(param3),           RECORD_FIELD(param4),           RECORD_FIELD(param5),
      RECORD_FIELD(param6),           RECORD_FIELD(param7),
  });
  return type;
}
