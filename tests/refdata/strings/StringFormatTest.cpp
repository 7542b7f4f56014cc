// Durations, match clocks, levels and labels built from the interface texts.

#include <gtest/gtest.h>

#include <string>

#include "foundation/util/Util.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/strings/PlayerName.h"
#include "refdata/strings/StringManager.h"

namespace {

// Checks the texts that StringManager and ShownPlayerName build from loaded string tables.
// Interface texts are stored under the hash of their code, so the fixture hashes each code to
// write its rows and the code under test finds them by the same hash. The language, the card level
// limits and the tables are static state: SetUp sets the language and tables before each test, and
// TearDown restores the limits and clears the tables.
std::string Hash(std::string_view code) { return std::to_string(Util::MakeHashCode(code)); }

class StringFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Some tests switch to Korean and do not switch back, so each test has to begin by choosing
    // English.
    StringManager::set_cur_language_type(StringManager::EN);
    reftest::LoadFresh(
        {{"RefUIString", R"({"c":["id","en","ko"],"r":[[)" + Hash("TIME_STRING_DAY") + R"(,"{0}d","{0}일"],[)" +
                             Hash("TIME_STRING_HOUR") + R"(,"{0}h",""],[)" + Hash("TIME_STRING_MINUTE") +
                             R"(,"{0}m",""],[)" + Hash("TIME_STRING_SECOND") + R"(,"{0}s",""],[)" +
                             Hash("GUILD_ROLE_2") + R"(,"Officer",""],[)" + Hash("SHOP_CASHSHOP_TAB_GOLD") +
                             R"(,"Gold",""]]})"},
         {"RefString", R"({"c":["type","id","en"],"r":[[802,1,"Play {0} matches"],[51,3,"Coin"]]})"}});
    // Kept because the level test overwrites these statics, which outlive the fixture object.
    saved_start_ = RefActorLevelConfig::Card_Start_Level;
    saved_max_ = RefActorLevelConfig::Card_Max_Level;
  }
  void TearDown() override {
    RefActorLevelConfig::Card_Start_Level = saved_start_;
    RefActorLevelConfig::Card_Max_Level = saved_max_;
    RefDataManager::Clear();
  }
  std::array<int32_t, 6> saved_start_{};
  int32_t saved_max_ = 0;
};

TEST_F(StringFormatTest, DurationsShowTheTwoLargestUnits) {
  using D = StringManager::Duration;
  struct Case {
    int32_t seconds;
    std::string two_units;
    std::string one_unit;
  };
  // The second unit is the one directly below the first and is dropped when zero: 86700 seconds
  // are 1 day, 0 hours and 5 minutes, shown as "1d" and not "1d 5m". Negative spans read as zero
  // seconds.
  const Case cases[] = {
      {90061, "1d 1h", "1d"},  // the minute and second never show
      {86400 + 300, "1d", "1d"},
      {3600, "1h", "1h"},
      {2 * 3600 + 59 * 60, "2h 59m", "2h"},
      {125, "2m 5s", "2m"},
      {59, "59s", "59s"},
      {0, "0s", "0s"},
      {-5, "0s", "0s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringManager::MakeTimeSpanString(c.seconds), c.two_units) << c.seconds;
    EXPECT_EQ(StringManager::MakeTimeSpanString2(D::FromSeconds(c.seconds)), c.one_unit) << c.seconds;
  }
  StringManager::set_cur_language_type(StringManager::KO);
  EXPECT_EQ(StringManager::MakeTimeSpanString(86400 * 3), "3일");
}

TEST_F(StringFormatTest, ClocksAndSeconds) {
  EXPECT_EQ(StringManager::MakeTimeString_MinuteSecond(125), "02:05");
  EXPECT_EQ(StringManager::MakeTimeString_MinuteSecond(0), "00:00");
  // Ten frames make a second: 1234 frames are 123.4 seconds, or 2:03 and a tenth digit in smaller
  // type.
  EXPECT_EQ(StringManager::MakeTimeString_FromFrame(1234), "2:03.<size=12>4</size>");
  // Zero has a different form in each function: "-" here, "00:00" on the minute clock and an empty
  // text in the next check.
  EXPECT_EQ(StringManager::MakeTimeString_FromFrame(0), "-");
  EXPECT_EQ(StringManager::MakeTimeSpanStringEngSecond(0), "");
  EXPECT_EQ(StringManager::MakeTimeSpanStringEngSecond(7), "7s");
}

TEST_F(StringFormatTest, LevelsAgainstTheMaximumGrowthLevel) {
  // The start level at index 3 is 3, so level 5 has growth level 5 + 3 - 1 = 7. Level 11 reaches
  // 13, the maximum, and then both functions show the maximum label, although GetActorLevel
  // otherwise prints the plain level.
  RefActorLevelConfig::Card_Start_Level = {1, 1, 1, 3, 1, 1};
  RefActorLevelConfig::Card_Max_Level = 13;
  for (auto level : {StringManager::GetActorLevel(3, 11), StringManager::GetActorGrowthLevel(3, 11),
                     StringManager::GetActorLevel(3, 11, 20), StringManager::GetActorGrowthLevel(3, 11, 20)}) {
    EXPECT_EQ(level, "Max Lv");
  }
  EXPECT_EQ(StringManager::GetActorLevel(3, 5), "Lv.5");
  EXPECT_EQ(StringManager::GetActorGrowthLevel(3, 5), "Lv.7");
  EXPECT_EQ(StringManager::GetActorLevel(3, 5, 20), "<size=20>Lv.</size>5");
  EXPECT_EQ(StringManager::GetActorGrowthLevel(3, 5, 20), "<size=20>Lv.</size>7");
  EXPECT_EQ(StringManager::GetActorGrowthLevel(0, 5), "");
}

TEST_F(StringFormatTest, RewardNamesLabelsAndOperators) {
  StringManager::set_cur_language_type(StringManager::KO);
  EXPECT_EQ(StringManager::GetRewardString(110, 0), "attendance");
  EXPECT_EQ(StringManager::GetRewardString(140, 0), "buff");
  // The Korean text of this row is blank and the "Coin" row has no Korean column, so both fall
  // back to English. "attendance" and "buff" are in neither table.
  EXPECT_EQ(StringManager::GetRewardString(11, 0), "Gold");
  EXPECT_EQ(StringManager::GetRewardString(20, 3), "Coin");
  EXPECT_EQ(StringManager::GetRewardString(999, 3), "");
  EXPECT_EQ(StringManager::GetGuildUserGrade(2), "Officer");
  // No text is loaded for role 5, and the result is empty rather than the code.
  EXPECT_EQ(StringManager::GetGuildUserGrade(5), "");
  EXPECT_EQ(StringManager::GetHeroSkinState(0), "");
  // Lower-case "gm" at the start is accepted. Names shorter than two letters must be handled too,
  // as "G" and the empty name show.
  EXPECT_TRUE(StringManager::CheckGM("gmAdmin"));
  EXPECT_FALSE(StringManager::CheckGM("G"));
  EXPECT_FALSE(StringManager::CheckGM(""));
  EXPECT_FALSE(StringManager::CheckGM("Gx"));
  // A '#'-led name is a text code; with no text of that code it reads as the code.
  EXPECT_EQ(ShownPlayerName("#NO_SUCH_NAME"), "NO_SUCH_NAME");
  EXPECT_EQ(ShownPlayerName("player #2"), "player #2");
  EXPECT_EQ(ShownPlayerName(""), "");
  // The condition text is row 1 of type 802, with 5 put in place of {0}. With 4 as the second
  // argument the placeholder stays as written.
  EXPECT_EQ(StringManager::GetStoryMissionCondition(1, 3, 5), "Play 5 matches");
  EXPECT_EQ(StringManager::GetStoryMissionCondition(1, 4, 5), "Play {0} matches");
}

}  // namespace
