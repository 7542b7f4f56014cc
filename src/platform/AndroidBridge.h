#pragma once
// Calls into the application's Android-side classes. This build has no
// Android side: the fake records each static call and answers the way that
// class would, by a text message to a named scene object, a frame later
// through the platform events. By default it answers every question with
// yes (the host's devices have granted everything); a test turns that off
// and answers itself.

#include <string>
#include <vector>

namespace platform {

class AndroidBridge {
 public:
  // The application's current activity, as an opaque handle.
  static std::string currentActivity() { return "activity"; }
  static std::string applicationIdentifier() { return "com.ordovane.client"; }
  static void CallStatic(const std::string& class_name, const std::string& method, const std::string& activity,
                         const std::string& argument);

  // ---- the fake ----
  // Where answers go: the scene object and the handler name.
  static constexpr const char* kAnswerObject = "PermissionGranter";
  static constexpr const char* kAnswerMethod = "permissionRequestCallbackInternal";
  // "PermissionGranter.checkSelfPermission(activity, android.permission.CAMERA)".
  static std::vector<std::string>& calls();
  static void SetAutoAnswer(bool on);
  // Sends `text` to the answer object a frame later.
  static void Answer(const std::string& text);
  static void Reset();
};

}  // namespace platform
