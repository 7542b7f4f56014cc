// Feeds arbitrary bytes to the device store as its JSON file: loading must
// give an empty store or the entries it could read, every getter a value,
// and what it saves must load again as the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFiles.h"
#include "FuzzSetup.h"
#include "engine/storage/DeviceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_setup::SilenceLog();
  const auto file = fuzz_files::Folder() / "device_store.json";
  fuzz_files::Write(file, data, size);
  // Each input alone: no last good copy of an earlier one to fall back to.
  std::filesystem::remove(file.string() + ".last-good");
  // The key the sample store uses, one the text may hold, and a missing one.
  const std::string keys[] = {"a", std::string(reinterpret_cast<const char*>(data), size < 8 ? size : 8), "absent"};
  std::string before[3];
  {
    engine::DeviceStore store(file);
    for (int i = 0; i < 3; ++i) {
      (void)store.GetInt(keys[i], 1);
      (void)store.GetFloat(keys[i], 1.0f);
      before[i] = store.GetString(keys[i], "fallback");
      (void)store.HasKey(keys[i]);
    }
    store.SetInt("written", 1);  // makes the store save what it loaded
    if (!store.Save()) return 0;
  }
  engine::DeviceStore again(file);
  for (int i = 0; i < 3; ++i) {
    if (again.GetString(keys[i], "fallback") != before[i]) std::abort();
  }
  return 0;
}
