// Desync dumps: when files are written, their names and text forms, and
// the upload of their archives to a loopback game server at the end.

#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "support/LoopbackHttpServer.h"
#include "match/team/MatchEndFixture.h"
#include "field/desync/SyncDebugger.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "match/brain/PlayEvent.h"
#include "net/wire/LockstepMessages.h"
#include "net/http/ServerConfig.h"
#include "net/wire/SyncConst.h"

namespace match_test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so the result can be compared with unzipped
// content. A file that can't be opened gives an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The one entry of a zip archive held in memory: (name, content).
std::pair<std::string, std::string> Unzip(const std::string& bytes, const fs::path& scratch) {
  { std::ofstream(scratch, std::ios::binary) << bytes; }
  // The braces around the write above close the stream first; otherwise zip_open could meet a file
  // whose last bytes are still buffered.
  int code = 0;
  zip_t* archive = zip_open(scratch.c_str(), ZIP_RDONLY, &code);
  // An unreadable archive, or one with any entry count but one, gives two empty strings, so the
  // caller's name check fails.
  if (archive == nullptr || zip_get_num_entries(archive, 0) != 1) return {};
  zip_stat_t stat;
  zip_stat_index(archive, 0, 0, &stat);
  // stat.size is the uncompressed size, so the single read below fills the whole string.
  std::string content(stat.size, '\0');
  zip_file_t* f = zip_fopen_index(archive, 0, 0);
  zip_fread(f, content.data(), content.size());
  zip_fclose(f);
  // The name is copied before zip_close, because stat.name points into memory the archive owns.
  std::string name = stat.name;
  zip_close(archive);
  return {name, content};
}

class SyncDumpTest : public MatchEndFixture {
 public:
  // One file part of a multipart request as the server received it: its file name, content type
  // and body.
  struct Upload {
    std::string name, type, content;
  };
  void SetUp() override {
    MatchEndFixture::SetUp();
    // The process id keeps test processes running at the same time out of each other's folder.
    cache_ = fs::temp_directory_path() / ("sync_dump_test_" + std::to_string(::getpid()));
    fs::remove_all(cache_);
    fs::create_directories(cache_);
    // An engine with a temporary cache folder, and the job service.
    MatchServerLink::Install(nullptr);
    // The old engine is destroyed before the next is built; assignment alone would construct the
    // second while the first still lives. The server link is cleared before that, and set again
    // once the new server component exists.
    engine_.reset();
    engine::EngineOptions options;
    options.cache_root = cache_;
    engine_ = std::make_unique<engine::Engine>(options);
    engine_->time().setFixedDeltaTime(0.1f);
    server_ = engine_->CreateGameObject("MatchServer")->AddComponent<LocalMatchServer>(1001);
    MatchServerLink::Install(server_);
    AsyncJobManager::InitSingleton();
    // The handler runs on a thread of the HTTP server, so it takes the mutex that Uploads() takes
    // on the test's thread. A request without a "file" part is answered 200 too but records
    // nothing.
    http_.server().Post("/debug/match_debug", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      if (req.has_file("file")) {
        const auto f = req.get_file_value("file");
        uploads_.push_back({f.filename, f.content_type, f.content});
      }
      res.status = 200;
    });
    http_.Start();
    // Both dump flags return to their defaults here, so a test starts with dumps off and sets the
    // flag it needs before its match starts.
    ServerConfig::current() = ServerConfig{};
    ServerConfig::current().server_url = http_.BaseUrl();
  }
  void TearDown() override {
    MatchEndFixture::TearDown();
    AsyncJobManager::DestroySingleton();
    SyncDebugger::Reset();
    ServerConfig::current() = ServerConfig{};
    // The handler uses mutex_ and uploads_, which are declared after http_ and so destroyed before
    // it. The server therefore has to stop here, not in its destructor.
    http_.Stop();
    fs::remove_all(cache_);
  }
  std::vector<Upload> Uploads() {
    std::lock_guard lock(mutex_);
    // A copy made under the lock, so callers can sort and index it while the handler may still
    // append.
    return uploads_;
  }
  // Rendered frames until `n` uploads arrived (bounded in real time).
  bool WaitForUploads(size_t n) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Uploads().size() < n) {
      if (std::chrono::steady_clock::now() > end) return false;
      // The ticks keep the engine running while the uploads are under way; sleeping alone would
      // not advance it.
      Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The jobs' completions, and their return to the pool, follow.
    for (int i = 0; i < 100; ++i) {
      Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Plays to the end and through both answers, with the first answer's
  // end reason replaced.
  void EndWithReason(MatchManager& m, int32_t reason) {
    m.EndGame_Surrender(1);
    // The surrender makes the match send its end request, which the local server records. at(0)
    // throws if none was sent, so the test fails there instead of reading past the end.
    TcpMapPacket first = LocalMatchServer::MakeFirstAck(server_->end_reqs.at(0));
    // The answer is built anew with just these three fields; the members come from the regular
    // first answer, so only the reason differs.
    TcpMapPacket patched(15);
    patched.put("result", 1);
    patched.put("result_members", first.get<std::vector<MatchResultMember>>("result_members"));
    patched.put("end_reason", reason);
    m.ProcessPacket_MatchEndFirstAck(patched);
    m.ProcessPacket_MatchEndSecondAck(LocalMatchServer::MakeSecondAck(server_->end_reqs.at(0)));
  }
  size_t DumpFiles() const {
    size_t n = 0;
    // extension() is the last suffix only: "a.sync_debug" counts, "a.sync_debug.zip" has ".zip"
    // and does not.
    for (const auto& e : fs::directory_iterator(cache_)) n += e.path().extension() == ".sync_debug" ? 1 : 0;
    return n;
  }

  fs::path cache_;
  testing_support::LoopbackHttpServer http_;
  std::mutex mutex_;
  std::vector<Upload> uploads_;
};

TEST_F(SyncDumpTest, WithBothFlagsOffNoFileIsWritten) {
  MatchManager& m = StartWithHalls();
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_FALSE(SyncDebugger::IsEnabled());
  EXPECT_EQ(DumpFiles(), 0u);
  // Reason 4 is the one that uploads under the mismatch flag, so here only the flags hold the
  // upload back.
  EndWithReason(m, 4);
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_TRUE(Uploads().empty());
}

TEST_F(SyncDumpTest, NamesUseTheMatchIdsMagnitude) {
  const fs::path dir("/cache");
  EXPECT_EQ(SyncDebugger::MakeFilePath(dir, -5, 1, 1001, false), "/cache/5_1_1001.sync_debug");
  EXPECT_EQ(SyncDebugger::MakeFilePath(dir, 7, 0, 1001, true), "/cache/7_0_1001_packet.sync_debug");
  // The magnitude of INT64_MIN is 2^63, one more than int64_t can hold, so negating the id as a
  // signed number would overflow.
  EXPECT_EQ(SyncDebugger::MakeFilePath(dir, INT64_MIN, 0, 2, false), "/cache/9223372036854775808_0_2.sync_debug");
}

TEST_F(SyncDumpTest, StartUpRemovesOnlyLeftOverDumpsAndArchives) {
  const std::vector<std::string> gone = {"1_0_1001.sync_debug", "1_0_1001_packet.sync_debug.zip"};
  // Near misses: another extension, a suffix after ".zip", and the bare word without its dot.
  const std::vector<std::string> kept = {"notes.txt", "x.sync_debug.zip.part", "sync_debug"};
  for (const auto& names : {gone, kept}) {
    for (const std::string& n : names) std::ofstream(cache_ / n) << "x";
  }
  SyncDebugger::cleanUpGarbage();
  for (const std::string& n : gone) EXPECT_FALSE(fs::exists(cache_ / n)) << n;
  for (const std::string& n : kept) EXPECT_TRUE(fs::exists(cache_ / n)) << n;
}

TEST_F(SyncDumpTest, RecordsAreTabSeparatedWithTwoDecimalsAndFloatVectors) {
  SyncDebugger::SetEnabled(true);
  SyncWriter& w = SyncDebugger::GetWriter();
  // An integer is written plainly and an IntFloat with two decimals, 12.345 as 12.35, while a
  // vector's parts keep their short form, (1.5,-2).
  w.write(3, "hp", IntFloat(12.345), RVO::Vector2(IntFloat(1.5), IntFloat(-2)));
  w.write(int64_t{-9});  // a later piece starts with its own tab
  w.writeLine();
  SyncDebugger::writeLine(IntFloat(0.006), IntFloat(-1));
  EXPECT_EQ(w.lines(), (std::vector<std::string>{"3\thp\t12.35\t(1.5,-2)\t-9", "0.01\t-1.00"}));
  SyncDebugger::SetEnabled(false);
  EXPECT_FALSE(SyncDebugger::IsEnabled());
}

TEST_F(SyncDumpTest, TheLockstepTrafficAndEachAppliedEventWriteTheirLines) {
  MatchManager& m = StartWithHalls();
  SyncDebugger::SetEnabled(true);
  const PlayEvent emotion = MakePlayEvent(SyncConst::Event_Emotion, {101});
  std::vector<SyncFrameMember> members;
  // Member 0 has one frame with two events, member 1 two frames without events. The SyncAck line
  // counts frames, hence 1 and 2; the reserveSync lines count events, hence 2, 0 and 0.
  members.emplace_back(0, std::vector<SyncFrame>{SyncFrame{2, {emotion, emotion}}});
  members.emplace_back(1, std::vector<SyncFrame>{SyncFrame{2, {}}, SyncFrame{3, {}}});
  m.ProcessPacket_SyncAck(SyncAck(3, members));
  // Only member 0's frame 2 is applied, so a single processSync line follows the three reserved
  // ones.
  m.player()->ProcessReservedSync(2);
  EXPECT_EQ(SyncDebugger::GetWriter_For_Packet().lines(),
            (std::vector<std::string>{"SyncAck\tframe\t1\tack.frame\t3\tmember_0\t1\tmember_1\t2",
                                      "reserveSync\tmember_id\t0\tframe\t2\tevent\t2",
                                      "reserveSync\tmember_id\t1\tframe\t2\tevent\t0",
                                      "reserveSync\tmember_id\t1\tframe\t3\tevent\t0",
                                      "processSync\tmember_id\t0\tframe\t2\tevent\t2"}));
  const std::vector<std::string> frames = SyncDebugger::GetWriter().lines();
  // The same emotion was sent twice, and each one applied writes its own line.
  EXPECT_EQ(std::count(frames.begin(), frames.end(), "1\t0\tse\t6"), 2);
  // Off, the same traffic writes nothing anywhere.
  SyncDebugger::SetEnabled(false);
  m.ProcessPacket_SyncAck(SyncAck(4, members));
  // This covers the five lines from before as well: switching off also empties the writer.
  EXPECT_TRUE(SyncDebugger::GetWriter_For_Packet().lines().empty());
}

TEST_F(SyncDumpTest, AnEnabledMatchUploadsBothArchivesAndNeverAStaleOne) {
  ServerConfig::current().enable_sync_debug = true;
  MatchManager* m = MatchManager::InitSingleton();
  m->SetMatchType(4);
  m->SetTrainingOption(1, 1002, 1, 0);
  // The negative id shows up as 42 in the file names below.
  m->PrepareMatch(-42, 1, "127.0.0.1", 0);
  // A stale archive from an earlier match of the same name.
  const fs::path frames = cache_ / "42_0_1001.sync_debug";
  { std::ofstream(fs::path(frames).concat(".zip")) << "stale"; }
  ASSERT_TRUE(m->StartGame(StartRecord({Member(0, 1001, 0, 1000), Member(1, 0, 1, 1009)})));
  ASSERT_TRUE(SyncDebugger::IsEnabled());
  EXPECT_EQ(SyncDebugger::file_path(), frames);
  // No frame is ticked before the match ends, so the frame dump holds exactly this line.
  SyncDebugger::writeLine(1, 0, "se", 5);
  EndWithReason(*m, 1);
  EXPECT_FALSE(SyncDebugger::IsEnabled());
  ASSERT_TRUE(WaitForUploads(2));
  std::vector<Upload> got = Uploads();
  // The two uploads may arrive in either order. By name the frame dump comes first, since '.'
  // sorts before '_'.
  std::sort(got.begin(), got.end(), [](const Upload& a, const Upload& b) { return a.name < b.name; });
  EXPECT_EQ(got[0].name, "42_0_1001.sync_debug.zip");
  EXPECT_EQ(got[1].name, "42_0_1001_packet.sync_debug.zip");
  EXPECT_EQ(got[0].type, "application/octet-stream");
  const auto [entry, content] = Unzip(got[0].content, cache_ / "check.zip");
  EXPECT_EQ(entry, "42_0_1001.sync_debug");
  EXPECT_EQ(content, "1\t0\tse\t5\n");
  // The plain dump is still on disk after its archive was uploaded.
  EXPECT_EQ(content, ReadFile(frames));
}

TEST_F(SyncDumpTest, TheMismatchFlagUploadsOnlyForAServerMismatch) {
  ServerConfig::current().enable_sync_debug_for_network_mismatch = true;
  // Reason 6 has to come first: uploads_ is not cleared between rounds, so the check for no
  // uploads would fail after the two that reason 4 sends.
  for (const int32_t reason : {6, 4}) {
    SCOPED_TRACE(reason);
    MatchManager& m = StartWithHalls();
    ASSERT_TRUE(SyncDebugger::IsEnabled());
    EndWithReason(m, reason);
    EXPECT_FALSE(SyncDebugger::IsEnabled());
    if (reason == 4) {
      EXPECT_TRUE(WaitForUploads(2));
    } else {
      for (int i = 0; i < 10; ++i) Tick();
      EXPECT_TRUE(Uploads().empty());
    }
  }
  // An abort in the same setting never uploads.
  MatchManager& m = StartWithHalls();
  // The two uploads of reason 4 are still in the list, so the abort is measured against this
  // count, not against zero.
  const size_t before = Uploads().size();
  m.ProcessPacket_MatchCancelled([] {
    TcpMapPacket p(23);
    p.put("end_reason", 10);
    return p;
  }());
  ASSERT_EQ(ui_.confirms.size(), 1u);
  // The cancelled match asks for one confirmation; the test runs its callback in place of the
  // player, and the dump must be off afterwards.
  ui_.confirms[0]();
  EXPECT_FALSE(SyncDebugger::IsEnabled());
  for (int i = 0; i < 10; ++i) Tick();
  EXPECT_EQ(Uploads().size(), before);
}

}  // namespace
}  // namespace match_test
