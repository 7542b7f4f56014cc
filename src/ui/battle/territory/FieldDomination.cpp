/*
 * Keeps the mine slots of the map and chooses which placement area is lit. Reset only marks the
 * work as pending; the first fog update with a match present runs DoReset, which makes the slots,
 * seats the mines already standing and resets the renderers. From then on OnOccupied and
 * OnUnoccupied find slots by cell, while the ShowArea calls hide the old renderer and show the new
 * one. _cur_render_type links these calls: it indexes the renderers, and -1 means no area.
 */
#include "ui/battle/territory/FieldDomination.h"

#include "actors/buildings/Mine.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "ui/battle/territory/DominationMinePosition.h"
#include "ui/battle/territory/DominationRenderer.h"
#include "field/Field.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/match/RefMatchMap.h"

namespace {

constexpr int kEnchancedMineField = 2;

engine::GameObject* Effect(engine::Engine& engine, const char* name, engine::GameObject* parent) {
  engine::GameObject* object = engine.CreateGameObject(name, parent);
  object->SetActive(false);
  return object;
}

}  // namespace

// The shared pointer is cleared here and in OnDestroy only while it still points to this object,
// so another one that took it in its own Reset keeps it.
FieldDomination::~FieldDomination() {
  if (_instance == this) _instance = nullptr;
}

void FieldDomination::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void FieldDomination::Reset() {
  _instance = this;
  // The mine slots and areas need the match's grid, set up after this reset.
  _reset_pending = true;
  _cur_render_type = -1;
}

void FieldDomination::OnMatchFogUpdated() {
  // Later fog updates stop here. Without a match the flag stays set, so the next update tries
  // again.
  if (!_reset_pending || MatchManager::instance() == nullptr) return;
  _reset_pending = false;
  DoReset();
}

void FieldDomination::DoReset() {
  // The slots have to exist before the loop below, since FindSlot searches them.
  UpdateMinePositions();
  // Mines placed before the grid was taken (a scripted opening at the game
  // start) take their slots now.
  if (const Field* field = Field::instance()) {
    for (int team = 0; team < 2; ++team) {
      for (BaseActor* actor : field->GetActorList(team)) {
        auto* mine = dynamic_cast<Mine*>(actor);
        if (mine == nullptr) continue;
        if (DominationMinePosition* slot = FindSlot(*mine)) slot->OnOccupied(mine);
      }
    }
  }
  ResetRenderers();
  // Each renderer reset above now targets the hidden colour. With an old type left here, ShowArea
  // could take the call for a repeat and leave the area hidden.
  _cur_render_type = -1;
  ShowArea(Const::DominationRenderType_Construct);
}

void FieldDomination::ResetRenderers() {
  for (DominationRenderer* r : renderers) {
    if (r == nullptr) continue;
    // Reset comes before activation, so a renderer does not become active with its old colour.
    r->Reset();
    r->gameObject()->SetActive(true);
  }
}

// Lights the unit area at full alpha without making mine slots or touching a pending reset.
void FieldDomination::ResetForTutorial() {
  _instance = this;
  ResetRenderers();
  _cur_render_type = -1;
  ShowAreaMaxAlpha(Const::DominationRenderType_Unit);
}

// Only the renderer objects are switched off; the slots and the current type stay, and
// ResetRenderers switches the objects on again.
void FieldDomination::Clear() {
  for (DominationRenderer* r : renderers) {
    if (r != nullptr) r->gameObject()->SetActive(false);
  }
}

void FieldDomination::doStep() {
  for (DominationMinePosition* slot : _mine_list) slot->doStep();
}

bool FieldDomination::IsUpdating() const {
  for (const DominationRenderer* r : renderers) {
    if (r != nullptr && r->updating()) return true;
  }
  return false;
}

DominationRenderer* FieldDomination::Current() const {
  // The range check turns -1 into null, which callers treat as no area.
  return _cur_render_type >= 0 && _cur_render_type < kRenderTypes ? renderers[static_cast<size_t>(_cur_render_type)]
                                                                   : nullptr;
}

void FieldDomination::ShowArea(int render_type) {
  // A repeated request leaves the target colour alone, so it neither cuts a blink short nor lowers
  // an area shown at full alpha.
  if (render_type == _cur_render_type) return;
  if (DominationRenderer* old = Current()) old->Hide();
  _cur_render_type = render_type;
  if (DominationRenderer* now = Current()) now->Show();
}

// A card of none of these kinds leaves the current area as it is.
void FieldDomination::ShowArea(const MatchCard& card) {
  if (card.is_character() || card.is_hero()) {
    ShowArea(Const::DominationRenderType_Unit);
  } else if (card.is_building()) {
    const MatchManager* match = MatchManager::instance();
    const bool camp_mode = match != nullptr && match->config_camp_domination_mode() != 0;
    // The camp card gets its own area only when the match's camp mode is on; otherwise it uses the
    // construction area like other buildings.
    ShowArea(camp_mode && card.ref_id() == kCampCardId ? Const::DominationRenderType_Camp
                                                       : Const::DominationRenderType_Construct);
  } else if (card.is_spell()) {
    ShowArea(Const::DominationRenderType_Spell);
  }
}

void FieldDomination::ShowAreaMaxAlpha(int render_type) {
  if (render_type == _cur_render_type) return;
  if (DominationRenderer* old = Current()) old->Hide();
  _cur_render_type = render_type;
  if (DominationRenderer* now = Current()) now->ShowMaxAlpha();
}

void FieldDomination::HideArea() {
  if (DominationRenderer* old = Current()) old->Hide();
  _cur_render_type = -1;
}

void FieldDomination::BlinkArea() {
  if (DominationRenderer* r = Current()) r->BlinkArea(routine_host != nullptr ? routine_host : this);
}

// The cell has to match exactly. A mine without a slot is logged and gives null, which callers
// skip.
DominationMinePosition* FieldDomination::FindSlot(const Mine& mine) const {
  for (DominationMinePosition* slot : _mine_list) {
    if (slot->cell_pos() == mine.CellPosition()) return slot;
  }
  engine::LogError("can't find mine position : ({0},{1})", mine.CellPosition().x, mine.CellPosition().y);
  return nullptr;
}

void FieldDomination::OnOccupied(Mine* mine) {
  // Before the reset there are no slots yet: the reset marks the mine.
  if (mine == nullptr || _reset_pending) return;
  if (DominationMinePosition* slot = FindSlot(*mine)) slot->OnOccupied(mine);
}

void FieldDomination::OnUnoccupied(Mine* mine) {
  // A removal during a pending reset needs no record: DoReset sets the slots up empty and seats
  // only the mines it finds in the field's actor lists.
  if (mine == nullptr || _reset_pending) return;
  if (DominationMinePosition* slot = FindSlot(*mine)) slot->OnUnoccupied();
}

// Appends to the list without clearing it, so the caller decides what it holds beforehand.
void FieldDomination::GetNoneOccupiedMineList(std::vector<DominationMinePosition*>& list) const {
  for (DominationMinePosition* slot : _mine_list) {
    if (!slot->is_occupied()) list.push_back(slot);
  }
}

void FieldDomination::ShowEnableEffect(bool show, int type) {
  for (DominationMinePosition* slot : _mine_list) slot->ShowEnableEffect(show, type);
}

DominationMinePosition* FieldDomination::MakeSlot() {
  // Retired slots are reused with their effect objects; a new one is made only when none is left.
  if (!_free_slots.empty()) {
    DominationMinePosition* slot = _free_slots.back();
    _free_slots.pop_back();
    slot->gameObject()->SetActive(true);
    return slot;
  }
  engine::Engine& e = engine();
  engine::GameObject* object = e.CreateGameObject("DominationMinePosition", gameObject());
  auto* slot = object->AddComponent<DominationMinePosition>();
  slot->enchanced_effect = Effect(e, "enchanced_effect", object);
  // The order matters: the slot's Update shows index 0 when building is allowed and index 1 when
  // the place is seen empty.
  slot->enable_effect_in_mine = {Effect(e, "mine_can_build", object), Effect(e, "mine_seen_empty", object)};
  slot->enable_effect_in_camp = {Effect(e, "camp_can_build", object), Effect(e, "camp_seen_empty", object)};
  return slot;
}

void FieldDomination::RemoveAllMinePositions() {
  for (DominationMinePosition* slot : _mine_list) {
    slot->gameObject()->SetActive(false);
    _free_slots.push_back(slot);
  }
  _mine_list.clear();
}

void FieldDomination::UpdateMinePositions() {
  RemoveAllMinePositions();
  const MatchManager* match = MatchManager::instance();
  const RefMatchMap* map = match != nullptr ? match->ref_map() : nullptr;
  // The old slots are already retired at this point, so without a map the list stays empty.
  if (map == nullptr) return;
  for (const auto& position : map->mines) {
    DominationMinePosition* slot = MakeSlot();
    // Setup overwrites the occupant, effect state and revisions that a reused slot brings from its
    // earlier use.
    slot->Setup(IntVector2(position->x, position->y), position->type == kEnchancedMineField);
    _mine_list.push_back(slot);
  }
}

void FieldDomination::WarmUpMinePositions() {
  std::vector<DominationMinePosition*> made;
  // All slots are taken before any goes back. Returning each at once would make MakeSlot hand out
  // the same one every time, and the pool would not grow to kWarmUpSlots.
  for (int i = 0; i < kWarmUpSlots; ++i) made.push_back(MakeSlot());
  for (DominationMinePosition* slot : made) {
    slot->gameObject()->SetActive(false);
    _free_slots.push_back(slot);
  }
}
