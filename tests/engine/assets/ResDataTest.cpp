/*
 * Checks how a map of resources is turned into two parallel arrays, one of keys and one of
 * objects, and back again. SetResMap fills the arrays from the map, and OnAfterDeserialize fills
 * the map from the arrays. The captured log shows which step ran and with what counts. The last
 * test checks that a manager builds its sprite table from its list of atlases in the same hook.
 */
#include "engine/assets/ResData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/assets/ResManager.h"

namespace {

using Texts = std::vector<std::string>;

// Each call makes a new object, and shared pointers compare by address, so the equality checks
// below prove identity, not equal numbers.
ResData::Object Thing(int n) { return std::make_shared<int>(n); }

TEST(ResDataTest, AssigningTheMapRebuildsBothArraysInItsOrder) {
  engine::LogCapture log;
  ResData data;
  ResData::Object a = Thing(1), b = Thing(2);
  data.SetResMap(ResData::Map{{30, a}, {10, b}});
  // 30 stays ahead of 10: the map keeps the order it was given and doesn't sort its keys.
  EXPECT_EQ(*data._map_keys, (std::vector<int>{30, 10}));
  EXPECT_EQ(*data._map_values, (std::vector<ResData::Object>{a, b}));
  data.OnBeforeSerialize();
  EXPECT_EQ(log.texts(engine::LogLevel::kInfo), (Texts{"set ResMap", "OnBeforeSerialize : 2 : 2"}));
}

TEST(ResDataTest, LoadingRebuildsTheMapFromTheArrays) {
  engine::LogCapture log;
  ResData data;
  data.OnBeforeSerialize();  // no arrays: nothing to report
  data.OnAfterDeserialize();
  EXPECT_TRUE(data.ResMap().empty());
  EXPECT_TRUE(log.lines().empty());

  ResData::Object a = Thing(1), b = Thing(2), c = Thing(3);
  data._map_keys = std::vector<int>{7, 3, 9};
  data._map_values = std::vector<ResData::Object>{a, b};  // a damaged file: one object short
  data.OnAfterDeserialize();
  // Pairs are made only as far as both arrays reach: 7 goes with a, 3 with b, and key 9 is
  // dropped. The log line still gives the raw lengths, 3 and 2.
  ASSERT_EQ(data.ResMap().size(), 2u);
  EXPECT_EQ(data.ResMap().begin()->first, 7);
  EXPECT_EQ(data.ResMap().at(3), b);
  EXPECT_EQ(log.texts(engine::LogLevel::kInfo), (Texts{"OnAfterDeserialize : 3 : 2"}));
}

TEST(ResManagerTest, LoadingIndexesTheSpriteTablesOfTheAtlases) {
  ResManager manager;
  auto first = std::make_shared<ResData>();
  auto second = std::make_shared<ResData>();
  manager.atlas_textures = {{4, Thing(0), first}, {1, Thing(0), second}};
  manager.OnAfterDeserialize();
  manager.OnAfterDeserialize();  // again: rebuilt, not added to
  ASSERT_EQ(manager.SpriteMap().size(), 2u);
  EXPECT_EQ(manager.SpriteMap().at(4), first);
  EXPECT_EQ(manager.SpriteMap().at(1), second);
}

}  // namespace
