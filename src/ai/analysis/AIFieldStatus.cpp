/*
 * Keeps a periodic picture of the match for the computer player: a grid of cells over the field
 * plus totals and lists for both sides. Init lays out the grid and must run first, because GetKey
 * divides by the cell sizes it sets. Update then calls Process at intervals, which empties the old
 * picture, sorts the actors into cells, analyses the cells and derives the free mine positions and
 * unseen enemy cards. The queries read whatever the last picture left.
 */
#include "ai/analysis/AIFieldStatus.h"

#include <algorithm>
#include <bit>

#include "actors/BaseActor.h"
#include "actors/buildings/Camp.h"
#include "actors/buildings/Mine.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/match/RefMatchMine.h"

namespace {

// The picture is redrawn every few frames into kept lists. Any one list
// holds at most the field's actors, so each is given room for them all,
// made at the match's start for a crowd of 512 (some 250 KB a brain) and
// rounded up to a power of two beyond: a list grows only when the field's
// crowd passes a new power of two, never because units gather in one cell.
constexpr size_t kMinActorRoom = 512;

// The floor of 512 holds for small crowds; 513 actors give 1024.
size_t ActorRoom(size_t actors) { return std::bit_ceil(std::max(actors, kMinActorRoom)); }

template <class T>
void MakeRoom(std::vector<T>& list, size_t room) {
  // Clearing a vector keeps its capacity, so once the room is made, later pictures fill the lists
  // without allocating.
  if (list.capacity() < room) list.reserve(room);
}

}  // namespace

void AIFieldStatus::Init(MatchBrain_AI* owner, Vector2f field_size) {
  _owner = owner;
  _cell_count_x = kCellCountX;
  _cell_count_y = kCellCountY;
  _cell_size_x = field_size.x / static_cast<float>(_cell_count_x);
  _cell_size_y = field_size.y / static_cast<float>(_cell_count_y);
  // The field is centred on the origin: one 40 wide starts at -20, and with cells 2 wide the first
  // centre lies at -19.
  _pos_x = -field_size.x / 2.0f;
  _pos_y = -field_size.y / 2.0f;
  for (int32_t y = 0; y < _cell_count_y; ++y) {
    for (int32_t x = 0; x < _cell_count_x; ++x) {
      float cx = _pos_x + (_cell_size_x * static_cast<float>(x) + _cell_size_x * 0.5f);
      float cy = _pos_y + (_cell_size_y * static_cast<float>(y) + _cell_size_y * 0.5f);
      AIFieldStatus_Cell& cell = _cells[static_cast<size_t>(x + y * _cell_count_x)];
      cell = AIFieldStatus_Cell();
      cell.Init(this, x, y, RVO::Vector2(IntFloat(cx), IntFloat(cy)));
    }
  }
  // Has to follow the loop above, which replaces the cells and may drop the room their lists had.
  MakeActorRoom(0);
  _next_update_frame = 0;
  _revision = 0;
  ResetMinePositionList();
}

// The map's mine positions and their enhanced flags are filled side by side, so one index serves
// both lists. Without a map both stay empty, and no position is ever reported as free.
void AIFieldStatus::ResetMinePositionList() {
  _mine_position_list.clear();
  _mine_position_enchanced_list.clear();
  MatchManager* m = MatchManager::instance();
  const RefMatchMap* map = m != nullptr ? m->ref_map() : nullptr;
  if (map == nullptr) return;
  for (const auto& mine : map->mines) {
    _mine_position_list.emplace_back(mine->x, mine->y);
    _mine_position_enchanced_list.push_back(mine->type == 2);
  }
  // The empty positions are a part of these, listed again every picture.
  for (auto* list : {&_empty_mine_position_list, &_empty_enhanced_mine_position_list, &_empty_normal_mine_position_list}) {
    MakeRoom(*list, map->mines.size());
  }
}

void AIFieldStatus::Update() {
  if (FrameTime::frame < _next_update_frame) return;
  // A picture drawn at frame 100 stands until frame 104; calls in between return at once.
  _next_update_frame = FrameTime::frame + 4;
  Process();
}

// Gives the index of the cell holding the position, or -1 outside the grid. With a left edge of
// -20 and cells 2 wide, x = -17 gives 1.5 and so column 1. A quotient equal to the cell count is
// already outside.
int32_t AIFieldStatus::GetKey(RVO::Vector2 pos) const {
  float fx = static_cast<float>(pos.x);
  float fy = static_cast<float>(pos.y);
  int32_t x = floatvector_detail::TruncToInt32((fx - _pos_x) / _cell_size_x);
  int32_t y = floatvector_detail::TruncToInt32((fy - _pos_y) / _cell_size_y);
  if (x < 0 || y < 0 || x >= _cell_count_x || y >= _cell_count_y) return -1;
  return x + y * _cell_count_x;
}

AIFieldStatus_Cell* AIFieldStatus::GetCell(int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= _cell_count_x || y >= _cell_count_y) return nullptr;
  return &_cells[static_cast<size_t>(x + y * _cell_count_x)];
}

AIFieldStatus_Cell* AIFieldStatus::GetCellFromPosition(RVO::Vector2 pos) {
  int32_t key = GetKey(pos);
  return key < 0 ? nullptr : &_cells[static_cast<size_t>(key)];
}

AIFieldStatus_Cell* AIFieldStatus::GetCell_EnemyUnitInField() {
  // Starting from cell 0 means the result is never null, even with no enemy about, so a caller
  // must check that the cell has units. On a tie the cell with the lower index stays.
  AIFieldStatus_Cell* best = &_cells[0];
  for (AIFieldStatus_Cell& cell : _cells) {
    if (cell.enemy_units().size() > best->enemy_units().size()) best = &cell;
  }
  return best;
}

// Appends in index order and does not clear the list, so what the caller had in it remains.
void AIFieldStatus::QueryCell_EnemyUnitInField(std::vector<AIFieldStatus_Cell*>& list) {
  for (AIFieldStatus_Cell& cell : _cells) {
    if (!cell.enemy_units().empty()) list.push_back(&cell);
  }
}

bool AIFieldStatus::IsRevealedUnit(int32_t ref_id) const {
  return std::find(_revealed_unit_ids.begin(), _revealed_unit_ids.end(), ref_id) != _revealed_unit_ids.end();
}

// Empties what one picture gathers. The map's mine positions, the revision and the next update
// frame outlive it and are left alone.
void AIFieldStatus::Reset() {
  _enemy_unit_in_field = _enemy_defense_building_in_field = _ally_unit_in_field = false;
  _enemy_target_our_building = _ally_camp_activating = false;
  _ally_camp_count = _ally_mine_count = _enemy_camp_count = _enemy_mine_count = 0;
  _enemy_unit_total_score = 0;
  _enemy_unrevealed_unit_count = 0;
  for (AIFieldStatus_Cell& cell : _cells) cell.Reset();
  _enemy_unit_cell_list.clear();
  _ally_unit_cell_list.clear();
  _enemy_mine_list.clear();
  _ally_mine_list.clear();
  _enemy_camp_list.clear();
  _ally_camp_list.clear();
  _empty_mine_position_list.clear();
  _empty_enhanced_mine_position_list.clear();
  _empty_normal_mine_position_list.clear();
  _revealed_unit_ids.clear();
}

bool AIFieldStatus::IsEnemy(const BaseActor& actor) const {
  // Without an owner, the local player's side counts as the enemy.
  return _owner != nullptr ? _owner->IsEnemyActor(actor) : actor.isMyTeam();
}

void AIFieldStatus::Process() {
  Reset();
  if (Field* field = Field::instance()) {
    MakeActorRoom(field->actors().size());
    for (BaseActor* actor : field->actors()) {
      int32_t key = GetKey(actor->Position());
      if (key < 0) continue;
      // Seen counts before life: dead actors and ones in the fog were seen.
      if (IsEnemy(*actor) && !IsRevealedUnit(actor->ref_id())) _revealed_unit_ids.push_back(actor->ref_id());
      // These actors have already added to the revealed ids, but they enter no count and no cell.
      if (actor->id() == 0 || actor->is_dead()) continue;
      CountActor(actor);
      _cells[static_cast<size_t>(key)].RegisterActor(actor);
    }
  }
  // Runs after the loop above so that the cells are analysed with all their actors. A cell holding
  // both sides goes to the enemy list only, and the ally list gets cells free of enemy units and
  // defense buildings.
  for (AIFieldStatus_Cell& cell : _cells) {
    cell.Analyze();
    if (!cell.enemy_units().empty() || !cell.enemy_defense_buildings().empty()) {
      _enemy_unit_cell_list.push_back(&cell);
      _enemy_unit_total_score += cell.danger_score();
      if (cell.enemy_target_our_building()) _enemy_target_our_building = true;
    } else if (!cell.ally_units().empty()) {
      _ally_unit_cell_list.push_back(&cell);
    }
  }
  // Both steps read lists filled above: the first the mines of both sides, the second the revealed
  // ids.
  FindEmptyMinePositions();
  calcUnrevealedEnemyCount();
  // Rises once per finished picture, so a reader that remembers the number can tell whether a new
  // one was drawn; 0 means none since Init.
  ++_revision;
}

void AIFieldStatus::MakeActorRoom(size_t actors) {
  const size_t room = ActorRoom(actors);
  for (AIFieldStatus_Cell& cell : _cells) cell.MakeRoom(room);
  MakeRoom(_enemy_mine_list, room);
  MakeRoom(_ally_mine_list, room);
  MakeRoom(_enemy_camp_list, room);
  MakeRoom(_ally_camp_list, room);
  MakeRoom(_revealed_unit_ids, room);
  // A cell enters these lists at most once per picture, so the number of cells is room enough.
  MakeRoom(_enemy_unit_cell_list, _cells.size());
  MakeRoom(_ally_unit_cell_list, _cells.size());
}

void AIFieldStatus::CountActor(BaseActor* actor) {
  if (actor->is_character() || actor->is_hero()) {
    (IsEnemy(*actor) ? _enemy_unit_in_field : _ally_unit_in_field) = true;
    return;
  }
  if (!actor->is_building()) return;
  // Buildings are split by ally or not: one that is not an ally's is booked on the enemy side.
  bool ally = _owner != nullptr ? _owner->IsAllyActor(*actor) : actor->team_type() == 1;
  int32_t ref_id = actor->ref_id();
  if (ref_id == Const::ActorID_Mine) {
    ++(ally ? _ally_mine_count : _enemy_mine_count);
    if (auto* mine = dynamic_cast<Mine*>(actor)) (ally ? _ally_mine_list : _enemy_mine_list).push_back(mine);
  } else if (ref_id == Const::ActorID_Camp) {
    ++(ally ? _ally_camp_count : _enemy_camp_count);
    auto* camp = dynamic_cast<Camp*>(actor);
    if (camp != nullptr) (ally ? _ally_camp_list : _enemy_camp_list).push_back(camp);
    if (ally && camp != nullptr && camp->is_activating()) _ally_camp_activating = true;
  }
  // The town hall is left out, so its own attack power does not make the field count as defended.
  if (!ally && actor->attack_power() > IntFloat::zero && ref_id != Const::ActorID_TownHall) {
    _enemy_defense_building_in_field = true;
  }
}

// Looks through the mines of this picture only. Dead actors are not listed, so the place of a
// destroyed mine counts as free from the next picture on.
bool AIFieldStatus::HasMineAt(IntVector2 cell) const {
  for (const Mine* mine : _enemy_mine_list) {
    if (mine->CellPosition() == cell) return true;
  }
  for (const Mine* mine : _ally_mine_list) {
    if (mine->CellPosition() == cell) return true;
  }
  return false;
}

void AIFieldStatus::FindEmptyMinePositions() {
  for (size_t i = 0; i < _mine_position_list.size(); ++i) {
    IntVector2 pos = _mine_position_list[i];
    if (HasMineAt(pos)) continue;
    _empty_mine_position_list.push_back(pos);
    (_mine_position_enchanced_list[i] ? _empty_enhanced_mine_position_list : _empty_normal_mine_position_list)
        .push_back(pos);
  }
}

// Counts the enemy's unlocked cards whose actor is not among this picture's revealed ids; the seer
// spell is left out. With four unlocked cards, one of them that spell and another on the field,
// the count is 2. Without an enemy brain or deck it stays 0 from Reset.
void AIFieldStatus::calcUnrevealedEnemyCount() {
  MatchBrain* player = _owner != nullptr ? _owner->enemy_brain() : nullptr;
  if (player == nullptr || player->card_deck() == nullptr) return;
  for (const auto& card : player->card_deck()->cards()) {
    if (card == nullptr) continue;
    int32_t id = card->ref_id();
    if (id != Const::ActorID_Spell_Seer && card->unlock_remain_frame() < 1 && !IsRevealedUnit(id)) {
      ++_enemy_unrevealed_unit_count;
    }
  }
}
