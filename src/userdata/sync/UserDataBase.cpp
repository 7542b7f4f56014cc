/*
 * Applies a table's first row to an existing record and extracts a node's own table for the
 * single-row helpers.
 */
#include "userdata/sync/UserDataBase.h"

#include "userdata/sync/SyncData.h"

void UserDataBase::Update(const nlohmann::json& table) {
  UpdateInfo info = UpdateInfo::parse(record_type(), table);
  static const nlohmann::json no_cells = nlohmann::json::array();
  const nlohmann::json& rows = info.ja_row();
  // The record pointer is the class's own: UpdateInfo locates fields from it.
  UpdateInfo::Update(ObjectAddress(), info.list_field_bind, rows.empty() ? no_cells : rows.front());
  // Runs once the fields are filled and before the revision moves, so the new revision already
  // stands for converted values.
  OnApplied();
  UpdateRevision();
}

std::optional<nlohmann::json> single_row_detail::NodeTable(const SyncData& node) {
  auto it = node.map_data.find(std::string());
  if (it == node.map_data.end()) return std::nullopt;
  const auto* text = it->second.Get<std::string>();
  if (text == nullptr) throw TableFormatError("table entry is not text : " + it->second.KindName());
  return ParseTableText(*text);
}
