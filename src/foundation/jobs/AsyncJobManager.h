#pragma once
// The job service: two long-lived worker threads for blocking or heavy work,
// and the hand-over of finished jobs and of plain callbacks to the main
// thread.
//
// The host hooks it into its frame loop: once per rendered frame, on the main
// thread, it calls `AsyncJobManager::instance()->Update()` (the engine does
// this from the frame tick), and it calls `DestroySingleton` when the service
// is torn down.

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/jobs/AsyncJob.h"
#include "foundation/jobs/AsyncJobThread.h"

class AsyncJobManager {
 public:
  static constexpr int kThreadCount = 2;

  // Creates the service and starts its workers unless it already exists.
  static void InitSingleton();
  // Stops both workers (each after the batch it is running), waits for their
  // threads and forgets the service. Jobs still queued are never run. Call it
  // once the threads that use `callOnMainThread` have stopped.
  static void DestroySingleton();
  // The service, or nullptr before `InitSingleton` and after destruction.
  static AsyncJobManager* instance();

  AsyncJobManager(const AsyncJobManager&) = delete;
  AsyncJobManager& operator=(const AsyncJobManager&) = delete;
  ~AsyncJobManager();

  // Queue a job on worker 0, worker 1, or worker `type` (0 or 1).
  void DoAsyncJob(AsyncJob* job);
  void DoAsyncJob2(AsyncJob* job);
  void DoAsyncJob(int type, AsyncJob* job);
  // Any thread: the callback runs on the main thread in the next `Update`.
  void callOnMainThread(std::function<void()> callback);
  // Main thread: runs the job's routine, its first step at once and one step
  // in each later `Update` until it ends.
  void DoCoroutine(AsyncJob* job);

  // The per-frame step, main thread: completions of worker 0, then of
  // worker 1 (only of the jobs the current owner may complete, see
  // foundation/jobs/JobOwner.h), then the callbacks from `callOnMainThread`,
  // in queue order, then one step of each running job routine. Callbacks
  // and routines belong to no owner.
  void Update();

  // Jobs queued or running on either worker (their completions run in the
  // next `Update`). A host that runs frames as fast as it can waits for them
  // before a frame, so that its frames count as if the network answered
  // between two of them.
  int pendingWork() const;

 private:
  AsyncJobManager() = default;
  void Init();
  void RunMainThreadCallbacks();
  void StepCoroutines();

  std::array<std::unique_ptr<AsyncJobThread>, kThreadCount> threads;

  std::mutex main_thread_job_mutex_;
  std::vector<std::function<void()>> main_thread_job_list;
  // Lets a frame without callbacks skip the lock.
  std::atomic<size_t> main_thread_job_count_{0};

  std::vector<AsyncJob*> coroutine_jobs_;  // main thread only
  std::vector<AsyncJob*> stepping_coroutine_jobs_;
};
