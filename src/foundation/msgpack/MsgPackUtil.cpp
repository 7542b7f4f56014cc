#include "foundation/msgpack/MsgPackUtil.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/maths/IntFloat.h"

namespace msgpack_mapping {
namespace {

std::string HashMismatch(const MsgPackReflectionEntry& e, int32_t found) {
  return fmt::format("class name hashcode is different : name: {} hashcode: {} <> {}", e.name, found,
                     e.class_name_hashcode);
}

std::string CountMismatch(const MsgPackReflectionEntry& e, int64_t in_data) {
  return "field count is not matched : " + e.name + " (in class) : " + std::to_string(e.FieldCount()) +
         " <> (in data) : " + std::to_string(in_data);
}

// Gives a scratch frame of the reader back, also when a read throws.
class ScratchFrame {
 public:
  ScratchFrame(MsgPackReader& r, size_t n) : r_(r), base_(r.PushScratch(n, 0)) {}
  ~ScratchFrame() { r_.PopScratch(base_); }
  ScratchFrame(const ScratchFrame&) = delete;
  ScratchFrame& operator=(const ScratchFrame&) = delete;
  uint32_t& operator[](size_t i) { return r_.Scratch(base_ + i); }

 private:
  MsgPackReader& r_;
  size_t base_;
};

// Object read after the class pair: c - 1 field pairs.
void UnpackCustomClassFields(MsgPackReader& r, const MsgPackReflectionEntry& e, void* record, uint32_t c) {
  int64_t pairs = static_cast<int64_t>(c) - 1;
  size_t n = e.FieldCount();
  if (pairs != static_cast<int64_t>(n)) throw MsgPackFormatError(CountMismatch(e, pairs));
  // Pairs in field order, as the writer puts them, read every field once
  // and need no marks; the first pair out of order starts marking, with the
  // pairs before it marked.
  std::optional<ScratchFrame> assigned;
  const auto* fields = e.field_infos.data();
  int64_t matched = 0;
  for (size_t i = 0; i < n; ++i) {
    int index = e.FindField(r.ReadInt32Key(), i);
    // A key of no field is not matched, and the token after it is read as
    // the next key.
    if (index < 0) continue;
    size_t at = static_cast<size_t>(index);
    if (at != i && !assigned) {
      assigned.emplace(r, n);
      for (size_t j = 0; j < i; ++j) (*assigned)[j] = 1;
    }
    const MsgPackFieldInfo& field = *fields[at];
    try {
      field.Unpack(r, record);
    } catch (...) {
      std::throw_with_nested(MsgPackFieldError(
          fmt::format("exception in UnpackCustomClass: class[{}], field[{}]", e.name, field.name)));
    }
    if (assigned) (*assigned)[at] = 1;
    ++matched;
  }
  if (matched != pairs) {
    throw MsgPackFormatError("field structure is different : " + e.name + " forged:" + std::to_string(matched) +
                             "<> (in data):" + std::to_string(pairs));
  }
  if (!assigned) return;
  // A repeated key leaves another field out; it keeps the value of a new
  // record, as the record is read in place.
  for (size_t i = 0; i < n; ++i) {
    if ((*assigned)[i] == 0) fields[i]->Reset(record);
  }
}

MsgPackValue UnpackMapByFormat(MsgPackReader& r, uint32_t c) {
  if (c == 0xffffffffu) throw MsgPackFormatError("check map header fail");
  int32_t key = r.ReadInt32Key();
  int32_t class_hash = r.ReadInt32Key();
  bool single = key == MsgPackUtil::key_class_name_hashcode;
  if (!single && key != MsgPackUtil::key_class_array_name_hashcode) throw MsgPackFormatError("unsupport map format");
  const MsgPackReflectionEntry* e = MsgPackReflectionCache::Find(class_hash);
  if (e == nullptr) throw MsgPackFormatError("can't find entry : " + std::to_string(class_hash));
  if (single) {
    std::shared_ptr<void> record = e->create_instance();
    if (e->IsCustomSerializer()) {
      e->unpack_body(r, record.get());
    } else {
      UnpackCustomClassFields(r, *e, record.get(), c);
    }
    return MsgPackRecordRef{e, std::move(record)};
  }
  ColumnReader columns(r, *e, ColumnReader::AfterClassPair{});
  auto array = std::make_shared<MsgPackArray>();
  array->kind = MsgPackValue::Storage(MsgPackRecordRef{}).index();
  array->record_entry = e;
  array->items.reserve(columns.rows());
  for (uint32_t i = 0; i < columns.rows(); ++i) {
    std::shared_ptr<void> record = e->create_instance();
    columns.ReadRow(record.get());
    array->items.emplace_back(MsgPackRecordRef{e, std::move(record)});
  }
  return array;
}

const MsgPackReflectionEntry* RecordEntryOf(const MsgPackValue& v) {
  const auto* r = v.Get<MsgPackRecordRef>();
  return r == nullptr ? nullptr : r->entry;
}

// An untyped array that holds integers of both widths becomes an Int64[]:
// the writer puts each integer in its smallest form, so an Int64[] comes
// back with its small elements as 32-bit forms (and one whose first element
// is small starts out as an Int32[]). Widening loses nothing; anything that
// would lose stays refused. True when `v` can now be stored in `array`.
bool WidenIntegers(MsgPackArray& array, MsgPackValue& v) {
  const size_t int32_kind = MsgPackValue::Storage(int32_t{}).index();
  const size_t int64_kind = MsgPackValue::Storage(int64_t{}).index();
  if (array.kind == int64_kind) {
    if (const auto* i = v.Get<int32_t>()) {
      v = static_cast<int64_t>(*i);
      return true;
    }
  } else if (array.kind == int32_kind && v.Get<int64_t>() != nullptr) {
    for (MsgPackValue& item : array.items) {
      if (const auto* i = item.Get<int32_t>()) item = static_cast<int64_t>(*i);
    }
    array.kind = int64_kind;
    return true;
  }
  return false;
}

MsgPackValue UnpackArrayByFormat(MsgPackReader& r, uint32_t m) {
  if (m == 0) throw MsgPackFormatError("can't unpacker zero-length array");
  if (m == 0xffffffffu) throw MsgPackFormatError("check array header fail");
  r.CheckCount(m);
  MsgPackValue first = UnpackByFormat(r);
  if (first.IsNull()) throw MsgPackFormatError("can't unpacker array of null first element");
  auto array = std::make_shared<MsgPackArray>();
  array->kind = first.storage().index();
  array->record_entry = RecordEntryOf(first);
  array->items.reserve(m);
  array->items.push_back(std::move(first));
  for (uint32_t i = 1; i < m; ++i) {
    MsgPackValue v = UnpackByFormat(r);
    bool same = v.storage().index() == array->kind && RecordEntryOf(v) == array->record_entry;
    if (!same && std::holds_alternative<std::monostate>(v.storage())) {
      // Records are written back in column form, which has no absent row.
      if (array->record_entry != nullptr) {
        throw MsgPackCastError("can't store null in " + array->record_entry->name + "[]");
      }
    } else if (!same && !WidenIntegers(*array, v)) {
      throw MsgPackCastError("can't store " + v.KindName() + " in " + array->items[0].KindName() + "[]");
    }
    array->items.push_back(std::move(v));
  }
  return array;
}

}  // namespace

void PackCustomClass(MsgPackWriter& w, const MsgPackReflectionEntry& e, const void* record) {
  w.WriteMapHeader(e.FieldCount() + 1);
  w.WriteInt(MsgPackUtil::key_class_name_hashcode);
  w.WriteInt(e.class_name_hashcode);
  if (e.IsCustomSerializer()) {
    e.pack_body(w, record);  // the header still counts the listed fields
    return;
  }
  for (const auto& field : e.field_infos) {
    w.WriteInt(field->hash);
    field->Pack(w, record);
  }
}

void PackCustomClassArray(MsgPackWriter& w, const MsgPackReflectionEntry& e, size_t count,
                       const void* (*at)(const void* sequence, size_t i), const void* sequence) {
  w.WriteMapHeader(3);  // announced even when a record writes its own rows
  w.WriteInt(MsgPackUtil::key_class_array_name_hashcode);
  w.WriteInt(e.class_name_hashcode);
  if (e.IsCustomSerializer()) {
    w.WriteInt(MsgPackUtil::key_class_data_array_hashcode);
    w.WriteArrayHeader(count);
    for (size_t i = 0; i < count; ++i) e.pack_body(w, at(sequence, i));
    return;
  }
  w.WriteInt(MsgPackUtil::key_class_field_array_hashcode);
  w.WriteArrayHeader(e.FieldCount());
  for (int32_t hash : e.field_name_hashcodes) w.WriteInt(hash);
  w.WriteInt(MsgPackUtil::key_class_data_array_hashcode);
  w.WriteArrayHeader(count);
  for (size_t i = 0; i < count; ++i) {
    const void* record = at(sequence, i);
    w.WriteArrayHeader(e.FieldCount());
    for (const auto& field : e.field_infos) field->Pack(w, record);
  }
}

void PackValue(MsgPackWriter& w, const MsgPackValue& v) {
  struct Visitor {
    MsgPackWriter& w;
    void operator()(std::monostate) { w.WriteNil(); }
    void operator()(bool b) { w.WriteBool(b); }
    void operator()(int32_t i) { w.WriteInt(i); }
    void operator()(int64_t i) { w.WriteInt(i); }
    void operator()(uint32_t u) { w.WriteUInt(u); }
    void operator()(float f) { w.WriteFloat(f); }
    void operator()(double d) { w.WriteDouble(d); }
    void operator()(const std::string& s) { w.WriteString(s); }
    void operator()(const MsgPackRecordRef& r) {
      if (r.object == nullptr) {
        w.WriteNil();
      } else {
        PackCustomClass(w, *r.entry, r.object.get());
      }
    }
    void operator()(const std::shared_ptr<MsgPackArray>& a) {
      if (a == nullptr) {
        w.WriteNil();
      } else if (a->record_entry != nullptr) {
        PackRecordArray(*a);
      } else {
        w.WriteArrayHeader(a->items.size());
        for (const MsgPackValue& item : a->items) PackValue(w, item);
      }
    }
    void PackRecordArray(const MsgPackArray& a) {
      // Every element is a row: an absent one cannot be written.
      for (const MsgPackValue& item : a.items) {
        const auto* r = item.Get<MsgPackRecordRef>();
        if (r == nullptr || r->object == nullptr || r->entry != a.record_entry) {
          throw MsgPackFormatError("absent element in an array of " + a.record_entry->name);
        }
      }
      auto at = [](const void* sequence, size_t i) -> const void* {
        return static_cast<const MsgPackArray*>(sequence)->items[i].Get<MsgPackRecordRef>()->object.get();
      };
      PackCustomClassArray(w, *a.record_entry, a.items.size(), at, &a);
    }
  };
  std::visit(Visitor{w}, v.storage());
}

bool UnpackCustomClassInto(MsgPackReader& r, const MsgPackReflectionEntry& e, void* record) {
  const MsgPackToken& t = r.Take();
  if (t.IsNil()) return false;
  if (t.kind != MsgPackTokenKind::MapHeader) throw MsgPackFormatError("is not map header");
  uint32_t pairs = t.size;  // the token goes with the next read
  if (r.ReadInt32Key() != MsgPackUtil::key_class_name_hashcode) {
    throw MsgPackFormatError("key_class_name_hashcode is not found");
  }
  int32_t class_hash = r.ReadInt32Key();
  if (class_hash != e.class_name_hashcode) throw MsgPackFormatError(HashMismatch(e, class_hash));
  if (e.IsCustomSerializer()) {
    e.unpack_body(r, record);
  } else {
    UnpackCustomClassFields(r, e, record, pairs);
  }
  return true;
}

MsgPackValue UnpackUntyped(MsgPackReader& r, const MsgPackToken& t) {
  switch (t.kind) {
    case MsgPackTokenKind::Nil: return {};
    case MsgPackTokenKind::Bool: return t.b;
    case MsgPackTokenKind::UnsignedInteger:
    case MsgPackTokenKind::SignedInteger:
      // By form: the 32-bit forms keep their 32 bits (a uint 32 above the
      // int32 range wraps), the 64-bit forms give 64 bits whatever the value.
      if (t.IsInteger32()) return t.AsInt32();
      return t.AsInt64();
    case MsgPackTokenKind::Float32: return t.f32;
    case MsgPackTokenKind::Float64: return t.f64;
    case MsgPackTokenKind::String: return std::string(t.Text());
    case MsgPackTokenKind::MapHeader: return UnpackMapByFormat(r, t.size);
    case MsgPackTokenKind::ArrayHeader: return UnpackArrayByFormat(r, t.size);
    default: throw MsgPackFormatError(t.FormatName());
  }
}

MsgPackValue UnpackByFormat(MsgPackReader& r) {
  const MsgPackToken& t = r.Take();
  return UnpackUntyped(r, t);
}

void ThrowCannotStore(const MsgPackValue& v, const std::string& kind) {
  throw MsgPackCastError("can't store " + v.KindName() + " as " + kind);
}

void ThrowFormatError(const char* what) { throw MsgPackFormatError(what); }

ColumnReader::ColumnReader(MsgPackReader& r, const MsgPackReflectionEntry& e) : r_(r), e_(e) {
  const MsgPackToken& t = r.Take();
  if (t.IsNil()) return;
  if (t.kind != MsgPackTokenKind::MapHeader) throw MsgPackFormatError("is not map header");
  // The announced pair count is not used: self-serialising records carry
  // one pair fewer than announced.
  if (r.ReadInt32Key() != MsgPackUtil::key_class_array_name_hashcode) {
    throw MsgPackFormatError("key_class_array_name is not found");
  }
  int32_t class_hash = r.ReadInt32Key();
  if (class_hash != e.class_name_hashcode) throw MsgPackFormatError(HashMismatch(e, class_hash));
  ReadBody();
}

ColumnReader::ColumnReader(MsgPackReader& r, const MsgPackReflectionEntry& e, AfterClassPair) : r_(r), e_(e) {
  ReadBody();
}

ColumnReader::~ColumnReader() {
  if (has_frame_) r_.PopScratch(frame_);
}

void ColumnReader::ReadBody() {
  present_ = true;
  if (e_.IsCustomSerializer()) {
    if (r_.ReadInt32Key() != MsgPackUtil::key_class_data_array_hashcode) {
      throw MsgPackFormatError("key_class_data_array_hashcode is not found : type[" + e_.name + "]");
    }
  } else {
    if (r_.ReadInt32Key() != MsgPackUtil::key_class_field_array_hashcode) {
      throw MsgPackFormatError("key_class_field_array_hashcode is not found");
    }
    bool present = false;
    uint32_t k = ReadArrayHeader(r_, present);
    size_t n = e_.FieldCount();
    if (k != n) throw MsgPackFormatError(CountMismatch(e_, present ? k : 0));
    columns_ = k;
    frame_ = r_.PushScratch(k + n, 0);
    has_frame_ = true;
    for (uint32_t j = 0; j < k; ++j) {
      int index = e_.FindField(r_.ReadInt32Key(), j);
      if (index < 0) {
        throw MsgPackFormatError("can't find field : " + e_.name + " field : " + e_.field_infos[j]->name);
      }
      if (static_cast<uint32_t>(index) != j) in_order_ = false;
      r_.Scratch(frame_ + j) = static_cast<uint32_t>(index);
      uint32_t& covered = r_.Scratch(frame_ + k + static_cast<size_t>(index));
      if (covered != 0) all_covered_ = false;  // another field is left out
      covered = 1;
    }
    if (r_.ReadInt32Key() != MsgPackUtil::key_class_data_array_hashcode) {
      throw MsgPackFormatError("key_class_data_array_hashcode is not found");
    }
  }
  bool present = false;
  rows_ = ReadArrayHeader(r_, present);
  if (!present) throw MsgPackFormatError("is not array header");
  r_.CheckCount(rows_);
}

void ColumnReader::ReadRow(void* record) {
  if (e_.IsCustomSerializer()) {
    e_.unpack_body(r_, record);
    return;
  }
  const MsgPackToken& row = r_.Take();  // the row's own count is not used
  if (row.kind != MsgPackTokenKind::ArrayHeader) throw MsgPackFormatError("is not array header");
  const auto* fields = e_.field_infos.data();
  if (in_order_) {
    for (uint32_t j = 0; j < columns_; ++j) fields[j]->Unpack(r_, record);
    return;
  }
  for (uint32_t j = 0; j < columns_; ++j) fields[r_.Scratch(frame_ + j)]->Unpack(r_, record);
  if (all_covered_) return;
  // Two columns naming one field leave another out: it keeps the value of
  // a new record.
  size_t n = e_.FieldCount();
  for (size_t i = 0; i < n; ++i) {
    if (r_.Scratch(frame_ + columns_ + i) == 0) fields[i]->Reset(record);
  }
}

}  // namespace msgpack_mapping

MsgPackValue MsgPackUtil::UnpackCustomClass(MsgPackReader& r, std::string_view class_name) {
  const MsgPackReflectionEntry* e = MsgPackReflectionCache::Find(class_name);
  if (e == nullptr) throw MsgPackUnsupportedTypeError(std::string(class_name));
  std::shared_ptr<void> record = e->create_instance();
  if (!msgpack_mapping::UnpackCustomClassInto(r, *e, record.get())) return {};
  return MsgPackRecordRef{e, std::move(record)};
}

// ---- date-times and IntFloat --------------------------------------------

void MsgPackTraits<Util::DateTime>::Unpack(MsgPackReader& r, Util::DateTime& out) {
  const MsgPackToken& t = r.Take();
  switch (t.kind) {
    case MsgPackTokenKind::Nil: out = Util::DateTime{}; return;
    case MsgPackTokenKind::Bool:
    case MsgPackTokenKind::Float32:
    case MsgPackTokenKind::Float64: out = Util::timestamp_origin; return;
    case MsgPackTokenKind::UnsignedInteger:
    case MsgPackTokenKind::SignedInteger:
      try {
        out = Util::DateTimeFromUnixTimestamp(t.AsInt64());
      } catch (const std::out_of_range&) {
        throw MsgPackFormatError("date-time out of range : " + std::to_string(t.AsInt64()));
      }
      return;
    default: msgpack_mapping::ThrowCannotStore(msgpack_mapping::UnpackUntyped(r, t), "DateTime");
  }
}

void MsgPackTraits<IntFloat>::Unpack(MsgPackReader& r, IntFloat& out) {
  const MsgPackToken& t = r.Take();
  if (t.IsNil()) {
    out = IntFloat{};
  } else if (t.kind == MsgPackTokenKind::Float32) {
    out = IntFloat(t.f32);
  } else if (t.kind == MsgPackTokenKind::Float64) {
    out = IntFloat(t.f64);
  } else {
    msgpack_mapping::ThrowCannotStore(msgpack_mapping::UnpackUntyped(r, t), "IntFloat");
  }
}
