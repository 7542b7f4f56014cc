#include "actors/projectiles/ProjectileManager.h"

#include <algorithm>

#include "actors/projectiles/DelayedProjectileData.h"
#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/ProjectileContext.h"

namespace {
// Pooled projectiles may be destroyed at exit after the manager is gone.
bool manager_alive = false;
}  // namespace

ProjectileManager::ProjectileManager() {
  manager_alive = true;
  // Room for a busy battle, so warm steps do not grow the lists.
  _reserved_list.reserve(256);
  _projectile_list.reserve(256);
  _del_list.reserve(256);
}

ProjectileManager::~ProjectileManager() {
  manager_alive = false;
  for (DelayedProjectileData* data : _reserved_list) {
    if (data == nullptr) continue;
    if (data->ctx != nullptr) {
      delete data->ctx->custom_data;
      delete data->ctx;
    }
    delete data;
  }
}

ProjectileManager& ProjectileManager::instance() {
  static ProjectileManager manager;
  return manager;
}

Projectile* ProjectileManager::ShootProjectile(DelayedProjectileData* data) {
  return data != nullptr ? data->SpawnProjectile() : nullptr;
}

void ProjectileManager::StepReservations() {
  if (_reserved_list.empty()) return;
  bool launched = false;
  // By index, re-reading the length: a launch may reserve again. A launched
  // entry is cleared in place rather than noted by address, because its
  // record goes back to the pool and a reservation made meanwhile may reuse it.
  for (size_t i = 0; i < _reserved_list.size(); ++i) {
    DelayedProjectileData* data = _reserved_list[i];
    if (data == nullptr) continue;
    data->remain_frame -= 1;
    if (data->remain_frame > 0) continue;
    data->SpawnProjectile();
    _reserved_list[i] = nullptr;
    DelayedProjectileData::deleteDelayedProjectileData(data);
    launched = true;
  }
  if (launched) {
    _reserved_list.erase(std::remove(_reserved_list.begin(), _reserved_list.end(), nullptr), _reserved_list.end());
  }
}

void ProjectileManager::doStep() {
  StepReservations();
  for (size_t i = 0; i < _projectile_list.size(); ++i) _projectile_list[i]->doStep();
  if (_del_list.empty()) return;
  for (Projectile* done : _del_list) {
    auto it = std::find(_projectile_list.begin(), _projectile_list.end(), done);
    if (it != _projectile_list.end()) _projectile_list.erase(it);
  }
  _del_list.clear();
}

void ProjectileManager::Forget(Projectile* projectile) {
  if (!manager_alive) return;
  ProjectileManager& m = instance();
  std::erase(m._projectile_list, projectile);
  std::erase(m._del_list, projectile);
}

void ProjectileManager::Reset() {
  for (DelayedProjectileData* data : _reserved_list) DelayedProjectileData::deleteDelayedProjectileData(data);
  _reserved_list.clear();
  // Destroying may not touch the list being walked.
  std::vector<Projectile*> flying;
  flying.swap(_projectile_list);
  _projectile_list.reserve(256);
  for (Projectile* projectile : flying) projectile->DestroyProjectile();
  _del_list.clear();
}
