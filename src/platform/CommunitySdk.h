#pragma once
// The community-forum SDK. This build has no community: the fake gives a
// shared instance (or none, when a test says so), records every call and
// lets a test fire the SDK's callbacks a frame later through the platform
// events.

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct CommunityCallbacks {
  std::function<void()> on_sdk_started;
  std::function<void()> on_sdk_stopped;
  std::function<void(int board_id)> on_posted_article;
  std::function<void(int article_id)> on_posted_comment;
  std::function<void()> on_joined;
};

class CommunitySdk {
 public:
  // Initialised on the first call with the build's settings; nullptr when
  // the SDK gives no instance.
  static CommunitySdk* SharedInstance(const std::string& activity, const std::string& client_id,
                                      const std::string& client_secret, int cafe_id);
  void SetCallbacks(CommunityCallbacks callbacks);
  void OpenHome();
  void StartWidget();
  void StopWidget();
  void SetWidgetStartPosition(bool left, int height_percent);
  void SyncGameUserId(const std::string& user_id);

  // ---- the fake ----
  static void SetHasInstance(bool has);
  // "init", "home", "start", "stop", "position left 50", "sync 42".
  static std::vector<std::string>& calls();
  static void FireStarted();
  static void FireStopped();
  static void FirePostedArticle(int board_id);
  static void FirePostedComment(int article_id);
  static void FireJoined();
  static void Reset();
};

}  // namespace platform
