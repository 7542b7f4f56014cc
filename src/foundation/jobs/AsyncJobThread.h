#pragma once
// One worker of the job service: runs its queued jobs in queue order on its
// own thread and keeps the finished ones until the main thread collects them
// with `CompleteJobs`. Each job remembers the owner current when it was
// queued (foundation/jobs/JobOwner.h), and completes only in its frame.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/jobs/AsyncJob.h"
#include "foundation/jobs/JobOwner.h"

class AsyncJobThread {
 public:
  // Constructs a worker whose thread is already running.
  static std::unique_ptr<AsyncJobThread> Create();

  AsyncJobThread() = default;
  AsyncJobThread(const AsyncJobThread&) = delete;
  AsyncJobThread& operator=(const AsyncJobThread&) = delete;
  // Stops the worker and waits for its thread, which first finishes the
  // batch it is running; every job it still holds is then abandoned.
  ~AsyncJobThread();

  // Clears the stop request and starts the thread. Called once.
  void Init();
  // Any thread. Queues the job behind the ones already queued, owned by
  // the owner current now.
  void DoAsyncJob(AsyncJob* job);
  // Main thread: runs `OnComplete` of every finished job the current owner
  // may complete (job_owner::Runs), in finishing order; the others wait, in
  // their order, for a frame of their own.
  void CompleteJobs();
  // Asks the worker to end after its current batch; jobs still queued are
  // never run. Does not wait.
  void Stop();
  // Waits until the thread has ended (after `Stop`).
  void Join();
  // Jobs queued or running whose work has not ended yet (any thread).
  int in_flight() const { return in_flight_.load(std::memory_order_acquire); }

 private:
  struct Entry {
    AsyncJob* job;
    job_owner::Id owner;
  };

  void ThreadWork();
  void RunBatch();

  // `job_list` and `stop_thread` share one lock, and the worker decides to
  // sleep under it, so a job or stop that arrives between its emptiness
  // check and its wait is never missed.
  std::mutex job_mutex_;
  std::condition_variable mre;
  std::vector<Entry> job_list;
  bool stop_thread = false;

  std::vector<Entry> process_job_list;  // worker thread only
  std::atomic<int> in_flight_{0};

  std::mutex complete_mutex_;
  std::vector<Entry> complete_list;
  std::vector<Entry> process_complete_list;  // main thread only
  std::vector<Entry> held_list_;             // main thread only

  std::thread thread_;
};
