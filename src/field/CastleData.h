#pragma once
// The designer asset of the lobby castle: the outlines of its walls, which
// the castle turns into navigation obstacles.

#include <vector>

#include "foundation/maths/FloatVector.h"

// One closed outline.
struct FieldObstacleData {
  std::vector<Vector2f> paths;

  friend bool operator==(const FieldObstacleData&, const FieldObstacleData&) = default;
};

class CastleData {
 public:
  std::vector<FieldObstacleData> obstacles;

  void Create() { obstacles.clear(); }
  void AddObstacle(const FieldObstacleData& obstacle) { obstacles.push_back(obstacle); }
  // Removes the first outline equal to obstacle; none is no error.
  void RemoveObstacle(const FieldObstacleData& obstacle);
};
