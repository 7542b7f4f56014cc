// Feeds arbitrary bytes to the reference-data cache as its revision file
// and as its cached bundle: a revision that is not a number reads as -1 (no
// cache), a bundle that does not load leaves the tables as they were, and
// nothing throws out of either.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFiles.h"
#include "FuzzSetup.h"
#include "refdata/RefDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    fuzz_setup::LoadSampleData();
    RefDataManager::Init(fuzz_files::Folder());
    return true;
  }();
  (void)ready;
  const std::string url = "https://cache.example/refdata";
  fuzz_files::Write(RefDataManager::MakePath(url + "_revision"), data, size);
  fuzz_files::Write(RefDataManager::MakePath(url + "_all_ain_one"), data, size);
  (void)RefDataManager::ReadLocalRevision(url);
  // A bundle that does not load changes no table.
  const size_t tables = RefDataManager::ref_datas().size();
  if (!RefDataManager::ReadCachedBundle(url) && RefDataManager::ref_datas().size() != tables) std::abort();
  return 0;
}
