// The replay audit: the flag's three-second line, the verdict line a worker
// prints, the list file's name, the run over a ranking (duplicates dropped,
// checked matches skipped and new best matches audited, errored replays
// left unchecked, saves after every third ranker and at the end, a report
// per ranker), and real worker processes: the same hash as in process, an
// unloadable log errored, a silent worker killed at its time limit.

#include <gtest/gtest.h>

#include <atomic>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/headless/HeadlessReplay.h"
#include "match/log/MatchLog.h"
#include "replay/MatchLogFile.h"
#include "tools/audit/AuditWorkers.h"
#include "tools/audit/QXmlHelper.h"
#include "tools/audit/ReplayAudit.h"
#include "tools/audit/ReplayCheck.h"
#include "tools/audit/ReplayVerdict.h"

namespace {

namespace fs = std::filesystem;

// Follows the audit from a single verdict to real worker processes. Entries are added, a saved
// list may be loaded, and Run hands the logs to the replay function in one batch. The verdicts
// come back by position, turn into marks kept per user and match, and are saved as the list. Most
// tests replace the replay function with a lambda and need no log files; the last one starts
// actual processes.
class ReplayAuditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("audit_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST(ReplayVerdictTest, AHallFallingWithMoreThanThreeSecondsLeftIsFlagged) {
  EXPECT_FALSE(ReplayVerdict::Flags(true, 3));
  EXPECT_TRUE(ReplayVerdict::Flags(true, 4));
  EXPECT_FALSE(ReplayVerdict::Flags(false, 100));
  EXPECT_FALSE(ReplayVerdict::Flags(true, 0));
}

TEST(ReplayVerdictTest, TheWorkersLineRoundTripsAndBrokenLinesAreNoVerdict) {
  ReplayVerdict v;
  v.loaded = true;
  v.frames = 1234;
  // The top bit is set, so the value does not fit a signed 64-bit integer and would show a hash
  // read as one.
  v.hash = 0xfedcba9876543210ULL;
  v.hall_fell = true;
  v.remain_at_fall = 4;
  v.flagged = true;
  v.elapsed_sec = 75;
  // The verdict has to stay on one line, so ToLine turns the break into a space. The error can
  // hold spaces itself because it is the last field.
  v.error = "two words\nand a break";
  const auto back = ReplayVerdict::FromLine(v.ToLine());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->hash, v.hash);
  EXPECT_EQ(back->frames, 1234);
  EXPECT_EQ(back->remain_at_fall, 4);
  EXPECT_TRUE(back->flagged);
  EXPECT_EQ(back->error, "two words and a break");
  // The second full line lacks only the error field, which has to be there even when it has no
  // text. The others have a wrong first word, a value that is no number, or a name without its
  // equals sign.
  for (const char* bad : {"", "verdict", "verdict loaded=1 frames=x hash=0 hall_fell=0 remain=0 flagged=0 elapsed=0 error=",
                          "verdict loaded=1 frames=1 hash=0 hall_fell=0 remain=0 flagged=0 elapsed=0",
                          "noise loaded=1 frames=1 hash=0 hall_fell=0 remain=0 flagged=0 elapsed=0 error=",
                          "verdict loaded=1 frames=1 hash=zz hall_fell=0 remain=0 flagged=0 elapsed=0 error=",
                          "verdict loaded frames=1 hash=0 hall_fell=0 remain=0 flagged=0 elapsed=0 error="}) {
    EXPECT_FALSE(ReplayVerdict::FromLine(bad).has_value()) << bad;
  }
}

TEST_F(ReplayAuditTest, TheListFileIsNamedAfterAReducedServerNameInsideTheDrop) {
  // Letters, digits, the hyphen and the underscore stay. Dots, slashes and spaces are dropped, so
  // a server name cannot lead out of the drop folder.
  EXPECT_EQ(ReplayAudit::ListFile(dir_, "Asia-1_kr", 2026, 3), dir_ / "Asia-1_kr_y_2026,s_3.xml");
  EXPECT_EQ(ReplayAudit::ListFile(dir_, "../../etc/pass wd", 1, 2), dir_ / "etcpasswd_y_1,s_2.xml");
  // Nothing is left of this name after the reduction, so the fixed word server takes its place.
  EXPECT_EQ(ReplayAudit::ListFile(dir_, "/..", 1, 2), dir_ / "server_y_1,s_2.xml");
}

// The log path is only a name, such as r1.log, and no such file is made; that is enough while the
// replay function is a lambda. Without a log the path is empty, which the audit takes as nothing
// to replay.
AuditEntry Entry(int32_t rank, int32_t user, int64_t match, bool log = true) {
  return {rank, user, "ranker" + std::to_string(user), match, log ? fs::path("r" + std::to_string(rank) + ".log") : fs::path()};
}

// A flagged verdict gets 4 seconds left, the first value over the line of three. An unflagged one
// has no fall, and -1 stands in for the time left.
ReplayVerdict Good(bool flagged = false) {
  ReplayVerdict v;
  v.loaded = true;
  v.elapsed_sec = 75;
  v.hall_fell = flagged;
  v.remain_at_fall = flagged ? 4 : -1;
  v.flagged = flagged;
  return v;
}

TEST_F(ReplayAuditTest, ARunSavesAfterEveryThirdRankerAndAtTheEnd) {
  ReplayAudit audit;
  audit.list_file = dir_ / "list.xml";
  for (int i = 1; i <= 7; ++i) ASSERT_TRUE(audit.AddEntry(Entry(i, 100 + i, 1000 + i)));
  // The user is new but match 1003 already came in with the third ranker, so the match id alone
  // decides what is a duplicate.
  EXPECT_FALSE(audit.AddEntry(Entry(8, 200, 1003))) << "a shared best match is audited once";
  audit.replay = [](const std::vector<fs::path>& logs) {
    // One verdict for each log, in the order of the logs: index 1 flags the second ranker.
    std::vector<ReplayVerdict> v(logs.size(), Good());
    v[1] = Good(true);
    return v;
  };
  const AuditOutcome out = audit.Run();
  // Saves follow the third and the sixth ranker. The seventh is left over, so one more save comes
  // at the end and is noted as 0.
  EXPECT_EQ(out.saves, (std::vector<int32_t>{3, 6, 0}));
  // The flagged ranker counts here as well: flagged is a part of checked, not a separate group.
  EXPECT_EQ(out.checked, 7);
  EXPECT_EQ(out.flagged, 1);
  const auto saved = QXmlHelper::LoadValue_List<CheckUserInfo>(audit.list_file);
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 7u);
  EXPECT_TRUE((*saved)[1].hack_data);
  EXPECT_EQ((*saved)[1].battle_time, "01:15");
  EXPECT_TRUE((*saved)[6].check);

  // Six rankers end on a save: none again at the end.
  ReplayAudit six;
  six.list_file = dir_ / "six.xml";
  for (int i = 1; i <= 6; ++i) six.AddEntry(Entry(i, i, i));
  six.replay = [](const std::vector<fs::path>& logs) { return std::vector<ReplayVerdict>(logs.size(), Good()); };
  EXPECT_EQ(six.Run().saves, (std::vector<int32_t>{3, 6}));
}

TEST_F(ReplayAuditTest, ACheckedMatchIsSkippedAndANewBestMatchIsAudited) {
  {
    std::vector<CheckUserInfo> saved(2);
    saved[0].Setup(1, "old", 5, 50);
    // Set after Setup, which would clear it again.
    saved[0].check = true;
    saved[1].Setup(2, "other", 6, 60);
    saved[1].check = true;
    ASSERT_TRUE(QXmlHelper::SaveValue_List(saved, dir_ / "list.xml"));
  }
  ReplayAudit audit;
  audit.list_file = dir_ / "list.xml";
  audit.AddEntry(Entry(1, 5, 50));
  audit.AddEntry(Entry(2, 6, 61));  // the ranker's new best match
  // Brings in the marks of the saved list by user and match. User 5 with match 50 is found
  // checked; user 6 was saved with match 60, so match 61 starts unchecked.
  audit.LoadUserData();
  std::vector<fs::path> replayed;
  audit.replay = [&](const std::vector<fs::path>& logs) {
    replayed = logs;
    return std::vector<ReplayVerdict>(logs.size(), Good());
  };
  const AuditOutcome out = audit.Run();
  EXPECT_EQ(out.skipped, 1);
  EXPECT_EQ(out.checked, 1);
  // A skipped match is not handed to the replay function at all, so the verdicts line up with the
  // remaining logs and not with the ranking.
  EXPECT_EQ(replayed, (std::vector<fs::path>{"r2.log"}));
  EXPECT_TRUE(audit.check_data().at({6, 61}).check);
}

// The counts as the run goes; a stop keeps the rankers not yet replayed
// unchecked (not errored), ends the run and saves the list; a reset forgets
// the checked list but not the play count.
TEST_F(ReplayAuditTest, TheRunCountsAsItGoesAStopEndsItSavedAndAResetStartsTheListOver) {
  ReplayAudit audit;
  audit.list_file = dir_ / "list.xml";
  for (int i = 1; i <= 4; ++i) audit.AddEntry(Entry(i, i, 10 + i));
  std::vector<std::string> lines;
  audit.progress = [&lines](const std::string& line) { lines.push_back(line); };
  std::atomic<bool> stop{false};
  // The audit keeps a pointer to the caller's flag, so the flag has to outlive the run.
  audit.stop = &stop;
  // Two replays finish; the stop comes before the other two start.
  audit.replay = [&stop](const std::vector<fs::path>& logs) {
    // The last two verdicts stay at their defaults, not loaded and without an error text. That is
    // how a replay that never started looks; a failed one carries an error.
    std::vector<ReplayVerdict> v(logs.size());
    v[0] = Good();
    v[1] = Good();
    stop = true;
    return v;
  };
  const AuditOutcome out = audit.Run();
  // The total covers all four rankers, but a play count is reported only for the two replays that
  // finished.
  EXPECT_EQ(lines, (std::vector<std::string>{"total_count : 4", "current_play_count : 1", "current_play_count : 2"}));
  EXPECT_EQ(out.checked, 2);
  EXPECT_EQ(out.errored, 0) << "a match the stop kept from its replay is no error";
  EXPECT_FALSE(audit.check_data().at({3, 13}).check);
  EXPECT_FALSE(audit.errored({3, 13}));
  const auto saved = QXmlHelper::LoadValue_List<CheckUserInfo>(audit.list_file);
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE((*saved)[1].check);
  EXPECT_FALSE((*saved)[2].check);

  // The audit still points at this flag, so it has to be lowered before the next run.
  stop = false;
  // Only the marks are forgotten. The entries stay, so the next run takes up all four without
  // adding them again.
  audit.ResetLog();
  EXPECT_TRUE(audit.check_data().empty());
  lines.clear();
  audit.replay = [](const std::vector<fs::path>& logs) { return std::vector<ReplayVerdict>(logs.size(), Good()); };
  EXPECT_EQ(audit.Run().checked, 4) << "every ranker again";
  // Two replays from the stopped run and four from this one.
  EXPECT_EQ(lines.back(), "current_play_count : 6") << "the play count goes on";
}

TEST_F(ReplayAuditTest, AReplayThatDidNotLoadIsErroredNotChecked) {
  ReplayAudit audit;
  audit.list_file = dir_ / "list.xml";
  audit.AddEntry(Entry(1, 5, 50));
  audit.AddEntry(Entry(2, 6, 60, false));  // no replayable log: skipped, unmarked
  audit.replay = [](const std::vector<fs::path>& logs) {
    // The second entry has no log, so only one path arrives here and index 0 is the first ranker.
    std::vector<ReplayVerdict> v(logs.size());
    v[0].error = "match log version is invalid";
    return v;
  };
  const AuditOutcome out = audit.Run();
  EXPECT_EQ(out.errored, 1);
  EXPECT_EQ(out.checked, 0);
  EXPECT_FALSE(audit.check_data().at({5, 50}).check);
  EXPECT_TRUE(audit.errored({5, 50}));
  EXPECT_FALSE(audit.check_data().at({6, 60}).check);
  CheckUserInfo info;
  info.Setup(1, "name", 5, 50);
  info.SetTime(75);
  EXPECT_EQ(ReplayAudit::MailBody(info, ""), "id : 5, match_id : 50, user_name : name, play_time : 01:15, hack : False");
  // The error part is appended only when there is a text for it; the rest of the body is the same.
  EXPECT_EQ(ReplayAudit::MailBody(info, "bad log"),
            "id : 5, match_id : 50, user_name : name, play_time : 01:15, hack : False, error : bad log");
}

TEST_F(ReplayAuditTest, WorkerProcessesReplayAsInProcessAndErrOrTimeOutAlone) {
  const fs::path log = fs::path(TEST_DATA_DIR) / "match_log" / "sudden_death_1v1.log";
  // This file exists but cannot be read as a log, while missing.log is never created. Each failure
  // has to stay in its own slot and leave the good replay alone.
  std::ofstream(dir_ / "broken.log") << "not a match log";
  AuditWorkers workers;
  workers.program = REPLAY_AUDIT_PROGRAM;
  workers.data_folder = PROJECT_DATA_DIR;
  workers.jobs = 2;
  // Three logs share two workers, yet the verdicts are expected in the order of the logs and not
  // in the order of finishing.
  const std::vector<ReplayVerdict> v = workers.Run({log, dir_ / "broken.log", dir_ / "missing.log"});
  ASSERT_EQ(v.size(), 3u);
  EXPECT_TRUE(v[0].loaded) << v[0].error;
  EXPECT_EQ(v[0].error, "");
  const ReplayVerdict here = ReplayCheck::CheckFile(PROJECT_DATA_DIR, log);
  // Equal hash and frame count show that a replay gives the same result in a separate process,
  // given the same log and data folder.
  EXPECT_EQ(v[0].hash, here.hash);
  EXPECT_EQ(v[0].frames, here.frames);
  EXPECT_TRUE(v[0].hall_fell) << "the recorded end: the hall falls as the recording ends";
  // A fall alone is not enough; it also takes more than three seconds left on the clock.
  EXPECT_FALSE(v[0].flagged);
  EXPECT_FALSE(v[1].loaded);
  EXPECT_NE(v[1].error, "");
  EXPECT_FALSE(v[2].loaded);

  // Once stopped, the workers start no replay.
  std::atomic<bool> stopped{true};
  workers.stop = &stopped;
  const std::vector<ReplayVerdict> none = workers.Run({log, log});
  ASSERT_EQ(none.size(), 2u);
  // Even when stopped, there is one verdict per log, unloaded and with no error, the form that the
  // audit leaves unmarked.
  EXPECT_FALSE(none[0].loaded);
  EXPECT_EQ(none[0].error, "");
  // Without this the stop would still hold, and the silent worker below would not be started.
  workers.stop = nullptr;

  // A worker that never answers is killed at its limit.
  const fs::path silent = dir_ / "silent.sh";
  // The temporary stream closes here, before the script is run; Linux refuses to execute a file
  // that is still open for writing.
  std::ofstream(silent) << "#!/bin/sh\nsleep 30\n";
  ::chmod(silent.c_str(), 0700);
  workers.program = silent;
  workers.time_limit = std::chrono::seconds(1);
  const auto start = std::chrono::steady_clock::now();
  const std::vector<ReplayVerdict> late = workers.Run({log});
  // Ten seconds lies between the one-second limit and the script's thirty-second sleep. Waiting
  // for the script would fail this, while a slow machine still has room.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  ASSERT_EQ(late.size(), 1u);
  EXPECT_NE(late[0].error.find("time limit"), std::string::npos) << late[0].error;
}

}  // namespace
