/*
 * Answers whether a point lies within the ship's drop range and draws that range on the field. The
 * test and the drawing both read param1 of the current base-power row, so they follow the same
 * number, and both use zero without a row. Init finds the marker parts and shows them; death hides
 * them.
 */
#include "actors/units/air/CarrierShip.h"

#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "field/FieldViews.h"
#include "foundation/rvo/RVOMath.h"
#include "match/session/MatchSides.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {
constexpr int32_t kLinkDropRange = engine::NameHash("drop_range");
constexpr int32_t kLinkDropRangeRed = engine::NameHash("drop_range_red");
constexpr int32_t kLinkDropRangeBlue = engine::NameHash("drop_range_blue");
}  // namespace

void CarrierShip::Init() {
  AirArcher::Init();
  // A reused ship keeps the parts it found: the lookup and the fog set-up run again only while the
  // main marker is missing.
  if (_drop_range == nullptr && _actor_data != nullptr) {
    _drop_range = _actor_data->FindLink<engine::GameObject>(kLinkDropRange);
    _drop_range_red = _actor_data->FindLink<engine::GameObject>(kLinkDropRangeRed);
    _drop_range_blue = _actor_data->FindLink<engine::GameObject>(kLinkDropRangeBlue);
    Field* field = Field::instance();
    if (_drop_range_red != nullptr && field != nullptr) field->views().ApplyFog(_drop_range_red->transform());
  }
  ShowRangeMarker();
}

void CarrierShip::ShowRangeMarker() {
  if (_drop_range == nullptr) return;
  if (is_in_castle() || match_sides::IsChallengeMode()) {
    HideRangeMarker();
    return;
  }
  _drop_range->SetActive(true);
  const float range = _ref_base_power != nullptr ? static_cast<float>(_ref_base_power->param1) : 0.0f;
  // A param1 of 7 gives scale 1, and 3.5 gives 0.5.
  const float scale = range / 7.0f;
  // The coloured parts sit beside the marker in the template: all scale alike.
  for (engine::GameObject* part : {_drop_range, _drop_range_red, _drop_range_blue}) {
    if (part != nullptr) part->transform().SetLocalScale({scale, scale, scale});
  }
  const bool mine = isMyTeam();
  if (_drop_range_blue != nullptr) _drop_range_blue->SetActive(mine);
  if (_drop_range_red != nullptr) _drop_range_red->SetActive(!mine);
}

void CarrierShip::Start_Dead(BaseActor* attacker) {
  AirArcher::Start_Dead(attacker);
  HideRangeMarker();
}

void CarrierShip::HideRangeMarker() {
  for (engine::GameObject* part : {_drop_range, _drop_range_red, _drop_range_blue}) {
    if (part != nullptr) part->SetActive(false);
  }
}

bool CarrierShip::CanSpawnUnit(RVO::Vector2 pos) const {
  const IntFloat range = _ref_base_power != nullptr ? _ref_base_power->param1 : IntFloat::zero;
  // Dividing x by the aspect makes a column count like a row, and the cell height then turns the
  // length into cells. With an aspect of 2, a cell height of 1 and param1 3, the offset (4, 0)
  // measures 2 and passes, while (0, 4) measures 4 and fails. The edge itself counts as inside.
  const RVO::Vector2 d = pos - Position();
  // The crowd mathematics' length: the squared fixed-point length through a
  // double square root, truncated.
  return RVO::RVOMath::abs(RVO::Vector2(d.x / _axis_aspect, d.y)) / _grid_size.y <= range;
}
