/*
 * Passes jobs through two queues, each under its own lock: DoAsyncJob fills the first, the worker
 * loop runs what it takes from there and moves it to the second, and Update finishes those on the
 * thread that calls it. Awake starts the worker; both OnDestroy and the destructor stop it.
 */
#include "field/navigation/meshing/NavMesh2D_Manager.h"

#include <chrono>
#include <utility>

#include "engine/scene/GameObject.h"

namespace Pathfind {

NavMesh2D_Manager& NavMesh2D_Manager::instance() {
  if (instance_ == nullptr) {
    engine::GameObject* holder = engine::GameObject::Create("NavMesh2D_Manager");
    instance_ = holder->AddComponent<NavMesh2D_Manager>();
  }
  return *instance_;
}

NavMesh2D_Manager::~NavMesh2D_Manager() {
  StopThread();
  if (instance_ == this) instance_ = nullptr;
}

void NavMesh2D_Manager::Awake() {
  // Assigning over a joinable std::thread ends the process, so a second Awake must leave a started
  // worker alone.
  if (thread_.joinable()) return;
  stop_ = false;
  thread_ = std::thread([this] { Run(); });
}

void NavMesh2D_Manager::OnDestroy() {
  StopThread();
  if (instance_ == this) instance_ = nullptr;
}

void NavMesh2D_Manager::StopThread() {
  // The flag is read between jobs, so the join waits out a running DoAsync or a sleep; jobs still
  // queued are not run.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void NavMesh2D_Manager::DoAsyncJob(std::shared_ptr<NavMesh2D_AsyncJob> job) {
  if (job == nullptr) return;
  std::lock_guard<std::mutex> hold(queue_lock_);
  queue_.push_back(std::move(job));
}

void NavMesh2D_Manager::Run() {
  while (!stop_) {
    size_t count = 0;
    {
      std::lock_guard<std::mutex> hold(queue_lock_);
      count = queue_.size();
    }
    if (count == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(idle_sleep_ms));
      continue;
    }
    // As many jobs as the queue held when it looked, one at a time; the
    // work runs outside the lock.
    for (size_t i = 0; i < count && !stop_; ++i) {
      std::shared_ptr<NavMesh2D_AsyncJob> job;
      {
        std::lock_guard<std::mutex> hold(queue_lock_);
        // Only this thread removes jobs, so the number counted above is still there and front() is
        // valid.
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      job->DoAsync();
      std::lock_guard<std::mutex> hold(complete_lock_);
      complete_queue_.push_back(std::move(job));
    }
  }
}

void NavMesh2D_Manager::Update() {
  std::deque<std::shared_ptr<NavMesh2D_AsyncJob>> done;
  {
    std::lock_guard<std::mutex> hold(complete_lock_);
    // Swapping keeps OnComplete outside the lock, so the worker is not held up by it.
    done.swap(complete_queue_);
  }
  for (const auto& job : done) job->OnComplete();
}

}  // namespace Pathfind
