#pragma once
// Plays a rewarded video for one of four rewards and, once the video was
// watched to the end, has the screen that wanted it claim the reward. The
// consent regime's privacy rules come first, videos may be refused off
// Wi-Fi, and the offerwall's reward video stands in whenever this service
// has no video ready or fails. Every step is reported to the game server.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/VideoAds.h"

namespace engine {
class GameObject;
}

class AdManager : public engine::Component, public platform::VideoAdsListener {
 public:
  enum class VideoRewardType { None = 0, WinnerCardPack = 1, QuestDoubleClaim = 2, QuestReplace = 3, LuckySpin = 4 };

  static AdManager* InitSingleton(engine::GameObject& target);
  static AdManager* instance() { return _instance; }

  void Init();
  void ShowContentForVideoReward(VideoRewardType reward_type, std::function<void()> view_cancel_callback);
  // `view_cancel_callback` runs when the Wi-Fi rule refuses the video, so
  // the caller can turn its button back on.
  void ProcessContentForVideoReward(VideoRewardType reward_type, std::function<void()> view_cancel_callback = {});
  void ProcessVideoCompleted();
  void ProcessVideoSkiped();
  void AddReadyAd(const std::string& id);
  void ClientLog(int32_t param3, int64_t lparam1, int64_t lparam2, const std::string& str_param) const;
  static bool checkUnderSixteenBirthdayPast();
  static std::string getAdsID(VideoRewardType type);
  static std::string PlacementOf(VideoRewardType type);

  VideoRewardType reward_type() const { return _reward_type; }
  const std::vector<std::string>& ready_ads() const { return _list_ready_ad; }

  // ---- the service's listener ----
  void OnAdsReady(const std::string& placement_id) override;
  void OnAdsDidError(const std::string& message) override;
  void OnAdsDidStart(const std::string& placement_id) override;
  void OnAdsDidFinish(const std::string& placement_id, platform::ShowResult result) override;

  // The engine may drop a component without its destroy callback (at its
  // own end): the static slots let go of it either way.
  ~AdManager() override;
  void OnDestroy() override;

 private:
  void AskTargetingConsent(VideoRewardType reward_type, std::function<void()> cancel);
  void OfferwallFallback();

  static inline AdManager* _instance = nullptr;
  VideoRewardType _reward_type = VideoRewardType::None;
  std::vector<std::string> _list_ready_ad;
};
