// Guild, honor, skin, skill, text and unit-test tables, and the string
// service over the text tables.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/util/Util.h"
#include "refdata/constants/ConstServices.h"
#include "refdata/IconData.h"
#include "refdata/skins/RefEmoticon.h"
#include "refdata/guild/RefGuildCardSupportLeague.h"
#include "refdata/guild/RefGuildCardSupportRarity.h"
#include "refdata/guild/RefGuildConfig.h"
#include "refdata/guild/RefGuildImage.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/honor/RefHonorPlayerIconMission.h"
#include "refdata/honor/RefHonorPlayerIconMissionBonus.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "refdata/research/RefSkillLevel.h"
#include "refdata/skins/RefSkin.h"
#include "refdata/strings/RefString.h"
#include "refdata/strings/RefUIString.h"
#include "refdata/match/RefUnitTest_Config.h"
#include "refdata/strings/StringManager.h"
#include "refdata/RefTablesFixture.h"

namespace {

using reftest::LoadFresh;

TEST(GuildHonorTextTablesTest, CardSupportLimitsByRarity) {
  RefGuildCardSupportLeague league;
  league.normal_response = 1;
  league.rare_response = 2;
  league.unique_response = 3;
  league.legend_response = 4;
  league.hero_response = 5;
  for (int32_t rarity : {1, 2, 3, 4, 5}) EXPECT_EQ(league.GetRarityResponse(rarity), rarity);
  EXPECT_EQ(league.GetRarityResponse(0), 100);
  EXPECT_EQ(league.GetRarityResponse(6), 100);

  LoadFresh({{"RefGuildCardSupportRarity", R"({"c":["card_rarity","statistics_point","sunday","monday"],
                                               "r":[[2,5,true,false]]})"}});
  EXPECT_EQ(RefGuildCardSupportRarity::GetStaticPoint(2), 5);
  EXPECT_EQ(RefGuildCardSupportRarity::GetStaticPoint(3), 100);
  const auto* rarity = RefDataManager::GetRefData<RefGuildCardSupportRarity>(2);
  // 1970-01-04 was a Sunday, 1970-01-05 a Monday (UTC).
  EXPECT_TRUE(rarity->IsAvailableOn(Util::DateTimeFromUnixTimestamp(3 * 86400000LL + 3600000)));
  EXPECT_FALSE(rarity->IsAvailableOn(Util::DateTimeFromUnixTimestamp(4 * 86400000LL + 3600000)));
}

TEST(GuildHonorTextTablesTest, KeysOfSeveralFields) {
  EXPECT_EQ(RefGuildImage::GetKey_Guild_Symbol(5), 10005);
  EXPECT_EQ(RefGuildImage::GetKey_Guild_Symbol(5), RefGuildImage::MakeKey(1, 5));
  EXPECT_EQ(RefGuildImage::GetKey_Guild_Back(5), 20005);
  EXPECT_EQ(RefHonorStoryMission::MakeKey(2, 1000), 31000);
  EXPECT_EQ(RefSkillLevel::makeKey(3, 4), 304);
  EXPECT_EQ(RefString::MakeKey(101, 7), 7101);
}

TEST(GuildHonorTextTablesTest, GuildConfigByTextOrHash) {
  const int32_t key = Util::MakeHashCode("common_max_member_default");
  LoadFresh({{"RefGuildConfig", R"({"c":["id","value"],"r":[[)" + std::to_string(key) + R"(,30.0]]})"}});
  EXPECT_FLOAT_EQ(RefGuildConfig::GetValue("common_max_member_default"), 30.0f);
  engine::LogCapture log;
  EXPECT_EQ(RefGuildConfig::GetValue("missing"), 0.0f);
  EXPECT_TRUE(reftest::HasWarning(log, std::to_string(Util::MakeHashCode("missing"))));
}

TEST(GuildHonorTextTablesTest, PlayerIconsAndTheirMissions) {
  LoadFresh({{"RefHonorPlayerIcon", R"({"c":["id","icon"],"r":[[7,"icon_profile_07"],[8,"icon_missing"]]})"},
             {"RefHonorPlayerIconMission", R"({"c":["ref_id","reward_icon_ref_id"],"r":[[1,7],[2,8]]})"},
             {"RefHonorPlayerIconMissionBonus", R"({"c":["key","ref_id","show_sequence"],
                                                    "r":[[1,1,3],[2,1,1],[3,2,9],[4,1,2]]})"}});
  auto* icon = const_cast<RefHonorPlayerIcon*>(RefDataManager::GetRefData<RefHonorPlayerIcon>(7));
  EXPECT_EQ(icon->show_sequence(), 700);
  icon->set_show_sequence(5);
  EXPECT_EQ(icon->show_sequence(), 5);

  IconData::Install([](std::string_view name) -> std::shared_ptr<const IconSprite> {
    if (name == "icon_missing") return nullptr;
    return std::make_shared<IconSprite>(IconSprite{std::string(name)});
  });
  auto* other = const_cast<RefHonorPlayerIcon*>(RefDataManager::GetRefData<RefHonorPlayerIcon>(8));
  EXPECT_EQ(icon->icon_sprite()->name, "icon_profile_07");
  EXPECT_EQ(other->icon_sprite()->name, "icon_profile_01");
  IconData::Install(nullptr);

  auto* mission = const_cast<RefHonorPlayerIconMission*>(RefDataManager::GetRefData<RefHonorPlayerIconMission>(1));
  EXPECT_EQ(mission->ref_icon(), icon);
  std::vector<int32_t> order;
  for (const auto* bonus : mission->list_reward_bonus()) order.push_back(bonus->show_sequence);
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3}));
}

// A mission row kept from an earlier load must not serve the icon and
// bonus rows of tables that a later load replaced.
TEST(GuildHonorTextTablesTest, AMissionKeptByALaterLoadLooksUpTheNewIconAndBonuses) {
  LoadFresh({{"RefHonorPlayerIcon", R"({"c":["id","icon"],"r":[[7,"old"]]})"},
             {"RefHonorPlayerIconMission", R"({"c":["ref_id","reward_icon_ref_id"],"r":[[1,7]]})"},
             {"RefHonorPlayerIconMissionBonus", R"({"c":["key","ref_id","show_sequence"],"r":[[1,1,3]]})"}});
  auto* mission = const_cast<RefHonorPlayerIconMission*>(RefDataManager::GetRefData<RefHonorPlayerIconMission>(1));
  ASSERT_EQ(mission->ref_icon()->icon, "old");
  ASSERT_EQ(mission->list_reward_bonus().size(), 1u);

  reftest::LoadTables({{"RefHonorPlayerIcon", R"({"c":["id","icon"],"r":[[7,"new"]]})"},
                       {"RefHonorPlayerIconMissionBonus", R"({"c":["key","ref_id","show_sequence"],
                                                              "r":[[5,1,2],[6,1,1]]})"}});
  ASSERT_EQ(RefDataManager::GetRefData<RefHonorPlayerIconMission>(1), mission);
  EXPECT_EQ(mission->ref_icon()->icon, "new");
  std::vector<int32_t> order;
  for (const auto* bonus : mission->list_reward_bonus()) order.push_back(bonus->show_sequence);
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2}));
}

TEST(GuildHonorTextTablesTest, SkinAndEmoticonParametersNameTheirAssets) {
  LoadFresh({{"RefSkin", R"({"c":["skin_id","param1","param2","param3"],
                            "r":[[1,"hero_a","portrait_a","icon_a"],[2,"castle_stone",7,null]]})"}});
  const RefSkin* hero = RefDataManager::GetRefData<RefSkin>(1);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->actor_data(), "hero_a");
  EXPECT_EQ(hero->portrait(), "portrait_a");
  EXPECT_EQ(hero->icon(), "icon_a");
  const RefSkin* castle = RefDataManager::GetRefData<RefSkin>(2);
  EXPECT_EQ(castle->castle_name(), "castle_stone");
  EXPECT_EQ(castle->portrait(), "7");  // a number keeps its digits
  EXPECT_EQ(castle->icon(), "");

  LoadFresh({{"RefEmoticon", R"({"c":["emoticon_id","param1","param2"],"r":[[3,"emoticon_oops",2]]})"}});
  EXPECT_EQ(RefDataManager::GetRefData<RefEmoticon>(3)->param1, "emoticon_oops");
  EXPECT_EQ(RefDataManager::GetRefData<RefEmoticon>(3)->param2, "2");
}

TEST(GuildHonorTextTablesTest, TextsInTheCurrentLanguageWithEnglishFallback) {
  const int32_t ok = Util::MakeHashCode("POPUP_COMMON_BUTTON_OK");
  LoadFresh({{"RefString", R"({"c":["type","id","ko","en","de"],
                               "r":[[101,7,"","Drill","Drill-DE"],[12,1,"","Wood",""],[1,102,"","Archer",""]]})"},
             {"RefUIString", R"({"c":["id","category","ko","en"],"r":[[)" + std::to_string(ok) +
                                 R"(,"popup","","OK {0}/{1}"]]})"}});
  const RefString* row = RefString::FindString(101, 7);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetKey(), 7101);
  EXPECT_EQ(RefString::FindString(101, 8), nullptr);
  EXPECT_TRUE(RefUIString::FindString(ok)->category.empty());
  EXPECT_EQ(RefUIString::FindString(ok)->en, "OK {0}/{1}");

  StringManager::set_cur_language_type(StringManager::DE);
  EXPECT_EQ(StringManager::FindString(101, 7), "Drill-DE");
  EXPECT_EQ(StringManager::GetLeagueName(1), "Wood");  // no German text
  StringManager::set_cur_language_type(-3);
  EXPECT_EQ(StringManager::FindString(101, 7), "Drill");
  StringManager::set_cur_language_type(StringManager::EN);
  EXPECT_EQ(StringManager::FindString(101, 9), "");
  EXPECT_EQ(StringManager::GetName(102), "Archer");
  EXPECT_EQ(StringManager::FindUIString("POPUP_COMMON_BUTTON_OK"), "OK {0}/{1}");
  EXPECT_EQ(StringManager::FormatUIString("POPUP_COMMON_BUTTON_OK", {"a"}), "OK a/{1}");
  EXPECT_EQ(StringManager::FindUIString("NO_SUCH_TEXT"), "");
  // The constant tables reach the game texts once they are loaded.
  EXPECT_EQ(ConstServices::find_string(12, 1), "Wood");
  ConstServices::Reset();
}

TEST(GuildHonorTextTablesTest, CompositeFormatPlaces) {
  struct Case {
    const char* format;
    const char* text;
  };
  for (const Case& c : {Case{"{0} and {1}", "x and y"}, Case{"{{0}} {0}", "{0} x"}, Case{"{2}", "{2}"},
                        Case{"{0:N0} {", "{0:N0} {"}, Case{"}{1}{0}", "}yx"}, Case{"", ""}}) {
    EXPECT_EQ(StringManager::Format(c.format, {"x", "y"}), c.text) << c.format;
  }
}

TEST(GuildHonorTextTablesTest, UnitTestConfigIdsAreTheHashesOfTheirNames) {
  LoadFresh({{"RefUnitTest_Config", R"({"c":["id","value1"],"r":[[)" +
                                        std::to_string(Util::MakeHashCode("goal_line")) + R"(,40.0]]})"}});
  ASSERT_NE(RefUnitTest_Config::GetConfig(RefUnitTest_Config::id_goal_line), nullptr);
  EXPECT_FLOAT_EQ(RefUnitTest_Config::GetConfig(RefUnitTest_Config::id_goal_line)->value1, 40.0f);
  EXPECT_EQ(RefUnitTest_Config::GetConfig(RefUnitTest_Config::id_training), nullptr);
}

}  // namespace
