// Card-pack, bot, challenge-mode, configuration and country tables.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "foundation/util/Util.h"
#include "refdata/constants/ConstServices.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/bots/RefBot.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/shop/RefCardPackResult.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/RefLinkError.h"

namespace {

void Load(const std::vector<RefDataTableText>& tables) {
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(tables));
}

std::string Hash(const char* name) { return std::to_string(Util::MakeHashCode(name)); }

TEST(CardPackBotConfigTablesTest, PackKindsComeFromIconEffectAndDropType) {
  Load({{"RefCardPack", R"({"c":["id","drop_type","icon","effect_string"],"r":[
    [1,1,"icon_shop_normalcard",""],[2,4,"icon_shop_rarecard","ranking_pack"],[3,5,"icon_shop_herocard",""],
    [4,6,"icon_shop_RareCard",""],[5,2,"icon_shop_legendcard","ranking_pack "]]})"}});
  struct Case {
    int32_t id, rarity;
    bool result2, ranking, skill;
  };
  for (Case c : {Case{1, 1, false, false, false}, Case{2, 2, true, true, false}, Case{3, 5, true, false, false},
                 Case{4, 0, false, false, true}, Case{5, 4, false, false, false}}) {
    const RefCardPack* pack = RefDataManager::GetRefData<RefCardPack>(c.id);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetRandomCardRarityKey(), c.rarity) << c.id;
    EXPECT_EQ(pack->use_result2(), c.result2) << c.id;
    EXPECT_EQ(pack->isRankingPack(), c.ranking) << c.id;
    EXPECT_EQ(pack->use_skill_reward(), c.skill) << c.id;
  }
}

struct ABRecord {
  int32_t key = 0, ab_id = 0, card_pack_ref_id = 0, league_ref_id = 0, gold_min = 0, gold_max = 0;
  float normal_count = 0, rare_count = 0, unique_count = 0, legend_count = 0, hero_count = 0;
};

TEST(CardPackBotConfigTablesTest, ResultKeysAndABGroups) {
  Load({{"RefCardPackResult", R"({"c":["card_pack_ref_id","league_ref_id","gold_min"],"r":[
    [7,1,10],[7,2,20],[8,3,30]]})"}});
  EXPECT_EQ(RefCardPackResult::getResultKey_from_RefID(7), 701);  // the pack's first row
  EXPECT_EQ(RefCardPackResult::getResultKey_from_RefID(8), 803);
  EXPECT_EQ(RefCardPackResult::getResultKey_from_RefID(9), -1);
  EXPECT_EQ(RefCardPackResult::MakeKey(7, 2), 702);

  std::map<int32_t, std::shared_ptr<ABRecord>> records;
  records[1] = std::make_shared<ABRecord>(ABRecord{1, 3, 7, 1, 111});
  records[2] = std::make_shared<ABRecord>(ABRecord{2, 3, 7, 1, 222});  // same key: the first stays
  records[3] = std::make_shared<ABRecord>(ABRecord{3, 4, 8, 3, 333, 0, 2.5f});
  records[4] = nullptr;  // a record that came as nil is skipped
  RefCardPackResult::SetupABData(&records);
  EXPECT_EQ(RefCardPackResult::GetCardPackResult(-1, 701)->gold_min, 10);
  EXPECT_EQ(RefCardPackResult::GetCardPackResult(3, 701)->gold_min, 111);
  EXPECT_EQ(RefCardPackResult::GetCardPackResult(4, 803)->normal_count, 2.5f);
  engine::LogCapture log;
  EXPECT_EQ(RefCardPackResult::GetCardPackResult(3, 702), nullptr);
  EXPECT_EQ(RefCardPackResult::GetCardPackResult(5, 701), nullptr);
  EXPECT_TRUE(log.lines().empty());

  RefCardPackResult::SetupABData<std::map<int32_t, std::shared_ptr<ABRecord>>>(nullptr);
  EXPECT_EQ(RefCardPackResult::GetCardPackResult(3, 701), nullptr);
}

TEST(CardPackBotConfigTablesTest, KeyOperations) {
  EXPECT_EQ(RefCardPackGachaPaymentLeague::MakeKey(3, 5), 3005);
  EXPECT_EQ(RefAttendanceRewards::MakeKey(2, 7), 20007);
  RefBotBuildOrder step;
  step.id = 5;
  step.time = 12.34f;
  EXPECT_EQ(step.GetKey(), 12305);
}

const RefDataTableText kBots = {"RefBot", R"({"c":["id"],"r":[[5],[6]]})"};
const RefDataTableText kOrders = {"RefBotBuildOrder", R"({"c":["id","time","command"],"r":[
  [5,12.34,2],[6,1.0,1],[5,0.5,1],[5,20.0,3]]})"};

TEST(CardPackBotConfigTablesTest, BuildOrdersJoinTheirBotInTableOrder) {
  Load({kBots, kOrders});
  const RefBot* bot = RefDataManager::GetRefData<RefBot>(5);
  ASSERT_EQ(bot->build_order.size(), 3u);
  EXPECT_EQ(bot->build_order[0]->GetKey(), 12305);
  EXPECT_EQ(bot->build_order[1]->command, 1);
  EXPECT_EQ(bot->build_order[2]->command, 3);
  EXPECT_EQ(RefDataManager::GetRefData<RefBot>(6)->build_order.size(), 1u);

  RefDataManager::PostLink();  // linking again repeats no step
  EXPECT_EQ(bot->build_order.size(), 3u);
}

TEST(CardPackBotConfigTablesTest, ABuildOrderOfAMissingBotFailsTheLoad) {
  EXPECT_THROW(Load({{"RefBot", R"({"c":["id"],"r":[[6]]})"}, kOrders}), RefLinkError);
}

TEST(CardPackBotConfigTablesTest, WavesStandByWaveId) {
  Load({{"RefChallengeModeWave", R"({"c":["wave_id","ai_mana"],"r":[[3,30],[1,10],[2,20]]})"}});
  ASSERT_EQ(RefChallengeModeWave::list_wave.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(RefChallengeModeWave::list_wave[i]->wave_id, static_cast<int32_t>(i + 1));
}

TEST(CardPackBotConfigTablesTest, ConfigurationValuesAndTheirMisses) {
  Load({{"RefCommonConfig", R"({"c":["id","value"],"r":[[)" + Hash("key_max") + R"(,1.5],[)" + Hash("key_refill_min") +
                                R"(,0.35]]})"},
        {"RefChallengeModeConfig", R"({"c":["id","value"],"r":[[)" + Hash("start_mana") + R"(,8]]})"},
        {"RefClientConfig", R"({"c":["id","n_value","s_value"],"r":[[)" + Hash("survey_url") +
                                R"(,3,"forms/a"]]})"}});
  FrameTime::interval = 0.1f;
  EXPECT_EQ(RefCommonConfig::GetValueIntFloat(Util::MakeHashCode("key_max")).value, 15000);
  EXPECT_EQ(RefCommonConfig::GetFrameValueRound(Util::MakeHashCode("key_refill_min")), 3.0f);
  EXPECT_EQ(RefChallengeModeConfig::GetValue(Util::MakeHashCode("start_mana")), 8.0f);
  EXPECT_EQ(RefClientConfig::GetString("survey_url"), "forms/a");
  EXPECT_EQ(ConstServices::client_config_float("survey_url"), 3.0f);  // installed by the load
  FrameTime::interval = 0.0f;

  engine::LogCapture log;
  EXPECT_EQ(RefCommonConfig::GetValue(77), 0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "can't find common config : 77"));
  EXPECT_EQ(RefChallengeModeConfig::GetValue(78), 0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "can't find challenge mode config : 78"));
  EXPECT_EQ(RefClientConfig::GetString("absent"), "");
  EXPECT_EQ(RefClientConfig::GetFloat("absent"), 0.0f);
  ConstServices::Reset();
}

const RefDataTableText kCountries = {"RefCountryName", R"({"c":["code","name","ranking_content_id"],"r":[
  ["KR","Korea",1],["EUR","ui_area_europe",0],["DE","Germany",2],["ZZZ","ui_area_elsewhere",0],
  ["ANY","ui_area_any",0],["XK","Kosovo",0],["AT","Austria",3]]})"};

TEST(CardPackBotConfigTablesTest, AreasLeadTheCountryOrder) {
  Load({kCountries});
  struct Case {
    const char* code;
    int32_t sort_index;
    bool area;
  };
  // Areas in the listed order, unlisted ones after; countries by first letter.
  for (Case c : {Case{"ANY", 0, true}, Case{"EUR", 1, true}, Case{"ZZZ", 2, true}, Case{"AT", 3, false},
                 Case{"DE", 4, false}, Case{"KR", 5, false}, Case{"XK", 6, false}}) {
    const RefCountryName* row = RefDataManager::GetRefData<RefCountryName>(Util::MakeHashCode(c.code));
    ASSERT_NE(row, nullptr) << c.code;
    EXPECT_EQ(row->sort_index, c.sort_index) << c.code;
    EXPECT_EQ(row->is_area, c.area) << c.code;
  }
  EXPECT_EQ(Util::MakeHashCode("KR"), 2407);
}

TEST(CardPackBotConfigTablesTest, CountryNamesAndFlags) {
  Load({kCountries, {"RefUIString", R"({"c":["id","en"],"r":[[)" + Hash("ui_area_europe") + R"(,"Europe"]]})"}});
  EXPECT_EQ(RefCountryName::GetName("KR"), "Korea");
  EXPECT_EQ(RefCountryName::GetName("EUR"), "Europe");
  EXPECT_EQ(RefCountryName::makeFlagUrl("KR"), std::optional<std::string>("/flags/kr.png"));
  EXPECT_EQ(RefCountryName::makeFlagUrl("XK"), std::nullopt);  // shows no flag
  engine::LogCapture log;
  EXPECT_EQ(RefCountryName::GetName("QQ"), "-");
  EXPECT_EQ(RefCountryName::makeFlagUrl("QQ"), std::optional<std::string>("/flags/qq.png"));
  EXPECT_FALSE(log.texts(engine::LogLevel::kWarning).empty());
}

}  // namespace
