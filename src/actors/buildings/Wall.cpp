/*
 * Keeps a wall's two side pieces in step with its neighbours and builds the obstacle it puts on
 * the navigation mesh. Both read the match's domination data; the side pieces are looked at again
 * only when its revision differs from the one last seen.
 */
#include "actors/buildings/Wall.h"

#include "actors/templates/ActorData.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "match/territory/DominationData.h"
#include "match/session/MatchManager.h"

namespace {
constexpr int32_t kLinkLeft = engine::NameHash("l_connect");
constexpr int32_t kLinkRight = engine::NameHash("r_connect");
constexpr int kDominationTypeWall = 4;
}  // namespace

void Wall::Init() {
  Building::Init();
  if (_actor_data != nullptr) {
    l_connect = _actor_data->FindLink<engine::GameObject>(kLinkLeft);
    r_connect = _actor_data->FindLink<engine::GameObject>(kLinkRight);
  }
  // Set to -1 so that the first step finds a different revision and sets the pieces.
  dominate_revision = -1;
}

void Wall::doStep() {
  Building::doStep();
  MatchManager* match = MatchManager::instance();
  if (match == nullptr || match->domination().revision() == dominate_revision) return;
  dominate_revision = match->domination().revision();
  bool left = false, right = false;
  match->domination().IsWallConnected(_team_type, Position(), left, right);
  // Picture only: the mirrored view swaps the sides.
  const bool show_left = _mirror ? !right : !left;
  const bool show_right = _mirror ? !left : !right;
  // A piece shows where no wall connects. With only the left connected, the right piece shows; in
  // the mirrored view, the left one does.
  if (l_connect != nullptr) l_connect->SetActive(show_left);
  if (r_connect != nullptr) r_connect->SetActive(show_right);
}

std::unique_ptr<NavMesh2D_Obstacle> Wall::CreateObstacle() {
  auto obstacle = std::make_unique<NavMesh2D_Obstacle>();
  obstacle->team_type = _team_type;
  obstacle->is_wall = true;
  MatchManager* match = MatchManager::instance();
  // Without a match there are no cells to measure, and the obstacle keeps its team and wall flag
  // but has no paths.
  if (match == nullptr) return obstacle;
  const DominationData& d = match->domination();
  const IntVector2 c = d.MakeCellPos(Position());
  const IntVector4 o = DominationData::OccupyOf(kDominationTypeWall);
  const RVO::Vector2 p0 = d.MakeCellPos(c.x + o.x, c.y + o.y);
  const RVO::Vector2 p1 = d.MakeCellPos(c.x + o.z, c.y + o.w);
  const RVO::Vector2 s = d.size();
  // One cell size is added to the last cell to reach its far edge: offsets from (0, 0) to (1, 0)
  // with cells of 1 give a 2 by 1 rectangle.
  obstacle->paths = {RVO::Vector2(p0.x, p0.y), RVO::Vector2(p1.x + s.x, p0.y), RVO::Vector2(p1.x + s.x, p1.y + s.y),
                     RVO::Vector2(p0.x, p1.y + s.y)};
  engine::Log("CreateObstacle");
  return obstacle;
}
