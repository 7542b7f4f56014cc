/*
 * Checks that names turn into fixed 32-bit ids and that render property ids and sorting layer ids
 * come from the same hash. The static_asserts also require the hash to work at compile time. The
 * sorting layers are shared state behind static calls, so the test that replaces them resets them
 * before and after.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/NameHash.h"
#include "engine/rendering/RenderIds.h"

namespace {

// 32-bit FNV-1a reference values, as signed ints.
TEST(NameHash, KnownValues) {
  static_assert(engine::NameHash("a") == -468965076);
  EXPECT_EQ(engine::NameHash(""), -2128831035);
  // The value is above the int32_t maximum, so the cast turns it into the negative id that the
  // hash returns.
  EXPECT_EQ(engine::NameHash("foobar"), static_cast<int32_t>(0xBF9CF968u));
  // Case and every byte count.
  EXPECT_EQ(engine::NameHash("Hit"), 1700614218);
  EXPECT_NE(engine::NameHash("hit"), engine::NameHash("Hit"));
  // Non-ASCII names hash their UTF-8 bytes.
  EXPECT_NE(engine::NameHash("\xC3\xA9"), engine::NameHash("e"));
}

TEST(RenderIds, PropertyIdsAreNameIds) {
  static_assert(engine::RenderIds::PropertyToID("_MainTex") == engine::NameHash("_MainTex"));
  EXPECT_NE(engine::RenderIds::PropertyToID("_Color"), engine::RenderIds::PropertyToID("_color"));
}

TEST(RenderIds, ProjectSortingLayersHaveDistinctIdsAndDefaultIsZero) {
  engine::RenderIds::ResetSortingLayers();
  const auto& layers = engine::RenderIds::SortingLayers();
  std::set<std::string> names;
  std::set<int32_t> ids;
  for (const auto& layer : layers) {
    names.insert(layer.name);
    ids.insert(layer.id);
    EXPECT_EQ(layer.id, layer.name == "Default" ? 0 : engine::NameHash(layer.name)) << layer.name;
  }
  EXPECT_EQ(names.size(), layers.size());
  EXPECT_EQ(ids.size(), layers.size());
  EXPECT_TRUE(names.count("Default"));
  // Copied before the list is replaced, because layers is a reference into it.
  const size_t project_count = layers.size();

  engine::RenderIds::SetSortingLayers({{"Only", 3}});
  ASSERT_EQ(engine::RenderIds::SortingLayers().size(), 1u);
  engine::RenderIds::ResetSortingLayers();
  EXPECT_EQ(engine::RenderIds::SortingLayers().size(), project_count);
}

// An unknown shader still gives a material, not null.
TEST(RenderIds, MaterialKeepsItsShaderNameEvenWhenUnknown) {
  auto material = engine::RenderIds::CreateMaterial("No/SuchShader");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->shader_name(), "No/SuchShader");
}

}  // namespace
