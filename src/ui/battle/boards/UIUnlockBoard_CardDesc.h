#pragma once
// The unlock board's description of the selected card: its picture, name,
// level and stat rows; an empty look while nothing is selected. The rows
// are pooled copies of one template, made back at every new card.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct UnlockEntry;

class UIUnlockBoard_CardDesc : public engine::Component {
 public:
  struct Stat {
    engine::GameObject* root = nullptr;
    engine::Image* img_icon = nullptr;
    engine::Text* txt_value = nullptr;
  };

  // Set in the scene.
  engine::Image* icon = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_level = nullptr;
  engine::GameObject* stat_root = nullptr;
  engine::GameObject* stat_source = nullptr;
  engine::GameObject* empty_root = nullptr;
  engine::GameObject* not_empty_root = nullptr;

  // Describes the entry (none: the empty look), its numbers at the player's tier.
  void Setup(const UnlockEntry* entry, int32_t tier);
  const std::vector<Stat>& stat_list() const { return stat_list_; }
  const UnlockEntry* entry() const { return entry_; }

 private:
  void ClearStats();

  std::vector<Stat> stat_list_;
  const UnlockEntry* entry_ = nullptr;
};
