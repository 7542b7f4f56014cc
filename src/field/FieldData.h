#pragma once
// The designer asset of a field: its size and the actors placed on it in the
// editor. At run time the battlefield only requires that one is set.

#include <string>
#include <vector>

#include "foundation/maths/FloatVector.h"

class ActorData;

struct FieldActorData {
  std::string name;
  Vector2f position;
  ActorData* actor_data = nullptr;
  int ref_id = 0;
  int team_type = 0;

  friend bool operator==(const FieldActorData&, const FieldActorData&) = default;
};

class FieldData {
 public:
  Vector2f size;
  std::vector<FieldActorData> actors;

  // Sets the size and clears the actors.
  void Create(float size_x, float size_y);
  void AddActor(const FieldActorData& actor);
  // Removes the first entry equal to actor; none is no error.
  void RemoveActor(const FieldActorData& actor);
};
