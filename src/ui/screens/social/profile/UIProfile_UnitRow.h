#pragma once
// One card of a profile's card page (UIProfile_UnitRow_Item): its icon, in
// the shown player's skin for a hero, and its level; a card the player
// lacks is greyed. A tap opens its detail, or the castle information for
// the castle cards. UIProfile_UnitRow is a row of such slots over a part
// of a card list.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct CardItem;

class UIProfile_UnitRow_Item : public engine::Component {
 public:
  engine::Text* txt_level = nullptr;
  engine::Image* img_icon = nullptr;

  void Awake() override;
  void Setup(std::shared_ptr<CardItem> card);
  void SetGray(bool b);
  void OnBtnClick();
  const std::shared_ptr<CardItem>& card() const { return _card; }
  bool gray() const { return _gray; }

 private:
  std::shared_ptr<CardItem> _card;
  bool _gray = false;
};

class UIProfile_UnitRow : public engine::Component {
 public:
  UIProfile_UnitRow_Item* slot_source = nullptr;
  std::vector<UIProfile_UnitRow_Item*> slots;

  // Slots i show cards start_index + i (hidden past the list's end); a card
  // not in list_have is greyed. The slots are made on the first call.
  void Setup(const std::vector<std::shared_ptr<CardItem>>& card_list, int start_index, int one_line_count,
             const std::vector<int32_t>& list_have);
  UIProfile_UnitRow_Item* FindItem(const CardItem* card) const;
  UIProfile_UnitRow_Item* FindItem(int32_t ref_id) const;
};
