#pragma once
// Every aura on the battlefield, stepped once per frame after the
// projectiles and before the actors. Auras join with the spell rules.

class AuraFieldManager {
 public:
  static AuraFieldManager& instance();

  void doStep() {}
  void Reset() {}
};
