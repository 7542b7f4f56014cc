/*
 * Answers which region the device is in and what is known about a region code, each through a
 * replaceable source held in a static. With no source installed, the first gives no value and the
 * second uses the built-in table.
 */
#include "platform/DeviceLocale.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace platform {
namespace {

DeviceLocale::RegionSource& CurrentRegionSource() {
  static DeviceLocale::RegionSource source;
  return source;
}

RegionData::Source& CurrentRegionData() {
  static RegionData::Source source;
  return source;
}

// The regions the game's players come from most, by code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kRegionNames{{
    {"AU", "Australia"}, {"BR", "Brazil"},      {"CA", "Canada"},        {"CN", "China"},
    {"DE", "Germany"},   {"ES", "Spain"},       {"FR", "France"},        {"GB", "United Kingdom"},
    {"HK", "Hong Kong"}, {"ID", "Indonesia"},   {"IN", "India"},         {"IT", "Italy"},
    {"JP", "Japan"},     {"KR", "Korea"},       {"MX", "Mexico"},        {"MY", "Malaysia"},
    {"PH", "Philippines"}, {"PT", "Portugal"},  {"RU", "Russia"},        {"SG", "Singapore"},
    {"TH", "Thailand"},  {"TW", "Taiwan"},      {"US", "United States"}, {"VN", "Vietnam"},
}};

}  // namespace

std::optional<std::string> DeviceLocale::RegionCode() {
  const RegionSource& source = CurrentRegionSource();
  if (!source) return std::nullopt;
  return source();
}

// An empty source brings back the nullopt answer.
void DeviceLocale::SetRegionSource(RegionSource source) { CurrentRegionSource() = std::move(source); }

RegionInfo RegionData::BuiltIn(const std::string& code) {
  // A linear scan for an exact, case-sensitive match: "KR" gives "Korea", while "kr" runs off the
  // end and throws.
  for (const auto& [known, name] : kRegionNames) {
    if (known == code) return RegionInfo{std::string(name)};
  }
  throw std::invalid_argument("The region " + code + " is not known");
}

RegionInfo RegionData::Lookup(const std::string& code) {
  const Source& source = CurrentRegionData();
  // An installed source replaces the table entirely; a code it does not know is not looked up in
  // the table afterwards.
  return source ? source(code) : BuiltIn(code);
}

void RegionData::SetSource(Source source) { CurrentRegionData() = std::move(source); }

}  // namespace platform
