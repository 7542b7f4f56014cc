#pragma once
// The season record built by code: the tab host, the league list and its
// season item. The item's hero and unit templates are plain placeholders
// until `PlaceProfileItems` puts the profile screens' own there.

#include <functional>

namespace engine {
class GameObject;
}
class UISeasonRecord;
class UISeasonRecord_Base;

namespace SeasonRecordSamples {

struct Screens {
  UISeasonRecord_Base* base = nullptr;
  UISeasonRecord* record = nullptr;
};

// Under `ui_root`; hidden, not yet registered.
Screens Build(engine::GameObject& ui_root);

// Makes the objects built by `hero` and `unit` (under the parent given) the
// season item's hidden hero and unit templates.
using ItemBuild = std::function<engine::GameObject*(engine::GameObject& parent)>;
void PlaceProfileItems(const Screens& screens, const ItemBuild& hero, const ItemBuild& unit);

}  // namespace SeasonRecordSamples
