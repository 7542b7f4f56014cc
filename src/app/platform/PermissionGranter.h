#pragma once
// Asks Android for runtime permissions through the application's
// Android-side class, which answers with a text message to the scene object
// "PermissionGranter". One request is pending at a time: a new one takes
// over the callback slot.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace RTS::Android {

class PermissionGranter : public engine::Component {
 public:
  static constexpr const char* kObjectName = "PermissionGranter";
  static constexpr const char* PERMISSION_GRANTED = "PERMISSION_GRANTED";
  static constexpr const char* PERMISSION_DENIED = "PERMISSION_DENIED";
  static constexpr const char* RESULT_TRUE = "TRUE";
  static constexpr const char* RESULT_FALSE = "FALSE";

  static void initialize();
  static void checkPermission(const std::string& permission, std::function<void(bool)> callback);
  static void shouldShowRequestPermissionRationale(const std::string& permission, std::function<void(bool)> callback);
  static void requestPermission(const std::string& permission, std::function<void(bool)> callback);
  static void gotoInstallDetails();
  static bool is_initialized() { return initialized; }
  // Back to a fresh run (tests).
  static void Reset();

  void permissionRequestCallbackInternal(const std::string& message);

  void Awake() override;
  ~PermissionGranter() override;
  void OnDestroy() override;

 private:
  static void Ask(const char* method, const std::string& permission, std::function<void(bool)> callback);

  static inline PermissionGranter* instance = nullptr;
  static inline bool initialized = false;
  static inline std::string currentActivity;
  static inline bool permissionGranter = false;
  static inline std::function<void(bool)> _callback;
};

}  // namespace RTS::Android
