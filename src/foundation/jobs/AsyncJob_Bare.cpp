#include "foundation/jobs/AsyncJob_Bare.h"

#include <stdexcept>
#include <utility>

#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/pools/ObjectCacheStatic.h"

AsyncJob_Bare* AsyncJob_Bare::StartJob(Callback doAsync, Callback onComplete) {
  AsyncJobManager* service = AsyncJobManager::instance();
  if (service == nullptr) throw std::logic_error("AsyncJob_Bare::StartJob before the job service exists");
  AsyncJob_Bare* job = ObjectCacheStatic<AsyncJob_Bare>::Pop();
  job->Init(std::move(doAsync), std::move(onComplete));
  service->DoAsyncJob(job);
  return job;
}

void AsyncJob_Bare::Init(Callback doAsync, Callback onComplete) {
  _doAsync = std::move(doAsync);
  _onComplete = std::move(onComplete);
  _is_completed.store(false, std::memory_order_relaxed);
  _is_success.store(false, std::memory_order_relaxed);
  coroutine_steps_ = 0;
}

void AsyncJob_Bare::Delete() {
  // Drop the callbacks now so that what they captured is freed while the job
  // waits in the pool.
  _doAsync = nullptr;
  _onComplete = nullptr;
  ObjectCacheStatic<AsyncJob_Bare>::Push(this);
}

void AsyncJob_Bare::DoAsync() {
  try {
    if (_doAsync) _doAsync(*this);
  } catch (...) {
    // A failed work must not read as a success it may have set before failing.
    SetSuccess(false);
    throw;
  }
  _is_completed.store(true, std::memory_order_release);
}

void AsyncJob_Bare::OnComplete() {
  if (_onComplete) _onComplete(*this);
}

bool AsyncJob_Bare::DoCoroutine() { return coroutine_steps_++ == 0; }
