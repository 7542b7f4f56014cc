#pragma once
// One stat row laid out: the icon of its kind, the label and the value in
// the layout its kind asks for (a cost with or without a time, a town-hall
// upgrade, a value with its next-level gain in green). Optional parts may
// be absent and are then skipped. A pooled copy owns its own parts.

#include <string>

#include "engine/scene/Component.h"
#include "ui/screens/collection/stats/CardStat.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UICardStatSlot : public engine::Component {
 public:
  static constexpr const char* stat_format_name = "<color=#584636FF>{0}</color>";
  static constexpr const char* gain_format = "<color=#53E859FF>+{0}</color>";

  engine::Text* stat_name = nullptr;
  engine::Text* stat_value = nullptr;
  engine::Text* stat_add_value = nullptr;  // optional
  engine::Image* value_mana_icon = nullptr;
  engine::Image* img_icon = nullptr;
  engine::GameObject* tr_resource = nullptr;
  engine::GameObject* tr_tier_upgrade = nullptr;  // optional
  engine::Text* stat_mana = nullptr;
  engine::Text* stat_time = nullptr;
  engine::Text* stat_con = nullptr;  // optional
  engine::Text* stat_tier_upgrade_unlock_count = nullptr;
  engine::Text* stat_tier_upgrade_unlock_time = nullptr;

  void Awake() override;
  void Setup(const std::string& name, const std::string& value, CardStat::StatType stat_type);
  // A value with an optional "+" gain.
  void SetValueText(const std::string& v);

 private:
  void CostAndTime(const std::string& value);
};
