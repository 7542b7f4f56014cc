/*
 * Turns calls on the offerwall into lines of text in one shared state and sends answers to the
 * single listener through PlatformEvents, so they arrive at a later drain and not inside the call
 * that caused them. Connect and RequestContent queue their own success while automatic answers are
 * on; with them off, the Fire methods produce the answers. The state has no lock, so calls belong
 * on the thread that drains the events.
 */
#include "platform/Offerwall.h"

#include <functional>

#include "platform/PlatformEvents.h"

namespace platform {
namespace {

struct State {
  // Not owned: it must be set back to null before the listener is destroyed, because queued
  // answers still look it up.
  OfferwallListener* listener = nullptr;
  bool connected = false;
  bool auto_answer = true;
  bool content_available = false;
  std::vector<std::string> calls;
};

State& TheState() {
  static State state;
  return state;
}

// The listener is looked up when the event runs, not when it is posted. An answer queued before a
// change of listener goes to the new one, and an answer that finds none is dropped.
void ToListener(std::function<void(OfferwallListener&)> call) {
  PlatformEvents::Post([call = std::move(call)] {
    if (TheState().listener != nullptr) call(*TheState().listener);
  });
}

}  // namespace

void Offerwall::SetListener(OfferwallListener* listener) { TheState().listener = listener; }
bool Offerwall::isConnected() { return TheState().connected; }
void Offerwall::SetUserConsent(const std::string& consent) { TheState().calls.push_back("consent " + consent); }
void Offerwall::SubjectToGDPR(bool subject) { TheState().calls.push_back(subject ? "gdpr true" : "gdpr false"); }

void Offerwall::Connect(const std::string& sdk_key) {
  // The key is a setting of the build; the record keeps only that one came.
  TheState().calls.push_back(sdk_key.empty() ? "connect (none)" : "connect (set)");
  if (TheState().auto_answer) FireConnect();
}

void Offerwall::SetUserID(const std::string& user_id) { TheState().calls.push_back("user " + user_id); }
void Offerwall::SetUserLevel(int32_t level) { TheState().calls.push_back("level " + std::to_string(level)); }

PlacementPtr Offerwall::CreatePlacement(const std::string& name) {
  TheState().calls.push_back("place " + name);
  // Two placements of the same name are separate objects; answers carry the very pointer that was
  // requested.
  return std::make_shared<OfferwallPlacement>(OfferwallPlacement{name});
}

void Offerwall::RequestContent(const PlacementPtr& placement) {
  TheState().calls.push_back("request " + placement->name);
  if (TheState().auto_answer) FireRequestSuccess(placement);
}

// One flag answers for all placements, so the argument is not looked at.
bool Offerwall::IsContentAvailable(const PlacementPtr&) { return TheState().content_available; }
void Offerwall::ShowContent(const PlacementPtr& placement) { TheState().calls.push_back("show " + placement->name); }

void Offerwall::TrackEvent(const std::string& category, const std::string& name, int64_t value) {
  TheState().calls.push_back("event " + category + " " + name + " " + std::to_string(value));
}

void Offerwall::TrackPurchaseInGooglePlayStore(const std::string& sku_details, const std::string&,
                                               const std::string&, const std::string& campaign_id) {
  // Purchase data and signature are the player's receipt: not recorded.
  TheState().calls.push_back("purchase " + sku_details + (campaign_id.empty() ? "" : " campaign"));
}

std::vector<std::string>& Offerwall::calls() { return TheState().calls; }
void Offerwall::SetAutoAnswer(bool on) { TheState().auto_answer = on; }
void Offerwall::SetContentAvailable(bool available) { TheState().content_available = available; }

// The flag changes inside the event, so isConnected stays as it was until the drain. It turns true
// even when no listener is set.
void Offerwall::FireConnect() {
  PlatformEvents::Post([] {
    TheState().connected = true;
    if (TheState().listener != nullptr) TheState().listener->HandleConnectSuccess();
  });
}
// The pointer is captured by value, which keeps the placement alive until the event runs, as in
// the other Fire methods below.
void Offerwall::FireRequestSuccess(const PlacementPtr& p) {
  ToListener([p](OfferwallListener& l) { l.HandlePlacementRequestSuccess(p); });
}
void Offerwall::FireRequestFailure(const PlacementPtr& p, const std::string& error) {
  ToListener([p, error](OfferwallListener& l) { l.HandlePlacementRequestFailure(p, error); });
}
void Offerwall::FireContentReady(const PlacementPtr& p) {
  ToListener([p](OfferwallListener& l) { l.HandlePlacementContentReady(p); });
}
void Offerwall::FireContentShow(const PlacementPtr& p) {
  ToListener([p](OfferwallListener& l) { l.HandlePlacementContentShow(p); });
}
void Offerwall::FireContentDismiss(const PlacementPtr& p) {
  ToListener([p](OfferwallListener& l) { l.HandlePlacementContentDismiss(p); });
}
void Offerwall::FireVideoComplete(const PlacementPtr& p) {
  ToListener([p](OfferwallListener& l) { l.HandleVideoComplete(p); });
}
// Events already posted stay queued and act on the fresh state: a connect posted before the reset
// still sets the connected flag at the next drain.
void Offerwall::Reset() { TheState() = State{}; }

}  // namespace platform
