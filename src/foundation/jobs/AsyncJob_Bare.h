#pragma once
// The general-purpose job: its work and its completion are two callbacks,
// each given the job. The work reports success through `SetSuccess`. Jobs
// come from a pool; the owner calls `Delete` once the completion has run.

#include <atomic>
#include <functional>

#include "foundation/jobs/AsyncJob.h"

class AsyncJob_Bare final : public AsyncJob {
 public:
  using Callback = std::function<void(AsyncJob_Bare&)>;

  // Takes a job from the pool, sets it up and queues it on worker 0 of the
  // job service, which must exist.
  static AsyncJob_Bare* StartJob(Callback doAsync, Callback onComplete);

  void Init(Callback doAsync, Callback onComplete);
  // Returns the job to the pool; the caller keeps no reference to it.
  void Delete();

  void Start() override {}
  // A work that throws leaves the job not done and not successful.
  void DoAsync() override;
  void OnComplete() override;
  // Waits one frame and ends.
  bool DoCoroutine() override;
  bool IsDone() const override { return _is_completed.load(std::memory_order_acquire); }
  bool IsSuccess() const override { return _is_success.load(std::memory_order_acquire); }
  void SetSuccess(bool success) { _is_success.store(success, std::memory_order_release); }

 private:
  Callback _doAsync;
  Callback _onComplete;
  std::atomic<bool> _is_completed{false};
  std::atomic<bool> _is_success{false};
  int coroutine_steps_ = 0;
};
