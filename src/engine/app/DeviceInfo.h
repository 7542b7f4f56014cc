#pragma once
// What the device says about itself: a unique identifier, its model and its
// operating system. The identifier is made once, on first use, and kept in
// the device store, so that it stays the same across runs of the program.

#include <string>

namespace engine {

class DeviceStore;

class DeviceInfo {
 public:
  // The store key the identifier is kept under.
  static constexpr const char* kUniqueIdKey = "device.unique_identifier";

  // 32 lower-case hex digits, made from the system's random source when the
  // store has none yet and saved into it at once.
  static std::string UniqueIdentifier(DeviceStore& store);
  // The machine, e.g. "x86_64".
  static std::string Model();
  // e.g. "Linux 6.1.0 #1 SMP ...".
  static std::string OperatingSystem();
};

}  // namespace engine
