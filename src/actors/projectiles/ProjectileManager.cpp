#include "actors/projectiles/ProjectileManager.h"

ProjectileManager& ProjectileManager::instance() {
  static ProjectileManager manager;
  return manager;
}
