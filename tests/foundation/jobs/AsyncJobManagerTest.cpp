#include "foundation/jobs/AsyncJobManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/jobs/AsyncJob_Bare.h"
#include "foundation/jobs/JobOwner.h"
#include "foundation/LogSink.h"

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Only a guard against a hang; every wait below ends on a condition.
constexpr auto kGuard = 30s;

// Events in the order they happened, from any thread, with a wait for a
// condition on them.
class Recorder {
 public:
  void Add(std::string event) {
    {
      std::lock_guard lock(mutex_);
      events_.push_back(std::move(event));
    }
    changed_.notify_all();
  }
  std::vector<std::string> Events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  bool Has(const std::string& event) {
    std::lock_guard lock(mutex_);
    return std::find(events_.begin(), events_.end(), event) != events_.end();
  }
  void WaitFor(const std::string& event) {
    std::unique_lock lock(mutex_);
    bool seen = changed_.wait_for(lock, kGuard, [&] {
      return std::find(events_.begin(), events_.end(), event) != events_.end();
    });
    ASSERT_TRUE(seen) << "timed out waiting for " << event;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
};

// A job that blocks its worker until opened.
class GateJob final : public AsyncJob {
 public:
  explicit GateJob(Recorder& recorder, std::string name) : recorder_(recorder), name_(std::move(name)) {}
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }
  void Start() override {}
  void DoAsync() override {
    recorder_.Add(name_ + " entered");
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return open_; });
    recorder_.Add(name_ + " returned");
  }
  void OnComplete() override { recorder_.Add(name_ + " complete"); }
  void OnAbandoned() override { recorder_.Add(name_ + " abandoned"); }
  const std::string& Name() const { return name_; }
  bool DoCoroutine() override { return false; }
  bool IsDone() const override { return true; }
  bool IsSuccess() const override { return true; }

 private:
  Recorder& recorder_;
  std::string name_;
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

class CapturingSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view line) override {
    std::lock_guard lock(mutex_);
    if (level == LogLevel::kError) errors_.emplace_back(line);
  }
  std::vector<std::string> Errors() {
    std::lock_guard lock(mutex_);
    return errors_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> errors_;
};

class AsyncJobManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogSink::Install(&sink_);
    AsyncJobManager::InitSingleton();
    service_ = AsyncJobManager::instance();
    ASSERT_NE(service_, nullptr);
  }
  void TearDown() override {
    for (auto& gate : gates_) gate->Open();
    AsyncJobManager::DestroySingleton();
    LogSink::Install(nullptr);
    for (AsyncJob_Bare* job : bare_jobs_) job->Delete();
  }

  // A job that records its work and its completion; `work` runs inside DoAsync.
  AsyncJob_Bare* Job(const std::string& name, std::function<void()> work = {}) {
    return Bare(
        [this, name, work](AsyncJob_Bare& self) {
          recorder_.Add(name + " async");
          if (work) work();
          self.SetSuccess(true);
        },
        [this, name](AsyncJob_Bare&) { recorder_.Add(name + " complete"); });
  }
  AsyncJob_Bare* Bare(AsyncJob_Bare::Callback work, AsyncJob_Bare::Callback complete) {
    auto* job = new AsyncJob_Bare();
    job->Init(std::move(work), std::move(complete));
    bare_jobs_.push_back(job);
    return job;
  }

  // Returns once every job whose work has already started on `worker` has
  // been published for the main thread: the fence queued now runs in a later
  // batch, and a batch is published before the next one is taken. The fence
  // then holds the worker until the test ends.
  void Fence(int worker) {
    auto& gate = gates_.emplace_back(std::make_unique<GateJob>(recorder_, "fence" + std::to_string(gates_.size()) + "/w" + std::to_string(worker)));
    service_->DoAsyncJob(worker, gate.get());
    recorder_.WaitFor(gate->Name() + " entered");
  }

  // Runs frames until `done` holds; a guard against hangs only.
  void PumpUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + kGuard;
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "timed out pumping frames";
      service_->Update();
      std::this_thread::yield();
    }
  }

  // Only the events of the main-thread side, in order.
  std::vector<std::string> Completions() {
    std::vector<std::string> out;
    for (auto& e : recorder_.Events()) {
      if (e.ends_with(" complete") || e.starts_with("callback")) out.push_back(e);
    }
    return out;
  }

  CapturingSink sink_;
  Recorder recorder_;
  AsyncJobManager* service_ = nullptr;
  std::vector<std::unique_ptr<GateJob>> gates_;
  std::vector<AsyncJob_Bare*> bare_jobs_;
};

TEST_F(AsyncJobManagerTest, InitSingletonTwiceKeepsOneServiceAndDestroyForgetsIt) {
  AsyncJobManager::InitSingleton();
  EXPECT_EQ(AsyncJobManager::instance(), service_);
  AsyncJobManager::DestroySingleton();
  EXPECT_EQ(AsyncJobManager::instance(), nullptr);
  AsyncJobManager::InitSingleton();  // for TearDown
  service_ = AsyncJobManager::instance();
  EXPECT_NE(service_, nullptr);
}

TEST_F(AsyncJobManagerTest, JobsOfOneWorkerRunAndCompleteInQueueOrderOnTheMainThread) {
  const auto main_thread = std::this_thread::get_id();
  std::thread::id work_thread;
  std::thread::id complete_thread;
  AsyncJob_Bare* a = Bare([&](AsyncJob_Bare&) { recorder_.Add("a async"); work_thread = std::this_thread::get_id(); },
                          [&](AsyncJob_Bare&) { recorder_.Add("a complete"); complete_thread = std::this_thread::get_id(); });
  service_->DoAsyncJob(a);
  service_->DoAsyncJob(Job("b"));
  recorder_.WaitFor("b async");
  Fence(0);
  EXPECT_TRUE(Completions().empty()) << "completions wait for the frame step";

  service_->Update();
  EXPECT_THAT(recorder_.Events(),
              ElementsAre("a async", "b async", "fence0/w0 entered", "a complete", "b complete"));
  EXPECT_NE(work_thread, main_thread);
  EXPECT_EQ(complete_thread, main_thread);
  EXPECT_TRUE(a->IsDone());
}

TEST_F(AsyncJobManagerTest, OneFrameRunsWorkerZeroThenWorkerOneThenCallbacks) {
  std::thread socket_thread;
  service_->DoAsyncJob2(Job("w1", [&] { service_->callOnMainThread([&] { recorder_.Add("callback from worker"); }); }));
  recorder_.WaitFor("w1 async");
  service_->DoAsyncJob(Job("w0"));
  recorder_.WaitFor("w0 async");
  socket_thread = std::thread([&] { service_->callOnMainThread([&] { recorder_.Add("callback from socket"); }); });
  socket_thread.join();
  Fence(0);
  Fence(1);
  EXPECT_TRUE(Completions().empty()) << "callbacks wait for the frame step";

  service_->Update();
  EXPECT_THAT(Completions(), ElementsAre("w0 complete", "w1 complete", "callback from worker",
                                         "callback from socket"));
}

TEST_F(AsyncJobManagerTest, JobQueuedFromACompletionCompletesInALaterFrame) {
  int frame = 0;
  int first_done_frame = -1;
  int second_done_frame = -1;
  AsyncJob_Bare* second = Bare([](AsyncJob_Bare&) {}, [&](AsyncJob_Bare&) { second_done_frame = frame; });
  AsyncJob_Bare* first = Bare([](AsyncJob_Bare&) {}, [&](AsyncJob_Bare&) {
    first_done_frame = frame;
    service_->DoAsyncJob(second);
  });
  service_->DoAsyncJob(first);
  PumpUntil([&] {
    ++frame;
    return second_done_frame >= 0;
  });
  EXPECT_GT(second_done_frame, first_done_frame);
}

// Two parts of the program each with frames of their own (a lobby and a
// battle): a finished job completes only in a frame of the part that queued
// it, in its order, and once that part is gone in any frame.
TEST_F(AsyncJobManagerTest, AJobCompletesOnlyInAFrameOfTheOwnerThatQueuedIt) {
  const int lobby = 0;
  const int battle = 0;
  job_owner::Register(&lobby);
  job_owner::Register(&battle);
  {
    const job_owner::Scope in_lobby(&lobby);
    service_->DoAsyncJob(Job("lobby 1"));
    service_->DoAsyncJob(Job("lobby 2"));
  }
  {
    const job_owner::Scope in_battle(&battle);
    service_->DoAsyncJob(Job("battle"));
  }
  service_->DoAsyncJob(Job("nobody's"));
  recorder_.WaitFor("nobody's async");
  Fence(0);
  {
    const job_owner::Scope battle_frame(&battle);
    service_->Update();
  }
  EXPECT_THAT(Completions(), ElementsAre("battle complete", "nobody's complete"));
  recorder_.Clear();
  {
    const job_owner::Scope battle_frame(&battle);
    service_->Update();
  }
  EXPECT_THAT(Completions(), IsEmpty()) << "the lobby's jobs wait for a lobby frame";
  // An owner that goes leaves its jobs to the next frame of any other.
  {
    const job_owner::Scope in_battle(&battle);
    service_->DoAsyncJob2(Job("orphan"));
  }
  recorder_.WaitFor("orphan async");
  Fence(1);
  job_owner::Unregister(&battle);
  {
    const job_owner::Scope lobby_frame(&lobby);
    service_->Update();
  }
  EXPECT_THAT(Completions(), ElementsAre("lobby 1 complete", "lobby 2 complete", "orphan complete"));
  job_owner::Unregister(&lobby);
}

TEST_F(AsyncJobManagerTest, FailuresAreLoggedAndEverythingQueuedBehindThemStillRuns) {
  bool failing_done = true;
  bool failing_success = true;
  AsyncJob_Bare* failing = Bare(
      [](AsyncJob_Bare& self) {
        self.SetSuccess(true);
        throw std::runtime_error("disk on fire");
      },
      [&](AsyncJob_Bare& self) {
        failing_done = self.IsDone();
        failing_success = self.IsSuccess();
        recorder_.Add("failing complete");
        throw std::runtime_error("completion broke");
      });
  service_->DoAsyncJob(failing);
  service_->DoAsyncJob(Job("next"));
  service_->callOnMainThread([] { throw std::logic_error("callback broke"); });
  service_->callOnMainThread([&] { recorder_.Add("callback behind"); });
  recorder_.WaitFor("next async");
  Fence(0);

  service_->Update();
  EXPECT_THAT(Completions(), ElementsAre("failing complete", "next complete", "callback behind"));
  EXPECT_FALSE(failing_done);
  EXPECT_FALSE(failing_success) << "a failed work must not report success";
  auto errors = sink_.Errors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_THAT(errors[0], HasSubstr("disk on fire"));
  EXPECT_THAT(errors[1], HasSubstr("completion broke"));
  EXPECT_THAT(errors[2], HasSubstr("callback broke"));
}

// Each round trip lets the worker run dry and go back to sleep, so a wake-up
// lost between its emptiness check and its wait would hang here.
TEST_F(AsyncJobManagerTest, NoWakeUpIsLostWhenWorkersKeepFallingAsleep) {
  constexpr int kRounds = 2000;
  int completed = 0;
  AsyncJob_Bare job;
  job.Init([](AsyncJob_Bare& self) { self.SetSuccess(true); }, [&](AsyncJob_Bare& self) {
    if (self.IsSuccess()) ++completed;
  });
  for (int round = 0; round < kRounds; ++round) {
    service_->DoAsyncJob(round % 2, &job);
    PumpUntil([&] { return completed == round + 1; });
  }
  EXPECT_EQ(completed, kRounds);
}

TEST_F(AsyncJobManagerTest, ManyJobsFromManyThreadsAllRunAndCompleteOnce) {
  constexpr int kThreads = 4;
  constexpr int kJobsPerThread = 2500;
  std::vector<std::unique_ptr<AsyncJob_Bare>> jobs;
  std::vector<int> runs(kThreads * kJobsPerThread, 0);  // each slot touched by one job only
  int completions = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    auto& job = jobs.emplace_back(std::make_unique<AsyncJob_Bare>());
    job->Init([&runs, i](AsyncJob_Bare&) { ++runs[i]; }, [&](AsyncJob_Bare&) { ++completions; });
  }
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&, t] {
      for (int j = 0; j < kJobsPerThread; ++j) {
        service_->DoAsyncJob(j % 2, jobs[static_cast<size_t>(t * kJobsPerThread + j)].get());
      }
    });
  }
  PumpUntil([&] { return completions == kThreads * kJobsPerThread; });
  for (auto& producer : producers) producer.join();
  EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), kThreads * kJobsPerThread);
}

TEST_F(AsyncJobManagerTest, StoppedWorkerEndsAtOnceWhenIdleAndAfterItsBatchWhenBusy) {
  auto idle = AsyncJobThread::Create();
  idle->Stop();
  idle->Join();

  auto worker = AsyncJobThread::Create();
  GateJob busy(recorder_, "busy");
  worker->DoAsyncJob(&busy);
  recorder_.WaitFor("busy entered");
  worker->DoAsyncJob(Job("queued behind"));  // in no batch yet
  worker->Stop();
  busy.Open();
  worker->Join();
  EXPECT_TRUE(recorder_.Has("busy returned"));
  EXPECT_FALSE(recorder_.Has("queued behind async"));

  worker->CompleteJobs();  // the finished batch was still published
  EXPECT_THAT(Completions(), ElementsAre("busy complete"));
}

// A worker torn down with a completion not yet collected, a batch running
// and a job still queued hands each of them back once and completes none.
TEST_F(AsyncJobManagerTest, ATornDownWorkerAbandonsEveryJobItStillHolds) {
  auto worker = AsyncJobThread::Create();
  GateJob done(recorder_, "done"), busy(recorder_, "busy"), queued(recorder_, "queued");
  done.Open();
  worker->DoAsyncJob(&done);
  recorder_.WaitFor("done returned");
  worker->DoAsyncJob(&busy);
  recorder_.WaitFor("busy entered");  // the batch before it is published by now
  worker->DoAsyncJob(&queued);
  worker->Stop();
  busy.Open();
  worker.reset();
  std::vector<std::string> abandoned;
  for (auto& e : recorder_.Events()) {
    if (e.ends_with(" abandoned")) abandoned.push_back(e);
  }
  EXPECT_THAT(abandoned, UnorderedElementsAre("done abandoned", "busy abandoned", "queued abandoned"));
  EXPECT_THAT(Completions(), IsEmpty());
}

TEST_F(AsyncJobManagerTest, StartedJobsComeFromThePoolWithTheirStateCleared) {
  AsyncJob_Bare* completed = nullptr;
  AsyncJob_Bare* first = AsyncJob_Bare::StartJob([](AsyncJob_Bare& self) { self.SetSuccess(true); },
                                                 [&](AsyncJob_Bare& self) { completed = &self; });
  PumpUntil([&] { return completed == first; });
  EXPECT_TRUE(first->IsDone());
  EXPECT_TRUE(first->IsSuccess());
  first->Delete();

  completed = nullptr;
  AsyncJob_Bare* second = AsyncJob_Bare::StartJob([](AsyncJob_Bare&) { throw std::runtime_error("no"); },
                                                  [&](AsyncJob_Bare& self) { completed = &self; });
  EXPECT_EQ(second, first) << "the released job is taken again";
  PumpUntil([&] { return completed == second; });
  EXPECT_FALSE(second->IsDone());
  EXPECT_FALSE(second->IsSuccess());
  second->Delete();
}

class SteppedJob final : public AsyncJob {
 public:
  explicit SteppedJob(int steps) : left_(steps) {}
  int steps_run = 0;
  void Start() override {}
  void DoAsync() override {}
  void OnComplete() override {}
  bool DoCoroutine() override {
    ++steps_run;
    return --left_ > 0;
  }
  bool IsDone() const override { return true; }
  bool IsSuccess() const override { return true; }

 private:
  int left_;
};

TEST_F(AsyncJobManagerTest, JobRoutineStartsAtOnceAndResumesOncePerFrameUntilItEnds) {
  SteppedJob job(3);
  service_->DoCoroutine(&job);
  EXPECT_EQ(job.steps_run, 1);
  for (int expected : {2, 3, 3}) {
    service_->Update();
    EXPECT_EQ(job.steps_run, expected);
  }

  AsyncJob_Bare bare;
  bare.Init({}, {});
  EXPECT_TRUE(bare.DoCoroutine()) << "waits one frame";
  EXPECT_FALSE(bare.DoCoroutine()) << "then ends";
}

}  // namespace
