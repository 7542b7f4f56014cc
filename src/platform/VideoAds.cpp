/*
 * Records the calls made to the service and passes fired events on to the registered listeners.
 * Each Fire method wraps one callback and hands it to ToListeners, which posts it to
 * PlatformEvents. Listeners, the initialised flag and the call record share one static state.
 */
#include "platform/VideoAds.h"

#include <algorithm>
#include <functional>

#include "platform/PlatformEvents.h"

namespace platform {
namespace {

struct State {
  // Not owned: a listener has to be removed before it is destroyed.
  std::vector<VideoAdsListener*> listeners;
  bool initialized = false;
  std::vector<std::string> calls;
};

State& TheState() {
  static State state;
  return state;
}

void ToListeners(std::function<void(VideoAdsListener&)> call) {
  PlatformEvents::Post([call = std::move(call)] {
    // Read when the event runs, so listeners added after the firing are reached too. The copy lets
    // a callback add or remove listeners without upsetting the loop, but one removed midway is
    // still called in this round.
    std::vector<VideoAdsListener*> listeners = TheState().listeners;
    for (VideoAdsListener* listener : listeners) call(*listener);
  });
}

}  // namespace

void VideoAds::AddListener(VideoAdsListener* listener) {
  auto& listeners = TheState().listeners;
  // Adding twice has no effect, so one callback per event and one removal suffice.
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void VideoAds::RemoveListener(VideoAdsListener* listener) {
  auto& listeners = TheState().listeners;
  listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void VideoAds::Initialize(const std::string& game_id) {
  // The game id is a setting of the build; the record keeps only that one came.
  TheState().calls.push_back(game_id.empty() ? "init (none)" : "init (set)");
  TheState().initialized = true;
}

bool VideoAds::isInitialized() { return TheState().initialized; }

void VideoAds::SetMetaData(const std::string& category, const std::string& key, const std::string& value) {
  TheState().calls.push_back("meta " + category + " " + key + "=" + value);
}

void VideoAds::Show(const std::string& placement_id) { TheState().calls.push_back("show " + placement_id); }

std::vector<std::string>& VideoAds::calls() { return TheState().calls; }
void VideoAds::FireReady(const std::string& id) {
  // The id is captured by copy because the callback outlives this call.
  ToListeners([id](VideoAdsListener& listener) { listener.OnAdsReady(id); });
}
void VideoAds::FireError(const std::string& message) {
  ToListeners([message](VideoAdsListener& listener) { listener.OnAdsDidError(message); });
}
void VideoAds::FireStart(const std::string& id) {
  ToListeners([id](VideoAdsListener& listener) { listener.OnAdsDidStart(id); });
}
void VideoAds::FireFinish(const std::string& id, ShowResult result) {
  ToListeners([id, result](VideoAdsListener& listener) { listener.OnAdsDidFinish(id, result); });
}
void VideoAds::Reset() { TheState() = State{}; }

}  // namespace platform
