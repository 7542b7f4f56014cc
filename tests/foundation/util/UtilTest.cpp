/*
 * Checks the general helpers: hashing, time conversion, buffer growth, byte scrambling, zipping a
 * file and random draws. The clock, the log sink and the random source are state shared by the
 * whole process. Tests that replace the clock or the sink put the default back, and tests that
 * need repeatable draws seed the source first. The zip tests work on real files in a temporary
 * directory of their own, which is removed after each test.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "foundation/LogSink.h"
#include "foundation/random/SharedRandom.h"
#include "foundation/util/Util.h"

namespace {

using namespace std::chrono;

// The span refers to the characters without copying them, so the text must outlive it. The callers
// pass literals, which last for the whole run.
std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Builds the time from calendar days counted from the Unix epoch, so no time zone or daylight
// saving enters the expected values.
Util::DateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  return Util::DateTime{sys_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(ComputeHash, Sha1DigestAndFileNameKey) {
  auto digest = Util::ComputeHash(Bytes("abc"));
  EXPECT_EQ(digest[0], 0xA9);
  // Index 19 is the last byte, as a SHA-1 digest has 20.
  EXPECT_EQ(digest[19], 0x9D);
  // Base64 of these digests holds "/", "+" and "=", which the key replaces.
  EXPECT_EQ(Util::ComputeHash(std::string_view("abc")), "qZkbNkcGgWq6PiVxeFDCbJzQ2J0c");
  EXPECT_EQ(Util::ComputeHash(std::string_view("")), "2jmj7l5rSw0yVbavlWAYkKaYBwkc");
}

TEST(TimeStamps, ConvertBothWays) {
  EXPECT_EQ(Util::UnixTimestampFromDateTime(Util::timestamp_origin), 0);
  // Rounded toward minus infinity, not toward zero.
  EXPECT_EQ(Util::UnixTimestampFromDateTime(At(1969, 12, 31, 23, 59, 59) + Util::Ticks{9995000}), -1);
  EXPECT_EQ(Util::UnixTimestampFromDateTime(At(2026, 12, 27, 15, 40) + milliseconds{123}),
            1798386000123);
  EXPECT_EQ(Util::DateTimeFromUnixTimestamp(0), Util::timestamp_origin);
  EXPECT_EQ(Util::DateTimeFromUnixTimestamp(86400000), At(1970, 1, 2));
  EXPECT_EQ(Util::DateTimeFromUnixTimestamp(-1), Util::timestamp_origin - milliseconds{1});
}

TEST(TimeStamps, OutsideYearsOneTo9999IsARangeError) {
  // Both limits are inclusive: they convert, and one millisecond beyond either of them throws.
  const int64_t first_ms = -62135596800000;  // 0001-01-01 00:00:00
  const int64_t last_ms = 253402300799999;   // 9999-12-31 23:59:59.999
  EXPECT_EQ(Util::DateTimeFromUnixTimestamp(first_ms), At(1, 1, 1));
  EXPECT_EQ(Util::DateTimeFromUnixTimestamp(last_ms), At(9999, 12, 31, 23, 59, 59) + milliseconds{999});
  // The two extreme values would overflow 64 bits once multiplied into 100 ns ticks, so the range
  // has to be checked before scaling.
  for (int64_t ms : {first_ms - 1, last_ms + 1, std::numeric_limits<int64_t>::max(),
                     std::numeric_limits<int64_t>::min()}) {
    EXPECT_THROW(Util::DateTimeFromUnixTimestamp(ms), std::out_of_range) << ms;
  }
  // The delay alone is still a valid timestamp, but added to the present it passes the year 9999,
  // so the sum is what must be checked.
  EXPECT_THROW(Util::FutureFromNow(last_ms), std::out_of_range);
  EXPECT_THROW(Util::FutureFromNow(std::numeric_limits<int64_t>::min()), std::out_of_range);
}

TEST(TimeStamps, FutureFromNowIsUtcNowPlusTheDelay) {
  auto before = system_clock::now();
  auto future = Util::FutureFromNow(60000);
  auto after = system_clock::now();
  // The system clock may be finer than a tick. Rounding the earlier reading down and the later one
  // up keeps the bounds valid however the helper itself rounds.
  EXPECT_GE(future, floor<Util::Ticks>(before) + minutes{1});
  EXPECT_LE(future, ceil<Util::Ticks>(after) + minutes{1});
}

Util::DateTime FixedNow() { return Util::DateTimeFromUnixTimestamp(1000000); }

TEST(TimeStamps, AnInstalledClockIsEveryonesNow) {
  // Installing a clock returns the one it replaces, and null stands for the system clock.
  Util::UtcClock previous = Util::SetUtcClock(&FixedNow);
  EXPECT_EQ(previous, nullptr);
  EXPECT_EQ(Util::UtcNow(), FixedNow());
  EXPECT_EQ(Util::FutureFromNow(500), Util::DateTimeFromUnixTimestamp(1000500));
  // The clock is global, so leaving the fixed one installed would freeze the time for tests that
  // run later. The expectations above do not end the test when they fail, so this line is still
  // reached.
  Util::SetUtcClock(nullptr);
  EXPECT_GT(Util::UtcNow(), FixedNow());
}

TEST(ValidateBuffer, GrowsOnlyAndDropsContentsWhenGrowing) {
  std::vector<int> buffer(10, 7);
  // A request for less than the current size neither shrinks the buffer nor touches its contents.
  Util::ValidateBuffer(buffer, 8);
  EXPECT_EQ(buffer, std::vector<int>(10, 7));
  // Growing discards the sevens: all twelve elements are zero, not just the two new ones. Callers
  // must not expect old data to survive.
  Util::ValidateBuffer(buffer, 12);
  EXPECT_EQ(buffer, std::vector<int>(12, 0));
  std::vector<bool> flags;
  Util::ValidateBuffer(flags, 3);
  EXPECT_EQ(flags, std::vector<bool>(3, false));
}

// --- byte scrambler ---------------------------------------------------------

const std::vector<uint8_t> kKey = {'q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 'o', 'p'};

TEST(Scrambler, DecryptReadsTheLayout) {
  // Scramble byte 3: header byte 3 ^ key[0], three filler bytes, then payload
  // bytes XOR (3 + key[i % 2]).
  std::vector<uint8_t> key = {0x10, 0xF0};
  // The key index counts from the start of the payload, not of the whole buffer: "h" uses 3 +
  // 0x10, "i" uses 3 + 0xF0, and "!" wraps back to the first key byte. The filler values do not
  // affect the result.
  std::vector<uint8_t> scrambled = {0x13, 0xAA, 0xBB, 0xCC, 'h' ^ 0x13, 'i' ^ 0xF3, '!' ^ 0x13};
  EXPECT_EQ(Util::Decrypt(scrambled, key), (std::vector<uint8_t>{'h', 'i', '!'}));
  // Scramble byte 0: no filler and a plain XOR with the key.
  std::vector<uint8_t> plain_xor = {0x10, 'o' ^ 0x10, 'k' ^ 0xF0};
  EXPECT_EQ(Util::Decrypt(plain_xor, key), (std::vector<uint8_t>{'o', 'k'}));
  // Exactly the header: an empty payload.
  EXPECT_TRUE(Util::Decrypt(std::vector<uint8_t>{0x13, 0, 0, 0}, key).empty());
}

TEST(Scrambler, MalformedInputIsAnError) {
  std::vector<uint8_t> key = {0x10, 0xF0};
  struct Case {
    std::vector<uint8_t> bytes, key;
  } cases[] = {
      {{}, key},                        // empty
      {{0x11, 0x22}, {}},               // no key
      {{0x14}, key},                    // scramble 4 needs 4 filler bytes
      {{0x14, 1, 2, 3}, key},
      {{0x10 ^ 0xFE}, key},             // scramble 254: 4 filler bytes
  };
  for (const auto& c : cases) {
    EXPECT_THROW(Util::Decrypt(c.bytes, c.key), Util::ScrambleError);
  }
  EXPECT_THROW(Util::Encrypt(Bytes("x"), {}), Util::ScrambleError);
}

TEST(Scrambler, RoundTripsWithOneToFiveBytesOfHeader) {
  std::set<size_t> overheads;
  // Payload lengths run from 0 to 22 and key lengths from 1 to 10, so empty payloads and keys
  // longer than the payload are covered.
  for (uint32_t seed = 0; seed < 200; ++seed) {
    SharedRandom::Seed(seed);
    std::vector<uint8_t> payload(seed % 23);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i * 37 + seed);
    std::vector<uint8_t> key(kKey.begin(), kKey.begin() + 1 + seed % kKey.size());
    auto scrambled = Util::Encrypt(payload, key);
    size_t overhead = scrambled.size() - payload.size();
    EXPECT_GE(overhead, 1u);
    EXPECT_LE(overhead, 5u);
    overheads.insert(overhead);
    EXPECT_EQ(Util::Decrypt(scrambled, key), payload);
  }
  // The header is one byte plus zero to four filler bytes, and each of the five sizes has to turn
  // up among the seeds.
  EXPECT_EQ(overheads.size(), 5u);
}

// --- zip --------------------------------------------------------------------

class CapturedLog : public LogSink {
 public:
  // The sink is installed for as long as this object lives. The destructor installs null rather
  // than the sink that was there before, so two of these must not overlap.
  CapturedLog() { LogSink::Install(this); }
  ~CapturedLog() override { LogSink::Install(nullptr); }
  void Write(LogLevel level, std::string_view line) override {
    // The line is a view, so it is copied into a string to stay readable after the call.
    if (level == LogLevel::kError) errors.emplace_back(line);
  }
  std::vector<std::string> errors;
};

class CompressFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps tests in one run apart. The random seed can repeat between runs, so
    // leftovers are removed before the directories are created.
    dir_ = std::filesystem::temp_directory_path() /
           ("compress_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "sub");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void WriteFile(const std::filesystem::path& path, const std::string& content) {
    // Binary mode keeps newlines unchanged, and the temporary stream closes at the end of the
    // statement, so the content is on disk before a test goes on to use it.
    std::ofstream(path, std::ios::binary) << content;
  }
  std::filesystem::path dir_;
};

TEST_F(CompressFile, WritesOneDeflatedEntryNamedAfterTheFile) {
  std::string content(5000, 'z');
  content += "end of dump";
  WriteFile(dir_ / "sub" / "frame_0001.txt", content);
  CapturedLog log;
  EXPECT_TRUE(Util::compressFile(dir_ / "sub" / "frame_0001.txt", dir_ / "dump.zip"));
  EXPECT_TRUE(log.errors.empty());

  int code = 0;
  zip_t* archive = zip_open((dir_ / "dump.zip").c_str(), ZIP_RDONLY, &code);
  ASSERT_NE(archive, nullptr);
  ASSERT_EQ(zip_get_num_entries(archive, 0), 1);
  zip_stat_t stat;
  ASSERT_EQ(zip_stat_index(archive, 0, 0, &stat), 0);
  // The entry carries the bare file name without "sub/" or the rest of the path.
  EXPECT_STREQ(stat.name, "frame_0001.txt");
  EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
  // This is the uncompressed size, which then gives the length of the read buffer.
  EXPECT_EQ(stat.size, content.size());
  std::string read(stat.size, '\0');
  zip_file_t* file = zip_fopen_index(archive, 0, 0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(zip_fread(file, read.data(), read.size()), static_cast<zip_int64_t>(read.size()));
  zip_fclose(file);
  zip_close(archive);
  EXPECT_EQ(read, content);
}

TEST_F(CompressFile, FailuresAreLoggedNotThrown) {
  CapturedLog log;
  EXPECT_FALSE(Util::compressFile(dir_ / "missing.txt", dir_ / "a.zip"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "a.zip"));
  // An assertion that stops the test, because the later count of 2 builds on this one: the log
  // keeps collecting for the whole test.
  ASSERT_EQ(log.errors.size(), 1u);

  // An existing destination is never overwritten.
  WriteFile(dir_ / "source.txt", "data");
  WriteFile(dir_ / "b.zip", "keep me");
  EXPECT_FALSE(Util::compressFile(dir_ / "source.txt", dir_ / "b.zip"));
  EXPECT_EQ(log.errors.size(), 2u);
  std::ifstream in(dir_ / "b.zip");
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "keep me");
}

// --- shared random and the draws over it ------------------------------------

TEST(SharedRandom, RangesAndReseeding) {
  SharedRandom::Seed(7);
  std::vector<float> first;
  for (int i = 0; i < 1000; ++i) {
    // The float range may return both of its ends, while the integer range below leaves out its
    // upper one: Range(3, 6) gives 3, 4 or 5.
    float f = SharedRandom::Range(-0.8f, 0.8f);
    EXPECT_GE(f, -0.8f);
    EXPECT_LE(f, 0.8f);
    first.push_back(f);
    int n = SharedRandom::Range(3, 6);
    EXPECT_GE(n, 3);
    EXPECT_LT(n, 6);
  }
  // Equal bounds return that value, although the integer range would otherwise be empty.
  EXPECT_EQ(SharedRandom::Range(4, 4), 4);
  EXPECT_EQ(SharedRandom::Range(2.5f, 2.5f), 2.5f);
  SharedRandom::Seed(7);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(SharedRandom::Range(-0.8f, 0.8f), first[static_cast<size_t>(i)]);
    // The result is unused, but the draw must be repeated: the first pass took an integer after
    // each float, and skipping it would shift the sequence so that the next float no longer
    // matched.
    SharedRandom::Range(3, 6);
  }
}

TEST(UtilRandom, IntRandomStaysInItsRangeAndAvoidsTheException) {
  SharedRandom::Seed(11);
  std::set<int> seen, seen_except;
  for (int i = 0; i < 2000; ++i) {
    // Unlike the integer range of the shared source, both ends are included here, so 3 has to
    // appear.
    seen.insert(Util::IntRandom(-3, 3));
    seen_except.insert(Util::IntRandom(0, 4, 2));
  }
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(seen_except, (std::set<int>{0, 1, 3, 4}));
  // The excluded value is the only one in the range; it is returned all the same, so the call ends
  // instead of searching for another.
  EXPECT_EQ(Util::IntRandom(3, 3, 3), 3);
}

TEST(UtilRandom, BoolShuffleAndSelect) {
  SharedRandom::Seed(5);
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(Util::BoolRandom(1.0f));
    EXPECT_FALSE(Util::BoolRandom(-0.01f));
  }
  EXPECT_EQ(Util::ShuffleArray(1), std::vector<int>{0});
  EXPECT_TRUE(Util::ShuffleArray(0).empty());
  EXPECT_THROW(Util::ShuffleArray(-1), std::invalid_argument);
  // Sorting a copy must give 0 to 19, which shows that no index is lost or doubled. The fixed seed
  // makes the check that the order changed repeatable.
  auto order = Util::ShuffleArray(20);
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
  EXPECT_NE(order, sorted);

  for (int i = 0; i < 200; ++i) {
    Vector2f p = Util::CircleRandom(2.0f);
    // The squared distance is compared with 2 × 2 = 4, with a little slack for float rounding.
    EXPECT_LE(p.x * p.x + p.y * p.y, 4.0001f);
  }
  EXPECT_EQ(Util::CircleRandom(0.0f), (Vector2f{0.0f, 0.0f}));

  // With nothing to choose from, the result is the null pointer rather than an error.
  EXPECT_EQ(Util::RandomSelect(std::vector<const char*>{}), nullptr);
  std::vector<int> items = {4, 8, 15};
  int picked = Util::RandomSelect(items);
  EXPECT_TRUE(picked == 4 || picked == 8 || picked == 15);
}

}  // namespace
