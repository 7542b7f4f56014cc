#pragma once
// The MessagePack object mapping: registered records as maps keyed by the
// 31-hashes of their class and field names, arrays of records column by
// column, dictionaries as [key type, value type, keys, values].
//
// Malformed input throws MsgPackFormatError (or MsgPackCastError for a value
// that cannot be stored as the kind asked for); an unregistered class, list
// or dictionary kind throws MsgPackUnsupportedTypeError. After a failed read
// the reader and any partly read record are unusable.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <msgpack.hpp>

#include "foundation/msgpack/CustomSerializer.h"
#include "foundation/msgpack/MsgPackReader.h"
#include "foundation/msgpack/MsgPackReflectionCache.h"
#include "foundation/msgpack/MsgPackTraits.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "foundation/util/Util.h"

class MsgPackUtil {
 public:
  static constexpr int32_t key_class_name_hashcode = Util::MakeHashCode("custom_class_name");
  static constexpr int32_t key_class_array_name_hashcode = Util::MakeHashCode("custom_class_array_name");
  static constexpr int32_t key_class_field_array_hashcode = Util::MakeHashCode("custom_class_array_fields");
  static constexpr int32_t key_class_data_array_hashcode = Util::MakeHashCode("custom_class_array_datas");

  // A registered record class (not a number, bool or string).
  template <class T>
  static bool IsCustomClass() {
    if constexpr (MsgPackRecord<T>) {
      return MsgPackReflectionCache::Find(T::msgpack_name) != nullptr;
    } else {
      return false;
    }
  }

  template <class T>
  static void PackObject(MsgPackWriter& w, const T& value) {
    MsgPackTraits<T>::Pack(w, value);
  }

  // Reads one value of kind T into `out`; nil leaves the kind's "no value"
  // (zero, the empty string, an empty array, a default record, nullopt).
  template <class T>
  static void UnpackObject(MsgPackReader& r, T& out) {
    MsgPackTraits<T>::Unpack(r, out);
  }
  template <class T>
  static T UnpackObject(MsgPackReader& r) {
    T value{};
    MsgPackTraits<T>::Unpack(r, value);
    return value;
  }

  // One scalar token as a number, bool, date-time or IntFloat kind.
  template <class T>
    requires std::is_arithmetic_v<T> || std::is_same_v<T, Util::DateTime> || std::is_same_v<T, IntFloat>
  static void UnpackPrimitive(MsgPackReader& r, T& out) {
    MsgPackTraits<T>::Unpack(r, out);
  }

  // One object-form record of the class registered under `class_name`, as
  // an untyped value (no value for nil).
  static MsgPackValue UnpackCustomClass(MsgPackReader& r, std::string_view class_name);

  // false for nil (no array).
  template <class T>
  static bool UnpackArray(MsgPackReader& r, std::vector<T>& out) {
    return msgpack_mapping::UnpackArrayInto(r, out);
  }

  // A plain array of object-form records of a registered list kind; nil
  // gives an empty list.
  template <MsgPackRecord T>
  static void UnpackList(MsgPackReader& r, std::vector<T>& out);

  template <class K, class V>
  static void UnpackDictionary(MsgPackReader& r, MsgPackDictionary<K, V>& out) {
    MsgPackTraits<MsgPackDictionary<K, V>>::Unpack(r, out);
  }

  // The untyped value of the next token.
  static MsgPackValue UnpackByFormat(MsgPackReader& r) { return msgpack_mapping::UnpackByFormat(r); }

  // Whole buffers.
  template <class T>
  static void Pack(msgpack::sbuffer& out, const T& value) {
    MsgPackWriter w(out);
    PackObject(w, value);
  }
  template <class T>
  static void Unpack(std::span<const uint8_t> bytes, T& out) {
    MsgPackReader r(bytes);
    UnpackObject(r, out);
  }
};

static_assert(MsgPackUtil::key_class_name_hashcode == -529752448);
static_assert(MsgPackUtil::key_class_array_name_hashcode == -475928346);
static_assert(MsgPackUtil::key_class_field_array_hashcode == 1972486740);
static_assert(MsgPackUtil::key_class_data_array_hashcode == -1878105330);

// ---- registration -------------------------------------------------------

namespace msgpack_mapping {

template <class R, class B, class M>
class MemberField final : public MsgPackFieldInfo {
 public:
  MemberField(std::string_view field_name, M B::*member) : MsgPackFieldInfo(std::string(field_name)), member_(member) {}

  void Pack(MsgPackWriter& w, const void* record) const override {
    MsgPackTraits<M>::Pack(w, static_cast<const R*>(record)->*member_);
  }
  void Unpack(MsgPackReader& r, void* record) const override {
    MsgPackTraits<M>::Unpack(r, static_cast<R*>(record)->*member_);
  }
  void Reset(void* record) const override { static_cast<R*>(record)->*member_ = Defaults().*member_; }

 private:
  static const R& Defaults() {
    static const R defaults{};
    return defaults;
  }

  M B::*member_;
};

// What a record's MsgPackFields is given: f(name, &Record::member) per field.
template <class R>
class FieldTable {
 public:
  explicit FieldTable(MsgPackReflectionEntry& e) : e_(e) {}

  template <class M, class B>
    requires std::is_base_of_v<B, R> && (!std::is_function_v<M>)
  FieldTable& operator()(std::string_view field_name, M B::*member) {
    e_.field_infos.push_back(std::make_unique<MemberField<R, B, M>>(field_name, member));
    return *this;
  }

 private:
  MsgPackReflectionEntry& e_;
};

}  // namespace msgpack_mapping

template <MsgPackRecord R>
void MsgPackReflectionCache::Register() {
  if (Find(R::msgpack_name) != nullptr) return;
  auto e = std::make_unique<MsgPackReflectionEntry>();
  e->type = typeid(R);
  e->name = std::string(R::msgpack_name);
  e->class_name_hashcode = Util::MakeHashCode(e->name);
  msgpack_mapping::FieldTable<R> table(*e);
  if constexpr (requires { R::MsgPackFields(table); }) R::MsgPackFields(table);
  e->IndexFields();
  e->create_instance = []() -> std::shared_ptr<void> { return std::make_shared<R>(); };
  if constexpr (std::is_base_of_v<CustomSerializer, R>) {
    e->pack_body = [](MsgPackWriter& w, const void* o) { static_cast<const R*>(o)->Pack(w); };
    e->unpack_body = [](MsgPackReader& r, void* o) { static_cast<R*>(o)->Unpack(r); };
  }
  const MsgPackReflectionEntry* entry = e.get();
  if (Add(std::move(e))) MsgPackRecordSlot<R>::entry = entry;
}

template <MsgPackRecord T>
void MsgPackUtil::UnpackList(MsgPackReader& r, std::vector<T>& out) {
  if (!MsgPackReflectionCache::FindList<T>()) {
    throw MsgPackUnsupportedTypeError("not registered list type : " + std::string(T::msgpack_name));
  }
  const MsgPackReflectionEntry& e = msgpack_mapping::RequireEntry<T>();
  bool present = false;
  uint32_t m = msgpack_mapping::ReadArrayHeader(r, present);
  r.CheckCount(m);
  out.resize(m);
  for (T& element : out) {
    if (!msgpack_mapping::UnpackCustomClassInto(r, e, &element)) element = T{};
  }
}
