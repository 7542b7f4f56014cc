#include "foundation/msgpack/MsgPackReflectionCache.h"

#include <algorithm>
#include <utility>

#include "foundation/msgpack/MsgPackErrors.h"
#include "foundation/util/Util.h"

namespace {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Tables {
  std::vector<std::unique_ptr<MsgPackReflectionEntry>> entries;
  std::unordered_map<std::string, const MsgPackReflectionEntry*, NameHash, std::equal_to<>> cache_data;
  std::unordered_map<int32_t, const MsgPackReflectionEntry*> cache_hash_data;
  std::vector<std::type_index> list_cache;
  std::vector<std::pair<std::type_index, std::type_index>> dictionary_cache;
};

// Lives for the whole process: records may be written while it ends.
Tables& TheTables() {
  static Tables* tables = new Tables();
  return *tables;
}

}  // namespace

MsgPackFieldInfo::MsgPackFieldInfo(std::string field_name)
    : name(std::move(field_name)), hash(Util::MakeHashCode(name)) {}

void MsgPackReflectionEntry::IndexFields() {
  field_name_hashcodes.clear();
  first_of_hash.clear();
  index_of_hash.clear();
  for (size_t i = 0; i < field_infos.size(); ++i) {
    int32_t h = field_infos[i]->hash;
    field_name_hashcodes.push_back(h);
    bool first = index_of_hash.emplace(h, static_cast<uint32_t>(i)).second;
    first_of_hash.push_back(first);
  }
}

bool MsgPackReflectionCache::Add(std::unique_ptr<MsgPackReflectionEntry> entry) {
  Tables& t = TheTables();
  if (t.cache_data.contains(entry->name)) return false;
  auto clash = t.cache_hash_data.find(entry->class_name_hashcode);
  if (clash != t.cache_hash_data.end()) {
    throw MsgPackRegistrationError("class name hashcode of " + entry->name + " is already used by " +
                                   clash->second->name);
  }
  const MsgPackReflectionEntry* e = entry.get();
  t.entries.push_back(std::move(entry));
  t.cache_data.emplace(e->name, e);
  t.cache_hash_data.emplace(e->class_name_hashcode, e);
  return true;
}

const MsgPackReflectionEntry* MsgPackReflectionCache::Find(std::string_view name) {
  Tables& t = TheTables();
  auto it = t.cache_data.find(name);
  return it == t.cache_data.end() ? nullptr : it->second;
}

const MsgPackReflectionEntry* MsgPackReflectionCache::Find(int32_t class_name_hashcode) {
  Tables& t = TheTables();
  auto it = t.cache_hash_data.find(class_name_hashcode);
  return it == t.cache_hash_data.end() ? nullptr : it->second;
}

void MsgPackReflectionCache::AddList(std::type_index element) {
  if (!HasList(element)) TheTables().list_cache.push_back(element);
}

void MsgPackReflectionCache::AddDictionary(std::type_index key, std::type_index value) {
  if (!HasDictionary(key, value)) TheTables().dictionary_cache.emplace_back(key, value);
}

bool MsgPackReflectionCache::HasList(std::type_index element) {
  auto& l = TheTables().list_cache;
  return std::find(l.begin(), l.end(), element) != l.end();
}

bool MsgPackReflectionCache::HasDictionary(std::type_index key, std::type_index value) {
  auto& d = TheTables().dictionary_cache;
  return std::find(d.begin(), d.end(), std::make_pair(key, value)) != d.end();
}
