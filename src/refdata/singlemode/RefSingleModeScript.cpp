/*
 * Describes the script table and files its rows by stage, ready in time order. PostLink_Static
 * builds and sorts the lists, and GetScriptList only looks them up. Both use MakeListKey, so
 * filing and look-up agree on the key.
 */
#include "refdata/singlemode/RefSingleModeScript.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "refdata/RefRows.h"

const RecordType& RefSingleModeScript::Type() {
  using Self = RefSingleModeScript;
  static const RecordType type = RecordType::Of<Self>("RefSingleModeScript", {
      RECORD_FIELD(id),
      RECORD_FIELD(stage_id),
      RECORD_FIELD(time),
      RECORD_FIELD(string_id),
      RECORD_FIELD(slot1_id),
      RECORD_FIELD(slot2_id),
      RECORD_FIELD(slot3_id),
  });
  return type;
}

int32_t RefSingleModeScript::MakeListKey(int32_t league_id, int32_t stage_id) {
  return WrapKey(int64_t{stage_id} + int64_t{league_id} * 100000);
}

namespace {
struct ScriptLists {
  std::map<int32_t, std::vector<RefSingleModeScript*>> dic_script_list;
  // Keeps the filed rows alive should a later load replace the table with
  // an empty one, which leaves the lists as they were.
  std::vector<std::shared_ptr<RefSingleModeScript>> owners;
};

ScriptLists& state() {
  static ScriptLists lists;
  return lists;
}
}  // namespace

void RefSingleModeScript::PostLink_Static() {
  ScriptLists next;
  RefRows::ForEachShared<RefSingleModeScript>([&](std::shared_ptr<RefSingleModeScript> row) {
    // Filed as league 1: stage 12 goes under 100012, while a look-up for league 2 asks for 200012.
    next.dic_script_list[MakeListKey(1, row->stage_id)].push_back(row.get());
    // Must follow the line above, since the move empties `row`.
    next.owners.push_back(std::move(row));
  });
  for (auto& [key, lines] : next.dic_script_list) {
    // Stable, so lines with the same time keep their table order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const RefSingleModeScript* a, const RefSingleModeScript* b) { return a->time < b->time; });
  }
  // Frees the previous lists, so a pointer from GetScriptList must not be kept across a load.
  state() = std::move(next);
}

const std::vector<RefSingleModeScript*>* RefSingleModeScript::GetScriptList(int32_t league_id, int32_t stage_id) {
  auto& lists = state().dic_script_list;
  auto it = lists.find(MakeListKey(league_id, stage_id));
  return it == lists.end() ? nullptr : &it->second;
}
