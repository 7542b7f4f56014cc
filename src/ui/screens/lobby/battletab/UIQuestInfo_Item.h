#pragma once
// A quest slot of the battle tab: the quest's name, its goal and progress
// as "n/goal" with a gauge, and a completion mark. A plain view of the
// player's quest; the quest screens' own slot (claiming, the detail) opens
// from it through the lobby's hooks.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct UserQuest;

class UIQuestInfo_Item : public engine::Component {
 public:
  engine::Text* txt_name = nullptr;
  engine::Text* txt_progress = nullptr;
  engine::Image* img_gauge = nullptr;
  engine::GameObject* tr_complete = nullptr;

  void Setup(const std::shared_ptr<UserQuest>& quest);
  const std::shared_ptr<UserQuest>& quest() const { return _quest; }
  // Opens the quest's detail.
  void OnBtnDetail();
  // Installed by the quest screens: the detail of a quest.
  static inline std::function<void(const std::shared_ptr<UserQuest>& quest)> show_detail;

 private:
  std::shared_ptr<UserQuest> _quest;
};
