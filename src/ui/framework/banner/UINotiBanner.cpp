#include "ui/framework/banner/UINotiBanner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Routine.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/popup/UIPopupRoot.h"

void UINotiBanner::Awake() {
  if (viewport != nullptr) {
    engine::GameObject* own = PartLink::OwnObject(viewport->gameObject(), *gameObject());
    viewport = own != nullptr ? &own->transform() : nullptr;
  }
}

void UINotiBanner::Show(const char* kind, int32_t value, const void* subject) {
  kind_ = kind;
  value_ = value;
  subject_ = subject;
  waiting_ = false;
  StartCoroutine(HideAfter(show_time));
}

void UINotiBanner::ShowQuestWaiting(const void* quest) {
  kind_ = "quest";
  value_ = 0;
  subject_ = quest;
  waiting_ = true;
}

void UINotiBanner::ShowEventCoin(const std::string& sprite, int32_t amount) {
  sprite_ = sprite;
  Show("event_coin", amount, nullptr);
}

engine::Routine UINotiBanner::HideAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  Hide();
}

void UINotiBanner::Hide() {
  if (kind_ == "hero_story") {
    if (UIPopupRoot* root = UIPopupRoot::instance()) root->LowerStoryNotiCount();
  }
  kind_.clear();
  GameObjectCache::Delete(engine::Ref<engine::Transform>(&transform()));
}
