#pragma once
// The bases every player record shares.
//
// A record lists its public fields once (`MsgPackFields`), and that list
// serves the object mapping, the table columns and the copy update alike.
// `revision` counts updates so that screens redraw when it moves; `dirty`
// marks a local change waiting for the periodic push. Neither is a listed
// field, so tables never bind them and copies never carry them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "engine/log/Log.h"
#include "foundation/RecordType.h"
#include "net/tables/UpdateInfo.h"
#include "userdata/sync/ClientSyncData.h"

class SyncData;

// Records live in shared pointers (the readers make them so): the dirty set
// and pending pushes keep the ones they send alive.
class UserDataBase : public ClientSyncData, public std::enable_shared_from_this<UserDataBase> {
 public:
  int32_t revision() const { return revision_; }
  void set_revision(int32_t value) { revision_ = value; }
  void UpdateRevision() { ++revision_; }

  bool is_dirty() const { return dirty_; }
  void setDirty() { dirty_ = true; }
  void clearDirty() { dirty_ = false; }

  virtual const RecordType& record_type() const = 0;
  // The copy update: every listed field takes `other`'s value (which must be
  // a record of the same class), then revision + 1.
  virtual void Update(const UserDataBase& other) = 0;
  // The row update: the table's first row goes into the bound fields (a
  // table without rows blanks them: the server sends whole rows), then
  // revision + 1. Malformed tables throw TableFormatError.
  virtual void Update(const nlohmann::json& table);
  // After a row or a copy reached the record: turns "_tick" counts into due
  // times. Records without such fields keep the default.
  virtual void OnApplied() {}

 protected:
  // This record as the pointer its record type's fields are located from.
  virtual void* ObjectAddress() = 0;

  int32_t revision_ = 1;
  bool dirty_ = false;
};

// Records that come many to a table, kept in maps by their slot id.
class MultiRowDataBase : public UserDataBase {
 public:
  virtual int32_t GetSlotId() const = 0;

  // Merges the table into `map` (see the definition below).
  template <class T>
  static std::vector<std::shared_ptr<T>> UpdateDictionary(tsl::ordered_map<int32_t, std::shared_ptr<T>>& map,
                                                          const nlohmann::json& table);
};

// Rows of the server-wide catalogues of the login reply.
class SharedDataBase {
 public:
  virtual ~SharedDataBase() = default;
  virtual int32_t getKey() const = 0;
  // After the row was filed in its catalogue.
  virtual void onUpdated() const {}
};

namespace record_detail {
// Copies each listed field of one record into another of the same class.
template <class T>
struct FieldCopier {
  T& to;
  const T& from;
  template <class B, class V>
  void operator()(std::string_view, V B::*member) {
    to.*member = from.*member;
  }
};
}  // namespace record_detail

// Gives a record class `T` (listing `msgpack_name` and `MsgPackFields`) its
// record type and both updates. `Base` is UserDataBase or MultiRowDataBase.
//
// The members are defined below the class, not inline: a record header may
// then declare `extern template class SyncRecord<R, Base>;` and one source
// instantiate them, so that units which only make or hold the records do not
// compile the type code again (see SYNC_RECORD_EXTERN).
template <class T, class Base = UserDataBase>
class SyncRecord : public Base {
 public:
  static const RecordType& Type();
  const RecordType& record_type() const override;

  using Base::Update;
  void Update(const UserDataBase& other) override;

 protected:
  void* ObjectAddress() override;
};

template <class T, class Base>
const RecordType& SyncRecord<T, Base>::Type() {
  static const RecordType type = RecordTypeFromMsgPackFields<T>(T::msgpack_name);
  return type;
}

template <class T, class Base>
const RecordType& SyncRecord<T, Base>::record_type() const {
  return Type();
}

template <class T, class Base>
void SyncRecord<T, Base>::Update(const UserDataBase& other) {
  const auto& from = dynamic_cast<const T&>(other);
  record_detail::FieldCopier<T> copier{static_cast<T&>(*this), from};
  T::MsgPackFields(copier);
  this->OnApplied();
  this->UpdateRevision();
}

template <class T, class Base>
void* SyncRecord<T, Base>::ObjectAddress() {
  return static_cast<void*>(static_cast<T*>(this));
}

template <class T>
std::vector<std::shared_ptr<T>> MultiRowDataBase::UpdateDictionary(tsl::ordered_map<int32_t, std::shared_ptr<T>>& map,
                                                                    const nlohmann::json& table) {
  std::vector<std::shared_ptr<T>> rows = UpdateInfo::GetUpdateData<T>(table);
  std::vector<std::shared_ptr<T>> touched;
  touched.reserve(rows.size());
  for (std::shared_ptr<T>& row : rows) {
    row->OnApplied();
    int32_t key = row->GetSlotId();
    auto it = map.find(key);
    if (it != map.end()) {
      // The held object stays the same object: screens hold it.
      it.value()->Update(static_cast<const UserDataBase&>(*row));
      touched.push_back(it.value());
    } else {
      map.emplace(key, row);
      touched.push_back(row);
    }
  }
  return touched;
}

// Single-row records: `holder` gets a new record when empty, then the row
// update from the node's table (or from a parsed table). A node without a
// table logs and leaves the record as it is.
namespace single_row_detail {
// The node's table, parsed; none when it has none. Text that is no table, or
// a table entry that is not text, throws TableFormatError.
std::optional<nlohmann::json> NodeTable(const SyncData& node);
}  // namespace single_row_detail

template <class T>
void SyncDataUser_SingleRowFromTable(std::shared_ptr<T>& holder, const nlohmann::json& table) {
  if (!holder) holder = std::make_shared<T>();
  holder->Update(table);
}

template <class T>
void SyncDataUser_SingleRow(std::shared_ptr<T>& holder, const SyncData& node) {
  if (!holder) holder = std::make_shared<T>();
  auto table = single_row_detail::NodeTable(node);
  if (!table) {
    engine::LogWarning("can't get data!! - {0}", T::Type().name);
    return;
  }
  holder->Update(*table);
}

// A record header names its records' type code here, after each record, and
// one source of the record's library instantiates it with the _INSTANTIATE
// form: units that make, hold or merge the records then call that code in
// place of compiling it again. Multi-row records add their table merge.
#define SYNC_RECORD_EXTERN(R) extern template class SyncRecord<R, UserDataBase>
#define SYNC_RECORD_INSTANTIATE(R) template class SyncRecord<R, UserDataBase>
#define MULTI_ROW_RECORD_EXTERN(R)                                                    \
  extern template class SyncRecord<R, MultiRowDataBase>;                              \
  extern template std::vector<std::shared_ptr<R>> MultiRowDataBase::UpdateDictionary( \
      tsl::ordered_map<int32_t, std::shared_ptr<R>>&, const nlohmann::json&)
#define MULTI_ROW_RECORD_INSTANTIATE(R)                                        \
  template class SyncRecord<R, MultiRowDataBase>;                              \
  template std::vector<std::shared_ptr<R>> MultiRowDataBase::UpdateDictionary( \
      tsl::ordered_map<int32_t, std::shared_ptr<R>>&, const nlohmann::json&)
