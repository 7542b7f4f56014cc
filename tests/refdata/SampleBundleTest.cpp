// The sample reference data of data/refdata is the program's embedded
// default and the data a match runs on: it must load whole and clean.

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/RefDataRegistry.h"

namespace {

std::vector<RefDataTableText> SampleTables() { return ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata"); }

TEST(SampleBundleTest, EveryTableLoadsWithoutAWarning) {
  auto tables = SampleTables();
  engine::LogCapture log;
  RefDataManager::Clear();
  ASSERT_NO_THROW(RefDataManager::UnpackRefData(PackRefDataBundle(tables)));
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.level, engine::LogLevel::kInfo) << line.text;
  }
  // The word table is dropped once the filter is built; every other table
  // is there with rows.
  for (const RefTableClass& table : RefDataRegistry::Tables()) {
    if (table.name == "RefBlacklist") continue;
    auto it = RefDataManager::ref_datas().find(std::string(table.name));
    ASSERT_NE(it, RefDataManager::ref_datas().end()) << table.name;
    EXPECT_FALSE(it->second.empty()) << table.name;
  }
}

}  // namespace
