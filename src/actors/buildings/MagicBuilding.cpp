/*
 * Sets up a building that wears itself down, and dresses it in the local side's or the other
 * side's look. Init resolves the template's links once and applies the flag materials, Spawn shows
 * the flag, and activation shows the owner the range circle, which Despawn gives back.
 * StartActivate works out the wear from the unit's parameters, and AddDamage lets only that kind
 * of damage through to the base class. The look depends on isMyTeam and so differs between
 * clients, while wear and obstacle are computed without it.
 */
#include "actors/buildings/MagicBuilding.h"

#include "actors/templates/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/effects/Effect_Spell.h"
#include "actors/units/UnitParams.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/MaterialLibrary.h"
#include "field/navigation/meshing/NavMesh2D_Obstacle.h"
#include "foundation/FrameTime.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/Const.h"

namespace {

constexpr int32_t id_hide_info = engine::NameHash("hide_info");
constexpr int32_t id_activated = engine::NameHash("activated");
constexpr int32_t id_construct_begin = engine::NameHash("construct_begin");
constexpr int32_t id_construct_end = engine::NameHash("construct_end");
constexpr int kMatchRanked = 1;

// Passes a null object through as a null animator, so a template may lack the link.
engine::Animator* AnimatorOf(engine::GameObject* o) { return o != nullptr ? o->GetComponent<engine::Animator>() : nullptr; }

}  // namespace

// --- Presentation ---

void MagicBuilding::FindLinks() {
  // Without actor data the found flag stays false, so a later call can still resolve the links.
  // Once they are found, a repeated Init skips the lookups.
  if (_actor_data == nullptr || _links_found) return;
  _links_found = true;
  _flag = _actor_data->FindLink<engine::GameObject>(engine::NameHash("flag"));
  if (_flag != nullptr) _flag_renderer = _flag->GetComponent<engine::Renderer>();
  if (auto* center = _actor_data->FindLink<engine::GameObject>(engine::NameHash("flag_center"))) {
    _flag_center_renderer = center->GetComponent<engine::Renderer>();
  }
  _mat_flag_blue = FindMaterial("mat_flag_blue");
  _mat_flag_red = FindMaterial("mat_flag_red");
  _mat_flag_center_blue = FindMaterial("mat_flag_center_blue");
  _mat_flag_center_red = FindMaterial("mat_flag_center_red");
  _flag_animator = AnimatorOf(_actor_data->FindLink<engine::GameObject>(engine::NameHash("flag_animator")));
  _info_animator = AnimatorOf(_actor_data->FindLink<engine::GameObject>(engine::NameHash("info_animator")));
  _info_text = _actor_data->FindLink<engine::GameObject>(engine::NameHash("info_text"));
}

MagicBuilding::LinkedMaterial MagicBuilding::FindMaterial(const char* link) const {
  // Reads _actor_data unchecked, so it may be called only after the null test in FindLinks. A
  // missing link, object or renderer gives an empty LinkedMaterial, which Apply ignores.
  const LinkData* data = _actor_data->FindLinkData(engine::NameHash(link));
  const auto* holder = data != nullptr && data->object != nullptr ? data->object->GetComponent<engine::Renderer>() : nullptr;
  if (holder == nullptr) return {};
  return {holder->material(), holder->materialName()};
}

void MagicBuilding::Apply(engine::Renderer* renderer, const LinkedMaterial& m) {
  if (renderer == nullptr) return;
  // A material held directly is set together with its name, so the two stay in step. With only a
  // name, the library swaps it in; with neither, the renderer keeps what it has.
  if (m.material != nullptr) {
    renderer->set_material(m.material);
    renderer->set_materialName(m.name);
  } else if (!m.name.empty()) {
    engine::MaterialLibrary::Swap(*renderer, m.name);
  }
}

engine::GameObject* MagicBuilding::info_panel() const {
  // Each level may be missing, and the result is then null; callers must test it.
  engine::GameObject* text_parent = _info_text != nullptr ? _info_text->parent() : nullptr;
  return text_parent != nullptr ? text_parent->parent() : nullptr;
}

void MagicBuilding::Init() {
  Building::Init();
  FindLinks();
  // Presentation: the local side's colours or the other's.
  const bool mine = isMyTeam();
  Apply(_flag_renderer, mine ? _mat_flag_blue : _mat_flag_red);
  Apply(_flag_center_renderer, mine ? _mat_flag_center_blue : _mat_flag_center_red);
  if (_flag_animator != nullptr) {
    _flag_animator->Rebind();
    _flag_animator->SetTrigger(id_construct_begin);
  }
  if (_info_animator != nullptr) {
    // Triggers left from an earlier use are cleared, so that the panel does not hide or show as
    // activated before Spawn or OnBuildingActivated asks for it.
    _info_animator->Rebind();
    _info_animator->ResetTrigger(id_hide_info);
    _info_animator->ResetTrigger(id_activated);
  }
  if (engine::GameObject* panel = info_panel()) panel->SetActive(true);
}

void MagicBuilding::ShowFlag(bool shown) {
  if (_flag != nullptr) _flag->SetActive(shown);
}

void MagicBuilding::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  SpawnNoBuilder(field_nav_mesh, pos, cell_position);
  // The other side's info is hidden here, and it also gets no activated trigger later.
  if (!isMyTeam() && _info_animator != nullptr) _info_animator->SetTrigger(id_hide_info);
  ShowFlag(true);
}

void MagicBuilding::Despawn() {
  BaseActor::Despawn();
  // The circle goes with the building, unless its clone serves another use by now.
  if (_range_effect != nullptr && _range_effect->spawn_serial() == _range_effect_serial) _range_effect->Return();
  // The pointer is dropped in both cases: once returned or reused, the circle is no longer this
  // building's to touch.
  _range_effect = nullptr;
}

void MagicBuilding::SetupPreview() {
  BaseActor::SetupPreview();
  ShowFlag(false);
}

void MagicBuilding::SetupWaitSpawn() {
  BaseActor::SetupWaitSpawn();
  ShowFlag(false);
}

void MagicBuilding::OnBuildingActivated() {
  Building::OnBuildingActivated();
  if (isMyTeam()) {
    ShowRange();
    if (match_sides::MatchTypeIs(kMatchRanked)) BattleServices::instance().AddInfo_CampInfo(1);
  }
  // The flag finishes its construction animation for both sides; only the info animation below is
  // kept to the owner's side.
  if (_flag_animator != nullptr) _flag_animator->SetTrigger(id_construct_end);
  if (isMyTeam() && _info_animator != nullptr) _info_animator->SetTrigger(id_activated);
}

// The owner sees the area its building holds.
void MagicBuilding::ShowRange() {
  ActorData* range = _actor_data != nullptr ? _actor_data->FindLinkActorData("range_effect") : nullptr;
  _range_effect = Effect_Single::Spawn(range, VisualPosition(), nullptr);
  if (_range_effect == nullptr) return;
  // The serial identifies this particular use of the effect object. Despawn compares it, since the
  // pointer alone could not tell a reused clone from the building's own circle.
  _range_effect_serial = _range_effect->spawn_serial();
  if (auto* spell = dynamic_cast<Effect_Spell*>(_range_effect)) spell->SetRange(static_cast<float>(domination_range()));
}

// --- Simulation ---

// The wear is set here, once: a row with an activation time longer than the
// first wear step would pass its frame while activating (rows of this kind
// have none).
void MagicBuilding::StartActivate() {
  Building::StartActivate();
  const IntFloat lifetime = unit_params::Power(*this, &RefActorBasePowerColumns::param2);
  if (lifetime > IntFloat::zero) {
    // Wear comes in half-second steps, so lifetime / 0.5 is the number of steps. With param2 at 30
    // and 600 hit points that is 60 steps of 10 each. The test above also keeps a zero lifetime
    // out of the division.
    _self_destruction_damage = hp_max() / (lifetime / IntFloat::half);
    _self_destruction_next_frame = FrameTime::FutureFrameRound(0.5f);
    // Peers do the same, so it is only reported.
    if (is_activating() && remain_activate_frame() >= 5 && _id != 0) {
      engine::LogWarning("magic building {0} activates longer than its first wear step: it never wears", ref_id());
    }
  } else {
    // With no positive lifetime no wear frame is scheduled.
    _self_destruction_next_frame = 0;
  }
}

// Nothing but its own wear hurts it.
bool MagicBuilding::AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) {
  // Other damage is refused before the base class sees it, so none of the base handling of a hit
  // runs.
  if (damage_type != Const::DamageType_SelfDestruction) return false;
  return Building::AddDamage(attacker, damage, damage_type, is_dispersion);
}

// A strip 2w + 1 cells wide and half a cell high, centred on the building.
std::unique_ptr<NavMesh2D_Obstacle> MagicBuilding::CreateObstacle() {
  const double cells = static_cast<double>(unit_params::Power(*this, &RefActorBasePowerColumns::param1));
  // Rounding to a whole number keeps the strip an odd count of cells, centred on the building's
  // own. Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  const IntFloat w(static_cast<int>(intfloat_detail::RoundHalfEven(cells)));
  const RVO::Vector2 p = Position();
  // For w = 2 and cells 1 wide, this is 2.5 to each side, 5 cells in all. The quarter cell up and
  // down makes the half-cell height.
  const IntFloat half_width = (w + IntFloat::half) * _grid_size.x;
  const IntFloat quarter = IntFloat(0.25) * _grid_size.y;
  auto obstacle = std::make_unique<NavMesh2D_Obstacle>();
  obstacle->team_type = _team_type;
  obstacle->is_wall = false;
  // The corners run round the rectangle in order; swapping two neighbours would make the outline
  // cross itself.
  obstacle->paths = {RVO::Vector2(p.x - half_width, p.y - quarter), RVO::Vector2(p.x + half_width, p.y - quarter),
                     RVO::Vector2(p.x + half_width, p.y + quarter), RVO::Vector2(p.x - half_width, p.y + quarter)};
  return obstacle;
}
