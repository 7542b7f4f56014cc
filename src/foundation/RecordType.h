#pragma once
// Field declarations of record classes, in place of reflection.
//
// A record class (a reference row, a player record, a wire record) lists its
// public fields once, in declaration order, with their names as they travel
// (table columns, MessagePack keys). Readers and writers work from that list:
//
//   const RecordType& RefMatchConfig::Type() {
//     using Self = RefMatchConfig;
//     static const RecordType type = RecordType::Of<Self>("RefMatchConfig", {
//         RECORD_FIELD(id),
//         RECORD_FIELD(value),
//     });
//     return type;
//   }
//
// Inherited fields are listed by the derived class like its own ones, so one
// list names every field a table can fill.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/util/Util.h"

// Only named here: a unit that declares an IntFloat field has its definition.
class IntFloat;

// What a field holds; readers convert a cell or a token by this.
enum class FieldKind : uint8_t {
  Int32,
  UInt32,
  Int16,
  UInt8,
  Int64,
  Float,
  Double,
  Bool,
  String,
  DateTime,
  IntFloat,
  Int32Array,
  Int64Array,
  StringArray,
  Bytes,        // std::shared_ptr to a byte payload class (`kBytePayload`)
  Record,       // std::shared_ptr to a record class with a `Type()`
  RecordArray,  // std::vector of such pointers
};

struct RecordType;

template <class T>
concept DeclaredRecord = requires {
  { T::Type() } -> std::same_as<const RecordType&>;
};

// A class that travels as an opaque run of bytes in its `data` member.
template <class T>
concept BytePayload = T::kBytePayload && requires(T t) { t.data; };

template <class T>
struct FieldKindOf;
template <> struct FieldKindOf<int32_t> { static constexpr FieldKind value = FieldKind::Int32; };
template <> struct FieldKindOf<uint32_t> { static constexpr FieldKind value = FieldKind::UInt32; };
template <> struct FieldKindOf<int16_t> { static constexpr FieldKind value = FieldKind::Int16; };
template <> struct FieldKindOf<uint8_t> { static constexpr FieldKind value = FieldKind::UInt8; };
template <> struct FieldKindOf<int64_t> { static constexpr FieldKind value = FieldKind::Int64; };
template <> struct FieldKindOf<float> { static constexpr FieldKind value = FieldKind::Float; };
template <> struct FieldKindOf<double> { static constexpr FieldKind value = FieldKind::Double; };
template <> struct FieldKindOf<bool> { static constexpr FieldKind value = FieldKind::Bool; };
template <> struct FieldKindOf<std::string> { static constexpr FieldKind value = FieldKind::String; };
template <> struct FieldKindOf<Util::DateTime> { static constexpr FieldKind value = FieldKind::DateTime; };
template <> struct FieldKindOf<IntFloat> { static constexpr FieldKind value = FieldKind::IntFloat; };
template <> struct FieldKindOf<std::vector<int32_t>> { static constexpr FieldKind value = FieldKind::Int32Array; };
template <> struct FieldKindOf<std::vector<int64_t>> { static constexpr FieldKind value = FieldKind::Int64Array; };
template <> struct FieldKindOf<std::vector<std::string>> {
  static constexpr FieldKind value = FieldKind::StringArray;
};
template <BytePayload T>
struct FieldKindOf<std::shared_ptr<T>> {
  static constexpr FieldKind value = FieldKind::Bytes;
};
template <DeclaredRecord T>
struct FieldKindOf<std::shared_ptr<T>> {
  static constexpr FieldKind value = FieldKind::Record;
};
template <DeclaredRecord T>
struct FieldKindOf<std::vector<std::shared_ptr<T>>> {
  static constexpr FieldKind value = FieldKind::RecordArray;
};

// One declared field. `address` turns a pointer to the declaring class (as
// void*, exactly the pointer `RecordType::create` made) into the field's
// address; readers cast it to the type `kind` names.
struct FieldInfo {
  std::string_view name;
  int32_t hash = 0;  // 31-hash of the name: the field's MessagePack key
  FieldKind kind = FieldKind::Int32;
  void* (*locate)(const void* context, void* object) = nullptr;
  const void* context = nullptr;  // for `locate`: a member pointer kept aside
  void* address(void* object) const { return locate(context, object); }
  // Record kinds: the element class, and how a new element goes in (for
  // Record it replaces the pointer, for RecordArray it is appended).
  const RecordType& (*nested)() = nullptr;
  void (*store)(void* field, std::shared_ptr<void> element) = nullptr;
  // Record kinds: empties the field (null pointer, empty list).
  void (*clear)(void* field) = nullptr;
  // Bytes: a new payload holding these bytes goes in.
  void (*set_bytes)(void* field, std::vector<uint8_t>&& bytes) = nullptr;
};

// A record class: its name and its fields in declaration order.
struct RecordType {
  std::string_view name;
  int32_t name_hash = 0;
  std::vector<FieldInfo> fields;
  // A new record made by the class's constructor without arguments.
  std::shared_ptr<void> (*create)() = nullptr;

  template <class T>
  static RecordType Of(std::string_view name, std::vector<FieldInfo> fields) {
    RecordType type;
    type.name = name;
    type.name_hash = Util::MakeHashCode(name);
    type.fields = std::move(fields);
    type.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    return type;
  }
};

namespace record_detail {

template <class M>
struct MemberType;
template <class C, class V>
struct MemberType<V C::*> {
  using type = V;
};

template <class T>
struct Element;
template <class T>
struct Element<std::shared_ptr<T>> {
  using type = T;
};
template <class T>
struct Element<std::vector<std::shared_ptr<T>>> {
  using type = T;
};

}  // namespace record_detail

namespace record_detail {
template <class V>
void AddKindHelpers(FieldInfo& info);
}  // namespace record_detail

// The declaration of field `M` of class `Self` (M may name a member of a base).
template <class Self, auto M>
FieldInfo MakeField(std::string_view name) {
  using V = typename record_detail::MemberType<decltype(M)>::type;
  FieldInfo info;
  info.name = name;
  info.hash = Util::MakeHashCode(name);
  info.kind = FieldKindOf<V>::value;
  info.locate = [](const void*, void* object) -> void* { return &(static_cast<Self*>(object)->*M); };
  record_detail::AddKindHelpers<V>(info);
  return info;
}

namespace record_detail {

template <class V>
void AddKindHelpers(FieldInfo& info) {
  if constexpr (FieldKindOf<V>::value == FieldKind::Record || FieldKindOf<V>::value == FieldKind::RecordArray) {
    using E = typename record_detail::Element<V>::type;
    info.nested = [] () -> const RecordType& { return E::Type(); };
    if constexpr (FieldKindOf<V>::value == FieldKind::Record) {
      info.store = [](void* field, std::shared_ptr<void> e) {
        *static_cast<V*>(field) = std::static_pointer_cast<E>(std::move(e));
      };
    } else {
      info.store = [](void* field, std::shared_ptr<void> e) {
        static_cast<V*>(field)->push_back(std::static_pointer_cast<E>(std::move(e)));
      };
    }
    info.clear = [](void* field) { *static_cast<V*>(field) = V{}; };
  } else if constexpr (FieldKindOf<V>::value == FieldKind::Bytes) {
    using E = typename record_detail::Element<V>::type;
    info.set_bytes = [](void* field, std::vector<uint8_t>&& bytes) {
      auto payload = std::make_shared<E>();
      payload->data = std::move(bytes);
      *static_cast<V*>(field) = std::move(payload);
    };
  }
}

template <class V>
concept TableField = requires { FieldKindOf<V>::value; };

// Collects the fields a MessagePack field list (`MsgPackFields(auto& f)`)
// declares, so that a record listed once for the object mapping reads from
// tables too. Fields of kinds tables do not carry are left out.
template <class Self>
struct FieldCollector {
  std::vector<FieldInfo>& fields;
  template <class B, class V>
  void operator()(std::string_view name, V B::*member) {
    if constexpr (TableField<V>) {
      using Member = V B::*;
      static std::vector<std::unique_ptr<Member>> kept;  // lives as long as the types
      kept.push_back(std::make_unique<Member>(member));
      FieldInfo info;
      info.name = name;
      info.hash = Util::MakeHashCode(name);
      info.kind = FieldKindOf<V>::value;
      info.context = kept.back().get();
      info.locate = [](const void* context, void* object) -> void* {
        return &(static_cast<Self*>(object)->*(*static_cast<const Member*>(context)));
      };
      AddKindHelpers<V>(info);
      fields.push_back(std::move(info));
    }
  }
};

}  // namespace record_detail

// The record type of a class that lists its fields for the object mapping.
template <class T>
RecordType RecordTypeFromMsgPackFields(std::string_view name) {
  std::vector<FieldInfo> fields;
  record_detail::FieldCollector<T> collector{fields};
  T::MsgPackFields(collector);
  return RecordType::Of<T>(name, std::move(fields));
}

// In a declaration list, with `using Self = <the class>;` in scope.
#define RECORD_FIELD(member) ::MakeField<Self, &Self::member>(#member)
