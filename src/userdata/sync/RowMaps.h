#pragma once
// The direct (non-table) update of a row map: a row whose slot is held
// updates the held object in place (screens hold it), any other is added.

#include <cstdint>
#include <memory>

#include <tsl/ordered_map.h>

#include "userdata/sync/UserDataBase.h"

// The held row, after the update.
template <class T>
std::shared_ptr<T> UpdateOrAddRow(tsl::ordered_map<int32_t, std::shared_ptr<T>>& map, const std::shared_ptr<T>& row) {
  auto it = map.find(row->GetSlotId());
  if (it != map.end()) {
    it.value()->Update(static_cast<const UserDataBase&>(*row));
    return it->second;
  }
  map.emplace(row->GetSlotId(), row);
  return row;
}
