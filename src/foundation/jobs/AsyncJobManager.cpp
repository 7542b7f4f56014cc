#include "foundation/jobs/AsyncJobManager.h"

#include <atomic>
#include <exception>
#include <utility>

#include <fmt/core.h>

#include "foundation/pools/ListCache.h"
#include "foundation/LogSink.h"

namespace {

std::unique_ptr<AsyncJobManager> owned_instance;
// Read from any thread (`callOnMainThread` callers); written on the main thread.
std::atomic<AsyncJobManager*> _instance{nullptr};

void LogFailure(const char* what) {
  try {
    throw;
  } catch (const std::exception& e) {
    LogSink::Error(fmt::format("AsyncJobManager {} failed: {}", what, e.what()));
  } catch (...) {
    LogSink::Error(fmt::format("AsyncJobManager {} failed: unknown exception", what));
  }
}

}  // namespace

void AsyncJobManager::InitSingleton() {
  if (owned_instance) return;
  owned_instance.reset(new AsyncJobManager());
  owned_instance->Init();
  _instance.store(owned_instance.get(), std::memory_order_release);
}

void AsyncJobManager::DestroySingleton() {
  _instance.store(nullptr, std::memory_order_release);
  owned_instance.reset();
}

AsyncJobManager* AsyncJobManager::instance() { return _instance.load(std::memory_order_acquire); }

AsyncJobManager::~AsyncJobManager() {
  // Ask both to stop before waiting for either, so they wind down together.
  for (auto& worker : threads) worker->Stop();
  for (auto& worker : threads) worker->Join();
}

void AsyncJobManager::Init() {
  for (auto& worker : threads) worker = AsyncJobThread::Create();
}

void AsyncJobManager::DoAsyncJob(AsyncJob* job) { threads[0]->DoAsyncJob(job); }

void AsyncJobManager::DoAsyncJob2(AsyncJob* job) { threads[1]->DoAsyncJob(job); }

void AsyncJobManager::DoAsyncJob(int type, AsyncJob* job) {
  threads.at(static_cast<size_t>(type))->DoAsyncJob(job);
}

void AsyncJobManager::callOnMainThread(std::function<void()> callback) {
  std::lock_guard lock(main_thread_job_mutex_);
  main_thread_job_list.push_back(std::move(callback));
  main_thread_job_count_.store(main_thread_job_list.size(), std::memory_order_release);
}

void AsyncJobManager::DoCoroutine(AsyncJob* job) {
  bool continues = false;
  try {
    continues = job->DoCoroutine();
  } catch (...) {
    LogFailure("DoCoroutine");
  }
  if (continues) coroutine_jobs_.push_back(job);
}

int AsyncJobManager::pendingWork() const {
  int pending = 0;
  for (const auto& worker : threads) pending += worker->in_flight();
  return pending;
}

void AsyncJobManager::Update() {
  for (auto& worker : threads) worker->CompleteJobs();
  RunMainThreadCallbacks();
  StepCoroutines();
}

void AsyncJobManager::RunMainThreadCallbacks() {
  if (main_thread_job_count_.load(std::memory_order_acquire) == 0) return;
  // The batch list comes from the pool, so a frame with callbacks allocates
  // nothing once warm, and a callback may queue more for the next frame.
  PooledList<std::function<void()>> batch;
  {
    std::lock_guard lock(main_thread_job_mutex_);
    std::swap(*batch, main_thread_job_list);
    main_thread_job_count_.store(0, std::memory_order_release);
  }
  // Each callback is guarded on its own: one that fails is logged and the
  // ones queued behind it still run in this frame.
  for (auto& callback : *batch) {
    try {
      callback();
    } catch (...) {
      LogFailure("main-thread callback");
    }
  }
}

void AsyncJobManager::StepCoroutines() {
  if (coroutine_jobs_.empty()) return;
  // Routines started during this step begin their own stepping next frame.
  std::swap(coroutine_jobs_, stepping_coroutine_jobs_);
  for (AsyncJob* job : stepping_coroutine_jobs_) {
    bool continues = false;
    try {
      continues = job->DoCoroutine();
    } catch (...) {
      LogFailure("DoCoroutine");
    }
    if (continues) coroutine_jobs_.push_back(job);
  }
  stepping_coroutine_jobs_.clear();
}
