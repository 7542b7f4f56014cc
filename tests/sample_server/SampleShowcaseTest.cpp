// The sample server's dressing switches: each changes only what it names,
// and a default server serves the sample as it stands.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "sample_server/SampleReplyTables.h"
#include "tools/sample_server/SampleAnswers.h"
#include "userdata/sync/SyncData.h"

namespace {

using samplereply::Cell;
using samplereply::Table;

// Checks the dressing switches by setting a SampleShowcase on SampleAnswers and reading the result
// from a new login, from the served configuration or from a settled match. The showcase must be
// set before the reply that is to show it, and replies fetched earlier keep the old state, which
// lets the first test compare a dressed login with a plain one. A table that is not served reads
// as null, so the null checks show that a switch left the other tables alone.
class SampleShowcaseTest : public ::testing::Test {
 protected:
  SampleShowcaseTest() : answers(PROJECT_DATA_DIR) { answers.SetBaseUrl("https://127.0.0.1:4443"); }
  std::shared_ptr<MsgPackMessage> Login() {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    return answers.Call(request);
  }
  bool XmasOn() {
    const nlohmann::json config = nlohmann::json::parse(answers.Get(SampleShowcase::kConfigPath, {})->body);
    // The first test must stay in front: the configuration is const, and indexing a const JSON
    // object by a key it lacks is undefined behaviour, so custom_config is read only once the flag
    // says it exists.
    return config.value("has_custom_config", false) &&
           config["custom_config"]["feature"].value("castle_skin_event_xmas_enable", false);
  }
  SampleAnswers answers;
};

TEST_F(SampleShowcaseTest, EachSwitchDressesOnlyWhatItNames) {
  // Kept for the whole test as the undressed login that the later ones are measured against.
  auto plain = Login();
  EXPECT_TRUE(Table(*plain, "/user/honor/hero/edge").is_null());
  EXPECT_EQ(Cell(Table(*plain, "/user/league"), "total_season_max_league_ref_id"), 1);
  EXPECT_FALSE(XmasOn());

  SampleShowcase showcase;
  showcase.hero_edges = true;
  answers.SetShowcase(showcase);
  const nlohmann::json edges = Table(*Login(), "/user/honor/hero/edge");
  ASSERT_FALSE(edges.is_null());
  // Without a row the loop below would pass having checked nothing.
  ASSERT_FALSE(edges["r"].empty()) << "the sample player owns a hero";
  for (size_t i = 0; i < edges["r"].size(); ++i) {
    const int level = Cell(edges, "level", i);
    EXPECT_GE(Cell(edges, "hero_ref_id", i).get<int>(), 1000);
    EXPECT_TRUE(level >= 2 && level <= 5) << level;
    EXPECT_EQ(Cell(edges, "prev_level", i), level - 1) << "each one a step up, for the ceremony";
  }
  EXPECT_FALSE(XmasOn());

  // Cleared before each new switch, so that one flag at a time is on and the edges dressed above
  // must disappear again.
  showcase = {};
  showcase.shop_offers = true;
  answers.SetShowcase(showcase);
  auto veteran = Login();
  EXPECT_EQ(Cell(Table(*veteran, "/user/league"), "total_season_max_league_ref_id"), SampleShowcase::kVeteranLeague);
  // Compared with the plain login and not with a fixed number, so the check holds whatever league
  // the seed is in.
  EXPECT_EQ(Cell(Table(*veteran, "/user/league"), "cur_league_ref_id"), Cell(Table(*plain, "/user/league"), "cur_league_ref_id"))
      << "only the best league moves";
  EXPECT_TRUE(Table(*veteran, "/user/honor/hero/edge").is_null());
  EXPECT_TRUE(Table(*veteran, "/user/shop/season/package/group").is_null());

  showcase = {};
  showcase.season_packages = true;
  answers.SetShowcase(showcase);
  auto season = Login();
  EXPECT_EQ(Cell(Table(*season, "/user/league"), "total_season_max_league_ref_id"), SampleShowcase::kSeasonPackageLeague);
  EXPECT_TRUE(Table(*season, "/user/shop/crownpackage").is_null()) << "a crown on sale would hold the group back";
  const nlohmann::json group = Table(*season, "/user/shop/season/package/group");
  ASSERT_FALSE(group.is_null());
  EXPECT_EQ(Cell(group, "group_id"), SampleShowcase::kSeasonGroup);
  const nlohmann::json products = Table(*season, "/user/shop/season/package/product");
  ASSERT_FALSE(products.is_null());
  EXPECT_EQ(Cell(products, "product_id"), SampleShowcase::kSeasonProduct);
  // A product bought up to its maximum would still be listed, so being on sale is checked by the
  // counts.
  EXPECT_LT(Cell(products, "purchase_count").get<int>(), Cell(products, "max_purchase_count").get<int>()) << "on sale";

  showcase = {};
  showcase.xmas = true;
  answers.SetShowcase(showcase);
  EXPECT_TRUE(XmasOn());
  EXPECT_NE(answers.Get(SampleShowcase::kConfigPath, {})->body.find("https://127.0.0.1:4443"), std::string::npos)
      << "the rest of the configuration as served";
}

}  // namespace

namespace {

// Dressed with edges, the sample's hero (1008, level 2) holds the ranked
// wins its edge needs, one short of the next: a ranked loss earns nothing,
// the next ranked win earns level 3 in its end answer (the ceremony's row),
// and the login from then on shows the earned level over the dressed one.
TEST_F(SampleShowcaseTest, DressedEdgesAreOneRankedWinShortOfTheNext) {
  constexpr int32_t kSeedPlayer = 7001, kHero = 1008;
  SampleShowcase showcase;
  showcase.hero_edges = true;
  answers.SetShowcase(showcase);
  // The (hero, level, prev_level) rows of an end entry's edge table.
  const auto edges_of = [](const MatchEndSecondAckMember& entry) {
    std::vector<std::array<int64_t, 3>> out;
    const auto table = SyncData::GetSyncData(&*entry.sync_data, "/user/honor/hero/edge");
    if (table) {
      for (const auto& row : (*table)["r"]) out.push_back({row[0], row[1], row[2]});
    }
    return out;
  };
  // The second value is 1 for the ranked matches here and 2 for the casual one; the fourth is 1
  // for a win and 0 for a loss.
  const auto lost = answers.SettleMatchEnd({9001, 1, kSeedPlayer, 0, kHero});
  ASSERT_TRUE(lost.has_value());
  EXPECT_TRUE(edges_of(*lost).empty());
  // Played before the ranked win on purpose: with the hero one win short, a casual win that
  // counted would earn the edge here.
  const auto casual = answers.SettleMatchEnd({9002, 2, kSeedPlayer, 1, kHero});
  ASSERT_TRUE(casual.has_value());
  EXPECT_TRUE(edges_of(*casual).empty()) << "a casual win counts toward no edge";
  const auto won = answers.SettleMatchEnd({9003, 1, kSeedPlayer, 1, kHero});
  ASSERT_TRUE(won.has_value());
  // One row, hero 1008 going from level 2 to level 3, so a single win moves a single step.
  EXPECT_EQ(edges_of(*won), (std::vector<std::array<int64_t, 3>>{{kHero, 3, 2}}));
  const nlohmann::json edges = Table(*Login(), "/user/honor/hero/edge");
  // The earned edge takes the place of the dressed one; a login that listed both would have two
  // rows for the hero.
  ASSERT_EQ(edges["r"].size(), 1u);
  EXPECT_EQ(Cell(edges, "level"), 3);
}

}  // namespace
