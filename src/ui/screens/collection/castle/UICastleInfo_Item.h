#pragma once
// One building of the castle information: icon, name, level, description,
// its stat rows and, for the town hall only, its two basic-skill rows.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct CardItem;
class UICardStat;
class UISkillStatSlot;

class UICastleInfo_Item : public engine::Component {
 public:
  engine::Image* icon_building = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_level = nullptr;
  engine::Text* txt_desc = nullptr;
  UICardStat* stat = nullptr;
  engine::GameObject* tr_skill_root = nullptr;

  void Awake() override;
  void Setup(const CardItem& card_item);
  void SetupSkill_Townhall();
  UISkillStatSlot* prepareItem(int index);
  void RefreshSkillItem();
  const std::vector<UISkillStatSlot*>& skill_slots() const { return _list_skill_slot; }

 private:
  std::vector<UISkillStatSlot*> _list_skill_slot;
};
