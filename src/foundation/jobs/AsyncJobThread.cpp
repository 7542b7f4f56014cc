#include "foundation/jobs/AsyncJobThread.h"

#include <exception>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "foundation/LogSink.h"

namespace {

// Runs one job operation; a failure is logged and swallowed so that the jobs
// behind it still run.
template <typename Fn>
void RunLogged(std::string_view what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogSink::Error(fmt::format("AsyncJob {} failed: {}", what, e.what()));
  } catch (...) {
    LogSink::Error(fmt::format("AsyncJob {} failed: unknown exception", what));
  }
}

}  // namespace

std::unique_ptr<AsyncJobThread> AsyncJobThread::Create() {
  auto worker = std::make_unique<AsyncJobThread>();
  worker->Init();
  return worker;
}

AsyncJobThread::~AsyncJobThread() {
  Stop();
  Join();
  // The thread has ended: the lists are this thread's alone now.
  for (auto* list : {&job_list, &process_job_list, &complete_list, &process_complete_list}) {
    for (const Entry& e : *list) RunLogged("OnAbandoned", [job = e.job] { job->OnAbandoned(); });
    list->clear();
  }
}

void AsyncJobThread::Init() {
  {
    std::lock_guard lock(job_mutex_);
    stop_thread = false;
  }
  thread_ = std::thread([this] { ThreadWork(); });
}

void AsyncJobThread::DoAsyncJob(AsyncJob* job) {
  in_flight_.fetch_add(1, std::memory_order_acq_rel);
  {
    std::lock_guard lock(job_mutex_);
    job_list.push_back(Entry{job, job_owner::Current()});
  }
  mre.notify_one();
}

void AsyncJobThread::Stop() {
  {
    std::lock_guard lock(job_mutex_);
    stop_thread = true;
  }
  mre.notify_one();
}

void AsyncJobThread::Join() {
  if (thread_.joinable()) thread_.join();
}

void AsyncJobThread::ThreadWork() {
  for (;;) {
    {
      std::unique_lock lock(job_mutex_);
      mre.wait(lock, [this] { return stop_thread || !job_list.empty(); });
      if (stop_thread) return;
      // Swapping keeps both lists' storage, so a warm worker allocates nothing.
      std::swap(job_list, process_job_list);
    }
    RunBatch();
  }
}

void AsyncJobThread::RunBatch() {
  for (const Entry& e : process_job_list) {
    RunLogged("DoAsync", [job = e.job] { job->DoAsync(); });
  }
  std::lock_guard lock(complete_mutex_);
  complete_list.insert(complete_list.end(), process_job_list.begin(), process_job_list.end());
  in_flight_.fetch_sub(static_cast<int>(process_job_list.size()), std::memory_order_acq_rel);
  process_job_list.clear();
}

void AsyncJobThread::CompleteJobs() {
  {
    std::lock_guard lock(complete_mutex_);
    if (complete_list.empty()) return;
    std::swap(complete_list, process_complete_list);
  }
  for (const Entry& e : process_complete_list) {
    if (job_owner::Runs(e.owner)) {
      RunLogged("OnComplete", [job = e.job] { job->OnComplete(); });
    } else {
      held_list_.push_back(e);
    }
  }
  process_complete_list.clear();
  if (held_list_.empty()) return;
  // The held ones finished before anything the worker finished meanwhile,
  // so they go back in front of it.
  std::lock_guard lock(complete_mutex_);
  complete_list.insert(complete_list.begin(), held_list_.begin(), held_list_.end());
  held_list_.clear();
}
