/*
 * Logs each static call as text and, where an answer is due, posts it through the platform events
 * to a root scene object. The log and the auto-answer switch share one static state.
 */
#include "platform/AndroidBridge.h"

#include <any>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "platform/PlatformEvents.h"

namespace platform {
namespace {

struct State {
  std::vector<std::string> calls;
  bool auto_answer = true;
};

State& TheState() {
  static State state;
  return state;
}

void SendToAnswerObject(const std::string& text) {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return;
  for (int i = 0; i < engine->rootCount(); ++i) {
    engine::GameObject* root = engine->GetRoot(i);
    // Only roots are compared, and the first match takes the message; with no engine or no match
    // the answer is dropped.
    if (root != nullptr && root->name() == AndroidBridge::kAnswerObject) {
      root->SendMessage(AndroidBridge::kAnswerMethod, std::any(text));
      return;
    }
  }
}

}  // namespace

void AndroidBridge::CallStatic(const std::string& class_name, const std::string& method,
                               const std::string& activity, const std::string& argument) {
  TheState().calls.push_back(class_name + "." + method + "(" + activity + ", " + argument + ")");
  // The call is already logged here, so calls() shows it even when no answer follows.
  if (!TheState().auto_answer || method == "gotoInstallDetails") return;
  // Granted already, so Android advises no rationale.
  Answer(method == "shouldShowRequestPermissionRationale" ? "FALSE" : "PERMISSION_GRANTED");
}

std::vector<std::string>& AndroidBridge::calls() { return TheState().calls; }
void AndroidBridge::SetAutoAnswer(bool on) { TheState().auto_answer = on; }
void AndroidBridge::Answer(const std::string& text) {
  // Captures a copy of the text, as the caller's string may be gone when the event runs.
  PlatformEvents::Post([text] { SendToAnswerObject(text); });
}
void AndroidBridge::Reset() { TheState() = State{}; }

}  // namespace platform
