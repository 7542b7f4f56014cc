#include "ui/screens/collection/research/UICardPackInfo.h"

#include "engine/scene/Messages.h"
#include "ui/framework/widgets/input/UITouchManager.h"

void UICardPackInfo::InitSingleton() {
  UISingleton<UICardPackInfo>::InitSingleton();
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UICardPackInfo, uint32_t>("OnTouchEvent", &UICardPackInfo::OnTouchEvent);
    return true;
  }();
  (void)registered;
  gameObject()->SetActive(false);
}

void UICardPackInfo::SetUp(int32_t card_pack_id, int32_t league, Vector2f target, bool pick_check, int32_t skill_level) {
  opened_ = {card_pack_id, league, target, pick_check, skill_level};
  pick_check_ = pick_check;
  gameObject()->SetActive(true);
}

void UICardPackInfo::OnTouchEvent(uint32_t type) {
  if (type != UITouchManager::touch_down) return;
  if (pick_check_) gameObject()->SetActive(false);
  pick_check_ = true;
}
