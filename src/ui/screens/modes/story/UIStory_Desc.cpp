/*
 * Fills a chapter's fold-out list with one row per mission and measures it, so that the accordion
 * knows how far to open. Setup leaves the list inactive; Show activates and expands it, Hide
 * collapses it, and DisableItem switches it off without animation. Rows are kept between setups
 * until RemoveItem hands them back.
 */
#include "ui/screens/modes/story/UIStory_Desc.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/screens/modes/story/UIStory_Desc_Item.h"
#include "ui/screens/modes/story/UIStory_Slot.h"

namespace {
constexpr int kItemCacheType = 3;
}  // namespace

void UIStory_Desc::Awake() {
  engine::GameObject& self = *gameObject();
  item_source = PartLink::Own(item_source, self);
  ae = PartLink::Own(ae, self);
  if (content_root != nullptr) {
    engine::GameObject* own = PartLink::OwnObject(content_root->gameObject(), self);
    content_root = own != nullptr ? &own->transform() : nullptr;
  }
}

void UIStory_Desc::DisableItem() {
  gameObject()->SetActive(false);
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
  for (UIStory_Desc_Item* item : _list_desc_item) item->gameObject()->SetActive(false);
}

void UIStory_Desc::Setup(const std::vector<const RefHonorStoryMission*>& missions,
                         const std::shared_ptr<UserHonorStoryMission>& record) {
  DisableItem();
  // A chapter whose first mission is marked story-only has no list, so everything stays switched
  // off.
  if (missions.empty() || missions.front() == nullptr || missions.front()->sub_step_display_known == UIStory_Slot::kStoryOnly) return;
  for (size_t i = 0; i < missions.size(); ++i) {
    // Rows are made only when the list is too short. Going from five missions to three reuses
    // three rows, and the other two stay hidden by DisableItem.
    if (i == _list_desc_item.size()) {
      if (item_source == nullptr || content_root == nullptr) break;
      _list_desc_item.push_back(GameObjectCache::Make(*item_source, content_root, kItemCacheType));
    }
    _list_desc_item[i]->Setup(missions[i], record, static_cast<int>(i) + 1);
  }
  // The accordion opens to the list's laid-out height.
  gameObject()->SetActive(true);
  // Measured while active, as layout passes over inactive objects. A height of 200 gives the
  // accordion 215.
  if (content_root != nullptr) {
    if (auto* rect = content_root->gameObject()->GetComponent<engine::RectTransform>()) {
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
      if (ae != nullptr) ae->or_height = engine::LayoutUtility::GetPreferredSize(*rect, 1) + kHeightMargin;
    }
  }
  gameObject()->SetActive(false);
}

void UIStory_Desc::Show() {
  gameObject()->SetActive(true);
  if (ae != nullptr) ae->Expand(true);
}

void UIStory_Desc::Hide() {
  if (ae != nullptr) ae->Collapse(true);
}

void UIStory_Desc::RemoveItem() {
  for (UIStory_Desc_Item* item : _list_desc_item) GameObjectCache::Delete(engine::Ref<engine::Transform>(&item->transform()));
  // The pool may hand these rows out again, so no pointer to them may stay here.
  _list_desc_item.clear();
}
