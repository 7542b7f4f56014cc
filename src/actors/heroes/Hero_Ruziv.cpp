/*
 * Turns a skill cast into a walk, a build and a return to fighting, and keeps the built tower tied
 * to its hero. StartCommand_Install starts the walk and, for the local player, the preview;
 * StepCommand walks until Spawn_Tower can run, then waits to fight on. Spawn_Tower checks the cell
 * again, spawns the tower from an extra card and hands it the hero through SetOwnerHero. From then
 * on the tower looks the hero up through owner_hero for its life steal and its tier looks.
 */
#include "actors/heroes/Hero_Ruziv.h"

#include "actors/templates/ActorData.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SpriteRenderer.h"
#include "field/Field.h"
#include "field/navigation/meshing/NavMesh2D_Obstacle.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

// She fights on 0.75 seconds after a tower stands.
constexpr float kAfterBuildSeconds = 0.75f;

}  // namespace

// --- Ruziv ---

// The engine destroys every object at its end, the preview among them: the
// hero leaves it alone then.
Hero_Ruziv::~Hero_Ruziv() = default;

void Hero_Ruziv::Init() {
  SkillWalkHero::Init();
  // Cleared here and looked up again in OnHeroSpawn; in between, getActiveSkillRange falls back to
  // the archer's range.
  _ref_tower = nullptr;
  if (_active_skill_start_effect == nullptr && _actor_data != nullptr) {
    _active_skill_start_effect = _actor_data->FindLinkActorData("active_skill_start_effect");
  }
  if (_actor_data != nullptr) {
    _skill_range_effect.Set(_actor_data->FindLink<engine::GameObject>("active_skill_range_effect"));
  }
  _skill_range_effect.Show(false);
  resetInstallPreview();
}

void Hero_Ruziv::OnHeroSpawn(MatchCard_Hero* card, IntFloat hp) {
  Hero_Archer::OnHeroSpawn(card, hp);
  const RefHeroSkill* row = active_skill_row();
  // The whole part of param3 is the tower's actor id, the same value Spawn_Tower builds from. With
  // no row or no such actor this stays null, and then no preview is made either.
  _ref_tower = row != nullptr ? RefActor::GetActor(WholePart(row->param3), false) : nullptr;
  // The build distance in cells.
  if (row != nullptr) _skill_range_effect.ScaleTo(_actor_data, static_cast<float>(row->param1));
}

IntFloat Hero_Ruziv::getActiveSkillRange() const {
  // This is the reach of the tower to be built, not the distance she may build at; that one is
  // param1, shown by the range circle.
  return _ref_tower != nullptr ? _ref_tower->attack_range : Hero_Archer::getActiveSkillRange();
}

void Hero_Ruziv::UseActiveSkill(RVO::Vector2 position) {
  PlayAudio(Const::ActorSound_Hero_Skill, 1.0f);
  StartCommand_Install(position);
}

void Hero_Ruziv::StartCommand_Install(RVO::Vector2 position) {
  if (!BeginSkillWalk(position, &RefHeroSkill::param1, CommandHandle::Bind(this, &Hero_Ruziv::UpdateCommand_Install))) {
    return;
  }
  if (isPlayerBrain()) setupInstallPreview(position);
  ++_revision;
}

void Hero_Ruziv::UpdateCommand_Install() { RecordSkillStep(StepCommand()); }

int Hero_Ruziv::StepCommand() {
  // Within the build distance of the cell, her own radius not added.
  if (active_skill_step == 0) return WalkToCast(active_skill_range - radius, 3, [this] { Spawn_Tower(); });
  return FightOnWhenReady();
}

bool Hero_Ruziv::checkDominationTower(RVO::Vector2 position, IntVector2& cell) const {
  MatchManager* match = MatchManager::instance();
  // The cell position is worked out before the cell's state is tested, so callers may use it only
  // when the result is true. can_step alone isn't enough: a cell with a mine field, another side's
  // cell or one with a weight of 1 or more is refused too.
  if (match == nullptr || !match->domination().MakeCellPos(position, cell.x, cell.y)) return false;
  const DominationCell* c = match->domination().GetCell(cell.x, cell.y);
  return c != nullptr && c->can_step && c->mine_field_index == 0 && (c->team_type == -1 || c->team_type == _team_type) &&
         c->weight < 1;
}

void Hero_Ruziv::Spawn_Tower() {
  const RefHeroSkill* row = active_skill_row();
  // The target is copied out before Stop() is called, so it doesn't depend on what Stop() does to
  // the current command.
  const RVO::Vector2 target = _cur_command != nullptr ? _cur_command->target_position : Position();
  Stop();
  SetLookDir(target);
  resetInstallPreview();
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack2);
  if (_active_skill_start_effect != nullptr) Effect_Single::Spawn(_active_skill_start_effect, VisualPosition(), nullptr);
  IntVector2 cell;
  // Tested again because the cell can change while she walks. On a refusal next_attackable_frame
  // stays as it was, so no building pause is added.
  if (row == nullptr || !checkDominationTower(target, cell)) {
    // The charge stays; the mana is spent.
    AlertInvalidTarget();
    return;
  }
  if (MatchHeroSkill* skill = skill_active()) skill->UseSkill();
  next_attackable_frame = FrameTime::FutureFrameRound(kAfterBuildSeconds);
  const int32_t tower_id = WholePart(row->param3);
  if (_owner_brain == nullptr || RefActor::GetActor(tower_id, false) == nullptr) return;
  const int level = _hero_card != nullptr ? _hero_card->level() : _level;
  MatchCard& card = _owner_brain->MakeExtraCard(tower_id, level);
  // Whole numbers: the rules read them as the building's cell.
  BaseActor* tower = _owner_brain->SpawnCard(card, RVO::Vector2(IntFloat(cell.x), IntFloat(cell.y)));
  if (tower == nullptr) return;
  tower->set_no_population(true);
  // The tower's Init sets its owner to -1, so the hero is handed over only after the spawn.
  if (auto* own = dynamic_cast<Hero_Ruziv_Tower*>(tower)) own->SetOwnerHero(*this);
  CountSkillUse(nullptr);
}

void Hero_Ruziv::setupInstallPreview(RVO::Vector2 position) {
  // Removes a preview left from an earlier cast, whose pointer would otherwise be overwritten
  // below.
  resetInstallPreview();
  Field* field = Field::instance();
  if (_ref_tower == nullptr || _owner_brain == nullptr || field == nullptr) return;
  ActorData* data = _owner_brain->GetActorDataSource(*_ref_tower);
  if (data == nullptr) return;
  // A card of her own, never one of the deck's: the preview writes nothing
  // the simulation shares.
  _preview_card = std::make_unique<MatchCard>(_owner_brain->card_deck(), -1, _ref_tower->id, 0);
  _install_preview_actor = BaseActor::CreateActor(data, _preview_card.get(), &field->transform(), _team_type, 0);
  if (_install_preview_actor == nullptr) return;
  _install_preview_actor->SetupPreview();
  const Vector2f shown = ShownFieldPosition(position);
  _install_preview_actor->transform().SetLocalPosition({shown.x, shown.y, 0});
}

void Hero_Ruziv::resetInstallPreview() {
  // The actor goes first because it was created with a bare pointer to _preview_card; freeing the
  // card earlier would leave that pointer dangling. Both members end up null, so a second call
  // does nothing.
  if (_install_preview_actor != nullptr) BaseActor::DestroyActor(_install_preview_actor);
  _install_preview_actor = nullptr;
  _preview_card.reset();
}

void Hero_Ruziv::Start_Dead(BaseActor* attacker) {
  Hero_Archer::Start_Dead(attacker);
  resetInstallPreview();
}

void Hero_Ruziv::StartCommand_Return(int remain_frame) {
  Hero_Archer::StartCommand_Return(remain_frame);
  // The preview is dropped only if the base call really put her on her way back; otherwise she may
  // still be walking to build.
  if (is_returning()) resetInstallPreview();
}

// --- Her tower ---

void Hero_Ruziv_Tower::Init() {
  DefenseTower::Init();
  // -1 stands for no owner: owner_hero returns null until SetOwnerHero is called.
  _owner_team_type = -1;
  _owner_id = -1;
  if (_actor_data != nullptr) {
    ActorData* shot = _actor_data->FindLinkActorData(getMyTeamEffectIndex() == 0 ? "projectile_blue" : "projectile_red");
    if (shot != nullptr) actor_data_projectile = shot;
  }
  SetupLooks();
}

namespace {

// The side's pictures of the jewel and the ball: [0] the viewer's side, [1] the others'.
constexpr std::array<const char*, 2> kJewelSprites = {"jewel_ruziv_tower_blue", "jewel_ruziv_tower_red"};
constexpr std::array<const char*, 2> kBallSprites = {"ball_ruziv_tower_blue", "ball_ruziv_tower_red"};
constexpr std::array<const char*, 3> kIdleEffects = {"idle_effect_tier1", "idle_effect_tier2", "idle_effect_tier3"};

}  // namespace

void Hero_Ruziv_Tower::SetupLooks() {
  if (_actor_data == nullptr) return;
  const auto renderer = [this](const char* link) {
    engine::GameObject* o = _actor_data->FindLink<engine::GameObject>(link);
    return o != nullptr ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  };
  if (_sr_jewel == nullptr) _sr_jewel = renderer("jewel");
  if (_sr_ball == nullptr) _sr_ball = renderer("ball");
  _range_effect[0].Set(_actor_data->FindLink<engine::GameObject>("range_effect_blue"));
  _range_effect[1].Set(_actor_data->FindLink<engine::GameObject>("range_effect_red"));
  // The raise plays on its own animator, or the tower's when it has none.
  if (_animator_construct == nullptr) _animator_construct = _actor_data->FindLink<engine::Animator>("animator_construct");
  if (_animator_construct == nullptr) _animator_construct = _animator;
  for (size_t i = 0; i < _effect_idle.size(); ++i) {
    if (_effect_idle[i] == nullptr) _effect_idle[i] = _actor_data->FindLink<engine::GameObject>(kIdleEffects[i]);
  }
  const size_t side = getMyTeamEffectIndex() == 0 ? 0 : 1;
  if (_sr_jewel != nullptr) _sr_jewel->set_sprite(kJewelSprites[side]);
  if (_sr_ball != nullptr) _sr_ball->set_sprite(kBallSprites[side]);
  const float range = _ref_data != nullptr ? static_cast<float>(_ref_data->attack_range) : 0.0f;
  for (size_t i = 0; i < _range_effect.size(); ++i) {
    _range_effect[i].ScaleTo(_actor_data, range);
    _range_effect[i].Show(i == side);
  }
  updateIdleEffect();
}

void Hero_Ruziv_Tower::updateIdleEffect() {
  const Hero* owner = owner_hero();
  const int tier = owner != nullptr ? owner->GetCurrentTier() : 0;
  for (size_t i = 0; i < _effect_idle.size(); ++i) {
    // An owner of tier 2 lights index 1 alone. With no owner the tier is 0, which matches no
    // index, so the idle effects are all off.
    if (_effect_idle[i] != nullptr) _effect_idle[i]->SetActive(tier == static_cast<int>(i) + 1);
  }
}

void Hero_Ruziv_Tower::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  DefenseTower::Spawn(field_nav_mesh, pos, cell_position);
  updateIdleEffect();
}

void Hero_Ruziv_Tower::spawnConstructEffect_n_Gauge() {
  if (_animator_construct != nullptr) _animator_construct->SetTrigger(id_trigger_activate);
}

void Hero_Ruziv_Tower::SetOwnerHero(const Hero& hero) {
  _owner_team_type = hero.team_type();
  _owner_id = hero.id();
  // Its tier looks follow the new owner from now.
  updateIdleEffect();
}

Hero* Hero_Ruziv_Tower::owner_hero() const {
  Field* field = Field::instance();
  if (field == nullptr || _owner_id < 0) return nullptr;
  // Looked up on each call instead of keeping a pointer, so an owner that can't be found gives
  // null. The cast also gives null for an actor that isn't a hero.
  return dynamic_cast<Hero*>(field->FindActor(_owner_team_type, _owner_id));
}

void Hero_Ruziv_Tower::HpGain(IntFloat attack_damage) {
  // The tower itself gains nothing: the base isn't called, and with no owner found the gain is
  // lost.
  if (Hero* owner = owner_hero()) owner->HpGain(attack_damage);
}

void Hero_Ruziv_Tower::OnTownHallUpgraded() {
  // The tier looks follow the owner's tier (presentation).
  DefenseTower::OnTownHallUpgraded();
  if (!is_dead()) updateIdleEffect();
}

std::unique_ptr<NavMesh2D_Obstacle> Hero_Ruziv_Tower::CreateObstacle() {
  // A quarter cell around its centre.
  const RVO::Vector2 p = Position();
  // These are half sizes, so the rectangle spans half a cell each way. With a cell of 2 by 1 and
  // the centre at (10, 10), it runs from 9.5 to 10.5 in x and from 9.75 to 10.25 in y.
  const IntFloat hx = _grid_size.x * IntFloat::quarter;
  const IntFloat hy = _grid_size.y * IntFloat::quarter;
  auto obstacle = std::make_unique<NavMesh2D_Obstacle>();
  obstacle->team_type = _team_type;
  obstacle->is_wall = false;
  obstacle->paths = {RVO::Vector2(p.x - hx, p.y - hy), RVO::Vector2(p.x + hx, p.y - hy), RVO::Vector2(p.x + hx, p.y + hy),
                     RVO::Vector2(p.x - hx, p.y + hy)};
  return obstacle;
}
