#pragma once
// What the battlefield, its actors and its match tell the local player's
// views drawn over it (the fog of war, the territory): the views live in the
// interface above the simulation, which plugs them into the field it shows
// them for; a field without them (headless runs, tests of the rules) keeps
// these do-nothing defaults. Nothing here answers: the views read the match
// and write render state only, so the simulation computes the same bits
// with and without them.

class Mine;

namespace engine {
class Transform;
}

class FieldViews {
 public:
  virtual ~FieldViews() = default;

  // --- The battlefield's life cycle ---
  // Purged (actors gone): the territory waits for the match's new grid.
  virtual void OnFieldPurged() {}
  // Reset for a new map, after the purge: the fog waits for the new grid.
  virtual void OnFieldReset() {}
  // Hidden: the views hide and the fog mask goes white.
  virtual void OnFieldHidden() {}
  // The end of every battlefield step (the territory's mine slots).
  virtual void OnFieldStepped() {}
  // The match fog was rebuilt (and once at the match start, with the grid).
  virtual void OnMatchFogUpdated() {}
  // The match was cleared: the fog mask goes white.
  virtual void OnMatchCleared() {}

  // --- What actors and members show ---
  // Puts an effect's particle, sprite and trail renderers under the fog.
  virtual void ApplyFog(engine::Transform& effect) { (void)effect; }
  // A mine took or left its slot of the map.
  virtual void OnMineOccupied(Mine& mine) { (void)mine; }
  virtual void OnMineUnoccupied(Mine& mine) { (void)mine; }
  // A camp of the local player finished: the territory area blinks.
  virtual void BlinkTerritory() {}
};
