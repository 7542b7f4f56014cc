/*
 * Drives reference data through its whole life: packed into a bundle, fetched over HTTP, cached on
 * disk with a revision number, and unpacked into the static tables of RefDataManager. The
 * RefDataLoad tests run the download coroutine on the engine host against a loopback server whose
 * replies they set beforehand, then look at the tables, the cache files and the request counters.
 * The RefDataUnpack tests skip network and cache and hand bundles straight to UnpackRefData.
 * Because tables and settings are shared by the whole process, the fixtures clear the tables
 * around each test, and tests that alter a setting put it back. A thread running through the
 * failure cases is that a refused bundle leaves the earlier tables as they were.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>

#include "engine/log/Log.h"
#include "refdata/bots/RefBot.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/RefDataBundle.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/RefDataSettings.h"
#include "refdata/match/RefMatchConfig.h"
#include "support/EngineJobsFixture.h"
#include "support/LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// A fixture that cannot be opened yields an empty string, not an error, so a wrong name shows up
// only when the text is used.
std::string Fixture(const std::string& name) {
  std::ifstream in(fs::path(TEST_DATA_DIR) / "refdata" / name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> FixtureBundle() {
  return PackRefDataBundle({{"RefMatchConfig", Fixture("RefMatchConfig.json")},
                            {"RefCountryName", Fixture("RefCountryName.json")}});
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The reference-data endpoint on the loopback interface, with switches for
// the faults a real server shows.
class RefDataServer {
 public:
  // The handler is registered before the server starts, so the first request already finds it. It
  // reads the public fields on each request, and tests set those before starting a load, not
  // during one.
  RefDataServer() {
    server_.server().Get("/refdata", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      std::string name = req.get_param_value("name");
      if (name == "revision") {
        // Counted before the status is chosen, so requests answered with an error count as well.
        ++revision_requests;
        res.status = revision_status;
        res.set_content(revision_body, "application/octet-stream");
      } else if (name == "all_in_one") {
        ++bundle_requests;
        if (bundle_delay.count() > 0) std::this_thread::sleep_for(bundle_delay);
        res.status = bundle_status;
        res.set_content(bundle_body, "application/octet-stream");
      } else {
        res.status = 404;
      }
    });
    server_.Start();
  }
  std::string Url() const { return server_.BaseUrl() + "/refdata"; }
  void SetRevision(int32_t revision) { revision_body = AsText(WriteRevisionBytes(revision)); }

  std::mutex mutex_;
  // Atomic because the handler increments the counters while serving requests and the test body
  // reads them.
  std::atomic<int> revision_requests{0};
  std::atomic<int> bundle_requests{0};
  int revision_status = 200;
  int bundle_status = 200;
  // Revision 8 is the baseline of these tests: a local 7 is older and makes the manager download,
  // and a served 9 makes the cached 8 out of date.
  std::string revision_body = AsText(WriteRevisionBytes(8));
  std::string bundle_body = AsText(FixtureBundle());
  std::chrono::milliseconds bundle_delay{0};

 private:
  // Declared last and therefore destroyed first, while the fields its handler reads through this
  // still exist.
  testing_support::LoopbackHttpServer server_;
};

class RefDataLoad : public testing_support::EngineJobsFixture {
 protected:
  RefDataLoad() {
    // Process id and test name make the folder unique, so tests running side by side do not share
    // a cache. Anything left under the same name is removed before Init.
    cache_root_ = fs::temp_directory_path() / ("refdata_test_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cache_root_);
    RefDataManager::Clear();
    RefDataManager::Init(cache_root_);
  }
  ~RefDataLoad() override {
    RefDataManager::Clear();
    fs::remove_all(cache_root_);
  }

  // Runs the load routine to its end; the result it reported.
  std::optional<bool> Load() {
    std::optional<bool> result;
    // The coroutine reports through the callback, and RunUntil keeps the engine going until that
    // has happened. If it never does, the returned optional stays empty and equals neither true
    // nor false, so callers comparing with either one fail.
    Host()->StartCoroutine(RefDataManager::UnpackRefDataFromURL(server_.Url(), [&result](bool ok) { result = ok; }));
    EXPECT_TRUE(RunUntil([&result] { return result.has_value(); }));
    return result;
  }

  // The suffix has to be spelled exactly like this to hit the manager's cache file. It is not the
  // request name all_in_one that the server answers to.
  fs::path BundleFile() const { return RefDataManager::MakePath(server_.Url() + "_all_ain_one"); }
  fs::path RevisionFile() const { return RefDataManager::MakePath(server_.Url() + "_revision"); }
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the next step reads it.
  void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

  // Returns -1 when the table is not loaded, which keeps that case apart from a loaded table with
  // no rows.
  static int MatchConfigRows() {
    const auto* table = RefDataManager::GetRefDataDic<RefMatchConfig>();
    return table == nullptr ? -1 : static_cast<int>(table->size());
  }

  fs::path cache_root_;
  RefDataServer server_;
};

TEST_F(RefDataLoad, DownloadsThenUsesTheCacheAtTheSameRevision) {
  server_.bundle_delay = std::chrono::milliseconds(200);  // the routine waits across frames
  ASSERT_EQ(Load(), true);
  EXPECT_EQ(RefDataManager::current_revision(), 8);
  EXPECT_EQ(server_.bundle_requests, 1);
  EXPECT_EQ(MatchConfigRows(), 3);
  EXPECT_EQ(RefDataManager::ReadLocalRevision(server_.Url()), 8);
  EXPECT_TRUE(fs::exists(BundleFile()));

  // Forgetting the tables in memory makes the second load fill them from disk. Local and served
  // revision are both 8, so the bundle counter must stay at 1.
  RefDataManager::Clear();
  ASSERT_EQ(Load(), true);
  EXPECT_EQ(server_.bundle_requests, 1);  // no second download
  EXPECT_EQ(RefDataManager::current_revision(), 8);
  EXPECT_EQ(MatchConfigRows(), 3);
}

TEST_F(RefDataLoad, NewerServerRevisionRewritesTheCache) {
  RefDataManager::WriteLocalRevision(server_.Url(), 7);
  // These bytes are no bundle, so a load that wrongly used the cache could not deliver revision 8.
  // The size check at the end shows that the file now holds the downloaded bytes.
  WriteFile(BundleFile(), "stale");
  ASSERT_EQ(Load(), true);
  EXPECT_EQ(server_.bundle_requests, 1);
  EXPECT_EQ(RefDataManager::current_revision(), 8);
  EXPECT_EQ(RefDataManager::ReadLocalRevision(server_.Url()), 8);
  EXPECT_EQ(fs::file_size(BundleFile()), server_.bundle_body.size());
}

TEST_F(RefDataLoad, CorruptCacheIsFetchedAgain) {
  // The revision matches the server's, so the cached bundle is tried first. Only its cut-off
  // content forces the download, and the failed attempt leaves an error in the log.
  RefDataManager::WriteLocalRevision(server_.Url(), 8);
  std::string bundle = server_.bundle_body;
  WriteFile(BundleFile(), bundle.substr(0, bundle.size() / 2));
  engine::LogCapture log;
  ASSERT_EQ(Load(), true);
  EXPECT_EQ(server_.bundle_requests, 1);
  EXPECT_EQ(MatchConfigRows(), 3);
  EXPECT_FALSE(log.texts(LogLevel::kError).empty());
}

TEST_F(RefDataLoad, CorruptRevisionFileMeansDownload) {
  // Read as MessagePack, 0xc1 is a byte that never starts a value, so the file gives no revision
  // to compare with the server's.
  WriteFile(RevisionFile(), "\xc1");
  ASSERT_EQ(Load(), true);
  EXPECT_EQ(server_.bundle_requests, 1);
}

TEST_F(RefDataLoad, FailuresReportFalseAndKeepThePreviousData) {
  ASSERT_EQ(Load(), true);  // revision 8 in memory and in the cache
  // The exact bytes are kept because a failed load must not touch either file. A rewritten
  // revision beside an old bundle would make the next start take the old data for current.
  const std::string cached_bundle = ReadFile(BundleFile());
  const std::string cached_revision = ReadFile(RevisionFile());

  struct Case {
    const char* what;
    std::function<void(RefDataServer&)> setup;
  } cases[] = {
      {"revision request fails", [](RefDataServer& s) { s.revision_status = 500; }},
      {"revision reply unreadable", [](RefDataServer& s) { s.revision_body = "\xcd\x01"; }},
      {"bundle request fails", [](RefDataServer& s) { s.SetRevision(9); s.bundle_status = 503; }},
      {"bundle truncated", [](RefDataServer& s) {
         // Serving revision 9 makes the cached 8 outdated. At 8 the load would be satisfied from
         // the cache and the broken bundle would never be requested.
         s.SetRevision(9);
         s.bundle_body = s.bundle_body.substr(0, s.bundle_body.size() - 10);
       }},
      {"bundle not a map", [](RefDataServer& s) { s.SetRevision(9); s.bundle_body = "\x93\x01\x02\x03"; }},
      {"key column renamed", [](RefDataServer& s) {
         // The bundle arrives intact and its first table is valid; only the second lacks the
         // column id. The load must still fail as a whole and leave the cache alone.
         s.SetRevision(9);
         s.bundle_body = AsText(PackRefDataBundle({{"RefCountryName", Fixture("RefCountryName.json")},
                                                   {"RefMatchConfig", R"({"c":["ID","value"],"r":[[1,1.0],[2,2.0]]})"}}));
       }},
  };
  for (auto& c : cases) {
    RefDataServer& s = server_;
    // All cases share one server, so every reply that a case can alter is set back to a good one
    // before its own fault is applied.
    s.revision_status = 200;
    s.bundle_status = 200;
    s.SetRevision(8);
    s.bundle_body = AsText(FixtureBundle());
    c.setup(s);
    engine::LogCapture log;
    EXPECT_EQ(Load(), false) << c.what;
    EXPECT_EQ(RefDataManager::current_revision(), 8) << c.what;
    EXPECT_EQ(MatchConfigRows(), 3) << c.what;
    EXPECT_EQ(RefDataManager::ReadLocalRevision(server_.Url()), 8) << c.what;
    EXPECT_EQ(ReadFile(BundleFile()), cached_bundle) << c.what;
    EXPECT_EQ(ReadFile(RevisionFile()), cached_revision) << c.what;
  }
}

// Links at the cache paths (and at the temporary name beside them) are
// replaced, never written through: the files they point to stay byte for byte.
TEST_F(RefDataLoad, CacheWritesReplaceLinksAndLeaveTheirTargets) {
  // The targets lie inside the cache root, so the fixture's destructor removes them together with
  // the cache.
  const fs::path outside = cache_root_ / "outside";
  fs::create_directories(outside);
  struct Link {
    fs::path at;
    fs::path target;
    std::string content;
  } links[] = {
      {BundleFile(), outside / "bundle_target", "bundle target bytes\n"},
      {RevisionFile(), outside / "revision_target", std::string("\x07", 1)},
      {fs::path(BundleFile().string() + ".tmp"), outside / "temp_target", "temporary target bytes"},
  };
  // The target is written under its own path before the link is made, so its content does not
  // depend on writing through the link.
  for (const Link& link : links) {
    WriteFile(link.target, link.content);
    fs::create_symlink(link.target, link.at);
  }
  ASSERT_EQ(Load(), true);
  EXPECT_EQ(server_.bundle_requests, 1);  // the linked revision file read 7, the server says 8
  for (const Link& link : links) {
    EXPECT_EQ(ReadFile(link.target), link.content) << link.at;
  }
  EXPECT_FALSE(fs::is_symlink(BundleFile()));
  EXPECT_FALSE(fs::is_symlink(RevisionFile()));
  EXPECT_EQ(RefDataManager::ReadLocalRevision(server_.Url()), 8);
  // With memory cleared, LoadFromCache can get the three rows only from the files just written,
  // which shows that the replaced files form a usable cache.
  RefDataManager::Clear();
  EXPECT_TRUE(RefDataManager::LoadFromCache(server_.Url()));
  EXPECT_EQ(MatchConfigRows(), 3);
}

// A bundle file that cannot be replaced keeps the old revision file, so the
// next start downloads again; the load itself succeeded.
TEST_F(RefDataLoad, FailedCacheWriteKeepsTheOldFiles) {
  RefDataManager::WriteLocalRevision(server_.Url(), 7);
  // A directory that is not empty stands where the bundle file belongs, and a plain file cannot be
  // renamed over it, so the write fails whatever the user's rights are.
  fs::create_directories(BundleFile() / "in_the_way");
  engine::LogCapture log;
  ASSERT_EQ(Load(), true);
  EXPECT_EQ(RefDataManager::current_revision(), 8);
  EXPECT_EQ(RefDataManager::ReadLocalRevision(server_.Url()), 7);
  EXPECT_TRUE(fs::is_directory(BundleFile() / "in_the_way"));
  EXPECT_TRUE(log.Contains(LogLevel::kError, "save ref data : cannot write"));
  EXPECT_FALSE(fs::exists(BundleFile().string() + ".tmp"));
}

// Needs neither engine host nor server: UnpackRefData runs to its end within the call and reports
// failure by throwing.
class RefDataUnpack : public ::testing::Test {
 protected:
  RefDataUnpack() { RefDataManager::Clear(); }
  ~RefDataUnpack() override { RefDataManager::Clear(); }
  static void Unpack(const std::vector<RefDataTableText>& tables) { RefDataManager::UnpackRefData(PackRefDataBundle(tables)); }
};

TEST_F(RefDataUnpack, SkipsPlaceholdersAndUnknownTables) {
  engine::LogCapture log;
  auto bundle = PackRefDataBundle({{"RefNoSuchTable", "{}"},
                                   {"#comment", "anything"},
                                   {"RefMatchConfig", Fixture("RefMatchConfig.json")}});
  RefDataManager::UnpackRefData(bundle);
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "unknown ref table RefNoSuchTable"));
  // Exactly one warning means that the entry starting with # was passed over silently. Its text is
  // not even JSON, so it cannot have been read as a table.
  EXPECT_EQ(log.texts(LogLevel::kWarning).size(), 1u);
  ASSERT_NE(RefDataManager::GetRefData<RefMatchConfig>(2), nullptr);
  EXPECT_FLOAT_EQ(RefDataManager::GetRefData<RefMatchConfig>(2)->value, 0.3f);
}

TEST_F(RefDataUnpack, DuplicateKeyKeepsTheFirstRow) {
  engine::LogCapture log;
  // Of the two rows with id 100 the first wins, so the value is 1.0 and not 2.0. Row 101 is
  // unaffected, which leaves two entries out of three rows.
  Unpack({{"RefMatchConfig", R"({"c":["id","value"],"r":[[100,1.0],[100,2.0],[101,3.0]]})"}});
  EXPECT_TRUE(log.Contains(LogLevel::kError, "same key already exists : type:RefMatchConfig key:100"));
  EXPECT_FLOAT_EQ(RefDataManager::GetRefData<RefMatchConfig>(100)->value, 1.0f);
  EXPECT_EQ(RefDataManager::GetRefDataDic<RefMatchConfig>()->size(), 2u);
}

TEST_F(RefDataUnpack, BrokenTableLeavesEveryTableAsItWas) {
  Unpack({{"RefMatchConfig", Fixture("RefMatchConfig.json")}, {"RefCountryName", Fixture("RefCountryName.json")}});
  // Three ways to break a table: a row that is a number instead of an array, an array in a cell
  // where a number belongs, and JSON that ends in the middle.
  for (const char* broken : {R"({"c":["id"],"r":[[1],5]})", R"({"c":["id","value"],"r":[[1,[2]]]})", R"({"c":)"}) {
    engine::LogCapture log;
    // The first table of the new bundle is good; the second fails.
    EXPECT_ANY_THROW(Unpack({{"RefCountryName", R"({"c":["code"],"r":[["DE"]]})"}, {"RefMatchConfig", broken}}));
    EXPECT_TRUE(log.Contains(LogLevel::kError, "load ref data RefMatchConfig : fail")) << broken;
    // Had the good first table been applied before the second failed, this would be 1 instead of
    // 3.
    EXPECT_EQ(RefDataManager::GetRefDataDic<RefCountryName>()->size(), 3u) << broken;
    EXPECT_EQ(RefDataManager::GetRefDataDic<RefMatchConfig>()->size(), 3u) << broken;
  }
}

// Tables that would load as something else than they say: a second copy
// under the same name, rows that repeat a key over and over, a table over
// the size cap. Each fails its bundle and the tables held stay.
TEST_F(RefDataUnpack, OverlongOrRepeatingTablesFailAndKeepTheTablesHeld) {
  Unpack({{"RefMatchConfig", Fixture("RefMatchConfig.json")}});
  // The settings are shared by the whole process, so a copy is taken here and put back at the end.
  // The checks between are EXPECTs, which do not leave the test when they fail.
  RefDataSettings saved = RefDataSettings::current();
  RefDataSettings::current().max_repeated_keys = 2;
  RefDataSettings::current().max_table_bytes = 1024;
  // The argument counts the repeats, not the rows: repeating(0) is one valid row, repeating(2) has
  // three rows with key 1 and so two repeats, which is just within the limit set above.
  auto repeating = [](int rows) {
    std::string text = R"({"c":["id","value"],"r":[[1,1.0])";
    for (int i = 0; i < rows; ++i) text += ",[1,2.0]";
    return text + "]}";
  };
  // The oversized text is a valid table followed by 1024 blanks, which JSON permits, so nothing
  // but its length can be the reason for refusing it.
  const struct {
    const char* what;
    std::vector<RefDataTableText> tables;
    std::string error;
  } cases[] = {
      {"the table named twice", {{"RefMatchConfig", repeating(0)}, {"RefMatchConfig", repeating(0)}},
       "names the table twice"},
      {"a key repeated three times", {{"RefMatchConfig", repeating(3)}}, "rows repeat a key more than 2 times"},
      {"a table over the cap", {{"RefMatchConfig", R"({"c":["id","value"],"r":[[1,1.0]]} )" + std::string(1024, ' ')}},
       "larger than 1024 bytes"},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    EXPECT_ANY_THROW(Unpack(c.tables)) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::kError, c.error)) << c.what;
    EXPECT_EQ(RefDataManager::GetRefDataDic<RefMatchConfig>()->size(), 3u) << c.what;
  }
  // Up to the count, repeated keys drop their rows with a line and load.
  Unpack({{"RefMatchConfig", repeating(2)}});
  // Three rows with the same key leave one entry. It also shows that this bundle did replace the
  // three rows held so far.
  EXPECT_EQ(RefDataManager::GetRefDataDic<RefMatchConfig>()->size(), 1u);
  RefDataSettings::current() = saved;
}

TEST(RefDataFolder, ATableFileOverTheCapIsRefusedBeforeItIsRead) {
  const fs::path folder = fs::temp_directory_path() / ("refdata_folder_cap_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // The table itself is valid and only the trailing blanks carry it past the cap of 1024 bytes.
  std::ofstream(folder / "RefMatchConfig.json") << R"({"c":["id","value"],"r":[[1,1.0]]})" << std::string(2048, ' ');
  RefDataSettings saved = RefDataSettings::current();
  RefDataSettings::current().max_table_bytes = 1024;
  try {
    ReadRefDataFolder(folder);
    ADD_FAILURE() << "no refusal";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("RefMatchConfig.json is larger than 1024 bytes"), std::string::npos) << e.what();
  }
  RefDataSettings::current() = saved;
  // The same file is accepted once the saved cap is back, so the refusal came from the cap alone.
  EXPECT_EQ(ReadRefDataFolder(folder).size(), 1u);
  fs::remove_all(folder);
}

TEST_F(RefDataUnpack, FailedLinkRestoresThePreviousTablesAndLinks) {
  const std::string bot = R"({"c":["id"],"r":[[5]]})";
  Unpack({{"RefBot", bot}, {"RefBotBuildOrder", R"({"c":["id","time"],"r":[[5,1.0],[5,2.0]]})"}});
  // Linking has attached both build orders to bot 5. This is the state that the failed unpack has
  // to bring back.
  ASSERT_EQ(RefDataManager::GetRefData<RefBot>(5)->build_order.size(), 2u);
  // A build order of a bot the bundle lacks fails the link of the new set.
  EXPECT_ANY_THROW(Unpack({{"RefBotBuildOrder", R"({"c":["id","time"],"r":[[6,1.0]]})"}}));
  EXPECT_EQ(RefDataManager::GetRefDataDic<RefBotBuildOrder>()->size(), 2u);
  // The links are checked apart from the tables: a rollback that restored only the tables could
  // leave the bot with an empty list, or with doubled entries if it linked again on top of the old
  // ones.
  EXPECT_EQ(RefDataManager::GetRefData<RefBot>(5)->build_order.size(), 2u);
}

// Unpacking merges by table name: a table in the bundle replaces the held one entirely, and tables
// that the bundle does not mention stay.
TEST_F(RefDataUnpack, PartialBundleReplacesOnlyItsTables) {
  Unpack({{"RefMatchConfig", Fixture("RefMatchConfig.json")}, {"RefCountryName", Fixture("RefCountryName.json")}});
  Unpack({{"RefCountryName", R"({"c":["code"],"r":[["DE"]]})"}});
  EXPECT_EQ(RefDataManager::GetRefDataDic<RefCountryName>()->size(), 1u);
  EXPECT_EQ(RefDataManager::GetRefDataDic<RefMatchConfig>()->size(), 3u);
  // The replaced table moves to the end of the table order.
  EXPECT_EQ(RefDataManager::ref_datas().back().first, "RefCountryName");
}

TEST_F(RefDataUnpack, Lookups) {
  engine::LogCapture log;
  // Three kinds of miss are told apart here: a table that is not loaded, a key asked for with
  // ContainsRefData, which is silent, and a key asked for with GetRefData, which warns and returns
  // null.
  EXPECT_EQ(RefDataManager::GetRefData<RefMatchConfig>(1), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "unknown ref data type : RefMatchConfig"));
  EXPECT_FALSE(RefDataManager::ContainsRefData<RefMatchConfig>());
  Unpack({{"RefMatchConfig", Fixture("RefMatchConfig.json")}, {"RefCountryName", Fixture("RefCountryName.json")}});
  // Emptied so that the check for no lines at all sees only what ContainsRefData logs.
  log.Clear();
  EXPECT_FALSE(RefDataManager::ContainsRefData<RefMatchConfig>(77));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(RefDataManager::GetRefData<RefMatchConfig>(77), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "can't find refdata[RefMatchConfig]:77"));
  // The country key is the 31-hash of the code; an empty code is key 0.
  ASSERT_NE(RefDataManager::GetRefData<RefCountryName>(2407), nullptr);
  // The code KR leads to this key: K is 75 and R is 82, and 75 * 31 + 82 = 2407.
  EXPECT_EQ(RefDataManager::GetRefData<RefCountryName>(2407)->name, "Korea");
  EXPECT_EQ(RefDataManager::GetRefData<RefCountryName>(0)->name, "nowhere");
  RefDataManager::DiscardRefDataDic<RefCountryName>();
  EXPECT_FALSE(RefDataManager::ContainsRefData<RefCountryName>());
}

TEST(RefDataKeys, RowKeys) {
  RefBotBuildOrder order;
  order.id = 5;
  order.time = 12.34f;
  // Both id and time go into the key: 12.34 cut to tenths is 123, and 123 * 100 + 5 = 12305.
  EXPECT_EQ(order.GetKey(), 12305);
  // Key arithmetic wraps at 32 bits, where plain signed overflow would be undefined in C++. For
  // the product, 10000000000 less twice 4294967296 leaves 1410065408.
  EXPECT_EQ(KeyAdd(INT32_MAX, 1), INT32_MIN);
  EXPECT_EQ(KeyMul(100000, 100000), static_cast<int32_t>(1410065408));
}

TEST(RefDataRevision, Bytes) {
  // The values vary in sign and in the number of bytes they need, from 0 and 127 up to 70000 and
  // INT32_MIN, so the round trip covers several encoded widths.
  for (int32_t revision : {0, 127, -1, -100, 200, 70000, INT32_MIN}) {
    EXPECT_EQ(ReadRevisionBytes(WriteRevisionBytes(revision)), revision);
  }
  EXPECT_EQ(ReadRevisionBytes(std::vector<uint8_t>{}), std::nullopt);
  // Read as MessagePack, 0xCD announces a two-byte number but only one byte follows. The next line
  // holds a string, and the last one holds 4294967296, which does not fit in an int32_t. Each must
  // give no revision instead of a wrong one.
  EXPECT_EQ(ReadRevisionBytes(std::vector<uint8_t>{0xCD, 0x01}), std::nullopt);
  EXPECT_EQ(ReadRevisionBytes(std::vector<uint8_t>{0xA1, 'x'}), std::nullopt);
  EXPECT_EQ(ReadRevisionBytes(std::vector<uint8_t>{0xCF, 0, 0, 0, 1, 0, 0, 0, 0}), std::nullopt);
}

}  // namespace
