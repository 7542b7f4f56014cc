/*
 * Runs the research screen's life cycle: wiring, opening, item selection and the two ways of
 * closing. Opening sorts the manager's skills, pairs them with grid items kept from earlier
 * openings, selects the first and redraws the details. An item reports its press back through
 * OnClickItem and asks GetShowNewNoti when it finds its skill unlocked, so the ids remembered as
 * locked are state that grid and items share. InitSingleton has to come before Show, as it hides
 * the templates and registers the touch message by name.
 */
#include "ui/screens/collection/research/UIUserSkillTree.h"

#include <algorithm>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/research/RefSkill.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/collection/CollectionHooks.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/research/UIMultipleIconItem.h"
#include "ui/screens/collection/research/UIUserSkillTree_Item.h"
#include "userdata/managers/skills/SkillData.h"
#include "userdata/managers/skills/SkillExtensionClass.h"
#include "userdata/managers/skills/SkillManager_Client.h"

namespace {

void RegisterMessages() {
  // The static local runs the registration once per process, however often InitSingleton is
  // called.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIUserSkillTree, uint32_t>("OnTouchEvent",
                                                                            &UIUserSkillTree::OnTouchEvent);
    return true;
  }();
  (void)registered;
}

// The grid's order: by place on the screen, then by id.
bool ViewOrder(const std::shared_ptr<SkillData>& a, const std::shared_ptr<SkillData>& b) {
  const RefSkill* ra = a->ref_skill();
  const RefSkill* rb = b->ref_skill();
  // A skill without a table row counts as sequence 0. Sequences 2, 1, 1 with ids 5, 9, 4 come out
  // as ids 4, 9, 5.
  const int32_t sa = ra != nullptr ? ra->view_sequence : 0;
  const int32_t sb = rb != nullptr ? rb->view_sequence : 0;
  return sa != sb ? sa < sb : a->skill_id < b->skill_id;
}

}  // namespace

void UIUserSkillTree::InitSingleton() {
  UISingleton<UIUserSkillTree>::InitSingleton();
  RegisterMessages();
  // The templates stay hidden; a copy becomes visible when its own Setup activates it.
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
  if (item_multipleicon != nullptr && item_multipleicon->item_source != nullptr) {
    item_multipleicon->item_source->gameObject()->SetActive(false);
  }
  CollectionLook::Show(tr_tooltip, false);
  // Emptied before refilling, so a repeated call does not list an image twice.
  _list_reset_child.clear();
  if (btn_reset != nullptr) {
    for (auto* image : btn_reset->gameObject()->GetComponentsInChildren<engine::Image>(true)) _list_reset_child.push_back(image);
  }
  gameObject()->SetActive(false);
}

void UIUserSkillTree::InitUserData() { RefreshNewState(); }

// Remembers which skills are locked now. GetShowNewNoti later compares against this list to tell a
// newly unlocked skill from one that was open all along.
void UIUserSkillTree::RefreshNewState() {
  _list_lock_skill.clear();
  const SkillStanding standing = SkillManager_Client::instance().standing();
  for (const auto& skill : SkillManager_Client::instance().list_skill_data()) {
    if (skill->lock_state(standing)) _list_lock_skill.push_back(skill->skill_id);
  }
}

// Answers true once per remembered id and then forgets it. If skill 7 was locked at the snapshot
// and is open now, the first call marks it as new and the second returns false. Call it only for
// an unlocked skill, or the mark is used up early.
bool UIUserSkillTree::GetShowNewNoti(int32_t skill_id) {
  auto it = std::find(_list_lock_skill.begin(), _list_lock_skill.end(), skill_id);
  if (it == _list_lock_skill.end()) return false;
  _list_lock_skill.erase(it);
  return true;
}

void UIUserSkillTree::Show() {
  CollectionHooks::Run(CollectionHooks::Get().research_badge_refresh);
  Sound(Const::UISound_CardOpen);
  // Snapped before the object is activated, so this screen is not yet there to be captured.
  if (background != nullptr) background->SnapScreen();
  // Paired with RemoveObject in CloseCommon; both must name the same event and object.
  UITouchManager::instance().AddObject(UITouchManager::touch_down, gameObject());
  gameObject()->SetActive(true);
  Setup();
  UIBase::Show();
}

void UIUserSkillTree::Setup() {
  CollectionLook::Show(tr_effect_outline, false);
  RefreshSkillItem();
  RefreshUIInfo();
  // The old selection is cleared before the first item takes over. With no items the selection
  // becomes null, which RefreshSkillInfo then has to cope with.
  if (_current_skill_item != nullptr) _current_skill_item->OnSelect(false);
  _current_skill_item = _list_skill_item.empty() ? nullptr : _list_skill_item.front();
  if (_current_skill_item != nullptr) _current_skill_item->OnSelect(true);
  RefreshSkillInfo();
}

void UIUserSkillTree::RefreshSkillItem() {
  // Sorts a copy, which leaves the manager's own order alone.
  auto skills = SkillManager_Client::instance().list_skill_data();
  std::stable_sort(skills.begin(), skills.end(), ViewOrder);
  for (size_t i = 0; i < skills.size(); ++i) {
    // Items are matched by position and reused: with 3 items and 5 skills, two more are made. An
    // item may therefore hold a different skill after a refresh.
    if (i >= _list_skill_item.size()) {
      if (item_source == nullptr || tr_content_root == nullptr) return;
      UIUserSkillTree_Item* item = GameObjectCache::Make(*item_source, &tr_content_root->transform(), 1);
      // Must be set before Setup, which reads the icon source and the new mark through the owner.
      item->owner = this;
      _list_skill_item.push_back(item);
    }
    _list_skill_item[i]->Setup(skills[i]);
  }
}

bool UIUserSkillTree::reset_enabled() const { return btn_reset != nullptr && btn_reset->interactable(); }

void UIUserSkillTree::RefreshUIInfo() {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icon_reset_payment != nullptr && icons != nullptr) {
    icon_reset_payment->set_sprite(
        CollectionLook::SpriteName(icons->GetPaymentIcon(SkillExtensionClass::reset_need_payment_type(), false)));
  }
  if (txt_reset_payment_amount != nullptr) {
    txt_reset_payment_amount->set_text(
        NumberFormat::Format(static_cast<double>(SkillExtensionClass::reset_need_payment_amount()), "N0"));
  }
  const SkillManager_Client& manager = SkillManager_Client::instance();
  if (txt_skill_point != nullptr) {
    txt_skill_point->set_text("x" + NumberFormat::Format(static_cast<double>(manager.standing().skill_point), "N0"));
  }
  const bool learned = manager.CheckLearnedSkill();
  // One answer drives both the press and the grey look, so the two cannot disagree.
  if (btn_reset != nullptr) btn_reset->set_interactable(learned);
  for (engine::Graphic* graphic : _list_reset_child) CollectionLook::Grey(graphic, !learned);
}

void UIUserSkillTree::OnClickItem(UIUserSkillTree_Item* item) {
  // Pressing the selected item again is ignored, without sound or redraw.
  if (item == nullptr || item == _current_skill_item) return;
  Sound(Const::UISound_Default_Touch01);
  if (_current_skill_item != nullptr) _current_skill_item->OnSelect(false);
  _current_skill_item = item;
  item->OnSelect(true);
  RefreshSkillInfo();
}

// The part shared by both ways of closing. It does not hide the screen; the caller does that
// afterwards.
void UIUserSkillTree::CloseCommon() {
  CollectionLook::Show(tr_tooltip, false);
  UITouchManager::instance().RemoveObject(UITouchManager::touch_down, gameObject());
  if (const auto& badge = CollectionHooks::Get().shop_package_badge) badge(true);
}

void UIUserSkillTree::OnBtnClose() {
  CollectionLook::Show(tr_tooltip, false);
  CollectionHooks::Run(CollectionHooks::Get().castle_tab_refresh);
  CloseCommon();
  Sound(Const::UISound_Default_Touch03);
  Hide();
}

void UIUserSkillTree::HideNLockAni() {
  CloseCommon();
  UIBase::HideNLockAni();
}

void UIUserSkillTree::OnTouchEvent(uint32_t type) {
  if (type != UITouchManager::touch_down) return;
  // The touch that opened a tooltip only arms it; the next one closes it.
  if (_pick_check) CollectionLook::Show(tr_tooltip, false);
  _pick_check = true;
}

void UIUserSkillTree::Trigger(Anim anim, const char* name) {
  // Recorded before the null check, so last_trigger also answers when no animator is wired. The
  // array below must keep the order of the Anim enum.
  triggers_[anim] = name;
  engine::Animator* animators[kAniCount] = {ani_upgrade, ani_next_value, ani_btn_upgrade, ani_need_point};
  if (animators[anim] != nullptr) animators[anim]->SetTrigger(engine::NameHash(name));
}

void UIUserSkillTree::Sound(int32_t id, int limit) {
  last_sound_ = id;
  CollectionLook::Sound(id, limit);
}

void UIUserSkillTree::Lock(bool on) {
  // Each overlay is handled on its own, so a missing one does not stop the other.
  if (UIScreenLock* lock = UIScreenLock::instance()) on ? lock->Show() : lock->Hide();
  if (UINetworkLoading* loading = UINetworkLoading::instance()) on ? loading->Show() : loading->Hide();
}
