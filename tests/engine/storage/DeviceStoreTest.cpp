// The device key-value store, its file, and the folders it lives in.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <unistd.h>

#include "engine/log/LogTap.h"
#include "engine/storage/AtomicFile.h"
#include "engine/app/DeviceInfo.h"
#include "engine/storage/DeviceStore.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::DeviceStore;

// Exercises the key-value store through real files: values are set, saved and read back by a
// second store opened on the same path, so the checks cover what reached the disk. The fixture
// gives a test its own folder with a store path inside it, and WriteRaw plants chosen bytes there
// before a store is opened. Some tests go through a whole Engine, where quitting performs the
// save. The log tests count captured lines, and the identifier test needs no folder because its
// stores are built without a path.
class DeviceStoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart, and the test's name
    // separates the tests within one program.
    folder = fs::temp_directory_path() /
             ("device_store_test_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that died before TearDown may have left a folder of this
    // very name with an old store in it.
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = folder / "store.json";
  }
  void TearDown() override { fs::remove_all(folder); }

  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
  // file, so a store opened on the next line sees all the bytes.
  void WriteRaw(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

  fs::path folder;
  fs::path file;
};

TEST_F(DeviceStoreFile, KeepsEachKindAcrossASave) {
  {
    // This store lives in an inner scope, so the values read afterwards can only come from the
    // file.
    DeviceStore store(file);
    store.SetInt("level", -42);
    store.SetFloat("volume", 0.1f);
    // JSON has no number for infinity, so this value needs a form of its own in the file; a later
    // test reads it as the string "inf".
    store.SetFloat("odd", std::numeric_limits<float>::infinity());
    store.SetString("name", "héros \"1\"");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
  }
  DeviceStore store(file);
  EXPECT_EQ(store.GetInt("level"), -42);
  // Compared exactly: 0.1f has no finite short binary form, so the file must hold enough digits to
  // give back the same float.
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  EXPECT_TRUE(std::isinf(store.GetFloat("odd")));
  EXPECT_EQ(store.GetString("name"), "héros \"1\"");
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_FALSE(fs::exists(folder / "store.json.tmp"));
}

// The getters do not convert: the string "5" is not parsed and the int 5 is not widened to a
// float. Each default differs from the stored value, so a conversion would show.
TEST_F(DeviceStoreFile, AKeyReadAsAnotherKindGivesTheDefault) {
  DeviceStore store(file);
  store.SetString("text", "5");
  store.SetInt("number", 5);
  EXPECT_EQ(store.GetInt("text", 9), 9);
  EXPECT_EQ(store.GetFloat("number", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("number", "none"), "none");
  EXPECT_EQ(store.GetInt("missing", 3), 3);
}

TEST_F(DeviceStoreFile, ACorruptFileIsReportedAndIgnored) {
  // The last case states its length because it begins with a null byte, where a plain C string
  // would end: 3 escaped bytes and 7 letters make 10.
  const std::string cases[] = {
      "{\"level\": {\"int\": 4",            // cut short
      "[1, 2, 3]",                          // not a key map
      std::string("\x00\xff\x10garbage", 10),  // not text at all
  };
  for (const std::string& bytes : cases) {
    // The save that ends one pass can leave this copy for the next. On the first pass there is
    // none, and remove then just returns false.
    fs::remove(file.string() + ".last-good");  // no last good copy to fall back to
    WriteRaw(bytes);
    // The capture has to exist before the store does, so that an error logged while the file is
    // read is counted.
    engine::LogCapture log;
    DeviceStore store(file);
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_EQ(log.texts(LogLevel::kError).size(), 1u) << bytes;
    store.SetInt("level", 2);
    EXPECT_TRUE(store.Save());  // the next save replaces the bad file
    EXPECT_EQ(DeviceStore(file).GetInt("level"), 2);
  }
}

// The device's identifier survives a store spoilt on disk: cut short, one
// bit flipped where the text still parses, or a link put at its name (never
// read through, and replaced, not written through, at the next save). The
// last good copy is taken and the store put back whole.
TEST_F(DeviceStoreFile, ASpoiltStoreFallsBackToItsLastGoodCopy) {
  engine::EngineOptions options;
  options.persistent_root = folder / "persistent";
  std::string id;
  fs::path store_file;
  {
    engine::Engine engine(options);
    id = engine::DeviceInfo::UniqueIdentifier(engine.deviceStore());
    engine.deviceStore().SetInt("consent", 3);
    // Quitting saves the store, so the file read below holds both the identifier and the consent
    // value.
    engine.ApplicationQuit();
    store_file = engine.deviceStore().file();
  }
  std::ifstream in(store_file, std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_NE(good.find(id), std::string::npos);
  const fs::path elsewhere = folder / "elsewhere.json";
  std::string flipped = good;
  // Flipping the lowest bit turns '4' into '5', for example. The damage sits inside a JSON string,
  // so parsing alone cannot notice it.
  flipped[good.find(id) + 3] ^= 0x01;  // another hex digit: the text still parses
  const struct {
    const char* name;
    std::function<void()> spoil;
  } cases[] = {
      {"cut short", [&] { fs::resize_file(store_file, good.size() / 2); }},
      {"a bit flipped", [&] { std::ofstream(store_file, std::ios::binary) << flipped; }},
      {"a link", [&] {
         // The file behind the link is a readable store with a different consent, so reading
         // through the link would give 9 instead of 3.
         std::ofstream(elsewhere, std::ios::binary) << R"({"consent": {"int": 9}})";
         // A link cannot be created at a name that is taken, so the store goes first.
         fs::remove(store_file);
         fs::create_symlink(elsewhere, store_file);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    engine::LogCapture log;
    {
      engine::Engine engine(options);
      EXPECT_EQ(engine::DeviceInfo::UniqueIdentifier(engine.deviceStore()), id);
      EXPECT_EQ(engine.deviceStore().GetInt("consent"), 3);
      EXPECT_TRUE(log.Contains(LogLevel::kError, "its last good copy was taken"));
      engine.ApplicationQuit();
    }
    EXPECT_FALSE(fs::is_symlink(store_file));
    std::ifstream again(store_file, std::ios::binary);
    // Equal byte for byte to the first save, which also means the next case starts from a whole
    // store again.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), good);
  }
  std::ifstream target(elsewhere, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(target)), std::istreambuf_iterator<char>()),
            R"({"consent": {"int": 9}})");
}

// A store written before the check line was added still reads.
TEST_F(DeviceStoreFile, AStoreWithoutACheckLineStillReads) {
  WriteRaw(R"({"a": {"int": 1}})");
  EXPECT_EQ(DeviceStore(file).GetInt("a"), 1);
}

TEST_F(DeviceStoreFile, SkipsOnlyTheEntriesItCannotRead) {
  // Four of the seven entries cannot be read: b has an unknown kind, c is above 2147483647, e is
  // 2^64 - 1 and f is above the largest float, about 3.4e38. They account for the 4 warnings,
  // while a, d and g around them still load.
  WriteRaw(R"({"a": {"int": 1}, "b": {"colour": 2}, "c": {"int": 99999999999}, "d": {"string": "x"},
              "e": {"int": 18446744073709551615}, "f": {"float": 1e39}, "g": {"float": "inf"}})");
  engine::LogCapture log;
  DeviceStore store(file);
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_EQ(store.GetString("d"), "x");
  EXPECT_FALSE(store.HasKey("e"));  // would wrap to -1
  EXPECT_FALSE(store.HasKey("f"));  // beyond a float
  EXPECT_TRUE(std::isinf(store.GetFloat("g")));
  EXPECT_EQ(log.texts(LogLevel::kWarning).size(), 4u);
}

TEST_F(DeviceStoreFile, AFailedSaveKeepsTheOldFileAndTheChanges) {
  // The parent folder does not exist and saving does not create it, which is what makes the first
  // Save fail.
  DeviceStore blocked(folder / "missing_folder" / "store.json");
  blocked.SetInt("a", 1);
  engine::LogCapture log;
  EXPECT_FALSE(blocked.Save());
  EXPECT_TRUE(log.Contains(LogLevel::kError, "not saved"));
  fs::create_directories(folder / "missing_folder");
  EXPECT_TRUE(blocked.Save());  // still dirty, so it writes now
  EXPECT_EQ(DeviceStore(folder / "missing_folder" / "store.json").GetInt("a"), 1);
}

TEST_F(DeviceStoreFile, AtomicWriteReplacesTheWholeFile) {
  // The length matters: writing "new" over the start without truncating would leave "new content
  // that is longer than the new one".
  WriteRaw("old content that is longer than the new one");
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, "new", &error)) << error;
  std::ifstream in(file);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "new");
}

TEST_F(DeviceStoreFile, TheEngineRootsItsFoldersAndStoreWhereTheHostSays) {
  engine::EngineOptions options;
  options.persistent_root = folder / "persistent";
  options.cache_root = folder / "cache";
  {
    engine::Engine engine(options);
    EXPECT_EQ(engine.paths().persistentDataPath(), folder / "persistent");
    EXPECT_EQ(engine.paths().temporaryCachePath(), folder / "cache");
    // The test never creates this folder, so the engine must have done so.
    EXPECT_TRUE(fs::is_directory(folder / "cache"));
    engine.deviceStore().SetInt("runs", 1);
    engine.ApplicationQuit();  // quitting saves the store
  }
  engine::Engine engine(options);
  EXPECT_EQ(engine.deviceStore().GetInt("runs"), 1);
}

TEST(EngineLog, CapturesEngineAndFoundationLinesWithTheirLevels) {
  engine::LogCapture log;
  engine::Log("plain {0} {1}", 1, "two");
  engine::LogWarning("careful {}", 3);
  engine::LogError("broken");
  ::LogSink::Warning("from below");

  auto lines = log.lines();
  // An ASSERT, since the lines below index up to 3 and would run past the end of a shorter list.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "plain 1 two");
  EXPECT_EQ(lines[0].level, LogLevel::kInfo);
  EXPECT_EQ(lines[1].level, LogLevel::kWarning);
  EXPECT_EQ(lines[2].level, LogLevel::kError);
  EXPECT_EQ(lines[3].text, "from below");
  EXPECT_EQ(lines[3].level, LogLevel::kWarning);
}

// Taps hear every line besides the handler, from any thread; a removed tap
// hears nothing more and the others go on.
TEST(EngineLog, TapsHearEveryLineFromEveryThreadUntilRemoved) {
  engine::LogCapture log;
  // Each tap holds a share of its counter, so the counter lives as long as the tap does. It is
  // atomic because four threads add to it.
  auto first = std::make_shared<std::atomic<int>>(0);
  auto second = std::make_shared<std::atomic<int>>(0);
  const engine::LogTapId a = engine::AddLogTap([first](LogLevel, std::string_view) { ++*first; });
  const engine::LogTapId b = engine::AddLogTap([second](LogLevel level, std::string_view text) {
    if (level == LogLevel::kError && text == "worker") ++*second;
  });
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([] {
      for (int i = 0; i < 100; ++i) engine::LogError("worker");
    });
  }
  // Joining first makes the counts final: 4 threads of 100 lines give 400.
  for (std::thread& w : workers) w.join();
  EXPECT_EQ(first->load(), 400);
  EXPECT_EQ(second->load(), 400);
  engine::RemoveLogTap(a);
  engine::Log("after");
  engine::LogError("worker");
  EXPECT_EQ(first->load(), 400);
  // Of the two lines logged since the removal, only the error with the text "worker" passes this
  // tap's filter, so 400 becomes 401.
  EXPECT_EQ(second->load(), 401);
  engine::RemoveLogTap(b);
  // 400 lines from the workers plus the two logged after the first tap was removed.
  EXPECT_EQ(log.lines().size(), 402u) << "the handler got them all";
}

}  // namespace

TEST(DeviceInfo, IdentifierIsMadeOnceAndKeptInTheStore) {
  engine::DeviceStore store;
  std::string id = engine::DeviceInfo::UniqueIdentifier(store);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(engine::DeviceInfo::UniqueIdentifier(store), id);
  EXPECT_EQ(store.GetString(engine::DeviceInfo::kUniqueIdKey), id);
  engine::DeviceStore other;
  // A second empty store gets another identifier, so it is not derived from the machine alone;
  // keeping it stable depends on the store.
  EXPECT_NE(engine::DeviceInfo::UniqueIdentifier(other), id);
  EXPECT_FALSE(engine::DeviceInfo::Model().empty());
  EXPECT_FALSE(engine::DeviceInfo::OperatingSystem().empty());
}
