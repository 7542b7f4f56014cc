#pragma once
// Measures how fast each region's match server answers: after login it
// fetches the region list of the current game server from the content
// servers ("ping_list/{server_id}.json"), and once the lobby is entered it
// runs a pass every 5 s, probing every region whose entry is due with a
// short connection and a burst of 5 pings. TcpClient sends a snapshot of
// the results as "latencies". Main thread only; probes use their own
// sockets and never touch the match link.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "net/MatchRegionLatency.h"
#include "net/client/RegionLatency.h"

class TcpSocket;
class AsyncHttpCall_Native;

class RegionLatencyChecker : public engine::Component {
 public:
  static constexpr int kPingCount = 5;
  static constexpr double kConnectSeconds = 5.0;
  static constexpr double kAnswerSeconds = 5.0;
  static constexpr double kPollSeconds = 0.05;
  static constexpr double kPassSeconds = 5.0;
  static constexpr double kFirstPassSeconds = 2.0;

  // Adds the checker to `object` (the application's root).
  static RegionLatencyChecker* InitSingleton(engine::GameObject& object);
  static RegionLatencyChecker* instance() { return _instance; }
  ~RegionLatencyChecker() override;

  // After each successful login: forgets the regions and loads the list of
  // the current game server.
  void onLogin();
  // The lobby was entered: the first pass runs 2 s from now.
  void onLoadComplete();
  // One entry per known region, in list order; empty when none is known.
  std::vector<MatchRegionLatency> grabLatencies(int type) const;

  // The region list's entries, in order, to `add`. Throws
  // std::runtime_error at the first entry that is not a region (a missing
  // or non-text field, a port outside decimal 1-65535); the entries before
  // it have been added.
  using AddRegion = void (*)(void* context, const std::string& region, const std::string& server, int port);
  static void parseRegionList(std::string_view json, void* context, AddRegion add);

  bool started() const { return _started; }
  const std::vector<std::shared_ptr<RegionLatency>>& regions() const { return _latency_map; }
  int running_probes() const { return static_cast<int>(_probes.size()); }

  void Update() override;
  void OnDestroy() override;

 private:
  struct Probe;

  void loadConfig(const std::string& server_id);
  void onRegionList(AsyncHttpCall_Native& call);
  void addRegion(const std::string& region, const std::string& server, int port);
  void checkLatency();
  void startProbe(std::shared_ptr<RegionLatency> region, int type);
  // False once the probe has ended.
  bool stepProbe(Probe& probe);
  void endProbe(Probe& probe);
  double Now() const;

  static inline RegionLatencyChecker* _instance = nullptr;

  bool _started = false;
  // Insertion-ordered: requests list regions as the list gave them.
  std::vector<std::shared_ptr<RegionLatency>> _latency_map;
  // 0: no pass scheduled.
  double _next_update_time = 0;
  std::vector<std::shared_ptr<Probe>> _probes;
  // Each login's list load; an older one's answer is ignored.
  int _load_generation = 0;
  // The list downloads hold a weak reference: an answer that arrives after
  // the checker is gone does nothing.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
