#pragma once
// One quest in progress as a row of a list: its description with the
// goal's and conditions' numbers in digit groups, and its count against the
// goal; it redraws when the quest's record changes. The search screen's
// quest list and the battle's quest panel lay it out.

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}  // namespace engine

struct UserQuest;

class UISearchOpponent_QuestItem : public engine::Component {
 public:
  engine::Text* txt_title = nullptr;
  engine::Text* txt_remain_count = nullptr;

  // A copy of a row takes its own labels.
  void Awake() override;
  // A record without its quest id draws nothing and never redraws.
  void Setup(std::shared_ptr<UserQuest> userQuest);
  void UpdateState();
  void Update() override;
  const UserQuest* quest() const { return _user_quest.get(); }

 private:
  std::shared_ptr<UserQuest> _user_quest;
  int32_t _revision = -1;
};
