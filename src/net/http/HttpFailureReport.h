#pragma once
// Where failed HTTP exchanges are reported for analytics. The network layer
// sits below the platform services, so it calls this narrow interface; the
// application installs the real reporter at start-up, and until then nothing
// is reported.

#include <memory>
#include <string>

class MsgPackMessage;

class HttpFailureReport {
 public:
  virtual ~HttpFailureReport() = default;
  // A game-server call whose reply failed (result other than 1).
  virtual void ReportFailedCall(const std::string& /*url*/, const MsgPackMessage& /*request*/,
                                const MsgPackMessage& /*reply*/, float /*seconds*/) {}
  // A plain GET that failed.
  virtual void ReportFailedDownload(const std::string& /*full_url*/, const std::string& /*error*/,
                                    float /*seconds*/) {}

  // The installed reporter, or one that does nothing. Main thread.
  static HttpFailureReport& current();
  // nullptr goes back to reporting nothing; the reporter must outlive this.
  static void Install(HttpFailureReport* report);
};
