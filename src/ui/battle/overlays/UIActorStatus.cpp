/*
 * Draws and moves the hit-point bar of one actor. Setup binds the actor, clears what an earlier
 * one left and draws once; Update then follows the position each frame and calls UpdateStatus only
 * when a watched counter, the team or the fog cell changed. UpdateStatus asks GaugeWanted whether
 * to show, lets showGauge switch between the single gauge and the two-team one, and fills
 * whichever applies. UpdateStatus, UpdatePosition and showGauge are virtual and already run inside
 * Setup, so a derived bar must have the state they read ready before it calls the base Setup.
 */
#include "ui/battle/overlays/UIActorStatus.h"

#include <algorithm>

#include "actors/BaseActor.h"
#include "actors/buildings/TownHall.h"
#include "actors/units/Hero.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "field/Field.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActorBasePower.h"
#include "ui/framework/popup/PartLink.h"
#include "actors/buildings/Camp_3v3.h"
#include "actors/buildings/TownHall_3v3_Sub.h"
#include "match/brain/MatchBrain.h"
#include "ui/battle/overlays/BattleDebug.h"
#include "ui/battle/views/FieldSight.h"

namespace {
constexpr int32_t kHit = engine::NameHash("hit");
// The pool group of the ticks.
constexpr int kTickPool = 1;
constexpr int32_t kTeamMatchType = 12;
constexpr int kOwnTeamMatchSprite = 3;
}  // namespace

void UIActorStatus::SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr && o->activeSelf() != active) o->SetActive(active);
}

void UIActorStatus::SetFill(engine::Image* image, float fill) {
  if (image != nullptr) image->set_fillAmount(fill);
}

void UIActorStatus::Awake() {
  engine::GameObject& self = *gameObject();
  gauge_animator = PartLink::Own(gauge_animator, self);
  gauge_root = PartLink::OwnObject(gauge_root, self);
  hp_gauge = PartLink::Own(hp_gauge, self);
  hp_gauge_highlight = PartLink::Own(hp_gauge_highlight, self);
  hp_gauge_stroke = PartLink::Own(hp_gauge_stroke, self);
  level = PartLink::Own(level, self);
  gauge_team_my_root = PartLink::OwnObject(gauge_team_my_root, self);
  gauge_team_my_hp_gauge = PartLink::Own(gauge_team_my_hp_gauge, self);
  gauge_team_opponent_root = PartLink::OwnObject(gauge_team_opponent_root, self);
  gauge_team_opponent_hp_gauge = PartLink::Own(gauge_team_opponent_hp_gauge, self);
  for (engine::Image*& stroke : team_hp_gauge_stroke) stroke = PartLink::Own(stroke, self);
  gauge_grid_list_team_.clear();
  // Ticks belong to the bar that made them, never to a template's copy.
  gauge_grid_list_.clear();
}

bool UIActorStatus::LocalTeam() const { return actor_ != nullptr && actor_->isMyTeam(); }

// With no field or no match to judge by, the actor counts as seen and its bar is not held back.
bool UIActorStatus::Seen() const {
  const Field* field = Field::instance();
  const MatchManager* match = MatchManager::instance();
  if (actor_ == nullptr || field == nullptr || match == nullptr) return true;
  return FieldSight(*field, *match).Shows(*actor_);
}

// Picks the entry in the sprite and colour lists: 0 for the local team, 1 for others, and 3 in
// match type 12 for actors of the player's brain other than heroes and town halls.
int UIActorStatus::getHPGaugeSpriteIndex() const {
  const MatchManager* match = MatchManager::instance();
  if (match != nullptr && match->match_type() == kTeamMatchType && actor_->isPlayerBrain() &&
      dynamic_cast<const Hero*>(actor_) == nullptr && dynamic_cast<const TownHall*>(actor_) == nullptr) {
    return kOwnTeamMatchSprite;
  }
  return LocalTeam() ? 0 : 1;
}

void UIActorStatus::Setup(BaseActor* actor) {
  actor_ = actor;
  team_type_ = actor->team_type();
  // A bar set up again may carry the place of its former actor; forgetting it makes UpdatePosition
  // below place the bar anew.
  placement_.Forget();
  PickSprites();
  UpdatePosition();
  show_level_ = !LocalTeam();
  if (level != nullptr) SetActive(level->gameObject(), show_level_);
  // The flag and the roots are cleared together because UpdateStatus calls showGauge only when the
  // flag changes. A root left on with the flag off would stay on.
  show_gauge_ = false;
  SetActive(gauge_root, false);
  SetActive(gauge_team_my_root, false);
  SetActive(gauge_team_opponent_root, false);
  fog_revision_ = -1;
  // With this at -1 the first Update after Setup redraws the status once more, even if the actor
  // has not changed.
  revision_ = -1;
  fog_out_ = false;
  fog_cell_ = {-1, -1};
  // The old ticks must go here: the grid updates leave ticks alone when their number fits, so a
  // new actor with as many segments would inherit the former one's tick colours.
  RemoveAllGaugeGrid();
  RemoveTeamGaugeGrid();
  UpdateStatus();
}

void UIActorStatus::Update() {
  if (actor_ == nullptr) return;
  UpdatePosition();
  if (actor_->team_type() != team_type_) {
    team_type_ = actor_->team_type();
    ChangeTeamType();
    // Forces the status update below, since a change of team need not have moved the counter last
    // seen.
    revision_ = -1;
  }
  const MatchManager* match = MatchManager::instance();
  // Only bars of other teams depend on the fog. The local team's bars skip this branch and watch
  // the actor's counter alone.
  if (!LocalTeam() && match != nullptr) {
    const int32_t fog = match->match_fog().revision;
    // A unit walking into a cell the player does not see moves neither
    // counter: its cell is watched too, so its bar never shows in the fog.
    const IntVector2 cell = match->match_fog().makeGridPos(actor_->Position());
    if (fog != fog_revision_ || actor_->revision() != revision_ || cell != fog_cell_) {
      fog_revision_ = fog;
      revision_ = actor_->revision();
      fog_cell_ = cell;
      UpdateStatus();
    }
    return;
  }
  if (actor_->revision() != revision_) {
    revision_ = actor_->revision();
    UpdateStatus();
  }
}

void UIActorStatus::UpdatePosition() { PlaceAt(actor_->status_position()); }

// Most bars stand still from frame to frame (buildings, units in place):
// their place is kept rather than walked back down their parent chain.
void UIActorStatus::PlaceAt(Vector2f at) {
  const engine::Transform* field = actor_->transform().parent();
  if (placement_.Holds(transform(), field, at)) return;
  const Vector3f local{at.x, at.y, 0.0f};
  transform().SetPosition(field != nullptr ? field->TransformPoint(local) : local);
  placement_.Remember(transform(), field, at);
}

void UIActorStatus::PickSprites() {
  const size_t sprite = static_cast<size_t>(getHPGaugeSpriteIndex());
  // An index past the end of a list leaves that sprite or colour as it was: index 3 needs a list
  // of at least four entries.
  if (hp_gauge != nullptr && sprite < gauge_sprites.size()) hp_gauge->set_sprite(gauge_sprites[sprite]);
  if (hp_gauge != nullptr && sprite < gauge_colors.size()) hp_gauge->set_color(gauge_colors[sprite]);
  if (hp_gauge_stroke != nullptr && sprite < gauge_stoke_sprites.size()) {
    hp_gauge_stroke->set_sprite(gauge_stoke_sprites[sprite]);
  }
}

void UIActorStatus::ChangeTeamType() {
  SetActive(gauge_root, false);
  if (Neutral()) {
    showGauge_Neutrality(true);
    return;
  }
  showGauge_Neutrality(false);
  PickSprites();
  // The ticks keep their places after a change of side and only take the other colour, as the
  // number of segments is checked elsewhere.
  const size_t colour = LocalTeam() ? 0 : 1;
  for (engine::Image* tick : gauge_grid_list_) {
    if (colour < gauge_grid_colors.size()) tick->set_color(gauge_grid_colors[colour]);
  }
}

bool UIActorStatus::checkHpForShowGauge(const BaseActor& actor) {
  const auto* camp = dynamic_cast<const Camp_3v3*>(&actor);
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  // Only a neutral camp, revealed from the fog, in a match with a player is asked per team; if one
  // of these fails, the actor's own hit points decide.
  if (actor.team_type() >= 2 && camp != nullptr && actor.IsFogRevealed() && player != nullptr) {
    return camp->GetShowHpGauge(player->team_type());
  }
  return actor.HpForShowGauge();
}

// The order of the tests matters: the debug switch beats everything, a neutral actor on a 3v3 map
// shows even unhurt, and only then do team, fog and damage count. The fog verdict is also left in
// fog_out_, which derived bars read right after the base UpdateStatus.
bool UIActorStatus::GaugeWanted() {
  const bool damaged = checkHpForShowGauge(*actor_) && actor_->can_pick();
  if (battle_debug::GaugesAll()) {
    // Everything shows: nothing counts as hidden by the fog.
    fog_out_ = false;
    return true;
  }
  const MatchManager* match = MatchManager::instance();
  if (Neutral() && match != nullptr && match->is_3v3_map_style()) return true;
  if (LocalTeam()) return damaged;
  fog_out_ = !Seen();
  return !fog_out_ && damaged;
}

void UIActorStatus::UpdateStatus() {
  const bool show = GaugeWanted();
  if (show != show_gauge_) {
    show_gauge_ = show;
    showGauge(show);
  }
  // Works once per Setup: the first status update turns the level label off and later ones leave
  // it alone.
  if (show_level_) {
    show_level_ = false;
    if (level != nullptr) SetActive(level->gameObject(), false);
  }
  if (!show_gauge_) return;
  if (Neutral()) {
    FillTeamHalves();
    return;
  }
  if (hp_gauge == nullptr) return;
  // The old fill has to be read before it is overwritten, as the two decide the animation: 0.8 to
  // 0.6 plays the hit, 0.6 to 0.8 the heal, and an equal value plays nothing.
  const float old = hp_gauge->fillAmount();
  const float now = actor_->hp_ratio();
  SetFill(hp_gauge, now);
  SetFill(hp_gauge_highlight, now);
  if (old > now) StartHitAnimation();
  else if (old < now) StartHealAnimation();
}

// The single gauge and the two-team gauge exclude each other, so showing one always turns the
// other's roots off. Ticks are brought up to date only when a gauge is shown.
void UIActorStatus::showGauge(bool show) {
  if (Neutral()) {
    showGauge_Neutrality(show);
    SetActive(gauge_root, false);
    return;
  }
  showGauge_Neutrality(false);
  SetActive(gauge_root, show);
  if (show) UpdateGaugeGrid(false);
}

void UIActorStatus::showGauge_Neutrality(bool show) {
  SetActive(gauge_team_my_root, show);
  SetActive(gauge_team_opponent_root, show);
  if (show) UpdateTeamGaugeGrid(false);
}

void UIActorStatus::FillTeamHalves() {
  const auto* camp = dynamic_cast<const Camp_3v3*>(actor_);
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  if (camp != nullptr && player != nullptr) {
    // A camp keeps a separate ratio for each team, so the halves can differ. An actor that is
    // neither camp nor neutral sub hall ends below with the same ratio in both.
    SetFill(gauge_team_my_hp_gauge, camp->GetHpRatio(player->team_type()));
    SetFill(gauge_team_opponent_hp_gauge, camp->GetHpRatio(player->opponent_team_type()));
    return;
  }
  // A neutral sub hall of a team match: each side's share of taking it.
  if (const auto* hall = dynamic_cast<const TownHall_3v3_Sub_NoTeam*>(actor_); hall != nullptr && match != nullptr) {
    // The hall counts its sides as 0 and 1. If team 0 is the local one, the local half reads side
    // 0 and the other half side 1; otherwise they swap.
    const int local = match->isMyTeam(0) ? 0 : 1;
    SetFill(gauge_team_my_hp_gauge, hall->GetHpRatio(local));
    SetFill(gauge_team_opponent_hp_gauge, hall->GetHpRatio(1 - local));
    return;
  }
  SetFill(gauge_team_my_hp_gauge, actor_->hp_ratio());
  SetFill(gauge_team_opponent_hp_gauge, actor_->hp_ratio());
}

void UIActorStatus::UpdateTeamGaugeGrid(bool force) {
  if (!Neutral() || team_hp_gauge_stroke.size() < 2 || team_hp_gauge_stroke[0] == nullptr) return;
  const RefActorBasePower* power = actor_ != nullptr ? actor_->ref_base_power() : nullptr;
  const int32_t n = power != nullptr ? power->hp_grid : 1;
  // Both halves carry n - 1 ticks in one list, so four segments make 2 * 3 = 6. A matching count
  // means there is nothing to rebuild unless forced.
  if (!force && static_cast<int32_t>(gauge_grid_list_team_.size()) == 2 * std::max(n - 1, 0)) return;
  RemoveTeamGaugeGrid();
  if (n <= 1 || gauge_grid_source == nullptr) return;
  auto* stroke0 = team_hp_gauge_stroke[0]->gameObject()->GetComponent<engine::RectTransform>();
  if (stroke0 == nullptr) return;
  // The first stroke's size serves both halves, so the two strokes are expected to be equally
  // large.
  const float w = stroke0->size().x;
  const float h = stroke0->size().y;
  for (int32_t i = 1; i < n; ++i) {
    for (size_t k = 0; k < 2; ++k) {
      engine::Image* stroke = team_hp_gauge_stroke[k];
      if (stroke == nullptr) continue;
      engine::Image* tick = GameObjectCache::Make(*gauge_grid_source, &stroke->transform(), kTickPool);
      if (k < gauge_grid_colors.size()) tick->set_color(gauge_grid_colors[k]);
      auto* rect = tick->gameObject()->GetComponent<engine::RectTransform>();
      rect->SetAnchorMin({0.0f, 0.5f});
      rect->SetAnchorMax({0.0f, 0.5f});
      rect->SetSizeDelta({1.0f, h});
      // Measured from the left edge: with a width of 120 and four segments the ticks stand at 30,
      // 60 and 90.
      rect->SetAnchoredPosition({w / static_cast<float>(n) * static_cast<float>(i), 0.0f});
      gauge_grid_list_team_.push_back(tick);
    }
  }
}

void UIActorStatus::RemoveTeamGaugeGrid() {
  for (engine::Image* tick : gauge_grid_list_team_) GameObjectCache::Delete(&tick->transform());
  gauge_grid_list_team_.clear();
}

void UIActorStatus::StartHitAnimation() {
  if (gauge_animator != nullptr) gauge_animator->SetTrigger(kHit);
}

void UIActorStatus::UpdateGaugeGrid(bool force) {
  const RefActorBasePower* power = actor_ != nullptr ? actor_->ref_base_power() : nullptr;
  // An actor without a base power row counts as one segment and gets no ticks.
  const int32_t n = power != nullptr ? power->hp_grid : 1;
  if (!force && static_cast<int32_t>(gauge_grid_list_.size()) == std::max(n - 1, 0)) return;
  RemoveAllGaugeGrid();
  if (n <= 1 || gauge_grid_source == nullptr || hp_gauge_stroke == nullptr) return;
  auto* stroke = hp_gauge_stroke->gameObject()->GetComponent<engine::RectTransform>();
  if (stroke == nullptr) return;
  const float w = stroke->size().x;
  const float h = stroke->size().y;
  const size_t colour = LocalTeam() ? 0 : 1;
  for (int32_t i = 1; i < n; ++i) {
    engine::Image* tick = GameObjectCache::Make(*gauge_grid_source, &hp_gauge_stroke->transform(), kTickPool);
    if (colour < gauge_grid_colors.size()) tick->set_color(gauge_grid_colors[colour]);
    auto* rect = tick->gameObject()->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    rect->SetSizeDelta({1.0f, h});
    // Tick i stands at i / n of the stroke's width: 100 wide with five segments gives 20, 40, 60
    // and 80. The two ends get no tick.
    rect->SetAnchoredPosition({w / static_cast<float>(n) * static_cast<float>(i), 0.0f});
    gauge_grid_list_.push_back(tick);
  }
}

void UIActorStatus::RemoveAllGaugeGrid() {
  // The ticks go back to the cache before the list forgets them, since the list is the bar's only
  // record of them.
  for (engine::Image* tick : gauge_grid_list_) GameObjectCache::Delete(&tick->transform());
  gauge_grid_list_.clear();
}
