// The heroes' area skills over a crowd of their own side, each against the
// same steps of the same scene without the skill, in alternating
// repetitions of one run, each timed by the thread's CPU clock over warm
// steps. The skill is used again as soon as it ends, so skill frames (the
// cast, the aura's set-up and end) are among the measured ones.
//
//   BM_ZozazoAura: the aura hero among 60 own melee units (60 enemies
//     fighting them): every step the aura buffs each unit inside it.
//     Counters: aura_over_plain (aim: at most 2), allocs_per_warm_frame
//     (target 0, the engine frame of the effects included), buffed_units
//     (units carrying the aura's buff at the end: all 60).
//   BM_SiegeTick: the siege hero among 99 own units, healing on every step
//     (its interval made one frame, so every measured step is a tick over
//     the 99 a tick reaches at most).
//     Counters: siege_over_plain (aim: at most 2), allocs_per_warm_frame
//     (target 0), healed_units (of the 99 taken to half their hit points
//     after the warm-up, those above it at the end: all 99).
//
// The skill rows are the sample's with the radius widened so the whole
// crowd stands inside, and no summons (a summon is a card spawn, measured
// with the cards elsewhere).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "actors/templates/ActorClassTable.h"
#include "actors/heroes/Hero_Aura.h"
#include "actors/heroes/Hero_Siege.h"
#include "actors/spells/AuraFieldManager.h"
#include "actors/units/Character.h"
#include "engine/animation/Animator.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/actors/RefHeroSkill.h"
#include "userdata/match/BattleCardItem.h"

#include "BenchWorld.h"
#include "CountingAllocator.h"
#include "ThreadCpuClock.h"

namespace {

using RVO::Vector2;
using bench::BenchCard;

constexpr int kWarmSteps = 400;
constexpr int kSteps = 300;

const RefActor* g_row = nullptr;

// The crowd's melee units on the benchmark's own row.
class Fighter : public Character {
 public:
  void SetHp(IntFloat hp) { _hp = hp; }

 protected:
  const RefActor* CardRefData(const MatchCard*) const override { return g_row; }
};

class BenchBrain : public MatchBrain {
 public:
  void Set(int team) {
    _team_type = team;
    _tier = 1;
  }
};

// The rules' state of the battle, with its two brains.
class BenchMatch : public bench::BenchMatch {
 public:
  BenchMatch(MatchBrain* a, MatchBrain* b) {
    _brains = {a, b};
    _player = a;
    _opponent = b;
  }
  ~BenchMatch() override { _brains.clear(); }
};

enum class HeroKind { kZozazo, kSiege };

class Scene {
 public:
  Scene(HeroKind kind, bool use_skill) : kind_(kind), use_skill_(use_skill) {
    bench::StartBattleEngine(engine_);
    AuraFieldManager::instance().Reset();
    bench::MeleeRow(row_, 950);
    g_row = &row_;
    for (int team = 0; team < 2; ++team) {
      brains_[team].Set(team);
      decks_[team].Init(&brains_[team]);
    }
    match_ = engine_->CreateGameObject("Match")->AddComponent<BenchMatch>(&brains_[0], &brains_[1]);
    field_ = bench::MakeField(*engine_);
    SpawnHero();
    SpawnCrowds();
  }
  ~Scene() {
    AuraFieldManager::instance().Reset();
    for (auto& [row, kept] : patched_) *row = kept;
    engine::SetLogHandler(nullptr);
  }

  // One frame as the match runs it: the skill used again once it ended (in
  // the input phase, before the field), the field's step, the engine frame.
  void Step(long* allocs = nullptr) {
    ++FrameTime::frame;
    const long before = g_allocations.load();
    if (use_skill_ && !SkillRunning()) Cast();
    field_->doStep(FrameTime::frame);
    engine_->Tick(0.1);  // effects: delayed spawns and timed returns
    if (allocs != nullptr) *allocs += g_allocations.load() - before;
    // The animators' call journals serve tests; emptied (capacity kept).
    for (BaseActor* a : own_) ClearCalls(a);
    for (BaseActor* a : enemies_) ClearCalls(a);
    ClearCalls(hero_);
  }

  // Own units carrying the aura hero's buff now.
  int BuffedUnits() const {
    int n = 0;
    for (BaseActor* a : own_) n += a->buff_manager().HasBuff(Hero_Zozazo::aura_buff_id, Const::BuffType_AttackSpeed) ? 1 : 0;
    return n;
  }
  int Casts() const { return casts_; }
  // Takes the crowd down to half its hit points.
  void WoundCrowd() {
    for (BaseActor* a : own_) static_cast<Fighter*>(a)->SetHp(a->hp_max() * IntFloat::half);
  }
  // Own units above half their hit points (healed since WoundCrowd).
  int HealedUnits() const {
    int n = 0;
    for (const BaseActor* a : own_) n += a->hp() > a->hp_max() * IntFloat::half ? 1 : 0;
    return n;
  }

 private:
  static void ClearCalls(BaseActor* a) {
    if (a == nullptr) return;
    if (engine::Animator* anim = a->main_animator()) anim->ClearCalls();
  }

  void SpawnHero() {
    const int32_t ref_id = kind_ == HeroKind::kZozazo ? Const::ActorID_Hero_Zuzi : Const::ActorID_Hero_Dodo;
    const RefActor* row = RefActor::GetActor(ref_id, false);
    engine::GameObject* t = row != nullptr ? engine_->templates().Find("Actor/" + row->actor_data) : nullptr;
    ActorData* tmpl = t != nullptr ? t->GetComponent<ActorData>() : nullptr;
    if (tmpl == nullptr) return;
    cards_.push_back(std::make_unique<BenchCard>(&decks_[0], -1, ref_id, 1));
    hero_ = dynamic_cast<Hero*>(
        field_->SpawnActor(tmpl, cards_.back().get(), Vector2(IntFloat::zero, IntFloat(-60)), IntVector2(), 0, 1));
    if (hero_ == nullptr) return;
    hero_card_ = std::make_unique<MatchCard_Hero>(&decks_[0], -1, BattleCardItem(ref_id, 1, 0));
    hero_card_->OnSpawn();
    hero_->OnHeroSpawn(hero_card_.get(), IntFloat(100000));
    hero_->deploy_end_frame = 0;
    hero_->StartCommand_AttackMove();
    PatchSkillRow();
  }

  // The whole crowd inside the circle, no summons; the siege every frame.
  void PatchSkillRow() {
    MatchHeroSkill* skill = hero_->skill_active();
    auto* row = skill != nullptr ? const_cast<RefHeroSkill*>(skill->ref_skill()) : nullptr;
    if (row == nullptr) return;
    patched_.emplace_back(row, *row);
    row->param1 = IntFloat(12);
    if (kind_ == HeroKind::kZozazo) {
      row->param5 = IntFloat::zero;
    } else {
      row->param3 = IntFloat(0.1);
    }
  }

  // The own crowd in a block around the hero; the enemies a few cells up.
  void SpawnCrowds() {
    ActorData* viking = engine_->templates().Find("Actor/viking")->GetComponent<ActorData>();
    const int own = kind_ == HeroKind::kZozazo ? 60 : 99;
    for (int k = 0; k < own; ++k) {
      const Vector2 at(IntFloat(-66.0 + 12.0 * (k % 12)), IntFloat(-60.0 + 10.0 * (k / 12 - 4)));
      if (BaseActor* a = SpawnUnit(viking, at, 0, 100 + k)) own_.push_back(a);
    }
    for (int k = 0; k < 60; ++k) {
      const Vector2 at(IntFloat(-66.0 + 12.0 * (k % 12)), IntFloat(30.0 + 12.0 * (k / 12)));
      if (BaseActor* a = SpawnUnit(viking, at, 1, 1000 + k)) enemies_.push_back(a);
    }
  }

  BaseActor* SpawnUnit(ActorData* tmpl, Vector2 at, int team, int id) {
    cards_.push_back(std::make_unique<BenchCard>(&decks_[team], -1, 100, 1));
    return field_->SpawnActor(tmpl, cards_.back().get(), at, IntVector2(), team, id);
  }

  bool SkillRunning() const {
    if (hero_ == nullptr) return true;
    if (kind_ == HeroKind::kSiege) return static_cast<Hero_Siege*>(hero_)->aura_field() != nullptr;
    return !AuraFieldManager::instance().aura_list().empty();
  }

  // As the rules apply a skill input: the cool-down, then the skill.
  void Cast() {
    MatchHeroSkill* skill = hero_->skill_active();
    if (skill == nullptr) return;
    skill->UseSkill();
    hero_->UseActiveSkill(hero_->Position());
    ++casts_;
  }

  HeroKind kind_;
  bool use_skill_;
  bench::BenchEngine engine_;
  ActorClassTable::Override fighters_class_{ActorClassEntry::Of<Fighter>("Character")};
  RefActor row_;
  BenchBrain brains_[2];
  MatchCardDeck decks_[2];
  BenchMatch* match_ = nullptr;
  Field* field_ = nullptr;
  Hero* hero_ = nullptr;
  std::unique_ptr<MatchCard_Hero> hero_card_;
  std::vector<std::unique_ptr<BenchCard>> cards_;
  std::vector<BaseActor*> own_;
  std::vector<BaseActor*> enemies_;
  std::vector<std::pair<RefHeroSkill*, RefHeroSkill>> patched_;
  int casts_ = 0;
};

struct Measured {
  double seconds = 0.0;
  long allocs = 0;
  int buffed = 0;
  int healed = 0;
  int casts = 0;
};

// CPU time (and heap allocations) of kSteps warm steps of one scene.
Measured TimedSteps(HeroKind kind, bool use_skill) {
  Scene scene(kind, use_skill);
  // Wounded during the warm-up too: a unit's first wound and heal show its
  // gauge and effects, made once.
  scene.WoundCrowd();
  for (int i = 0; i < kWarmSteps; ++i) scene.Step();
  scene.WoundCrowd();
  Measured m;
  const int casts_before = scene.Casts();
  g_allocations = 0;
  g_counting = true;
  const auto begin = ThreadCpuClock::now();
  for (int i = 0; i < kSteps; ++i) scene.Step(&m.allocs);
  m.seconds = std::chrono::duration<double>(ThreadCpuClock::now() - begin).count();
  g_counting = false;
  m.buffed = scene.BuffedUnits();
  m.healed = scene.HealedUnits();
  m.casts = scene.Casts() - casts_before;
  return m;
}

void Compare(benchmark::State& state, HeroKind kind, const char* ratio_name) {
  double with_skill = 0.0, plain = 0.0;
  long allocs = 0, steps = 0;
  int buffed = 0, healed = 0, casts = 0;
  for (auto _ : state) {
    // Alternating: drift in the machine's load hits both alike.
    plain += TimedSteps(kind, false).seconds;
    const Measured m = TimedSteps(kind, true);
    with_skill += m.seconds;
    allocs += m.allocs;
    buffed = m.buffed;
    healed = m.healed;
    casts += m.casts;
    steps += kSteps;
  }
  if (casts == 0) state.SkipWithError("the skill was never used in the measured steps");
  state.counters[ratio_name] = plain > 0.0 ? with_skill / plain : 0.0;
  state.counters["allocs_per_warm_frame"] = steps > 0 ? static_cast<double>(allocs) / static_cast<double>(steps) : 0.0;
  state.counters["casts_measured"] = static_cast<double>(casts) / static_cast<double>(state.iterations());
  if (kind == HeroKind::kZozazo) {
    state.counters["buffed_units"] = buffed;
  } else {
    state.counters["healed_units"] = healed;
  }
}

void BM_ZozazoAura(benchmark::State& state) { Compare(state, HeroKind::kZozazo, "aura_over_plain"); }
BENCHMARK(BM_ZozazoAura)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));

void BM_SiegeTick(benchmark::State& state) { Compare(state, HeroKind::kSiege, "siege_over_plain"); }
BENCHMARK(BM_SiegeTick)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));

}  // namespace
