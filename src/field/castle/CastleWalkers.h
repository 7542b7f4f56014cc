#pragma once
// The castle's walkers: one navigation agent per castle character, on the
// castle's own mesh and crowd, so that a character finds its way around the
// walls and steps aside for the others instead of walking straight through.
//
// The agents read a few process-wide values a match also uses: the frame
// clock (`FrameTime`) and the agents' shared geometry (cell aspect, crowd
// radius bound, mirror). `Publish` writes the castle's values; each match
// writes its own when it starts (its clock in the match start, its geometry
// in the field's preparation), so nothing the castle leaves there is read
// by a match. Path searches share the node pool and the search scratch with
// matches: they take nodes and give them back, and a search result never
// depends on which nodes it got.

#include <memory>
#include <vector>

#include "foundation/rvo/Vector2.h"

namespace Pathfind {
class NavMesh2D_Agent;
}

class CastleNavigation;

class CastleWalkers {
 public:
  explicit CastleWalkers(CastleNavigation& navigation);
  ~CastleWalkers();
  CastleWalkers(const CastleWalkers&) = delete;
  CastleWalkers& operator=(const CastleWalkers&) = delete;

  // The castle's clock and geometry, for its agents' next searches and
  // steps. `frame` is the castle's own tick count.
  void Publish(int frame);

  // A walker for member `id` standing at `pos` (on the mesh), sent toward
  // `target`. A flier goes straight, over the walls.
  void Add(int id, RVO::Vector2 pos, RVO::Vector2 target, bool air);
  void WalkTo(int id, RVO::Vector2 target);
  // The walker leaves the crowd and gives its path back.
  void Remove(int id);
  void Clear();
  // One castle tick of every walker (the clock published first).
  void Step(int frame);

  // Where member `id` stands, or null without a walker.
  const RVO::Vector2* Position(int id) const;
  size_t size() const { return _walkers.size(); }

 private:
  struct Walker {
    int id = 0;
    std::unique_ptr<Pathfind::NavMesh2D_Agent> agent;
    RVO::Vector2 position;
  };
  Walker* Find(int id);

  CastleNavigation& _navigation;
  std::vector<Walker> _walkers;
};
