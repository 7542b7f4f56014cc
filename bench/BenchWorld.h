#pragma once
// The hand-made worlds the simulation benchmarks run on: an engine on a
// manual clock, the sample reference data and actor templates, a
// battlefield on the standard 25 x 45 grid, the rules' state a battle
// without a match needs, the offline training match against the computer,
// and hand-made units: a card of fixed strength, an actor whose reference
// row its template carries, and a walker that marches to its goal and back.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/BaseActor.h"
#include "actors/templates/ActorData.h"
#include "actors/templates/ActorTemplateLoader.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "field/Field.h"
#include "field/FieldData.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchCard.h"
#include "match/fog/MatchFog.h"
#include "match/server/LocalMatchServer.h"
#include "match/session/MatchManager.h"
#include "match/session/TimeScaleControl.h"
#include "net/tcp/TcpMapPacket.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/actors/RefActor.h"
#include "userdata/match/MatchStartMember.h"

namespace bench {

inline const RVO::Vector2 kGridSize(IntFloat(14.496), IntFloat(12.4666));
inline const RVO::Vector2 kFieldBegin(IntFloat(-181.2), IntFloat(-280.5));

// Log lines are dropped.
inline void QuietLog() {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
}

// The simulation's frame counter at 0, its step 0.1 s.
inline void ResetFrameTime() {
  FrameTime::frame = 0;
  FrameTime::interval = 0.1f;
  FrameTime::interval_ifloat = IntFloat(0.1f);
}

// The sample reference tables, loaded anew.
inline void LoadSampleRefData() {
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")));
}

// The same once per program.
inline void LoadSampleRefDataOnce() {
  static bool loaded = false;
  if (loaded) return;
  LoadSampleRefData();
  loaded = true;
}

inline void LoadSampleTemplates(engine::Engine& engine) {
  ActorTemplateLoader::LoadDirectory(PROJECT_DATA_DIR "/templates", engine.templates());
}

// An engine on a manual clock of its own, made by Start.
class BenchEngine {
 public:
  engine::Engine& Start(engine::EngineOptions options = {}) {
    options.clock = &clock_;
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    return *engine_;
  }
  engine::Engine& operator*() const { return *engine_; }
  engine::Engine* operator->() const { return engine_.get(); }

 private:
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
};

// A hand-made battle's start: a quiet log, the frame time at 0, the engine,
// the sample reference data (once per program) and the sample templates.
inline engine::Engine& StartBattleEngine(BenchEngine& engine) {
  QuietLog();
  ResetFrameTime();
  engine.Start();
  LoadSampleRefDataOnce();
  LoadSampleTemplates(*engine);
  return *engine;
}

// A battlefield on an empty map; `prepared` also lays the standard grid (a
// match lays its own).
inline Field* MakeField(engine::Engine& engine, bool prepared = true) {
  Field* field = engine.CreateGameObject("Field")->AddComponent<Field>();
  FieldData data;
  data.Create(Field::kFieldWidth, Field::kFieldHeight);
  field->Setup(data);
  if (prepared) field->PrepareField(false, IntFloat(0.1f), kFieldBegin, kGridSize, IntVector2(25, 45), {}, {});
  return field;
}

// The rules' state a battle without a match needs: the standard grid's
// territory and a fog that hides nothing.
class BenchMatch : public MatchManager {
 public:
  BenchMatch() {
    SetInstance(this);
    domination().Setup(25, 45, RVO::Vector2(IntFloat(362.4), IntFloat(561)));
    match_fog().Init(domination(), 0);
    match_fog().player_data.fog_data.assign(match_fog().player_data.fog_data.size(), 0);
    match_fog().opponent_data.fog_data.assign(match_fog().opponent_data.fog_data.size(), 0);
  }
};

// A card of fixed hit points and attack power (100000 and 10 unless given).
class BenchCard : public MatchCard {
 public:
  using MatchCard::MatchCard;
  BenchCard(IntFloat hp, IntFloat attack) : MatchCard(nullptr, -1, 100, 1), hp_(hp), attack_(attack) {}
  IntFloat CalcHp() const override { return hp_; }
  IntFloat CalcAttackPower() const override { return attack_; }

 private:
  IntFloat hp_ = IntFloat(100000);
  IntFloat attack_ = IntFloat(10);
};

// The reference row a hand-made unit runs on, carried by its template.
class BenchActorData : public ActorData {
 public:
  const RefActor* ref = nullptr;
};

// A small ground unit's row: type 2, mass 1, radius 0.2.
inline void GroundRow(RefActor& row, int32_t id) {
  row.id = id;
  row.type = 2;
  row.mass = 1;
  row.radius = IntFloat(0.2);
}

// A melee fighter's row: a ground unit of speed 1 and sight 5 that attacks
// ground units once a second, hitting half-way through.
inline void MeleeRow(RefActor& row, int32_t id) {
  GroundRow(row, id);
  row.move_speed = IntFloat(1);
  row.scale = IntFloat::one;
  row.can_attack_ground_unit = true;
  row.sight_range = IntFloat(5);
  row.attack_duration = IntFloat(1);
  row.attack_cool_time = IntFloat(1);
  row.hit_time = IntFloat(0.5);
  row.ai_type = Const::AIType_Normal;
}

// A template `name` of `actor_class` whose actors run on `row`, made as a T.
template <class T>
BenchActorData* MakeTemplate(engine::Engine& engine, const char* name, const char* actor_class, const RefActor& row) {
  engine::GameObject* tmpl = engine.templates().Create(name);
  auto* data = tmpl->AddComponent<BenchActorData>();
  data->_actor_class = actor_class;
  data->ref = &row;
  tmpl->AddComponent<T>();
  return data;
}

// An actor of `kHpMax` hit points whose row its template carries.
template <class Base, int kHpMax = 100>
class RowedActor : public Base {
 public:
  RowedActor() { this->_hp_max = IntFloat(kHpMax); }
  // Back to full hit points.
  void Mend() { this->_hp = this->_hp_max; }

 protected:
  const RefActor* CardRefData(const MatchCard*) const override {
    auto* data = dynamic_cast<BenchActorData*>(this->actor_data());
    return data != nullptr ? data->ref : nullptr;
  }
};

// Walks to its goal and back, asking for the destination every step.
template <class Base, int kHpMax = 100>
class Walker : public RowedActor<Base, kHpMax> {
 public:
  void doStep() override {
    if (this->isStopped()) toward_goal = !toward_goal;
    this->SetDestination(toward_goal ? goal : home);
  }
  RVO::Vector2 home, goal;
  bool toward_goal = false;
};

// ---- The offline training match ----

// The engine of an offline match: at the match's fixed step, with the
// sample templates and the offline match server of client 1001.
inline void StartMatchEngine(engine::Engine& engine) {
  engine.time().setFixedDeltaTime(0.1f);
  LoadSampleTemplates(engine);
  auto* server = engine.CreateGameObject("MatchServer")->AddComponent<LocalMatchServer>(1001);
  MatchServerLink::Install(server);
  TimeScaleControl::reset();
}

// The world of an offline match: the sample reference tables loaded anew
// and the engine as StartMatchEngine sets it up.
inline engine::Engine& StartMatchWorld(BenchEngine& engine) {
  LoadSampleRefData();
  StartMatchEngine(engine.Start());
  return *engine;
}

// Ticks until the match has played `frames` more frames or is over, at most
// 20 ticks a frame.
inline void PlayFrames(engine::Engine& engine, MatchManager& match, int frames) {
  const int end = match.frame() + frames;
  for (long ticks = 0; match.frame() < end && !match.is_match_over() && ticks < 20L * frames; ++ticks) {
    engine.Tick(0.1);
  }
}

// A session class `M` that the benchmark makes the singleton itself (as
// MatchManager::InitSingleton does), its field steps timed while `timing`
// is on.
template <class M>
class TimedMatch : public MatchManager {
 public:
  static M* Install(engine::Engine& engine) {
    auto* m = engine.CreateGameObject("MatchManager")->AddComponent<M>();
    SetInstance(m);
    m->Init();
    return m;
  }
  void StepField(int32_t f) override {
    const auto a = std::chrono::steady_clock::now();
    MatchManager::StepField(f);
    if (timing) t_field += std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
  }
  // Plays `warm` frames, then `timed` frames timed in each iteration; an
  // error when the match ended before them.
  void PlayTimed(benchmark::State& state, engine::Engine& engine, int warm, int timed) {
    PlayFrames(engine, *this, warm);
    for (auto _ : state) {
      timing = true;
      PlayFrames(engine, *this, timed);
      timing = false;
    }
    if (is_match_over()) state.SkipWithError("the match ended before the timed frames were played");
  }

  bool timing = false;
  double t_field = 0;
};

// A member of the start record; client 0 is the computer (bot 1).
inline MatchStartMember Member(int32_t member_id, int32_t client_id, int32_t team, std::vector<BattleCardItem> deck) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = team;
  m.user_data.name = "member" + std::to_string(member_id);
  m.array_deck = std::move(deck);
  m.bot_id = client_id == 0 ? 1 : 0;
  return m;
}

// The training match against the computer (1009, at difficulty 1) on map 1,
// started and ready; false when the start is refused.
inline bool StartTraining(MatchManager& match, std::vector<MatchStartMember> members) {
  match.SetMatchType(4);
  match.SetTrainingOption(1, 1009, 1, 1);
  match.PrepareMatch(1, 1, "127.0.0.1", 0);
  TcpMapPacket start(8);
  start.put("array_member", members);
  if (!match.StartGame(start)) return false;
  match.setMatchReady();
  return true;
}

}  // namespace bench
