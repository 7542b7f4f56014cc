#pragma once
// An actor that shoots flies its shots at its row's `projectile_speed`; a
// speed of zero or less never lands a shot (the flight never ends). The
// check holds the loaded reference rows against the loaded templates.

#include <string>

namespace engine {
class TemplateCatalogue;
}

// The fault of the first row in table order whose template shoots a
// projectile that flies by speed while the row's speed is not positive:
// "RefActor row 1006 (Actor/hero_ruziv): projectile_speed 0 ...". Empty
// when there is none.
std::string FindStillShot(const engine::TemplateCatalogue& catalogue);
