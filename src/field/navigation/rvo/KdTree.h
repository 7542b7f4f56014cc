#pragma once
// The neighbour search of one crowd: a k-d tree over the agents, rebuilt at
// the start of every step, and a partition of the obstacle edges by their
// supporting lines, rebuilt whenever the obstacle set changes. Queries report
// candidates back to the asking agent in a fixed traversal order, so every
// client sees the same neighbours in the same order.

#include <cstdint>
#include <vector>

#include "field/navigation/rvo/AgentLineInput.h"
#include "field/navigation/rvo/Line.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/pools/ObjectCache.h"
#include "foundation/pools/PooledObject.h"
#include "foundation/rvo/Vector2.h"

namespace RVO {

class Agent;
class Obstacle;
class Simulator;

struct AgentTreeNode {
  // Half-open range of KdTree::agents_ under the node.
  int begin_ = 0;
  int end_ = 0;
  int left_ = 0;
  int right_ = 0;
  IntFloat maxX_;
  IntFloat maxY_;
  IntFloat minX_;
  IntFloat minY_;
};

class ObstacleTreeNode {
 public:
  Obstacle* obstacle_ = nullptr;  // the splitting edge
  ObstacleTreeNode* left_ = nullptr;
  ObstacleTreeNode* right_ = nullptr;
  // The box round every edge under the node, its own included, as the
  // build left them; `narrow_` when it lies within +-2^30 raw.
  int64_t minX_ = 0;
  int64_t minY_ = 0;
  int64_t maxX_ = 0;
  int64_t maxY_ = 0;
  bool narrow_ = false;
};

// The edges of one node of the obstacle build, with the raw coordinate sums
// of their start points for the centroid.
class BuildObstacleTreeBuffer {
 public:
  std::vector<Obstacle*> array;
  int count = 0;
  int64_t x_sum = 0;
  int64_t y_sum = 0;

  void reset(int capacity);
  void add(Obstacle* obstacle);
};

class KdTree {
 public:
  static constexpr int MAX_LEAF_SIZE = 10;

  explicit KdTree(Simulator* owner);
  KdTree(const KdTree&) = delete;
  KdTree& operator=(const KdTree&) = delete;
  ~KdTree();

  void buildAgentTree();
  void computeAgentNeighbors(Agent* agent, IntFloat& rangeSq) const;
  // The agent's index in listAgents_, or -1 when the last build did not
  // take it in.
  int listIndexOf(Agent* agent) const;
  // The owner's list index of the agent at tree slot k of the last build.
  int listIndexAt(int k) const { return build_[static_cast<size_t>(k)].index; }

  // A pooled edge with the next serial number; the caller sets every other field.
  Obstacle* createObstacle();
  // Returns every edge, node and buffer of the obstacle set to the pools.
  void clearObstacles();
  void buildObstacleTree();
  void computeObstacleNeighbors(Agent* agent, IntFloat rangeSq) const;

  // Agents in tree order: the owner's order permuted by each build.
  std::vector<Agent*> agents_;
  // The owner's agents as the last build found them, in its order.
  std::vector<Agent*> listAgents_;
  // What a neighbour's avoidance line reads of each agent, in the owner's
  // order, as the build copied it (Neighbor::slot indexes it).
  std::vector<AgentLineInput> lineInputs_;
  // The agent lines each agent has built in this step, by list index: when
  // two agents of equal mass see each other, the second one's line against
  // the first is the first one's line mirrored, exactly (the arithmetic of a
  // line is odd in the relative position and velocity), so it is read back
  // instead of computed again. A record counts only when its serial is the
  // current build's.
  struct PublishedLines {
    const Line* lines = nullptr;
    int count = 0;
    uint32_t serial = 0;
    IntFloat invTimeHorizon;
  };
  std::vector<PublishedLines> published_;
  // One over a value, kept for the last value asked: the agents of a crowd
  // mostly share their horizons and all share the time step, so most of
  // them skip the divisions. A pure function of the value, so exact.
  struct Inverse {
    IntFloat of = IntFloat::one;
    IntFloat value = IntFloat::one;
    IntFloat Of(IntFloat x) {
      if (x != of) {
        value = IntFloat::one / x;
        of = x;
      }
      return value;
    }
  };
  Inverse invTimeHorizonObst_;
  Inverse invTimeHorizon_;
  Inverse invTimeStep_;
  // Counts the builds, so the records of earlier steps never count.
  uint32_t build_serial_ = 0;
  int agent_count = 0;
  // Every position of the last build lies within +-kNarrowLimit (raw): then
  // no coordinate difference of the walk wraps and every square of one fits
  // in 63 bits, which lets the walk take its shorter exact forms.
  bool narrow_ = false;
  std::vector<AgentTreeNode> agentTree_;
  // Beside agentTree_: each node's parent and sibling (the root has none)
  // and whether it is its parent's left child.
  struct NodeLink {
    int parent = -1;
    int sibling = -1;
    int isLeft = 0;
  };
  std::vector<NodeLink> links_;
  // The leaf that holds each slot of agents_.
  std::vector<int> leaf_of_;
  ObstacleTreeNode* obstacleTree_ = nullptr;
  Simulator* owner_;

  // Every edge and node taken from the pools since the last clear.
  PooledObjectList _allocated_list;
  // Statistics of the last obstacle build.
  int _obstacle_tree_recursive_count = 0;
  ObjectCache<ObstacleTreeNode>* _obstacle_tree_node_cache;
  ObjectCache<Obstacle>* _obstacle_cache;
  ObjectCache<BuildObstacleTreeBuffer>* _obstacle_buffer_cache;
  // The build's buffers in the order taken. They go back to the pool last
  // taken first, so the next build's k-th buffer (of the same obstacles, at
  // the same place in the tree) is the one that already has its room, in
  // this match and the next.
  std::vector<BuildObstacleTreeBuffer*> _taken_buffers;
  int _obstacle_id = 0;
  int _build_obstacle_split_count = 0;

 private:
  static constexpr int64_t kNarrowLimit = int64_t{1} << 30;

  void buildAgentTreeRecursive(int begin, int end, int node);
  // The build's record of one agent: its position, its index in the
  // owner's list and whether it takes part in avoidance, permuted together
  // (one swap instead of one per array). After the build, in tree order,
  // beside agents_: the walk reads positions and flags from these records
  // instead of from every agent object (neither changes between a step's
  // build and its queries).
  struct BuildEntry {
    Vector2 position;
    int index;
    int collides;
  };
  std::vector<BuildEntry> build_;
  // The tree slot of each agent of the owner's list, by list index.
  std::vector<int> slot_of_;
  // What every step of one agent's walk reads: the agent, its slot in the
  // packed arrays (-1 when it is not in the tree), its position, and
  // whether its nearest are kept in keys_ (below) instead of its queue.
  struct Query {
    Agent* agent;
    int self;
    Vector2 position;
    bool keyed;
  };
  // The nearest of one narrow walk as sorted keys, each a distance above
  // its arrival number (kArrivalBits): distinct, so ordered as the queue
  // orders its records (by distance, then as reported), and kept sorted
  // without a branch, which the walk could not predict. Unused slots hold
  // the largest key. arrivals_ has the tree slot of each arrival number.
  static constexpr int kArrivalBits = 20;
  static constexpr int kMostKeyed = 16;
  // Distances below this fit above the arrival number.
  static constexpr int64_t kKeyedRangeLimit = int64_t{1} << (63 - kArrivalBits);
  mutable uint64_t keys_[kMostKeyed];
  mutable int keyCount_ = 0;
  mutable int arrivalCount_ = 0;
  mutable std::vector<int> arrivals_;
  // The range a keyed walk of an agent without a guess of its own tries
  // first (raw; 0: none): twice the farthest kept distance of the last
  // keyed walk that kept as many as it wanted (computeAgentNeighbors).
  mutable int64_t guessSq_ = 0;
  template <int Width>
  void offerKeyed(const int* near, const int64_t* sums, int count, int maxNeighbors, IntFloat& range,
                  int64_t& bound) const;
  // The queue of the keyed walk's agent, from its keys.
  void takeKeys(const Query& q) const;
  template <bool Narrow>
  void queryAgentTree(const Query& q, IntFloat& rangeSq, int start) const;
  void queryAgentTreeFromLeaf(const Query& q, IntFloat& rangeSq) const;
  template <bool Narrow>
  void queryAgentTreeRecursive(const Query& q, IntFloat& rangeSq, int node) const;
  // The path from the leaf path_leaf_ up to the root's child, bottom-up
  // (queryAgentTreeFromLeaf); path_leaf_ is -1 when none is kept since the
  // last build. Each step has the sibling, whether the own node is a left
  // child, and the sibling's box distance from the leaf's box.
  struct PathStep {
    int sibling;
    int isLeft;
    int64_t leafSq;
  };
  static constexpr int kPathSize = 64;
  mutable PathStep path_[kPathSize];
  mutable int path_leaf_ = -1;
  mutable int path_depth_ = 0;
  template <bool Narrow>
  void queryAgentLeaf(const Query& q, IntFloat& rangeSq, const AgentTreeNode& leaf) const;
  template <bool Narrow>
  static IntFloat boxDistSq(const AgentTreeNode& box, Vector2 p);
  BuildObstacleTreeBuffer* takeBuffer(int capacity);
  ObstacleTreeNode* buildObstacleTreeRecursive(BuildObstacleTreeBuffer* buffer);
  Obstacle* splitEdge(Obstacle* edge, Obstacle* splitter);
  // The last range asked of computeObstacleNeighbors and its ObstacleCullSq
  // bound without the agent test: agents mostly share one range.
  mutable int64_t cull_range_ = -1;
  mutable int64_t cull_sq_ = -1;
  // farSq: a squared raw distance from the agent beyond which no edge can
  // be a neighbour (ObstacleCullSq), or -1 when none is known.
  void queryObstacleTreeRecursive(Agent* agent, IntFloat rangeSq, int64_t farSq, const ObstacleTreeNode* node) const;
};

}  // namespace RVO
