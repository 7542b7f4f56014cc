/*
 * Shows a unit's level and name on the battlefield for a short while, using labels taken from a
 * cache. Spawn() is the way in: it wakes the hidden root, takes a copy of item_source and hands it
 * to Setup(), which writes the text and fixes the end time. From then on each label looks after
 * itself, and its Update() gives it back to the cache once game time reaches that end.
 */
#include "ui/battle/overlays/UIUnitName.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {
constexpr int kPool = 1;

// Zero when no engine is current; a label set up at that moment gets an end time of kShowSeconds.
float GameTime() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
}  // namespace

// Level 3 with "Goblin" gives "<size=8>Lv.3</size> Goblin"; level 0 gives just "Goblin".
std::string UIUnitName::NameText(int32_t level, std::string_view name) {
  if (level < 1) return std::string(name);
  return "<size=8>Lv." + std::to_string(level) + "</size> " + std::string(name);
}

void UIUnitName::Awake() { unit_name = PartLink::Own(unit_name, *gameObject()); }

void UIUnitName::Setup(int32_t level, std::string_view name, Vector2f position) {
  // The root lies in the battlefield's space: the position is local to it.
  cur_pos_ = {position.x, position.y, 0.0f};
  transform().SetLocalPosition(cur_pos_);
  if (unit_name != nullptr) unit_name->set_text(NameText(level, name));
  end_time_ = GameTime() + kShowSeconds;
}

void UIUnitName::Update() {
  // An end time of zero means no showing is running, so a label that never went through Setup(),
  // such as the template, is not given back here.
  if (end_time_ <= 0.0f || GameTime() < end_time_) return;
  // Cleared before the return to the cache, so another Update() cannot give the same label back
  // twice.
  end_time_ = 0.0f;
  GameObjectCache::Delete(&transform());
}

UIUnitNameRoot* UIUnitNameRoot::Build(engine::GameObject& field) {
  engine::GameObject* root = WidgetSamples::Rect("UnitNameRoot", &field, {0, 0}, {1, 1});
  auto* names = root->AddComponent<UIUnitNameRoot>();
  engine::GameObject* item = WidgetSamples::Rect("UnitName", root, {0, 0}, {120, 20});
  names->item_source = item->AddComponent<UIUnitName>();
  names->item_source->unit_name = WidgetSamples::Label("Text", item, {0, 0}, {120, 20}, 12, "");
  return names;
}

void UIUnitNameRoot::InitSingleton() {
  UISingleton<UIUnitNameRoot>::InitSingleton();
  gameObject()->SetActive(false);
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
}

UIUnitName* UIUnitNameRoot::Spawn(int32_t level, std::string_view name, Vector2f position) {
  UIUnitNameRoot* root = instance();
  if (root == nullptr || root->item_source == nullptr) return nullptr;
  // InitSingleton() hid the root, and a label under an inactive parent would not be seen.
  root->gameObject()->SetActive(true);
  UIUnitName* label = GameObjectCache::Make(*root->item_source, &root->transform(), kPool);
  label->Setup(level, name, position);
  return label;
}

// Hidden children are not counted, and neither is the template, even if it is active.
size_t UIUnitNameRoot::live_names() const {
  size_t n = 0;
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    const engine::GameObject* child = gameObject()->GetChild(i);
    if (child->activeSelf() && child->GetComponent<UIUnitName>() != item_source) ++n;
  }
  return n;
}
