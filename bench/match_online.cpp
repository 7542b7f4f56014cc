// The sample match (the main job's: the scripted opening of
// data/scripts/opening.txt against the computer's sample graphs, seed 1,
// map 1) played online, its grants arriving as SyncAck frames through the
// parser to the session (no network), against the same match stepped with
// the same grants handed over already decoded, timed in alternating blocks
// in one run.
//
// The match is first played offline and its log kept: both members' applied
// inputs by frame. Online, both members are players whose inputs come only
// from the grants: one grant a step, as the server sends it, naming both
// members with that frame's logged inputs (most frames none). The local
// player also sends its own inputs the step before their grant, through the
// real link over the match-server client (not connected, so what it sends
// goes back to the pools). Before anything is timed, the online match must
// apply every card play the offline one applied. Each block plays a fresh
// match from its start to its end, on one kept engine (app/headless/KeptEngine.h)
// whose pools the recording and a warm-up match filled; the two ways take
// turns going first, and both are timed in the thread's CPU time, which the
// waits of a loaded machine leave out. At the end of every block the replay
// state hash of the two ways must be equal, else the benchmark stops.
// Reported beside: actors on the field, inputs per grant, card plays and
// units of the online match.
//
// Targets: at most 1.1 times the decoded grants ("online_to_decoded"), and
// a warm online step allocates nothing ("allocs_per_online_step", over the
// steps that do not rebuild the navigation mesh: a building placed or fallen
// has the triangulation and clipping libraries allocate inside the rebuild,
// in either way alike; "grant_allocs_per_step" is what the online way
// allocates beyond the decoded one over all steps, rebuilds included).

#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <msgpack.hpp>

#include "CountingAllocator.h"
#include "ThreadCpuClock.h"

#include "app/headless/HeadlessMatch.h"
#include "app/headless/KeptEngine.h"
#include "app/scripted/MatchScript.h"
#include "app/headless/ReplayStateHash.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "field/FieldData.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "foundation/random/SharedRandom.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/MatchManager.h"
#include "match/server/MatchServerLink.h"
#include "userdata/match/MatchStartMember.h"
#include "match/server/TcpMapPacket.h"
#include "match/session/TimeScaleControl.h"
#include "match/online/TcpMatchServerLink.h"
#include "field/navigation/crowd/NavMesh2D_Simulator.h"
#include "net/wire/LockstepMessages.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "net/client/TcpClient.h"

namespace {

constexpr uint32_t kSeed = 1;
constexpr int32_t kMap = 1;
constexpr int32_t kPlayerClientId = 1001;
constexpr int32_t kOpponentClientId = 2002;

// Both members' inputs of the sample match by the frame that applies them,
// and the grants that carry them online, encoded and decoded.
struct SampleGrants {
  MatchScript script;
  int32_t last_frame = 0;  // the offline match's final frame
  std::vector<std::vector<PlayEvent>> inputs[2];  // [member][frame]
  std::vector<std::vector<uint8_t>> frames;       // [frame]: id and body
  std::vector<SyncAck> decoded;                   // [frame]
  int64_t input_count = 0;
  int32_t busiest_grant = 0;
  int32_t plays_applied = 0;  // card plays the offline match applied
};

// A grant of `frame` as the server writes it: id, then frame, member count,
// and per member its id, one frame and that frame's events.
std::vector<uint8_t> GrantFrame(int32_t frame, const std::vector<PlayEvent>& member0,
                                const std::vector<PlayEvent>& member1) {
  msgpack::sbuffer b;
  MsgPackWriter w(b);
  w.WriteInt(frame);
  w.WriteArrayHeader(2);
  int32_t member = 0;
  for (const std::vector<PlayEvent>* events : {&member0, &member1}) {
    w.WriteInt(member++);
    w.WriteArrayHeader(1);
    w.WriteInt(frame);
    w.WriteArrayHeader(static_cast<uint32_t>(events->size()));
    for (const PlayEvent& e : *events) e.Pack(w);
  }
  std::vector<uint8_t> out;
  NetUtil::WriteCompactU16(out, TcpMessageID::SyncAck);
  out.insert(out.end(), b.data(), b.data() + b.size());
  return out;
}

SampleGrants RecordSample(KeptEngine& kept) {
  SampleGrants g;
  g.script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/opening.txt");
  MatchLogRecorder* recorder = MatchLogRecorder::Install();
  std::shared_ptr<MatchLog> log;
  {
    HeadlessMatchOptions options;
    options.data_folder = PROJECT_DATA_DIR;
    options.seed = kSeed;
    options.map_id = kMap;
    options.ai_graphs = true;
    options.views = false;  // nothing is drawn
    HeadlessMatch match(kept, options, g.script);
    match.Run([](const HeadlessMatch&) {});
    g.last_frame = match.frame();
    g.plays_applied = match.player().field_record().plays_applied + match.computer().field_record().plays_applied;
    log = recorder->match_log_shared();
  }
  MatchLogRecorder::Uninstall();
  if (log == nullptr || log->members.size() != 2) {
    std::fprintf(stderr, "match_online: the sample match left no log of two members\n");
    std::abort();
  }
  for (int m = 0; m < 2; ++m) {
    g.inputs[m].resize(static_cast<size_t>(g.last_frame) + 1);
    for (const auto& [frame, sync] : log->members[static_cast<size_t>(m)].getSyncFrames()) {
      if (frame < 1 || frame > g.last_frame) continue;
      g.inputs[m][static_cast<size_t>(frame)] = sync.event_list;
    }
  }
  if (!TcpMessageFactory::IsRegistered(TcpMessageID::HeartBeatReq)) TcpMessageFactory::Init();
  g.frames.resize(static_cast<size_t>(g.last_frame) + 1);
  g.decoded.resize(static_cast<size_t>(g.last_frame) + 1);
  for (int32_t f = 1; f <= g.last_frame; ++f) {
    const auto i = static_cast<size_t>(f);
    g.frames[i] = GrantFrame(f, g.inputs[0][i], g.inputs[1][i]);
    // The decoded grant is the parser's own reading of the same bytes.
    TcpMessage* m = TcpMessageFactory::ParseMessage(g.frames[i], 0, static_cast<int>(g.frames[i].size()));
    if (m == nullptr || m->getID() != TcpMessageID::SyncAck) {
      std::fprintf(stderr, "match_online: the grant of frame %d does not parse\n", f);
      std::abort();
    }
    const auto& ack = static_cast<const SyncAck&>(*m);
    g.decoded[i] = SyncAck(ack.frame, ack.members);
    TcpMessageFactory::Push(m);
    const auto n = static_cast<int32_t>(g.inputs[0][i].size() + g.inputs[1][i].size());
    g.input_count += n;
    if (n > g.busiest_grant) g.busiest_grant = n;
  }
  return g;
}

// The link of an online match, up for the loop; the client under it has no
// socket, so every message it is given goes back to its pool unsent.
class BenchLink : public TcpMatchServerLink {
 public:
  using TcpMatchServerLink::TcpMatchServerLink;
  int32_t client_id() const override { return kPlayerClientId; }
  bool is_connected() const override { return true; }
};

MatchStartMember Member(int32_t member_id, int32_t client_id, const MatchScriptDeck& deck) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = member_id;
  m.user_data.name = member_id == 0 ? "player" : "opponent";
  m.array_deck.push_back({deck.hero, 1, 0});
  for (int32_t card : deck.cards) m.array_deck.push_back({card, 1, 0});
  return m;
}

// The sample match online, on the kept engine from its start record to the
// ready answer.
class OnlineSample {
 public:
  OnlineSample(KeptEngine& kept, const SampleGrants& g) : kept_(kept), g_(g) {
    engine_ = &kept.BeginRun(PROJECT_DATA_DIR);
    engine_->time().setFixedDeltaTime(static_cast<float>(HeadlessMatch::kStepSeconds));
    TimeScaleControl::reset();
    SharedRandom::Seed(kSeed);
    Field* field = engine_->CreateGameObject("Field")->AddComponent<Field>();
    FieldData field_data;
    field_data.Create(Field::kFieldWidth, Field::kFieldHeight);
    field->Setup(field_data);
    link_ = std::make_unique<BenchLink>(*TcpClient::InitSingleton());
    MatchServerLink::Install(link_.get());
    match_ = MatchManager::InitSingleton();
    match_->SetMatchType(1);
    match_->SetTrainingOption(kMap, 0, 0, 0);
    match_->PrepareMatch(kSeed, 1, "127.0.0.1", 0);
    TcpMapPacket start(8);
    start.put("array_member", std::vector<MatchStartMember>{Member(0, kPlayerClientId, g.script.player),
                                                             Member(1, kOpponentClientId, g.script.computer)});
    if (!match_->StartGame(start)) {
      std::fprintf(stderr, "match_online: the online match refused its start record\n");
      std::abort();
    }
    match_->setMatchReady();
    engine_->Tick(HeadlessMatch::kStepSeconds);
    TcpMapPacket ready(22);
    ready.put("result", 1);
    match_->ProcessPacket_MatchReadyAck(ready);
    if (next_frame() != 1) {
      std::fprintf(stderr, "match_online: the match waits for frame %d, not 1\n", next_frame());
      std::abort();
    }
  }
  ~OnlineSample() {
    for (MatchBrain* brain : match_->brains()) brain->DiscardWaitSpawnList(-1);
    match_->ClearMatch();
    match_->DestroySingleton();
    MatchServerLink::Install(nullptr);
    link_.reset();
    if (TcpClient* c = TcpClient::instance()) engine_->Destroy(c->gameObject());
    engine_->DestroyQueuedNow();
    kept_.EndRun();
  }
  OnlineSample(const OnlineSample&) = delete;
  OnlineSample& operator=(const OnlineSample&) = delete;

  int32_t next_frame() const { return match_->reserved_frame() + 1; }
  // Frames left to grant: up to the offline match's end, while this one runs.
  bool more() const { return !match_->is_match_over() && next_frame() <= g_.last_frame; }
  const MatchManager& match() const { return *match_; }

  // One step: the player sends the inputs of the next grant but one, then
  // the grant of the next frame arrives and the engine steps.
  void Step(bool parsed) {
    const auto f = static_cast<size_t>(next_frame());
    if (f + 1 < g_.inputs[0].size()) {
      for (const PlayEvent& logged : g_.inputs[0][f + 1]) {
        PlayEvent& e = match_->player()->Add_PlayEvent(logged.type, {});
        e = logged;
        e.frame = 0;
      }
    }
    if (parsed) {
      const std::vector<uint8_t>& frame = g_.frames[f];
      TcpMessage* m = TcpMessageFactory::ParseMessage(frame, 0, static_cast<int>(frame.size()));
      match_->ProcessPacket_SyncAck(static_cast<const SyncAck&>(*m));
      TcpMessageFactory::Push(m);
    } else {
      match_->ProcessPacket_SyncAck(g_.decoded[f]);
    }
    engine_->Tick(HeadlessMatch::kStepSeconds);
  }

 private:
  KeptEngine& kept_;
  const SampleGrants& g_;
  engine::Engine* engine_ = nullptr;
  std::unique_ptr<BenchLink> link_;
  MatchManager* match_ = nullptr;
};

int MeshRevision() { return Field::instance()->nav_mesh_simulator().nav_mesh_revision(); }

struct Block {
  double seconds = 0.0;
  int64_t steps = 0;
  int64_t allocations = 0;         // every step
  int64_t steady_allocations = 0;  // steps without a mesh rebuild
  int64_t steady_steps = 0;
  uint64_t hash = 0;
};

Block PlayBlock(KeptEngine& kept, const SampleGrants& g, bool parsed) {
  OnlineSample match(kept, g);
  Block b;
  g_counting = true;
  const long a0 = g_allocations.load(std::memory_order_relaxed);
  const auto t0 = ThreadCpuClock::now();
  while (match.more()) {
    const int revision = MeshRevision();
    const long before = g_allocations.load(std::memory_order_relaxed);
    match.Step(parsed);
    const long made = g_allocations.load(std::memory_order_relaxed) - before;
    ++b.steps;
    if (MeshRevision() == revision) {
      ++b.steady_steps;
      b.steady_allocations += made;
    }
  }
  b.seconds = std::chrono::duration<double>(ThreadCpuClock::now() - t0).count();
  b.allocations = g_allocations.load(std::memory_order_relaxed) - a0;
  g_counting = false;
  b.hash = ReplayStateHash(match.match());
  return b;
}

// What the online match holds while it plays: actors on the field (halls,
// buildings and units), on average and at most; and what its members did.
struct FieldLoad {
  double mean_actors = 0.0;
  size_t peak_actors = 0;
  int32_t end_frame = 0;
  int32_t plays_applied = 0;
  int32_t plays_refused = 0;
  int32_t units_spawned = 0;
};

FieldLoad MeasureField(KeptEngine& kept, const SampleGrants& g) {
  OnlineSample match(kept, g);
  FieldLoad load;
  double sum = 0.0;
  int64_t steps = 0;
  while (match.more()) {
    match.Step(true);
    const size_t n = Field::instance()->actors().size();
    sum += static_cast<double>(n);
    if (n > load.peak_actors) load.peak_actors = n;
    ++steps;
  }
  load.mean_actors = steps > 0 ? sum / static_cast<double>(steps) : 0.0;
  load.end_frame = match.match().frame();
  for (const MatchBrain* brain : match.match().brains()) {
    load.plays_applied += brain->field_record().plays_applied;
    load.plays_refused += brain->field_record().plays_refused_total();
    load.units_spawned += brain->field_record().units_spawned;
  }
  return load;
}

double PerStep(int64_t n, int64_t steps) {
  return steps > 0 ? static_cast<double>(n) / static_cast<double>(steps) : 0.0;
}

void BM_OnlineStep(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  KeptEngine kept(PROJECT_DATA_DIR);
  const SampleGrants g = RecordSample(kept);
  // The online match's own peaks fill the pools before anything is counted.
  const FieldLoad load = MeasureField(kept, g);
  // The logged inputs make the same match online: every card play the
  // offline match applied, and none refused.
  if (load.plays_applied != g.plays_applied || load.plays_refused != 0) {
    std::fprintf(stderr, "match_online: online the match applied %d card plays and refused %d; offline it applied %d\n",
                 load.plays_applied, load.plays_refused, g.plays_applied);
    std::abort();
  }
  PlayBlock(kept, g, false);

  Block online, decoded;
  int64_t block_pairs = 0;
  for (auto _ : state) {
    // The first block of a pair runs after the last pair's match went and
    // meets colder caches: which way goes first alternates, so that neither
    // always pays for it.
    const bool parsed_first = block_pairs++ % 2 == 0;
    Block pair[2];
    for (bool parsed : {parsed_first, !parsed_first}) pair[parsed ? 1 : 0] = PlayBlock(kept, g, parsed);
    if (pair[0].hash != pair[1].hash || pair[0].steps != pair[1].steps) {
      std::fprintf(stderr,
                   "match_online: the two ways played different matches: decoded %lld steps, hash %016llx; "
                   "parsed %lld steps, hash %016llx\n",
                   static_cast<long long>(pair[0].steps), static_cast<unsigned long long>(pair[0].hash),
                   static_cast<long long>(pair[1].steps), static_cast<unsigned long long>(pair[1].hash));
      std::abort();
    }
    for (int i = 0; i < 2; ++i) {
      Block& sum = i == 1 ? online : decoded;
      sum.seconds += pair[i].seconds;
      sum.steps += pair[i].steps;
      sum.allocations += pair[i].allocations;
      sum.steady_allocations += pair[i].steady_allocations;
      sum.steady_steps += pair[i].steady_steps;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["steps"] = static_cast<double>(online.steps) / n;
  state.counters["ns_per_online_step"] = online.seconds / static_cast<double>(online.steps) * 1e9;
  state.counters["ns_per_decoded_step"] = decoded.seconds / static_cast<double>(decoded.steps) * 1e9;
  state.counters["online_to_decoded"] = decoded.seconds > 0.0 ? online.seconds / decoded.seconds : 0.0;
  state.counters["allocs_per_online_step"] = PerStep(online.steady_allocations, online.steady_steps);
  state.counters["allocs_per_decoded_step"] = PerStep(decoded.steady_allocations, decoded.steady_steps);
  state.counters["rebuild_steps"] = static_cast<double>(online.steps - online.steady_steps) / n;
  state.counters["allocs_per_online_rebuild_step"] =
      PerStep(online.allocations - online.steady_allocations, online.steps - online.steady_steps);
  state.counters["grant_allocs_per_step"] = PerStep(online.allocations - decoded.allocations, online.steps);
  state.counters["actors_mean"] = load.mean_actors;
  state.counters["actors_peak"] = static_cast<double>(load.peak_actors);
  state.counters["inputs_per_grant"] = PerStep(g.input_count, g.last_frame);
  state.counters["inputs_busiest_grant"] = g.busiest_grant;
  state.counters["end_frame"] = load.end_frame;
  state.counters["plays_applied"] = load.plays_applied;
  state.counters["plays_refused"] = load.plays_refused;
  state.counters["units_spawned"] = load.units_spawned;
  engine::SetLogHandler({});
}

}  // namespace

BENCHMARK(BM_OnlineStep)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(10));
