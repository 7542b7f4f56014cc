#pragma once
// Where the battlefield and the castle get their map and backdrop templates.
// The asset bundles live above the simulation, so the application installs
// its source at start-up; the default finds nothing, and the backgrounds
// then keep what they show.

#include <string_view>

namespace engine {
class GameObject;
}

class FieldAssetSource {
 public:
  virtual ~FieldAssetSource() = default;
  // The template of a battle map, or none.
  virtual engine::GameObject* LoadMap(std::string_view name);
  // The template of a castle backdrop, or none.
  virtual engine::GameObject* LoadCastle(std::string_view name);

  static FieldAssetSource& Current();
  // The source stays the caller's; none restores the default.
  static void Install(FieldAssetSource* source);
};
