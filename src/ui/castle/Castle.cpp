#include "ui/castle/Castle.h"

#include <algorithm>
#include <cmath>

#include "actors/Command.h"
#include "actors/effects/Effect_ConstructBuilding.h"
#include "actors/effects/Effect_TownHallBurning.h"
#include "actors/templates/ActorData.h"
#include "actors/units/Character.h"
#include "engine/scene/GameObjectCache.h"
#include "app/bundles/AssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "engine/ui/graphics/Image.h"
#include "field/castle/CastlePick.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/overlays/UIActorBubble.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/input/FieldInputModule.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/quests/UserQuest.h"
#include "refdata/quests/RefQuest.h"

namespace {

constexpr float kBadgeSize = 56.0f;
constexpr engine::Color kHeroColor{0.95f, 0.78f, 0.3f, 1.0f};
constexpr engine::Color kUnitColor{0.45f, 0.7f, 0.95f, 1.0f};

Vector2f ToFloat(RVO::Vector2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
RVO::Vector2 ToField(Vector2f v) { return RVO::Vector2(v.x, v.y); }

void PlayerRoster(CastleRosterSource& source) {
  UserDataManager& data = UserDataManager::instance();
  for (const auto& card : data.card_list()) {
    if (card != nullptr) source.cards.push_back(card->ref_data());
  }
  for (const auto& quest : data.quest_list()) {
    if (quest == nullptr) continue;
    const RefQuest* row = quest->ref_data();
    source.quests.push_back({quest->slot_id, quest->is_proceeding() || quest->is_complete(), row != nullptr ? row->client_id : 0});
  }
  AssetBundleManager* bundles = AssetBundleManager::instance();
  source.half_size_atlas = bundles != nullptr && bundles->isUseHalSizeAtlas();
}

const RefActor* FindRow(int32_t id) { return RefActor::GetActor(id, false); }

}  // namespace

CastleHooks& Castle::hooks() {
  static CastleHooks hooks;
  return hooks;
}

CastleCrowdHooks Castle::CrowdHooks() {
  CastleCrowdHooks h;
  h.now = [this] { return engine().time().time(); };
  h.busy = [] { return hooks().busy && hooks().busy(); };
  h.roster_source = PlayerRoster;
  h.card_revision = [] { return UserDataManager::instance().new_card_revision(); };
  h.quest_revision = [] { return UserDataManager::instance().quest_revision(); };
  h.card_level = [](int32_t id) {
    const auto card = UserDataManager::instance().FindCard(id);
    return card != nullptr ? std::max(1, card->level) : 0;
  };
  h.quest_names = [](int32_t id) {
    std::vector<std::shared_ptr<UserQuest>> quests;
    UserDataManager::instance().FindQuestByClientID(id, quests);
    return !quests.empty();
  };
  h.find_actor = FindRow;
  h.closest_safe = [this](RVO::Vector2 pos, RVO::Vector2& safe) { return _navigation.ClosestSafe(pos, safe); };
  h.spawn = [this](CastleMember& m) { return Spawn(m); };
  h.release = [this](CastleMember& m) { Release(m); };
  h.step = [this] { StepActors(); };
  h.step_navigation = [this] { StepNavigation(); };
  h.select = [this](const CastleMember& m, bool on) {
    Badge* badge = FindBadge(m.id);
    if (badge == nullptr) return;
    badge->selected = on;
    if (on) {
      badge->actor->OnSelected();
    } else {
      badge->actor->OnUnselected();
    }
    PlaceBadges();
  };
  h.walk_to = [this](const CastleMember& m, RVO::Vector2 pos) {
    if (Character* actor = ActorOf(m.id)) {
      CastleActors::Scope scope(_cast, _crowd->ticks());
      actor->StartCommand_InCastle_ForceMove(pos);
    }
    if (target_pos_effect != nullptr) {
      if (auto* rect = target_pos_effect->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(ToFloat(pos));
      target_pos_effect->SetActive(true);
      _marker_end = engine().time().time() + kMarkerSeconds;
    }
  };
  // The hero's attack show; its badge swells while it lasts.
  h.show_attack = [this](const CastleMember& m) {
    Character* actor = ActorOf(m.id);
    if (actor == nullptr) return;
    {
      CastleActors::Scope scope(_cast, _crowd->ticks());
      actor->StartCommand_InCastle_ShowAttackAnimation();
    }
    PlaceBadges();
  };
  h.open_bot_training = [] {
    if (hooks().open_bot_training) hooks().open_bot_training();
  };
  return h;
}

Castle::~Castle() {
  if (_instance == this) _instance = nullptr;
}

void Castle::Awake() {
  _instance = this;
  _crowd = std::make_unique<CastleCrowd>(CrowdHooks());
  // An actor's own leaving (its disappearance) goes through the cast, by
  // the member it belongs to.
  _cast.on_leave = [this](BaseActor* actor) {
    for (const Badge& badge : _badges) {
      if (badge.actor == actor) _crowd->RemoveActor(badge.member_id);
    }
  };
  if (target_pos_effect != nullptr) target_pos_effect->SetActive(false);
}

void Castle::OnDestroy() {
  ReleaseInput();
  // The actors leave the castle's crowd while it stands.
  {
    CastleActors::Scope scope(_cast, _crowd->ticks());
    _cast.Clear();
  }
  if (_instance == this) _instance = nullptr;
}

// The castle is the field on show: its rectangle (half a cell inside its
// edge), its mesh, and the flag by which characters and shots know they are
// in the lobby. A match's field writes all three again when it is made.
void Castle::PublishInput() {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr || !_navigation.prepared()) return;
  FieldInputModule::changeFieldTransform(rect, _navigation.grid_size().x * IntFloat::half);
  FieldInputModule::set_nav_mesh(&_navigation.simulator().nav_mesh());
  FieldInputModule::set_is_castle(true);
}

// Taken back when the castle is hidden (a match starts) or goes away, so no
// reader keeps its mesh or takes the lobby's flag for a battle. Behind a
// lobby screen it stays published: no other field is shown then.
void Castle::ReleaseInput() {
  if (!_navigation.prepared() || FieldInputModule::nav_mesh() != &_navigation.simulator().nav_mesh()) return;
  FieldInputModule::set_nav_mesh(nullptr);
  FieldInputModule::set_is_castle(false);
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (rect != nullptr && FieldInputModule::rt_field() == rect) FieldInputModule::changeFieldTransform(nullptr, IntFloat::zero);
}

void Castle::PrepareField() {
  const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  const Vector2f size = rect != nullptr ? rect->size() : Vector2f{720, 720};
  ResetEffects();
  _crowd->Reset();
  _navigation.Prepare(size, castle_data);
  _speed = static_cast<float>(_navigation.param().maxSpeed);
  const auto positions = [](const std::vector<engine::GameObject*>& markers) {
    std::vector<RVO::Vector2> out;
    for (engine::GameObject* marker : markers) {
      const auto* at = marker != nullptr ? marker->GetComponent<engine::RectTransform>() : nullptr;
      if (at != nullptr) out.push_back(ToField(at->anchoredPosition()));
      if (marker != nullptr) marker->SetActive(false);
    }
    return out;
  };
  _crowd->Prepare(positions(hero_positions), positions(unit_positions));
  Show();
}

// The castle's clock and geometry are set only while it steps its actors
// (CastleActors::Scope), so a match in between finds its own.
void Castle::Show() {
  gameObject()->SetActive(true);
  PublishInput();
  _crowd->Show();
}

void Castle::Hide() {
  if (blurred_background != nullptr) blurred_background->gameObject()->SetActive(false);
  _crowd->Hide();
  ReleaseInput();
  gameObject()->SetActive(false);
}

void Castle::Update() {
  _crowd->Update();
  if (_marker_end != 0.0f && engine().time().time() >= _marker_end) _marker_end = 0.0f;
}

// A hero wears its current skin's template; the row's own stands in where
// that one is missing (or for any other character).
ActorData* Castle::GetActorDataSource(const RefActor& row) {
  if (row.type == CastleRoster::kTypeHero) {
    if (ActorData* skinned = FindTemplate(SkinManager_Client::instance().GetCurrentIngameSkinName(row.id))) return skinned;
  }
  return FindTemplate(row.actor_data);
}

// Templates are named without their folder; the catalogue holds them under
// "Actor/", some at their bare name.
ActorData* Castle::FindTemplate(const std::string& asset) {
  if (asset.empty()) return nullptr;
  auto& templates = engine::Engine::Instance().templates();
  engine::GameObject* t = templates.Find("Actor/" + asset);
  if (t == nullptr) t = templates.Find(asset);
  return t != nullptr ? t->GetComponent<ActorData>() : nullptr;
}

// The battle's actor of the member, in the castle's world: at the gate,
// scaled for the castle, facing the viewer, walking to its slot.
bool Castle::Spawn(CastleMember& member) {
  if (actor_root == nullptr) return false;
  ActorData* data = GetActorDataSource(*member.ref_actor);
  if (data == nullptr) {
    engine::LogWarning("castle: no actor template for {0}", member.ref_actor->id);
    return false;
  }
  if (_actor_holder == nullptr) {
    _actor_holder = engine::GameObject::Create("Actors");
    _actor_holder->SetParent(actor_root, false);
  }
  Character* actor = nullptr;
  {
    CastleActors::Scope scope(_cast, _crowd->ticks());
    actor = _cast.Spawn(data, *member.ref_actor, member.level, member.entry_position, member.id,
                        &_actor_holder->transform());
    if (actor == nullptr) return false;
    actor->castle_slot_index = member.slot_index;
    actor->castle_slot_position = member.slot_position;
    const Vector3f s = actor->transform().localScale();
    actor->transform().SetLocalScale({s.x * castle_unit_scale, s.y * castle_unit_scale, s.z * castle_unit_scale});
    actor->SetLookDir(actor->Position() + RVO::Vector2(0, -1));
    actor->StartCommand_InCastle_ForceMove(member.slot_position);
  }
  const bool hero = member.ref_actor->type == CastleRoster::kTypeHero;
  engine::Image* badge = WidgetSamples::Panel("Actor" + std::to_string(member.ref_actor->id), actor_root,
                                             ToFloat(member.entry_position), {kBadgeSize, kBadgeSize},
                                             hero ? kHeroColor : kUnitColor);
  // The badge names the template it stands for (a new skin shows).
  const std::string& look = data->gameObject()->name();
  // Wider than the badge: the name at the least letter a reader reads.
  WidgetSamples::Outlined(
      WidgetSamples::Label("Look", badge->gameObject(), {0, 0}, {kBadgeSize * 3, 30}, 12, look.substr(look.rfind('/') + 1)));
  member.actor = badge->gameObject();
  _badges.push_back({member.id, badge->gameObject(), actor});
  // Quest bubbles ride on the badge: it is drawn where the actor stands,
  // placed from the actor's own position every step.
  if (hooks().callback_add_actor) hooks().callback_add_actor(member.ref_actor->id, badge->gameObject());
  AddResidentBubble(*member.ref_actor, actor);
  return true;
}

// The goblin market's and the training soldier's bubbles, while they stand
// in the castle.
void Castle::AddResidentBubble(const RefActor& row, Character* actor) {
  UIActorBubbleRoot* bubbles = UIActorBubbleRoot::instance();
  if (bubbles == nullptr) return;
  if (row.id == Const::ActorID_Soldier) bubbles->AddActorBubble(actor, UIActorBubbleRoot::BubbleType::TraningSoldier);
  if (row.id == Const::ActorID_GoblinMarket) bubbles->AddActorBubble(actor, UIActorBubbleRoot::BubbleType::GoblinShop);
}

// Out of the castle's world and back to its pool, through the actor's own
// release.
void Castle::Release(CastleMember& member) {
  auto it = std::find_if(_badges.begin(), _badges.end(), [&](const Badge& b) { return b.member_id == member.id; });
  if (it == _badges.end()) return;
  if (hooks().callback_remove_actor) hooks().callback_remove_actor(it->object);
  if (UIActorBubbleRoot* bubbles = UIActorBubbleRoot::instance()) bubbles->RemoveActorBubble(it->actor);
  {
    CastleActors::Scope scope(_cast, _crowd->ticks());
    _cast.RemoveNow(it->actor);
  }
  engine::GameObject::Destroy(it->object);
  _badges.erase(it);
}

void Castle::StepActors() {
  CastleActors::Scope scope(_cast, _crowd->ticks());
  _cast.StepActors();
}

// The navigation world after the removals; each badge then stands where
// its actor is.
void Castle::StepNavigation() {
  {
    CastleActors::Scope scope(_cast, _crowd->ticks());
    _cast.StepNavigation();
  }
  PlaceBadges();
}

// A badge stands where its actor stands, swollen while the actor shows its
// attack, a little larger while it is pressed.
void Castle::PlaceBadges() {
  for (Badge& badge : _badges) {
    const Command* command = badge.actor->cur_command();
    const bool attack = command != nullptr && command->type == Const::CommandType::InCastle_ShowAttackAnimation;
    const float scale = attack ? 1.5f : badge.selected ? 1.25f : 1.0f;
    badge.object->transform().SetLocalScale(Vector3f{scale, scale, 1.0f});
    badge.object->GetComponent<engine::RectTransform>()->SetAnchoredPosition(ToFloat(badge.actor->Position()));
  }
}

// Effects a castle actor left behind (a building's construction, a burning
// town hall) go back to their pools.
void Castle::ResetEffects() {
  if (_actor_holder == nullptr) return;
  for (auto* effect : _actor_holder->GetComponentsInChildren<Effect_ConstructBuilding>(true)) {
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&effect->transform()));
  }
  for (auto* effect : _actor_holder->GetComponentsInChildren<Effect_TownHallBurning>(true)) {
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&effect->transform()));
  }
}

Character* Castle::ActorOf(int member_id) const {
  const Badge* badge = FindBadge(member_id);
  return badge != nullptr ? badge->actor : nullptr;
}

Castle::Badge* Castle::FindBadge(int member_id) {
  for (Badge& badge : _badges) {
    if (badge.member_id == member_id) return &badge;
  }
  return nullptr;
}

const Castle::Badge* Castle::FindBadge(int member_id) const {
  for (const Badge& badge : _badges) {
    if (badge.member_id == member_id) return &badge;
  }
  return nullptr;
}

Vector2f Castle::BadgePosition(int member_id) const {
  const Badge* badge = FindBadge(member_id);
  return badge != nullptr ? ToFloat(badge->actor->Position()) : Vector2f{};
}

// Every badge within the pick radius (x counted in the cells' proportion)
// is a candidate; a flier goes first, then the one drawn in front (a later
// badge is drawn over an earlier one).
int Castle::PickActor(Vector2f local) const {
  const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  const Vector2f size = rect != nullptr ? rect->size() : Vector2f{720, 720};
  const float aspect = (size.x / kGridCountX) / (size.y / kGridCountY);
  _pick_candidates.clear();
  for (size_t i = 0; i < _badges.size(); ++i) {
    const Badge& badge = _badges[i];
    if (!badge.actor->can_pick()) continue;
    const Vector2f at = badge.object->GetComponent<engine::RectTransform>()->anchoredPosition();
    const float dx = (local.x - at.x) / aspect, dy = local.y - at.y;
    if (std::sqrt(dx * dx + dy * dy) > kPickRadius + kBadgeSize / 2) continue;
    _pick_candidates.push_back({badge.member_id, badge.actor->is_air_unit(), static_cast<int>(i)});
  }
  return CastlePick::First(_pick_candidates);
}

std::optional<Vector2f> Castle::Local(Vector2f screen) const {
  const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return std::nullopt;
  return engine::ScreenPointToLocalPoint(*rect, screen);
}

void Castle::OnPointerDown(engine::PointerEventData& data) {
  if (hooks().busy && hooks().busy()) return;
  const std::optional<Vector2f> at = Local(data.position);
  if (!at) return;
  _crowd->Press(PickActor(*at), ToField(*at));
}

// Released over another part of the interface, it only unselects; a
// release off the castle's rectangle leaves the press for the next one.
void Castle::OnPointerUp(engine::PointerEventData& data) {
  const std::optional<Vector2f> at = Local(data.position);
  const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (!at || rect == nullptr || std::abs(at->x) > rect->size().x / 2 || std::abs(at->y) > rect->size().y / 2) return;
  const bool over_ui = data.pointerEnter != nullptr && data.pointerEnter != gameObject() &&
                       !data.pointerEnter->IsChildOf(*gameObject());
  _crowd->Release(ToField(*at), over_ui);
}
