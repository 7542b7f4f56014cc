#pragma once
// Walks and look-ups of the loaded tables for the row classes' own
// operations: rows in table order, and rows by key that post-linking may
// change (the manager hands out read-only rows; the rows themselves are
// owned by their tables and not const).

#include <cstdint>
#include <memory>

#include "refdata/RefDataManager.h"

namespace RefRows {

// Calls `visit(row)` for every row of table T in table order; nothing when
// the table is not loaded (no log).
template <class T, class Visit>
void ForEach(Visit&& visit) {
  if (!RefDataManager::ContainsRefData<T>()) return;
  for (const auto& entry : *RefDataManager::GetRefDataDic<T>()) {
    if (auto* row = dynamic_cast<T*>(entry.second.get())) visit(*row);
  }
}

// The same with shared ownership, for indexes that must keep their rows
// alive when a later load replaces the table.
template <class T, class Visit>
void ForEachShared(Visit&& visit) {
  if (!RefDataManager::ContainsRefData<T>()) return;
  for (const auto& entry : *RefDataManager::GetRefDataDic<T>()) {
    if (auto row = std::dynamic_pointer_cast<T>(entry.second)) visit(std::move(row));
  }
}

// The first row of table T, in table order, for which `match(row)` holds.
template <class T, class Match>
T* FindFirst(Match&& match) {
  if (!RefDataManager::ContainsRefData<T>()) return nullptr;
  for (const auto& entry : *RefDataManager::GetRefDataDic<T>()) {
    auto* row = dynamic_cast<T*>(entry.second.get());
    if (row != nullptr && match(*row)) return row;
  }
  return nullptr;
}

// The row under `key`, with the manager's warnings on a miss.
template <class T>
T* Get(int32_t key) {
  return const_cast<T*>(RefDataManager::GetRefData<T>(key));
}

// The row under `key`, or none without a log when the table or the row is
// absent.
template <class T>
T* Probe(int32_t key) {
  const auto* table = RefDataManager::FindRefDataDic<T>();  // one look-up of the table: texts are hot
  if (table == nullptr) return nullptr;
  auto it = table->find(key);
  return it == table->end() ? nullptr : dynamic_cast<T*>(it->second.get());
}

// The same with shared ownership, for links that must keep the row alive.
template <class T>
std::shared_ptr<T> ProbeShared(int32_t key) {
  if (!RefDataManager::ContainsRefData<T>()) return nullptr;
  const auto* table = RefDataManager::GetRefDataDic<T>();
  auto it = table->find(key);
  return it == table->end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
}

// Shared ownership of a row a look-up handed out, for screens that keep it
// past a reload of the tables (a match reloads them under a live shop).
template <class T>
std::shared_ptr<const T> Hold(const T* row) {
  if (row == nullptr) return nullptr;
  if (const auto* table = RefDataManager::FindRefDataDic<T>()) {
    auto it = table->find(row->GetKey());
    if (it != table->end() && it->second.get() == row) return std::dynamic_pointer_cast<const T>(it->second);
  }
  // Not a table's row (a copy its caller owns): handed on as it is.
  return std::shared_ptr<const T>(std::shared_ptr<const T>(), row);
}

}  // namespace RefRows
