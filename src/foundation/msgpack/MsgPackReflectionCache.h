#pragma once
// The registry of record classes for the MessagePack object mapping.
//
// A record class declares its name and its serialised fields once:
//
//   struct CardInfo {
//     int32_t card_id = 0;
//     std::string name;
//
//     static constexpr std::string_view msgpack_name = "CardInfo";
//     static void MsgPackFields(auto& f) {
//       f("card_id", &CardInfo::card_id);
//       f("name", &CardInfo::name);
//     }
//   };
//
// and is registered during start-up with MsgPackReflectionCache::Register
// (include foundation/msgpack/MsgPackUtil.h for it). Fields that are not listed are
// not serialised. A derived record lists its base's fields by calling
// Base::MsgPackFields(f) in its own. The keys on the wire are the 31-hashes
// of the names, worked out once here.
//
// Registration happens on the main thread before any record is written or
// read; afterwards the registry is only read, from any thread, without a lock.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

class MsgPackWriter;
class MsgPackReader;

template <class R>
concept MsgPackRecord = std::default_initializable<R> && requires {
  { R::msgpack_name } -> std::convertible_to<std::string_view>;
};

// One serialised field, reached through a pointer to its record.
class MsgPackFieldInfo {
 public:
  explicit MsgPackFieldInfo(std::string field_name);
  virtual ~MsgPackFieldInfo() = default;

  virtual void Pack(MsgPackWriter& w, const void* record) const = 0;
  virtual void Unpack(MsgPackReader& r, void* record) const = 0;
  // Back to the value of a new record, for a field the data left out.
  virtual void Reset(void* record) const = 0;

  const std::string name;
  const int32_t hash;
};

struct MsgPackReflectionEntry {
  std::type_index type = typeid(void);
  std::string name;
  int32_t class_name_hashcode = 0;
  std::vector<std::unique_ptr<MsgPackFieldInfo>> field_infos;
  std::vector<int32_t> field_name_hashcodes;
  std::shared_ptr<void> (*create_instance)() = nullptr;
  // Records that write and read their own body; null for the others.
  void (*pack_body)(MsgPackWriter&, const void*) = nullptr;
  void (*unpack_body)(MsgPackReader&, void*) = nullptr;

  bool IsCustomSerializer() const { return pack_body != nullptr; }
  size_t FieldCount() const { return field_infos.size(); }

  // The first field (in field order) with that name hash, or -1. Data
  // usually comes in field order, so the field at `position` is tried first.
  int FindField(int32_t field_hash, size_t position) const {
    if (position < field_name_hashcodes.size() && field_name_hashcodes[position] == field_hash &&
        first_of_hash[position]) {
      return static_cast<int>(position);
    }
    auto it = index_of_hash.find(field_hash);
    return it == index_of_hash.end() ? -1 : static_cast<int>(it->second);
  }

  // Fills the lookup tables from field_infos.
  void IndexFields();

 private:
  std::vector<uint8_t> first_of_hash;  // bytes, not bits: read for every pair
  std::unordered_map<int32_t, uint32_t> index_of_hash;
};

// Where the entry of a record class is found without a lookup by name.
template <class R>
struct MsgPackRecordSlot {
  static inline const MsgPackReflectionEntry* entry = nullptr;
};

class MsgPackReflectionCache {
 public:
  // Registers R; a second class of the same name is ignored (the first
  // registration wins); a different name with the same hash is a
  // MsgPackRegistrationError. Defined in MsgPackUtil.h.
  template <MsgPackRecord R>
  static void Register();

  template <class T>
  static void RegisterList() {
    AddList(typeid(T));
  }
  template <class K, class V>
  static void RegisterDictionary() {
    AddDictionary(typeid(K), typeid(V));
  }

  static const MsgPackReflectionEntry* Find(std::string_view name);
  static const MsgPackReflectionEntry* Find(int32_t class_name_hashcode);

  template <class T>
  static bool FindList() {
    return HasList(typeid(T));
  }
  template <class K, class V>
  static bool FindDictionary() {
    return HasDictionary(typeid(K), typeid(V));
  }

  // Enters a built entry; false when its name is taken.
  static bool Add(std::unique_ptr<MsgPackReflectionEntry> entry);

 private:
  static void AddList(std::type_index element);
  static void AddDictionary(std::type_index key, std::type_index value);
  static bool HasList(std::type_index element);
  static bool HasDictionary(std::type_index key, std::type_index value);
};
