// The match log and the match-server frames against the codec's own work on
// the same bytes, in one run.
//
// A synthetic 10-minute log (6,000 frames, two members, ~3,000 events, full
// summaries) read with the log's value-by-value reader and written back,
// against msgpack-cxx unpacking every top-level value of the same bytes and
// packing those values again. A SyncAck and a 20-entry map packet parsed by
// the message factory against msgpack-cxx unpacking every value of the same body.
//
// Counter "ratio": our time over the codec's doing the same work, both timed
// in alternation within each iteration (target: at most 2); for the map
// packet the codec's work includes indexing the entries by key, and
// "raw_ratio" is our time over the bare unpack.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include <msgpack.hpp>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackTraits.h"
#include "match/log/MatchLog.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMessageFactory.h"
#include "userdata/match/MatchRecordTypes.h"

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

MatchLog SyntheticLog() {
  MatchRecordTypes::Register();
  MatchLog log;
  log.match_id = 123456789012LL;
  log.match_type = 1;
  log.elapsed_frame = 6000;
  for (int32_t m = 0; m < 2; ++m) {
    MatchLog_Player& p = log.members.emplace_back();
    p.client_id = 1000 + m;
    p.user_data.emplace();
    p.user_data->member_id = m;
    p.user_data->team_type = m;
    p.user_data->name = "member";
    p.deck_list = std::vector<BattleCardItem>{{1000, 3, 0}, {100, 2, 0}, {101, 2, 0}, {102, 1, 0}, {104, 1, 0},
                                              {400, 1, 0},  {401, 1, 0}, {2, 1, 0},   {10, 1, 0},  {407, 1, 0}};
    for (int32_t i = 0; i < 8; ++i) {
      p.summery.unit_unlock.push_back(MatchLog_UnlockCard::Create(i * 300, i, i % 4, i % 2, BattleCardItem(100 + i, 1, 0)));
    }
    for (int32_t minute = 0; minute < 10; ++minute) {
      p.summery.mana_gain_timeline.insert({minute, 100 + minute});
      p.summery.mana_spent_timeline.insert({minute, 90 + minute});
    }
    for (int32_t id = 100; id < 110; ++id) p.summery.unit_build_count.insert({id, id % 7});
    // 1,500 events each: two in every eighth frame.
    for (int32_t frame = 0; frame < 6000; frame += 8) {
      PlayEvent e;
      e.type = 0;
      e.data_mask = EventMask_IntParam | EventMask_PositionParam;
      e.param_i = 1001;
      e.param_v = IntVector2(frame % 30, frame % 17);
      p.RecordPlayEvent(e, frame);
      PlayEvent f;
      f.type = 5;
      f.data_mask = EventMask_IntParam | EventMask_FloatParam | EventMask_PositionParam;
      f.param_i = 2;
      f.param_f = 0.5f;
      f.param_v = IntVector2(-3, 4);
      p.RecordPlayEvent(f, frame);
    }
  }
  log.first_result.emplace(15);
  log.first_result->put("result", 1);
  log.second_result.emplace(16);
  log.second_result->put("score", 30);
  return log;
}

std::vector<uint8_t> Packed(const MatchLog& log) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  return std::vector<uint8_t>(out.data(), out.data() + out.size());
}

void BM_MatchLogReadWrite(benchmark::State& state) {
  const std::vector<uint8_t> bytes = Packed(SyntheticLog());
  const char* data = reinterpret_cast<const char*>(bytes.data());
  double read = 0, write = 0, codec_read = 0, codec_write = 0;
  MatchLog log;
  MsgPackReader reader;
  msgpack::sbuffer out;
  // The values of one read live in one zone, reused as our reader is.
  msgpack::zone zone;
  std::vector<msgpack::object> values;
  int64_t events = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    reader.Reset(data, bytes.size());
    log.Unpack(reader);
    auto t1 = Clock::now();
    out.clear();
    MsgPackWriter w(out);
    log.Pack(w);
    auto t2 = Clock::now();
    values.clear();
    zone.clear();
    for (size_t offset = 0; offset < bytes.size();) {
      values.push_back(msgpack::unpack(zone, data, bytes.size(), offset));
    }
    auto t3 = Clock::now();
    out.clear();
    msgpack::packer<msgpack::sbuffer> packer(out);
    for (const auto& v : values) packer.pack(v);
    auto t4 = Clock::now();
    read += Seconds(t1 - t0);
    write += Seconds(t2 - t1);
    codec_read += Seconds(t3 - t2);
    codec_write += Seconds(t4 - t3);
    events = static_cast<int64_t>(log.members[0].event_list.size() + log.members[1].event_list.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["read_ratio"] = read / codec_read;
  state.counters["write_ratio"] = write / codec_write;
  state.counters["events"] = static_cast<double>(events);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_MatchLogReadWrite)->Unit(benchmark::kMillisecond);

std::vector<uint8_t> Frame(int id, const std::function<void(MsgPackWriter&)>& body) {
  std::vector<uint8_t> frame;
  NetUtil::WriteCompactU16(frame, id);
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  body(w);
  frame.insert(frame.end(), out.data(), out.data() + out.size());
  return frame;
}

// What the codec's baseline does after unpacking, beyond the bare unpack.
enum class Baseline {
  // Nothing: the values are read and left.
  kUnpackOnly,
  // The map's entries indexed by their int keys in arrival order, with a
  // repeated key refused, as a map packet must to answer by key (its values
  // stay in the codec's zone, unconverted).
  kIndexByKey,
};

void ParseAgainstCodec(benchmark::State& state, const std::vector<uint8_t>& frame, Baseline baseline) {
  static bool ready = [] {
    MatchRecordTypes::Register();
    TcpMessageFactory::Init();
    return true;
  }();
  (void)ready;
  const char* body = reinterpret_cast<const char*>(frame.data()) + 1;
  const size_t body_size = frame.size() - 1;
  double ours = 0, codec = 0, raw = 0;
  msgpack::zone zone;
  MsgPackDictionary<int32_t, msgpack::object> index;
  for (auto _ : state) {
    auto t0 = Clock::now();
    TcpMessage* m = TcpMessageFactory::ParseMessage(frame, 0, static_cast<int>(frame.size()));
    benchmark::DoNotOptimize(m);
    TcpMessageFactory::Push(m);
    auto t1 = Clock::now();
    // Every top-level value of the body: a positional record is a run of
    // values, not one tree, and the baseline reads all of its bytes.
    // One zone for all of them, reused as our reader is.
    zone.clear();
    size_t values = 0;
    msgpack::object first;
    for (size_t offset = 0; offset < body_size; ++values) {
      msgpack::object o = msgpack::unpack(zone, body, body_size, offset);
      if (values == 0) first = o;
      benchmark::DoNotOptimize(o.type);
    }
    auto t2 = Clock::now();
    if (baseline == Baseline::kIndexByKey) {
      if (first.type != msgpack::type::MAP) {
        state.SkipWithError("the body is no map");
        break;
      }
      index.clear();
      for (const msgpack::object_kv& kv : first.via.map) {
        if (!index.emplace(kv.key.as<int32_t>(), kv.val).second) state.SkipWithError("repeated key");
      }
      benchmark::DoNotOptimize(index.size());
    }
    auto t3 = Clock::now();
    benchmark::DoNotOptimize(values);
    ours += Seconds(t1 - t0);
    codec += Seconds(t3 - t1);
    raw += Seconds(t2 - t1);
  }
  state.counters["ratio"] = ours / codec;
  state.counters["raw_ratio"] = ours / raw;
}

void BM_ParseSyncAck(benchmark::State& state) {
  // Two members, each with three frames of two events.
  static const std::vector<uint8_t> frame = Frame(10, [](MsgPackWriter& w) {
    w.WriteInt(120);
    w.WriteArrayHeader(2);
    for (int m = 0; m < 2; ++m) {
      w.WriteInt(m);
      w.WriteArrayHeader(3);
      for (int f = 0; f < 3; ++f) {
        w.WriteInt(118 + f);
        w.WriteArrayHeader(2);
        for (int v : {5, 1001, 3, 7, 97, 101}) w.WriteInt(v);
      }
    }
  });
  ParseAgainstCodec(state, frame, Baseline::kUnpackOnly);
}
BENCHMARK(BM_ParseSyncAck);

void BM_ParseMapPacket20(benchmark::State& state) {
  static const std::vector<uint8_t> frame = Frame(22, [](MsgPackWriter& w) {
    w.WriteMapHeader(20);
    for (int i = 0; i < 20; ++i) {
      w.WriteInt(NetUtil::MakeHashCode("key_" + std::to_string(i)));
      if (i % 3 == 0) {
        w.WriteString("value text");
      } else {
        w.WriteInt(i * 1000);
      }
    }
  });
  ParseAgainstCodec(state, frame, Baseline::kIndexByKey);
}
BENCHMARK(BM_ParseMapPacket20);

}  // namespace
