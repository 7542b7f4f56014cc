/*
 * Drives one shared tooltip: an opener sets pick_check to false and calls Setup, which fills the
 * stats, places the root at the target and shows it. Update keeps it placed while its scale is
 * below 1, and OnTouchEvent or the opener ends it through OnClose.
 */
#include "ui/screens/collection/castle/UISkillInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/collection/stats/UICardStat.h"
#include "userdata/cards/CardItem.h"

void UISkillInfo::InitSingleton() {
  UISingleton<UISkillInfo>::InitSingleton();
  // The static initialiser runs once per process, so the message is registered a single time even
  // if InitSingleton runs again.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UISkillInfo, uint32_t>("OnTouchEvent", &UISkillInfo::OnTouchEvent);
    return true;
  }();
  (void)registered;
  if (card_stat != nullptr && card_stat->stat_source != nullptr) card_stat->stat_source->SetActive(false);
  gameObject()->SetActive(false);
}

void UISkillInfo::Setup(const CardItem* card, int set_type, engine::GameObject* target) {
  if (card == nullptr) return;
  _set_type = set_type;
  tr_target = target;
  if (card_stat != nullptr) {
    if (set_type == set_type_match_skill) card_stat->SetupMatchSkill(*card);
    if (set_type == set_type_hero_skill) card_stat->SetupHeroSkill(*card);
  }
  PlaceAtTarget();
  gameObject()->SetActive(true);
}

void UISkillInfo::PlaceAtTarget() {
  if (tr_root != nullptr && tr_target != nullptr) tr_root->transform().SetPosition(tr_target->transform().position());
}

// While the opening animation scales the body up it follows the target.
void UISkillInfo::Update() {
  if (tr_target == nullptr || tr_root == nullptr) return;
  if (tr_root->transform().localScale().x < 1.0f) PlaceAtTarget();
}

void UISkillInfo::OnClose() {
  // Clearing the target stops Update from moving the root and makes an opener's same-target test
  // fail.
  tr_target = nullptr;
  gameObject()->SetActive(false);
}

void UISkillInfo::OnTouchEvent(uint32_t type) {
  if (type != UITouchManager::touch_down) return;
  if (pick_check) OnClose();
  pick_check = true;
}
