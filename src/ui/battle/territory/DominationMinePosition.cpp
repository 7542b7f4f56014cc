/*
 * Keeps the effects of one mine slot in step with its occupant, the territory grid and the fog.
 * Setup comes first: it takes the data pointers that CanBuild, IsRevealed and Update check for
 * null before use. The setters for the build effects only store state and put _revision back to
 * -1, so that the next Update goes through CanBuild and IsRevealed again to choose an effect. The
 * enchanted marker takes another path: doStep and OnUnoccupied switch it directly.
 */
#include "ui/battle/territory/DominationMinePosition.h"

#include "actors/buildings/Mine.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/GameObject.h"
#include "match/territory/DominationCell.h"
#include "match/territory/DominationData.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"

namespace {

constexpr int kMineFootprintWeight = 2;

// Null objects and ones already in the wanted state are skipped, so callers can repeat a request
// every step.
void Show(engine::GameObject* object, bool show) {
  if (object != nullptr && object->activeSelf() != show) object->SetActive(show);
}

}  // namespace

int DominationMinePosition::LocalTeam() const {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr && match->player() != nullptr ? match->player()->team_type() : 0;
}

void DominationMinePosition::Setup(IntVector2 cell, bool enchanced) {
  const MatchManager* match = MatchManager::instance();
  domination_data = match != nullptr ? &match->domination() : nullptr;
  _match_fog = match != nullptr ? &match->match_fog() : nullptr;
  _enchanced = enchanced;
  _mine = nullptr;
  _cell_pos = cell;
  if (domination_data != nullptr) {
    RVO::Vector2 pos = domination_data->MakeCellPos(cell);
    domination_data->Snap(Const::DominationType_Mine, pos);
    Vector3f local{static_cast<float>(pos.x), static_cast<float>(pos.y), 0.0f};
    // A mirrored match puts the slot opposite through the origin: (120, -300) becomes (-120, 300).
    if (match->mirror()) local = -local;
    transform().SetLocalPosition(local);
    _revision = domination_data->revision();
  }
  _fog_revision = _match_fog != nullptr ? _match_fog->revision : -1;
  Show(enchanced_effect, enchanced);
  for (engine::GameObject* o : enable_effect_in_camp) Show(o, false);
  for (engine::GameObject* o : enable_effect_in_mine) Show(o, false);
  _enabled_by_camp = false;
  _show_enable_effect = false;
  _enable_effect_type = -1;
}

void DominationMinePosition::doStep() {
  if (!_enchanced || _mine == nullptr) return;
  // An enemy mine the local player has not seen keeps the marker; else it
  // shows while the mine is still being built.
  if (!_mine->isMyTeam() && !_mine->is_revealed()) {
    Show(enchanced_effect, true);
  } else {
    Show(enchanced_effect, _mine->is_activating());
  }
}

void DominationMinePosition::OnUnoccupied() {
  _mine = nullptr;
  // doStep returns early without a mine, so the marker has to go back to the field's own state
  // here.
  Show(enchanced_effect, _enchanced);
}

void DominationMinePosition::ShowEnableEffect(bool show, int type) {
  _revision = -1;
  _enable_effect_type = type;
  _show_enable_effect = show;
  // Hiding withdraws the camp permission, so it has to be granted again for a later show.
  if (!show) _enabled_by_camp = false;
}

void DominationMinePosition::SetEnabledByCamp(bool enable) {
  _revision = -1;
  _enabled_by_camp = enable;
}

void DominationMinePosition::ShowAvailableEffect_By_Camp() {
  if (available_by_camp_effect != nullptr) {
    Effect_Single::Spawn(available_by_camp_effect, Vector2f{}, &transform(), nullptr);
  }
}

// One revealed footprint cell is enough here, whereas CanBuild needs every cell to pass.
bool DominationMinePosition::IsRevealed() const {
  if (_match_fog == nullptr) return false;
  const int team = LocalTeam();
  bool revealed = false;
  DominationData::IterateOccupy(team, Const::DominationType_Mine, _cell_pos.x, _cell_pos.y, [&](int x, int y) {
    revealed = revealed || _match_fog->IsRevealed(team, x, y);
  });
  return revealed;
}

bool DominationMinePosition::CanBuild() const {
  if (domination_data == nullptr || _match_fog == nullptr) return false;
  const int team = LocalTeam();
  bool ok = true;
  int mine_field = -1;  // every footprint cell must lie in one mine field
  DominationData::IterateOccupy(team, Const::DominationType_Mine, _cell_pos.x, _cell_pos.y, [&](int x, int y) {
    // The callback cannot stop the walk, so cells after the first failure are skipped here.
    if (!ok) return;
    const DominationCell* cell = domination_data->IsInside(x, y) ? domination_data->GetCell(x, y) : nullptr;
    if (cell == nullptr || !_match_fog->IsRevealedForBuilding(team, x, y) ||
        !cell->CanBuild(team, Const::DominationType_Mine, kMineFootprintWeight, mine_field)) {
      ok = false;
      return;
    }
    // Each cell hands its field index to the next check: the first cell is tested with -1, and if
    // it lies in field 3 the second is tested with 3.
    mine_field = cell->mine_field_index;
  });
  return ok;
}

void DominationMinePosition::Update() {
  if (domination_data == nullptr || _match_fog == nullptr) return;
  if (_revision == domination_data->revision() && _fog_revision == _match_fog->revision) return;
  _revision = domination_data->revision();
  _fog_revision = _match_fog->revision;
  bool can_build = false, seen_empty = false;
  if (_show_enable_effect) {
    can_build = CanBuild() || _enabled_by_camp;
    // Looked at only when building is refused, so the two effects are never on together.
    if (!can_build && IsRevealed()) seen_empty = _mine == nullptr;
  }
  // Type 0 selects the mine pair; any other value, the initial -1 included, selects the camp pair.
  auto& current = _enable_effect_type == 0 ? enable_effect_in_mine : enable_effect_in_camp;
  auto& other = _enable_effect_type == 0 ? enable_effect_in_camp : enable_effect_in_mine;
  for (engine::GameObject* o : other) Show(o, false);
  Show(current[0], can_build);
  Show(current[1], seen_empty);
}
