/*
 * Builds analytics events for failed calls, downloads and bundles and hands them to the platform.
 * Each report starts from makeMetaData, adds its own parameters in order and ends in Send, which
 * logs a refusal. The account values are static fields, so an event carries whatever they hold at
 * the moment it is built. The error texts of the two HTTP reports are shortened by CutToUnits.
 */
#include "app/bundles/CustomEventReporter.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/app/DeviceState.h"
#include "foundation/util/Utf16.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"

namespace {

// Account identifiers stay out of the device log.
bool IsMasked(const std::string& name) { return name == "UUID" || name == "UserID"; }

void Send(const std::string& event_name, const platform::AnalyticsParams& params) {
  platform::AnalyticsResult result = platform::Analytics::CustomEvent(event_name, params);
  if (result == platform::AnalyticsResult::Ok) return;
  std::string lines;
  for (const auto& [name, value] : params) {
    // One "name,value" line per parameter; a masked name keeps its line but shows *** in place of
    // the value.
    lines += fmt::format("{0},{1}\n", name, IsMasked(name) ? std::string("***") : platform::AnalyticsValueText(value));
  }
  engine::LogError("analytics event {0} refused : {1}\n{2}", event_name, platform::AnalyticsResultName(result),
                   lines);
}

}  // namespace

// The limit counts UTF-16 units, not bytes. "ab" followed by an emoji is 4 units; with max_units 3
// the cut would fall after the emoji's high surrogate, so it steps back to 2 and the result is
// "ab".
std::string CustomEventReporter::CutToUnits(std::string_view text, size_t max_units) {
  std::u16string units = Utf16::ToUtf16(text);
  // Text that fits is returned as its own bytes, without the round trip through UTF-16.
  if (units.size() <= max_units) return std::string(text);
  size_t cut = max_units;
  // A high surrogate at the end would leave half a character.
  if (cut > 0 && units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF) --cut;
  return Utf16::ToUtf8(std::u16string_view(units).substr(0, cut));
}

std::string CustomEventReporter::getNetworkReachability() {
  switch (engine::DeviceState::internetReachability()) {
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "Carrier";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "WIFI";
    default: return "N/A";
  }
}

platform::AnalyticsParams CustomEventReporter::makeMetaData() {
  return {
      {"CountryCode", country_code},
      {"UserID", int64_t{user_id}},
      {"UUID", uuid},
      {"ServerID", server_id},
      {"Network", getNetworkReachability()},
      {"ClientVersion", engine::DeviceState::version()},
  };
}

void CustomEventReporter::sendReport_HttpCall_Native(const std::string& url, const std::string& error_message,
                                                     float elapsed_time) {
  platform::AnalyticsParams params = makeMetaData();
  params.emplace_back("Url", url);
  params.emplace_back("Error", CutToUnits(error_message, kMaxErrorUnits));
  // The braces accept only a widening conversion, so a parameter type that could lose precision
  // here would not compile.
  params.emplace_back("ElapsedTime", double{elapsed_time});
  Send("ordovane.NativeWebCallFailed", params);
}

void CustomEventReporter::sendReport_HttpCall(const std::string& url, const MsgPackMessage& req,
                                              const MsgPackMessage& ack, float elapsed_time) {
  std::string error;
  try {
    error = ack.error_message().value_or("");
  } catch (const std::exception&) {
    error = "";  // a reply whose error text is not text reports none
  }
  platform::AnalyticsParams params = makeMetaData();
  params.emplace_back("Url", url);
  params.emplace_back("MessageID", req.getLong(NetConst::Message_ID));
  params.emplace_back("ElapsedTime", double{elapsed_time});
  params.emplace_back("Error", CutToUnits(error, kMaxErrorUnits));
  Send("ordovane.GameWebCallFailed", params);
}

void CustomEventReporter::sendReport_AssetBundleError(const std::string& message, const std::string& asset_bundle,
                                                      const std::vector<std::string>& extras) {
  platform::AnalyticsParams params = makeMetaData();
  params.emplace_back("Message", message);
  params.emplace_back("AssetBundle", asset_bundle);
  // Written as i + 1 < size() because size() - 1 would wrap around for an empty list. Three extras
  // give one pair: at i = 2 the test 3 < 3 fails.
  for (size_t i = 0; i + 1 < extras.size(); i += 2) params.emplace_back(extras[i], extras[i + 1]);
  Send("ordovane.AssetBundleError", params);
}

void CustomEventReporter::Reset() {
  country_code.clear();
  user_id = 0;
  uuid.clear();
  server_id.clear();
}
