#pragma once
// All reference tables of the game, loaded at start-up from the game
// server's reference-data endpoint or, when the server reports the revision
// cached on the device, from that cache. One set of tables exists per run;
// after the load they are read without locks.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/log/Log.h"
#include "engine/scene/Routine.h"
#include "refdata/RefDataItem.h"

class RefDataManager {
 public:
  using Row = std::shared_ptr<RefDataItem>;
  // Rows by key, in the bundle's row order.
  using Table = tsl::ordered_map<int32_t, Row>;
  // Finds a table by a name view without building a string: the lookups of
  // the simulation's stat recomputation must not allocate.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  // Tables by row-class name, in the order they were first added.
  using Tables = tsl::ordered_map<std::string, Table, NameHash, std::equal_to<>>;

  // Sets the cache folder (`temporary_cache`/ref_datas) and creates it; an
  // error there is logged and loads still work from the server.
  static void Init(const std::filesystem::path& temporary_cache);

  // The load routine: the tables from the cache when the server reports its
  // revision, else from the server. `result_callback` (may be empty) gets
  // whether the tables were loaded. Needs the job service.
  static engine::Routine UnpackRefDataFromURL(std::string url, std::function<void(bool)> result_callback);

  static int32_t current_revision() { return _current_revision; }

  // The tables cached for `url`, read at once without asking a server (the
  // host's embedded sample data); false when there is no readable cache.
  static bool LoadFromCache(const std::string& url);
  // Reads the cached bundle of `url` into the tables; false when it is
  // absent or does not load (logged). Safe on a worker during a load.
  static bool ReadCachedBundle(const std::string& url);

  // Reads a whole bundle into the tables, then post-links. The new tables
  // replace their predecessors only once all of them were read and linked;
  // on any failure (RefDataFormatError, TableFormatError ...) the tables in
  // memory stay as they were.
  static void UnpackRefData(std::span<const uint8_t> bundle);
  // Post-links every loaded table.
  static void PostLink();

  template <class T>
  static const T* GetRefData(int32_t key) {
    const Table* table = FindTable(T::Type().name, true);
    if (table == nullptr) return nullptr;
    auto it = table->find(key);
    if (it == table->end()) {
      engine::LogWarning("can't find refdata[{0}]:{1}", T::Type().name, key);
      return nullptr;
    }
    return dynamic_cast<const T*>(it->second.get());
  }
  template <class T>
  static const Table* GetRefDataDic() {
    return FindTable(T::Type().name, true);
  }
  // The table of T, or none without a log.
  template <class T>
  static const Table* FindRefDataDic() {
    return FindTable(T::Type().name, false);
  }
  template <class T>
  static bool ContainsRefData() {
    return FindTable(T::Type().name, false) != nullptr;
  }
  template <class T>
  static bool ContainsRefData(int32_t key) {
    const Table* table = FindTable(T::Type().name, true);
    return table != nullptr && table->find(key) != table->end();
  }
  template <class T>
  static void DiscardRefDataDic() {
    ref_datas().erase(std::string(T::Type().name));
  }

  // The device cache: the revision of the cached bundle, or -1.
  static int32_t ReadLocalRevision(const std::string& url);
  // A revision reply; none when it cannot be read.
  static std::optional<int32_t> ReadRevision(std::span<const uint8_t> body);
  static void WriteLocalRevision(const std::string& url, int32_t revision);
  static void SaveData(const std::string& url, int32_t revision, std::span<const uint8_t> bundle);
  static std::filesystem::path MakePath(std::string_view text);
  static const std::filesystem::path& cache_path() { return _cache_path; }

  static Tables& ref_datas();
  // Forgets every table and the revision (tests, tools).
  static void Clear();

 private:
  static const Table* FindTable(std::string_view name, bool warn);
  static void PostLink(Tables& tables);

  static inline int32_t _current_revision = 0;
  static inline std::filesystem::path _cache_path;
};
