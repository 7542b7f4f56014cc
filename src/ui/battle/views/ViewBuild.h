#pragma once
// How the battlefield's views start a build: on worker 1 of the job service,
// after the fog and other view builds already queued there; without a job
// service (tools, tests) the build and its completion run at once.

#include "foundation/jobs/AsyncJob.h"
#include "foundation/jobs/AsyncJobManager.h"

// True when the build was posted (its completion comes in a later frame).
inline bool PostViewBuild(AsyncJob& job) {
  if (AsyncJobManager* jobs = AsyncJobManager::instance()) {
    jobs->DoAsyncJob2(&job);
    return true;
  }
  job.DoAsync();
  job.OnComplete();
  return false;
}
