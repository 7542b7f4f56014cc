#pragma once
// How the device reaches the internet, as the platform reports it: not at
// all, over a carrier data network, or over a local (Wi-Fi or wired)
// network. A headless run is on a local network unless a test or host says
// otherwise.

#include <atomic>

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class InternetReachability {
 public:
  static NetworkReachability current() { return value_.load(std::memory_order_relaxed); }
  static void set(NetworkReachability r) { value_.store(r, std::memory_order_relaxed); }
  // 1 on a carrier data network, else 0: the index of a latency set.
  static int latency_type() { return current() == NetworkReachability::ReachableViaCarrierDataNetwork ? 1 : 0; }

 private:
  static inline std::atomic<NetworkReachability> value_{NetworkReachability::ReachableViaLocalAreaNetwork};
};
