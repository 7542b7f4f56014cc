/*
 * Holds one country code, set from the device at start-up and replaced when the server reports
 * another, plus a cache of region lookups by code. InitSingleton must run before instance() gives
 * a manager.
 */
#include "app/LocaleManager.h"

#include <exception>

#include "engine/log/Log.h"

// A second call replaces the manager: the server's code and the cache are lost, and pointers taken
// from instance() earlier dangle.
void LocaleManager::InitSingleton() {
  _instance = std::make_unique<LocaleManager>();
  _instance->Init();
}

void LocaleManager::Init() {
  try {
    std::optional<std::string> code = platform::DeviceLocale::RegionCode();
    _system_cc = code && !code->empty() ? *code : "US";
  } catch (const std::exception& error) {
    engine::LogError("{0}", error.what());
    _system_cc = "US";
  }
}

void LocaleManager::setupCountryCodeFromServer(const std::optional<std::string>& cc) {
  if (!cc) {
    // Emptying the code would send no country with the login and drop the
    // country options; the device's code is the better guess.
    engine::LogWarning("no country code from server : keep {0}", _system_cc);
    return;
  }
  if (*cc != _system_cc) engine::Log("correct country code from server : {0} -> {1}", _system_cc, *cc);
  _system_cc = *cc;
}

// The returned reference stays valid while other codes are added, because std::map does not move
// its elements. A lookup that throws is stored as none and not tried again.
const std::optional<platform::RegionInfo>& LocaleManager::prepareRegionInfo(const std::string& cc) {
  auto found = region_map.find(cc);
  if (found != region_map.end()) return found->second;
  std::optional<platform::RegionInfo> info;
  try {
    info = platform::RegionData::Lookup(cc);
  } catch (const std::exception& error) {
    engine::LogError("{0}", error.what());
  }
  return region_map.emplace(cc, std::move(info)).first->second;
}

std::string LocaleManager::getCountryName(const std::string& cc) {
  const std::optional<platform::RegionInfo>& info = prepareRegionInfo(cc);
  return info ? info->englishName : "-";
}
