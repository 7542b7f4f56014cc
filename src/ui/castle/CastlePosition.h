#pragma once
// Marks a slot transform in the castle scene; it has no state of its own.

#include "engine/scene/Component.h"

class CastlePosition : public engine::Component {};
