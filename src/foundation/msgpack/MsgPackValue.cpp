/*
 * Detects record and array values whose pointer is null, which IsNull counts as no value, and
 * names a value's kind for AsRecord's cast error.
 */
#include "foundation/msgpack/MsgPackValue.h"

namespace {

// By Storage index; records and arrays name themselves.
const char* const kKindNames[] = {"null",   "Boolean", "Int32",  "Int64", "Single",
                                  "Double", "String",  "Record", "Array", "UInt32"};

}  // namespace

bool MsgPackValue::IsNullRecordOrArray() const {
  if (const auto* r = std::get_if<MsgPackRecordRef>(&v_)) return r->object == nullptr;
  if (const auto* a = std::get_if<std::shared_ptr<MsgPackArray>>(&v_)) return *a == nullptr;
  return false;
}

std::string MsgPackValue::KindName() const {
  if (const auto* r = std::get_if<MsgPackRecordRef>(&v_)) return r->entry != nullptr ? r->entry->name : "null";
  if (const auto* a = std::get_if<std::shared_ptr<MsgPackArray>>(&v_)) {
    if (*a == nullptr) return "Array";
    if ((*a)->record_entry != nullptr) return (*a)->record_entry->name + "[]";
    // An array's kind is a plain number, so it is range-checked: 2 gives "Int32[]", 10 gives
    // "Array[]".
    return (*a)->kind < std::size(kKindNames) ? std::string(kKindNames[(*a)->kind]) + "[]" : "Array[]";
  }
  // No range check here, so kKindNames must follow Storage's order entry for entry; uint32_t,
  // index 9, gives "UInt32".
  return kKindNames[v_.index()];
}
