#pragma once
// Where bundle files live: downloaded ones under the persistent data folder,
// shipped ones in the application's data folder. The host sets both.

#include <string>

class AssetBundlePaths {
 public:
  static const std::string& persistentDataPath() { return persistent_; }
  static const std::string& packageDataPath() { return package_; }
  static void Set(std::string persistent, std::string package) {
    persistent_ = std::move(persistent);
    package_ = std::move(package);
  }
  // "{persistent}/AssetBundles".
  static std::string remoteFolder() { return persistent_ + "/AssetBundles"; }

 private:
  static inline std::string persistent_ = ".";
  static inline std::string package_ = "data";
};
