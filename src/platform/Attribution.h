#pragma once
// The attribution service and Facebook's purchase log. This build sends
// nothing: the fakes record what was reported. Event tokens are settings of
// the build; the records keep them only as the tests' placeholders give
// them, never in the log.

#include <string>
#include <utility>
#include <vector>

namespace platform {

class Attribution {
 public:
  static void TrackEvent(const std::string& token);
  static void TrackRevenue(const std::string& token, double revenue, const std::string& currency,
                           const std::string& transaction_id);

  // ---- the fake ----
  // "event <token>", "revenue <token> 1.99 USD".
  static std::vector<std::string>& calls();
  static void Reset();
};

class Facebook {
 public:
  static bool isLoggedIn();
  static void LogPurchase(float amount, const std::string& currency,
                          const std::vector<std::pair<std::string, std::string>>& parameters);
  // An app event with a value to sum and named parameters.
  static void LogAppEvent(const std::string& name, float value_to_sum,
                          const std::vector<std::pair<std::string, std::string>>& parameters);

  // ---- the fake ----
  static void SetLoggedIn(bool logged_in);
  // "purchase 1.99 USD Ordovane_Purchase=Gems", "app_event fb_mobile_level_achieved 5 Castle Level=5".
  static std::vector<std::string>& calls();
  static void Reset();
};

}  // namespace platform
