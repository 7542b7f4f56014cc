#pragma once
// The player's country code: the device's region first, then the code the
// game server reports at its consent check. It picks the country options of
// the remote configuration, the flag pictures, and goes with the login.
// Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/DeviceLocale.h"

class LocaleManager {
 public:
  static void InitSingleton();
  static LocaleManager* instance() { return _instance.get(); }
  // Forgets the manager (tests).
  static void DestroySingleton() { _instance.reset(); }

  void Init();
  const std::string& system_cc() const { return _system_cc; }
  // The "cc" of the consent-check reply; none when the reply had no code,
  // and then the code held stays.
  void setupCountryCodeFromServer(const std::optional<std::string>& cc);
  // Cached per code, failures included (as none).
  const std::optional<platform::RegionInfo>& prepareRegionInfo(const std::string& cc);
  // The English name, or "-" when the region data does not know the code.
  std::string getCountryName(const std::string& cc);

 private:
  static inline std::unique_ptr<LocaleManager> _instance;
  std::string _system_cc;
  std::map<std::string, std::optional<platform::RegionInfo>> region_map;
};
