// The research screen's requests and presses: upgrade and its presentation,
// the reset behind its payment confirmation, the tooltips and the hints.

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/research/UIMatchCardPackInfo.h"
#include "ui/screens/collection/research/UIUserSkillTree.h"
#include "ui/screens/collection/research/UIUserSkillTree_Item.h"
#include "userdata/managers/skills/SkillData.h"
#include "userdata/managers/skills/SkillExtensionClass.h"
#include "userdata/managers/skills/SkillManager_Client.h"

namespace {

namespace State = GameConst::Skill::State;

// The card-pack popup caches its skill data. Dropping it after an upgrade or reset makes the
// popup's next Show fetch the present state.
void ForgetCardPackSkill() {
  if (UIMatchCardPackInfo* popup = UIMatchCardPackInfo::instance()) popup->ResetSkillData();
}

// The screen may be gone by the time a reply arrives.
UIUserSkillTree* Live() { return UIUserSkillTree::instance(); }

}  // namespace

void UIUserSkillTree::OnBtnUpgrade() {
  if (_current_skill_item == nullptr || _current_skill_item->skill_data() == nullptr) return;
  // Locked until the reply: CallBack_Upgrade unlocks first thing, whatever the result. The reply
  // finds the screen through Live() instead of capturing this, which could dangle by then.
  Lock(true);
  SkillManager_Client::instance().CallProtocol_Update(_current_skill_item->skill_data()->skill_id, [](int32_t result) {
    if (UIUserSkillTree* screen = Live()) screen->CallBack_Upgrade(result);
  });
}

void UIUserSkillTree::CallBack_Upgrade(int32_t result) {
  // Comes before the result check, or a failed upgrade would leave the screen locked.
  Lock(false);
  if (result != SkillManager_Client::call_result_succeeded) return;
  // The id is noted before the refresh, and ProductUpgrade then finds the item by id, so the
  // presentation does not depend on an item still showing the same skill afterwards. -1 means
  // nothing to present.
  _upgrade_product_skill_id = _current_skill_item != nullptr && _current_skill_item->skill_data() != nullptr
                                  ? _current_skill_item->skill_data()->skill_id
                                  : -1;
  RefreshSkillItem();
  RefreshUIInfo();
  RefreshSkillInfo();
  ProductUpgrade();
  ForgetCardPackSkill();
}

// Plays the upgrade effect on the item that shows the noted skill. If no item shows it, the
// selected item is used, and failing that the first of the list; with no item at all the noted id
// is kept.
void UIUserSkillTree::ProductUpgrade() {
  if (_upgrade_product_skill_id == -1) return;
  UIUserSkillTree_Item* shown = nullptr;
  for (UIUserSkillTree_Item* item : _list_skill_item) {
    if (item->skill_data() != nullptr && item->skill_data()->skill_id == _upgrade_product_skill_id) shown = item;
  }
  if (shown != nullptr) _current_skill_item = shown;
  if (_current_skill_item == nullptr && !_list_skill_item.empty()) _current_skill_item = _list_skill_item.front();
  if (_current_skill_item == nullptr) return;
  _current_skill_item->OnUpgradeProduct();
  _current_skill_item->OnSelect(true);
  // Read after the refresh, so the upgrade that reaches the last level already gets the master
  // sound.
  const bool master = _current_skill_item->skill_data() != nullptr && _current_skill_item->skill_data()->isMaxLevel();
  Sound(master ? Const::UISounc_Research_Master : Const::UISounc_Research_Done, 10);
  // Cleared so that a later call does not play the same upgrade again.
  _upgrade_product_skill_id = -1;
  CollectionLook::Show(tr_effect_outline, true);
  Trigger(kAniUpgrade, "upgrade");
}

void UIUserSkillTree::OnBtnReset() {
  Sound(Const::UISound_Default_RubyGet);
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // Without the icon manager the confirmation still opens, with an empty icon name.
  const std::string icon =
      icons != nullptr ? CollectionLook::SpriteName(icons->GetPaymentIcon_RefID(SkillExtensionClass::reset_need_payment_type(),
                                                                               SkillExtensionClass::reset_need_payment_ref_id()))
                       : std::string();
  popups->SpawnPopup(
      UIPopupRoot::BuiltInType::ConfirmPayment, StringManager::FindUIString("POPUP_COMMON_TITLE"),
      StringManager::FindUIString("RESEARCH_RESET_DESC"),
      [](UIPopup&) {
        // The screen is looked up twice, at the confirmation and again at the reply, because it
        // may close before either. The lock is set after the player confirms, so backing out of
        // the popup leaves nothing locked.
        UIUserSkillTree* screen = Live();
        if (screen == nullptr) return;
        screen->Lock(true);
        SkillManager_Client::instance().CallProtocol_Reset([](bool reset) {
          if (UIUserSkillTree* live = Live()) live->CallBack_Reset(reset);
        });
      },
      nullptr, SkillExtensionClass::reset_need_payment_amount(), 0, icon);
}

void UIUserSkillTree::CallBack_Reset(bool reset) {
  // The sound and the unlock come for a refused reset too; just the refreshes depend on success.
  Sound(Const::UISounc_TeamMatch_Ready_Calcle);
  Lock(false);
  if (!reset) return;
  RefreshSkillItem();
  RefreshSkillInfo();
  RefreshUIInfo();
  ForgetCardPackSkill();
}

void UIUserSkillTree::OnBtnDetail() {
  if (UIMatchCardPackInfo* popup = UIMatchCardPackInfo::instance()) popup->Show();
}

void UIUserSkillTree::OnBtnDownPointToolTip() { OpenToolTip("RESEARCH_DESC_TOOLTIP_1", false); }

void UIUserSkillTree::OnBtnDownPenaltyToolTip() { OpenToolTip("RESEARCH_TOOLTIP_PENALTY", true); }

void UIUserSkillTree::OpenToolTip(const std::string& key, bool penalty) {
  _pick_check = false;
  if (tr_tooltip == nullptr) return;
  // An open tooltip is closed by a press on either button, even when the other text was asked for;
  // showing that text takes a second press.
  if (tr_tooltip->activeSelf()) {
    tr_tooltip->SetActive(false);
    return;
  }
  if (txt_tooltip != nullptr) txt_tooltip->set_text(StringManager::FindUIString(key));
  // The penalty tooltip is turned half round by a scale of -1 on both axes. The text gets the same
  // scale, and as a child of the tooltip it reads upright again, since -1 times -1 is 1.
  const Vector3f scale = penalty ? Vector3f{-1, -1, 1} : Vector3f{1, 1, 1};
  tr_tooltip->transform().SetLocalScale(scale);
  if (txt_tooltip != nullptr) txt_tooltip->transform().SetLocalScale(scale);
  if (auto* rect = tr_tooltip->GetComponent<engine::RectTransform>()) {
    // A pivot of 0.2, 0.8 puts 0.8 of the width to the right of the anchor and 0.8 of the height
    // below it; the half turn makes that left and above. The other tooltip is centred on its
    // button.
    rect->SetPivot(penalty ? Vector2f{0.2f, 0.8f} : Vector2f{0.5f, 0.5f});
  }
  engine::GameObject* anchor = penalty ? img_need_point_root : tr_info_btn;
  if (anchor != nullptr) tr_tooltip->transform().SetPosition(anchor->transform().position());
  tr_tooltip->SetActive(true);
}

// Answers a press on the middle area by animating the requirement that blocks the upgrade. A skill
// in any other state returns before the sound, so nothing happens.
void UIUserSkillTree::OnBtnDownMiddleRoot() {
  if (_current_skill_item == nullptr || _current_skill_item->skill_data() == nullptr) return;
  const SkillData& skill = *_current_skill_item->skill_data();
  const SkillManager_Client& manager = SkillManager_Client::instance();
  switch (skill.upgrade_state(manager.standing())) {
    case State::penalty:
      Trigger(kAniNeedPoint, "needpoint");
      break;
    case State::missing_skill_point:
      Trigger(kAniBtnUpgrade, "need_research_point");
      break;
    case State::missing_league_point:
      Trigger(kAniNeedPoint, "needpoint");
      // The state names one obstacle, so a skill short of league points is checked for research
      // points as well, and both hints play when both are lacking.
      if (!manager.CheckPossibleUpgrade(skill.skill_id)) Trigger(kAniBtnUpgrade, "need_research_point");
      break;
    default:
      return;
  }
  Sound(Const::UISounc_TeamMatch_Ready_Calcle);
}
