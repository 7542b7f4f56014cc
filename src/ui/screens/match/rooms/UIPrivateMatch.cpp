/*
 * Prepares a hero, a map and a rule, then passes them on to the create or join screen. Show sets
 * up all three before the screen appears, and the arrow handlers move one choice and redraw its
 * part. Both exits go through UsableHero, which can stop them with a null card, and neither hides
 * this screen.
 */
#include "ui/screens/match/rooms/UIPrivateMatch.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/RoomKit.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Create.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Join.h"
#include "userdata/cards/CardItem.h"

namespace {

// Follows rule_ids, which holds one entry: InitUserData hides the arrows and their handlers return
// at once.
constexpr int kRuleCount = static_cast<int>(UIPrivateMatch::rule_ids.size());

}  // namespace

void UIPrivateMatch::InitSingleton() {
  UISingleton<UIPrivateMatch>::InitSingleton();
  gameObject()->SetActive(false);
}

// The map rows of an earlier login may be gone with its reference data.
void UIPrivateMatch::InitUserData() {
  gameObject()->SetActive(false);
  RoomMapChoice::ClearSelectMapList();
  for (engine::GameObject* arrow : btn_select_rule) {
    if (arrow != nullptr) arrow->SetActive(kRuleCount >= 2);
  }
}

void UIPrivateMatch::Show() {
  if (const auto& hide = RoomHooks::Get().profile_menu_hide) hide();
  if (background != nullptr) background->SnapScreen();
  hero.Build();
  _cur_selected_rule = 0;
  map.Open();
  UpdateHero();
  UpdateRule();
  UISingleton<UIPrivateMatch>::Show();
}

void UIPrivateMatch::Hide() { UISingleton<UIPrivateMatch>::Hide(); }

void UIPrivateMatch::HideNLockAni() { UISingleton<UIPrivateMatch>::HideNLockAni(); }

void UIPrivateMatch::OnBtnHeroLeft() {
  hero.Left();
  UpdateHero();
}

void UIPrivateMatch::OnBtnHeroRight() {
  hero.Right();
  UpdateHero();
}

// With one rule the arrows do nothing; with two they flip between them.
void UIPrivateMatch::OnBtnRuleLeft() {
  if (kRuleCount <= 1) return;
  // The wrap is written for indexes 0 and 1: from 0 the decrement gives -1, which becomes 1. A
  // third rule would need new bounds here and in OnBtnRuleRight.
  if (--_cur_selected_rule < 0) _cur_selected_rule = 1;
  UpdateRule();
}

void UIPrivateMatch::OnBtnRuleRight() {
  if (kRuleCount <= 1) return;
  if (++_cur_selected_rule > 1) _cur_selected_rule = 0;
  UpdateRule();
}

void UIPrivateMatch::UpdateRule() {
  if (txt_rule == nullptr || _cur_selected_rule < 0 || _cur_selected_rule >= kRuleCount) return;
  txt_rule->set_text(StringManager::FindUIString(rule_ids[static_cast<size_t>(_cur_selected_rule)]));
}

int32_t UIPrivateMatch::RoomType() const {
  return _cur_selected_rule == 0 ? RoomKit::kPrivateNormal : RoomKit::kPrivateCasual;
}

// Null means that no hero is chosen or that ExptionActorsPopup refused this one, and the callers
// then return silently. With no popup root the check is skipped and the card passes.
std::shared_ptr<CardItem> UIPrivateMatch::UsableHero() const {
  auto card = hero.Current();
  if (card == nullptr) return nullptr;
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups != nullptr && popups->ExptionActorsPopup(card->ref_id)) return nullptr;
  return card;
}

void UIPrivateMatch::OnBtnCreateRoom() {
  auto card = UsableHero();
  const RefMatchMap* chosen = map.Current();
  if (card == nullptr || chosen == nullptr) return;
  RoomKit::Touch();
  if (UIPrivateMatch_Create* create = UIPrivateMatch_Create::instance()) create->Show(card, *chosen, RoomType());
}

// Needs no map, unlike creating: only the hero goes to the join screen.
void UIPrivateMatch::OnBtnJoinRoom() {
  auto card = UsableHero();
  if (card == nullptr) return;
  RoomKit::Touch();
  if (UIPrivateMatch_Join* join = UIPrivateMatch_Join::instance()) join->Show(card);
}
