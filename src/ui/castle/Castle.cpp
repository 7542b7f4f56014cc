#include "ui/castle/Castle.h"

#include <algorithm>
#include <cmath>

#include "actors/templates/ActorData.h"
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
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/input/FieldInputModule.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/SkinManager_Client.h"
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
  h.step = [this] { StepBadges(); };
  h.select = [this](const CastleMember& m, bool on) {
    Badge* badge = FindBadge(m.id);
    if (badge == nullptr || badge->attack_end != 0.0f) return;
    const float scale = on ? 1.25f : 1.0f;
    badge->object->transform().SetLocalScale(Vector3f{scale, scale, 1.0f});
  };
  h.walk_to = [this](const CastleMember& m, RVO::Vector2 pos) {
    _walkers.WalkTo(m.id, pos);
    if (target_pos_effect != nullptr) {
      if (auto* rect = target_pos_effect->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(ToFloat(pos));
      target_pos_effect->SetActive(true);
      _marker_end = engine().time().time() + kMarkerSeconds;
    }
  };
  // The badge swells for a moment.
  h.show_attack = [this](const CastleMember& m) {
    Badge* badge = FindBadge(m.id);
    if (badge == nullptr) return;
    badge->object->transform().SetLocalScale(Vector3f{1.5f, 1.5f, 1.0f});
    badge->attack_end = engine().time().time() + kAttackShowSeconds;
  };
  h.open_bot_training = [] {
    if (hooks().open_bot_training) hooks().open_bot_training();
  };
  return h;
}

void Castle::Awake() {
  _instance = this;
  _crowd = std::make_unique<CastleCrowd>(CrowdHooks());
  if (target_pos_effect != nullptr) target_pos_effect->SetActive(false);
}

void Castle::OnDestroy() {
  ReleaseInput();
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
  _walkers.Clear();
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

// A match in between wrote its own clock and geometry over the castle's.
void Castle::Show() {
  gameObject()->SetActive(true);
  if (_navigation.prepared()) _walkers.Publish(_crowd->ticks());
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

bool Castle::Spawn(CastleMember& member) {
  if (actor_root == nullptr) return false;
  const ActorData* data = GetActorDataSource(*member.ref_actor);
  if (data == nullptr) {
    engine::LogWarning("castle: no actor template for {0}", member.ref_actor->id);
    return false;
  }
  const bool hero = member.ref_actor->type == CastleRoster::kTypeHero;
  engine::Image* badge = WidgetSamples::Panel("Actor" + std::to_string(member.ref_actor->id), actor_root,
                                             ToFloat(member.entry_position), {kBadgeSize, kBadgeSize},
                                             hero ? kHeroColor : kUnitColor);
  // The badge names the template it stands for (a new skin shows).
  const std::string& look = data->gameObject()->name();
  WidgetSamples::Label("Look", badge->gameObject(), {0, 0}, {kBadgeSize, 30}, 12, look.substr(look.rfind('/') + 1));
  member.actor = badge->gameObject();
  _badges.push_back({member.id, badge->gameObject()});
  _walkers.Add(member.id, member.entry_position, member.slot_position, member.ref_actor->is_air_unit);
  if (hooks().callback_add_actor) hooks().callback_add_actor(member.ref_actor->id, badge->gameObject());
  return true;
}

void Castle::Release(CastleMember& member) {
  auto it = std::find_if(_badges.begin(), _badges.end(), [&](const Badge& b) { return b.member_id == member.id; });
  _walkers.Remove(member.id);
  if (it == _badges.end()) return;
  if (hooks().callback_remove_actor) hooks().callback_remove_actor(it->object);
  engine::GameObject::Destroy(it->object);
  _badges.erase(it);
}

// One castle tick of the walkers; each badge stands where its walker is.
void Castle::StepBadges() {
  _walkers.Step(_crowd->ticks());
  const float now = engine().time().time();
  for (Badge& badge : _badges) {
    if (badge.attack_end != 0.0f && now >= badge.attack_end) {
      badge.attack_end = 0.0f;
      badge.object->transform().SetLocalScale(Vector3f{1.0f, 1.0f, 1.0f});
    }
    if (const RVO::Vector2* at = _walkers.Position(badge.member_id)) {
      badge.object->GetComponent<engine::RectTransform>()->SetAnchoredPosition(ToFloat(*at));
    }
  }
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
  return badge != nullptr ? badge->object->GetComponent<engine::RectTransform>()->anchoredPosition() : Vector2f{};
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
    const Vector2f at = badge.object->GetComponent<engine::RectTransform>()->anchoredPosition();
    const float dx = (local.x - at.x) / aspect, dy = local.y - at.y;
    if (std::sqrt(dx * dx + dy * dy) > kPickRadius + kBadgeSize / 2) continue;
    const CastleMember* member = _crowd->Find(badge.member_id);
    const bool air = member != nullptr && member->ref_actor->is_air_unit;
    _pick_candidates.push_back({badge.member_id, air, static_cast<int>(i)});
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
