#pragma once
// One region's match server and its measured round trips, per kind of
// network (0: Wi-Fi or wired, 1: carrier data), kept in the shared device
// preferences so a measurement survives restarts.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/util/Util.h"
#include "net/MatchRegionLatency.h"

class PingAck;

class RegionLatency {
 public:
  static constexpr int kTypeCount = 2;
  // A probe answered slower than this is measured again soon.
  static constexpr int32_t kSlowMs = 600;
  static constexpr int64_t kRecheckMs = 60LL * 60 * 1000;
  static constexpr int64_t kRetryMs = 5LL * 60 * 1000;

  struct Latency {
    RegionLatency* owner = nullptr;
    int type = 0;
    int32_t min = -1;
    int32_t max = -1;
    int32_t last = -1;
    Util::DateTime next_check_time{};
  };

  // Loads both entries from the preferences.
  RegionLatency(std::string region, std::string server, int port);
  RegionLatency(const RegionLatency&) = delete;
  RegionLatency& operator=(const RegionLatency&) = delete;

  // Due at `now`: pushes the next check an hour ahead and answers true.
  bool check_n_startPing(int type, Util::DateTime now);
  void onPingAck(int type, const PingAck& ack);
  void onCheckComplete(int type);
  void onCheckFail(int type);
  MatchRegionLatency snapForLoginReq(int type) const;

  const std::string region;
  const std::string server;
  const int port;
  const int32_t region_id;
  std::array<Latency, kTypeCount> latency;

 private:
  void Load(Latency& entry);
  void Save(const Latency& entry) const;
  int32_t Key(int type, const char* field) const;
};
