#pragma once
// What the device reports about itself and the frame pacing the program asks
// of it. On this headless build the host (or a test) sets the device values;
// the pacing values are recorded for the host's frame loop to read.

#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class ThreadPriority { Low, BelowNormal, Normal, High };

class DeviceState {
 public:
  // System memory in MB (a mid-range phone unless the host says otherwise).
  static int systemMemorySize() { return system_memory_mb_; }
  static void SetSystemMemorySize(int megabytes) { system_memory_mb_ = megabytes; }

  static NetworkReachability internetReachability() { return reachability_; }
  static void SetInternetReachability(NetworkReachability value) { reachability_ = value; }

  // The application's version text, as the build gives it.
  static const std::string& version() { return version_; }
  static void SetVersion(std::string version) { version_ = std::move(version); }

  static int targetFrameRate() { return target_frame_rate_; }
  static void SetTargetFrameRate(int rate) { target_frame_rate_ = rate; }
  // 0: vertical sync off; n: one sync every n frames.
  static int vSyncCount() { return vsync_count_; }
  static void SetVSyncCount(int count) { vsync_count_ = count; }

  static ThreadPriority backgroundLoadingPriority() { return loading_priority_; }
  static void SetBackgroundLoadingPriority(ThreadPriority priority) { loading_priority_ = priority; }

  // Seconds of no input before the screen dims; kNeverSleep keeps it on.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  static int sleepTimeout() { return sleep_timeout_; }
  static void SetSleepTimeout(int seconds) { sleep_timeout_ = seconds; }

  // One short buzz of the device; this build only counts them.
  static void Vibrate() { ++vibrations_; }
  static int vibrations() { return vibrations_; }

  // Back to the values of a fresh run (tests).
  static void Reset() {
    vibrations_ = 0;
    sleep_timeout_ = kSystemSetting;
    system_memory_mb_ = 4096;
    reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    version_ = "1.0.0";
    target_frame_rate_ = -1;
    vsync_count_ = 1;
    loading_priority_ = ThreadPriority::Normal;
  }

 private:
  static inline int system_memory_mb_ = 4096;
  static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  static inline std::string version_ = "1.0.0";
  static inline int target_frame_rate_ = -1;
  static inline int sleep_timeout_ = kSystemSetting;
  static inline int vsync_count_ = 1;
  static inline ThreadPriority loading_priority_ = ThreadPriority::Normal;
  static inline int vibrations_ = 0;
};

}  // namespace engine
