/*
 * Keeps one SDK object, its callbacks and a call log in a single static state. Calls on the object
 * append to the log, while the Fire functions post events that run the stored callbacks later.
 * SharedInstance hands out a pointer into that state.
 */
#include "platform/CommunitySdk.h"

#include <utility>

#include "platform/PlatformEvents.h"

namespace platform {
namespace {

struct State {
  bool has_instance = true;
  bool initialised = false;
  CommunitySdk sdk;
  CommunityCallbacks callbacks;
  std::vector<std::string> calls;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

CommunitySdk* CommunitySdk::SharedInstance(const std::string&, const std::string&, const std::string&, int) {
  State& state = TheState();
  // Tested before initialisation, so a refused call logs no init, and an instance handed out
  // earlier does not stop a later nullptr.
  if (!state.has_instance) return nullptr;
  if (!state.initialised) {
    // The client id and secret are settings; the record keeps no trace of them.
    state.calls.push_back("init");
    state.initialised = true;
  }
  return &state.sdk;
}

// Replaces the whole set: a callback left empty here is skipped when fired, even if the earlier
// set had one.
void CommunitySdk::SetCallbacks(CommunityCallbacks callbacks) { TheState().callbacks = std::move(callbacks); }
void CommunitySdk::OpenHome() { TheState().calls.push_back("home"); }
void CommunitySdk::StartWidget() { TheState().calls.push_back("start"); }
void CommunitySdk::StopWidget() { TheState().calls.push_back("stop"); }
void CommunitySdk::SetWidgetStartPosition(bool left, int height_percent) {
  TheState().calls.push_back(std::string("position ") + (left ? "left " : "right ") + std::to_string(height_percent));
}
void CommunitySdk::SyncGameUserId(const std::string& user_id) { TheState().calls.push_back("sync " + user_id); }

void CommunitySdk::SetHasInstance(bool has) { TheState().has_instance = has; }
std::vector<std::string>& CommunitySdk::calls() { return TheState().calls; }

void CommunitySdk::FireStarted() {
  // The callback is looked up when the event runs, not when it is posted, so a set installed in
  // between receives it.
  PlatformEvents::Post([] { if (TheState().callbacks.on_sdk_started) TheState().callbacks.on_sdk_started(); });
}
void CommunitySdk::FireStopped() {
  PlatformEvents::Post([] { if (TheState().callbacks.on_sdk_stopped) TheState().callbacks.on_sdk_stopped(); });
}
void CommunitySdk::FirePostedArticle(int board_id) {
  PlatformEvents::Post([board_id] {
    if (TheState().callbacks.on_posted_article) TheState().callbacks.on_posted_article(board_id);
  });
}
void CommunitySdk::FirePostedComment(int article_id) {
  PlatformEvents::Post([article_id] {
    if (TheState().callbacks.on_posted_comment) TheState().callbacks.on_posted_comment(article_id);
  });
}
void CommunitySdk::FireJoined() {
  PlatformEvents::Post([] { if (TheState().callbacks.on_joined) TheState().callbacks.on_joined(); });
}
// Assigns over the same object, so pointers from SharedInstance stay valid. Callbacks are dropped,
// and the next successful SharedInstance logs init again.
void CommunitySdk::Reset() { TheState() = State{}; }

}  // namespace platform
