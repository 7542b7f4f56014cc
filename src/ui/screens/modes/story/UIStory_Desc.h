#pragma once
// The fold-out list of a chapter's missions under its slot, one item per
// mission; an accordion animates its height.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}  // namespace engine
class RefHonorStoryMission;
class UIArcodianEffect;
class UIStory_Desc_Item;
struct UserHonorStoryMission;

class UIStory_Desc : public engine::Component {
 public:
  static constexpr float kHeightMargin = 15.0f;

  UIArcodianEffect* ae = nullptr;
  engine::Transform* content_root = nullptr;
  UIStory_Desc_Item* item_source = nullptr;

  void Awake() override;
  void Setup(const std::vector<const RefHonorStoryMission*>& missions, const std::shared_ptr<UserHonorStoryMission>& record);
  void Show();
  void Hide();
  void DisableItem();
  // Returns every item to the pool and forgets them.
  void RemoveItem();

  const std::vector<UIStory_Desc_Item*>& list_desc_item() const { return _list_desc_item; }

 private:
  std::vector<UIStory_Desc_Item*> _list_desc_item;
};
