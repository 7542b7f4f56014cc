#include "foundation/containers/PriorityQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// A node ordered by `key`; `Delete` records its label instead of pooling.
struct Node : PriorityQueueNode<Node> {
  int key = 0;
  std::string label;
  std::vector<std::string>* released = nullptr;

  int Compare(const Node& other) const override {
    return key < other.key ? -1 : (key > other.key ? 1 : 0);
  }
  void Delete() override { released->push_back(label); }
};

class PriorityQueueTest : public ::testing::Test {
 protected:
  Node* Make(int key, std::string label = "") {
    Node& n = nodes_.emplace_back();
    n.key = key;
    n.label = label.empty() ? std::to_string(key) : label;
    n.released = &released_;
    // Stale links from an earlier use must not matter.
    n.prev = &n;
    n.next = &n;
    return &n;
  }
  void Add(int key, std::string label = "") { queue_.Add(Make(key, std::move(label))); }

  // Labels front to end, checking the back links on the way.
  std::vector<std::string> Walk() const {
    std::vector<std::string> labels;
    const Node* previous = nullptr;
    for (const Node* n = queue_.Front(); n != nullptr; n = n->next) {
      EXPECT_EQ(n->prev, previous);
      labels.push_back(n->label);
      previous = n;
    }
    EXPECT_EQ(queue_.End(), previous);
    return labels;
  }

  std::deque<Node> nodes_;  // stable addresses
  std::vector<std::string> released_;
  PriorityQueue<Node> queue_;
};

using Labels = std::vector<std::string>;

TEST_F(PriorityQueueTest, UncappedQueueSortsAndKeepsEqualKeysInInsertionOrder) {
  for (auto [key, label] : {std::pair{2, "2"}, {7, "7"}, {2, "2'"}, {1, "1"}, {2, "2''"}}) {
    Add(key, label);
  }
  EXPECT_EQ(Walk(), (Labels{"1", "2", "2'", "2''", "7"}));
  EXPECT_EQ(queue_.Count(), 5);
  EXPECT_TRUE(released_.empty());
}

TEST_F(PriorityQueueTest, CapZeroReleasesEveryItem) {
  queue_.SetMaxCount(0);
  Add(1);
  Add(2);
  EXPECT_EQ(queue_.Front(), nullptr);
  EXPECT_EQ(queue_.Count(), 0);
  EXPECT_EQ(released_, (Labels{"1", "2"}));
}

// A full queue keeps the smallest items: a newcomer that goes last is
// released, any other pushes the last node out, and `Count` stays what can
// be walked.
TEST_F(PriorityQueueTest, FullQueueKeepsTheSmallestItemsUnderAHardCap) {
  queue_.SetMaxCount(3);
  struct Step {
    int key;
    Labels walk;
    Labels released;
  };
  const Step steps[] = {
      {5, {"5"}, {}},
      {1, {"1", "5"}, {}},
      {4, {"1", "4", "5"}, {}},
      {6, {"1", "4", "5"}, {"6"}},
      {2, {"1", "2", "4"}, {"6", "5"}},
      {7, {"1", "2", "4"}, {"6", "5", "7"}},
      {3, {"1", "2", "3"}, {"6", "5", "7", "4"}},
      {0, {"0", "1", "2"}, {"6", "5", "7", "4", "3"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    Add(step.key);
    EXPECT_EQ(Walk(), step.walk);
    EXPECT_EQ(queue_.Count(), static_cast<int>(step.walk.size()));
    EXPECT_EQ(released_, step.released);
  }
}

TEST_F(PriorityQueueTest, CapOfOneKeepsOnlyTheSmallest) {
  queue_.SetMaxCount(1);
  for (auto [key, label] : {std::pair{5, "5"}, {7, "7"}, {2, "2"}, {2, "2'"}}) Add(key, label);
  EXPECT_EQ(Walk(), (Labels{"2"}));
  EXPECT_EQ(queue_.Count(), 1);
  EXPECT_EQ(released_, (Labels{"7", "5", "2'"}));
}

TEST_F(PriorityQueueTest, EqualKeyAtEndOfFullQueueIsReleased) {
  queue_.SetMaxCount(2);
  Add(2, "2");
  Add(2, "2'");
  Add(2, "2''");
  EXPECT_EQ(Walk(), (Labels{"2", "2'"}));
  EXPECT_EQ(released_, (Labels{"2''"}));
}

TEST_F(PriorityQueueTest, ClearReleasesFrontToEndOnceAndRestoresTheCap) {
  queue_.Clear();
  EXPECT_TRUE(released_.empty());

  queue_.SetMaxCount(2);
  for (int key : {3, 1, 2}) Add(key);  // 2 drops 3
  released_.clear();
  queue_.Clear();
  EXPECT_EQ(released_, (Labels{"1", "2"}));
  EXPECT_EQ(queue_.Count(), 0);
  EXPECT_EQ(queue_.Front(), nullptr);
  EXPECT_EQ(queue_.End(), nullptr);

  released_.clear();
  for (int key : {8, 9, 10}) Add(key);
  EXPECT_EQ(Walk(), (Labels{"8", "9"}));
  EXPECT_EQ(released_, (Labels{"10"}));
}

}  // namespace
