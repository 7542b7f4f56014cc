/*
 * Looks for an actor row whose projectile_speed is zero or less although its template links to a
 * projectile that flies by speed. The result is a message about the first such row, or an empty
 * string. Templates must be in the catalogue beforehand, since rows without one are passed over.
 */
#include "actors/templates/ShotSpeedCheck.h"

#include <fmt/format.h>

#include "actors/templates/ActorData.h"
#include "engine/assets/TemplateCatalogue.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"

namespace {

// A meteor falls for a time of its own; every other projectile class moves
// by the shooter's speed.
constexpr const char* kFallingProjectileClass = "Projectile_Meteo";
constexpr const char* kProjectileFolder = "Projectile/";

// Tries the name as given, then below "Actor/", so "townhall" also finds "Actor/townhall".
const ActorData* TemplateOf(const engine::TemplateCatalogue& catalogue, const std::string& name) {
  engine::GameObject* object = catalogue.Find(name);
  if (object == nullptr) object = catalogue.Find("Actor/" + name);
  return object != nullptr ? object->GetComponent<ActorData>() : nullptr;
}

// The name of the first linked projectile that flies by speed; none.
const std::string* FlyingShot(const ActorData& data) {
  for (const LinkData& link : data.link_datas) {
    const ActorData* shot = link.object != nullptr ? link.object->GetComponent<ActorData>() : nullptr;
    if (shot == nullptr || shot->actor_class() == kFallingProjectileClass) continue;
    // rfind from position 0 tests for a prefix. The returned pointer refers to the linked object's
    // own name.
    if (link.object->name().rfind(kProjectileFolder, 0) == 0) return &link.object->name();
  }
  return nullptr;
}

}  // namespace

std::string FindStillShot(const engine::TemplateCatalogue& catalogue) {
  std::string fault;
  RefRows::ForEach<RefActor>([&](const RefActor& row) {
    // Once a fault is set, later rows return at once, which keeps the first message.
    if (!fault.empty() || row.projectile_speed > IntFloat::zero) return;
    const ActorData* data = TemplateOf(catalogue, row.actor_data);
    const std::string* shot = data != nullptr ? FlyingShot(*data) : nullptr;
    if (shot == nullptr) return;
    fault = fmt::format("RefActor row {} ({}): projectile_speed {} must be above 0 for an actor that shoots {}", row.id,
                        row.actor_data, static_cast<float>(row.projectile_speed), *shot);
  });
  return fault;
}
