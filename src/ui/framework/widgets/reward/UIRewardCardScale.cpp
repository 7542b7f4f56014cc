/*
 * Registers the animation's end event with its handler once per process; the handler then clears
 * the flag that UIRewardRoot's Fly polls before it launches anything.
 */
#include "ui/framework/widgets/reward/UIRewardCardScale.h"

#include "engine/scene/Messages.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"

void UIRewardCardScale::RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIRewardCardScale>(kEndEvent, &UIRewardCardScale::OnCardScaleEnd);
    return true;
  }();
  (void)registered;
}

void UIRewardCardScale::OnCardScaleEnd() {
  if (UIRewardRoot* root = UIRewardRoot::instance()) root->reward_card_product = false;
}
