/*
 * Draws one cell of the research grid from a SkillData and the manager's current standing. Awake
 * binds a copied cell to its own parts, Setup gives it a skill and rebuilds the icon, and
 * RefreshState then derives the markers, level text and grey look. Selection and upgrade effects
 * are layered on top by OnSelect and OnUpgradeProduct. The owner supplies the icon builder, the
 * colours and the one-time new mark, and receives the presses.
 */
#include "ui/screens/collection/research/UIUserSkillTree_Item.h"

#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PartLink.h"
#include "refdata/research/RefSkill.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/research/UIMultipleIconItem.h"
#include "ui/screens/collection/research/UIUserSkillTree.h"
#include "userdata/managers/skills/SkillData.h"
#include "userdata/managers/skills/SkillManager_Client.h"

void UIUserSkillTree_Item::Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

void UIUserSkillTree_Item::Awake() {
  engine::GameObject& self = *gameObject();
  // Entries are taken by reference because each pointer is replaced in place by the copy's own
  // object.
  for (auto* list : {&arr_tr_noti}) {
    for (engine::GameObject*& o : *list) o = PartLink::OwnObject(o, self);
  }
  for (auto* list : {&tr_effect_select, &tr_up_effect}) {
    for (engine::GameObject*& o : *list) o = PartLink::OwnObject(o, self);
  }
  for (engine::GameObject** o : {&tr_effect_master, &tr_icon_parent, &tr_point_root}) *o = PartLink::OwnObject(*o, self);
  img_ribbon = PartLink::Own(img_ribbon, self);
  txt_skill_level = PartLink::Own(txt_skill_level, self);
  ani_product = PartLink::Own(ani_product, self);
  _list_icon_image.clear();
  if (auto* button = self.GetComponent<engine::Button>()) {
    // Old listeners go first, so one press leads to a single OnClick.
    button->RemoveAllListeners();
    button->AddListener([this] { OnClick(); });
  }
}

// The index must be 0 to 4, as it is not checked; an unwired marker counts as not shown.
bool UIUserSkillTree_Item::Shown(int noti) const {
  const engine::GameObject* o = arr_tr_noti[static_cast<size_t>(noti)];
  return o != nullptr && o->activeSelf();
}

void UIUserSkillTree_Item::ReleaseIcon() {
  for (engine::Image* piece : _list_icon_image) GameObjectCache::Delete(&piece->transform());
  // The pieces now belong to the cache, so the pointers must not be kept or released twice.
  _list_icon_image.clear();
}

void UIUserSkillTree_Item::Setup(std::shared_ptr<SkillData> skill) {
  Show(tr_effect_master, false);
  for (engine::GameObject* o : tr_effect_select) Show(o, false);
  for (engine::GameObject* o : tr_up_effect) Show(o, false);
  skill_data_ = std::move(skill);
  // The old pieces are returned before GetItem fills the same list for the new skill.
  ReleaseIcon();
  const RefSkill* row = skill_data_ != nullptr ? skill_data_->ref_skill() : nullptr;
  if (row != nullptr && owner != nullptr && owner->item_multipleicon != nullptr && tr_icon_parent != nullptr) {
    // Row ids are turned into a zero-based icon index: id 1 asks for index 0.
    owner->item_multipleicon->GetItem(row->id - 1, tr_icon_parent->transform(), _list_icon_image);
  }
  // Comes after the icon is built, because Grey works on the pieces in the list.
  RefreshState();
  gameObject()->SetActive(true);
}

void UIUserSkillTree_Item::Grey(bool grey) {
  for (engine::Image* piece : _list_icon_image) CollectionLook::Grey(piece, grey);
  CollectionLook::Grey(img_ribbon, grey);
}

void UIUserSkillTree_Item::RefreshState() {
  for (engine::GameObject* o : arr_tr_noti) Show(o, false);
  Show(tr_point_root, false);
  if (skill_data_ == nullptr) return;
  const SkillManager_Client& manager = SkillManager_Client::instance();
  const SkillStanding standing = manager.standing();
  const bool locked = skill_data_->lock_state(standing);
  if (txt_skill_level != nullptr) txt_skill_level->gameObject()->SetActive(!locked);
  Grey(locked);
  bool fresh = false;
  if (!locked) {
    // This uses up the new mark, so a second refresh shows the cell without it.
    fresh = owner != nullptr && owner->GetShowNewNoti(skill_data_->skill_id);
    Show(arr_tr_noti[research_noti_index_ex], fresh);
    if (txt_skill_level != nullptr) {
      // Level 3 of 10 gives "3<size=12>/10</size>", with the maximum in smaller type.
      txt_skill_level->set_text(std::to_string(skill_data_->current_level()) + "<size=12>/" +
                                std::to_string(manager.GetSkillMaxLevel(skill_data_->skill_id)) + "</size>");
      const bool master = skill_data_->isMaxLevel();
      Show(tr_effect_master, master);
      txt_skill_level->set_color(master && owner != nullptr ? owner->arr_clr_value[3] : engine::Color{1, 1, 1, 1});
    }
  }
  Show(arr_tr_noti[research_noti_index_lock], locked);
  Show(arr_tr_noti[research_noti_index_down], skill_data_->isPenalty(standing));
  // The new mark takes precedence: a fresh skill shows no upgrade marker until OnSelect swaps the
  // two.
  Show(arr_tr_noti[research_noti_index_up], !fresh && skill_data_->upgrade_state(standing) == 0);
}

// Picks the frame by the level at the time of the call and hides the other one, so calling it
// again after the last level is reached changes the frame. Deselecting also ends the new mark.
void UIUserSkillTree_Item::OnSelect(bool select) {
  const bool master = skill_data_ != nullptr && skill_data_->isMaxLevel();
  Show(tr_effect_select[static_cast<size_t>(master ? effect_master : effect_basic)], select);
  Show(tr_effect_select[static_cast<size_t>(master ? effect_basic : effect_master)], false);
  Show(arr_tr_noti[research_noti_index_ex], false);
  const bool upgradable =
      skill_data_ != nullptr && skill_data_->upgrade_state(SkillManager_Client::instance().standing()) == 0;
  Show(arr_tr_noti[research_noti_index_up], upgradable);
}

void UIUserSkillTree_Item::OnUpgradeProduct() {
  const bool master = skill_data_ != nullptr && skill_data_->isMaxLevel();
  // Only switches the burst on; Setup is what hides it again.
  Show(tr_up_effect[static_cast<size_t>(master ? effect_master : effect_basic)], true);
  if (ani_product != nullptr) ani_product->SetTrigger(engine::NameHash("upgrade"));
}

void UIUserSkillTree_Item::OnClick() {
  if (owner != nullptr) owner->OnClickItem(this);
}
