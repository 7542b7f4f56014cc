#pragma once
// The territory view of the local side. The view itself joins with the fog
// and territory views; until then the battlefield leaves it unset and these
// hooks do nothing.

#include "engine/Component.h"

class FieldDomination : public engine::Component {
 public:
  virtual void Reset() {}
  virtual void Clear() {}
  virtual void doStep() {}
  virtual void OnMatchFogUpdated() {}
  virtual bool IsUpdating() const { return false; }
};
