#include "field/navigation/rvo/NeighborQueue.h"

#include <gtest/gtest.h>

#include <vector>


namespace RVO {
namespace {

// Neighbour records carry the distance and, as a label, a fake agent pointer.
Agent* Label(int i) { return reinterpret_cast<Agent*>(static_cast<intptr_t>(0x1000 + i)); }

struct QueueCase {
  const char* name;
  int max_count;
  std::vector<int> keys;      // distances added, in order; the label is the index
  std::vector<int> expected;  // labels front to end
};

// Keeps test listings readable (the default prints the case's raw bytes).
void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

class RvoNeighborQueue : public ::testing::TestWithParam<QueueCase> {};

TEST_P(RvoNeighborQueue, KeepsTheNearestUpToTheCap) {
  const QueueCase& c = GetParam();
  NeighborQueue queue;
  queue.SetMaxCount(c.max_count);
  for (size_t i = 0; i < c.keys.size(); ++i) {
    queue.Add(Neighbor::Create(IntFloat(c.keys[i]), Label(static_cast<int>(i))));
  }
  std::vector<int> labels;
  for (const Neighbor& n : queue) labels.push_back(static_cast<int>(reinterpret_cast<intptr_t>(n.agent) - 0x1000));
  EXPECT_EQ(labels, c.expected);
  EXPECT_EQ(queue.Count(), static_cast<int>(c.expected.size()));
  if (!queue.Empty()) {
    EXPECT_EQ(queue.Back().agent, queue[queue.Count() - 1].agent);
  }
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_TRUE(queue.Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RvoNeighborQueue,
    ::testing::Values(
        QueueCase{"ZeroCapKeepsNothing", 0, {5, 1}, {}},
        QueueCase{"UncappedSorts", 1 << 30, {5, 1, 4}, {1, 2, 0}},
        QueueCase{"FullRejectsALastcomer", 3, {5, 1, 4, 6}, {1, 2, 0}},
        // A nearer newcomer pushes the farthest out, however many come.
        QueueCase{"FullDropsTheFarthest", 3, {5, 1, 4, 2, 3, 0}, {5, 1, 3}},
        QueueCase{"FrontInsertIntoFullDrops", 3, {5, 1, 4, 0, 9}, {3, 1, 2}},
        QueueCase{"EqualKeysKeepArrivalOrder", 1 << 30, {2, 2, 1, 2}, {2, 0, 1, 3}},
        QueueCase{"EqualToTheFarthestOfAFullQueueIsRejected", 2, {2, 3, 3}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace RVO
