/*
 * Checks a cache that stands in front of the engine's resource store. The first Load of a path
 * asks the store, and the answer is kept, a failure included, so what is added to the store later
 * under that path doesn't show. Both are static and shared by the whole process, so the fixture
 * clears them before and after each test.
 */
#include "engine/assets/ResourcesCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/assets/Resources.h"

namespace {

// The error text expected below ends with this type's name.
struct SpritePack {
  std::string name;
};

class ResourcesCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Clear();
    ResourcesCache::Clear();
  }
  void TearDown() override {
    engine::Resources::Clear();
    ResourcesCache::Clear();
  }
  engine::LogCapture log_;
};

TEST_F(ResourcesCacheTest, MissingPathIsReportedOnceAndRemembered) {
  EXPECT_EQ(ResourcesCache::Load<SpritePack>("Gen/SpritePack/ui"), nullptr);
  EXPECT_EQ(log_.texts(engine::LogLevel::kError),
            std::vector<std::string>{"can't laod : Gen/SpritePack/ui : SpritePack"});
  // A miss logs two lines in all: the error, and an info line that must name the path.
  ASSERT_EQ(log_.lines().size(), 2u);
  EXPECT_NE(log_.texts(engine::LogLevel::kInfo).at(0).find("Gen/SpritePack/ui"), std::string::npos);

  log_.Clear();
  engine::Resources::Add("Gen/SpritePack/ui", std::make_shared<SpritePack>(SpritePack{"ui"}));
  EXPECT_EQ(ResourcesCache::Load<SpritePack>("Gen/SpritePack/ui"), nullptr) << "not tried again";
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ResourcesCacheTest, PresentPathIsLoadedOnceAndKept) {
  auto first = std::make_shared<SpritePack>(SpritePack{"first"});
  engine::Resources::Add("Gen/SpritePack/SpritePackMap", first);
  EXPECT_EQ(ResourcesCache::Load<SpritePack>("Gen/SpritePack/SpritePackMap"), first);
  EXPECT_TRUE(log_.texts(engine::LogLevel::kError).empty());

  engine::Resources::Add("Gen/SpritePack/SpritePackMap", std::make_shared<SpritePack>(SpritePack{"second"}));
  log_.Clear();
  // The store was given another object under this path, yet the same pointer as before comes back,
  // and the empty log shows that nothing was reported.
  EXPECT_EQ(ResourcesCache::Load<SpritePack>("Gen/SpritePack/SpritePackMap"), first);
  EXPECT_TRUE(log_.lines().empty());
}

}  // namespace
