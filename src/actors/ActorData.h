#pragma once
// The descriptor every actor and effect template carries: the name of the
// class that runs a clone of the template, and whether the actor blocks the
// navigation mesh. Links, parameters and sounds join it with the actor core.

#include <string>

#include "engine/Component.h"

class ActorData : public engine::Component {
 public:
  // Looked up in the fixed actor class table; data can only name classes the
  // program knows.
  std::string _actor_class = "TownHall";
  // Copied into the actor's navigation agent at set-up.
  bool is_obstacle = false;

  const std::string& actor_class() const { return _actor_class; }
};
