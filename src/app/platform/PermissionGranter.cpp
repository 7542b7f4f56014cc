/*
 * Puts permission questions to the Android class through a static bridge call and hands the text
 * answer back as a yes or no. Each question goes through Ask, which initializes on first use,
 * stores the callback and makes the call; the answer arrives later at
 * permissionRequestCallbackInternal through the engine's message registry. The state is static, so
 * callers need no object, but a scene object must exist to carry the component that receives the
 * message.
 */
#include "app/platform/PermissionGranter.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "platform/AndroidBridge.h"

namespace RTS::Android {
namespace {

constexpr const char* kAndroidClass = "PermissionGranter";

// The static initializer runs once per process, so Awake and initialize can both call this without
// registering the method twice. Reset does not undo the registration.
void RegisterHandler() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register(
        platform::AndroidBridge::kAnswerMethod, &PermissionGranter::permissionRequestCallbackInternal);
    return true;
  }();
  (void)registered;
}

}  // namespace

void PermissionGranter::Awake() {
  RegisterHandler();
  instance = this;
}

PermissionGranter::~PermissionGranter() {
  if (instance == this) instance = nullptr;
}

void PermissionGranter::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PermissionGranter::initialize() {
  RegisterHandler();
  // The object is created only when no component is alive; a repeated call just reads the current
  // activity again.
  if (instance == nullptr) {
    engine::GameObject* object = engine::Engine::Instance().CreateGameObject(kObjectName);
    object->AddComponent<PermissionGranter>();
  }
  currentActivity = platform::AndroidBridge::currentActivity();
  permissionGranter = true;
  initialized = true;
}

void PermissionGranter::Ask(const char* method, const std::string& permission, std::function<void(bool)> callback) {
  if (!initialized) initialize();
  // Stored before the bridge call, so an answer that comes back during that call already finds it.
  // The callback of an unanswered earlier question is dropped without being called.
  _callback = std::move(callback);
  platform::AndroidBridge::CallStatic(kAndroidClass, method, currentActivity, permission);
}

void PermissionGranter::checkPermission(const std::string& permission, std::function<void(bool)> callback) {
  Ask("checkSelfPermission", permission, std::move(callback));
}

void PermissionGranter::shouldShowRequestPermissionRationale(const std::string& permission,
                                                             std::function<void(bool)> callback) {
  Ask("shouldShowRequestPermissionRationale", permission, std::move(callback));
}

void PermissionGranter::requestPermission(const std::string& permission, std::function<void(bool)> callback) {
  Ask("grantPermission", permission, std::move(callback));
}

void PermissionGranter::gotoInstallDetails() {
  if (!initialized) initialize();
  // No answer is expected here, so a late message must not reach the callback of an earlier
  // question.
  _callback = nullptr;
  platform::AndroidBridge::CallStatic(kAndroidClass, "gotoInstallDetails", currentActivity,
                                      platform::AndroidBridge::applicationIdentifier());
}

void PermissionGranter::permissionRequestCallbackInternal(const std::string& message) {
  // Any other text, an unknown or empty one included, counts as a refusal.
  bool granted = message == PERMISSION_GRANTED || message == RESULT_TRUE;
  if (!_callback) return;
  // Run from a copy: a flow that asks the next question from the answer
  // (check, then request) replaces the stored callback while it runs.
  std::function<void(bool)> callback = _callback;
  callback(granted);
}

void PermissionGranter::Reset() {
  instance = nullptr;
  initialized = false;
  currentActivity.clear();
  permissionGranter = false;
  _callback = nullptr;
}

}  // namespace RTS::Android
