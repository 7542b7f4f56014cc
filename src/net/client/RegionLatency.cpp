/*
 * Keeps a region's ping statistics for each network type and stores them in LocalPref.
 * check_n_startPing claims a check that is due, onPingAck folds in each round trip, and
 * onCheckComplete or onCheckFail closes the check. Only those last two save, so values gathered by
 * a check that is cut short never reach the preferences.
 */
#include "net/client/RegionLatency.h"

#include "engine/log/Log.h"
#include "net/wire/LockstepMessages.h"
#include "net/NetUtil.h"
#include "userdata/LocalPref.h"

// region_id is hashed from the member region, because region_ has been moved from by then; this
// relies on region being declared before region_id.
RegionLatency::RegionLatency(std::string region_, std::string server_, int port_)
    : region(std::move(region_)),
      server(std::move(server_)),
      port(port_),
      region_id(NetUtil::MakeHashCode(region)) {
  for (int type = 0; type < kTypeCount; ++type) {
    latency[type].owner = this;
    latency[type].type = type;
    Load(latency[type]);
  }
}

int32_t RegionLatency::Key(int type, const char* field) const {
  // The hashed text looks like "host:1:min". Changing its form would make the stored measurements
  // unreachable.
  return NetUtil::MakeHashCode("{0}:{1}:{2}", server, type, field);
}

void RegionLatency::Load(Latency& e) {
  const Util::DateTime now = Util::UtcNow();
  e.min = LocalPref::getInt(Key(e.type, "min"), -1);
  e.max = LocalPref::getInt(Key(e.type, "max"), -1);
  e.last = LocalPref::getInt(Key(e.type, "last"), -1);
  e.next_check_time = LocalPref::getDateTime(Key(e.type, "next_check_time"), now);
  // Slow or never measured: due at the next pass.
  if (e.min > kSlowMs || (e.min == -1 && e.max == -1 && e.last == -1)) e.next_check_time = now;
}

void RegionLatency::Save(const Latency& e) const {
  LocalPref::setInt(Key(e.type, "min"), e.min);
  LocalPref::setInt(Key(e.type, "max"), e.max);
  LocalPref::setInt(Key(e.type, "last"), e.last);
  LocalPref::setDateTime(Key(e.type, "next_check_time"), e.next_check_time);
}

bool RegionLatency::check_n_startPing(int type, Util::DateTime now) {
  Latency& e = latency[type];
  if (now < e.next_check_time) return false;
  // The time moves before any ping is sent, so passes that run during the probe do not start a
  // second one.
  e.next_check_time = now + std::chrono::milliseconds(kRecheckMs);
  return true;
}

void RegionLatency::onPingAck(int type, const PingAck& ack) {
  Latency& e = latency[type];
  const int64_t now_ms = Util::UnixTimestampFromDateTime(Util::UtcNow());
  // Round trips are 32-bit; a clock that stepped back gives 0, not a
  // negative time.
  int32_t rtt = static_cast<int32_t>(static_cast<uint32_t>(now_ms - ack.time));
  if (rtt < 1) rtt = 0;
  // -1 means not measured. Earlier checks count too: with min 40 and max 90, a round trip of 120
  // leaves min at 40 and raises max to 120.
  if (e.min == -1 || rtt < e.min) e.min = rtt;
  if (e.max == -1 || rtt > e.max) e.max = rtt;
  e.last = rtt;
}

void RegionLatency::onCheckComplete(int type) {
  Latency& e = latency[type];
  engine::Log("latency check complete [{0}][{1}:{2}] min[{3}] max[{4}] last[{5}]", region, server, port, e.min,
              e.max, e.last);
  // Judged by the best time: a min of 650 is checked again in 5 minutes, while 600 keeps the hour
  // set by check_n_startPing.
  if (e.min > kSlowMs) e.next_check_time = Util::UtcNow() + std::chrono::milliseconds(kRetryMs);
  Save(e);
}

void RegionLatency::onCheckFail(int type) {
  Latency& e = latency[type];
  // A failure discards earlier measurements as well. With all three at -1, Load also treats the
  // entry as due at once after a restart.
  e.min = e.max = e.last = -1;
  engine::Log("latency check fail [{0}][{1}:{2}]", region, server, port);
  e.next_check_time = Util::UtcNow() + std::chrono::milliseconds(kRetryMs);
  Save(e);
}

MatchRegionLatency RegionLatency::snapForLoginReq(int type) const {
  const Latency& e = latency[type];
  return MatchRegionLatency{region_id, e.min, e.max, e.last};
}
