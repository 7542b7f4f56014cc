#pragma once
// The offerwall service: connection, placements with content, funnel
// events and purchase tracking. This build has no offerwall: the fake
// records every call; a connect succeeds a frame later, and a content
// request answers a frame later with success and no content (the host
// has none) unless a test has made content available or scripts the
// answers itself (automatic answers off).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct OfferwallPlacement {
  std::string name;
};
using PlacementPtr = std::shared_ptr<OfferwallPlacement>;

class OfferwallListener {
 public:
  virtual ~OfferwallListener() = default;
  virtual void HandleConnectSuccess() = 0;
  virtual void HandlePlacementRequestSuccess(const PlacementPtr& placement) = 0;
  virtual void HandlePlacementRequestFailure(const PlacementPtr& placement, const std::string& error) = 0;
  virtual void HandlePlacementContentReady(const PlacementPtr& placement) = 0;
  virtual void HandlePlacementContentShow(const PlacementPtr& placement) = 0;
  virtual void HandlePlacementContentDismiss(const PlacementPtr& placement) = 0;
  // The placement's video was watched to its end (before its dismissal).
  virtual void HandleVideoComplete(const PlacementPtr& placement) = 0;
};

class Offerwall {
 public:
  static void SetListener(OfferwallListener* listener);
  static bool isConnected();
  static void SetUserConsent(const std::string& consent);
  static void SubjectToGDPR(bool subject);
  static void Connect(const std::string& sdk_key);
  static void SetUserID(const std::string& user_id);
  static void SetUserLevel(int32_t level);
  static PlacementPtr CreatePlacement(const std::string& name);
  static void RequestContent(const PlacementPtr& placement);
  static bool IsContentAvailable(const PlacementPtr& placement);
  static void ShowContent(const PlacementPtr& placement);
  static void TrackEvent(const std::string& category, const std::string& name, int64_t value);
  static void TrackPurchaseInGooglePlayStore(const std::string& sku_details, const std::string& purchase_data,
                                            const std::string& signature, const std::string& campaign_id);

  // ---- the fake ----
  // "consent 1", "gdpr true", "connect (set)", "user 42", "level 3",
  // "place APP_LAUNCH", "request Fyber Video", "show Fyber Video",
  // "event playcount PlayBattleCount_1 0", "purchase <sku json>".
  static std::vector<std::string>& calls();
  static void SetAutoAnswer(bool on);
  static void SetContentAvailable(bool available);
  static void FireConnect();
  static void FireRequestSuccess(const PlacementPtr& placement);
  static void FireRequestFailure(const PlacementPtr& placement, const std::string& error);
  static void FireContentReady(const PlacementPtr& placement);
  static void FireContentShow(const PlacementPtr& placement);
  static void FireContentDismiss(const PlacementPtr& placement);
  static void FireVideoComplete(const PlacementPtr& placement);
  static void Reset();
};

}  // namespace platform
