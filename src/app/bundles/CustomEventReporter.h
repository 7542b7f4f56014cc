#pragma once
// Failures on the device sent as analytics events: failed CDN fetches,
// failed game-server calls and asset-bundle failures, each with the device
// and account metadata. Send and forget: a refused event is logged, never
// retried, never shown. Main thread only.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "net/http/HttpFailureReport.h"
#include "platform/Analytics.h"

class MsgPackMessage;

class CustomEventReporter {
 public:
  static inline std::string country_code;
  static inline int32_t user_id = 0;
  static inline std::string uuid;
  static inline std::string server_id;

  // The most UTF-16 units of an error text an event carries.
  static constexpr size_t kMaxErrorUnits = 100;

  static void sendReport_HttpCall_Native(const std::string& url, const std::string& error_message,
                                         float elapsed_time);
  static void sendReport_HttpCall(const std::string& url, const MsgPackMessage& req, const MsgPackMessage& ack,
                                  float elapsed_time);
  // `extras` holds names and values alternately; an unpaired last one is dropped.
  static void sendReport_AssetBundleError(const std::string& message, const std::string& asset_bundle,
                                          const std::vector<std::string>& extras);
  static void sendReport_AssetBundleErrorV(const std::string& message, const std::string& asset_bundle,
                                           std::initializer_list<std::string> extras) {
    sendReport_AssetBundleError(message, asset_bundle, std::vector<std::string>(extras));
  }

  static platform::AnalyticsParams makeMetaData();
  static std::string getNetworkReachability();

  // The first `max_units` UTF-16 units of `text`, cut before a character
  // that would not fit whole.
  static std::string CutToUnits(std::string_view text, size_t max_units);

  // Back to the values of a fresh run (tests).
  static void Reset();
};

// Routes the network layer's failure reports into the events above.
class CustomEventHttpFailureReport : public HttpFailureReport {
 public:
  void ReportFailedCall(const std::string& url, const MsgPackMessage& request, const MsgPackMessage& reply,
                        float seconds) override {
    CustomEventReporter::sendReport_HttpCall(url, request, reply, seconds);
  }
  void ReportFailedDownload(const std::string& full_url, const std::string& error, float seconds) override {
    CustomEventReporter::sendReport_HttpCall_Native(full_url, error, seconds);
  }
};
