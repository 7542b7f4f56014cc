#pragma once
// Built-in resources by path, each loaded once per run. A path that failed
// to load stays remembered as missing, so it is neither tried nor reported
// again. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/assets/Resources.h"

class ResourcesCache {
 public:
  template <typename T>
  static std::shared_ptr<T> Load(const std::string& name);

  // Forgets everything loaded (for tests).
  static void Clear() { cache_data().clear(); }

 private:
  struct Loaded {
    std::shared_ptr<void> object;  // nullptr for a path that failed
    std::type_index type;
  };
  static std::map<std::string, Loaded, std::less<>>& cache_data();
  static double Now();
  static void ReportLoad(const std::string& name, const std::type_info& type, bool found, double started);
};

template <typename T>
std::shared_ptr<T> ResourcesCache::Load(const std::string& name) {
  auto& cache = cache_data();
  if (auto found = cache.find(name); found != cache.end()) {
    // Each path is asked for as one type; another type reads as missing.
    if (found->second.type != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(found->second.object);
  }
  const double started = Now();
  std::shared_ptr<T> object = engine::Resources::Load<T>(name);
  ReportLoad(name, typeid(T), object != nullptr, started);
  cache.emplace(name, Loaded{object, typeid(T)});
  return object;
}
