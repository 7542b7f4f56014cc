#pragma once
// Runs navigation jobs on one background thread: the job's work there, its
// finish back on the main thread in the per-frame callback. Nothing in a
// match submits to it (the simulation rebuilds its mesh synchronously), so
// it exists only once someone asks for it: instance() makes the scene object
// "NavMesh2D_Manager" on first use, and only then does the thread start.

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/scene/Component.h"
#include "field/navigation/meshing/NavMesh2D_AsyncJob.h"

namespace Pathfind {

class NavMesh2D_Manager : public engine::Component {
 public:
  // How long the worker sleeps when it finds the queue empty.
  static constexpr int idle_sleep_ms = 50;

  NavMesh2D_Manager() = default;
  NavMesh2D_Manager(const NavMesh2D_Manager&) = delete;
  ~NavMesh2D_Manager() override;

  // The manager of the current engine's scene, made on the first call.
  static NavMesh2D_Manager& instance();
  // The manager if one has been made, else none; never makes one.
  static NavMesh2D_Manager* existing() { return instance_; }

  // Queues a job; its DoAsync runs on the worker, its OnComplete in a later
  // per-frame callback on the main thread.
  void DoAsyncJob(std::shared_ptr<NavMesh2D_AsyncJob> job);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool isRunning() const { return thread_.joinable(); }

 private:
  void Run();
  void StopThread();

  static inline NavMesh2D_Manager* instance_ = nullptr;

  std::mutex queue_lock_;
  std::deque<std::shared_ptr<NavMesh2D_AsyncJob>> queue_;
  std::mutex complete_lock_;
  std::deque<std::shared_ptr<NavMesh2D_AsyncJob>> complete_queue_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace Pathfind
