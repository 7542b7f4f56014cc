/*
 * Runs the older attendance board's life cycle: templates and board are hidden at start, and each
 * way of closing stops the tooltip's touch listening before hiding.
 */
#include "ui/screens/quests/attendance/UIEventReward.h"

#include "engine/scene/GameObject.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/text/QText.h"
#include "ui/screens/quests/QuestKit.h"
#include "ui/screens/quests/attendance/UIEventReward_Item.h"

using namespace QuestKit;

void UIEventReward::InitSingleton() {
  UISingleton<UIEventReward>::InitSingleton();
  SetShown(item_source, false);
  SetShown(item_source_skin, false);
  SetShown(tr_vertical_root, false);
  // A new revision number makes the localized texts redraw.
  ++QText::RefString_Revision;
  Hide();
}

void UIEventReward::InitUserData() {
  UISingleton<UIEventReward>::InitUserData();
  send_req_ = false;
}

void UIEventReward::OnBtnClose() {
  if (Hooks().card_pack_tooltip_listen) Hooks().card_pack_tooltip_listen(false);
  UISound(Const::UISound_Default_Touch03);
  Hide();
}

// Calls Hide directly and not the base class's HideNLockAni.
void UIEventReward::HideNLockAni() {
  if (Hooks().card_pack_tooltip_listen) Hooks().card_pack_tooltip_listen(false);
  Hide();
}
