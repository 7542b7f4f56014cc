/*
 * Erases one castle outline matched by its points, keeping later duplicates.
 */
#include "field/CastleData.h"

#include <algorithm>

void CastleData::RemoveObstacle(const FieldObstacleData& obstacle) {
  auto it = std::find(obstacles.begin(), obstacles.end(), obstacle);
  if (it != obstacles.end()) obstacles.erase(it);
}
