#include "ui/battle/overlays/UISpawnPing.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "ui/battle/UIBattle.h"

namespace {

constexpr int kPingCacheType = 0;
const Vector2f kLeftAnchor{0.0f, 0.5f};
const Vector2f kRightAnchor{1.0f, 0.5f};
const Vector3f kLeftScale{1.0f, 1.0f, 1.0f};
const Vector3f kRightScale{-1.0f, 1.0f, 1.0f};

float Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}

int32_t MatchFrame() {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr ? match->frame() : 0;
}

}  // namespace

// Does nothing when the side mark has no icon pivot.
void UISpawnPingSide::setPivotScale(Vector3f scale) {
  if (tr_icon_pivot != nullptr) tr_icon_pivot->SetLocalScale(scale);
}

// ---- the mark ----

void UISpawnPing::SetPingPos(RVO::Vector2 new_pos, int32_t flag_index) {
  const UIBattle* battle = UIBattle::instance();
  _ui_battle_rectTransform = battle != nullptr ? battle->GetComponent<engine::RectTransform>() : nullptr;
  // Counted in match frames: if show_time came to 90 frames, a mark placed at frame 300 would
  // expire at frame 390.
  _delete_frame = MatchFrame() + FrameTime::TimeToFrame(show_time);
  _flag_index = flag_index;
  // A pooled mark comes back with old values, so each field is reset here. The pointers can simply
  // be cleared, because RemoveAll and OnAnimationProcess have already returned the side mark.
  _side_ping = nullptr;
  _rt_side_ping = nullptr;
  // A negative time means that no removal is scheduled.
  remove_at_ = -1.0f;
  Vector2f at = static_cast<Vector2f>(new_pos);
  const MatchManager* match = MatchManager::instance();
  if (match != nullptr && match->mirror()) at = -at;
  transform().SetLocalPosition({at.x, at.y, 0.0f});
  _next_refresh = Now() + kRefreshSeconds;
  if (sound_ping != 0) MatchPresentation::current().PlayUISound(sound_ping);
}

void UISpawnPing::Update() {
  if (_delete_frame != 0 && MatchFrame() >= _delete_frame) {
    // Zero marks the expiry as handled; otherwise each later Update would push the removal time
    // further back and the mark would never go.
    _delete_frame = 0;
    remove_at_ = Now() + remove_time;
  }
  if (remove_at_ >= 0.0f && Now() >= remove_at_) {
    // This may return the mark to the pool, so Update must leave at once and not run an edge check
    // that could make a new side mark.
    OnAnimationProcess(1);
    return;
  }
  if (Now() > _next_refresh) {
    EdgeCheck();
    _next_refresh = Now() + kRefreshSeconds;
  }
}

void UISpawnPing::EdgeCheck() {
  const engine::Camera* camera = engine::Camera::main();
  if (_ui_battle_rectTransform == nullptr || camera == nullptr) return;
  const Vector3f screen = camera->WorldToScreenPoint(transform().position());
  const std::optional<Vector2f> local =
      engine::ScreenPointToLocalPoint(*_ui_battle_rectTransform, Vector2f{screen.x, screen.y});
  // If the point cannot be converted, the side mark stays as it was until the next check.
  if (!local) return;
  if (_ui_battle_rectTransform->rect().Contains(*local)) {
    // Hidden but kept, so it can be shown again if the camera moves away once more.
    if (_side_ping != nullptr) _side_ping->gameObject()->SetActive(false);
    return;
  }
  // Made the first time the mark is found out of view, so a ping that stays visible never takes
  // one from the pool.
  if (_side_ping == nullptr) {
    UISpawnPingRoot* root = UISpawnPingRoot::instance();
    _side_ping = root != nullptr ? root->MakeSidePing(_flag_index) : nullptr;
    if (_side_ping == nullptr) return;
    _rt_side_ping = _side_ping->GetComponent<engine::RectTransform>();
  }
  _side_ping->gameObject()->SetActive(true);
  // The sign of the local x picks the edge, with 0 counting as right. A point at x -700 and y 200
  // puts the side mark on the left edge, kEdgeInset inwards, at height 200.
  const bool left = local->x < 0.0f;
  const Vector3f scale = left ? kLeftScale : kRightScale;
  _side_ping->transform().SetLocalScale(scale);
  // On the right both scales are -1 in x; where the pivot lies under the side mark the two flips
  // cancel, so the frame is mirrored but the icon is not.
  _side_ping->setPivotScale(scale);
  if (_rt_side_ping == nullptr) return;
  _rt_side_ping->SetAnchorMin(left ? kLeftAnchor : kRightAnchor);
  _rt_side_ping->SetAnchorMax(left ? kLeftAnchor : kRightAnchor);
  _rt_side_ping->SetAnchoredPosition({left ? kEdgeInset : -kEdgeInset, local->y});
}

void UISpawnPing::OnAnimationProcess(int32_t index) {
  // Index 1 is the one that ends the mark, and Update passes it when the removal delay has run
  // out.
  if (index != 1) return;
  if (UISpawnPingRoot* root = UISpawnPingRoot::instance()) root->DeletePing(this);
  RemoveSidePing();
}

// Clearing the pointers lets several clean-up paths call this without returning the same side mark
// twice.
void UISpawnPing::RemoveSidePing() {
  if (_side_ping == nullptr) return;
  GameObjectCache::Delete(engine::Ref<engine::Transform>(&_side_ping->transform()));
  _side_ping = nullptr;
  _rt_side_ping = nullptr;
}

void UISpawnPing::OnDestroy() { RemoveSidePing(); }

// ---- the root ----

void UISpawnPingRoot::InitSingleton() {
  UISingleton<UISpawnPingRoot>::InitSingleton();
  for (UISpawnPing* source : item_ping_source) {
    if (source != nullptr) source->gameObject()->SetActive(false);
  }
  for (UISpawnPingSide* source : item_ping_side_source) {
    if (source != nullptr) source->gameObject()->SetActive(false);
  }
}

void UISpawnPingRoot::PrepareBattle() { RemoveAll(); }

void UISpawnPingRoot::RemoveAll() {
  for (UISpawnPing* ping : _list_spawn_ping) {
    // The side mark has a different parent, so it must be returned separately. DeletePing is not
    // used here because it would erase from the list being looped over.
    ping->RemoveSidePing();
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&ping->transform()));
  }
  _list_spawn_ping.clear();
}

void UISpawnPingRoot::SpawnPing(RVO::Vector2 new_pos, int32_t flag_type) {
  // Type 1 selects the second look and any other value falls back to the first, which keeps the
  // index within the two looks.
  const size_t look = flag_type == 1 ? 1 : 0;
  Field* field = Field::instance();
  UISpawnPing* source = item_ping_source[look];
  if (source == nullptr || field == nullptr) return;
  // The field is the parent, so the local position set in SetPingPos is in field coordinates.
  UISpawnPing* ping = GameObjectCache::Make(*source, &field->transform(), kPingCacheType);
  if (ping == nullptr) return;
  ping->SetPingPos(new_pos, static_cast<int32_t>(look));
  _list_spawn_ping.push_back(ping);
}

void UISpawnPingRoot::DeletePing(UISpawnPing* item) {
  auto it = std::find(_list_spawn_ping.begin(), _list_spawn_ping.end(), item);
  // A mark that is not in the list is left alone, so a second call for the same one does not pool
  // it again.
  if (it == _list_spawn_ping.end()) return;
  _list_spawn_ping.erase(it);
  GameObjectCache::Delete(engine::Ref<engine::Transform>(&item->transform()));
}

UISpawnPingSide* UISpawnPingRoot::MakeSidePing(int32_t flag_index) {
  // Checked before the cast, since a negative index would turn into a huge unsigned one.
  if (flag_index < 0 || flag_index > 1) return nullptr;
  UISpawnPingSide* source = item_ping_side_source[static_cast<size_t>(flag_index)];
  if (source == nullptr) return nullptr;
  engine::Transform* parent = side_parent != nullptr ? &side_parent->transform() : &transform();
  return GameObjectCache::Make(*source, parent, kPingCacheType);
}
