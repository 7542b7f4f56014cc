#pragma once
// The fog-of-war view of the battlefield. The view itself joins with the fog
// and territory views; until then the battlefield leaves it unset and these
// hooks do nothing.

#include "engine/Component.h"

class FogSystem : public engine::Component {
 public:
  virtual void Init() {}
  virtual void Clear() {}
};
