#pragma once
// The six-member team match of TeamMatchFixture on a battlefield, with the
// sample templates: each main castle places its two sub halls, the neutral
// owner its hall and two camps, and every granted frame steps the field.
//
// Map 300: team 0's main at cell (18, 2), its subs at (5, 4) and (31, 4);
// team 1's main at (18, 42), its subs at (31, 40) and (5, 40); the neutral
// hall at (18, 22), the neutral camps at (4, 22) and (32, 22).

#include <vector>

#include "actors/templates/ActorTemplateLoader.h"
#include "actors/BaseActor.h"
#include "engine/scene/GameObjectCache.h"
#include "field/Field.h"
#include "field/FieldData.h"
#include "match/team/TeamMatchFixture.h"

namespace team_test {

class TeamFieldFixture : public TeamMatchFixture {
 public:
  void SetUp() override {
    TeamMatchFixture::SetUp();
    {
      engine::LogCapture quiet;
      ActorTemplateLoader::LoadDirectory(PROJECT_DATA_DIR "/templates", engine_->templates());
    }
    field_ = engine_->CreateGameObject("Field")->AddComponent<Field>();
    FieldData data;
    data.Create(Field::kFieldWidth, Field::kFieldHeight);
    field_->Setup(data);
  }
  void TearDown() override {
    if (MatchManager::instance() != nullptr) MatchManager::instance()->ClearMatch();
    TeamMatchFixture::TearDown();
    // Pools outlive the engine: no clone of this engine's templates may
    // serve the next test.
    GameObjectCache::purgeCacheByType(1);
    GameObjectCache::purgeCacheByType(3);
  }

  // The actors of `team` with reference id `ref_id`, in field order.
  std::vector<BaseActor*> Actors(int team, int ref_id) const {
    std::vector<BaseActor*> out;
    for (BaseActor* a : field_->GetActorList(team)) {
      if (a->ref_id() == ref_id) out.push_back(a);
    }
    return out;
  }
  // The one actor at `cell` of that team and row (none when absent).
  BaseActor* At(int team, int ref_id, IntVector2 cell) const {
    for (BaseActor* a : Actors(team, ref_id)) {
      if (a->CellPosition() == cell) return a;
    }
    return nullptr;
  }

  Field* field_ = nullptr;
};

}  // namespace team_test
