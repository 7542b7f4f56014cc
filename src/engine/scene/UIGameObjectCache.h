#pragma once
// Marks an object of the user interface as a holder of cached items; it
// carries no data or behaviour of its own.

#include "engine/scene/Component.h"

class UIGameObjectCache : public engine::Component {};
