/*
 * Holds the parts of the cache that don't depend on the loaded type: the one shared map, the clock
 * and the log lines of a first load. The Load template takes a start time from Now and hands it to
 * ReportLoad once the attempt is over.
 */
#include "engine/assets/ResourcesCache.h"

#include <cstdlib>
#include <cxxabi.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"

namespace {

// The type's own name without its namespaces ("Sprite"), as the log shows it.
std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  // A template's name is kept whole, since its last "::" may lie inside the angle brackets.
  if (auto colon = name.rfind("::"); colon != std::string::npos && name.find('<') == std::string::npos) {
    name.erase(0, colon + 2);
  }
  return name;
}

}  // namespace

std::map<std::string, ResourcesCache::Loaded, std::less<>>& ResourcesCache::cache_data() {
  static std::map<std::string, Loaded, std::less<>> cache;
  return cache;
}

double ResourcesCache::Now() {
  engine::Engine* current = engine::Engine::Current();
  // Without a running engine both readings are 0, so a load is logged as 0 ms.
  return current != nullptr ? current->time().realtimeSinceStartup() : 0.0;
}

void ResourcesCache::ReportLoad(const std::string& name, const std::type_info& type, bool found,
                                double started) {
  const double ended = Now();
  if (!found) engine::LogError("can't laod : {} : {}", name, ShortTypeName(type));
  // Seconds become whole milliseconds, cut off, not rounded: 1.5 to 1.75 gives 250.
  engine::Log("ResourcesCache.Load {} ms : {}", static_cast<long long>((ended - started) * 1000.0), name);
}
