#pragma once
// The builder: the figure that walks from its town hall's entrance to a
// building under construction and works on it until it stands.
//
// It is a picture only. Only some clients make one (the local player's team,
// or everyone in a rookie battle), so it is made outside the battlefield:
// no actor id, no place in the field's lists or counts, no crowd agent, no
// territory, fog or target. It never steps with the simulation.

#include "actors/BaseActor.h"

class Building;

class Blacksmith : public BaseActor {
 public:
  // Starts the walk from `from` (the hall's entrance) to the building.
  void StartCommand_Build(Building* target, Vector3f from);
  Building* build_target() const { return _build_target; }
  void Init() override {
    BaseActor::Init();
    _build_target = nullptr;
  }

 private:
  Building* _build_target = nullptr;
};
