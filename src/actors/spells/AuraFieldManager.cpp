#include "actors/spells/AuraFieldManager.h"

AuraFieldManager& AuraFieldManager::instance() {
  static AuraFieldManager manager;
  return manager;
}
