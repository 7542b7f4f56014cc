// The battle screen's placement rules: which card may be picked up, where a
// footprint may stand for the local player, the nearest legal cell, a drop
// ship's start row, the preview on the legal spot and the mine-slot hints.
// They read the match's grid and fog and write nothing of the match.

#include <algorithm>

#include "actors/units/air/CarrierShip.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/territory/DominationCell.h"
#include "match/territory/DominationData.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/overlays/UIActorPreview.h"
#include "ui/battle/territory/DominationMinePosition.h"
#include "ui/battle/territory/FieldDomination.h"

namespace {

// Turns a card and a grid cell into a yes or no, and builds the preview and the mine hints on that
// answer. CanSpawn walks a footprint and puts its cells through CellQualifies, while the two
// position searches call CanSpawn on one candidate after another. ValidatePreview snaps the held
// card and passes a camp's cell on to the mine-slot update, which moves slots between the lists
// that ShowAvailableMinePositions filled. The grid, fog and player pointers come from
// PrepareBattle, and CanSpawn answers no while one of them is null.
constexpr int32_t kStructureType = 1;
constexpr int32_t kHeroType = 3;
constexpr int32_t kSpellType = 4;
constexpr int32_t kTeam3v3MatchType = 12;

// Maps a missing card to a null row, so callers need one null test for both cases.
const RefActor* RowOf(const MatchCard* card) { return card != nullptr ? card->ref_card() : nullptr; }

}  // namespace

bool UIBattle::CanDrag_Card(const MatchCard* card) const {
  const RefActor* row = RowOf(card);
  if (row == nullptr) return false;
  switch (row->type) {
    case kSpellType:
      // A remaining lock of zero or fewer frames counts as unlocked.
      return card->unlock_remain_frame() <= 0;
    case kHeroType: {
      const BaseActor* hero = _player_brain != nullptr ? _player_brain->hero_actor() : nullptr;
      // A hero card is held back only while its actor is alive. With no player or no hero actor
      // yet, the card may be picked up.
      return hero == nullptr || hero->is_dead();
    }
    case kStructureType:
      if (card->unlock_remain_frame() > 0) return false;
      // These three ignore the player's tier, though not the unlock delay tested above. Another
      // structure needs a tier no higher than the player's: a tier 2 card is refused at tier 1 and
      // allowed from tier 2 on.
      if (row->id == kBarracksId || row->id == kMineId || row->id == kCampId) return true;
      return _player_brain != nullptr && row->tier <= _player_brain->tier();
    default:
      return true;
  }
}

// Tests the centre of the cell, not its corner, against the ships: the whole team's in a 3v3
// match, otherwise the local player's own. It uses the grid and player pointers unchecked, relying
// on CanSpawn having tested them.
bool UIBattle::CarrierAccepts(int32_t px, int32_t py) const {
  MatchManager* match = MatchManager::instance();
  const std::vector<BaseActor*>& ships = match != nullptr && match->match_type() == kTeam3v3MatchType
                                             ? MatchManager_Team3v3::GetTeamCarrierShipList(team_type())
                                             : _player_brain->carrier_ship_list();
  const RVO::Vector2 centre = _domination->MakeCellPos(px, py) + _domination->half_size();
  return std::any_of(ships.begin(), ships.end(), [&](const BaseActor* a) {
    const auto* ship = dynamic_cast<const CarrierShip*>(a);
    return ship != nullptr && ship->CanSpawnUnit(centre);
  });
}

bool UIBattle::CellQualifies(int32_t domination_type, int32_t x, int32_t y, int32_t px, int32_t py,
                             bool is_air_unit, int32_t& mine_field) const {
  (void)y;
  // This must come first, since GetCell below is dereferenced without a null test. For a spell it
  // is also the only condition, so neither fog nor occupancy matters.
  if (!_domination->IsInside(px, py)) return false;
  if (domination_type == Const::DominationType_Spell) return true;
  const int32_t team = team_type();
  const DominationCell& cell = *_domination->GetCell(px, py);
  if (domination_type != 0) {
    if (!_match_fog->IsRevealed(team, px, py)) return false;
    const MatchManager* match = MatchManager::instance();
    // Under mode 1 a camp needs only the plain reveal tested above. Other buildings, and camps
    // under other modes, also need the cell revealed for building.
    const bool camp_by_sight = domination_type == Const::DominationType_Camp && match != nullptr &&
                               match->config_camp_domination_mode() == 1;
    if (!camp_by_sight && !_match_fog->IsRevealedForBuilding(team, px, py)) return false;
    // The two ends of a wall weigh half.
    const int32_t weight = domination_type == Const::DominationType_Wall && (px == x - 2 || px == x + 2) ? 1 : 2;
    if (!cell.CanBuild(team, domination_type, weight, mine_field)) return false;
    // Carries this cell's field index into the CanBuild call for the next cell of the same
    // footprint. The caller starts it at -1, meaning no cell has been accepted yet.
    if (domination_type == Const::DominationType_Mine) mine_field = cell.mine_field_index;
    return true;
  }
  // Type 0 is a unit. In a cell not revealed for units, a ground unit may still stand where a
  // carrier ship accepts it; an air unit or a missing card row is refused. Either way the cell
  // must still pass CanSpawnCharacter.
  if (!_match_fog->IsRevealedForUnit(team, px, py)) {
    const RefActor* row = RowOf(_cur_card);
    if (row == nullptr || row->is_air_unit || !CarrierAccepts(px, py)) return false;
  }
  return cell.CanSpawnCharacter(is_air_unit);
}

bool UIBattle::CanSpawn(int32_t domination_type, int32_t x, int32_t y, bool is_air_unit) const {
  if (_domination == nullptr || _match_fog == nullptr || _player_brain == nullptr) return false;
  bool ok = true;
  int32_t mine_field = -1;
  DominationData::IterateOccupy(team_type(), domination_type, x, y, [&](int32_t px, int32_t py) {
    // The callback cannot stop the walk, so the first refusal latches and the remaining cells are
    // skipped without a test.
    if (ok) ok = CellQualifies(domination_type, x, y, px, py, is_air_unit, mine_field);
  });
  return ok;
}

// Answers the mine question against a fog array the caller supplies instead of the match's own, so
// a camp's reveal can be tried before the camp is placed.
bool UIBattle::CanSpawn_Mine_By_Camp(int32_t x, int32_t y, const std::vector<uint8_t>& fog) const {
  if (_domination == nullptr || _match_fog == nullptr) return false;
  bool ok = true;
  int32_t mine_field = -1;
  const int32_t team = team_type();
  DominationData::IterateOccupy(team, Const::DominationType_Mine, x, y, [&](int32_t px, int32_t py) {
    if (!ok) return;
    // A cell outside the grid gets key -1 and fails the next test, so neither the fog array nor
    // GetCell is reached with a bad position.
    const int32_t key = _domination->IsInside(px, py) ? _match_fog->makeKey(px, py) : -1;
    if (key < 0 || static_cast<size_t>(key) >= fog.size() || fog[static_cast<size_t>(key)] == MatchFog::ALL) {
      ok = false;
      return;
    }
    const DominationCell& cell = *_domination->GetCell(px, py);
    ok = cell.CanBuild(team, Const::DominationType_Mine, 2, mine_field);
    if (ok) mine_field = cell.mine_field_index;
  });
  return ok;
}

bool UIBattle::SnapToSafeDomination(int32_t domination_type, IntVector2& cell, RVO::Vector2& field_pos) const {
  const RefActor* row = RowOf(_cur_card);
  if (row == nullptr || _domination == nullptr) return false;
  // A building's position is put on the grid before any test, so the caller has an aligned spot to
  // draw even when the result is false. A unit keeps the exact position passed in unless the
  // search moves it.
  if (domination_type != 0) field_pos = _domination->MakeCellPosSnap(domination_type, cell);
  if (_domination->IsInside(cell.x, cell.y) &&
      (row->transport_actor_id != 0 || CanSpawn(domination_type, cell.x, cell.y, row->is_air_unit))) {
    return true;
  }
  // i outer, j inner, both ascending; only a strictly nearer cell replaces
  // the best, so ties go to the lower i, then the lower j. A cell no nearer
  // than the best is not worth its test.
  int32_t best = -1;
  IntVector2 found;
  for (int32_t i = -snap_to_safe_size; i <= snap_to_safe_size; ++i) {
    for (int32_t j = -snap_to_safe_size; j <= snap_to_safe_size; ++j) {
      // Squared distance in cells. With offsets from -10 to 10, (-1, 0) scores 1 and, if legal,
      // beats (-1, -1) with 2; (0, -1) also scores 1 and is then skipped as no nearer. The centre
      // scores 0 and is left out.
      const int32_t score = i * i + j * j;
      if (score == 0 || (best >= 0 && score >= best)) continue;
      if (!CanSpawn(domination_type, cell.x + i, cell.y + j, row->is_air_unit)) continue;
      best = score;
      found = IntVector2(cell.x + i, cell.y + j);
    }
  }
  if (best < 0) return false;
  cell = found;
  field_pos = _domination->MakeCellPosSnap(domination_type, cell);
  return true;
}

// Searches along y only and keeps x. When the starting cell is already legal, both outputs stay as
// the caller passed them; when the walk fails, they are unchanged too.
bool UIBattle::FindSafeDropShipSpawnPosition(IntVector2& cell, RVO::Vector2& field_pos) const {
  const RefActor* row = RowOf(_cur_card);
  if (row == nullptr || _domination == nullptr) return false;
  if (_domination->IsInside(cell.x, cell.y) && CanSpawn(0, cell.x, cell.y, row->is_air_unit)) return true;
  // From y = 12 the walk tries 11, 10, 9 and so on, or 13, 14, 15 when mirrored. It ends at the
  // first legal cell or on leaving the grid.
  const int32_t step = Pathfind::NavMesh2D_Agent::_mirror ? 1 : -1;
  for (IntVector2 at = cell;;) {
    at.y += step;
    if (!_domination->IsInside(at.x, at.y)) return false;
    if (!CanSpawn(0, at.x, at.y, row->is_air_unit)) continue;
    cell = at;
    field_pos = _domination->MakeCellPosSnap(0, cell);
    return true;
  }
}

// A building is compared by cell, so finger movement inside one cell costs no new search; other
// cards are compared by exact position. The new value is stored even when force decides the
// answer. Needs a current card.
bool UIBattle::CurrentCardMovesPreview(RVO::Vector2 pos, IntVector2 cell, bool force) {
  if (_cur_card->is_building()) {
    const bool moved = !(cell == _last_cell_pos);
    _last_cell_pos = cell;
    return moved || force;
  }
  const bool moved = !(pos == _last_field_pos);
  _last_field_pos = pos;
  return moved || force;
}

void UIBattle::ValidatePreview(RVO::Vector2 pos, bool force_update) {
  if (_cur_card == nullptr || _domination == nullptr || actor_preview == nullptr) return;
  const RefActor* row = RowOf(_cur_card);
  IntVector2 cell = _domination->MakeCellPos(pos);
  if (!actor_preview->is_visible()) {
    if (ActorData* data = _player_brain->GetActorDataSource(*_cur_card)) {
      // The first placement works on copies, because the snap overwrites its arguments and the
      // movement test below needs the finger's own cell.
      IntVector2 first_cell = cell;
      RVO::Vector2 first_pos = pos;
      const bool ok = SnapToSafeDomination(row->domination_type, first_cell, first_pos);
      actor_preview->Show();
      actor_preview->Setup(*_cur_card, data);
      actor_preview->UpdatePosition(first_pos, first_cell, ok);
      force_update = true;
    }
  }
  // Must run before the snap: it remembers the cell under the finger, not the legal cell found for
  // it.
  if (!CurrentCardMovesPreview(pos, cell, force_update)) return;
  RVO::Vector2 snapped = pos;
  const bool ok = SnapToSafeDomination(row->domination_type, cell, snapped);
  actor_preview->UpdatePosition(snapped, cell, ok);
  // By now the cell is the snapped one, so the mine hints follow where the camp would stand rather
  // than where the finger is.
  if (row->id == kCampId) Update_ShowAvaiableMinePositions_By_Camp(cell.x, cell.y, ok);
}

void UIBattle::ShowAvailableMinePositions() {
  _available_mine_list.clear();
  _available_mine_list_by_camp.clear();
  _none_available_mine_list.clear();
  FieldDomination* territory = FieldDomination::instance();
  if (territory == nullptr) return;
  // Borrows the camp update's scratch list for its storage. It is emptied again before returning,
  // so nothing is left for that update to find.
  std::vector<DominationMinePosition*>& free_slots = to_camp_;
  free_slots.clear();
  territory->GetNoneOccupiedMineList(free_slots);
  for (DominationMinePosition* slot : free_slots) {
    const IntVector2 c = slot->cell_pos();
    (CanSpawn(Const::DominationType_Mine, c.x, c.y, false) ? _available_mine_list : _none_available_mine_list)
        .push_back(slot);
  }
  const RefActor* row = RowOf(_cur_card);
  // Has to be worked out before the list is cleared on the next line.
  const bool unoccupied = std::any_of(free_slots.begin(), free_slots.end(),
                                      [](const DominationMinePosition* s) { return !s->is_occupied(); });
  free_slots.clear();
  // A mine with nowhere to stand yet: the camp must reveal a slot first.
  if (row != nullptr && row->id == kMineId && unoccupied && _available_mine_list.empty()) {
    BattleHand::current().StartAttentionEffect(BattleHand::kCampSlotAttention);
  }
}

void UIBattle::Update_ShowAvaiableMinePositions_By_Camp(int32_t x, int32_t y, bool enable) {
  const RefActor* row = RowOf(_cur_card);
  if (row == nullptr || _domination == nullptr || _match_fog == nullptr) return;
  RVO::Vector2 camp = _domination->MakeCellPos(x, y);
  _domination->Snap(Const::DominationType_Camp, camp);
  const MatchFog_Player& mine = _match_fog->getPlayerData(team_type());
  // The camp's reveal is added to a copy, which leaves the player's real building fog unchanged
  // while the card is only being held.
  temp_fog_data.assign(mine.fog_data_for_building.begin(), mine.fog_data_for_building.end());
  mine.Reveal(temp_fog_data, _match_fog->makeBound(camp, row->domination_range), false);
  to_camp_.clear();
  from_camp_.clear();
  if (enable) {
    // Both passes only collect slots. Moving them here would erase from the list being walked, and
    // a slot just gained would be tested again by the second pass.
    for (DominationMinePosition* slot : _none_available_mine_list) {
      if (CanSpawn_Mine_By_Camp(slot->cell_pos().x, slot->cell_pos().y, temp_fog_data)) to_camp_.push_back(slot);
    }
  }
  for (DominationMinePosition* slot : _available_mine_list_by_camp) {
    if (!CanSpawn_Mine_By_Camp(slot->cell_pos().x, slot->cell_pos().y, temp_fog_data)) from_camp_.push_back(slot);
  }
  auto move = [](std::vector<DominationMinePosition*>& from, std::vector<DominationMinePosition*>& to,
                 DominationMinePosition* slot) {
    // The slot must be in the source list, since erasing at the end iterator is undefined. That
    // holds because each scratch list was filled from the list it is now removed from.
    from.erase(std::find(from.begin(), from.end(), slot));
    to.push_back(slot);
  };
  for (DominationMinePosition* slot : to_camp_) {
    slot->SetEnabledByCamp(true);
    // Runs only when a slot changes from unavailable to available, so dragging the camp while the
    // slot stays in reach does not repeat the effect.
    slot->ShowAvailableEffect_By_Camp();
    move(_none_available_mine_list, _available_mine_list_by_camp, slot);
  }
  for (DominationMinePosition* slot : from_camp_) {
    slot->SetEnabledByCamp(false);
    move(_available_mine_list_by_camp, _none_available_mine_list, slot);
  }
  to_camp_.clear();
  from_camp_.clear();
}

void UIBattle::HideAvailableMinePositions() {
  // Slots enabled by a camp are switched off before the lists are cleared, because the list is
  // this screen's only record of which ones they are.
  for (DominationMinePosition* slot : _available_mine_list_by_camp) slot->SetEnabledByCamp(false);
  _available_mine_list.clear();
  _available_mine_list_by_camp.clear();
  _none_available_mine_list.clear();
}
