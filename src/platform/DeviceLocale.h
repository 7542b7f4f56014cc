#pragma once
// The device's locale service and the platform's region data. The host (or
// a test) installs what the device would answer; with nothing installed the
// device has no region and the region data is the built-in table.

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct RegionInfo {
  std::string englishName;
};

class DeviceLocale {
 public:
  // The device's region code ("KR"), none, or an exception when the service fails.
  using RegionSource = std::function<std::optional<std::string>()>;
  static std::optional<std::string> RegionCode();
  static void SetRegionSource(RegionSource source);
};

class RegionData {
 public:
  // The region of a two-letter code; throws std::invalid_argument for a code
  // the data does not know (or whatever the installed source throws).
  using Source = std::function<RegionInfo(const std::string& code)>;
  static RegionInfo Lookup(const std::string& code);
  // An empty source goes back to the built-in table.
  static void SetSource(Source source);
  static RegionInfo BuiltIn(const std::string& code);
};

}  // namespace platform
