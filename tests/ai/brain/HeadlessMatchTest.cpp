// The computer playing a whole offline match on the sample data and
// templates, acting only through input events: with stand-in tactics for
// unlocking, mines and attacks driving the real commands, and with its own
// tactics. Equal seeds give equal inputs, and a member fed those
// inputs with its thinking off ends in the same state.
#include <gtest/gtest.h>

#include <limits>

#include "actors/templates/ActorTemplateLoader.h"
#include "actors/BaseActor.h"
#include "ai/commands/AICommand_Param.h"
#include "ai/commands/AICommand_Spawn_Unit_Multi.h"
#include "ai/tactics/construction/AITactic_BuildCamp.h"
#include "ai/tactics/construction/AITactic_BuildMine.h"
#include "ai/tactics/fight/AITactic_Offense.h"
#include "ai/tactics/unlock/AITactic_UnlockUnit.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "field/FieldData.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "foundation/random/SharedRandom.h"
#include "foundation/util/Util.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/MatchFixture.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchStateDigest.h"
#include "refdata/constants/Const.h"

namespace ai_test {
namespace {

// Unlocks the deck list's cards in order, one step after another.
class UnlockInOrder : public AITactic_UnlockUnit {
 public:
  void Analyze() override {
    Reset();
    if (_owner->card_deck()->FindFirstEmptyDeck() != -1 && next_ < _owner->deck_list().size()) _desirity = 2;
  }
  AICommand* MakeCommand() override {
    while (next_ < _owner->deck_list().size() && _owner->card_deck()->FindCard(_owner->deck_list()[next_].ref_id)) {
      ++next_;
    }
    if (next_ >= _owner->deck_list().size()) return nullptr;
    AICommand* c = _owner->command(AIConst::CommandType_Unlock_Unit);
    c->SetParam(AICommand_Param::Create(_owner->deck_list()[next_++].ref_id));
    return c;
  }
  size_t next_ = 1;  // the first item is the hero
};

// Builds a mine on the first free map position it may stand on; with none,
// asks for one camp towards the free position nearest its town hall, whose
// territory the mine then stands in.
class FirstFreeMine : public AITactic_BuildMine {
 public:
  void Analyze() override {
    Reset();
    _has_valid_mine_position = _need_camp = false;
    if (FrameTime::frame < _cool_down_frame) return;
    const BaseActor* hall = _owner->town_hall_actor();
    int64_t nearest = std::numeric_limits<int64_t>::max();
    for (IntVector2 p : _ai_field_status->empty_mine_position_list()) {
      if (_owner->CanSpawn(3, p.x, p.y, false)) {
        _target_mine_position = p;
        _has_valid_mine_position = true;
        _desirity = 2;
        return;
      }
      if (hall == nullptr || _ai_field_status->ally_camp_count() > 0) continue;
      IntVector2 h = hall->CellPosition();
      int64_t d = int64_t(p.x - h.x) * (p.x - h.x) + int64_t(p.y - h.y) * (p.y - h.y);
      if (d < nearest) {
        nearest = d;
        _target_mine_position = p;
        _need_camp = true;
        _desirity = 2;
      }
    }
  }
  AICommand* MakeCommand() override {
    AICommand* c = _owner->command(AIConst::CommandType_Build_Mine);
    c->SetParam(AICommand_Param::Create(_target_mine_position));
    return c;
  }
};

// Builds a camp where the mine tactic asks for it.
class CampWhereAsked : public AITactic_BuildCamp {
 public:
  AICommand* MakeCommand() override {
    AICommand* c = _owner->command(AIConst::CommandType_Build_Camp);
    c->SetParam(AICommand_Param::Create(_target_position));
    return c;
  }
};

// Sends the unlocked units of two slots at random points of its side.
class RandomAttack : public AITactic_Offense {
 public:
  void Analyze() override {
    Reset();
    if (_owner->mana() > 30.0f) _desirity = 2;
  }
  AICommand* MakeCommand() override {
    auto* list = ListCache<AICommand_Param*>::Pop();
    for (int32_t slot = 0; slot < 2; ++slot) {
      MatchCard* card = _owner->card_deck()->card(slot);
      if (card == nullptr || card->unlock_remain_frame() > 0 || !card->is_character()) continue;
      list->push_back(AICommand_Param::Create(slot, Util::IntRandom(-150, 150), Util::IntRandom(150, 250)));
    }
    auto* c = _owner->command<AICommand_Spawn_Unit_Multi>(AIConst::CommandType_Spawn_Unit_Multi);
    c->SetParamList(list);
    return c;
  }
};

struct MatchRun {
  std::vector<PlayEvent> events;
  std::optional<SyncFrameMember> inputs;
  uint64_t digest = 0;
  int32_t unlocks = 0, camps = 0, mines = 0, units = 0;
};

class HeadlessMatchTest : public match_test::MatchFixture {
 public:
  static constexpr int kFrames = 900;

  void SetUp() override {
    MatchFixture::SetUp();
    engine::LogCapture quiet;
    ActorTemplateLoader::LoadDirectory(std::string(PROJECT_DATA_DIR) + "/templates", engine_->templates());
  }

  // A standard-size battlefield of its own; the caller destroys it.
  engine::GameObject* MakeField() {
    engine::GameObject* field_object = engine_->CreateGameObject("Field");
    FieldData data;
    data.Create(Field::kFieldWidth, Field::kFieldHeight);
    field_object->AddComponent<Field>()->Setup(data);
    return field_object;
  }

  // One match on a field of its own; the actor pools serve every run. The
  // computer plays with the stand-in tactics unless `own_tactics`.
  MatchRun Play(uint32_t seed, const std::optional<SyncFrameMember>& feed, bool own_tactics = false) {
    SharedRandom::Seed(seed);
    engine::LogCapture quiet;
    engine::GameObject* field_object = MakeField();
    MatchManager& match = Start(true);
    auto* ai = static_cast<MatchBrain_AI*>(match.opponent());
    if (feed.has_value()) {
      ai->set_process_ai(false);
      ai->reserveSync(*feed);
    } else if (!own_tactics) {
      ai->ReplaceTactic(MatchBrain_AI::AITacticUnlockUnit, std::make_unique<UnlockInOrder>());
      ai->ReplaceTactic(MatchBrain_AI::AITacticBuildMine, std::make_unique<FirstFreeMine>());
      ai->ReplaceTactic(MatchBrain_AI::AITacticBuildCamp, std::make_unique<CampWhereAsked>());
      ai->ReplaceTactic(MatchBrain_AI::AITacticOffense, std::make_unique<RandomAttack>());
      for (auto t : {MatchBrain_AI::AITacticUnlockUnit, MatchBrain_AI::AITacticBuildMine,
                     MatchBrain_AI::AITacticBuildCamp, MatchBrain_AI::AITacticOffense}) {
        ai->tactic(t)->Init(ai);
      }
    }
    match.setMatchReady();
    for (int i = 0; i < kFrames && !match.is_match_over(); ++i) Tick();
    MatchRun run;
    for (const auto& r : logs_.by_member[1]->events) {
      run.events.push_back(r.event);
      if (r.event.type == SyncConst::Event_AddDeckItem) ++run.unlocks;
      if (r.event.type != SyncConst::Event_SpawnActor) continue;
      int32_t ref_id = r.event.param_i / 10;
      ++(ref_id == 3 ? run.mines : ref_id == 5 ? run.camps : run.units);
    }
    run.inputs = ai->grabSyncFrameMember(0, match.frame());
    run.digest = MatchStateDigest(match, false);
    match.DestroySingleton();
    logs_.logs.clear();
    logs_.by_member.clear();
    engine::GameObject::Destroy(field_object);
    engine_->Tick(0.0);
    return run;
  }
};

TEST_F(HeadlessMatchTest, EqualSeedsGiveEqualInputsAndReplayingThemGivesTheSameState) {
  MatchRun first = Play(5, std::nullopt);
  // The mine positions lie outside the hall's territory: a camp first.
  EXPECT_GE(first.unlocks, 2);
  EXPECT_EQ(first.camps, 1);
  EXPECT_GE(first.mines, 1);
  EXPECT_GE(first.units, 1);
  MatchRun second = Play(5, std::nullopt);
  ASSERT_EQ(second.events.size(), first.events.size());
  for (size_t i = 0; i < first.events.size(); ++i) EXPECT_EQ(second.events[i], first.events[i]) << i;
  EXPECT_EQ(second.digest, first.digest);
  ASSERT_TRUE(first.inputs.has_value());
  MatchRun replay = Play(99, first.inputs);
  EXPECT_EQ(replay.events.size(), first.events.size());
  EXPECT_EQ(replay.digest, first.digest);
}

TEST_F(HeadlessMatchTest, WithItsOwnTacticsTooEqualSeedsGiveEqualInputsThatReplayToTheSameState) {
  MatchRun first = Play(3, std::nullopt, true);
  // The build order's unlocks, its mine and its camp; then squads.
  EXPECT_GE(first.unlocks, 3);
  EXPECT_GE(first.camps + first.mines, 1);
  EXPECT_GE(first.units, 1);
  MatchRun second = Play(3, std::nullopt, true);
  ASSERT_EQ(second.events.size(), first.events.size());
  for (size_t i = 0; i < first.events.size(); ++i) EXPECT_EQ(second.events[i], first.events[i]) << i;
  EXPECT_EQ(second.digest, first.digest);
  ASSERT_TRUE(first.inputs.has_value());
  MatchRun replay = Play(98, first.inputs);
  EXPECT_EQ(replay.events.size(), first.events.size());
  EXPECT_EQ(replay.digest, first.digest);
}

TEST_F(HeadlessMatchTest, TheComputerPlacesOnlyWhereItsOwnBuildingsRule) {
  // The fog reads every actor through its base: the town hall must still
  // give its building and unit boxes, not only its sight.
  engine::LogCapture quiet;
  engine::GameObject* field_object = MakeField();
  MatchManager& match = Start(true);
  auto* ai = static_cast<MatchBrain_AI*>(match.opponent());
  const MatchFog& fog = match.match_fog();
  IntVector2 hall = Const::Townhall_Position[1];
  struct Case {
    IntVector2 cell;
    bool own, other;
  };
  for (Case c : {Case{{hall.x, hall.y - 3}, true, false}, Case{{hall.x - 5, hall.y}, true, false},
                 Case{{hall.x, hall.y - 12}, false, false}, Case{Const::Townhall_Position[0], false, true}}) {
    EXPECT_EQ(fog.IsRevealedForBuilding(1, c.cell.x, c.cell.y), c.own) << c.cell.x << "," << c.cell.y;
    EXPECT_EQ(fog.IsRevealedForBuilding(0, c.cell.x, c.cell.y), c.other) << c.cell.x << "," << c.cell.y;
  }
  EXPECT_TRUE(fog.IsRevealedForUnit(1, hall.x, hall.y - 3));
  EXPECT_TRUE(ai->CanSpawn(0, hall.x, hall.y - 4, false));
  EXPECT_FALSE(ai->CanSpawn(0, hall.x, hall.y - 12, false));
  match.DestroySingleton();
  engine::GameObject::Destroy(field_object);
  engine_->Tick(0.0);
}

}  // namespace
}  // namespace ai_test
