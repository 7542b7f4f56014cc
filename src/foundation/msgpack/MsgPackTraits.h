#pragma once
// How each kind of value is written and read by the object mapping. The
// kind is the C++ type of the field (or array element, or dictionary key or
// value); a kind without a specialisation here cannot be mapped at all.
//
// Every Unpack reads into an existing object, so that a record or list
// reused from a pool keeps the storage of its strings and arrays.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <tsl/ordered_map.h>

#include "foundation/pools/ListCache.h"
#include "foundation/msgpack/MsgPackErrors.h"
#include "foundation/msgpack/MsgPackReader.h"
#include "foundation/msgpack/MsgPackReflectionCache.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "foundation/util/Util.h"

// Only named here: a unit that maps an IntFloat field has its definition.
class IntFloat;

// The dictionary kind: a map that keeps insertion order, so that it is
// written in the order it was filled, the same on every client.
template <class K, class V>
using MsgPackDictionary = tsl::ordered_map<K, V, std::hash<K>, std::equal_to<K>, std::allocator<std::pair<K, V>>,
                                           std::vector<std::pair<K, V>>>;

template <class T, class Enable = void>
struct MsgPackTraits;  // no specialisation: not a kind the mapping knows

namespace msgpack_mapping {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// The type names of the dictionary form and of error messages.
template <class T>
std::string TypeName() {
  if constexpr (std::is_same_v<T, bool>) return "Boolean";
  else if constexpr (std::is_same_v<T, int8_t>) return "SByte";
  else if constexpr (std::is_same_v<T, uint8_t>) return "Byte";
  else if constexpr (std::is_same_v<T, int16_t>) return "Int16";
  else if constexpr (std::is_same_v<T, uint16_t>) return "UInt16";
  else if constexpr (std::is_same_v<T, char16_t>) return "Char";
  else if constexpr (std::is_same_v<T, int32_t>) return "Int32";
  else if constexpr (std::is_same_v<T, uint32_t>) return "UInt32";
  else if constexpr (std::is_same_v<T, int64_t>) return "Int64";
  else if constexpr (std::is_same_v<T, uint64_t>) return "UInt64";
  else if constexpr (std::is_same_v<T, float>) return "Single";
  else if constexpr (std::is_same_v<T, double>) return "Double";
  else if constexpr (std::is_same_v<T, std::string>) return "String";
  else if constexpr (std::is_same_v<T, Util::DateTime>) return "DateTime";
  else if constexpr (std::is_same_v<T, IntFloat>) return "IntFloat";
  else if constexpr (std::is_same_v<T, MsgPackValue>) return "Object";
  else if constexpr (MsgPackRecord<T>) return std::string(T::msgpack_name);
  else if constexpr (IsVector<T>::value) return TypeName<typename T::value_type>() + "[]";
  else return "Dictionary`2";
}

template <MsgPackRecord R>
const MsgPackReflectionEntry& RequireEntry() {
  const MsgPackReflectionEntry* e = MsgPackRecordSlot<R>::entry;
  if (e == nullptr) throw MsgPackUnsupportedTypeError(std::string(R::msgpack_name));
  return *e;
}

// Defined in MsgPackUtil.cpp.
void PackCustomClass(MsgPackWriter& w, const MsgPackReflectionEntry& e, const void* record);
void PackCustomClassArray(MsgPackWriter& w, const MsgPackReflectionEntry& e, size_t count,
                       const void* (*at)(const void* sequence, size_t i), const void* sequence);
void PackValue(MsgPackWriter& w, const MsgPackValue& v);
// Object form into `record`; false (and nothing read into it) for nil.
bool UnpackCustomClassInto(MsgPackReader& r, const MsgPackReflectionEntry& e, void* record);
// The untyped value of a token already taken.
MsgPackValue UnpackUntyped(MsgPackReader& r, const MsgPackToken& t);
MsgPackValue UnpackByFormat(MsgPackReader& r);

// UnpackByFormat into `out`, in place: the scalars most messages carry are
// stored straight into the value, with no temporary to move and destroy;
// the rest go the general way.
inline void UnpackByFormatInto(MsgPackReader& r, MsgPackValue& out) {
  const MsgPackToken& t = r.Take();
  MsgPackValue::Storage& v = out.storage();
  switch (t.kind) {
    case MsgPackTokenKind::UnsignedInteger:
    case MsgPackTokenKind::SignedInteger:
      // By form, as UnpackUntyped: 32-bit forms give 32 bits, 64-bit forms 64.
      if (t.IsInteger32()) {
        v.emplace<int32_t>(t.AsInt32());
      } else {
        v.emplace<int64_t>(t.AsInt64());
      }
      return;
    case MsgPackTokenKind::String:
      v.emplace<std::string>(t.data, t.size);
      return;
    case MsgPackTokenKind::Bool:
      v.emplace<bool>(t.b);
      return;
    default:
      out = UnpackUntyped(r, t);
  }
}
[[noreturn]] void ThrowCannotStore(const MsgPackValue& v, const std::string& kind);
[[noreturn]] void ThrowFormatError(const char* what);

// An array header's count; `present` false for nil.
inline uint32_t ReadArrayHeader(MsgPackReader& r, bool& present) {
  const MsgPackToken& t = r.Take();
  present = !t.IsNil();
  if (!present) return 0;
  if (t.kind != MsgPackTokenKind::ArrayHeader) ThrowFormatError("is not array header");
  return t.size;
}

// A string token or nil (the empty string).
inline void ReadString(MsgPackReader& r, std::string& out) {
  const MsgPackToken& t = r.Take();
  if (t.kind == MsgPackTokenKind::String) {
    out.assign(t.data, t.size);
  } else if (t.IsNil()) {
    out.clear();
  } else {
    ThrowFormatError("is not string");
  }
}

// Reads the column form of records of one class: the header on
// construction, then one row per ReadRow.
class ColumnReader {
 public:
  ColumnReader(MsgPackReader& r, const MsgPackReflectionEntry& e);
  // For the untyped read, which has read the class pair already.
  struct AfterClassPair {};
  ColumnReader(MsgPackReader& r, const MsgPackReflectionEntry& e, AfterClassPair);
  ~ColumnReader();
  ColumnReader(const ColumnReader&) = delete;
  ColumnReader& operator=(const ColumnReader&) = delete;

  bool present() const { return present_; }
  uint32_t rows() const { return rows_; }
  void ReadRow(void* record);

 private:
  void ReadBody();

  MsgPackReader& r_;
  const MsgPackReflectionEntry& e_;
  bool present_ = false;
  bool has_frame_ = false;
  size_t frame_ = 0;    // scratch: k column field indices, then n covered marks
  uint32_t columns_ = 0;
  uint32_t rows_ = 0;
  bool all_covered_ = true;  // every field has a column
  bool in_order_ = true;     // ... the column of its own position
};

// Array read into `out`; false for nil (no array). Defined below.
template <class T>
bool UnpackArrayInto(MsgPackReader& r, std::vector<T>& out);

}  // namespace msgpack_mapping

// Integers: signed kinds in signed forms only, unsigned kinds in unsigned
// forms, both as small as the value allows.
template <class T>
struct MsgPackTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Pack(MsgPackWriter& w, T v) {
    if constexpr (std::is_signed_v<T>) {
      w.WriteInt(v);
    } else {
      w.WriteUInt(v);
    }
  }

  static void Unpack(MsgPackReader& r, T& out) {
    const MsgPackToken& t = r.Take();
    if (t.IsNil()) {
      out = 0;
    } else if (Accepts(t)) {
      out = static_cast<T>(static_cast<uint64_t>(t.AsInt64()));  // the low bits
    } else if (std::is_same_v<T, int64_t> &&
               (t.kind == MsgPackTokenKind::Bool || t.kind == MsgPackTokenKind::Float32 ||
                t.kind == MsgPackTokenKind::Float64)) {
      out = 0;
    } else {
      msgpack_mapping::ThrowCannotStore(msgpack_mapping::UnpackUntyped(r, t), msgpack_mapping::TypeName<T>());
    }
  }

  static bool Accepts(const MsgPackToken& t) {
    if constexpr (std::is_same_v<T, int64_t>) {
      return t.IsInteger();
    } else if constexpr (std::is_same_v<T, uint64_t>) {
      return t.kind == MsgPackTokenKind::UnsignedInteger || (t.kind == MsgPackTokenKind::SignedInteger && t.i >= 0);
    } else if constexpr (std::is_same_v<T, int32_t>) {
      return t.IsInteger32();  // a uint 32 keeps its 32 bits
    } else if constexpr (std::is_signed_v<T>) {
      return t.IsSigned32();
    } else {
      return t.IsUnsigned32();
    }
  }
};

template <>
struct MsgPackTraits<bool> {
  static void Pack(MsgPackWriter& w, bool v) { w.WriteBool(v); }
  static void Unpack(MsgPackReader& r, bool& out) {
    const MsgPackToken& t = r.Take();
    if (t.IsNil()) {
      out = false;
    } else if (t.kind == MsgPackTokenKind::Bool) {
      out = t.b;
    } else {
      msgpack_mapping::ThrowCannotStore(msgpack_mapping::UnpackUntyped(r, t), "Boolean");
    }
  }
};

// float 32 only; an integer is widened to the nearest float.
template <>
struct MsgPackTraits<float> {
  static void Pack(MsgPackWriter& w, float v) { w.WriteFloat(v); }
  static void Unpack(MsgPackReader& r, float& out) {
    const MsgPackToken& t = r.Take();
    if (t.IsNil()) {
      out = 0;
    } else if (t.kind == MsgPackTokenKind::Float32) {
      out = t.f32;
    } else {
      MsgPackValue v = msgpack_mapping::UnpackUntyped(r, t);
      if (const auto* i = v.Get<int32_t>()) {
        out = static_cast<float>(*i);
      } else if (const auto* l = v.Get<int64_t>()) {
        out = static_cast<float>(*l);
      } else {
        msgpack_mapping::ThrowCannotStore(v, "Single");
      }
    }
  }
};

// float 64; a float 32 or an integer is widened.
template <>
struct MsgPackTraits<double> {
  static void Pack(MsgPackWriter& w, double v) { w.WriteDouble(v); }
  static void Unpack(MsgPackReader& r, double& out) {
    const MsgPackToken& t = r.Take();
    if (t.IsNil()) {
      out = 0;
    } else if (t.kind == MsgPackTokenKind::Float64) {
      out = t.f64;
    } else {
      MsgPackValue v = msgpack_mapping::UnpackUntyped(r, t);
      if (const auto* i = v.Get<int32_t>()) {
        out = static_cast<double>(*i);
      } else if (const auto* l = v.Get<int64_t>()) {
        out = static_cast<double>(*l);
      } else if (const auto* f = v.Get<float>()) {
        out = static_cast<double>(*f);
      } else {
        msgpack_mapping::ThrowCannotStore(v, "Double");
      }
    }
  }
};

template <>
struct MsgPackTraits<std::string> {
  static void Pack(MsgPackWriter& w, const std::string& v) { w.WriteString(v); }
  static void Unpack(MsgPackReader& r, std::string& out) { msgpack_mapping::ReadString(r, out); }
};

// Unix milliseconds as a signed integer.
template <>
struct MsgPackTraits<Util::DateTime> {
  static void Pack(MsgPackWriter& w, Util::DateTime v) { w.WriteInt(Util::UnixTimestampFromDateTime(v)); }
  static void Unpack(MsgPackReader& r, Util::DateTime& out);
};

// Read from a float 32 or 64 only; not writable.
template <>
struct MsgPackTraits<IntFloat> {
  static void Pack(MsgPackWriter&, const IntFloat&) { throw MsgPackUnsupportedTypeError("IntFloat"); }
  static void Unpack(MsgPackReader& r, IntFloat& out);
};

template <>
struct MsgPackTraits<MsgPackValue> {
  static void Pack(MsgPackWriter& w, const MsgPackValue& v) { msgpack_mapping::PackValue(w, v); }
  static void Unpack(MsgPackReader& r, MsgPackValue& out) { msgpack_mapping::UnpackByFormatInto(r, out); }
};

// A field that may hold no value (nil).
template <class T>
struct MsgPackTraits<std::optional<T>> {
  static void Pack(MsgPackWriter& w, const std::optional<T>& v) {
    if (v) {
      MsgPackTraits<T>::Pack(w, *v);
    } else {
      w.WriteNil();
    }
  }
  static void Unpack(MsgPackReader& r, std::optional<T>& out) {
    const MsgPackToken* t = r.Peek();
    if (t != nullptr && t->IsNil()) {
      r.Read();
      out.reset();
      return;
    }
    if (!out) out.emplace();
    MsgPackTraits<T>::Unpack(r, *out);
  }
};

// Registered records: the object form.
template <MsgPackRecord R>
struct MsgPackTraits<R> {
  static void Pack(MsgPackWriter& w, const R& v) {
    msgpack_mapping::PackCustomClass(w, msgpack_mapping::RequireEntry<R>(), &v);
  }
  static void Unpack(MsgPackReader& r, R& out) {
    if (!msgpack_mapping::UnpackCustomClassInto(r, msgpack_mapping::RequireEntry<R>(), &out)) out = R{};
  }
};

// Arrays: the column form for records, else a plain array. Nil reads as an
// empty array (use std::optional for a field that tells the two apart).
template <class T>
struct MsgPackTraits<std::vector<T>> {
  static void Pack(MsgPackWriter& w, const std::vector<T>& v) {
    if constexpr (MsgPackRecord<T>) {
      auto at = [](const void* sequence, size_t i) -> const void* {
        return &(*static_cast<const std::vector<T>*>(sequence))[i];
      };
      msgpack_mapping::PackCustomClassArray(w, msgpack_mapping::RequireEntry<T>(), v.size(), at, &v);
    } else {
      w.WriteArrayHeader(v.size());
      for (const auto& e : v) MsgPackTraits<T>::Pack(w, e);
    }
  }
  static void Unpack(MsgPackReader& r, std::vector<T>& out) {
    if (!msgpack_mapping::UnpackArrayInto(r, out)) out.clear();
  }
};

// Dictionaries: [key type name, value type name, keys, values]. Nil reads
// as an empty dictionary.
template <class K, class V>
struct MsgPackTraits<MsgPackDictionary<K, V>> {
  using Dictionary = MsgPackDictionary<K, V>;

  static void Pack(MsgPackWriter& w, const Dictionary& d) {
    if constexpr (MsgPackRecord<K>) throw MsgPackUnsupportedTypeError(std::string(K::msgpack_name));
    w.WriteArrayHeader(4);
    w.WriteString(msgpack_mapping::TypeName<K>());
    w.WriteString(msgpack_mapping::TypeName<V>());
    w.WriteArrayHeader(d.size());
    for (const auto& pair : d) MsgPackTraits<K>::Pack(w, pair.first);
    if constexpr (MsgPackRecord<V>) {
      auto at = [](const void* sequence, size_t i) -> const void* {
        return &static_cast<const Dictionary*>(sequence)->nth(i)->second;
      };
      msgpack_mapping::PackCustomClassArray(w, msgpack_mapping::RequireEntry<V>(), d.size(), at, &d);
    } else {
      w.WriteArrayHeader(d.size());
      for (const auto& pair : d) MsgPackTraits<V>::Pack(w, pair.second);
    }
  }

  static void Unpack(MsgPackReader& r, Dictionary& out) {
    if constexpr (MsgPackRecord<K>) throw MsgPackUnsupportedTypeError(std::string(K::msgpack_name));
    if (!MsgPackReflectionCache::FindDictionary<K, V>()) {
      throw MsgPackUnsupportedTypeError("not registered dictionary type : " + msgpack_mapping::TypeName<K>() + "," +
                                        msgpack_mapping::TypeName<V>());
    }
    out.clear();
    bool present = false;
    msgpack_mapping::ReadArrayHeader(r, present);
    if (!present) return;
    std::string ignored;
    msgpack_mapping::ReadString(r, ignored);  // the two type names
    msgpack_mapping::ReadString(r, ignored);
    // The keys and values go through pooled lists, so warm reads do not
    // allocate for them.
    PooledList<K> keys;
    PooledList<V> values;
    if (!msgpack_mapping::UnpackArrayInto(r, *keys)) throw MsgPackFormatError("dictionary keys are missing");
    bool has_values = msgpack_mapping::UnpackArrayInto(r, *values);
    for (size_t i = 0; i < keys->size(); ++i) {
      if (!has_values || i >= values->size()) throw MsgPackFormatError("dictionary value is missing");
      if (!out.emplace(std::move((*keys)[i]), std::move((*values)[i])).second) {
        throw MsgPackFormatError("dictionary key is repeated");
      }
    }
  }
};

namespace msgpack_mapping {

template <class T>
bool UnpackArrayInto(MsgPackReader& r, std::vector<T>& out) {
  if constexpr (MsgPackRecord<T>) {
    ColumnReader columns(r, RequireEntry<T>());
    if (!columns.present()) return false;
    out.resize(columns.rows());
    for (T& element : out) columns.ReadRow(&element);
  } else {
    bool present = false;
    uint32_t m = ReadArrayHeader(r, present);
    if (!present) return false;
    r.CheckCount(m);
    out.resize(m);
    for (uint32_t i = 0; i < m; ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        MsgPackTraits<bool>::Unpack(r, b);
        out[i] = b;
      } else {
        MsgPackTraits<T>::Unpack(r, out[i]);
      }
    }
  }
  return true;
}

}  // namespace msgpack_mapping
