/*
 * Downloads the region list after login and measures each region with short TCP probes driven from
 * Update. Passes begin once the list has been accepted and onLoadComplete has set a time,
 * whichever comes first. A pass asks each RegionLatency whether it is due and starts a probe,
 * which stepProbe takes through connecting, pinging and collecting answers until it reports
 * completion or failure. Probes share ownership of their region, so a new login can replace the
 * list while they still run.
 */
#include "net/client/RegionLatencyChecker.h"

#include <charconv>
#include <exception>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/pools/ListCache.h"
#include "net/http/AsyncHttpCall_Native.h"
#include "net/BattleAIConfig.h"
#include "net/wire/LockstepMessages.h"
#include "net/NetworkReachability.h"
#include "net/http/ServerConfig.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "net/tcp/TcpSocket.h"

namespace {

// The server id goes into a content path: one that could leave its folder
// or change the query loads nothing.
bool IsSafePathPart(const std::string& id) {
  if (id.empty() || id.find("..") != std::string::npos) return false;
  // The percent sign is refused too, since an encoded slash such as %2F could be decoded further
  // along.
  return id.find_first_of("/\\?%") == std::string::npos;
}

int ParsePort(const std::string& text) {
  int port = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars skips no leading spaces, and comparing end with last refuses trailing text: "7000"
  // gives 7000, while "7000x" and "65536" throw.
  auto [end, error] = std::from_chars(first, last, port);
  if (text.empty() || error != std::errc() || end != last || port < 1 || port > 65535) {
    throw std::runtime_error("region list: bad port \"" + text + "\"");
  }
  return port;
}

// The returned reference points into item, so it is valid only while the parsed document lives.
const std::string& TextField(const nlohmann::json& item, const char* name) {
  auto it = item.find(name);
  if (it == item.end() || !it->is_string()) {
    throw std::runtime_error(std::string("region list: no text \"") + name + "\"");
  }
  return it->get_ref<const std::string&>();
}

// A finished job goes back to its pool after its callback has returned
// (the callback lives in the job).
void Release(AsyncHttpCall_Native& call) {
  AsyncHttpCall_Native* job = &call;
  if (AsyncJobManager* jobs = AsyncJobManager::instance()) jobs->callOnMainThread([job] { job->Delete(); });
}

}  // namespace

// The reports of a probe's socket, shared with the handlers (which may run
// after the probe has ended).
struct ProbeReports {
  // Empty while the connect is pending, then its outcome.
  std::optional<bool> connected;
  bool closed = false;
};

// One running measurement. deadline first limits the connect and later the wait for answers;
// received counts the acks and has to reach kPingCount for the check to succeed.
struct RegionLatencyChecker::Probe {
  std::shared_ptr<RegionLatency> region;
  int type = 0;
  std::shared_ptr<TcpSocket> socket;
  std::shared_ptr<ProbeReports> reports;
  bool pinging = false;
  double deadline = 0;
  double next_poll = 0;
  int received = 0;
};

RegionLatencyChecker* RegionLatencyChecker::InitSingleton(engine::GameObject& object) {
  _instance = object.AddComponent<RegionLatencyChecker>();
  _instance->_next_update_time = 0;
  _instance->_started = false;
  // Probes pop PingReq from the factory, so it has to be registered before the first probe starts.
  if (!TcpMessageFactory::IsRegistered(TcpMessageID::PingReq)) TcpMessageFactory::Init();
  return _instance;
}

RegionLatencyChecker::~RegionLatencyChecker() {
  // Compared first, so that destroying an older checker does not clear the pointer to a newer one.
  if (_instance == this) _instance = nullptr;
}

double RegionLatencyChecker::Now() const { return engine().time().realtimeSinceStartup(); }

// ---- the region list ----

void RegionLatencyChecker::onLogin() {
  _latency_map.clear();
  // Holds passes back until the new list is accepted. _next_update_time keeps its value, so after
  // a repeated login the first pass may run as soon as the list is in.
  _started = false;
  loadConfig(ServerConfig::current().server_id);
}

void RegionLatencyChecker::onLoadComplete() { _next_update_time = Now() + kFirstPassSeconds; }

void RegionLatencyChecker::loadConfig(const std::string& server_id) {
  // Raised before the early returns, so an earlier login's download cannot fill the list even when
  // this login loads nothing.
  const int generation = ++_load_generation;
  if (server_id.empty()) return;
  if (!IsSafePathPart(server_id) || !BattleAIDataFile::cdn_base) {
    engine::LogError("RegionLatencyChecker: no region list for server \"{}\"", server_id);
    return;
  }
  const std::string path = "/ping_list/" + server_id + ".json";
  const std::string secondary = BattleAIDataFile::cdn_base(false) + path;
  std::weak_ptr<int> alive = _alive;
  auto on_list = [this, generation, alive](AsyncHttpCall_Native& call) {
    // alive is tested first because the checker, and _load_generation with it, may be gone by now.
    // The job is released in either case.
    if (!alive.expired() && generation == _load_generation) onRegionList(call);
    Release(call);
  };
  AsyncHttpCall_Native::Start(
      BattleAIDataFile::cdn_base(true) + path,
      [this, generation, secondary, on_list, alive](AsyncHttpCall_Native& call) {
        if (!alive.expired() && generation == _load_generation) {
          // Only a failed download moves on to the second address. A list that arrives but cannot
          // be parsed is logged and not requested again.
          if (call.IsSuccess()) {
            onRegionList(call);
          } else {
            AsyncHttpCall_Native::Start(secondary, on_list, std::nullopt);
          }
        }
        Release(call);
      },
      std::nullopt);
}

void RegionLatencyChecker::onRegionList(AsyncHttpCall_Native& call) {
  if (!call.IsSuccess()) return;
  const auto& data = call.ack_data();
  // A view into the job's own data, so parsing has to finish before the job is released.
  const std::string_view text(reinterpret_cast<const char*>(data.data()), static_cast<size_t>(call.read_length()));
  try {
    // AddRegion is a plain function pointer and cannot capture, so the checker travels as the
    // context.
    parseRegionList(text, this, [](void* self, const std::string& region, const std::string& server, int port) {
      static_cast<RegionLatencyChecker*>(self)->addRegion(region, server, port);
    });
    // Reached only when the whole list was accepted. After a throw the regions added so far stay
    // in _latency_map and grabLatencies still returns them, but no pass probes them.
    _started = true;
  } catch (const std::exception& e) {
    engine::LogError("RegionLatencyChecker: {}", e.what());
  }
}

void RegionLatencyChecker::parseRegionList(std::string_view json, void* context, AddRegion add) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    // Rethrown so that bad syntax and bad entries reach the caller as the same exception type.
    throw std::runtime_error(std::string("region list: ") + e.what());
  }
  if (!root.is_object()) throw std::runtime_error("region list: not an object");
  auto list = root.find("list");
  if (list == root.end() || !list->is_array()) throw std::runtime_error("region list: no \"list\"");
  for (const nlohmann::json& item : *list) {
    if (!item.is_object()) throw std::runtime_error("region list: an entry is not an object");
    const std::string& region = TextField(item, "region");
    const std::string& server = TextField(item, "server");
    const int port = ParsePort(TextField(item, "port"));
    add(context, region, server, port);
  }
}

void RegionLatencyChecker::addRegion(const std::string& region, const std::string& server, int port) {
  // Only the region name must be unique; two regions may share a server and port.
  for (const auto& r : _latency_map) {
    if (r->region == region) throw std::runtime_error("region list: region \"" + region + "\" twice");
  }
  _latency_map.push_back(std::make_shared<RegionLatency>(region, server, port));
}

std::vector<MatchRegionLatency> RegionLatencyChecker::grabLatencies(int type) const {
  std::vector<MatchRegionLatency> out;
  out.reserve(_latency_map.size());
  for (const auto& r : _latency_map) out.push_back(r->snapForLoginReq(type));
  return out;
}

// ---- passes and probes ----

void RegionLatencyChecker::Update() {
  const double now = Now();
  if (_started && _next_update_time != 0 && now >= _next_update_time) {
    checkLatency();
    // Counted from now and not from the planned time, so a long stall is followed by one pass
    // instead of a burst.
    _next_update_time = now + kPassSeconds;
  }
  // stepProbe does its work inside the predicate, so it must not add to or remove from _probes
  // while the vector is being compacted.
  std::erase_if(_probes, [this](const std::shared_ptr<Probe>& p) { return !stepProbe(*p); });
}

void RegionLatencyChecker::checkLatency() {
  const NetworkReachability reach = InternetReachability::current();
  // Offline, no entry is claimed: due regions stay due and keep their measurements instead of
  // being marked as failed.
  if (reach == NetworkReachability::NotReachable) return;
  const int type = reach == NetworkReachability::ReachableViaCarrierDataNetwork ? 1 : 0;
  const Util::DateTime now = Util::UtcNow();
  for (const auto& region : _latency_map) {
    if (region->check_n_startPing(type, now)) startProbe(region, type);
  }
}

void RegionLatencyChecker::startProbe(std::shared_ptr<RegionLatency> region, int type) {
  auto probe = std::make_shared<Probe>();
  probe->region = std::move(region);
  probe->type = type;
  probe->reports = std::make_shared<ProbeReports>();
  probe->socket = TcpSocket::Create();
  probe->socket->setupBufferSize(-1);
  const double now = Now();
  probe->deadline = now + kConnectSeconds;
  probe->next_poll = now + kPollSeconds;
  // The handlers only record what happened. stepProbe acts on it at a later poll, so a probe is
  // not ended from inside its own socket's callback.
  std::weak_ptr<ProbeReports> reports = probe->reports;
  probe->socket->ConnectToServer(
      probe->region->server, probe->region->port,
      [reports](TcpSocket&, bool success) {
        if (auto r = reports.lock()) r->connected = success;
      },
      [reports](TcpSocket&) {
        if (auto r = reports.lock()) r->closed = true;
      });
  _probes.push_back(std::move(probe));
}

bool RegionLatencyChecker::stepProbe(Probe& p) {
  const double now = Now();
  if (now < p.next_poll) return true;
  p.next_poll = now + kPollSeconds;
  RegionLatency& region = *p.region;
  if (!p.pinging) {
    // No outcome yet reads as false here. A close reported before this poll outweighs a successful
    // connect.
    if (p.reports->connected.value_or(false) && !p.reports->closed) {
      PooledList<TcpMessage*> pings;
      for (int i = 0; i < kPingCount; ++i) {
        auto* ping = static_cast<PingReq*>(TcpMessageFactory::Pop(TcpMessageID::PingReq));
        ping->member_id = 0;
        // onPingAck subtracts the ack's time from the current UTC time, so the ping has to carry
        // its send time on the same clock.
        ping->time = Util::UnixTimestampFromDateTime(Util::UtcNow());
        pings->push_back(ping);
      }
      p.socket->WritePackets(*pings);
      p.pinging = true;
      // The answers get a fresh 5 s, however long the connect took.
      p.deadline = now + kAnswerSeconds;
      return true;
    }
    // A refused or closed connection fails at this poll; only a connect without any report waits
    // for the deadline.
    if (p.reports->connected.has_value() || p.reports->closed || now >= p.deadline) {
      region.onCheckFail(p.type);
      endProbe(p);
      return false;
    }
    return true;
  }
  // A dropped connection skips the reading and falls through to the failure below.
  if (p.socket->connected()) {
    PooledList<TcpMessage*> received;
    p.socket->DumpReadList(*received);
    bool complete = false;
    for (TcpMessage* m : *received) {
      // After the fifth ack nothing more is counted, but the loop runs on so that each remaining
      // message still goes back to the factory.
      if (m->getID() == TcpMessageID::PingAck && !complete) {
        region.onPingAck(p.type, static_cast<const PingAck&>(*m));
        // All five are needed: with four acks at the deadline the check fails, and onCheckFail
        // wipes what those four measured.
        if (++p.received == kPingCount) {
          region.onCheckComplete(p.type);
          complete = true;
        }
      }
      TcpMessageFactory::Push(m);
    }
    if (complete) {
      endProbe(p);
      return false;
    }
    // Tested after the queue is read, so a fifth ack already waiting at the last poll still
    // counts.
    if (now < p.deadline) return true;
  }
  region.onCheckFail(p.type);
  endProbe(p);
  return false;
}

void RegionLatencyChecker::endProbe(Probe& p) {
  // Also a connect still pending past its deadline: nothing reads from it.
  p.socket->Shutdown();
}

void RegionLatencyChecker::OnDestroy() {
  // Ended without onCheckFail, so the measurements saved earlier remain in the preferences.
  for (auto& p : _probes) endProbe(*p);
  _probes.clear();
  // Makes pending downloads stale at once, since _alive lasts until the component itself is
  // destroyed.
  ++_load_generation;
  if (_instance == this) _instance = nullptr;
}
