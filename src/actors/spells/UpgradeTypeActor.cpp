/*
 * Runs upgrade cards that stand on the field, take no damage and strengthen their own team. On
 * spawn a card serves the buildings or heroes that are already there; a building that becomes
 * active later reaches it through InformActivated, which calls OnActorActivated on the team's
 * cards. BlackMine and BlessOfForest walk the field's team list through a pointer that
 * TakeTeamList sets at spawn, while ArousalHero goes through the match's brains. Scene clones are
 * drawn from GameObjectCache: OnDisable gives back the hand marker and the blessing auras, but a
 * black mine's aura is handed to the mine.
 */
#include "actors/spells/UpgradeTypeActor.h"

#include "actors/templates/ActorData.h"
#include "actors/buildings/Building.h"
#include "actors/buildings/Mine.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "actors/units/Hero.h"
#include "actors/BattleServices.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "engine/NameHash.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "field/Field.h"
#include "field/FieldViews.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

constexpr int kCacheTypeEffect = 3;
constexpr int32_t kBuffEffectScale = engine::NameHash("buffeffect_scale");

float BuffEffectScale(const BaseActor& actor) {
  // A value of 0 or less falls back to 1, so the result can be used as a scale without hiding the
  // effect.
  const float scale = actor.actor_data() != nullptr ? actor.actor_data()->GetParam(kBuffEffectScale) : 0.0f;
  return scale > 0.0f ? scale : 1.0f;
}

// A pooled clone of one of the actor's linked scene objects under `parent`,
// at its origin; none when the template lacks the link.
engine::Transform* CloneLink(const BaseActor& actor, std::string_view link, engine::Transform* parent) {
  const ActorData* data = actor.actor_data();
  engine::GameObject* source = data != nullptr ? data->FindLink<engine::GameObject>(link) : nullptr;
  if (source == nullptr) return nullptr;
  engine::Transform* clone = GameObjectCache::Make(source->transform(), kCacheTypeEffect);
  if (clone == nullptr) return nullptr;
  clone->SetParent(parent, false);
  // Set anew for each clone, because a pooled one may come back switched off or moved: ShowAura
  // deactivates auras that later return to the cache.
  clone->SetLocalPosition({0.0f, 0.0f, 0.0f});
  clone->gameObject()->SetActive(true);
  return clone;
}

// Replaces the local scale of the node and of everything below it. The write is needed even for a
// scale of 1, since a pooled clone can still carry the scale of the last building it served.
void ScaleAll(engine::Transform& tr, float s) {
  tr.SetLocalScale({s, s, s});
  for (int i = 0; i < tr.childCount(); ++i) ScaleAll(*tr.GetChild(i), s);
}

void UnderFogView(engine::Transform& effect) {
  Field* field = Field::instance();
  if (field != nullptr) field->views().ApplyFog(effect);
}

// An effect at an actor's shown position, scaled by that actor's
// "buffeffect_scale" when it has one, under the fog view for the other side.
void SpawnScaled(ActorData* effect, BaseActor& at, BaseActor& source) {
  // Lets callers pass the result of a link lookup straight in, found or not.
  if (effect == nullptr) return;
  Effect_Single* e = Effect_Single::Spawn(effect, at.VisualPosition(), Effect_Param::Pop(&source, nullptr));
  // The scale is read from the actor the effect appears on, not from the card that caused it. At 0
  // or less the effect keeps the scale it was spawned with.
  const float scale = at.actor_data() != nullptr ? at.actor_data()->GetParam(kBuffEffectScale) : 0.0f;
  if (e != nullptr && scale > 0.0f) e->transform().SetLocalScale({scale, scale, scale});
}

ActorData* SideLink(const BaseActor& actor, const char* blue, const char* red) {
  ActorData* data = actor.actor_data();
  if (data == nullptr) return nullptr;
  return data->FindLinkActorData(actor.getMyTeamEffectIndex() == 0 ? blue : red);
}

}  // namespace

// --- Base ---

bool UpgradeTypeActor::AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) {
  (void)attacker, (void)damage, (void)damage_type, (void)is_dispersion;
  // The base is not called, so no strike takes hp from the card this way.
  return false;
}

// --- Hand-slot marker (presentation) ---

void UpgradeTypeActor::Init() {
  BaseActor::Init();
  // These entries point into a marker of an earlier use and must not be written through again.
  _list_effect_ori_scale.clear();
  const engine::Screen& screen = gameObject()->engine().screen();
  // Width over height, so 1200 by 1600 gives 0.75. A screen without height counts as not narrow,
  // which avoids dividing by zero. The answer is stored because OnDisable has to undo exactly what
  // MarkHandSlot did.
  _apply_ratio = screen.height > 0 &&
                 static_cast<float>(screen.width) / static_cast<float>(screen.height) < kNarrowScreenRatio;
}

void UpgradeTypeActor::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  BaseActor::Spawn(field_nav_mesh, pos, cell_position);
  MarkHandSlot();
}

void UpgradeTypeActor::MarkHandSlot() {
  const MatchManager* match = MatchManager::instance();
  // The marker is for the local player's own hand, so replays and other brains' cards get none.
  // The last test makes a repeated call harmless while a marker is in place.
  if ((match != nullptr && match->is_replay()) || !isPlayerBrain() || _effect_ui_slot) return;
  engine::Transform* slot = BattleServices::instance().card_hand_slot(ref_id());
  // Without a slot nothing is stored, so a later call can still place the marker.
  if (slot == nullptr) return;
  engine::Transform* marker = CloneLink(*this, "effect_ui_slot", slot);
  if (marker == nullptr) return;
  _effect_ui_slot = marker;
  if (!_apply_ratio) return;
  // Pre-order: the clone's own rect transform first.
  for (engine::RectTransform* rt : marker->gameObject()->GetComponentsInChildren<engine::RectTransform>(true)) {
    engine::Transform& tr = rt->transform();
    // The old scale has to be saved before it is overwritten, as it cannot be worked out again
    // from the narrow one.
    _list_effect_ori_scale.emplace_back(&tr, tr.localScale());
    tr.SetLocalScale({kNarrowMarkerScale, kNarrowMarkerScale, kNarrowMarkerScale});
  }
}

void UpgradeTypeActor::OnDisable() {
  // The saved transforms belong to the marker, so they are touched only while the marker still
  // exists.
  if (engine::Transform* marker = _effect_ui_slot.get()) {
    if (_apply_ratio) {
      // The clone goes back to a shared pool. Without this its next user would get a marker that
      // still has the narrow scale.
      for (auto& [tr, scale] : _list_effect_ori_scale) tr->SetLocalScale(scale);
    }
    if (GameObjectCache::IsValid()) GameObjectCache::Delete(engine::Ref<engine::Transform>(marker));
  }
  _effect_ui_slot = nullptr;
  _list_effect_ori_scale.clear();
  BaseActor::OnDisable();
}

void UpgradeTypeActor::InformActivated(Building& building) {
  Field* field = Field::instance();
  if (field == nullptr) return;
  // By index: a card told of the activation never changes the list.
  const auto& list = field->GetActorList(building.team_type());
  for (size_t i = 0; i < list.size(); ++i) {
    // The flag is a cheap filter ahead of the cast. The cast still decides, because an artifact
    // need not be one of these cards.
    if (!list[i]->is_artifact()) continue;
    if (auto* card = dynamic_cast<UpgradeTypeActor*>(list[i])) card->OnActorActivated(&building);
  }
}

// Any n other than 1 or 2 reads param3, unlike SpellActor::Param, which gives zero outside its
// range.
IntFloat UpgradeTypeActor::Param(int n) const {
  const RefActorBasePower* p = _ref_base_power;
  if (p == nullptr) return IntFloat::zero;
  return n == 1 ? p->param1 : n == 2 ? p->param2 : p->param3;
}

// Keeps the address of the field's own list, not a copy, so actors that join the team later are
// seen too. The list belongs to the field; without a field the pointer is null, and its users test
// for that.
void UpgradeTypeActor::TakeTeamList() {
  Field* field = Field::instance();
  _list_team_actor = field != nullptr ? &field->GetActorList(_team_type) : nullptr;
}

// --- Black mine ---

void BlackMine::Init() {
  UpgradeTypeActor::Init();
  _list_team_actor = nullptr;
}

void BlackMine::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  UpgradeTypeActor::Spawn(field_nav_mesh, pos, cell_position);
  TakeTeamList();
  if (_list_team_actor == nullptr) return;
  for (size_t i = 0; i < _list_team_actor->size(); ++i) {
    auto* mine = dynamic_cast<Mine*>((*_list_team_actor)[i]);
    // A mine still activating is left out here and served by OnActorActivated once it is done.
    if (mine != nullptr && !mine->is_activating()) Apply(*mine);
  }
}

void BlackMine::OnActorActivated(BaseActor* actor) {
  auto* mine = dynamic_cast<Mine*>(actor);
  if (mine != nullptr && !mine->is_activating()) Apply(*mine);
}

void BlackMine::Apply(Mine& mine) {
  // Apply runs again when a mine reports another activation, so the amount follows its state at
  // that time: Param(2) once is_enchanced() holds, Param(1) before.
  mine.SetRefillExtraAddAmount(mine.is_enchanced() ? Param(2) : Param(1), this);
  // Has to come before UpdateHp, which fits the mine's hp to the raised maximum.
  if (MatchCard* card = mine.match_card()) card->SetExtraHP(Param(3));
  // The ratio stays: 300 of 600 with 200 more is 400 of 800.
  mine.UpdateHp();
  ShowOn(mine);
}

// The start effect and the aura of the mine's side; the aura is the mine's
// to give back when it goes.
void BlackMine::ShowOn(Mine& mine) {
  // The start effect is looked up on the mine's template, while the aura below comes from the
  // card's own.
  SpawnScaled(SideLink(mine, "effect_start_blue", "effect_start_red"), mine, *this);
  engine::Transform* aura =
      CloneLink(*this, mine.getMyTeamEffectIndex() == 0 ? "effect_aura_blue" : "effect_aura_red", &transform());
  if (aura == nullptr) return;
  // The aura hangs under the card's object, not the mine's, so CloneLink has put it at the card's
  // origin and it must be moved to the mine.
  aura->SetPosition(mine.transform().position());
  UnderFogView(*aura);
  // A mine told again (its upgrade ends with another activation) has one
  // aura, not one left over from each time.
  mine.ClearExtraEffect();
  mine.SetExtraEffect(aura);
}

// --- Blessing of the forest ---

void BlessOfForest::Init() {
  UpgradeTypeActor::Init();
  _list_team_actor = nullptr;
  // Only forgets the entries. Giving the clones back to the cache is the work of OnDisable.
  _dic_aura.clear();
  _next_refresh_frame = kRefreshFrames;
}

void BlessOfForest::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  engine::Log(" ++++ Spawn - BlessOfForest - ");
  UpgradeTypeActor::Spawn(field_nav_mesh, pos, cell_position);
  TakeTeamList();
  if (_list_team_actor == nullptr) return;
  for (BaseActor* actor : *_list_team_actor) {
    auto* building = dynamic_cast<Building*>(actor);
    // Spawning shows the start effect and heals nobody; the first healing comes when the countdown
    // set in Init runs out.
    if (actor->is_building() && building != nullptr && !building->is_activating()) StartEffect(*building);
  }
}

void BlessOfForest::OnActorActivated(BaseActor* actor) {
  auto* building = dynamic_cast<Building*>(actor);
  if (building != nullptr && !building->is_activating()) StartEffect(*building);
}

void BlessOfForest::doStep() {
  UpgradeTypeActor::doStep();
  HealAround();
}

void BlessOfForest::HealAround() {
  // While the hall is down the countdown stands still.
  const BaseActor* hall = _owner_brain != nullptr ? _owner_brain->town_hall_actor() : nullptr;
  if (_list_team_actor == nullptr || hall == nullptr || hall->is_dead()) return;
  // Counts down to exactly 0 and is refilled at once, so it never goes negative. With an interval
  // of 30, calls 1 to 29 return here and call 30 heals.
  if (--_next_refresh_frame != 0) return;
  _next_refresh_frame = kRefreshFrames;
  ActorData* bless = _actor_data != nullptr ? _actor_data->FindLinkActorData("effect_bless") : nullptr;
  for (size_t i = 0; i < _list_team_actor->size(); ++i) {
    BaseActor* actor = (*_list_team_actor)[i];
    auto* building = dynamic_cast<Building*>(actor);
    if (!actor->is_building() || building == nullptr || building->is_activating()) continue;
    // Unhurt buildings get no healing, no effect and no entry in the statistics.
    if (actor->hp() < actor->hp_max()) {
      actor->Heal(Param(1));
      if (_owner_brain != nullptr) _owner_brain->AddStatistics_HealAmount(Param(1), this, actor);
      SpawnScaled(bless, *actor, *this);
      ShowAura(*building, true);
      // Presentation: the other side's card shows in the local player's view
      // of its deck once one of its blessed buildings is seen.
      if (_inform_when_revealed && !isMyTeam() && actor->IsFogRevealed()) {
        // Cleared so that later rounds of healing do not report the card again.
        _inform_when_revealed = false;
        if (MatchManager* match = MatchManager::instance()) match->OnActorRevealed(this);
      }
    }
    // Healed to full, or full again: the aura rests until the next wound.
    if (actor->hp_ratio() >= 1.0f && aura_of(building) != nullptr) ShowAura(*building, false);
  }
}

// Null has two causes: the building has no entry, or its entry's clone has already gone. ShowAura
// treats both as a need for a new clone.
engine::Transform* BlessOfForest::aura_of(const Building* building) const {
  for (const Aura& a : _dic_aura) {
    if (a.building == building) return a.clone.get();
  }
  return nullptr;
}

void BlessOfForest::ShowAura(Building& building, bool on) {
  engine::Transform* aura = aura_of(&building);
  // A clone is made only to be shown. Switching off an aura that does not exist does nothing.
  if (aura == nullptr && on) {
    aura = CloneLink(*this, "effect_aura", &building.transform());
    if (aura == nullptr) return;
    ScaleAll(*aura, BuffEffectScale(building));
    UnderFogView(*aura);
    RemoveAura(&building);  // a clone the pool took back
    // With the stale entry removed just before, each building has at most one entry, which
    // RemoveAura and aura_of rely on when they stop at the first match.
    _dic_aura.push_back({&building, aura});
  }
  // Writes the active state only when it changes, so an aura already showing is left alone on each
  // further heal.
  if (aura != nullptr && aura->gameObject()->activeSelf() != on) aura->gameObject()->SetActive(on);
}

void BlessOfForest::RemoveAura(Building* building) {
  for (size_t i = 0; i < _dic_aura.size(); ++i) {
    if (_dic_aura[i].building != building) continue;
    // An entry whose clone is already gone is still erased; there is just nothing to give back.
    if (engine::Transform* clone = _dic_aura[i].clone.get()) {
      GameObjectCache::Delete(engine::Ref<engine::Transform>(clone));
    }
    _dic_aura.erase(_dic_aura.begin() + static_cast<std::ptrdiff_t>(i));
    // Leaves right after the erase, which has shifted the later entries and made the index stale.
    return;
  }
}

void BlessOfForest::OnDisable() {
  UpgradeTypeActor::OnDisable();
  // When the cache is no longer there, no clone can be given back, but the entries are dropped all
  // the same.
  if (GameObjectCache::IsValid()) {
    for (Aura& a : _dic_aura) {
      if (engine::Transform* clone = a.clone.get()) GameObjectCache::Delete(engine::Ref<engine::Transform>(clone));
    }
  }
  _dic_aura.clear();
}

void BlessOfForest::StartEffect(const BaseActor& building) const {
  ActorData* start = _actor_data != nullptr ? _actor_data->FindLinkActorData("effect_start") : nullptr;
  // The casts only meet SpawnScaled's parameter types, which are not const because the effect
  // parameters take a plain actor pointer.
  SpawnScaled(start, const_cast<BaseActor&>(building), const_cast<BlessOfForest&>(*this));
}

// --- Hero arousal ---

void ArousalHero::Init() {
  UpgradeTypeActor::Init();
  // Looked up once and then kept when the same object is initialised again.
  if (_effect_hp_gain == nullptr && _actor_data != nullptr) {
    _effect_hp_gain = _actor_data->FindLinkActorData("effect_hp_gain");
  }
}

void ArousalHero::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  engine::Log(" ++++ Spawn - Apply Hero Arousal - ");
  UpgradeTypeActor::Spawn(field_nav_mesh, pos, cell_position);
  MatchManager* match = MatchManager::instance();
  if (match == nullptr) return;
  for (MatchBrain* brain : match->brains()) {
    // Covers all brains of the team, so allies' heroes are aroused as well as the caster's.
    if (brain == nullptr || brain->team_type() != _team_type) continue;
    MatchCard_Hero* card = brain->hero();
    if (card == nullptr) continue;
    // The arousal is set on the card, whatever its state, so it does not depend on a hero actor
    // being present.
    card->SetArousal(_ref_base_power, this);
    if (card->state() == 1) {
      // The card's hp is read after SetArousal, so the actor receives the value that already takes
      // the arousal into account.
      if (auto* hero = dynamic_cast<Hero*>(brain->hero_actor())) hero->UpdateCurrentHp(card->hp());
    }
  }
}

void ArousalHero::doStep() {
  UpgradeTypeActor::doStep();
  MatchManager* match = MatchManager::instance();
  if (match == nullptr) return;
  for (MatchBrain* brain : match->brains()) {
    if (brain == nullptr || brain->team_type() != _team_type) continue;
    MatchCard_Hero* card = brain->hero();
    if (card == nullptr || card->state() != 1) continue;
    // Repeated each step with the actor asked for anew, so a hero that appears after the card's
    // spawn also gets the effect, and no pointer to an earlier one is kept.
    if (auto* hero = dynamic_cast<Hero*>(brain->hero_actor())) hero->SetArousalEffect(nullptr, _effect_hp_gain);
  }
}
