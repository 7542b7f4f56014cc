#pragma once
// Two members on the standard battlefield with the sample data and
// templates: the session, the territory grid and the fog of map 1, the
// members' decks from the sample deck. Events are applied straight to the brains; nothing steps
// unless the test says so.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/templates/ActorClassTable.h"
#include "actors/templates/ActorData.h"
#include "actors/templates/ActorTemplateLoader.h"
#include "actors/BaseActor.h"
#include "actors/buildings/Barracks.h"
#include "actors/units/Blacksmith.h"
#include "actors/units/Hero.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/MatchFixture.h"
#include "match/session/MatchManager.h"
#include "match/services/MatchProgression.h"
#include "match/brain/PlayEvent.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/Const.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchMap.h"

namespace spawn_test {

using RVO::Vector2;

class Session : public MatchManager {
 public:
  void Setup(MatchBrain* a, MatchBrain* b, int32_t match_type) {
    _brains = {a, b};
    _player = a;
    _opponent = b;
    _match_type = match_type;
    _ref_map = RefDataManager::GetRefData<RefMatchMap>(1);
    _config_return_unit_to_mana = false;
    SetInstance(this);
  }
  ~Session() override { _brains.clear(); }
  // The brains are the test's own.
  void DeleteBrains() override { _brains.clear(); }
  void SpawnTownHallsNow() { SpawnTownHalls(); }
  void SetWaitSync(int32_t frames) { _wait_sync_remain_frame = frames; }
  void SetType(int32_t match_type) { _match_type = match_type; }
  // Quest events the rules report.
  std::vector<PerformQuestEvent> quests;
  void PerformQuest_AddEvent(const PerformQuestEvent& e) override { quests.push_back(e); }
  void SetReturnToMana(bool on, float ratio) {
    _config_return_unit_to_mana = on;
    _config_return_unit_to_mana_cost_ratio = ratio;
  }
};

// A brain whose mana and builders the test sets.
class Brain : public MatchBrain {
 public:
  void SetMana(int v) { _mana = IntFloat(v); }
  void SetBuilders(int n) { _builder_remain = _builder_max = n; }
  int32_t pending_mana() const { return _wait_consume_mana; }
  IntFloat pending_population() const { return _wait_consume_population; }
};

// The sample's drop ship: flies 4 goblins (100) to its point.
inline constexpr int32_t kDropShipRow = 305;

inline std::vector<BattleCardItem> Deck() {
  return {{1000, 1, 0}, {101, 1, 0}, {100, 1, 0}, {2, 1, 0}, {5, 1, 0}, {307, 1, 0},
          {400, 1, 0},  {408, 1, 0}, {302, 1, 0}, {407, 1, 0}, {1, 1, 0}, {kDropShipRow, 1, 0}};
}

inline PlayEvent Event(int32_t type, int32_t param_i, IntVector2 v = {}, IntVector2 v2 = {}, float f = 0.0f) {
  PlayEvent e;
  e.type = type;
  e.param_i = param_i;
  e.param_v = v;
  e.param_v2 = v2;
  e.param_f = f;
  return e;
}

class SpawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    match_test::LoadSampleData();
    FrameTime::frame = 0;
    FrameTime::interval = 0.1f;
    FrameTime::interval_ifloat = IntFloat(0.1f);
    {
      engine::LogCapture quiet;
      ActorTemplateLoader::LoadDirectory(PROJECT_DATA_DIR "/templates", engine.templates());
    }
    field = engine.CreateGameObject("Field")->AddComponent<Field>();
    FieldData data;
    data.Create(Field::kFieldWidth, Field::kFieldHeight);
    field->Setup(data);
    session = engine.CreateGameObject("Match")->AddComponent<Session>();
    session->Setup(&brains[0], &brains[1], Const::MatchType_Training);
    const Vector2 size(IntFloat(Field::kFieldWidth), IntFloat(Field::kFieldHeight));
    session->domination().Setup(25, 45, size, session->ref_map());
    const DominationData& d = session->domination();
    BaseActor::_grid_size = d.size();
    field->PrepareField(false, IntFloat(0.1f), d.field_begin(), d.size(), IntVector2(25, 45),
                        d.static_field_obstacles(), d.static_field_obstacles_for_sky());
    session->match_fog().Init(session->domination(), 0);
    for (int i = 0; i < 2; ++i) {
      BattleUserData user;
      user.team_type = i;
      user.member_id = i;
      brains[i].Reset(i);
      brains[i].SetPlayer(i, 1001 + i, user, Deck(), BattleGuildData{});
      brains[i].SetMana(100);
    }
  }
  void TearDown() override {
    session->DestroySingleton();
    engine.Destroy(field->gameObject());
  }

  // Puts a card of the deck list into a free slot and unlocks it.
  MatchCard* Slot(int member, int slot, int ref_id) {
    const BattleCardItem* item = MatchCardDeck::FindBattleCardItem(brains[member].deck_list(), ref_id);
    MatchCard* c = brains[member].card_deck()->AddDeck(slot, *item, false);
    if (c != nullptr) c->UnlockNow();
    return c;
  }
  Vector2 CellCentre(int x, int y) const { return session->domination().GetCell(x, y)->field_pos; }
  // The builder figures shown now: made under the battlefield's object,
  // never on its lists.
  std::vector<Blacksmith*> BuilderViews() const {
    std::vector<Blacksmith*> out;
    engine::GameObject& root = *field->gameObject();
    for (int i = 0; i < root.childCount(); ++i) {
      auto* b = root.GetChild(i)->GetComponent<Blacksmith>();
      if (b != nullptr && b->enabled() && root.GetChild(i)->activeSelf()) out.push_back(b);
    }
    return out;
  }
  // A building with another construction time while it lives.
  struct BuildTime {
    explicit BuildTime(int ref_id, IntFloat t) : row(const_cast<RefActor*>(RefActor::GetActor(ref_id, false))) {
      before = row->training_time;
      row->training_time = t;
    }
    ~BuildTime() { row->training_time = before; }
    RefActor* row;
    IntFloat before;
  };
  std::vector<BaseActor*> Actors(int team, int ref_id) const {
    std::vector<BaseActor*> out;
    for (BaseActor* a : field->GetActorList(team)) {
      if (a->ref_id() == ref_id) out.push_back(a);
    }
    return out;
  }

  engine::Engine engine;
  Field* field = nullptr;
  Session* session = nullptr;
  Brain brains[2];
};

}  // namespace spawn_test
