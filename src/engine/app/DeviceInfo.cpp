/*
 * Answers questions about the device. The identifier comes from the store and is made only when
 * the store gives an empty text, while model and system are asked of uname on each call.
 */
#include "engine/app/DeviceInfo.h"

#include <sys/utsname.h>

#include <random>

#include "engine/storage/DeviceStore.h"

namespace engine {
namespace {

std::string NewIdentifier() {
  std::random_device source;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  // Only the low four bits of each draw pick a digit: a draw of 0x2B gives 'b'.
  for (int i = 0; i < 32; ++i) id.push_back(kHex[source() & 0xF]);
  return id;
}

}  // namespace

std::string DeviceInfo::UniqueIdentifier(DeviceStore& store) {
  std::string id = store.GetString(kUniqueIdKey);
  if (!id.empty()) return id;
  id = NewIdentifier();
  // Saved before it is returned, so a later run finds the same identifier.
  store.SetString(kUniqueIdKey, id);
  store.Save();
  return id;
}

std::string DeviceInfo::Model() {
  utsname names{};
  if (uname(&names) != 0) return "unknown";
  return names.machine;
}

std::string DeviceInfo::OperatingSystem() {
  utsname names{};
  if (uname(&names) != 0) return "unknown";
  return std::string(names.sysname) + " " + names.release + " " + names.version;
}

}  // namespace engine
