/*
 * Runs the sample tables through the device cache and reports what came back. The order is fixed:
 * the cache is set up, the packed bundle and its revision are stored under one key, and the load
 * then reads by that same key. The tables stay loaded in the manager, from which the printed
 * counts are taken.
 */
#include "tools/RefDataReport.h"

#include <fmt/format.h>

#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

namespace {
// The cache key of the embedded sample data; no server answers at it.
constexpr const char* kSampleUrl = "embedded:/refdata";
// Given both to the saved data and to the local revision, so that the two agree.
constexpr int32_t kSampleRevision = 1;
}  // namespace

bool RunRefDataReport(const std::filesystem::path& data_folder, const std::filesystem::path& cache_root) {
  try {
    RefDataManager::Init(cache_root);
    auto bundle = PackRefDataBundle(ReadRefDataFolder(data_folder));
    RefDataManager::SaveData(kSampleUrl, kSampleRevision, bundle);
    RefDataManager::WriteLocalRevision(kSampleUrl, kSampleRevision);
  } catch (const std::exception& e) {
    fmt::print(stderr, "ref data: cannot prepare the sample cache: {}\n", e.what());
    return false;
  }
  // Loading reports failure by its return value, while the preparation above throws; either way
  // one line goes to stderr and the result is false.
  if (!RefDataManager::LoadFromCache(kSampleUrl)) {
    fmt::print(stderr, "ref data: the sample tables did not load\n");
    return false;
  }
  fmt::print("ref data revision {}: {} tables\n", RefDataManager::current_revision(), RefDataManager::ref_datas().size());
  for (const auto& [name, table] : RefDataManager::ref_datas())
    fmt::print("  {}: {} {}\n", name, table.size(), table.size() == 1 ? "row" : "rows");
  return true;
}
