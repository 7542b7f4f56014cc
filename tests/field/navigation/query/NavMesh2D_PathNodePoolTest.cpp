#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/navigation/query/NavMesh2D_PathNode.h"
#include "field/navigation/query/NavMesh2D_PathNodeList.h"

using Pathfind::NavMesh2D_PathNode;
using Pathfind::NavMesh2D_PathNodeList;

// Thousands of finders' lists come back: every node goes out again exactly
// once, the most recently returned list first, each list from its first
// node on, and the free count follows.
TEST(NavMesh2D_PathNodePool, ReturnedListsGoOutAgainNewestFirstEachNodeOnce) {
  constexpr int kLists = 5000;
  const RVO::Vector2 at;
  std::vector<std::unique_ptr<NavMesh2D_PathNodeList>> lists;
  std::vector<NavMesh2D_PathNode*> expected;
  for (int i = 0; i < kLists; ++i) {
    lists.push_back(std::make_unique<NavMesh2D_PathNodeList>());
    // One, two or three nodes, so that a run of one node is met too.
    for (int n = 0; n <= i % 3; ++n) NavMesh2D_PathNode::create(at, nullptr, *lists.back());
  }
  for (auto it = lists.rbegin(); it != lists.rend(); ++it) {
    for (NavMesh2D_PathNode* node : **it) expected.push_back(node);
  }
  const size_t free_before = NavMesh2D_PathNode::FreeCount();
  for (auto& list : lists) {
    NavMesh2D_PathNode::PushList(*list);
    EXPECT_TRUE(list->empty());
  }
  ASSERT_EQ(NavMesh2D_PathNode::FreeCount(), free_before + expected.size());

  NavMesh2D_PathNodeList again;
  std::vector<NavMesh2D_PathNode*> given;
  for (size_t i = 0; i < expected.size(); ++i) given.push_back(NavMesh2D_PathNode::create(at, nullptr, again));
  EXPECT_EQ(given, expected);
  EXPECT_EQ(NavMesh2D_PathNode::FreeCount(), free_before);
  NavMesh2D_PathNode::PushList(again);
  EXPECT_EQ(NavMesh2D_PathNode::FreeCount(), free_before + expected.size());
}
