/*
 * Floats short coloured texts over actors while the debug switch is on. Spawn takes a pooled copy
 * of the template, places it at the actor's status position and colours it by team. Each item then
 * moves itself upwards in Update and returns to the pool when its time is up. PrepareBattle sets
 * the overlay's visibility from the switch and clears texts left from before, and Spawn refuses to
 * work while the overlay is inactive.
 */
#include "ui/battle/overlays/UIBattleDebug.h"

#include <string>
#include <vector>

#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/overlays/BattleDebug.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {
constexpr int kPool = 1;

// Reads 0 when no engine is running, so callers need no check of their own.
float GameTime() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
}  // namespace

void UIBattleDebug_Item::Awake() { tm_text = PartLink::Own(tm_text, *gameObject()); }

void UIBattleDebug_Item::Setup(Vector3f pos, std::string_view text, engine::Color colour) {
  if (tm_text != nullptr) {
    tm_text->set_text(std::string(text));
    tm_text->set_color(colour);
  }
  pos_ = pos;
  // The end is an absolute game time: a text set up at 10.0 ends at 12.0.
  end_time_ = GameTime() + kLifeSeconds;
  transform().SetLocalPosition(pos_);
}

void UIBattleDebug_Item::Update() {
  // Zero marks an item with no running text, such as the template or one that has expired.
  if (end_time_ <= 0.0f) return;
  // Scaled by the frame time, so the speed does not depend on the frame rate: 50 units a second
  // over two seconds is a rise of about 100.
  pos_.y += kRiseSpeed * engine().time().deltaTime();
  transform().SetLocalPosition(pos_);
  if (GameTime() < end_time_) return;
  // Cleared before pooling, so a further Update on this item cannot return it twice.
  end_time_ = 0.0f;
  GameObjectCache::Delete(&transform());
}

UIBattleDebug* UIBattleDebug::Build(engine::GameObject& field) {
  engine::GameObject* root = WidgetSamples::Rect("BattleDebug", &field, {0, 0}, {1, 1});
  auto* overlay = root->AddComponent<UIBattleDebug>();
  engine::GameObject* item = WidgetSamples::Rect("DebugText", root, {0, 0}, {60, 22});
  overlay->item_source = item->AddComponent<UIBattleDebug_Item>();
  overlay->item_source->tm_text = WidgetSamples::Label("Text", item, {0, 0}, {60, 22}, 18, "");
  return overlay;
}

void UIBattleDebug::InitSingleton() {
  UISingleton<UIBattleDebug>::InitSingleton();
  gameObject()->SetActive(false);
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
}

void UIBattleDebug::PrepareBattle() {
  gameObject()->SetActive(battle_debug::GaugesAll());
  // Every text but the template back to the pool.
  std::vector<engine::Transform*> texts;
  // The texts are gathered first and returned afterwards, so this walk by index does not depend on
  // what Delete does to the child list.
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    engine::GameObject* child = gameObject()->GetChild(i);
    auto* item = child->GetComponent<UIBattleDebug_Item>();
    if (item != nullptr && item != item_source) texts.push_back(&child->transform());
  }
  for (engine::Transform* t : texts) GameObjectCache::Delete(t);
}

size_t UIBattleDebug::live_texts() const {
  size_t n = 0;
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    const engine::GameObject* child = gameObject()->GetChild(i);
    if (child->activeSelf() && child->GetComponent<UIBattleDebug_Item>() != item_source) ++n;
  }
  return n;
}

bool UIBattleDebug::Spawn(const BaseActor& issuer, std::string_view text) {
  UIBattleDebug* overlay = instance();
  // A missing overlay is treated like a hidden one and logs the same warning. The refusals below
  // it return false without logging.
  if (overlay == nullptr || !overlay->gameObject()->activeInHierarchy()) {
    engine::LogWarning("UIBattleDebug is disabled");
    return false;
  }
  const int team = issuer.team_type();
  // The team indexes the two-entry colour array, so values outside 0 and 1 must be turned away
  // before the lookup.
  if (team < 0 || team > 1 || overlay->item_source == nullptr) return false;
  UIBattleDebug_Item* item = GameObjectCache::Make(*overlay->item_source, &overlay->transform(), kPool);
  const Vector2f at = issuer.status_position();
  item->Setup({at.x, at.y, 0.0f}, text, overlay->colors[team]);
  return true;
}
