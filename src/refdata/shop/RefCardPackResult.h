#pragma once
// What a card pack holds in a league: gold and expected cards per rarity.
// Players in an A/B group get their own result rows (from their player
// data) in place of the table's.

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefCardPackResult : public RefDataItem {
 public:
  int32_t card_pack_ref_id = 0;
  int32_t league_ref_id = 0;
  int32_t gold_min = 0;
  int32_t gold_max = 0;
  float normal_count = 0.0f;
  float rare_count = 0.0f;
  float unique_count = 0.0f;
  float legend_count = 0.0f;
  float hero_count = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(card_pack_ref_id, league_ref_id); }
  // Rebuilds the first result key of every pack.
  void PostLink_Static() override;

  static constexpr int32_t MakeKey(int32_t card_pack_id, int32_t league_id) {
    return KeyAdd(league_id, KeyMul(card_pack_id, 100));
  }
  // The key of the pack's first result row, or -1.
  static int32_t getResultKey_from_RefID(int32_t cardpack_id);

  // A result row made from an A/B result record (any record with the
  // fields of RefCardPackResult plus `ab_id`).
  template <class ABResult>
  static std::shared_ptr<RefCardPackResult> MakeCardpackResult(const ABResult& ab_result);
  // Replaces the A/B rows by those of the player's records, grouped by
  // `ab_id`; the first record of a key in a group wins. Null or empty: no
  // A/B rows.
  template <class ABResultMap>
  static void SetupABData(const ABResultMap* dic_ab_result);
  // Group -1: the table's row (warning when missing); otherwise the group's
  // row, or null without a warning.
  static const RefCardPackResult* GetCardPackResult(int32_t ab_id, int32_t result_key);

 private:
  // Files one record under its group unless the group has its key already.
  template <class ABResult>
  static void AddABResult(const ABResult& record);

  static inline std::map<int32_t, int32_t> _dic_result_key;
  static inline std::map<int32_t, std::map<int32_t, std::shared_ptr<RefCardPackResult>>> _dic_ab_result;
};

template <class ABResult>
std::shared_ptr<RefCardPackResult> RefCardPackResult::MakeCardpackResult(const ABResult& ab_result) {
  auto row = std::make_shared<RefCardPackResult>();
  row->card_pack_ref_id = ab_result.card_pack_ref_id;
  row->league_ref_id = ab_result.league_ref_id;
  row->gold_min = ab_result.gold_min;
  row->gold_max = ab_result.gold_max;
  row->normal_count = ab_result.normal_count;
  row->rare_count = ab_result.rare_count;
  row->unique_count = ab_result.unique_count;
  row->legend_count = ab_result.legend_count;
  row->hero_count = ab_result.hero_count;
  return row;
}

template <class ABResultMap>
void RefCardPackResult::SetupABData(const ABResultMap* dic_ab_result) {
  _dic_ab_result.clear();
  if (dic_ab_result == nullptr || dic_ab_result->empty()) return;
  for (const auto& entry : *dic_ab_result) {
    const auto& value = entry.second;
    if constexpr (requires { value.ab_id; }) {
      AddABResult(value);
    } else if (value) {  // the map holds the records through pointers; a null one is skipped
      AddABResult(*value);
    }
  }
}

template <class ABResult>
void RefCardPackResult::AddABResult(const ABResult& record) {
  auto& group = _dic_ab_result[record.ab_id];
  int32_t key = MakeKey(record.card_pack_ref_id, record.league_ref_id);
  if (group.find(key) == group.end()) group.emplace(key, MakeCardpackResult(record));
}

class RefCardPackResult2 : public RefDataItem {
 public:
  int32_t card_pack_ref_id = 0;
  float gold_min = 0.0f;
  float gold_max = 0.0f;
  float normal_count_min = 0.0f;
  float normal_count_max = 0.0f;
  float rare_count_min = 0.0f;
  float rare_count_max = 0.0f;
  float unique_count_min = 0.0f;
  float unique_count_max = 0.0f;
  float legend_count_min = 0.0f;
  float legend_count_max = 0.0f;
  float hero_count_min = 0.0f;
  float hero_count_max = 0.0f;
  float param1 = 0.0f;
  float param2 = 0.0f;
  float param3 = 0.0f;
  float param4 = 0.0f;
  float param5 = 0.0f;
  float param6 = 0.0f;
  float param7 = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return card_pack_ref_id; }
};
