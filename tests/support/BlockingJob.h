#pragma once
// A job that holds its worker until released: the jobs queued behind it on
// that worker stay unrun, so a test can act while a build is posted but not
// yet run.

#include <future>

#include "foundation/jobs/AsyncJob.h"

namespace testing_support {

class BlockingJob : public AsyncJob {
 public:
  void Release() { release_.set_value(); }
  bool completed() const { return completed_; }

  void Start() override {}
  void DoAsync() override { gate_.wait(); }
  void OnComplete() override { completed_ = true; }
  bool DoCoroutine() override { return false; }
  bool IsDone() const override { return true; }
  bool IsSuccess() const override { return true; }

 private:
  std::promise<void> release_;
  std::shared_future<void> gate_ = release_.get_future().share();
  bool completed_ = false;
};

}  // namespace testing_support
