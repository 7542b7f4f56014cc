#include "field/lookup/ActorIdMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "field/navigation/rvo/CountingAllocator.h"

namespace {

BaseActor* Actor(int n) { return reinterpret_cast<BaseActor*>(static_cast<uintptr_t>(0x1000 + 16 * n)); }

// Nodes pass from id to id: every look-up must see what the latest filing
// under that id said, never a node's earlier id or actor, through spawns,
// deaths, a refiled id, a clear and a crowd past the room made up front.
TEST(ActorIdMapTest, ReusedNodesReadAsTheirLatestFilingAgainstAPlainMap) {
  ActorIdMap map;
  std::map<int, BaseActor*> model;
  uint32_t state = 17;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  auto check = [&] {
    ASSERT_EQ(map.size(), model.size());
    for (int id = 0; id < 400; ++id) {
      auto it = map.find(id);
      auto m = model.find(id);
      ASSERT_EQ(it != map.end(), m != model.end()) << id;
      if (m != model.end()) {
        EXPECT_EQ(it->second, m->second) << id;
      }
    }
  };
  for (int round = 0; round < 3000; ++round) {
    const int id = static_cast<int>(next() % 300);
    auto it = map.find(id);
    if (it == map.end()) {
      map.emplace(id, Actor(round));
      model.emplace(id, Actor(round));
    } else if (next() % 4 != 0) {
      map.erase(it);
      model.erase(id);
    } else {
      map.emplace(id, Actor(100000 + round));  // filed already: the first actor stays
    }
    if (round % 500 == 0) check();
    if (round == 1500) {
      map.clear();
      model.clear();
    }
  }
  check();
}

TEST(ActorIdMapTest, FilingAndRemovingWithinItsRoomAllocatesNothing) {
  ActorIdMap map;
  const int64_t before = rvo_test::AllocationCount();
  for (int wave = 0; wave < 20; ++wave) {
    for (int i = 0; i < static_cast<int>(ActorIdMap::kRoom); ++i) map.emplace(wave * 1000 + i, Actor(i));
    for (int i = 0; i < static_cast<int>(ActorIdMap::kRoom); ++i) map.erase(map.find(wave * 1000 + i));
  }
  EXPECT_EQ(rvo_test::AllocationCount() - before, 0);
}

}  // namespace
