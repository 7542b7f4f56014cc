// The AI manager on a real brain with data files already in the cache:
// what loads, which configuration starts, how values refresh, and every way
// a configuration's files can fail, each of which leaves a build-order
// match.
#include <gtest/gtest.h>

#include <fstream>

#include "ai/AIFixture.h"
#include "ai/TacticFixture.h"
#include "ai/data/AIDataFileManager.h"
#include "ai/graph/AIManager.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/graph/DataFileSupport.h"
#include "ai/graph/GraphBuilder.h"
#include "engine/log/Log.h"
#include "refdata/bots/RefAiCardPick.h"

namespace ai_test {
namespace {

using graph_test::GraphBuilder;

// Entries are added in the order given and a repeated key is passed on as it is, which the test of
// two equal keys relies on.
std::string Config(std::vector<std::pair<std::string, std::string>> entries) {
  StorageConfigData d;
  for (auto& [k, v] : entries) d.AddData(k, v, "");
  return JSONSerializer::ToJsonConfigData(d);
}

// Start leads to End, by way of a ChangeConfig node if a text is given. The text goes in
// unchecked, so a case can pass a number outside the list or no number at all.
std::string SmallGraph(const std::string& change_config = "") {
  GraphBuilder g;
  int32_t s = g.Start("5");
  int32_t last = s;
  if (!change_config.empty()) {
    int32_t change = g.Process(AIConst::ProcessType::ChangeConfig, change_config);
    g.Link(s, change);
    last = change;
  }
  g.Link(last, g.End());
  return g.Json();
}

// Gives each test a brain and a cache folder of its own. The folder, the key and the singleton are
// static state of AIDataFileManager, so TearDown has to undo them or they would reach the next
// test.
class ManagerTest : public AIFixture {
 public:
  void SetUp() override {
    AIFixture::SetUp();
    StartAI();
    // The process id keeps test processes that run at the same time out of each other's files.
    cache_ = std::filesystem::temp_directory_path() / ("ai-manager-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cache_);
    AIDataFileManager::cache_folder = cache_;
    AIDataFileManager::decode_key.assign(graph_test::kTestKey.begin(), graph_test::kTestKey.end());
    AIDataFileManager::initSingleton();
  }
  void TearDown() override {
    AIDataFileManager::DestroySingleton();
    AIDataFileManager::cache_folder.clear();
    AIDataFileManager::decode_key.clear();
    std::filesystem::remove_all(cache_);
    AIFixture::TearDown();
  }
  // Caches the stored bytes under the name; the file names that checksum.
  BattleAIDataFile Cache(const std::string& name, const std::string& stored) {
    // The path is asked for with a checksum of 0, while the "file gone" case asks with the real
    // one, so both must lead to the same file. The temporary stream closes at the end of this
    // statement, so the bytes are written before the entry is returned.
    std::ofstream(*AIDataFileManager::CachePath({name, 0, {}}), std::ios::binary) << stored;
    return graph_test::File(name, stored);
  }
  BattleAIDataFile CacheJson(const std::string& name, const std::string& json) {
    return Cache(name, graph_test::Encode(json));
  }
  // Sets the brain up with the configuration and starts its load.
  bool Load(const BattleAIConfig& config) {
    // The load takes only the brain, so the configuration has to be set up on it first.
    ai_->SetupBot(1, 0, config);
    return manager().LoadAILogicData(*ai_);
  }
  // Two graphs and two configurations that load. Each call writes the four files again, which
  // repairs whatever an earlier case removed or overwrote.
  BattleAIConfig Standard() {
    BattleAIConfig c;
    // Counted from 1, so 2 starts with p2. The second graph's ChangeConfig text "1" then means p1.
    c.start_config_file_index = 2;
    c.logic_list = {CacheJson("g1", SmallGraph()), CacheJson("g2", SmallGraph("1"))};
    // The two files share no key, so a value left over from the other configuration shows up as
    // something other than 0.
    c.param_list = {CacheJson("p1", Config({{"ai.mana_capacity_ratio", "0.5"}, {"ai.matchstart_sanctum", "0.3"}})),
                    CacheJson("p2", Config({{"ai.hero_population_value_tier_2", "6"}, {"Mana_Spend_For_Defence", "4"}}))};
    return c;
  }
  AIManager& manager() { return ai_->ai_manager(); }
  std::filesystem::path cache_;
};

TEST_F(ManagerTest, TheStartingConfigurationIsTheOneNumberedFromOneAndValuesMissingFromItAreZero) {
  engine::LogCapture quiet;
  ASSERT_TRUE(Load(Standard()));
  EXPECT_TRUE(manager().is_complete_data_load());
  ASSERT_EQ(manager().logic_list().size(), 2u);
  EXPECT_EQ(manager().logic_list()[0]->name(), "g1");
  EXPECT_EQ(manager().config_name(), "p2");
  EXPECT_EQ(manager().config_hero_population(2), 6.0f);
  EXPECT_EQ(manager().config_hero_population(0), 0.0f);  // outside the tiers
  EXPECT_EQ(manager().config_hero_population(4), 0.0f);
  EXPECT_EQ(manager().mana_spend_for_defence, 4.0f);
  // Only p1 has this key, so it reads 0 while p2 is in force.
  EXPECT_EQ(manager().ai_mana_capacity_ratio, 0.0f);
  // g2 changes to configuration 1: its ratio comes, p2's values go.
  FrameTime::frame = 10;
  // One pass is enough for g2 to get from its Start to the ChangeConfig node and carry it out.
  manager().ProcessAINode();
  EXPECT_EQ(manager().config_name(), "p1");
  EXPECT_EQ(manager().ai_mana_capacity_ratio, 0.5f);
  EXPECT_EQ(manager().GetConfigValue("ai.matchstart_sanctum"), 0.3f);
  EXPECT_EQ(manager().mana_spend_for_defence, 0.0f);
  // An unknown key reads like a stored 0; the caller cannot tell the two apart from the value.
  EXPECT_EQ(manager().GetConfigValue("no such key"), 0.0f);
}

TEST_F(ManagerTest, ConfigurationFilesWithoutGraphsGiveTheirValuesToABuildOrderBrain) {
  engine::LogCapture quiet;
  BattleAIConfig config = Standard();
  // Without graphs the brain gives up its AI configuration, yet the load succeeds and start index
  // 2 still picks p2, whose tier 2 value is 6.
  config.logic_list.clear();
  ASSERT_TRUE(Load(config));
  EXPECT_FALSE(ai_->battle_ai_config().has_value());
  EXPECT_TRUE(manager().logic_list().empty());
  EXPECT_EQ(manager().config_hero_population(2), 6.0f);
}

TEST_F(ManagerTest, OfTwoKeysWithOneHashTheLastWinsWithAWarning) {
  engine::LogCapture log;
  // The same key twice is the simplest way to get two equal hashes. The texts go straight to the
  // manager, without the cache or its decoding.
  EXPECT_TRUE(manager().LoadAIConfig("c", Config({{"ai.mana_capacity_ratio", "1"}, {"ai.mana_capacity_ratio", "2"},
                                                  {"bad", "1,5"}})));
  // The named fields are read after this refresh, which brings them in line with the loaded
  // entries.
  manager().UpdateAIConfig();
  EXPECT_EQ(manager().ai_mana_capacity_ratio, 2.0f);
  EXPECT_EQ(manager().GetConfigValue("bad"), 0.0f);  // unreadable: 0, logged
  // The single warning belongs to the repeated key; the unreadable "1,5" is logged as an error
  // instead.
  EXPECT_EQ(log.texts(engine::LogLevel::kWarning).size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "Parse Error !! 2"));
}

TEST_F(ManagerTest, AReusedBrainStartsItsNextLoadFromNothing) {
  engine::LogCapture quiet;
  ASSERT_TRUE(Load(Standard()));
  BattleAIConfig none;
  // Having nothing to load counts as success, but the graphs and values of the load before must
  // still be gone.
  EXPECT_TRUE(Load(none));
  EXPECT_TRUE(manager().logic_list().empty());
  EXPECT_EQ(manager().config_hero_population(2), 0.0f);
  EXPECT_EQ(manager().mana_spend_for_defence, 0.0f);
  // A replay's computer loads nothing, even when its start names files.
  ai_->set_process_ai(false);
  EXPECT_TRUE(Load(Standard()));
  EXPECT_TRUE(manager().logic_list().empty());
  // The load is reported complete even though it was skipped.
  EXPECT_TRUE(manager().is_complete_data_load());
}

// Every way a configuration fails drops it whole: no graph, no value, the
// brain back on its build order, and one error line.
TEST_F(ManagerTest, AConfigurationWithAFileThatDoesNotLoadIsDroppedWhole) {
  auto graph_with = [](const std::function<void(GraphBuilder&)>& change) {
    GraphBuilder g;
    int32_t s = g.Start();
    int32_t p = g.Node(AINode::Select_By_Prob);
    g.Link(s, p);
    g.Link(p, g.End(), "1");
    change(g);
    return g.Json();
  };
  // A copy to restore from, since two of the cases replace or clear the static key.
  const std::vector<uint8_t> key(graph_test::kTestKey.begin(), graph_test::kTestKey.end());
  struct Case {
    std::string what;
    std::function<void(BattleAIConfig&)> spoil;
    std::string reason;  // part of the error line
  };
  const std::vector<Case> cases = {
      {"file gone", [&](BattleAIConfig& c) { std::filesystem::remove(*AIDataFileManager::CachePath(c.logic_list[0])); }, "not in the cache"},
      {"checksum", [](BattleAIConfig& c) { c.logic_list[0].crc ^= 1; }, "checksum"},
      {"key", [](BattleAIConfig&) { AIDataFileManager::decode_key.assign({'x', 'y'}); }, "gzip"},
      {"no key", [](BattleAIConfig&) { AIDataFileManager::decode_key.clear(); }, "no decode key"},
      {"empty file", [&](BattleAIConfig& c) { c.logic_list[0] = Cache("g1", ""); }, "empty"},
      {"short header", [&](BattleAIConfig& c) {
         std::string b(1, static_cast<char>(4 ^ graph_test::kTestKey[0]));  // seed 4: four filler bytes missing
         c.logic_list[0] = Cache("g1", b + "ab");
       }, "header"},
      {"not gzip", [&](BattleAIConfig& c) {
         // Scrambled like a real file but never compressed, so it gets through the unscrambling
         // and fails at the gzip step.
         std::vector<uint8_t> s = graph_test::Scramble({'{', '}'});
         c.logic_list[0] = Cache("g1", std::string(s.begin(), s.end()));
       }, "gzip"},
      {"gzip cut short", [&](BattleAIConfig& c) {
         std::vector<uint8_t> z = graph_test::Gzip(SmallGraph());
         // Cut before scrambling, so the scrambled layer is whole and only the compressed data
         // inside it ends early.
         z.resize(z.size() / 2);
         std::vector<uint8_t> s = graph_test::Scramble(z);
         c.logic_list[0] = Cache("g1", std::string(s.begin(), s.end()));
       }, "gzip"},
      {"too large", [&](BattleAIConfig& c) {
         // One byte over the limit once decoded. A run of spaces compresses to very little, so the
         // size of the stored file would not give it away.
         c.logic_list[0] = CacheJson("g1", std::string(AIDataFileManager::max_decoded_bytes + 1, ' '));
       }, "too large"},
      {"not UTF-8", [&](BattleAIConfig& c) { c.logic_list[0] = CacheJson("g1", "{\"node_array\":[{\"str_desc\":\"\xc0\xaf\"}]}"); }, "UTF-8"},
      {"not JSON", [&](BattleAIConfig& c) { c.param_list[1] = CacheJson("p2", "{\"config_array\":["); }, "not JSON"},
      {"truncated JSON", [&](BattleAIConfig& c) { c.logic_list[1] = CacheJson("g2", SmallGraph().substr(0, 40)); }, "not JSON"},
      {"wrong field type", [&](BattleAIConfig& c) { c.param_list[0] = CacheJson("p1", R"({"config_array":[{"value":1}]})"); }, "wrong type"},
      {"start index 0", [](BattleAIConfig& c) { c.start_config_file_index = 0; }, "outside param_list"},
      {"start index past the list", [](BattleAIConfig& c) { c.start_config_file_index = 3; }, "outside param_list"},
      {"no Start node", [&](BattleAIConfig& c) { c.logic_list[0] = CacheJson("g1", R"({"node_array":[{"id":1,"node_type":1}]})"); }, "no Start"},
      {"repeated node id", [&](BattleAIConfig& c) {
         // End takes over the id of Start, so two nodes answer to 1001.
         c.logic_list[0] = CacheJson("g1", graph_with([](GraphBuilder& g) { g.node(1003).id = 1001; }));
       }, "repeated node"},
      {"missing point", [&](BattleAIConfig& c) {
         // The line now ends at point 0 of node 1009, which the graph does not have.
         c.logic_list[0] = CacheJson("g1", graph_with([](GraphBuilder& g) { g.data().connection_lines[0].id_end = 1009000; }));
       }, "without its points"},
      {"point id 1000", [&](BattleAIConfig& c) {
         c.logic_list[0] = CacheJson("g1", graph_with([](GraphBuilder& g) {
           g.data().connection_points.push_back(g.data().connection_points[0]);
           // A line stores owner times 1000 plus point, so point 1000 of node 1001 would read
           // 1002000, the same as the In point of node 1002.
           g.data().connection_points.back().id = 1000;  // a connection could not name it
         }));
       }, "point id"},
      {"repeated edge", [&](BattleAIConfig& c) {
         // The new line leaves from a second Out point, but it joins the same two nodes as the
         // first; the pair of nodes is what may not repeat.
         c.logic_list[0] = CacheJson("g1", graph_with([](GraphBuilder& g) { g.Link(1002, 1003, "0"); }));
       }, "repeated connection"},
      {"Start without successor", [&](BattleAIConfig& c) {
         // The first line is the only one out of Start.
         c.logic_list[0] = CacheJson("g1", graph_with([](GraphBuilder& g) { g.data().connection_lines.erase(g.data().connection_lines.begin()); }));
       }, "successors"},
      {"condition with one successor", [&](BattleAIConfig& c) {
         // The node keeps its single link to End, which is enough for a probability node but not
         // for a condition.
         c.logic_list[0] = CacheJson("g1", graph_with([](GraphBuilder& g) { g.node(1002).node_type = AINode::Select_By_Condition; }));
       }, "successors"},
      {"ChangeConfig past param_list", [&](BattleAIConfig& c) { c.logic_list[0] = CacheJson("g1", SmallGraph("3")); }, "ChangeConfig"},
      {"ChangeConfig not a number", [&](BattleAIConfig& c) { c.logic_list[0] = CacheJson("g1", SmallGraph("one")); }, "ChangeConfig"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AIDataFileManager::initSingleton();  // nothing decoded yet
    AIDataFileManager::decode_key = key;
    // The order matters: the key is back in place, then sound files are written, and only then
    // does the case spoil one thing. A case that clears the key must come after the restore.
    BattleAIConfig config = Standard();
    c.spoil(config);
    // Opened after the spoiling, so the count below covers the load alone.
    engine::LogCapture log;
    EXPECT_FALSE(Load(config));
    EXPECT_TRUE(manager().is_complete_data_load());
    EXPECT_TRUE(manager().logic_list().empty());
    EXPECT_EQ(manager().config_name(), "");
    // Exactly one line: a failure must not be reported again by the steps that follow it.
    EXPECT_EQ(log.texts(engine::LogLevel::kError).size(), 1u);
    EXPECT_NE(log.texts(engine::LogLevel::kError)[0].find(c.reason), std::string::npos)
        << log.texts(engine::LogLevel::kError)[0];
    // The brain plays its build order.
    ai_->StartGame();
    EXPECT_FALSE(ai_->battle_ai_config().has_value());
    // An index of 0 or more means that a build order has been chosen.
    EXPECT_GE(ai_->current_build_order_index(), 0);
  }
}

TEST_F(ManagerTest, TheHumansCardsWeighByTheirGradeAndTierWeight) {
  // At tier 1: goblin grade 1 weight 4, archer grade 1 weight 3, the
  // bladewind spell (not an air unit) grade 0 weight 2; row 301 weighs 0 at
  // tier 1 and adds nothing.
  MatchBrain* human = m().player();
  TacticFixture::Card(human, 0, 100);
  TacticFixture::Card(human, 1, 102);
  TacticFixture::Card(human, 2, 301);
  TacticFixture::Card(human, 3, 400);
  // Grade 1 counts in full here and grade 0 counts 6/5, so the sum is 4 + 3 + 2.4 = 9.4.
  EXPECT_FLOAT_EQ(manager().CalcPlayerGroundWeenieWeightSum(human), 4.0f + 3.0f + 6.0f / 5.0f * 2.0f);
  // Here grade 1 counts 1/5 and grade 0 nothing, so the spell drops out and the sum is 0.8 + 0.6 =
  // 1.4.
  EXPECT_FLOAT_EQ(manager().CalcPlayerGroundNotWeenieWeightSum(human), 1.0f / 5.0f * 4.0f + 1.0f / 5.0f * 3.0f);
  // The spell went into the ground sum, and none of the four cards adds to either air sum.
  EXPECT_EQ(manager().CalcPlayerAirWeenieWeightSum(human), 0.0f);
  EXPECT_EQ(manager().CalcPlayerAirNotWeenieWeightSum(human), 0.0f);
}

}  // namespace
}  // namespace ai_test
