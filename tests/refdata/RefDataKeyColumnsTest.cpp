// The columns each table's key is made of: a table with rows that lacks one
// fails its load (instead of keying every row alike and keeping one), and
// the declared columns are exactly those that move a row's key.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "refdata/actors/RefActor.h"
#include "refdata/bots/RefBot.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/RefDataRegistry.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

using engine::LogLevel;

// A file that cannot be opened leaves the text empty, and parsing an empty text throws, so a
// missing sample table fails the test instead of passing unchecked.
nlohmann::json SampleTable(std::string_view name) {
  std::ifstream in(std::string(PROJECT_DATA_DIR) + "/refdata/" + std::string(name) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// The cell changed so that it must read as another value of its kind.
nlohmann::json Changed(const nlohmann::json& cell) {
  if (cell.is_boolean()) return !cell.get<bool>();
  // Integers are tested before numbers in general because is_number also holds for them. An
  // integer 5 stays an integer and becomes 6, while 1.5 becomes 2.5.
  if (cell.is_number_integer()) return cell.get<int64_t>() + 1;
  if (cell.is_number()) return cell.get<double>() + 1.0;
  if (cell.is_string()) return cell.get<std::string>() + "x";
  return cell;
}

// Puts the row alone into a table text, sends it through the table class's own reader and asks the
// resulting item for its key. The key is thus computed by the row class, not by a copy of its
// formula here. If the reader hands over no row, at(0) throws.
int32_t KeyOf(const RefTableClass& table_class, const nlohmann::json& columns, const nlohmann::json& row) {
  std::vector<std::shared_ptr<RefDataItem>> rows;
  std::string text = nlohmann::json{{"c", columns}, {"r", nlohmann::json::array({row})}}.dump();
  table_class.read(text, [&rows](std::shared_ptr<RefDataItem> read, const nlohmann::json&) { rows.push_back(read); });
  return rows.at(0)->GetKey();
}

// Over the sample row of every table: changing a key column's cell moves the
// key, changing any other scalar cell does not.
TEST(RefDataKeyColumnsTest, TheDeclaredColumnsAreThoseTheKeyIsMadeOf) {
  for (const RefTableClass& table_class : RefDataRegistry::Tables()) {
    nlohmann::json sample = SampleTable(table_class.name);
    const nlohmann::json& columns = sample["c"];
    // A table with no "r" at all stops here too: operator[] adds a null for the missing name, and
    // a null counts as empty.
    ASSERT_FALSE(sample["r"].empty()) << table_class.name;
    const nlohmann::json& row = sample["r"][0];
    ASSERT_FALSE(table_class.key_columns.empty()) << table_class.name;
    for (std::string_view key : table_class.key_columns) {
      // A declared column that the sample lacks would never be varied by the loop below, so its
      // absence has to be caught here.
      EXPECT_NE(std::find(columns.begin(), columns.end(), std::string(key)), columns.end())
          << table_class.name << " " << key;
    }
    int32_t key = KeyOf(table_class, columns, row);
    for (size_t i = 0; i < columns.size() && i < row.size(); ++i) {
      // Changed returns arrays, objects and nulls as they are, so such a cell could not move the
      // key and would say nothing about its column.
      if (row[i].is_structured() || row[i].is_null()) continue;
      nlohmann::json changed = row;
      changed[i] = Changed(row[i]);
      std::string column = columns[i].get<std::string>();
      bool declared = std::find(table_class.key_columns.begin(), table_class.key_columns.end(), column) !=
                      table_class.key_columns.end();
      // Comparing the two booleans checks both directions at once. In RefMatchConfig, id 1 turned
      // into 2 must give another key, and a value of 1.5 turned into 2.5 must give the same one.
      EXPECT_EQ(KeyOf(table_class, columns, changed) != key, declared) << table_class.name << " " << column;
    }
  }
}

// The tables live in static state of RefDataManager, so they are cleared on both sides of each
// test to keep them from reaching the next one.
class RefDataKeyColumnsLoad : public ::testing::Test {
 protected:
  RefDataKeyColumnsLoad() { RefDataManager::Clear(); }
  ~RefDataKeyColumnsLoad() override { RefDataManager::Clear(); }
  static void Unpack(const std::vector<RefDataTableText>& tables) {
    RefDataManager::UnpackRefData(PackRefDataBundle(tables));
  }
};

TEST_F(RefDataKeyColumnsLoad, ATableWithoutAKeyColumnFailsAndThePreviousTablesStay) {
  // The starting set has two settings, two build orders and one bot. Both build orders have id 5
  // and differ only in time, so they count as two rows only because time is part of the key.
  Unpack({{"RefMatchConfig", R"({"c":["id","value"],"r":[[1,1.5],[2,2.5]]})"},
          {"RefBotBuildOrder", R"({"c":["id","time"],"r":[[5,1.0],[5,2.0]]})"},
          {"RefBot", R"({"c":["id"],"r":[[5]]})"}});
  struct Case {
    const char* table;
    const char* text;
    const char* error;
  } cases[] = {
      {"RefMatchConfig", R"({"c":["ID","value"],"r":[[1,9.0],[2,9.0],[3,9.0]]})",
       "ref table RefMatchConfig has no column id, which its key is made of"},
      {"RefMatchConfig", R"({"c":["value"],"r":[[9.0]]})", "has no column id"},
      {"RefMatchConfig", R"({"r":[[9.0]]})", "has no column id"},
      {"RefBotBuildOrder", R"({"c":["id","times"],"r":[[5,3.0]]})",
       "ref table RefBotBuildOrder has no column time, which its key is made of"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    try {
      // The valid RefBot table comes first and has two rows where the held one has one, so a
      // bundle applied table by table would show up as a size of 2 below.
      Unpack({{"RefBot", R"({"c":["id"],"r":[[5],[6]]})"}, {c.table, c.text}});
      ADD_FAILURE() << c.text << " loaded";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_TRUE(log.Contains(LogLevel::kError, std::string("load ref data ") + c.table + " : fail")) << c.text;
    EXPECT_FALSE(log.Contains(LogLevel::kError, "same key already exists")) << c.text;
    EXPECT_EQ(RefDataManager::GetRefDataDic<RefMatchConfig>()->size(), 2u) << c.text;
    EXPECT_FLOAT_EQ(RefDataManager::GetRefData<RefMatchConfig>(2)->value, 2.5f) << c.text;
    EXPECT_EQ(RefDataManager::GetRefDataDic<RefBotBuildOrder>()->size(), 2u) << c.text;
    EXPECT_EQ(RefDataManager::GetRefDataDic<RefBot>()->size(), 1u) << c.text;  // the good table of that bundle too
  }
}

// With no rows there is no key to form, so both an empty column list and a missing one are
// accepted, and the tables exist with no entries.
TEST_F(RefDataKeyColumnsLoad, AnEmptyTableNeedsNoColumns) {
  Unpack({{"RefMatchConfig", R"({"c":[],"r":[]})"}, {"RefActor", R"({"r":[]})"}});
  EXPECT_TRUE(RefDataManager::GetRefDataDic<RefMatchConfig>()->empty());
  EXPECT_TRUE(RefDataManager::GetRefDataDic<RefActor>()->empty());
}

}  // namespace
