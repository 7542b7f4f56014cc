#pragma once
// The model of one hero skin as the previews show it: eleven placements,
// one per screen that shows it (indexed by the screen's UI index), and
// links to parts of the model by key ("hero_ani": its animator). A link
// names the object below the model that carries the part, so a copy of the
// model finds its own part rather than its template's.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/preview/RenderTransform.h"

class UIHero_Skin_Item : public engine::Component {
 public:
  static constexpr size_t kPlacementCount = 11;
  static constexpr std::array<const char*, kPlacementCount> kPlacementNames = {
      "basic",      "snapshot", "quest_detail",   "card_info",           "story_page",
      "emotion_me", "emotion_opponent", "quest_banner", "match_start_me", "match_start_opponent",
      "skin_ui"};
  static constexpr const char* kHeroAniKey = "hero_ani";

  struct LinkData {
    std::string key;
    // The name of the object below the model; empty for the model itself.
    std::string object_name;
  };

  UIHero_Skin_Item();

  std::array<RenderTransform, kPlacementCount> ui_transforms;
  std::vector<LinkData> link_data;

  // The placement of that UI index; none for 11 or more (or a negative one).
  std::optional<RenderTransform> GetUITransform(int index) const;

  // The link whose name hashes to `key` (the 31-hash; 0 for an empty name):
  // of links whose names hash alike the earlier one answers. The index is
  // built by the first look-up; `InitLinkData` builds it again after the
  // links changed.
  const LinkData* FindLinkData(int32_t key) const;
  void InitLinkData() const;

  // The component of that kind on the object linked under the key.
  template <typename T>
  T* FindLinkData_GetComponent(std::string_view key) const {
    const engine::GameObject* holder = FindLinked(key);
    return holder != nullptr ? holder->GetComponent<T>() : nullptr;
  }

 private:
  const engine::GameObject* FindLinked(std::string_view key) const;

  mutable std::optional<std::unordered_map<int32_t, size_t>> link_by_hash_;
};
