#pragma once
// The model of one hero skin as the screens show it: a placement per screen
// that shows it (indexed by the screen's UI index; eleven named ones by
// default, a model's own data may hold more), and links to parts of the
// model by name ("hero_ani": its animator). A link names the object below
// the model that carries the part, so a copy of the model finds its own
// part rather than its template's.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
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
    std::string data_name;
    // The name of the object below the model; empty for the model itself.
    std::string data;
  };

  UIHero_Skin_Item();

  std::vector<RenderTransform> arr_skin_transform;
  std::vector<LinkData> link_datas;

  // The placement of that UI index; none past the end (or below 0).
  std::optional<RenderTransform> GetUITransform(int index) const;

  // The link whose name hashes to `key` (the 31-hash; 0 for an empty name):
  // of links whose names hash alike the earlier one answers. The index is
  // built by the first look-up; `InitLinkData` builds it again after the
  // links changed.
  const LinkData* FindLinkData(int32_t key) const;
  void InitLinkData() const;

  // The linked part as a T (the object itself, or its component T); a
  // missing link or a part of another kind is warned about and is none.
  template <typename T>
  T* FindLinkData(int32_t key) const {
    const LinkData* link = FindLinkData(key);
    if (link == nullptr) {
      engine::LogWarning("skin link_data null");
      return nullptr;
    }
    T* part = As<T>(FindObject(*link));
    if (part == nullptr) engine::LogWarning("skin link_data type false, type : {0}", TypeName<T>());
    return part;
  }
  template <typename T>
  T* FindLinkData(std::string_view str_key) const {
    return FindLinkData<T>(HashOf(str_key));
  }
  // The component T of the linked object; none when the link is missing.
  template <typename T>
  T* FindLinkData_GetComponent(int32_t key) const {
    const LinkData* link = FindLinkData(key);
    engine::GameObject* linked = link != nullptr ? FindObject(*link) : nullptr;
    return linked != nullptr ? linked->GetComponent<T>() : nullptr;
  }
  template <typename T>
  T* FindLinkData_GetComponent(std::string_view str_key) const {
    return FindLinkData_GetComponent<T>(HashOf(str_key));
  }

 private:
  static int32_t HashOf(std::string_view name);
  engine::GameObject* FindObject(const LinkData& link) const;
  template <typename T>
  static T* As(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return object;
    } else {
      return object->GetComponent<T>();
    }
  }
  template <typename T>
  static const char* TypeName() {
    return typeid(T).name();
  }

  mutable std::optional<std::unordered_map<int32_t, size_t>> _dic_link_data;
};
