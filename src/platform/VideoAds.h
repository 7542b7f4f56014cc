#pragma once
// The rewarded-video advertising service. This build shows no video: the
// fake records every call and a test fires the service's callbacks (ready,
// error, start, finish); they reach the listener a frame later through the
// platform events. The host never reports a video ready.

#include <string>
#include <vector>

namespace platform {

enum class ShowResult { Failed, Skipped, Finished };

class VideoAdsListener {
 public:
  virtual ~VideoAdsListener() = default;
  virtual void OnAdsReady(const std::string& placement_id) = 0;
  virtual void OnAdsDidError(const std::string& message) = 0;
  virtual void OnAdsDidStart(const std::string& placement_id) = 0;
  virtual void OnAdsDidFinish(const std::string& placement_id, ShowResult result) = 0;
};

class VideoAds {
 public:
  static void AddListener(VideoAdsListener* listener);
  static void RemoveListener(VideoAdsListener* listener);
  static void Initialize(const std::string& game_id);
  static bool isInitialized();
  static std::string version() { return "fake-1.0"; }
  static void SetMetaData(const std::string& category, const std::string& key, const std::string& value);
  static void Show(const std::string& placement_id);

  // ---- the fake ----
  // "init <id>" (the id masked), "meta gdpr consent=true", "show rewardedVideo".
  static std::vector<std::string>& calls();
  static void FireReady(const std::string& placement_id);
  static void FireError(const std::string& message);
  static void FireStart(const std::string& placement_id);
  static void FireFinish(const std::string& placement_id, ShowResult result);
  static void Reset();
};

}  // namespace platform
