#pragma once
// A unit of work for the job service: `DoAsync` runs on a worker thread,
// `OnComplete` later on the main thread. The job object must stay alive
// from queuing until its `OnComplete` has run; the service only refers to it.

class AsyncJob {
 public:
  virtual ~AsyncJob() = default;

  // Not called by the service; for jobs that prepare themselves.
  virtual void Start() = 0;
  // Worker thread. Must not touch data the main thread uses until
  // `OnComplete`; its results are handed over there.
  virtual void DoAsync() = 0;
  // Main thread, in a frame after `DoAsync` ended (normally or not).
  virtual void OnComplete() = 0;
  // Main thread, one step per frame while the job's routine continues:
  // returns true to be resumed in the next frame, false when it has ended.
  virtual bool DoCoroutine() = 0;
  virtual bool IsDone() const = 0;
  virtual bool IsSuccess() const = 0;
  // Main thread, instead of `OnComplete`, when the service is torn down
  // with the job still queued or its completion not yet run: a pooled job
  // goes back to its pool here. Its caller is never answered.
  virtual void OnAbandoned() {}
};
