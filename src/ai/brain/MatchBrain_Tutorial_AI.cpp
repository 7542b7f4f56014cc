/*
 * Plays a fixed opponent script for the tutorial step read at StartGame, which also binds the
 * territory that cell lookups need. StartSpawnBuilding prepares steps 0, 1, 2 and 4, while step 3
 * prepares itself on its first doStep. From then on doStep compares the frame counter with
 * next_spawn_frame_; an entry that is due spawns its cards and then either waits for a new release
 * or sets its own next frame. Spawns after the opening go through Tutorial_SpawnCard, directly or
 * from interval routines, which finds a free cell and tops up mana.
 */
#include "ai/brain/MatchBrain_Tutorial_AI.h"

#include <cmath>

#include "ai/AIDebugLog.h"
#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "ai/brain/AIInput.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/territory/DominationData.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/log/MatchPlayerLog.h"
#include "match/territory/SafeSpawnSearch.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"
#include "match/modes/tutorial/TutorialDirector.h"
#include "match/session/MatchStateDigest.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/Const.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

// The director's battle index 0 and 1 give the opponent one card more.
const BattleCardItem* ExtraCardOf(int32_t battle_index) {
  // Static, so the pointer handed back stays valid after the return.
  static const BattleCardItem dragon(Const::ActorID_Dragon, 2, 0);
  static const BattleCardItem minotaur(Const::ActorID_Minotaur, 2, 0);
  if (battle_index == 0) return &dragon;
  if (battle_index == 1) return &minotaur;
  return nullptr;
}

// The position in the list is the slot: step 0 puts the archer in slot 0 and the dragon in slot 1.
// An unknown step unlocks nothing.
std::vector<int32_t> SlotCardsOf(int32_t step) {
  switch (step) {
    case 0:
      return {Const::ActorID_Archer, Const::ActorID_Dragon};
    case 1:
      return {Const::ActorID_Goblin, Const::ActorID_Viking, Const::ActorID_Minotaur};
    case 2:
      return {Const::ActorID_Goblin, Const::ActorID_Archer, Const::ActorID_Viking, Const::ActorID_ArcherTower};
    case 3:
      return {Const::ActorID_Goblin, Const::ActorID_Viking, Const::ActorID_Archer};
    case 4:
      return {Const::ActorID_Goblin, Const::ActorID_Viking, Const::ActorID_Archer, Const::ActorID_CannonTower};
    default:
      return {};
  }
}

}  // namespace

MatchBrain_Tutorial_AI::MatchBrain_Tutorial_AI() : cells_(std::make_unique<AIInput>(this)) {}

// Defined here because the header only forward-declares AIInput, and unique_ptr needs the complete
// type to delete it.
MatchBrain_Tutorial_AI::~MatchBrain_Tutorial_AI() = default;

void MatchBrain_Tutorial_AI::Reset(int32_t team_type) {
  MatchBrain::Reset(team_type);
  domination_ = nullptr;
  tutorial_step_ = 0;
  next_spawn_frame_ = next_spawn_building_ = 0;
  // Step 0 is a real step, so it is this -1 that keeps the script idle until StartSpawnBuilding
  // sets an index.
  building_index_ = -1;
  init_building_ = false;
  pos_building1_.clear();
  list_unit_set_.clear();
  arr_unit_set_ = {};
  sub_index_ = 0;
  spawn_unit_index_ = -1;
}

void MatchBrain_Tutorial_AI::SetPlayer(int32_t member_id, int32_t client_id, const BattleUserData& user_data,
                                       const std::vector<BattleCardItem>& deck_list,
                                       const BattleGuildData& guild_data) {
  const BattleCardItem* extra = ExtraCardOf(TutorialDirector::current().battle_index());
  if (extra == nullptr) {
    MatchBrain::SetPlayer(member_id, client_id, user_data, deck_list, guild_data);
    return;
  }
  // The extra card has to be in the list before the base builds the player from it, since scripted
  // spawns look cards up in the deck and skip those they don't find.
  std::vector<BattleCardItem> longer = deck_list;
  longer.push_back(*extra);
  MatchBrain::SetPlayer(member_id, client_id, user_data, longer, guild_data);
}

void MatchBrain_Tutorial_AI::StartGame() {
  MatchBrain::StartGame();
  MatchManager_Tutorial* m = MatchManager_Tutorial::tutorial_instance();
  domination_ = m != nullptr ? &m->domination() : nullptr;
  init_building_ = false;
  // Without a tutorial session the step is -1, which matches no case in StartSpawnBuilding or
  // doStep, so the script does nothing.
  tutorial_step_ = m != nullptr ? m->tutorial_step() : -1;
  building_index_ = -1;
  int32_t slot = 0;
  for (int32_t ref_id : SlotCardsOf(tutorial_step_)) UnlockCardNow(slot++, ref_id);
}

// ---- the opening ----

void MatchBrain_Tutorial_AI::StartSpawnBuilding() {
  switch (tutorial_step_) {
    case 0:
      InitBuildingPos_Step0();
      break;
    case 1:
      InitBuildingPos_Step1();
      break;
    case 2:
      InitBuilding_QuestStep2();
      break;
    case 4:
      // Step 4 plays step 2's waves without its opening buildings: they
      // start at the first release, as there.
      building_index_ = 0;
      break;
    default:
      break;
  }
}

// Places the card without the free-cell search and mana top-up of Tutorial_SpawnCard. A card that
// is not in the deck is skipped and gives null.
BaseActor* MatchBrain_Tutorial_AI::SpawnOpeningCard(int32_t ref_id, int32_t x, int32_t y) {
  MatchCard* card = _card_deck != nullptr ? _card_deck->FindCard(ref_id) : nullptr;
  if (card == nullptr) return nullptr;
  return SpawnCard(*card, RVO::Vector2(x, y));
}

void MatchBrain_Tutorial_AI::InitBuildingPos_Step0() {
  // The camp at card index 1, level 1, whatever the deck's camp is.
  _extra_cards.push_back(std::make_unique<MatchCard>(_card_deck.get(), 1, BattleCardItem(Const::ActorID_Camp, 1, 0)));
  // The card is made here and not taken from the deck, so _extra_cards owns it and keeps it alive
  // after this call. The cast gives null when nothing was spawned, and then there is nothing to
  // complete.
  if (auto* camp = dynamic_cast<Building*>(SpawnCard(*_extra_cards.back(), RVO::Vector2(12, 30)))) camp->CompleteBuild();
  for (int32_t i = 0; i < 10; ++i) _card_deck->OnAddCamp(0);
  building_index_ = 0;
}

// Counts ten camps without placing any, and adds the price of one mine with each: at a price of 5
// that makes 50 mana. With no mine in the deck the price is 0 and only the camp count rises.
void MatchBrain_Tutorial_AI::RaiseCampsWithMana() {
  const MatchCard* mine = _card_deck->FindCard(Const::ActorID_Mine);
  const RefActor* row = mine != nullptr ? mine->ref_card() : nullptr;
  const int32_t cost = row != nullptr ? row->single_training_cost() : 0;
  for (int32_t i = 0; i < 10; ++i) {
    _card_deck->OnAddCamp(0);
    AddMana(IntFloat(cost), ManaGainType::Unknown);
  }
}

void MatchBrain_Tutorial_AI::InitBuildingPos_Step1() {
  RaiseCampsWithMana();
  next_spawn_frame_ = next_spawn_building_ = 0;
  // Buildings come first: the unit index stays at -1 until the last building entry sets it to 0.
  building_index_ = 0;
  spawn_unit_index_ = -1;
}

void MatchBrain_Tutorial_AI::InitBuilding_QuestStep2() {
  // Leaving here keeps building_index_ at -1, so the waves of this step never start either.
  if (_card_deck->FindCard(Const::ActorID_Mine) == nullptr ||
      _card_deck->FindCard(Const::ActorID_ArcherTower) == nullptr) {
    return;
  }
  RaiseCampsWithMana();
  SpawnOpeningCard(Const::ActorID_Mine, 1, 28);
  SpawnOpeningCard(Const::ActorID_Mine, 6, 37);
  SpawnOpeningCard(Const::ActorID_Mine, 20, 41);
  SpawnOpeningCard(Const::ActorID_Camp, 4, 27);
  SpawnOpeningCard(Const::ActorID_Camp, 6, 34);
  SpawnOpeningCard(Const::ActorID_Camp, 15, 34);
  SpawnOpeningCard(Const::ActorID_ArcherTower, 10, 31);
  next_spawn_building_ = 0;
  // In this step the index counts attack waves, not buildings; the buildings have all been placed
  // above.
  building_index_ = 0;
  SetCurrentTier(3);
}

// ---- the scripted spawn ----

RVO::Vector2 MatchBrain_Tutorial_AI::CellPos(int32_t x, int32_t y) const {
  // Gives the zero vector while no territory is bound, so positions must be worked out after
  // StartGame.
  return domination_ != nullptr ? domination_->MakeCellPos(x, y) : RVO::Vector2();
}

// Returns an absolute frame number to compare with frame(), not a duration.
int32_t MatchBrain_Tutorial_AI::FramesFromNow(float seconds) const {
  return frame() + FrameTime::TimeToFrameRound(seconds);
}

// The tutorial is fought without fog: every cell counts as revealed.
bool MatchBrain_Tutorial_AI::CanSpawn(int32_t domination_type, int32_t x, int32_t y, bool is_air_unit) {
  if (domination_ == nullptr) return false;
  return cells_->FootprintAccepts(*domination_, _team_type, domination_type, x, y, is_air_unit,
                                  [](int32_t, int32_t) { return true; });
}

// Tries the wanted cell first and then the nearest accepted one. On success cell and field_pos
// name the place to use. On failure cell is unchanged, but field_pos may already have been
// snapped, so callers should drop both.
bool MatchBrain_Tutorial_AI::SnapToSafeDomination(int32_t domination_type, bool is_air_unit, IntVector2& cell,
                                                  RVO::Vector2& field_pos) {
  if (domination_ == nullptr) return false;
  // Type 0 keeps the caller's exact position if its own cell is accepted; other types are moved to
  // the snapped position of the cell.
  if (domination_type != 0) field_pos = domination_->MakeCellPosSnap(domination_type, cell);
  if (domination_->IsInside(cell.x, cell.y) && CanSpawn(domination_type, cell.x, cell.y, is_air_unit)) return true;
  IntVector2 found;
  if (!FindNearestSpawnCell(cell, snap_to_safe_size,
                            [&](int32_t x, int32_t y) { return CanSpawn(domination_type, x, y, is_air_unit); },
                            found)) {
    return false;
  }
  cell = found;
  field_pos = domination_->MakeCellPosSnap(domination_type, cell);
  return true;
}

// Does nothing if the card is not in the deck or no territory is bound. If no cell is free the
// spawn is dropped, not retried, and the script still moves on.
void MatchBrain_Tutorial_AI::Tutorial_SpawnCard(int32_t ref_id, int32_t count, RVO::Vector2 field_pos) {
  MatchCard* card = _card_deck != nullptr ? _card_deck->FindCard(ref_id) : nullptr;
  const RefActor* row = card != nullptr ? card->ref_card() : nullptr;
  if (row == nullptr || domination_ == nullptr) return;
  IntVector2 cell = domination_->MakeCellPos(field_pos);
  if (!SnapToSafeDomination(row->domination_type, row->is_air_unit, cell, field_pos)) {
    AIDebugLog::Write("can't find spawn pos");
    return;
  }
  const IntFloat cost = IntFloat(row->single_training_cost()) * IntFloat(count);
  // Plays still on their way hold mana too: an interval spawn a frame
  // after the last would otherwise be refused for what that one holds.
  if (_mana < cost + IntFloat(_wait_consume_mana)) {
    AddMana(cost, ManaGainType::Unknown);
    ++_revision;
  }
  TrySpawnCard(*card, cell, count, field_pos, RVO::Vector2::zero);
}

bool MatchBrain_Tutorial_AI::TrySpawnCard(MatchCard& card, IntVector2 cell_pos, int32_t try_spawn_count,
                                          RVO::Vector2 field_pos, RVO::Vector2 drop_ship_start_pos) {
  return MatchBrain::TrySpawnCard(card, cell_pos, try_spawn_count, field_pos, drop_ship_start_pos);
}

void MatchBrain_Tutorial_AI::SpawnBuilder(Building* target_building) {
  MatchManager* m = MatchManager::instance();
  // Team 1 gets builders only in a rookie battle; the other team passes this check even without a
  // session.
  if (_team_type == 1 && (m == nullptr || !m->is_rookie_battle())) return;
  if (frame() == 0) return;
  MatchBrain::SpawnBuilder(target_building);
}

// ---- the step scripts ----

bool MatchBrain_Tutorial_AI::Released() const { return next_spawn_frame_ != 0 && frame() >= next_spawn_frame_; }

void MatchBrain_Tutorial_AI::doStep() {
  MatchBrain::doStep();
  switch (tutorial_step_) {
    case 0:
      doStep_Tutorial_Step0();
      break;
    case 1:
      doStep_Tutorial_Step1();
      break;
    case 2:
    case 4:
      doStep_TutorialQuest_Step2();
      break;
    case 3:
      doStep_TutorialQuest_Step1();
      break;
    default:
      break;
  }
}

// Four entries, each needing its own release: the frame is cleared after every one, and index 4
// ends the script.
void MatchBrain_Tutorial_AI::doStep_Tutorial_Step0() {
  if (!Released() || building_index_ < 0 || building_index_ > 3) return;
  switch (building_index_) {
    case 0:
      SpawnIntervalActorOneType(Const::ActorID_Archer, CellPos(13, 31), 6, 0.05f);
      break;
    case 1: {
      // Three dragons, one at each cell, 0.27 s apart.
      std::vector<RVO::Vector2> at{CellPos(12, 31), CellPos(12, 30), CellPos(13, 31)};
      std::vector<int32_t> ids(3, Const::ActorID_Dragon);
      // Started directly because SpawnIntervalActorOneType repeats a single position, while here
      // each dragon has its own.
      if (auto* m = MatchManager_Tutorial::tutorial_instance()) {
        m->StartScriptRoutine(_SpawnIntervalActor(std::move(at), std::move(ids), 0.27f));
      }
      break;
    }
    case 2:
      Tutorial_SpawnCard(Const::ActorID_Hero_Zovoru, 1, CellPos(12, 39));
      break;
    case 3:
      SpawnIntervalActorOneType(Const::ActorID_Archer, CellPos(12, 38), 8, 0.07f);
      break;
    default:
      break;
  }
  next_spawn_frame_ = 0;
  ++building_index_;
}

void MatchBrain_Tutorial_AI::doStep_Tutorial_Step1() {
  if (!Released()) return;
  // Units must go before buildings. The last building entry sets the unit index to 0 and clears
  // the release; in the opposite order the first viking wave would follow in the same step instead
  // of waiting for the director.
  SpanUnit();
  SpawnBuilding();
}

void MatchBrain_Tutorial_AI::SpanUnit() {
  switch (spawn_unit_index_) {
    case 0:
      SpawnIntervalActorOneType(Const::ActorID_Viking, CellPos(20, 28), 6, 0.12f);
      next_spawn_frame_ = 0;
      spawn_unit_index_ = 1;
      break;
    case 1:
      SpawnIntervalActorOneType(Const::ActorID_Minotaur, CellPos(12, 32), 2, 0.2f);
      next_spawn_frame_ = 0;
      spawn_unit_index_ = 2;
      break;
    case 2:
      Tutorial_SpawnCard(Const::ActorID_Hero_Dereze, 1, CellPos(12, 33));
      // The hero's spawn is an input that is still on its way, so the skill routine waits for the
      // hero to appear before using it.
      UseSkill(0.0f);
      next_spawn_frame_ = 0;
      spawn_unit_index_ = 3;
      break;
    case 3:
      // The count's random range [2, 3) holds one value.
      SpawnIntervalActorOneType(Const::ActorID_Viking, CellPos(12, 38), 2, 0.2f);
      // Index 3 is kept, so this wave repeats every 10 seconds without further releases.
      next_spawn_frame_ = FramesFromNow(10.0f);
      break;
    default:
      break;
  }
}

// One release runs all four entries: if the first comes at time T, the others follow 2, 4 and 6
// seconds later.
void MatchBrain_Tutorial_AI::SpawnBuilding() {
  switch (building_index_) {
    case 0:
      Tutorial_SpawnCard(Const::ActorID_Camp, 1, CellPos(12, 33));
      building_index_ = 1;
      next_spawn_frame_ = FramesFromNow(2.0f);
      break;
    case 1:
      Tutorial_SpawnCard(Const::ActorID_Mine, 1, CellPos(6, 37));
      building_index_ = 2;
      next_spawn_frame_ = FramesFromNow(2.0f);
      break;
    case 2:
      Tutorial_SpawnCard(Const::ActorID_Mine, 1, CellPos(20, 41));
      building_index_ = 3;
      next_spawn_frame_ = FramesFromNow(2.0f);
      break;
    case 3:
      Tutorial_SpawnCard(Const::ActorID_Camp, 1, CellPos(18, 32));
      // Hands over to SpanUnit, whose first wave needs a new release.
      next_spawn_frame_ = 0;
      spawn_unit_index_ = 0;
      building_index_ = -1;
      break;
    default:
      break;
  }
}

void MatchBrain_Tutorial_AI::doStep_TutorialQuest_Step2() {
  if (building_index_ == -1 || !Released()) return;
  switch (building_index_) {
    case 0:
      SpawnIntervalActorOneType(Const::ActorID_Goblin, CellPos(3, 25), 10, 0.03f);
      break;
    case 1:
      SpawnIntervalActorOneType(Const::ActorID_Goblin, CellPos(3, 21), 6, 0.03f);
      // The three routines run side by side, so the vikings and archers arrive among the goblins,
      // not after them.
      SpawnIntervalActorOneType(Const::ActorID_Viking, CellPos(3, 21), 2, 0.03f);
      SpawnIntervalActorOneType(Const::ActorID_Archer, CellPos(4, 21), 2, 0.03f);
      break;
    case 2:
      Tutorial_SpawnCard(Const::ActorID_Hero_Zoro, 1, CellPos(3, 24));
      SetScaleHeroActor();
      break;
    case 3:
      SpawnIntervalActorOneType(Const::ActorID_Goblin, CellPos(3, 25), 18, 0.05f);
      break;
    case 4:
      SpawnIntervalActorOneType(Const::ActorID_Goblin, CellPos(12, 38), 3, 0.08f);
      SpawnIntervalActorOneType(Const::ActorID_Archer, CellPos(12, 38), 2, 0.08f);
      // Returns before the shared clear and increment below, so the last wave repeats every 10
      // seconds.
      next_spawn_frame_ = FramesFromNow(10.0f);
      return;
    default:
      return;
  }
  next_spawn_frame_ = 0;
  ++building_index_;
}

void MatchBrain_Tutorial_AI::InitBuilding_QuestStep1() {
  // Each row is one attack of two entries: -1 stands for the hero, other numbers index
  // list_unit_set_. Row 0 is hero then archers, row 1 vikings then archers.
  arr_unit_set_ = {{{-1, 1}, {0, 1}}};
  // Matched by index with kCards in doStep_TutorialQuest_Step1, so both lists must keep the same
  // length and order.
  pos_building1_ = {CellPos(4, 42), CellPos(20, 42), CellPos(6, 36), CellPos(18, 36), CellPos(12, 36)};
  building_index_ = 0;
  list_unit_set_.clear();
  list_unit_set_.push_back({Const::ActorID_Viking, 0});
  list_unit_set_.push_back({Const::ActorID_Archer, 0});
  sub_index_ = 0;
  init_building_ = true;
}

// Runs two independent clocks: next_spawn_building_ for the five buildings, one second apart, and
// next_spawn_frame_ for the attacks, which repeat without end once released.
void MatchBrain_Tutorial_AI::doStep_TutorialQuest_Step1() {
  if (!init_building_) InitBuilding_QuestStep1();
  // The building list waits for ResetNextBuildingSpawnTime.
  if (building_index_ != -1 && next_spawn_building_ != 0 && frame() >= next_spawn_building_) {
    static constexpr int32_t kCards[] = {Const::ActorID_Mine, Const::ActorID_Mine, Const::ActorID_Camp,
                                         Const::ActorID_Camp, Const::ActorID_ArcherTower};
    Tutorial_SpawnCard(kCards[building_index_], 1, pos_building1_[static_cast<size_t>(building_index_)]);
    ++building_index_;
    if (building_index_ >= static_cast<int32_t>(pos_building1_.size())) building_index_ = -1;
    next_spawn_building_ = FramesFromNow(1.0f);
  }
  if (!Released()) return;
  const RVO::Vector2 at = CellPos(12, 36);
  const MatchCard_Hero* h = hero();
  // The hero joins only above half health; exactly 0.5, or no hero card, selects row 1. The row is
  // chosen again for each entry, but both rows end with archers, so health only decides the first.
  const size_t row = h != nullptr && h->hp_ratio() > 0.5f ? 0 : 1;
  const int32_t entry = arr_unit_set_[row][static_cast<size_t>(sub_index_)];
  if (entry == -1) {
    if (h != nullptr) Tutorial_SpawnCard(h->ref_id(), 1, at);
  } else if (entry >= 0 && static_cast<size_t>(entry) < list_unit_set_.size()) {
    UnitSet& set = list_unit_set_[static_cast<size_t>(entry)];
    if (set.ref_id == Const::ActorID_Viking || set.ref_id == Const::ActorID_Archer) set.count = 2;
    Tutorial_SpawnCard(set.ref_id, set.count, at);
  }
  ++sub_index_;
  if (sub_index_ == 2) {
    sub_index_ = 0;
    // The pause between attacks is cut to whole seconds: a configured 12.9 waits 12.
    next_spawn_frame_ =
        FramesFromNow(std::trunc(RefMatchConfig::GetValue("tutorial.quest2.opponent.attackcycle")));
  } else {
    next_spawn_frame_ = FramesFromNow(1.0f);
  }
}

// ---- the director's hooks ----

void MatchBrain_Tutorial_AI::ResetNextSpawnTime(float delay_time) { next_spawn_frame_ = FramesFromNow(delay_time); }

// Only the building list of step 3 waits on this clock; the other entries wait on
// next_spawn_frame_.
void MatchBrain_Tutorial_AI::ResetNextBuildingSpawnTime(float delay_time) {
  next_spawn_building_ = FramesFromNow(delay_time);
}

// The row's param1 is taken as seconds and converted to frames, or 0 when the hero or its return
// skill is absent.
void MatchBrain_Tutorial_AI::UseHeroSkill_Return_TutorialAI() {
  const MatchCard_Hero* h = hero();
  const MatchHeroSkill* skill = h != nullptr ? h->skill(Const::HeroSkillType_Return) : nullptr;
  const RefHeroSkill* row = skill != nullptr ? skill->ref_skill() : nullptr;
  UseHeroSkill_Return(row != nullptr ? FrameTime::TimeToFrameRound(row->param1) : 0);
}

MatchBrain_Tutorial_AI* MatchBrain_Tutorial_AI::Of(const MatchManager_Tutorial& session) {
  return dynamic_cast<MatchBrain_Tutorial_AI*>(session.opponent());
}

// Reports the counters that decide what the script spawns next; the unit lists and building
// positions are not among them.
void MatchBrain_Tutorial_AI::VisitModeState(MatchStateVisitor& v) const {
  v.BeginScope("tutorial_ai", 0);
  v.Field("tutorial_step", tutorial_step_);
  v.Field("next_spawn_frame", next_spawn_frame_);
  v.Field("next_spawn_building", next_spawn_building_);
  v.Field("building_index", building_index_);
  v.Field("spawn_unit_index", spawn_unit_index_);
  v.Field("sub_index", sub_index_);
  v.Field("init_building", init_building_);
  v.EndScope();
}
