#pragma once
// A barracks: a building that trains the cards queued in the training slot
// it is bound to.

#include "actors/buildings/Building.h"

class MatchCardBuild_Slot;

class Barracks : public Building {
 public:
  // The training slot bound to this barracks, or none.
  MatchCardBuild_Slot* build_slot() const { return _build_slot; }
  // Views redraw when the binding changes.
  void set_build_slot(MatchCardBuild_Slot* slot) {
    _build_slot = slot;
    ++_revision;
  }
  // The battle screen chose it: views redraw.
  void SetSelected() { ++_revision; }
  void Init() override {
    Building::Init();
    _build_slot = nullptr;
  }

 private:
  MatchCardBuild_Slot* _build_slot = nullptr;
};
