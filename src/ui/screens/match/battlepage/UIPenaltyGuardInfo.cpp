/*
 * Fills a popup with one row per qualifying league and closes it at the next touch. Setup rebuilds
 * the rows from a switched-off template, while ShowPenaltyGuard adds the object to the touch
 * manager before showing it. The touch comes back as the message "OnTouchEvent", which removes the
 * object from the manager again and hides the popup.
 */
#include "ui/screens/match/battlepage/UIPenaltyGuardInfo.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/league/RefLeague.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/input/UITouchManager.h"

void UIPenaltyGuard_Item::Awake() {
  engine::GameObject& self = *gameObject();
  icon_league = PartLink::Own(icon_league, self);
  txt_count = PartLink::Own(txt_count, self);
}

void UIPenaltyGuard_Item::Setup(int32_t league_id) {
  gameObject()->SetActive(true);
  const RefLeague* league = RefLeague::GetLeagueID(league_id);
  if (league == nullptr) return;
  if (icon_league != nullptr) {
    auto sprite = league->icon_sprite_small();
    // A league without a small sprite sets an empty name, so a reused row does not go on naming
    // its former league's emblem.
    icon_league->set_sprite(sprite != nullptr ? sprite->name : std::string());
  }
  if (txt_count != nullptr) txt_count->set_text(std::to_string(league->on_date_change_penalty_guard));
}

void UIPenaltyGuardInfo::InitSingleton() {
  UISingleton<UIPenaltyGuardInfo>::InitSingleton();
  // A function-local static runs the lambda on the first call alone, so a later InitSingleton does
  // not register the handler again.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIPenaltyGuardInfo, uint32_t>("OnTouchEvent",
                                                                              &UIPenaltyGuardInfo::OnTouchEvent);
    return true;
  }();
  (void)registered;
  engine::Engine* e = engine::Engine::Current();
  // The height test keeps the division from a zero divisor. A 1080x2400 screen gives 0.45 and is
  // scaled to 0.838; 1080x1920 gives 0.5625 and keeps its size.
  if (e != nullptr && e->screen().height > 0 &&
      static_cast<float>(e->screen().width) / static_cast<float>(e->screen().height) < kNarrowAspect) {
    gameObject()->transform().SetLocalScale({kNarrowScale, kNarrowScale, 1.0f});
  }
  if (source_league_set != nullptr) source_league_set->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

void UIPenaltyGuardInfo::Setup() {
  // Old rows go before the parts are checked, so a repeated Setup neither doubles the list nor
  // keeps deleted rows in it.
  for (UIPenaltyGuard_Item* row : _list_guard_item) GameObjectCache::Delete(&row->gameObject()->transform());
  _list_guard_item.clear();
  if (source_league_set == nullptr || contents_root == nullptr) return;
  // The first level of each league group: sub-ids 0 and 1.
  std::vector<int32_t> firsts;
  for (const RefLeague* league : RefLeague::league_list()) {
    if (league != nullptr && (league->sub_id == 0 || league->sub_id == 1)) firsts.push_back(league->id);
  }
  for (int32_t id : firsts) {
    const RefLeague* league = RefLeague::GetLeagueID(id);
    // A league that grants 0 guards gets no row.
    if (league == nullptr || league->on_date_change_penalty_guard < 1) continue;
    UIPenaltyGuard_Item* row = GameObjectCache::Make(*source_league_set, &contents_root->transform(), 1);
    row->Setup(id);
    _list_guard_item.push_back(row);
  }
}

void UIPenaltyGuardInfo::ShowPenaltyGuard() {
  if (gameObject()->activeSelf()) return;
  UITouchManager& touches = UITouchManager::instance();
  for (uint32_t type : {uint32_t{UITouchManager::touch_down}, uint32_t{UITouchManager::touch_drag}}) {
    // The Contains test keeps the object from being added twice for one touch type.
    if (!touches.Contains(type, gameObject())) touches.AddObject(type, gameObject());
  }
  Show();
}

void UIPenaltyGuardInfo::Unregister() {
  UITouchManager& touches = UITouchManager::instance();
  for (uint32_t type : {uint32_t{UITouchManager::touch_down}, uint32_t{UITouchManager::touch_drag}}) {
    if (touches.Contains(type, gameObject())) touches.RemoveObject(type, gameObject());
  }
}

void UIPenaltyGuardInfo::OnTouchEvent(uint32_t type) {
  if (type != UITouchManager::touch_down && type != UITouchManager::touch_drag) return;
  Unregister();
  Hide();
}

// Covers a popup switched off without a touch. After OnTouchEvent this is a second call, which
// finds nothing left to remove.
void UIPenaltyGuardInfo::OnDisable() { Unregister(); }
