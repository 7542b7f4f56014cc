#pragma once
// An untyped value of the object mapping ("Object" on the wire): what a
// dictionary of untyped values holds and what an untyped read gives. It is
// the value's own kind that decides how it is written.

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/msgpack/MsgPackErrors.h"
#include "foundation/msgpack/MsgPackReflectionCache.h"

// A record of any registered class.
struct MsgPackRecordRef {
  const MsgPackReflectionEntry* entry = nullptr;
  std::shared_ptr<void> object;
};

struct MsgPackArray;

class MsgPackValue {
 public:
  // uint32 comes last so that the other kinds keep their indices; it is
  // only ever put by a writer (a read gives the 32-bit forms as int32).
  using Storage = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                               MsgPackRecordRef, std::shared_ptr<MsgPackArray>, uint32_t>;

  MsgPackValue() = default;
  MsgPackValue(bool v) : v_(v) {}
  MsgPackValue(int32_t v) : v_(v) {}
  MsgPackValue(int64_t v) : v_(v) {}
  // Written in the unsigned form: 200 as cc c8, 0xffffffff as ce ff ff ff ff.
  MsgPackValue(uint32_t v) : v_(v) {}
  MsgPackValue(float v) : v_(v) {}
  MsgPackValue(double v) : v_(v) {}
  MsgPackValue(std::string v) : v_(std::move(v)) {}
  MsgPackValue(const char* v) : v_(std::string(v)) {}
  MsgPackValue(MsgPackRecordRef v) : v_(std::move(v)) {}
  MsgPackValue(std::shared_ptr<MsgPackArray> v) : v_(std::move(v)) {}

  // A record of a registered class R.
  template <MsgPackRecord R>
  static MsgPackValue Record(std::shared_ptr<R> record) {
    const MsgPackReflectionEntry* e = MsgPackRecordSlot<R>::entry;
    if (e == nullptr) throw MsgPackUnsupportedTypeError(std::string(R::msgpack_name));
    return MsgPackValue(MsgPackRecordRef{e, std::move(record)});
  }

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_) || IsNullRecordOrArray(); }
  const Storage& storage() const { return v_; }
  Storage& storage() { return v_; }

  // The value if it is exactly a T (one of the Storage kinds), else null.
  template <class T>
  const T* Get() const {
    return std::get_if<T>(&v_);
  }

  // The record as an R; null for no value, a MsgPackCastError for a value
  // of another kind or class.
  template <MsgPackRecord R>
  std::shared_ptr<R> AsRecord() const {
    // A record reference without an object is no value too.
    if (IsNull()) return nullptr;
    const auto* r = std::get_if<MsgPackRecordRef>(&v_);
    if (r == nullptr || r->entry->type != typeid(R)) {
      throw MsgPackCastError("can't cast " + KindName() + " to " + std::string(R::msgpack_name));
    }
    return std::static_pointer_cast<R>(r->object);
  }

  const MsgPackArray* AsArray() const {
    const auto* a = std::get_if<std::shared_ptr<MsgPackArray>>(&v_);
    return a == nullptr ? nullptr : a->get();
  }

  // "Int32", "String", a record's class name, "CardInfo[]" ...
  std::string KindName() const;

 private:
  bool IsNullRecordOrArray() const;

  Storage v_;
};

// An untyped array: all elements of the kind of the first (or no value).
// Arrays of records of one class are written in column form.
struct MsgPackArray {
  size_t kind = 0;                                     // the Storage index of the elements
  const MsgPackReflectionEntry* record_entry = nullptr;  // the class, for arrays of records
  std::vector<MsgPackValue> items;
};
