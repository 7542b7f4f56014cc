#pragma once
// A unit that draws attacks for another actor (a decoy left behind): the
// skill that plants it names whom it stands in for.

class BaseActor;

class DecoyTarget {
 public:
  virtual ~DecoyTarget() = default;
  virtual void SetTargetMe(BaseActor* target) = 0;
};
