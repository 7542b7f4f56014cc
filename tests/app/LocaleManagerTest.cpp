/*
 * Checks where LocaleManager takes its country code from and how it turns codes into names. The
 * tests swap in a region source or a lookup first, then create the singleton, then read it back
 * together with the captured log. Both sources are static, so the fixture resets them after every
 * test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/LocaleManager.h"
#include "engine/log/Log.h"
#include "platform/DeviceLocale.h"

namespace {

class LocaleManagerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::DeviceLocale::SetRegionSource(nullptr);
    platform::RegionData::SetSource(nullptr);
    LocaleManager::DestroySingleton();
  }
  engine::LogCapture log_;
};

TEST_F(LocaleManagerTest, DeviceRegionOrUnitedStates) {
  struct Case {
    const char* name;
    platform::DeviceLocale::RegionSource source;
    const char* expected;
    size_t errors;
  };
  const Case cases[] = {
      {"a code", [] { return std::optional<std::string>("KR"); }, "KR", 0},
      {"no region", [] { return std::optional<std::string>(); }, "US", 0},
      {"service fails", []() -> std::optional<std::string> { throw std::runtime_error("locale down"); }, "US", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the clear, an error from an earlier case would be counted again in a later one.
    log_.Clear();
    platform::DeviceLocale::SetRegionSource(c.source);
    // The singleton is not destroyed between cases, so each call here has to read the region anew:
    // "KR" from the first case must give way to "US" in the second.
    LocaleManager::InitSingleton();
    EXPECT_EQ(LocaleManager::instance()->system_cc(), c.expected);
    EXPECT_EQ(log_.texts(engine::LogLevel::kError).size(), c.errors);
  }
}

TEST_F(LocaleManagerTest, ServerCodeReplacesTheDevicesAndIsLoggedOnlyWhenItDiffers) {
  LocaleManager::InitSingleton();
  LocaleManager& locale = *LocaleManager::instance();
  locale.setupCountryCodeFromServer(std::string("US"));
  EXPECT_FALSE(log_.Contains(engine::LogLevel::kInfo, "correct country code"));
  locale.setupCountryCodeFromServer(std::string("TH"));
  EXPECT_EQ(locale.system_cc(), "TH");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kInfo, "correct country code from server : US -> TH"));
  // A reply without a code keeps the one held.
  locale.setupCountryCodeFromServer(std::nullopt);
  EXPECT_EQ(locale.system_cc(), "TH");
}

TEST_F(LocaleManagerTest, UnknownCountryIsADashAndLookedUpOnce) {
  int lookups = 0;
  platform::RegionData::SetSource([&](const std::string& code) {
    ++lookups;
    return platform::RegionData::BuiltIn(code);
  });
  LocaleManager::InitSingleton();
  LocaleManager& locale = *LocaleManager::instance();
  EXPECT_EQ(locale.getCountryName("KR"), "Korea");
  EXPECT_EQ(locale.getCountryName("ZZ"), "-");
  EXPECT_EQ(locale.getCountryName("ZZ"), "-");
  // One lookup for "KR" and one for "ZZ": the failed result is remembered too, so the third call
  // neither looks up nor logs again.
  EXPECT_EQ(lookups, 2);
  EXPECT_EQ(log_.texts(engine::LogLevel::kError).size(), 1u);
}

}  // namespace
