// Graph and configuration files: what the readers keep and default, the
// editor's weight rebalancing and node counter, the development loader's
// names, and texts the readers refuse.
#include <gtest/gtest.h>

#include "ai/graph/AIDataLoader.h"
#include "ai/graph/AINode.h"
#include "ai/graph/GraphBuilder.h"
#include "ai/graph/JSONSerializer.h"
#include "engine/log/Log.h"

namespace graph_test {
namespace {

// Whole structures are compared, so the test sets values other than the defaults: a field lost in
// writing or reading would otherwise come back as its default and go unnoticed.
TEST(GraphFilesTest, AGraphAndAConfigurationWrittenThenReadAreEqual) {
  GraphBuilder g;
  int32_t start = g.Start("2.5");
  int32_t prob = g.Node(AINode::Select_By_Prob);
  int32_t end = g.End();
  // Quotes and a character outside ASCII must survive the escaping in both directions.
  g.node(prob).str_desc = "weighted \"pick\" \u00e9";
  // These numbers have exact float forms, so equality does not depend on how the text rounds them.
  g.node(prob).rect = {1.5f, -2.0f, 150.0f, 90.0f};
  g.Link(start, prob);
  g.Link(prob, end, "0.25");
  StorageData read = JSONSerializer::FromJsonStorageData(g.Json());
  EXPECT_EQ(read, g.data());

  StorageConfigData config;
  config.AddData("ai.mana_capacity_ratio", "0.1", "per mana");
  config.AddData("ai.matchstart_sanctum", "-1.5e-3", "");
  EXPECT_EQ(JSONSerializer::FromJsonConfigData(JSONSerializer::ToJsonConfigData(config)), config);
}

TEST(GraphFilesTest, OmittedFieldsKeepTheirDefaultsAndUnknownKeysAreIgnored) {
  StorageData d = JSONSerializer::FromJsonStorageData(
      R"({"node_array":[{"id":7,"node_type":0,"colour":"red"}],"point_array":[{"id":1,"owner_id":7}],"extra":[]})");
  ASSERT_EQ(d.nodes.size(), 1u);
  EXPECT_EQ(d.nodes[0]._process_input, "0");
  EXPECT_EQ(d.nodes[0]._selected_con_input_left, "0");
  EXPECT_EQ(d.nodes[0].str_desc, "desc");
  EXPECT_EQ(d.connection_points[0].text_value, "0");
  EXPECT_TRUE(d.connection_lines.empty());
  EXPECT_TRUE(JSONSerializer::FromJsonConfigData("{}").list_data.empty());
}

TEST(GraphFilesTest, MalformedTextsAreRefused) {
  const char* cases[] = {
      "",
      "{\"node_array\":[{\"id\":1",                      // cut short
      "[1,2]",                                           // not an object
      R"({"node_array":{}})",                            // not an array
      R"({"node_array":[3]})",                           // an entry that is no object
      R"({"node_array":[{"id":"1"}]})",                  // a number as text
      R"({"node_array":[{"id":1.5}]})",                  // not a whole number
      R"({"node_array":[{"id":4294967296}]})",           // beyond 32 bits
      R"({"node_array":[{"id":-2147483649}]})",
      R"({"node_array":[{"_process_input":0}]})",        // text as a number
      R"({"node_array":[{"rect":[0,0,1,1]}]})",
      R"({"point_array":[{"text_value":null}]})",
      R"({"line_array":[{"id_start":true}]})",
      "{\"node_array\":[{\"str_desc\":\"\xff\"}]}",      // not UTF-8
  };
  for (const char* text : cases) {
    EXPECT_THROW(JSONSerializer::FromJsonStorageData(text), AIDataError) << text;
  }
  // Empty text is refused although an empty object is accepted as a configuration without entries.
  for (const char* text : {"", "{\"config_array\":[{\"key\":1}]}", "{\"config_array\":\"x\"}", "null"}) {
    EXPECT_THROW(JSONSerializer::FromJsonConfigData(text), AIDataError) << text;
  }
  EXPECT_THROW(JSONSerializer::FromJsonStorageData(std::string(JSONSerializer::kMaxFileBytes + 1, ' ')), AIDataError);
}

TEST(GraphFilesTest, RebalancingGivesThePointsThatDoNotFitWhatIsLeft) {
  struct Case {
    std::vector<std::string> values;
    // Counted from 1, like the point ids given in the loop below.
    int32_t edited;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{"0.75", "0.5", "0.25"}, 1, {"0.75", "0.25", "0"}},
      {{"0.2", "0.3", "0.1"}, 2, {"0.2", "0.3", "0.1"}},  // all fit: unchanged
      {{"0.5", "0", "0.9"}, 1, {"0.5", "0.5", "0"}},      // a zero takes the rest
      {{"x", "0.4", "0.4"}, 1, {"x", "0.4", "0.4"}},      // unreadable counts as 0
  };
  for (const Case& c : cases) {
    AINode node;
    node.id = 5;
    // Sized once and never grown, because the node is handed pointers to these elements.
    std::vector<AIConnectionPoint> points(c.values.size());
    for (size_t i = 0; i < points.size(); ++i) {
      points[i].Init(&node, static_cast<int32_t>(i + 1), AIConnectionPointType::Out);
      points[i].text_value = c.values[i];
      node.AddChildPoint(&points[i]);
    }
    engine::LogCapture quiet;
    points[static_cast<size_t>(c.edited - 1)].DivisionValue();
    // Texts are compared, not numbers, so a weight that stays must keep its exact spelling, even
    // the unreadable "x".
    for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i].text_value, c.expected[i]) << c.values[0] << " " << i;
  }
}

TEST(GraphFilesTest, TheNodeCounterAndTheLoadersNames) {
  StorageData d;
  d.nodes.resize(2);
  d.nodes[0].id = 1000;
  // An id of 1000 gives 1 and one of 1500 gives 501, each the id less 999. Without data the
  // counter goes back to 1.
  AINode::ResetNodeCount(d);
  EXPECT_EQ(AINode::node_count(), 1);
  d.nodes[1].id = 1500;
  AINode::ResetNodeCount(d);
  EXPECT_EQ(AINode::node_count(), 501);
  AINode::ResetNodeCount();
  EXPECT_EQ(AINode::node_count(), 1);

  AIDataLoader loader;
  EXPECT_EQ(loader.GetAIConfigName(0), "");  // no list
  loader.ai_data = {"a", ""};
  loader.ai_config = {"c0", "c1"};
  // An empty name stays empty and keeps its place in the list; it does not become ".json".
  EXPECT_EQ(loader.GetAIDataNames(), (std::vector<std::string>{"a.json", ""}));
  // The loader's index counts from 0, so 1 is the second name. Indexes past the end or below 0
  // give an empty name.
  EXPECT_EQ(loader.GetAIConfigName(1), "c1.json");
  EXPECT_EQ(loader.GetAIConfigName(2), "");
  EXPECT_EQ(loader.GetAIConfigName(-1), "");
}

}  // namespace
}  // namespace graph_test
