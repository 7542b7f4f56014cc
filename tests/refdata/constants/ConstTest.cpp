/*
 * Checks the constants that depend on outside services, and the tables that Const::Init fills.
 * Tests that need a setting, a country or a version install a ConstServices::Hooks object, call
 * Const and compare the result; some hooks also record what they were asked. Init writes static
 * fields of Const: the class registry, shader property ids, materials and sorting layers. The
 * fixture resets the hooks and the sorting layers after each test, but Const's own fields keep
 * their values, so a test that cares about an untouched field has to set it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/NameHash.h"
#include "engine/rendering/RenderIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstServices.h"

namespace {

class ConstTest : public ::testing::Test {
 protected:
  // Some hooks capture locals of the test body by reference, so they must not stay installed for a
  // later test to call. The sorting layers are shared in the same way and would change what the
  // next Init stores.
  void TearDown() override {
    ConstServices::Reset();
    engine::RenderIds::ResetSortingLayers();
  }

  // The lambda keeps its own copy of cc, so the hook stays valid after this function returns. The
  // other hooks are left at their defaults.
  static void SetSystemCountry(std::string cc) {
    ConstServices::Hooks hooks;
    hooks.system_cc = [cc] { return cc; };
    ConstServices::Install(std::move(hooks));
  }
};

// An absent cc is a different input from an empty one, though both yield no URL. An absent
// expected value means that makeFlagUrl returns no URL, not an empty string.
struct FlagCase {
  std::optional<std::string_view> cc;
  std::string system_cc;
  std::optional<std::string> expected;
};

// A code of one or two characters gives a lower-cased file name; anything longer or empty gives
// none. Length is counted in characters, not bytes, so a six-byte code of two characters passes.
// The special name tw_cn needs both the code TW and a system country of CN.
TEST_F(ConstTest, FlagUrlRules) {
  const FlagCase cases[] = {
      {"KR", "KR", "/flags/kr.png"},
      {"K", "KR", "/flags/k.png"},
      {"KOR", "KR", std::nullopt},
      {"", "KR", std::nullopt},
      {std::nullopt, "KR", std::nullopt},
      {"TW", "CN", "/flags/tw_cn.png"},
      {"TW", "KR", "/flags/tw.png"},
      {"TW", "", "/flags/tw.png"},
      {"tw", "CN", "/flags/tw.png"},  // only the code "TW" has the mainland flag
      {"\xED\x95\x9C\xEA\xB5\xAD", "KR", "/flags/\xED\x95\x9C\xEA\xB5\xAD.png"},  // two characters
      {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", "KR", std::nullopt},           // three characters
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(std::string(c.cc.value_or("<none>")) + " on " + c.system_cc);
    SetSystemCountry(c.system_cc);
    EXPECT_EQ(Const::makeFlagUrl(c.cc), c.expected);
  }
}

// The hook must be asked once, for the primary address, and must receive the code already
// lower-cased: JP arrives as jp.
TEST_F(ConstTest, FlagUrlAsksThePrimaryCdn) {
  std::vector<std::pair<bool, std::string>> calls;
  ConstServices::Hooks hooks;
  hooks.makeURL_Flag = [&calls](bool primary, std::string_view cc) {
    calls.emplace_back(primary, std::string(cc));
    return ConstServices::FlagUrl(primary ? "https://cdn-a" : "https://cdn-b", cc);
  };
  ConstServices::Install(std::move(hooks));
  EXPECT_EQ(Const::makeFlagUrl("JP"), "https://cdn-a/flags/jp.png");
  // Stops the test here if the hook was not called, since calls[0] would then be out of range.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].first);
  EXPECT_EQ(calls[0].second, "jp");
}

struct CompareCase {
  float client_value;
  int32_t shop_value;
  int32_t expected;
};

// The result is the maximum of the client float cut to an integer, the shop integer and a floor of
// 3. So 2.0 and 12 give 12, while -5.0 and -1 give 3. A NaN counts for nothing, and 1e12, too
// large for an int32_t, is clamped to the largest one.
TEST_F(ConstTest, RankedMatchPlayCountCompareValueIsTheLargestOfThree) {
  const CompareCase cases[] = {
      {0.0f, 0, 3},  // both settings missing read as 0
      {7.9f, 0, 7},  // truncated
      {2.0f, 12, 12},
      {-5.0f, -1, 3},
      {std::nanf(""), 0, 3},
      {1e12f, 4, std::numeric_limits<int32_t>::max()},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.client_value);
    std::string asked_name;
    int32_t asked_key = 0;
    ConstServices::Hooks hooks;
    // Both hooks refer to locals of this loop pass, so new ones are installed for each case.
    hooks.client_config_float = [&](std::string_view name) {
      asked_name = name;
      return c.client_value;
    };
    hooks.shop_config_int = [&](int32_t key) {
      asked_key = key;
      return c.shop_value;
    };
    ConstServices::Install(std::move(hooks));
    EXPECT_EQ(Const::RankedMatch_PlayCount_Compare_Value(), c.expected);
    EXPECT_EQ(asked_name, "request_link_account_battle_count");
    EXPECT_EQ(asked_key, -94390972);  // 31-hash of "beginner_package_step_sequence_goal"
  }
  // The hooks still installed refer to locals of the finished loop and must go before the next
  // call. With no hooks at all, the floor of 3 remains.
  ConstServices::Reset();
  EXPECT_EQ(Const::RankedMatch_PlayCount_Compare_Value(), 3);
}

// With no version hook the version part is empty, leaving two underscores in a row. The hashes are
// pinned as literals, so a change to the key layout or the hash function shows up here.
TEST_F(ConstTest, AssetBundleCrcKeyHashesVersionAndBundleName) {
  EXPECT_EQ(Const::PrefID_AssetBundleCRC("lobby_ui"), -1853303058);  // "asset_bundle__lobby_ui"
  ConstServices::Hooks hooks;
  hooks.app_version = [] { return std::string("1.4.2"); };
  ConstServices::Install(std::move(hooks));
  EXPECT_EQ(Const::PrefID_AssetBundleCRC("lobby_ui"), -1364196625);  // "asset_bundle_1.4.2_lobby_ui"
}

TEST_F(ConstTest, ActorClassNames) {
  std::vector<std::string> names = Const::GetActorClassNames();
  ASSERT_EQ(names.size(), 94u);
  EXPECT_EQ(names.front(), "TownHall");
  EXPECT_EQ(names.back(), "Camp_3v3");
  // A set as large as the list proves that no class name appears twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 94u);
}

// The second round proves that repeating Init neither adds entries nor shifts an index. Each
// entry's index is its position in actor_classes, so reordering that array renumbers the classes.
TEST_F(ConstTest, InitFillsTheClassRegistryOnceEvenWhenRepeated) {
  for (int round = 0; round < 2; ++round) {
    Const::Init();
    const auto& map = Const::actor_class_map();
    ASSERT_EQ(map.size(), 94u);
    for (size_t i = 0; i < Const::actor_classes.size(); ++i) {
      auto it = map.find(Const::actor_classes[i]);
      ASSERT_NE(it, map.end());
      EXPECT_EQ(it->second.index, static_cast<int32_t>(i));
      EXPECT_EQ(it->second.name, Const::actor_classes[i]);
    }
    EXPECT_EQ(map.find("Hero_Unknown"), map.end());
  }
}

// Holds the address of the field, not its value, because the rows are built before Init fills the
// fields.
struct ShaderRow {
  const int32_t* field;
  const char* name;
  int32_t expected;
};

TEST_F(ConstTest, InitResolvesShaderPropertiesAndMaterials) {
  // Shader property ids as printed by scripts/const_key_hashes.py.
  const ShaderRow rows[] = {
    {&Const::Material_TeamColor, "_TeamColor", -312790826},
    {&Const::Material_TeamMask, "_TeamMask", -209426621},
    {&Const::Material_MainTex, "_MainTex", 581707668},
    {&Const::Material_AlphaTex, "_AlphaTex", 620832531},
    {&Const::Material_TintColor, "_Color", 356840113},
    {&Const::Material_FogMask, "_FogMask", -1409309402},
    {&Const::Material_FogTrans, "_FogTrans", 1119701704},
    {&Const::Material_EnableExternalAlpha, "_EnableExternalAlpha", -2139977894},
    {&Const::Material_Alpha, "_Alpha", -1486704938},
    {&Const::Material_Amount, "_Amount", 1460357106},
  };
  Const::Init();
  for (const ShaderRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(*row.field, row.expected);
  }
  ASSERT_NE(Const::Material_Grayscale, nullptr);
  // Both fields must point to the same material object, not to two objects using the same shader.
  EXPECT_EQ(Const::Material_Grayscale, Const::Material_GrayverodIext);
  EXPECT_EQ(Const::Material_Grayscale->shader_name(), "RTS/Grayscale");
  ASSERT_NE(Const::Material_Grayscale_Bright, nullptr);
  EXPECT_EQ(Const::Material_Grayscale_Bright->shader_name(), "RTS/Grayscale_Bright");
}

TEST_F(ConstTest, InitStoresOnlyTheKnownSortingLayers) {
  // No layer list is set at this point, so a layer's id is the hash of its name, except Default,
  // which is 0. The layer name has an underscore before the 2 that the field name lacks.
  Const::Init();
  EXPECT_EQ(Const::SortingLayer_Default, 0);
  EXPECT_EQ(Const::SortingLayer_UI, engine::NameHash("UI"));
  EXPECT_EQ(Const::SortingLayer_Actor_Attachment2, engine::NameHash("Actor_Attachment_2"));

  // The first Init may have left a value here. Clearing it makes the last check show that the
  // second Init did not write the field.
  Const::SortingLayer_Effect = 0;
  engine::RenderIds::SetSortingLayers({{"UI", 7}, {"Water", 9}, {"Shadow", 11}});
  Const::Init();
  EXPECT_EQ(Const::SortingLayer_UI, 7);
  EXPECT_EQ(Const::SortingLayer_Shadow, 11);
  EXPECT_EQ(Const::SortingLayer_Effect, 0);  // no such layer: left as it was
}

}  // namespace
