// The AI data files against a loopback HTTPS CDN: what is fetched, from
// which base, how often, what the cache keeps, and what decodes.
#include <gtest/gtest.h>

#include "ai/data/AIDataFileManager.h"
#include "ai/graph/DataFileSupport.h"
#include "ai/graph/JSONSerializer.h"
#include "engine/log/Log.h"
#include "support/EngineJobsFixture.h"

namespace graph_test {
namespace {

// The engine fixture is the first base, so it is built before the data-file fixture and destroyed
// after it.
class DataFilesTest : public testing_support::EngineJobsFixture, public DataFileFixture {
 public:
  // Runs the preparation; the number of callbacks and the last answer.
  std::pair<int, bool> Prepare(const BattleAIConfig& config) {
    int calls = 0;
    bool answer = false;
    // The callback writes to locals of this call, which is why the method ticks on until it has
    // run.
    Host()->StartCoroutine(AIDataFileManager::instance()->prepareAIFiles(config, [&](bool ok) {
      ++calls;
      answer = ok;
    }));
    EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
    for (int i = 0; i < 3; ++i) engine_.Tick(1.0 / 60.0);  // no second callback follows
    return {calls, answer};
  }
  BattleAIConfig Config(std::vector<BattleAIDataFile> logic, std::vector<BattleAIDataFile> params = {}) {
    BattleAIConfig c;
    c.start_config_file_index = 1;
    c.logic_list = std::move(logic);
    c.param_list = std::move(params);
    return c;
  }
  engine::LogCapture log_;
};

TEST_F(DataFilesTest, FilesAreFetchedGraphsFirstAndThenAnsweredWithoutARequest) {
  const std::string g1 = Encode(R"({"node_array":[]})"), g2 = Encode("{}"), p1 = Encode(R"({"config_array":[]})");
  Serve("g1", g1);
  Serve("g2", g2);
  Serve("p1", p1);
  BattleAIConfig config = Config({File("g1", g1), File("g2", g2)}, {File("p1", p1)});
  EXPECT_EQ(Prepare(config), std::make_pair(1, true));
  // Only the first base appears, because the second is asked just when the first fails.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"a/g1", "a/g2", "a/p1"}));
  EXPECT_EQ(AIDataFileManager::instance()->loadFromCache(config.logic_list[0]), R"({"node_array":[]})");
  EXPECT_EQ(Prepare(config), std::make_pair(1, true));
  EXPECT_EQ(Requests().size(), 3u);
  // A new run finds them in the cache: verified, not fetched.
  AIDataFileManager::initSingleton();
  EXPECT_EQ(Prepare(config), std::make_pair(1, true));
  EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(DataFilesTest, ADamagedCacheCopyIsDeletedAndFetchedAgain) {
  const std::string g = Encode("{}");
  Serve("g", g);
  // Placed in the cache before the manager has seen the name, so only the checksum can tell that
  // the copy is bad.
  std::ofstream(CachePathOf("g"), std::ios::binary) << "not the file";
  EXPECT_EQ(Prepare(Config({File("g", g)})), std::make_pair(1, true));
  EXPECT_EQ(Requests().size(), 1u);
  std::ifstream in(CachePathOf("g"), std::ios::binary);
  // The cache keeps the stored form byte for byte; decoding happens on loading.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), g);
}

TEST_F(DataFilesTest, TheSecondBaseIsTriedWhenTheFirstFailsAndBothFailingAnswersFalse) {
  const std::string g = Encode("{}");
  // Served on the second base only, so the first answers 404.
  Serve("b/g", g);
  Serve("a/bad", "wrong bytes");
  Serve("b/bad", "wrong bytes");
  EXPECT_EQ(Prepare(Config({File("g", g)})), std::make_pair(1, true));
  EXPECT_EQ(Requests(), (std::vector<std::string>{"a/g", "b/g"}));
  EXPECT_EQ(Prepare(Config({File("gone", g)})), std::make_pair(1, false));
  EXPECT_EQ(Prepare(Config({File("bad", g)})), std::make_pair(1, false));  // checksums differ on both
  // Three files with two requests each: "g", "gone" and "bad" each went to both bases, and neither
  // failure was tried a third time.
  EXPECT_EQ(Requests().size(), 6u);
  EXPECT_FALSE(std::filesystem::exists(CachePathOf("bad")));
}

TEST_F(DataFilesTest, AKnownNameWithANewChecksumIsFetchedAgain) {
  const std::string old_bytes = Encode(R"({"config_array":[]})");
  const std::string new_bytes = Encode(R"({"config_array":[{"key":"k","value":"1"}]})");
  Serve("p", old_bytes);
  EXPECT_EQ(Prepare(Config({}, {File("p", old_bytes)})), std::make_pair(1, true));
  // Loads the old text first, so that a manager holding on to it by name alone would give stale
  // text in the last check.
  AIDataFileManager::instance()->loadFromCache(File("p", old_bytes));
  Serve("p", new_bytes);
  EXPECT_EQ(Prepare(Config({}, {File("p", new_bytes)})), std::make_pair(1, true));
  EXPECT_EQ(Requests().size(), 2u);
  EXPECT_EQ(AIDataFileManager::instance()->loadFromCache(File("p", new_bytes)),
            R"({"config_array":[{"key":"k","value":"1"}]})");
}

TEST_F(DataFilesTest, ANameThatCouldLeaveItsFolderIsRefusedWithoutARequest) {
  for (const char* name : {"../secret", "a/b", "x?y=1", ""}) {
    // The names cover a parent folder, a subfolder, a query string and no name at all; the
    // checksum plays no part, as no bytes are ever fetched.
    EXPECT_EQ(Prepare(Config({{name, 0, {}}})), std::make_pair(1, false)) << name;
  }
  EXPECT_TRUE(Requests().empty());
  // A base that is not HTTPS is not asked either.
  BattleAIDataFile::cdn_base = [](bool) { return std::string("http://127.0.0.1:1"); };
  EXPECT_EQ(Prepare(Config({{"g", 0, {}}})), std::make_pair(1, false));
}

TEST_F(DataFilesTest, AStalledDownloadEndsAtTheTimeOut) {
  HttpSettings::current().download.stall_timeout = std::chrono::milliseconds(200);
  // Far longer than the 200 ms limit. The false answer shows that the limit was applied: had the
  // manager waited out the stall, it would have received good bytes and answered true.
  Stall(2500);
  const std::string g = Encode("{}");
  Serve("g", g);
  auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(Prepare(Config({File("g", g)})), std::make_pair(1, false));
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(8));
  // Affects only requests that arrive from now on; a handler already sleeping works with its own
  // copy of the delay.
  Stall(0);
}

TEST_F(DataFilesTest, AFailedCacheWriteFailsTheFile) {
  const std::string g = Encode("{}");
  Serve("g", g);
  // The download itself still works, since the certificate file is untouched; only creating a
  // cache file beneath a regular file fails.
  AIDataFileManager::cache_folder = cache_ / "ca.pem";  // a file, not a folder
  EXPECT_EQ(Prepare(Config({File("g", g)})), std::make_pair(1, false));
  AIDataFileManager::cache_folder.clear();  // and no cache folder at all
  // A fresh manager, so nothing remembered from the first attempt can affect the second.
  AIDataFileManager::initSingleton();
  EXPECT_EQ(Prepare(Config({File("g", g)})), std::make_pair(1, false));
}

TEST_F(DataFilesTest, AStoppedPreparationStillCallsBackOnce) {
  // Keeps the download under way while the host is switched off below.
  Stall(1500);
  const std::string g = Encode("{}");
  Serve("g", g);
  int calls = 0;
  // Starts as true, so the false expected below can only come from the callback.
  bool answer = true;
  Host()->StartCoroutine(AIDataFileManager::instance()->prepareAIFiles(Config({File("g", g)}), [&](bool ok) {
    ++calls;
    answer = ok;
  }));
  // The checks follow without a tick, so the callback has to arrive from within this call.
  Host()->gameObject()->SetActive(false);  // stops its routines
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(answer);
  // The download still finishes and gives its job back to the pool.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
  // Ticks for 2.5 s, well past the 1.5 s stall, so a late second callback would be counted. The
  // condition is purely a clock.
  RunUntil([&] { return std::chrono::steady_clock::now() > end; });
  // Still one request: after the stop, the second base is not asked.
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_EQ(calls, 1);
  Stall(0);
}

TEST_F(DataFilesTest, TheScramblersSeedByteSkipsItsFillerBytes) {
  // Seed 7: 7 % 5 = 2 filler bytes after the seed byte.
  std::vector<uint8_t> payload = Gzip("{\"x\":1}");
  // The seed is stored XORed with the first key byte. The two fillers can hold any value, as
  // decoding steps over them.
  std::vector<uint8_t> stored = {static_cast<uint8_t>(7 ^ kTestKey[0]), 0xAA, 0xBB};
  for (size_t i = 0; i < payload.size(); ++i) {
    // Each byte is XORed with seed plus key byte, the sum cut to 8 bits. The key index counts from
    // the start of the payload, not of the stored bytes, so the seed and fillers do not shift it,
    // and it wraps at the key's length.
    stored.push_back(static_cast<uint8_t>(payload[i] ^ static_cast<uint8_t>(7 + kTestKey[i % kTestKey.size()])));
  }
  // Building the bytes by hand checks decode against the format itself, where Encode would only
  // show that the two directions agree.
  EXPECT_EQ(AIDataFileManager::decode(stored), "{\"x\":1}");
}

}  // namespace
}  // namespace graph_test
